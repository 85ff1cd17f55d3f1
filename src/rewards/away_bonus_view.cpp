/*
 * Builds the welcome-back popup in code and hands its parts to RestingBonusPopup, which fills in
 * the numbers and animates them; it also builds the node that carries the time manager. The
 * template's function lays out three rows in the popup's body: the art with the flying label, the
 * words with the amount, and the button. The fields set here are the ones the popup's opening and
 * reward routine work on, so a part left unset is skipped there without notice.
 */
#include "rewards/away_bonus_view.h"

#include "engine/ui/build.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "kit/kit.h"
#include "rewards/away_bonus.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr float kArtRowHeight = 300;
constexpr Vec2 kMoonSize{220, 220};
constexpr Vec2 kMoonAt{-150, 0};
constexpr Vec2 kMovesSize{180, 180};
constexpr Vec2 kMovesAt{150, 0};
constexpr Vec2 kMovesCountSize{140, 90};
constexpr Vec2 kMovesCountAt{150, -80};
constexpr float kTextRowHeight = 170;
constexpr Vec2 kTextSize{760, 160};
constexpr Vec2 kFlyingSize{220, 110};
// The "+n" sits on the bubble's shoulder until it flies.
constexpr Vec2 kFlyingOffset{90, 80};
constexpr float kButtonRowHeight = 170;

}  // namespace

Ombrelix::ScreenTemplate RestingBonusPopupTemplate() {
  return Ombrelix::ScreenTemplate::Of<RestingBonusPopup>([](Ref<Node> root) {
    root->SetName("RestingBonusPopup");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    const Ref<RestingBonusPopup> screen = root->Add<RestingBonusPopup>();
    const Kit::PopupParts popup = Translated(Kit::Popup(root, "Welcome Back!"));
    popup.node->SetName("Welcome Back");
    // The frame's own close button stays hidden, so the popup is left through Collect, which is
    // what gives the moves.
    popup.close->node->SetActive(false);
    // The background and the window are kept apart because the reward routine fades them with two
    // tweens, one on the image and one on the group.
    screen->bgImage = popup.node->Get<Image>();
    screen->itemsParentCanvasGroup = popup.window->GetOrAdd<AlphaGroup>();

    const Ref<Node> art = NewPanel(popup.body, Anchors::Top(), {0, kArtRowHeight}, Vec2(0), "Art");
    const Ref<Image> moon = NewImage(art, Sprite("away/moon"), Anchors::Center(), kMoonSize, kMoonAt);
    // The pictures are only decoration and must not catch touches.
    moon->raycastTarget = false;
    const Ref<Image> moves = NewImage(art, Sprite("away/moves"), Anchors::Center(), kMovesSize, kMovesAt);
    moves->raycastTarget = false;
    // The 8 matches the default of freeMovesToAdd and is replaced in OnOpening.
    screen->extraMoves1 = Kit::Text(art, "8", Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Blue)), kMovesCountSize,
                                    Anchors::Center(), kMovesCountAt);

    const Ref<Node> words = NewPanel(popup.body, Anchors::Top(), {0, kTextRowHeight}, Vec2(0), "Words");
    Translated(Kit::Text(words, "We missed you! Here are extra moves for your next level:", Kit::Body(), kTextSize));
    const Ref<Node> amount = NewPanel(popup.body, Anchors::Top(), {0, kButtonRowHeight / 2}, Vec2(0), "Amount");
    screen->extraMoves2 = Kit::Text(amount, "8", Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Green)), kTextSize);

    // The "+n" that flies to the move counter.
    const Ref<Node> flying = NewPanel(art, Anchors::Center(), kFlyingSize, kMovesAt + kFlyingOffset, "MovesTextToAdd");
    screen->extraMoves3 = Kit::Text(flying, "+8", Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Green)), kFlyingSize);
    // The routine moves and then hides this parent node, and the label goes with it.
    screen->movesTextToAddParent = flying;

    const Ref<Node> row = NewPanel(popup.body, Anchors::Top(), {0, kButtonRowHeight}, Vec2(0), "Buttons");
    const Kit::ButtonParts collect = Translated(Kit::Button(row, Kit::Green, "Collect"));
    collect->onClick.Add(screen, [screen] { screen->OnClickClose(); });
    // The popup's closeBtn is the Collect button: OnOpening shows it, and OnClickClose hides it to
    // block a second touch.
    screen->closeBtn = collect.node;

    root->Add<Ombrelix::AutoInjector>();
    screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  });
}

Ref<Node> BuildTimeManager() {
  const Ref<Node> root = NewNode("TimeManager");
  // TimeManager gets its save record through InjectFields, so its node carries an injector;
  // without the record it measures and saves nothing.
  root->Add<Ombrelix::AutoInjector>();
  root->Add<TimeManager>();
  return root;
}

}  // namespace popcomb
