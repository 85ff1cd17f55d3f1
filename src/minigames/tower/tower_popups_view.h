// What the tower minigame's two popups are built from: the row of the reward's coins and boosters, a row for one
// button, and the frame root that springs in and out; and the main menu's start popup.
#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/injection/installer.h"
#include "framework/ui/screen_transitions.h"
#include "framework/ui/ui_settings.h"

namespace popcomb {

struct TowerRewardPanels;

inline constexpr float kTowerPopupPictureHeight = 330;
inline constexpr Vec2 kTowerPopupButtonSize{620, 140};

Ombrelix::ScreenTemplate TowerStartGamePopupTemplate();

Ref<Node> TowerRewardsRow(Ref<Node> body, TowerRewardPanels& panels);
Ref<Node> TowerPopupButtonRow(Ref<Node> body, const char* name);

// A popup root of the frame, springing in and out.
template <class Screen>
Ref<Screen> TowerPopupScreen(Ref<Node> root, const char* name) {
  root->SetName(name);
  root->GetOrAdd<RectTransform>()->SetAnchors(Anchors::Stretch());
  RectOf(root)->SetSizeDelta(Vec2(0));
  root->Add<Ombrelix::AutoInjector>();
  const Ref<Screen> screen = root->Add<Screen>();
  screen->animIn = root->Add<Ombrelix::TransitionWithAnimator>();
  const Ref<Ombrelix::TransitionWithAnimator> out = root->Add<Ombrelix::TransitionWithAnimator>();
  out->StateName = Ombrelix::TransitionWithAnimatorStateNames::Hide;
  screen->animOut = out;
  return screen;
}

}  // namespace popcomb
