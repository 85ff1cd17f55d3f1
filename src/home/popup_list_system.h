// The home popup queue. On arrival in the main menu several features want to show something by themselves; each
// hands the queue a callback under its PopupType. Once the adds have settled for a few frames the queue runs the
// callbacks one at a time, most urgent first, and starts the next only when the feature showing reports
// ActionFinished. It knows nothing of screens: a callback opens whatever it likes.
//
//   PopupListSystem::Instance->AddPopupAction(PopupType::DailyGift, [this] { OnClickIndicator(); });
//   ...
//   PopupListSystem::Instance->ActionFinished();  // when the daily gift popup closes
//
// The queue lives for the whole run; the main menu clears it when it goes, since the callbacks belong to it.
#pragma once

#include <climits>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "ports/popup_queue.h"

namespace popcomb {

struct PopupAction {
  PopupType _PopupType = PopupType::AvatarTutorial;
  std::function<void()> _Action;
};

// The rank of a type in a priority list: its index, or INT_MAX for a type that is not listed.
int PopupRank(const std::vector<PopupType>& priorities, PopupType type);

class PopupListSystem final : public Component, public IPopupQueue {
 public:
  static constexpr int kFramesToStartExecuting = 10;

  // The one live queue.
  static inline Ref<PopupListSystem> Instance;

  // Most urgent first; set by the scene.
  std::vector<PopupType> actionsPriorities;
  int framesToStartExecuting = kFramesToStartExecuting;
  int currentFrameCount = 0;
  bool isMakingAction = false;

  void AddPopupAction(PopupType type, std::function<void()> action) override;
  void SortPopupList();
  // Drops the waiting callbacks unrun and clears the busy flag.
  void ClearList();
  // Clears the busy flag, whoever calls it.
  void ActionFinished() override { isMakingAction = false; }
  const std::vector<PopupAction>& Actions() const { return _PopupActionList; }

  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  std::vector<PopupAction> _PopupActionList;
};

// The queue's template: made once and kept for the run; a second copy destroys itself.
void PopupListSystemTemplate(Ref<Node> root);

}  // namespace popcomb
