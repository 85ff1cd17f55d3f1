/*
 * Keeps a chosen index into the options, shows its text in the caption, and builds the list afresh
 * at each opening. The list hangs from the canvas node rather than from the drop-down, so Close()
 * has to remove it explicitly. Picking an entry goes through SetValue(), then Close().
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/node.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"

namespace popcomb {
namespace {

constexpr Color kPlainEntry = Color::Hex(0xfff4dc);
constexpr Color kPlainText = Color::Hex(0x6b3f1d);

// The box is made before the label so that the text is drawn over it. The label's -40 leaves 20
// units free on either side, and longer texts shrink to fit.
Ref<Button> PlainEntry(Ref<Node> list, const std::string& text, Vec2 size) {
  const Ref<Button> entry = NewButton(list, text, Anchors::TopLeft(), size);
  NewBox(entry->node, kPlainEntry, Anchors::Stretch());
  const Ref<Label> label = NewLabel(entry->node, text, Anchors::Stretch(), {-40, 0});
  label->style.color = kPlainText;
  label->style.isShrunkToFit = true;
  return entry;
}

}  // namespace

void Dropdown::SetValue(int value, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0; with none, the value is 0.
  value = std::clamp(value, 0, std::max(0, Count(options) - 1));
  if (value == _value) {
    // The caption is refreshed even so, since the options' texts may have changed under the same
    // index.
    ShowValue();
    return;
  }
  // Stored before onChanged fires, so a handler reads the new value, and one that sets the same
  // value again ends in the branch above instead of looping.
  _value = value;
  ShowValue();
  if (notify) onChanged(value);
}

void Dropdown::Open() {
  const Ref<Canvas> canvas = node->GetInParents<Canvas>();
  const Ref<RectTransform> own = RectOf(node);
  if (IsOpen() || !canvas || !own || options.empty()) return;
  // Over everything else on its canvas: a clear sheet that closes it, and the list under the drop-down.
  const Rect at = own->ScreenRect();
  const Rect root = canvas->RootRect();
  _list = NewPanel(canvas->node, Anchors::Stretch(), Vec2(0), Vec2(0), "Dropdown List");
  const Ref<Button> outside = _list->Add<Button>();
  _list->Add<Image>()->color = kClear;
  outside->onClick.Add(this, [this] { Close(); });
  const Vec2 size{at.Width(), entryHeight};
  const Ref<Node> entries =
      NewPanel(_list, Anchors::BottomLeft(), {at.Width(), entryHeight * static_cast<float>(Count(options))});
  const Ref<RectTransform> entriesRect = RectOf(entries);
  // With the pivot at its top left, the list hangs down from the drop-down's bottom left corner.
  entriesRect->SetPivot({0, 1});
  // Anchored positions count from the canvas's corner, which need not be at 0: with root.min.x at
  // -200 and the drop-down at 300, the offset is 500.
  entriesRect->SetAnchoredPosition({at.min.x - root.min.x, at.min.y - root.min.y});
  const Ref<Column> column = entries->Add<Column>();
  column->stretchesChildren = true;
  column->alignment = Align::kTop;
  for (int i = 0; i < Count(options); ++i) {
    const Ref<Button> entry = makeEntry ? makeEntry(entries, i, options[i]) : PlainEntry(entries, options[i], size);
    // makeEntry may return nothing for an option; that option then cannot be picked from the list.
    if (!entry) continue;
    if (const Ref<RectTransform> rect = RectOf(entry->node)) rect->SetSizeDelta(size);
    entry->onClick.Add(this, [this, i] {
      SetValue(i);
      Close();
    });
  }
}

void Dropdown::Close() {
  if (_list) Destroy(_list);
  // IsOpen() reads this reference, so it is emptied here.
  _list = {};
}

void Dropdown::OnClick(const PointerEvent& event) {
  // Listeners of onClick run first, so one that fills the options does so in time for Open().
  Button::OnClick(event);
  IsOpen() ? Close() : Open();
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  // The list is not below this node and would otherwise stay on the canvas after the drop-down is
  // gone.
  Close();
}

void Dropdown::ShowValue() const {
  // Without options, or with an index beyond them, the caption keeps the text it had.
  if (caption && _value < Count(options)) caption->text = options[_value];
}

}  // namespace popcomb
