/*
 * Builds the popup's nodes and hands their working parts to the LanguagePopup component on the
 * root. The screen gets a container, a function that makes one button, and the close button, and
 * it calls that function once per language in OnCreated. The container and the function must be
 * set before OnCreated runs, since it makes no buttons without them.
 */
#include "services/localization/language_popup_view.h"

#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "services/localization/language_popup.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kLanguageButtonSize{360, 130};
// The lip and shadow hang below a button's body.
constexpr Vec2 kCellSize{360, 162};
// A full row is 360 + 24 + 360 = 744 wide.
constexpr float kColumnSpacing = 24;
constexpr float kRowSpacing = 8;
constexpr int kColumns = 2;

}  // namespace

Ombrelix::ScreenTemplate LanguagePopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<LanguagePopup>([](Ref<Node> root) {
    root->SetName("LanguagePopup");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();

    const Kit::PopupParts popup = Kit::Popup(root, "Language");
    popup.node->SetName("LanguagePopup");
    // The layer's blocker dims what lies below; the popup brings no dim of its own.
    if (const Ref<Image> dim = popup.node->Get<Image>()) dim->SetEnabled(false);
    popup.title->node->Add<Translator>("Language");

    const Ref<Node> buttons = NewPanel(popup.body, Anchors::Top(), {0, 0}, Vec2(0), "Languages");
    // The panel is made with size zero, so its extent has to come from the rows added to it.
    const Ref<Column> rows = buttons->Add<Column>();
    rows->spacing = kRowSpacing;
    rows->fitsContent = true;

    const Ref<LanguagePopup> screen = root->Add<LanguagePopup>();
    screen->_buttonsContainer = buttons;
    // Two languages a row; an odd one out sits in the middle of the last row.
    screen->_buttonTemplate = [](Ref<Node> parent, std::string label) {
      // The last child is the row being filled. Eleven languages make five full rows and a sixth
      // with a single button.
      const int rowCount = parent->ChildCount();
      Ref<Node> row = rowCount > 0 ? parent->Child(rowCount - 1) : Ref<Node>();
      if (!row || row->ChildCount() >= kColumns) {
        row = NewPanel(parent, Anchors::Top(), {0, kCellSize.y});
        const Ref<Row> layout = row->Add<Row>();
        layout->spacing = kColumnSpacing;
      }
      const Ref<Node> cell = NewPanel(row, Anchors::Center(), kCellSize);
      return Kit::Button(cell, Kit::Violet, std::move(label), {}, kLanguageButtonSize);
    };
    screen->_closeButton = popup.close;
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
    // Two transitions sit on the same root; this one is told to play Hide, the other keeps its
    // default state.
    const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
    out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
    screen->animOut = out;
  });
}

}  // namespace popcomb
