/*
 * Runs a gift box from draw to payout: it draws a gift, builds a parcel and cards, fills the cards
 * while the parcel is closed, then plays the opening and pays. OpenGiftScreen prepares the first
 * box and ReloadNewPrize the second, and both leave the drawn gift in currentGiftData for
 * OpenGiftCo to pay. The cards must exist before LoadDataIntoCardsCo starts, because it picks up
 * cardParent once. anotherGift tells the first box from the one earned by video, and the totals
 * add up both for the flight on leaving.
 */
#include "home/gift_panal.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "economy/effects_panel.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "home/gift_manager.h"
#include "home/popup_list_system.h"
#include "ports/top_bar.h"
#include "services/audio/audio_custom_manager.h"
#include "services/localization/localization.h"
#include "services/remote/ab_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

// The order matters: the prize kind minus one indexes this array, and the count and total arrays
// below follow the same order.
constexpr InGameBooster kGiftBoosters[] = {InGameBooster::booster1, InGameBooster::booster2, InGameBooster::booster3};
constexpr int kBoosterIconsLimit = 50;
constexpr const char* kOpenAnotherGiftPlacement = "OpenAnotherGift";

// The opening's beats, in seconds.
constexpr float kAfterShake = 0.1F;
// The first three waits add up to one second, so the cards appear a second after the click.
// Filling them takes one frame each and normally ends well before that.
constexpr float kAfterGlow = 0.8F;
constexpr float kAfterBurst = 0.1F;
constexpr float kCardBeat = 1;
constexpr float kAfterCards = 0.2F;
constexpr float kExitButtonDelay = 1;

// The unsigned char parameter matters, since std::toupper is undefined for the negative values a
// plain char may hold.
std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void GiftPrefab::Shake() {
  if (!prize) return;
  // A shake still running would fight the new one over the angle. Starting at -5 degrees makes the
  // swings even on both sides.
  KillTweens(prize);
  prize->SetLocalAngles({0, 0, -kShakeAngle});
  const Ref<Node> parcel = prize;
  Tween(prize)
      .LocalRotate({0, 0, kShakeAngle}, kShakeSwingSeconds)
      .Ease(Ease::InOutSine)
      .Loops(kShakeSwings, Loop::Yoyo)
      .OnComplete([this, parcel] {
        // Each swing ends at one of the two extremes, so a last tween brings the parcel upright.
        // The parcel may be gone by then, hence the check.
        if (parcel) Tween(parcel).LocalRotate({0, 0, 0}, kShakeSwingSeconds);
      });
}

// Fades up from the zero alpha that BuildParcel sets. No tweens are killed here, because the
// halo's endless spin has to go on while it swells.
void GiftPrefab::Glow() {
  if (parcelGlow) Tween(parcelGlow->node).Fade(1, kGlowSeconds);
  if (effectExtraGlow) Tween(effectExtraGlow->node).Fade(1, kGlowSeconds);
  if (effectglow) Tween(effectglow).Scale(kGlowScale, kGlowSeconds);
}

// Goes from the rest scale of 0.85 to 0.78, and OutBack takes it slightly past the target before
// it settles.
void GiftCard::ScaleDown() { Tween(node).Scale(kScaleDownTo, kScaleDownSeconds).Ease(Ease::OutBack); }

void GiftCard::ResetCard() {
  // Tweens go first, or a leftover slide or scale would overwrite the values set below.
  KillTweens(node);
  node->SetLocalPosition({});
  node->SetLocalScale(kRestScale);
  if (prizeIcon) prizeIcon->sprite = Sprite();
  if (prizeText) prizeText->text = "--";
  if (countText) countText->text = "0";
  node->SetActive(false);
}

void GiftPanal::InjectFields(Ombrelix::Injector& in) {
  in(_uiFrame);
  in(_inventoryManager);
  in(_boosterManager);
  in(_giftManager);
  in(_levelManager);
}

void GiftPanal::OnWake() { Instance = this; }

void GiftPanal::OnFirstFrame() {
  // The title's resting place is stored once, here or in GenerateNewPrizeUI, whichever runs first.
  // The flag keeps a title already raised for a fourth card from being taken as the resting place.
  if (titleImage && !_isTitlePosTaken) {
    titleImageOriginalPos = titleImage->AnchoredPosition();
    _isTitlePosTaken = true;
  }
}

void GiftPanal::OnDestroy() {
  // Another popup may have put itself in Instance since, and its entry must survive this one's
  // end.
  if (Instance.Get() == this) Instance = {};
  NavBarScreen::OnDestroy();
}

void GiftPanal::OpenGiftScreen(bool isHasCloseActionValue) {
  isHasCloseAction = isHasCloseActionValue;
  const GiftSO gift = GetRandomGift();
  GenerateNewPrizeUI();
  if (openButton) openButton->SetActive(true);
  // The routine gets its own copy of the gift, so it does not depend on currentGiftData, which is
  // set just after.
  StartRoutine(LoadDataIntoCardsCo(gift));
  currentGiftData = gift;
}

GiftSO GiftPanal::GetRandomGift() const { return DrawGift(ABManager::SagaGiftConfig(), Random::Rules()); }

// Makes a new parcel and a new set of cards without removing old ones; ReloadNewPrize destroys
// those first. Cards start blank and hidden.
void GiftPanal::GenerateNewPrizeUI() {
  if (titleImage && !_isTitlePosTaken) {
    titleImageOriginalPos = titleImage->AnchoredPosition();
    _isTitlePosTaken = true;
  }
  if (giftPrefab && prizeLocation) {
    const Ref<Node> parcel = Instantiate(giftPrefab, prizeLocation);
    parcel->SetLocalPosition({});
    prizeParent = parcel->GetInChildren<GiftPrefab>();
  }
  if (cardContainerPrefab) {
    const Ref<Node> container = Instantiate(cardContainerPrefab, node);
    // Under the buttons, so the open-again and exit buttons stay on top of the cards.
    if (prizeLocation) container->SetSiblingIndex(prizeLocation->SiblingIndex() + 1);
    cardParent = container->GetInChildren<CardContainer>();
    if (cardParent) {
      for (const Ref<GiftCard> card : cardParent->cards) {
        if (card) card->ResetCard();
      }
    }
  }
}

// Listed in the order of kGiftBoosters, which GiftPrizeKinds matches with its counts by index.
std::array<int, 3> GiftPanal::UnlockLevels() const {
  std::array<int, 3> levels{};
  for (size_t i = 0; i < levels.size(); ++i) levels[i] = _boosterManager->GetBoosterUnlockLevel(kGiftBoosters[i]);
  return levels;
}

// The same inclusive test as in GiftPrizeKinds, so a booster kept off the cards for its level is
// also left out of the payment and the flight.
bool GiftPanal::IsUnlocked(InGameBooster booster) const {
  return _levelManager->GetCurrentLevelNumber(false) >= _boosterManager->GetBoosterUnlockLevel(booster);
}

// Fills one card a frame, taking a random kind from those left and erasing it, so no kind shows
// twice. With the kinds Booster1, Booster3 and Gold, a chance of 2 puts Gold on card 0, and the
// next draw is between the other two.
Routine GiftPanal::LoadDataIntoCardsCo(GiftSO gift) {
  numberOfUsedCards = 0;
  std::vector<GiftPrizeKind> kinds = GiftPrizeKinds(gift, _levelManager->GetCurrentLevelNumber(false), UnlockLevels());
  numberOfUsedCards = static_cast<int>(kinds.size());
  Log::Info("present type count = {}", numberOfUsedCards);
  // Holds on to this box's cards across the waits: once ReloadNewPrize swaps cardParent, this
  // routine must not write into the new box.
  const Ref<CardContainer> container = cardParent;
  size_t cardIndex = 0;
  while (!kinds.empty()) {
    co_await NextFrame();
    if (!container || cardIndex >= container->cards.size()) co_return;
    const int chance = Random::Range(0, static_cast<int>(kinds.size()));
    const GiftPrizeKind kind = kinds[static_cast<size_t>(chance)];
    Log::Info("chance index = {}", chance);
    Log::Info("value = {}", static_cast<int>(kind));
    const Ref<GiftCard> card = container->cards[cardIndex];
    if (kind == GiftPrizeKind::Gold) {
      const int picture = GiftGoldIconIndex(gift.goldCount, goldIcon2AmountNeeded, goldIcon3AmountNeeded);
      if (card->prizeIcon) card->prizeIcon->sprite = picture == 3 ? goldIcon3 : picture == 2 ? goldIcon2 : goldIcon1;
      if (card->prizeText) card->prizeText->text = "GOLD";
      if (card->countText) card->countText->text = "+" + std::to_string(gift.goldCount);
    } else {
      // Booster kinds count from 1, so Booster1 gives slot 0.
      const int slot = static_cast<int>(kind) - 1;
      const InGameBooster booster = kGiftBoosters[slot];
      const int counts[] = {gift.booster1Count, gift.booster2Count, gift.booster3Count};
      if (card->prizeIcon) card->prizeIcon->sprite = Sprite(_boosterManager->GetBoosterIcon(booster));
      if (card->prizeText) card->prizeText->text = Upper(Localized(_boosterManager->GetBoosterName(booster)));
      if (card->countText) card->countText->text = "+" + std::to_string(counts[slot]);
    }
    Log::Info("case {} and current card is {}", static_cast<int>(kind), cardIndex);
    Log::Info("after switch");
    kinds.erase(kinds.begin() + chance);
    ++cardIndex;
  }
}

void GiftPanal::OnClickOpenGift() {
  // A second click during the opening would play it twice and pay twice.
  if (_openRoutine.IsRunning()) return;
  _openRoutine = StartRoutine(OpenGiftCo());
}

// The cards come out one after another, so the length depends on their number: with one card the
// payment comes about 2.2 seconds after the click, with four about 5.2.
Routine GiftPanal::OpenGiftCo() {
  if (openButton) openButton->SetActive(false);
  if (prizeParent) prizeParent->Shake();
  co_await Seconds(kAfterShake);
  if (prizeParent) prizeParent->Glow();
  co_await Seconds(kAfterGlow);
  if (openEffect) {
    // Switching it off first makes the particles start again even if the burst was left active by
    // an earlier box.
    openEffect->SetActive(false);
    openEffect->SetActive(true);
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayWin();
  co_await Seconds(kAfterBurst);
  if (prizeParent) prizeParent->node->SetActive(false);
  const Ref<CardContainer> container = cardParent;
  // Bounded by the cards that exist, so the fixed indexes below stay in range.
  const int used = std::min(numberOfUsedCards, container ? static_cast<int>(container->cards.size()) : 0);
  for (int i = 0; i < used; ++i) container->cards[static_cast<size_t>(i)]->node->SetActive(true);
  co_await Seconds(kCardBeat);
  // The first card stays in the middle; the second slides out to the left, the third to the right
  // and the fourth upwards.
  if (used >= 2) {
    Tween(container->cards[1]->node).LocalMoveX(-kCardSlideX, kCardBeat);
    co_await Seconds(kCardBeat);
    container->cards[1]->ScaleDown();
  }
  if (used >= 3) {
    Tween(container->cards[2]->node).LocalMoveX(kCardSlideX, kCardBeat);
    co_await Seconds(kCardBeat);
    container->cards[2]->ScaleDown();
  }
  if (used >= 4) {
    if (titleImage) Tween(titleImage->node).AnchoredMove(kTitleRaisedAt, kCardBeat);
    Tween(container->cards[3]->node).LocalMoveY(kCardLiftY, kCardBeat);
    co_await Seconds(kCardBeat);
    container->cards[3]->ScaleDown();
  }
  co_await Seconds(kAfterCards);
  if (used >= 1) container->cards[0]->ScaleDown();
  // Payment comes before any button appears. A click on open-again, which stops this routine,
  // therefore cannot cut it off.
  GiveRewards(currentGiftData);
  // After the first box the video offer shows a second ahead of the exit button. After the second
  // box there is only an exit.
  if (anotherGift) {
    if (openAgainButton) openAgainButton->SetActive(true);
    co_await Seconds(kExitButtonDelay);
    if (exitButton) exitButton->SetActive(true);
  } else {
    if (exitButton2) exitButton2->SetActive(true);
  }
}

void GiftPanal::GiveRewards(const GiftSO& gift) {
  const int counts[] = {gift.booster1Count, gift.booster2Count, gift.booster3Count};
  // anotherGift turns false only once a video has been watched, so this marks the second box's
  // rewards as earned by video.
  const bool isRV = !anotherGift;
  for (size_t i = 0; i < std::size(kGiftBoosters); ++i) {
    if (!IsUnlocked(kGiftBoosters[i])) continue;
    _boosterManager->EditBoosterCount(kGiftBoosters[i], counts[i], 0, CurrencyUsed::Non, {}, PlacementType::Gift, {},
                                      isRV, {});
  }
  _inventoryManager->AddCoins(gift.goldCount, CurrencyUsed::Non, {}, PlacementType::Gift, {}, isRV, {}, 0, 0, false);
  // A finished city's box is paid now, in the frame that stores its content.
  Store::DeleteKey(kDioramaGiftPendingKey);
  // Amounts of locked boosters are added too; OnClickExitGiftPanal leaves them out of the flight.
  totalBooster1Count += gift.booster1Count;
  totalBooster2Count += gift.booster2Count;
  totalBooster3Count += gift.booster3Count;
  totalGoldCount += gift.goldCount;
}

// The video's answer comes later, when the popup may be gone. An unfinished video changes nothing,
// so the offer and the exit stay. anotherGift is cleared before the reload, so the new box pays as
// a video reward and ends without another offer.
void GiftPanal::OnClickOpenAgain() {
  const Ref<GiftPanal> self(this);
  Orvane::ShowRewardedVideo(
      [self](bool isDone) {
        if (!self || !isDone) return;
        self->anotherGift = false;
        self->ReloadNewPrize();
      },
      kOpenAnotherGiftPlacement);
}

void GiftPanal::ReloadNewPrize() {
  // The first box's routine may still be waiting to show its exit button, which must not come up over the new box.
  _openRoutine.Stop();
  numberOfUsedCards = 0;
  if (prizeParent) Destroy(prizeParent->node);
  if (cardParent) Destroy(cardParent->node);
  prizeParent = {};
  cardParent = {};
  const GiftSO gift = GetRandomGift();
  GenerateNewPrizeUI();
  StartRoutine(LoadDataIntoCardsCo(gift));
  currentGiftData = gift;
  if (openAgainButton) openAgainButton->SetActive(false);
  if (exitButton) exitButton->SetActive(false);
  if (openButton) openButton->SetActive(true);
  if (titleImage) {
    // The tween that raises the title must end before the reset, or it would carry on moving it.
    KillTweens(titleImage->node);
    titleImage->SetAnchoredPosition(titleImageOriginalPos);
  }
}

// Only shows what was won, since GiveRewards has already paid it.
void GiftPanal::OnClickExitGiftPanal() {
  const Ref<EffectsPanel> effects = EffectsPanel::Instance;
  if (effects) {
    const Vec2 from = effects->PositionOf(node);
    Ref<Node> navTarget;
    if (const Ref<Ombrelix::NavBar> navBar = Ombrelix::NavBar::Instance) {
      const std::vector<Ref<Ombrelix::NavButton>>& buttons = navBar->Buttons();
      // Boosters fly to the start page's button, or to the bar itself when it has too few buttons.
      navTarget = buttons.size() > static_cast<size_t>(Ombrelix::NavBar::kStartPage)
                      ? buttons[Ombrelix::NavBar::kStartPage]->node
                      : navBar->node;
    }
    const int totals[] = {totalBooster1Count, totalBooster2Count, totalBooster3Count};
    for (size_t i = 0; i < std::size(kGiftBoosters); ++i) {
      if (!IsUnlocked(kGiftBoosters[i]) || totals[i] <= 0) continue;
      effects->ChangeElementsSprite(Sprite(_boosterManager->GetBoosterIcon(kGiftBoosters[i])));
      effects->DoMovingElementsAnimation(totals[i], from.x, from.y, navTarget, {}, 1, effects->element,
                                         kBoosterIconsLimit, true, true);
    }
    const Ref<ITopBar> topBar = Ports::TopBar();
    effects->DoCoinsAnimation(GiftCoinFlyCount(totalGoldCount), from.x, from.y,
                              topBar ? topBar->CoinsIcon() : Ref<Node>(),
                              topBar ? topBar->CoinsCountText() : Ref<Label>(), kGiftCoinFlyStep);
  }
  if (AudioCustomManager::sharedInstance) AudioCustomManager::sharedInstance->PlayRewardShowSFX();
  ActionFinished();
  if (_giftManager) _giftManager->ExitGift();
}

void GiftPanal::ActionFinished() {
  if (!isHasCloseAction) return;
  // Cleared before the call, so the queue hears of this box only once.
  isHasCloseAction = false;
  if (const Ref<PopupListSystem> queue = PopupListSystem::Instance) queue->ActionFinished();
}

}  // namespace popcomb
