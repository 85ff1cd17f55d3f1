/*
 * Deals values to the bonus cups, raises them into view, sums what they catch and wins the level
 * with the total. InitExtraMovesCollectorManager has to run before StartShowingCollectors, because
 * it fills the list of cups that the latter raises. Cups report each catch to the manager through
 * Instance. They also lower the grid's falling count, and the manager waits for that count to run
 * out before it ends the level.
 */
#include "shooting/extra_moves_collector_manager.h"

#include <string>

#include "economy/remove_banner_manager.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/collider2d.h"
#include "engine/ui/label.h"
#include "framework/util/shuffle.h"
#include "grid/grid_manager.h"
#include "play/fake_collider_detector.h"
#include "play/game_manager.h"
#include "services/audio/audio_custom_manager.h"
#include "services/haptics/haptic_manager.h"
#include "services/sdk/orvane.h"
#include "shooting/bubble_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {

namespace {

constexpr double kWinFirstWait = 1;
constexpr double kWinLastWait = 0.4;
constexpr float kPunch = 0.1F;
constexpr float kPunchSeconds = 0.2F;

}  // namespace

void ExtraMovesCollectorManager::OnWake() {
  // A second manager removes its own node while a live one holds Instance; a doomed one is simply
  // replaced.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
}

void ExtraMovesCollectorManager::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the reference to the manager that
  // stayed.
  if (Instance == this) Instance = nullptr;
}

void ExtraMovesCollectorManager::InitExtraMovesCollectorManager() {
  std::vector<int> order{0, 1, 2, 3};
  // The shuffled numbers index both the values and the colours, so a value keeps its colour
  // whichever cup gets it. If the order comes out as 2, 0, 3, 1, the first cup takes value 2 and
  // colour 2.
  Ombrelix::Shuffle(order, kShuffleAccuracy);
  myCollectors.clear();
  if (extraMovesCollectorsParent) {
    for (const Ref<Node>& child : extraMovesCollectorsParent->Children()) {
      const Ref<ExtraMovesCollector> collector = child->Get<ExtraMovesCollector>();
      // A child that is no cup uses up no index, and a fifth cup would be left out.
      if (!collector || order.empty()) continue;
      myCollectors.push_back(collector);
      const auto index = static_cast<size_t>(order.front());
      order.erase(order.begin());
      // If the list of values is too short, the cup keeps its own score.
      const int value = index < valuesToAssign.size() ? valuesToAssign[index] : collector->scoreToGive;
      const Color colour = index < colorsToAssign.size() ? colorsToAssign[index] : kWhite;
      collector->InitExtraMovesCollector(value, colour);
    }
  }
  HideMyCollectors();
  if (specialCurrency1Text) specialCurrency1Text->text = "0";
}

void ExtraMovesCollectorManager::HideMyCollectors() {
  for (const Ref<ExtraMovesCollector>& collector : myCollectors) {
    if (collector) collector->node->SetActive(false);
  }
  if (totalObject) totalObject->SetActive(false);
}

void ExtraMovesCollectorManager::StartShowingCollectors() {
  Orvane::HideBanner();
  if (const Ref<RemoveBannerManager> banner = RemoveBannerManager::Instance) banner->ShowHideBannerBuyButton(false);
  if (FakeColliderDetector::Instance) FakeColliderDetector::Instance->node->SetActive(false);
  if (totalObject) totalObject->SetActive(true);
  if (extraMovesCollectorsParent) extraMovesCollectorsParent->SetActive(true);
  // The first cup's height serves for the whole row. With a rest height of 2, the cups start at -8
  // and rise to 2.
  const float restY = !myCollectors.empty() && myCollectors.front() ? myCollectors.front()->node->LocalPosition().y : 0;
  for (const Ref<ExtraMovesCollector>& collector : myCollectors) {
    if (!collector) continue;
    const Ref<Node> cup = collector->node;
    cup->SetActive(true);
    const Vec3 at = cup->LocalPosition();
    cup->SetLocalPosition({at.x, restY - kRiseFrom, at.z});
    Tween(cup).LocalMoveY(restY, kRiseSeconds).Ease(Ease::Linear);
  }
  if (currentRemainingBubbles <= 0) StartRoutine(WaitAndWin());
}

Routine ExtraMovesCollectorManager::WaitAndWin() {
  co_await Seconds(kWinFirstWait);
  // A missing grid counts as finished, so the wait can't hang on it.
  co_await Until([] { return !GridManager::Instance || GridManager::Instance->currentFallingBubbles <= 0; });
  co_await Seconds(kWinLastWait);
  // The total is read after the last wait, so a ball caught during those 0.4 seconds still counts.
  if (GameManager::Instance) GameManager::Instance->Win(totalCollectedValue);
}

void ExtraMovesCollectorManager::BallCollected(int collectorValue) {
  totalCollectedValue += collectorValue;
  if (totalObject) {
    CompleteTweens(totalObject);
    Tween(totalObject).PunchScale(Vec3(kPunch), kPunchSeconds, 1, 1);
  }
  if (specialCurrency1Text) specialCurrency1Text->text = std::to_string(totalCollectedValue);
}

void ExtraMovesCollector::InitExtraMovesCollector(int value, Color color) {
  scoreToGive = value;
  if (!myValueText) return;
  myValueText->text = "x" + std::to_string(value);
  myValueText->color = color;
}

void ExtraMovesCollector::OnTriggerEnter(Ref<Collider2D> other) {
  if (!other || !other->node->HasTag(FieldTag::kCannonBubble)) return;
  const Ref<BubbleManager> ball = other->node->GetInParents<BubbleManager>();
  // A ball that CollectInBucket turns down gives no score and isn't taken off the falling count.
  if (!ball || !ball->CollectInBucket()) return;
  ball->Flash(1, false, 1);
  if (ExtraMovesCollectorManager::Instance) ExtraMovesCollectorManager::Instance->BallCollected(scoreToGive);
  if (ball->isShotInBonus && GridManager::Instance) {
    // Once only: the watch below the cannon skips a caught ball.
    ball->isShotInBonus = false;
    --GridManager::Instance->currentFallingBubbles;
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayBubbleCollect();
  // The score and the count are already settled here, so a full effect costs just the haptic and
  // the burst.
  if (effect.IsFull()) return;
  if (HapticManager::sharedInstance) HapticManager::sharedInstance->PlayLightHaptic();
  effect.Make(ball->myLineRendererColor.At(0), false);
}

}  // namespace popcomb
