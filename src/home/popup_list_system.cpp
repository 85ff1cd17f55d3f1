#include "home/popup_list_system.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace popcomb {

int PopupRank(const std::vector<PopupType>& priorities, PopupType type) {
  const auto found = std::find(priorities.begin(), priorities.end(), type);
  if (found == priorities.end()) return INT_MAX;
  return static_cast<int>(found - priorities.begin());
}

void PopupListSystem::OnWake() {
  // The first queue of the run stays; a main menu visited again brings a copy that goes at once.
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  Ports::PopupQueue() = Ref<IPopupQueue>(this);
  node->MakePersistent();
}

void PopupListSystem::OnDestroy() {
  if (Instance.Get() == this) Ports::PopupQueue() = {};
}

void PopupListSystem::AddPopupAction(PopupType type, std::function<void()> action) {
  currentFrameCount = 0;
  _PopupActionList.push_back({type, std::move(action)});
  SortPopupList();
}

void PopupListSystem::SortPopupList() {
  std::stable_sort(_PopupActionList.begin(), _PopupActionList.end(),
                   [this](const PopupAction& a, const PopupAction& b) {
                     return PopupRank(actionsPriorities, a._PopupType) < PopupRank(actionsPriorities, b._PopupType);
                   });
}

void PopupListSystem::ClearList() {
  _PopupActionList.clear();
  isMakingAction = false;
}

void PopupListSystem::OnFrame() {
  if (_PopupActionList.empty() || isMakingAction) return;
  if (currentFrameCount != framesToStartExecuting) {
    ++currentFrameCount;
    return;
  }
  isMakingAction = true;
  // Off the list before it runs: a callback may clear the list, or add to it.
  const PopupAction next = std::move(_PopupActionList.front());
  _PopupActionList.erase(_PopupActionList.begin());
  if (next._Action) next._Action();
}

void PopupListSystemTemplate(Ref<Node> root) {
  root->SetName("PopupListSystem");
  const Ref<PopupListSystem> queue = root->Add<PopupListSystem>();
  // The avatar's introduction and the saga gift box share the first rank, so that a play started from an earlier
  // popup cannot drop the gift. The piggy bank's start comes before its other two. The remove-ads offer is last:
  // its purchase may still be open when the queue moves on.
  queue->actionsPriorities = {
      PopupType::AvatarTutorial,  PopupType::SagaGift,       PopupType::BRRaceProgressEffect,
      PopupType::DioramaBuilding, PopupType::EpisodeRaceEnd, PopupType::EpisodeRace,
      PopupType::PiggyBankStart,  PopupType::PiggyBankBreak, PopupType::PiggyBankProgress,
      PopupType::DailyGift,       PopupType::DailyChallenge, PopupType::SpecialLevels,
      PopupType::BRRace,          PopupType::NoAdsOffer,
  };
}

}  // namespace popcomb
