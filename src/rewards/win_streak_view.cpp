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
constexpr float kPairStep = 80;
constexpr Vec2 kFreeTextSize{300, 60};
constexpr Vec2 kFreeTextAt{0, -80};
constexpr float kDimAlpha = 0.6F;
// The out-of-moves popup's copy: smaller, over the popup's frame.
constexpr float kStreakOnlyScale = 0.55F;
constexpr Vec2 kStreakOnlyAt{0, -210};

// The dial with its fill and needle, under `meter`.
void BuildDial(Ref<Node> meter, WinStreakRewardPanelManager& panel);
using Kit::Picture;

void BuildDial(Ref<Node> meter, WinStreakRewardPanelManager& panel) {
  Translated(Kit::Text(meter, "Win Streak", Kit::Title(), kTitleSize, Anchors::Center(), kTitleAt));
  Picture(meter, "Dial", Sprite("streak/meter"), kMeterSize, kMeterAt);
  const Ref<Image> fill = Picture(meter, "Fill", Sprite("streak/fill"), kFillSize, kDialCentre);
  fill->preserveAspect = false;
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Radial180;
  fill->fillOrigin = FillOrigin::Left;
  fill->fillAmount = 0;
  panel.fill = fill;
  const Ref<Image> needle = Picture(meter, "Needle", Sprite("streak/needle"), kNeedleSize, kDialCentre);
  RectOf(needle->node)->SetPivot(kNeedlePivot);
  panel.pin = needle->node;
  Picture(meter, "Flame", Sprite("streak/flame"), kFlameSize, kFlameAt);
}

}  // namespace

Ref<Node> BuildStreakOnlyMeter(Ref<Node> root) {
  const Ref<Node> holder = NewPanel(root, Anchors::Top(), kPanelSize, kStreakOnlyAt, "WinStreakRewardPanelManager");
  holder->SetLocalScale(Vec3(kStreakOnlyScale));
  const Ref<WinStreakRewardPanelManager> panel = holder->Add<WinStreakRewardPanelManager>();
  panel->showStreakOnly = true;
  const Ref<Node> meter = NewPanel(holder, Anchors::Stretch(), Vec2(0), Vec2(0), "StreakUIPanel");
  panel->streakUIPanel = meter;
  BuildDial(meter, *panel);
  holder->Add<Ombrelix::AutoInjector>();
  holder->Add<StreakOnlyMeter>()->meter = panel;
  holder->SetActive(false);
  return holder;
}

Ombrelix::ScreenTemplate WinStreakRewardPanelTemplate() {
  return Ombrelix::ScreenTemplate::Of<WinStreakRewardPanelManager>([](Ref<Node> root) {
    root->SetName("WinStreakRewardPanel");
    root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
    RectOf(root)->SetSizeDelta(Vec2(0));
    const Ref<WinStreakRewardPanelManager> panel = root->Add<WinStreakRewardPanelManager>();
    const Ref<Image> dim = Kit::Dim(root);
    dim->color.a = kDimAlpha;
    panel->dim = dim;

    const Ref<Node> meter = NewPanel(root, Anchors::Center(), kPanelSize, kPanelAt, "StreakUIPanel");
    panel->streakUIPanel = meter;
    BuildDial(meter, *panel);

    const TextStyle free = Kit::OnColour(Kit::kBodySize, Kit::LipOf(Kit::Green));
    panel->boosters1 = NewPanel(meter, Anchors::Center(), Vec2(0), kRewardAt, "Boosters1");
    panel->booster1Image = Picture(panel->boosters1, "Booster", Sprite("wheel/coins_small"), kBoosterSize);
    Translated(Kit::Text(panel->boosters1, "Free!", free, kFreeTextSize, Anchors::Center(), kFreeTextAt));
    panel->boosters1->SetActive(false);
    panel->boosters2 = NewPanel(meter, Anchors::Center(), Vec2(0), kRewardAt, "Boosters2");
    for (const float x : {-kPairStep, kPairStep}) {
      panel->booster2Images.push_back(
          Picture(panel->boosters2, "Booster", Sprite("wheel/coins_small"), kBoosterSize, {x, 0}));
    }
    Translated(Kit::Text(panel->boosters2, "Free!", free, kFreeTextSize, Anchors::Center(), kFreeTextAt));
    panel->boosters2->SetActive(false);
    panel->rewardsSpawnPoint = NewPanel(meter, Anchors::Center(), Vec2(0), kRewardAt, "RewardsSpawnPoint");

    const Kit::PillParts timer =
        Kit::Pill(meter, Sprite("home/tabs_clock"), "10m 00s", Kit::WithoutPlus, kTimerSize, "StreakTimer");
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
