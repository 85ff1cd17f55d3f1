// The in-game console of development builds: the log's last lines in a scrolling view, folded away behind a small
// "Log" button in the corner. Release builds make none (kHasDebugConsole).
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace popcomb {

#ifdef POPCOMB_DEBUG_CONSOLE
inline constexpr bool kHasDebugConsole = true;
#else
inline constexpr bool kHasDebugConsole = false;
#endif

class DebugConsole final : public Component {
 public:
  static constexpr size_t kMaxLines = 80;

  // Set by the view.
  Ref<Node> panel;
  Ref<ScrollView> scroll;
  // One label a line, oldest first; as many as kMaxLines.
  std::vector<Ref<Label>> lines;

  const std::deque<std::string>& Lines() const { return _lines; }
  void Toggle();

  void OnWake() override;
  void OnFrame() override;

 private:
  void Hear(Log::Level level, std::string_view message);
  void Show();

  std::deque<std::string> _lines;
  std::unique_ptr<Log::Listener> _listener;
  bool _isDirty = false;
};

// A canvas of its own over everything, in the scene being built.
Ref<DebugConsole> BuildDebugConsole();

}  // namespace popcomb
