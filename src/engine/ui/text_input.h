// A field for a line of typed text (a player's name). A press selects it; it then takes typed text, Backspace
// and Enter from the input, and shows a blinking caret after the text.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace popcomb {

class Label;

class TextInput final : public Selectable {
 public:
  Ref<Label> textLabel;
  // Shown while the text is empty.
  Ref<Label> placeholder;
  Ref<Node> caret;
  // In characters; 0 is no limit.
  int characterLimit = 0;
  Event<const std::string&> onChanged;
  // Enter was pressed; the field then lets go of the selection.
  Event<const std::string&> onSubmit;

  const std::string& Text() const { return _text; }
  void SetText(std::string text, bool notify = true);
  bool IsFocused() const;

  bool HoldsSelection() const override { return true; }
  void OnWake() override { Show(); }
  void OnFrame() override;

 private:
  void Show();

  std::string _text;
  double _caretShownAt = 0;
};

}  // namespace popcomb
