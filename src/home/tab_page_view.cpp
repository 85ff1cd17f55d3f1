/*
 * Builds the sky, the title plate and the coming-soon card that tab pages share. A page's template
 * calls TabPageChrome on its root first and then adds its own content, such as ComingSoonCard, so
 * that it lies over the sky. The images ignore touches, and their motion runs on endless tweens
 * started here, so a page has nothing to update itself.
 */
#include "home/tab_page_view.h"

#include "engine/motion/tween.h"
#include "engine/ui/build.h"
#include "kit/kit.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

// Beyond the game's centred part, so a wide window shows no bare edges.
constexpr float kBackdropOverhang = 180;
constexpr Vec2 kPlateSize{620, 150};
constexpr float kPlateY = -250;

// The drift is added to the x of `at`, its sign giving the direction, and the seconds are for one
// way. The first cloud goes from -330 to -270 in 12 seconds and back in another 12.
struct Cloud {
  Vec2 at;
  float scale;
  float drift;
  float seconds;
};
// The differing times keep the clouds from moving in step.
constexpr Cloud kClouds[] = {
    {{-330, 600}, 0.9F, 60, 12},
    {{300, 140}, 0.7F, -50, 10},
    {{-280, -420}, 1.0F, 70, 14},
};
constexpr Vec2 kCloudSize{300, 150};

constexpr Vec2 kCardSize{880, 860};
constexpr float kCardY = -40;
constexpr float kCardPictureY = 110;
constexpr Vec2 kRaysSize{760, 760};
constexpr float kRaysSpinSeconds = 24;
constexpr float kCardTitleY = 230;
constexpr float kCardNoteY = 100;
constexpr float kCardNoteWidth = 760;
constexpr float kBreath = 1.05F;
constexpr float kBreathSeconds = 1.2F;

}  // namespace

Ref<Node> TabPageChrome(Ref<Node> root, std::string title, SkyReach reach) {
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
  const Ref<Image> backdrop = NewImage(root, Sprite("kit/backdrop"), Anchors::Stretch());
  backdrop->raycastTarget = false;
  // A negative inset pushes the right edge 180 beyond the page; with SkyReach::None the sky ends
  // at the page's own edge.
  RectOf(backdrop->node)->SetInsets(0, 0, reach == SkyReach::Right ? -kBackdropOverhang : 0, 0);
  for (const Cloud& cloud : kClouds) {
    const Ref<Image> image =
        NewImage(root, Sprite("home/cloud"), Anchors::Center(), kCloudSize * cloud.scale, cloud.at);
    image->node->SetName("Cloud");
    image->raycastTarget = false;
    Tween(image->node)
        .AnchoredMoveX(cloud.at.x + cloud.drift, cloud.seconds)
        .Ease(Ease::InOutSine)
        .Loops(kEndless, Loop::Yoyo);
  }
  const Ref<Image> plate = NewImage(root, Sprite("kit/title_plate"), Anchors::Top(), kPlateSize, {0, kPlateY});
  plate->node->SetName("TitlePlate");
  plate->type = ImageType::Sliced;
  plate->raycastTarget = false;
  Translated(Kit::Text(plate->node, std::move(title), Kit::Title(Kit::LipOf(Kit::Gold)), Vec2(0), Anchors::Stretch()));
  return plate->node;
}

Ref<Node> ComingSoonCard(Ref<Node> parent, std::string picture, Vec2 pictureSize, std::string note) {
  const Ref<Image> card = NewImage(parent, Sprite("kit/sheet"), Anchors::Center(), kCardSize, {0, kCardY});
  card->node->SetName("ComingSoon");
  card->type = ImageType::Sliced;
  card->raycastTarget = false;
  // Added before the picture and centred on the same point, so the burst shows behind it.
  const Ref<Image> rays = NewImage(card->node, Sprite("kit/rays"), Anchors::Center(), kRaysSize, {0, kCardPictureY});
  rays->raycastTarget = false;
  // One turn takes 24 seconds, 15 degrees a second. The even speed and the whole turn hide the
  // point where the loop starts again.
  Tween(rays->node).Rotate({0, 0, -360}, kRaysSpinSeconds).Ease(Ease::Linear).Relative().Loops(kEndless);
  const Ref<Image> image =
      NewImage(card->node, Sprite(std::move(picture)), Anchors::Center(), pictureSize, {0, kCardPictureY});
  image->preserveAspect = true;
  image->raycastTarget = false;
  Tween(image->node).Scale(kBreath, kBreathSeconds).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  Translated(Kit::Text(card->node, "Coming Soon", Kit::OnColour(Kit::kTitleSize, Kit::LipOf(Kit::Violet)),
                       {kCardSize.x, Kit::kTitleSize * 1.4F}, Anchors::Bottom(), {0, kCardTitleY}));
  // A width of 760 on the 880 card leaves 60 at either side, and the height leaves room for a note
  // that wraps to a second line.
  Translated(Kit::Text(card->node, std::move(note), Kit::Body(), {kCardNoteWidth, Kit::kBodySize * 2.6F},
                       Anchors::Bottom(), {0, kCardNoteY}));
  return card->node;
}

}  // namespace popcomb
