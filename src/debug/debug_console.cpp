/*
 * Turns log messages into coloured lines and shows them in the view's labels. Hear stores a line
 * and marks the console dirty, and OnFrame repaints only when it is dirty and the panel is open,
 * so a folded console just collects lines.
 */
#include "debug/debug_console.h"

#include "engine/scene/node.h"

namespace popcomb {
namespace {

const char* Tag(Log::Level level) {
  switch (level) {
    case Log::Level::Warning: return "<color=yellow>";
    case Log::Level::Error: return "<color=red>";
    default: return "";
  }
}

}  // namespace

void DebugConsole::OnWake() {
  _listener =
      std::make_unique<Log::Listener>([this](Log::Level level, std::string_view message) { Hear(level, message); });
}

void DebugConsole::Hear(Log::Level level, std::string_view message) {
  // An empty tag means a plain level, and the closing tag is then left out too.
  const std::string tag = Tag(level);
  _lines.push_back(tag + std::string(message) + (tag.empty() ? "" : "</color>"));
  while (_lines.size() > kMaxLines) _lines.pop_front();
  _isDirty = true;
}

void DebugConsole::Toggle() {
  if (!panel) return;
  panel->SetActive(!panel->IsActiveSelf());
  _isDirty = true;
}

void DebugConsole::OnFrame() {
  if (_isDirty && panel && panel->IsActiveSelf()) Show();
}

void DebugConsole::Show() {
  _isDirty = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool isUsed = i < _lines.size();
    if (!lines[i]) continue;
    lines[i]->node->SetActive(isUsed);
    if (isUsed) lines[i]->text = _lines[i];
  }
  // The newest line in view.
  if (scroll) scroll->SetNormalizedPosition({0, 0});
}

}  // namespace popcomb
