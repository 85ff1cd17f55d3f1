/*
 * Builds the node trees of the streak meter and wires their parts into
 * WinStreakRewardPanelManager, which does the work at run time. The full-screen panel and the
 * small copy for the out-of-moves popup share BuildDial, which sets the panel's fill and needle.
 * The full panel then adds the frame, dim, reward groups and timer; the copy goes without them and
 * sets showStreakOnly. Parts that wait for the panel's or popup's code are built inactive.
 */
#include "rewards/win_streak_view.h"

#include "engine/ui/build.h"
#include "framework/injection/installer.h"
#include "kit/kit.h"
#include "rewards/win_streak_reward_manager.h"
#include "services/localization/localization.h"

namespace popcomb {
namespace {

constexpr Vec2 kPanelSize{640, 620};
constexpr Vec2 kPanelAt{0, 120};
// The kit's popup frame around the dial, the reward and the timer, its cream sheet inset by the frame's edge and
// the gold title plate standing on its top edge.
constexpr Vec2 kFrameSize{780, 880};
// The frame is larger than the 640 by 620 panel and hangs lower: it reaches from 380 to -500 about
// the panel's centre, so the timer at -350 still lies on it although the panel ends at -310.
constexpr Vec2 kFrameAt{0, -60};
constexpr float kFrameEdge = 36;
constexpr float kFrameTop = 110;
constexpr float kFrameBottom = 56;
constexpr Vec2 kPlateSize{600, 140};
constexpr Vec2 kPlateAt{0, 60};
constexpr float kPlateLip = 23;
constexpr float kPlateRim = 3;
constexpr float kTitleMargin = 180;
constexpr Vec2 kPlateFlameSize{80, 100};
constexpr Vec2 kPlateFlameAt{24, 8};
constexpr Vec2 kMeterSize{520, 300};
constexpr Vec2 kMeterAt{0, 40};
constexpr Vec2 kFillSize{520, 520};
// The dial's centre, about which the needle turns and from which the fill runs.
constexpr Vec2 kDialCentre{0, -70};
constexpr Vec2 kNeedleSize{240, 60};
// The needle's pivot is the dial's centre, near its right end.
constexpr Vec2 kNeedlePivot{0.875F, 0.5F};
constexpr Vec2 kFlameSize{80, 100};
constexpr Vec2 kFlameAt{-190, 250};
constexpr Vec2 kTitleSize{560, 90};
constexpr Vec2 kTitleAt{0, 250};
constexpr Vec2 kTimerSize{320, 80};
constexpr Vec2 kTimerAt{0, -350};
constexpr Vec2 kBoosterSize{130, 130};
constexpr Vec2 kRewardAt{0, -185};
// Two boosters 130 wide, at -80 and 80, leave a gap of 160 - 130 = 30.
constexpr float kPairStep = 80;
constexpr Vec2 kFreeTextSize{300, 60};
constexpr Vec2 kFreeTextAt{0, -80};
constexpr float kDimAlpha = 0.6F;
// The out-of-moves popup's copy: smaller, over the popup's frame.
constexpr float kStreakOnlyScale = 0.55F;
constexpr Vec2 kStreakOnlyAt{0, -210};

using Kit::Picture;

// The frame behind everything under `meter`, with the title and its flame on the plate.
void BuildFrame(Ref<Node> meter) {
  const Ref<Image> frame = NewImage(meter, Sprite("kit/popup_frame"), Anchors::Center(), kFrameSize, kFrameAt);
  frame->node->SetName("Frame");
  // Neither the frame nor its sheet is a target for touches; they are background.
  frame->raycastTarget = false;
  const Ref<Image> sheet = NewImage(frame->node, Sprite("kit/sheet"), Anchors::Stretch());
  sheet->raycastTarget = false;
  // The insets run left, bottom, right, top, so the sheet is 780 - 72 = 708 wide and 880 - 166 =
  // 714 high.
  RectOf(sheet->node)->SetInsets(kFrameEdge, kFrameBottom, kFrameEdge, kFrameTop);
  const Ref<Node> plate = NewPanel(frame->node, Anchors::Top(), kPlateSize, kPlateAt, "Title");
  // Negative insets grow the plate's picture past its panel, by 3 on three sides and 23 below,
  // while the title and flame are still laid out by the panel's own 600 by 140.
  RectOf(NewImage(plate, Sprite("kit/title_plate"), Anchors::Stretch())->node)
      ->SetInsets(-kPlateRim, -kPlateLip, -kPlateRim, -kPlateRim);
  // The text box is 600 - 180 = 420 wide, which leaves room for the flame at the plate's left end.
  Translated(Kit::Text(plate, "Win Streak", Kit::Title(Kit::LipOf(Kit::Gold)), kPlateSize - Vec2(kTitleMargin, 0)));
  Picture(plate, "Flame", Sprite("streak/flame"), kPlateFlameSize, kPlateFlameAt, Anchors::Left());
}

// The dial with its fill and needle, under `meter`; its title too unless a frame's plate carries it.
void BuildDial(Ref<Node> meter, WinStreakRewardPanelManager& panel, bool framed) {
  // The frame goes in before the dial, as it has to lie behind it.
  if (framed) {
    BuildFrame(meter);
  } else {
    Translated(Kit::Text(meter, "Win Streak", Kit::Title(), kTitleSize, Anchors::Center(), kTitleAt));
  }
  Picture(meter, "Dial", Sprite("streak/meter"), kMeterSize, kMeterAt);
  const Ref<Image> fill = Picture(meter, "Fill", Sprite("streak/fill"), kFillSize, kDialCentre);
  fill->preserveAspect = false;
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Radial180;
  fill->fillOrigin = FillOrigin::Left;
  // The meter starts empty and stays so until a fill is set through panel.fill.
  fill->fillAmount = 0;
  panel.fill = fill;
  const Ref<Image> needle = Picture(meter, "Needle", Sprite("streak/needle"), kNeedleSize, kDialCentre);
  // The pivot puts 0.875 * 240 = 210 of the needle left of the dial's centre and 30 right of it,
  // so a turn of the node swings the long end.
  RectOf(needle->node)->SetPivot(kNeedlePivot);
  panel.pin = needle->node;
  if (!framed) Picture(meter, "Flame", Sprite("streak/flame"), kFlameSize, kFlameAt);
}

}  // namespace

Ref<Node> BuildStreakOnlyMeter(Ref<Node> root) {
  const Ref<Node> holder = NewPanel(root, Anchors::Top(), kPanelSize, kStreakOnlyAt, "WinStreakRewardPanelManager");
  // The scale applies to the whole subtree, so the dial keeps the full panel's measures and the
  // 640 by 620 holder shows as 352 by 341.
  holder->SetLocalScale(Vec3(kStreakOnlyScale));
  const Ref<WinStreakRewardPanelManager> panel = holder->Add<WinStreakRewardPanelManager>();
  // This copy leaves dim, the timer, the booster groups and rewardsSpawnPoint unset, so panel code
  // that runs for it must not count on them.
  panel->showStreakOnly = true;
  const Ref<Node> meter = NewPanel(holder, Anchors::Stretch(), Vec2(0), Vec2(0), "StreakUIPanel");
  panel->streakUIPanel = meter;
  BuildDial(meter, *panel, false);
  holder->Add<Ombrelix::AutoInjector>();
  holder->Add<StreakOnlyMeter>()->meter = panel;
  holder->SetActive(false);
  return holder;
}

Ombrelix::ScreenTemplate WinStreakRewardPanelTemplate() {
  return Ombrelix::ScreenTemplate::Of<WinStreakRewardPanelManager>([](Ref<Node> root) {
    root->SetName("WinStreakRewardPanel");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    // With stretched anchors a size delta of zero makes the root exactly as large as its parent.
    RectOf(root)->SetSizeDelta(Vec2(0));
    const Ref<WinStreakRewardPanelManager> panel = root->Add<WinStreakRewardPanelManager>();
    const Ref<Image> dim = Kit::Dim(root);
    dim->color.a = kDimAlpha;
    panel->dim = dim;

    const Ref<Node> meter = NewPanel(root, Anchors::Center(), kPanelSize, kPanelAt, "StreakUIPanel");
    panel->streakUIPanel = meter;
    BuildDial(meter, *panel, true);

    const TextStyle free = Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Green));
    // The two groups share one spot and match the sizes StreakReward hands out: one booster for
    // streaks 3 and 4, two for 5. Their coin pictures are what the images start with.
    panel->boosters1 = NewPanel(meter, Anchors::Center(), Vec2(0), kRewardAt, "Boosters1");
    panel->booster1Image = Picture(panel->boosters1, "Booster", Sprite("wheel/coins_small"), kBoosterSize);
    Translated(Kit::Text(panel->boosters1, "Free!", free, kFreeTextSize, Anchors::Center(), kFreeTextAt));
    panel->boosters1->SetActive(false);
    panel->boosters2 = NewPanel(meter, Anchors::Center(), Vec2(0), kRewardAt, "Boosters2");
    // The left picture is pushed first, so index 0 of booster2Images is the one at -80.
    for (const float x : {-kPairStep, kPairStep}) {
      panel->booster2Images.push_back(
          Picture(panel->boosters2, "Booster", Sprite("wheel/coins_small"), kBoosterSize, {x, 0}));
    }
    Translated(Kit::Text(panel->boosters2, "Free!", free, kFreeTextSize, Anchors::Center(), kFreeTextAt));
    panel->boosters2->SetActive(false);
    panel->rewardsSpawnPoint = NewPanel(meter, Anchors::Center(), Vec2(0), kRewardAt, "RewardsSpawnPoint");

    const Kit::PillParts timer =
        Kit::Pill(meter, Sprite("home/tabs_clock"), "10m 00s", Kit::WithoutPlus, kTimerSize, "StreakTimer");
    // The anchors are set before the position because an anchored position is measured from them.
    RectOf(timer.node)->SetAnchors(Anchors::Center());
    RectOf(timer.node)->SetAnchoredPosition(kTimerAt);
    panel->TimerText = timer.label;
    panel->TimerPanel = timer.node;
    timer.node->SetActive(false);
    root->Add<Ombrelix::AutoInjector>();
  });
}

Ref<Node> BuildWinStreakRewardManager() {
  const Ref<Node> root = NewNode("WinStreakRewardManager");
  root->Add<Ombrelix::AutoInjector>();
  root->Add<WinStreakRewardManager>();
  return root;
}

}  // namespace popcomb
