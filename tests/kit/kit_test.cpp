// The kit's promises to the screens built from it: touch targets, the grey of a button that cannot be used, a
// close button a player (and the playtest driver) can find and press, labels that fit in every language, and
// the sounds of clicks and popups.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/render/draw_list.h"
#include "kit/kit.h"
#include "tests/engine/ui/ui_test_support.h"

namespace popcomb {
namespace {

class KitTest : public UITest {
 protected:
  KitTest() {
    Audio::SoundStarted().Add(canvas, [this](const std::string& name) { sounds.push_back(name); });
  }

  Vec2 CentreOf(Ref<Node> node) const { return RectOf(node)->ScreenRect().Center(); }

  // The effects of every batch the canvas draws now.
  std::vector<DrawEffects> DrawnEffects() const {
    DrawList list;
    canvas->DrawTree(list);
    std::vector<DrawEffects> effects;
    for (const DrawList::Batch& batch : list.Batches()) effects.push_back(batch.effects);
    return effects;
  }

  std::vector<std::string> sounds;
};

TEST_F(KitTest, ASmallButtonStillTakesTouchesOverItsMinimumTarget) {
  int clicks = 0;
  const Kit::ButtonParts button = Kit::IconButton(root, Kit::Violet, Sprite("icons/gear"), "Settings", {60, 60});
  button->onClick.Add(button.button, [&clicks] { ++clicks; });
  Step();
  const Vec2 centre = CentreOf(button.node);
  ASSERT_LT(RectOf(button.node)->ScreenRect().Width(), kMinTouchSize);
  // Beyond the picture but within 60 units of its centre, a touch lands; farther out it does not.
  Tap(centre + Vec2(55, 0));
  Tap(centre + Vec2(0, -55));
  EXPECT_EQ(clicks, 2);
  Tap(centre + Vec2(65, 0));
  EXPECT_EQ(clicks, 2);
  EXPECT_THAT(sounds, testing::ElementsAre("button", "button"));
}

TEST_F(KitTest, ADisabledButtonIsGreyAndDoesNotClick) {
  int clicks = 0;
  const Kit::ButtonParts button = Kit::Button(root, Kit::Gold, "Buy", Kit::Price(900));
  button->onClick.Add(button.button, [&clicks] { ++clicks; });
  Step();
  const auto isGrey = [](const DrawEffects& effects) { return effects.greyscale == 1; };
  std::vector<DrawEffects> effects = DrawnEffects();
  ASSERT_FALSE(effects.empty());
  EXPECT_TRUE(std::none_of(effects.begin(), effects.end(), isGrey));

  button->SetInteractable(false);
  Tap(CentreOf(button.node));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(sounds.empty());
  // The body, the coin and both labels with their outlines are drawn grey.
  effects = DrawnEffects();
  ASSERT_FALSE(effects.empty());
  EXPECT_TRUE(std::all_of(effects.begin(), effects.end(), isGrey));

  button->SetInteractable(true);
  Tap(CentreOf(button.node));
  EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, APopupSpringsInWithAWhooshAndItsCloseButtonIsNamedAndPressable) {
  int gameClicks = 0;
  const Kit::ButtonParts game = Kit::Button(root, Kit::Green, "Play", {}, {200, 120});
  RectOf(game.node)->SetAnchoredPosition({0, -800});
  game->onClick.Add(game.button, [&gameClicks] { ++gameClicks; });
  const Ref<Image> dim = Kit::Dim(root);
  const Kit::PopupParts popup = Kit::Popup(root, "Out of Moves");
  Kit::Text(popup.body, "Keep going with 5 more moves!", Kit::Body());
  Kit::Button(popup.body, Kit::Green, "Continue", Kit::Price(100));
  Step();
  EXPECT_THAT(sounds, testing::ElementsAre("whoosh"));
  // One built and hidden in the same frame, as a scene builds its screens, opens in silence.
  const Kit::PopupParts later = Kit::Popup(root, "Later");
  later.node->SetActive(false);
  StepSeconds(1);
  EXPECT_THAT(sounds, testing::ElementsAre("whoosh"));
  EXPECT_FLOAT_EQ(popup.window->LocalScale().x, 1);

  const std::vector<UI::InspectedElement> shown = UI::Inspect();
  const auto close =
      std::find_if(shown.begin(), shown.end(), [](const auto& element) { return element.name == "Close"; });
  ASSERT_NE(close, shown.end());
  EXPECT_TRUE(close->isButton);
  EXPECT_TRUE(close->pressable);
  EXPECT_EQ(close->screen, "Popup");
  // The close button stands on the frame's corner, and the frame holds the sheet with all it was given.
  const Rect frame = RectOf(popup.window)->ScreenRect();
  const Rect sheet = RectOf(popup.body)->ScreenRect();
  EXPECT_TRUE(frame.Contains(sheet.min) && frame.Contains(sheet.max));
  EXPECT_NEAR(CentreOf(popup.close->node).y, frame.max.y, 60);
  // The dim keeps the game below from the player's touches until it goes.
  Tap(CentreOf(game.node));
  EXPECT_EQ(gameClicks, 0);

  bool isClosed = false;
  popup.close->onClick.Add(popup.close, [&] {
    Kit::ClosePopup(popup, [&isClosed] { isClosed = true; });
    Kit::Undim(dim);
  });
  Tap(CentreOf(popup.close->node));
  StepSeconds(1);
  EXPECT_TRUE(isClosed);
  EXPECT_FALSE(popup.node);
  EXPECT_FALSE(dim);
  Tap(CentreOf(game.node));
  EXPECT_EQ(gameClicks, 1);
  EXPECT_THAT(sounds, testing::ElementsAre("whoosh", "button", "button"));
}

TEST_F(KitTest, AProgressBarFillsItsGrooveWithRoundEndsAndSaysHowFar) {
  // A bar that stretches with its panel places its fill from its own width.
  const Ref<Node> panel = PanelAt(root, {100, 100}, {616, 200});
  const Ref<Kit::Progress> bar = Kit::ProgressBar(panel);
  RectOf(bar->node)->SetAnchors(Anchors::StretchMiddle());
  RectOf(bar->node)->SetSizeDelta({0, 60});
  bar->Set(3, 5);
  Step();
  EXPECT_EQ(bar->label->text, "3 / 5");
  EXPECT_NEAR(RectOf(bar->fill->node)->ScreenRect().Width(), 600 * 0.6F, 0.5F);
  // A sliver is as wide as it is high, so its ends stay round; nothing done shows no fill; more than all is all.
  bar->Set(1, 100);
  Step();
  EXPECT_NEAR(RectOf(bar->fill->node)->ScreenRect().Width(), 44, 0.5F);
  bar->Set(0, 5);
  Step();
  EXPECT_FALSE(bar->fill->node->IsActiveSelf());
  bar->Set(7, 5);
  Step();
  EXPECT_TRUE(bar->fill->node->IsActiveSelf());
  EXPECT_NEAR(RectOf(bar->fill->node)->ScreenRect().Width(), 600, 0.5F);
}

struct Wording {
  const char* language;
  const char* label;
};

class KitLabelTest : public KitTest, public testing::WithParamInterface<Wording> {};

TEST_P(KitLabelTest, AButtonLabelShrinksToFitAndNeverBelowTheSmallestText) {
  // A full-width button with a price, a narrow one without, and a flat one whose height alone would make small
  // letters.
  const struct {
    Kit::Extras extras;
    Vec2 size;
  } buttons[] = {{Kit::Price(1250), Kit::kButtonSize}, {{}, {380, 120}}, {{}, {600, 60}}};
  for (const auto& shape : buttons) {
    const Kit::ButtonParts button = Kit::Button(root, Kit::Green, GetParam().label, shape.extras, shape.size);
    Step();
    const TextLayout& layout = button.label->Layout();
    EXPECT_TRUE(layout.isFitting) << shape.size.x;
    EXPECT_GE(layout.size, Kit::kMinTextSize) << shape.size.x;
    // The label's box lies on the body, clear of the coin and the price, which fit too.
    const Rect body = RectOf(button.node)->ScreenRect();
    const Rect label = RectOf(button.label->node)->ScreenRect();
    EXPECT_GE(label.min.x, body.min.x);
    EXPECT_LE(label.max.x, body.max.x);
    if (button.value) {
      const Rect value = RectOf(button.value->node)->ScreenRect();
      EXPECT_TRUE(button.value->Layout().isFitting);
      EXPECT_LT(label.max.x, value.min.x);
      EXPECT_LE(value.max.x, body.max.x);
    }
    DestroyNow(button.node);
  }
}

TEST_F(KitTest, AWordTooLongBesideAnIconTakesTheRoomAtTheEndsAndShrinksTheIcon) {
  // The shop's small video button, in the languages whose word for it is longest.
  for (const char* word : {"Free", "Бесплатно", "Gratuito", "Kostenlos"}) {
    const Kit::ButtonParts button = Kit::Button(root, Kit::Blue, word, Kit::Video(), {260, 130});
    Step();
    EXPECT_TRUE(button.label->Layout().isFitting) << word;
    EXPECT_GE(button.label->Layout().size, Kit::kMinTextSize) << word;
    const Rect body = RectOf(button.node)->ScreenRect();
    const Rect label = RectOf(button.label->node)->ScreenRect();
    const Rect mark = RectOf(button.node->Find("Icon"))->ScreenRect();
    EXPECT_GE(mark.min.x, body.min.x) << word;
    EXPECT_LE(mark.max.x, label.min.x) << word;
    EXPECT_LE(label.max.x, body.max.x) << word;
    EXPECT_GT(mark.Height(), 0.5F * 130 * 0.56F) << word;
    DestroyNow(button.node);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, KitLabelTest,
                         testing::Values(Wording{"English", "Continue"}, Wording{"Russian", "Продолжить"},
                                         Wording{"Chinese", "继续游戏"}, Wording{"German", "Weiterspielen"},
                                         Wording{"GermanLong", "Spielfortsetzung"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace popcomb
