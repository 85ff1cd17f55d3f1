/*
 * Edits a line of UTF-8 text while its node is the selected one. Each frame OnFrame applies typed
 * characters and keys to a copy, passes it to SetText, which limits, stores and shows it, and then
 * places the caret after the last letter.
 */
#include "engine/ui/text_input.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace popcomb {
namespace {

constexpr double kCaretBlink = 0.5;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the others
// counts code points.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

int CharacterCount(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuation(byte); }));
}

void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  // The continuation bytes are gone; this removes the first byte they belonged to.
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextInput::SetText(std::string text, bool notify) {
  if (characterLimit > 0) {
    while (CharacterCount(text) > characterLimit) RemoveLastCharacter(text);
  }
  if (text == _text) return;
  _text = std::move(text);
  Show();
  if (notify) onChanged(_text);
}

bool TextInput::IsFocused() const { return UI::Selected() == node; }

void TextInput::OnFrame() {
  const bool isFocused = IsFocused() && IsInteractable();
  if (isFocused) {
    // Working on a copy means onChanged is raised at most once a frame, however much was typed.
    std::string text = _text;
    // Typed text is whole characters; each goes in while there is room.
    const std::string& typed = Input::TypedText();
    for (size_t at = 0; at < typed.size();) {
      size_t end = at + 1;
      while (end < typed.size() && IsContinuation(typed[end])) ++end;
      if (characterLimit <= 0 || CharacterCount(text) < characterLimit) text.append(typed, at, end - at);
      at = end;
    }
    if (Input::KeyPressed(Key::Backspace)) RemoveLastCharacter(text);
    // Restarts the blink, so the caret stays visible during typing.
    if (text != _text) _caretShownAt = Time::RealNow();
    SetText(std::move(text));
    if (Input::KeyPressed(Key::Enter)) {
      // Deselected before the event, so a listener may select this or another input and have it
      // last.
      UI::Select({});
      onSubmit(_text);
    }
  }
  if (!caret) return;
  // Focus is read again because Enter may just have ended it.
  const bool isShown = IsFocused() && std::fmod(Time::RealNow() - _caretShownAt, 2 * kCaretBlink) < kCaretBlink;
  if (caret->IsActiveSelf() != isShown) caret->SetActive(isShown);
  if (!isShown || !textLabel) return;
  // After the last letter of the last line.
  const Ref<RectTransform> caretRect = RectOf(caret);
  const Ref<RectTransform> labelRect = RectOf(textLabel->node);
  // The position below is measured in the label's rectangle, so the caret must be a direct child
  // of the label.
  if (!caretRect || !labelRect || caret->Parent() != textLabel->node) return;
  const TextLayout& layout = textLabel->Layout();
  const Rect box = labelRect->LocalRect();
  float x = box.min.x;
  float y = box.Center().y;
  if (!layout.lines.empty()) {
    const TextLine& line = layout.lines.back();
    x = box.min.x + line.left + line.width;
    y = box.min.y + line.baseline + layout.size * 0.35F;
  } else if (textLabel->style.align == TextAlign::Center) {
    x = box.Center().x;
  } else if (textLabel->style.align == TextAlign::Right) {
    x = box.max.x;
  }
  caretRect->SetAnchors(Anchors::At({0, 0}));
  caretRect->SetPivot({0, 0.5F});
  // The caret is anchored at the label's lower left corner, so the point is taken relative to it.
  caretRect->SetAnchoredPosition(Vec2(x, y) - box.min);
}

void TextInput::Show() {
  if (textLabel) textLabel->text = _text;
  if (placeholder) placeholder->node->SetActive(_text.empty());
}

}  // namespace popcomb
