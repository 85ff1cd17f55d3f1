/*
 * Builds the overlay's node tree in code: icon templates, message templates, the banner, the win
 * burst, the loading cover and the empty nodes that mark where messages appear. The templates are
 * finished and then switched off, since EffectsPanel shows copies of them and activates each copy
 * itself. Once the nodes exist, the EffectsPanel component is added to the root and given
 * references to them. A template added here therefore also needs its assignment at the end, or the
 * panel will not find it.
 */
#include "economy/effects_panel_view.h"

#include "economy/effects_panel.h"
#include "engine/ui/build.h"
#include "framework/injection/installer.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kElementSize{96, 96};
constexpr Vec2 kMessageSize{900, 170};
constexpr Vec2 kToastSize{820, 130};
constexpr float kWordSize = 110;
constexpr float kMovesSize = 90;
constexpr float kToastTextSize = 46;
// These places are offsets from the overlay's centre and mark where a message starts, not where it
// ends: with MessageEffect's rise of 200, a word goes from y 260 to 460 and an error from -120 to
// 80.
constexpr Vec2 kMessageAt{0, 260};
constexpr Vec2 kErrorAt{0, -120};
constexpr Vec2 kNotifyAt{0, 80};
constexpr Vec2 kBannerAt{0, 760};
constexpr Vec2 kWinAt{0, 200};
constexpr Vec2 kWinSize{900, 900};
// The strip's text stays clear of its round ends.
constexpr float kToastInset = 56;
// A toast's strip is a little see-through: the game shows behind it.
constexpr float kToastAlpha = 0.95F;

// Made from a template of its own, so that the overlay can make copies of it.
Ref<Node> ElementTemplate(Ref<Node> root, const char* name, Sprite sprite) {
  const Ref<Node> element = Instantiate(
      [name, sprite](Ref<Node> built) {
        built->SetName(name);
        const Ref<RectTransform> rect = built->GetOrAdd<RectTransform>();
        // With centre anchors, an anchored position is an offset from the parent's centre, the
        // same measure that PositionOf returns for the overlay and the fly-in uses for its end
        // point.
        rect->SetAnchors(Anchors::Center());
        rect->SetSizeDelta(kElementSize);
        const Ref<Image> image = built->Add<Image>();
        image->sprite = sprite;
        // Sprites of other proportions are fitted into the 96 x 96 square without being stretched.
        image->preserveAspect = true;
        // Flying icons must not catch touches meant for the screen underneath.
        image->raycastTarget = false;
      },
      root);
  // Switched off so the template itself is not seen; EffectsPanel turns on just the copies.
  element->SetActive(false);
  return element;
}

Ref<Node> Anchor(Ref<Node> root, const char* name, Vec2 at) {
  // The node has no size, so its centre, which is the point PositionOf reads, is exactly the given
  // offset.
  return NewPanel(root, Anchors::Center(), Vec2(0), at, name);
}

// A floating text on a strip, or on nothing when `strip` is empty.
Ref<Node> Message(Ref<Node> root, const char* name, Sprite strip, Vec2 size, const TextStyle& style, float alpha) {
  const Ref<Node> message = Instantiate(
      [name, strip, size, style, alpha](Ref<Node> built) {
        built->SetName(name);
        const Ref<RectTransform> rect = built->GetOrAdd<RectTransform>();
        rect->SetAnchors(Anchors::Center());
        rect->SetSizeDelta(size);
        const Ref<MessageEffect> effect = built->Add<MessageEffect>();
        // Without a strip, bg stays null and MessageEffect skips the background's fades, leaving
        // bare words.
        if (strip) {
          const Ref<Image> bg = NewImage(built, strip, Anchors::Stretch());
          // Slicing stretches the middle of the strip and keeps its round ends in shape.
          bg->type = ImageType::Sliced;
          bg->raycastTarget = false;
          effect->bg = bg;
          effect->fadeInVal = alpha;
        }
        // Starts empty; SpawnMessage fills in each copy's words through ChangeText.
        effect->text = Kit::Text(built, "", style, Vec2(0), Anchors::Stretch());
        // Takes 56 from each side, with or without a strip: 820 - 112 leaves 708 units for a
        // toast's text, and 900 - 112 leaves 788 for a word.
        RectOf(effect->text->node)->SetInsets(kToastInset, 0, kToastInset, 0);
        // Message lengths vary with the words and the language, so a long one gets smaller rather
        // than running past its box.
        effect->text->style.isShrunkToFit = true;
      },
      root);
  // Left active, the template would play its own MessageEffect and destroy itself at the end,
  // leaving nothing to copy.
  message->SetActive(false);
  return message;
}

}  // namespace

Ombrelix::ScreenTemplate EffectsPanelTemplate() {
  return Ombrelix::ScreenTemplate::Of<EffectsPanel>([](Ref<Node> root) {
    root->SetName("EffectsPanel");
    // Stretch anchors with a zero size delta make the overlay exactly as large as its parent, so
    // its centre is the parent's centre.
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    root->Add<Ombrelix::AutoInjector>();

    // Shows a star just until ChangeElementsSprite gives it another picture.
    const Ref<Node> generic = ElementTemplate(root, "Element", Sprite("icons/star"));
    const Ref<Node> coin = ElementTemplate(root, "Coin", Sprite("icons/coin"));
    const Ref<Node> star = ElementTemplate(root, "Star", Sprite("icons/star"));
    // The level's gems are the birds it frees: the bird flies to its counter as it looks on the grid.
    const Ref<Node> gem = ElementTemplate(root, "Gem", Sprite("play/bird"));
    const Ref<Node> heart = ElementTemplate(root, "Heart", Sprite("icons/heart"));
    const Ref<Node> bubbles = ElementTemplate(root, "Bubbles", Sprite("economy/bubbles"));

    TextStyle word = Kit::OnColour(kWordSize, Kit::LipOf(Kit::Gold));
    word.color = Kit::Palette::kCream;
    // The empty sprite means no strip, so the alpha of 1 has no effect here or on the next two
    // words.
    const Ref<Node> message = Message(root, "Message", {}, kMessageSize, word, 1);
    const Ref<Node> message2 =
        Message(root, "MovesMessage", {}, kMessageSize, Kit::OnColour(kMovesSize, Kit::LipOf(Kit::Green)), 1);
    const Ref<Node> message3 =
        Message(root, "InfoMessage", {}, kMessageSize, Kit::OnColour(kMovesSize, Kit::LipOf(Kit::Blue)), 1);
    const Ref<Node> error = Message(root, "ErrorMessage", Sprite("economy/toast"), kToastSize,
                                    Kit::OnColour(kToastTextSize, Kit::Palette::kInk), kToastAlpha);
    TextStyle noticeText = Kit::Body();
    noticeText.size = kToastTextSize;
    const Ref<Node> notify = Message(root, "NotifyMessage", Sprite("economy/notice"), kToastSize, noticeText, 1);

    // No feature shows these yet, but the overlay keeps them: the no-internet banner, the win burst and a cover.
    const Ref<Image> banner = NewImage(root, Sprite("economy/toast"), Anchors::Center(), kToastSize, kBannerAt);
    banner->node->SetName("NoInternet");
    banner->type = ImageType::Sliced;
    banner->raycastTarget = false;
    Translated(Kit::Text(banner->node, "No Internet Connection", Kit::OnColour(kToastTextSize, Kit::Palette::kInk),
                         Vec2(0), Anchors::Stretch()));
    banner->node->SetActive(false);
    // Borrows the icon template for its hidden, touch-free image, then replaces the 96-unit square
    // with the burst's own size.
    const Ref<Node> win = ElementTemplate(root, "WinEffect", Sprite("kit/rays"));
    RectOf(win)->SetSizeDelta(kWinSize);
    // Covers the whole overlay. Unlike the icons and strips, it keeps whatever touch setting
    // NewBox gives it.
    const Ref<Image> loading = NewBox(root, Kit::Palette::kDim, Anchors::Stretch());
    loading->node->SetName("Loading");
    loading->node->SetActive(false);

    const Ref<EffectsPanel> panel = root->Add<EffectsPanel>();
    panel->element = generic;
    // The same image that the generic template draws with, so changing its sprite changes later
    // copies.
    panel->effectImage = generic->Get<Image>();
    panel->coinElement = coin;
    panel->starElement = star;
    panel->gemElement = gem;
    panel->heartElement = heart;
    panel->specialCurrencyElement = bubbles;
    panel->messageEffect = message;
    panel->messageEffect2 = message2;
    panel->messageEffect3 = message3;
    panel->errorMessageEffect = error;
    panel->notifyMessageEffect = notify;
    // Words of all three styles start from this one anchor, so two shown together overlap.
    panel->messageLocation = Anchor(root, "MessageLocation", kMessageAt);
    panel->errorMessageLocation = Anchor(root, "ErrorMessageLocation", kErrorAt);
    panel->notifyMessageLocation = Anchor(root, "NotifyMessageLocation", kNotifyAt);
    panel->errorMessagePanel = banner->node;
    panel->winEffect = win;
    panel->winEffectLocation = Anchor(root, "WinEffectLocation", kWinAt);
    panel->LoadingPanel = loading->node;
  });
}

}  // namespace popcomb
