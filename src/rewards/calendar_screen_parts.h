// What the calendar features' screens share: small helpers of their views and flows, for their source files only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_frame.h"
#include "home/events_nav_bar_screen.h"
#include "home/home_nav_bar_screen.h"
#include "home/popup_list_system.h"

namespace popcomb::CalendarScreenParts {

inline constexpr float kFlashSeconds = 0.5F;
inline constexpr Color kFlashRed = Color::Hex(0xff4d4d);

inline void Show(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

inline void SetText(const Ref<Label>& label, std::string text) {
  if (label) label->text = std::move(text);
}

// The countdown label turns red and back once, for a tap on a day that is not open yet.
inline void FlashCountdown(Component& owner, const Ref<Label>& label) {
  if (!label) return;
  KillTweens(label);
  const Ref<Tinted> tint = label->node->Get<Tinted>();
  if (tint) tint->color = kWhite;
  owner.Tween(label).Tint(kFlashRed, kFlashSeconds).Loops(2, Loop::Yoyo);
}

inline Ref<EventsNavBarScreen> EventsTab(const Ref<Ombrelix::UIFrame>& frame) {
  return frame ? frame->GetScreen<EventsNavBarScreen>() : nullptr;
}

inline void ReleaseQueue() {
  if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) queue->ActionFinished();
}

inline void StartLevel() {
  if (const Ref<HomeNavBarScreen> home = HomeNavBarScreen::Instance) home->OnClickLoadGameScene(false);
}

inline std::vector<Color> ColoursOf(Color normal, Color gold, Color rare, Color epic) {
  return {normal, gold, rare, epic};
}

}  // namespace popcomb::CalendarScreenParts
