// A choice among a few texts: a click opens the list under it, a click on an entry picks it, and a click beside
// the list closes it. `makeEntry` builds each entry in the kit's look; without it the entries are plain.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"

namespace popcomb {

class Label;

class Dropdown final : public Button {
 public:
  std::vector<std::string> options;
  // Shows the chosen option.
  Ref<Label> caption;
  float entryHeight = 120;
  // Builds one entry under `list` and returns its button; the list places it.
  std::function<Ref<Button>(Ref<Node> list, int index, const std::string& text)> makeEntry;
  Event<int> onChanged;

  int Value() const { return _value; }
  void SetValue(int value, bool notify = true);
  bool IsOpen() const { return static_cast<bool>(_list); }
  void Open();
  void Close();

  void OnClick(const PointerEvent& event) override;
  void OnWake() override { ShowValue(); }
  void OnDisable() override;

 private:
  void ShowValue() const;

  int _value = 0;
  Ref<Node> _list;
};

}  // namespace popcomb
