#include "home/popup_list_system.h"

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class PopupQueue : public EngineTest {
 protected:
  PopupQueue() {
    queue = NewNode("Queue")->Add<PopupListSystem>();
    queue->actionsPriorities = {PopupType::DailyGift, PopupType::DailyChallenge, PopupType::NoAdsOffer};
  }

  void Add(PopupType type, std::string name) {
    queue->AddPopupAction(type, [this, name] { ran.push_back(name); });
  }

  // The first waiting action runs on the eleventh frame after the last add.
  static constexpr int kWait = PopupListSystem::kFramesToStartExecuting;

  Ref<PopupListSystem> queue;
  std::vector<std::string> ran;
};

TEST_F(PopupQueue, RunsOneActionAtATimeInPriorityOrderAfterTheAddsSettle) {
  Add(PopupType::NoAdsOffer, "offer");
  Add(PopupType::EpisodeRace, "unlisted");
  Add(PopupType::DailyChallenge, "challenge");
  Add(PopupType::DailyGift, "gift");
  Step(kWait);
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"gift"});
  // Nothing more while the gift shows.
  Step(kWait * 2);
  EXPECT_EQ(ran.size(), 1U);
  queue->ActionFinished();
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"gift", "challenge"}));
  queue->ActionFinished();
  Step();
  queue->ActionFinished();
  Step();
  // A type that is not listed comes after every listed one.
  EXPECT_EQ(ran, (std::vector<std::string>{"gift", "challenge", "offer", "unlisted"}));
}

TEST_F(PopupQueue, AnAddWhileCountingStartsTheWaitAgain) {
  Add(PopupType::DailyGift, "gift");
  Step(kWait - 2);
  Add(PopupType::DailyChallenge, "challenge");
  Step(kWait);
  EXPECT_TRUE(ran.empty());
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"gift"});
}

TEST_F(PopupQueue, ClearingDropsTheWaitingActionsAndTheBusyFlag) {
  Add(PopupType::DailyGift, "gift");
  Add(PopupType::DailyChallenge, "challenge");
  Step(kWait + 1);
  ASSERT_TRUE(queue->isMakingAction);
  queue->ClearList();
  EXPECT_FALSE(queue->isMakingAction);
  EXPECT_TRUE(queue->Actions().empty());
  // The popup that was showing finishes later: harmless.
  queue->ActionFinished();
  Step(kWait * 2);
  EXPECT_EQ(ran, std::vector<std::string>{"gift"});
}

TEST_F(PopupQueue, AnActionThatClearsTheQueueLeavesItIdle) {
  // The race's action leaves for its scene and clears the queue on the way.
  queue->AddPopupAction(PopupType::DailyGift, [this] {
    ran.push_back("race");
    queue->ClearList();
  });
  Add(PopupType::DailyChallenge, "challenge");
  Step(kWait + 1);
  EXPECT_EQ(ran, std::vector<std::string>{"race"});
  EXPECT_FALSE(queue->isMakingAction);
  Step(kWait * 2);
  EXPECT_EQ(ran.size(), 1U);
}

TEST_F(PopupQueue, TheFirstQueueOfTheRunStaysAndALaterCopyGoes) {
  const Ref<PopupListSystem> second = NewNode("Second")->Add<PopupListSystem>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(PopupListSystem::Instance, queue);
}

TEST_F(EngineTest, TheMainMenusQueueRanksEveryTypeOnceInItsOwnOrder) {
  const Ref<Node> root = NewNode("Queue");
  PopupListSystemTemplate(root);
  const std::vector<PopupType>& order = root->Get<PopupListSystem>()->actionsPriorities;
  using enum PopupType;
  // The avatar's introduction, which the gift box also queues under, first; the piggy bank's start before its
  // other two; the remove-ads offer, whose purchase may still be open when the queue moves on, last.
  EXPECT_EQ(order, (std::vector{AvatarTutorial, SagaGift, BRRaceProgressEffect, DioramaBuilding, EpisodeRaceEnd,
                                EpisodeRace, PiggyBankStart, PiggyBankBreak, PiggyBankProgress, DailyGift,
                                DailyChallenge, SpecialLevels, BRRace, NoAdsOffer}));
}

}  // namespace
}  // namespace popcomb
