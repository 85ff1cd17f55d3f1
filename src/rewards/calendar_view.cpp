/*
 * Sets up the three manager objects of the daily features: names the node, adds the injector and
 * the manager, then fills in the shipped days and the tier colours. The managers receive this data
 * from here and do not load it themselves.
 */
#include "rewards/calendar_view.h"

#include "framework/injection/installer.h"
#include "rewards/calendar_content.h"

namespace popcomb {

namespace {

// The tier colours of the day cells: gold, violet and red over the plain day's blue.
constexpr Color kNormalDay = Color::Hex(0x5aa9e6);
constexpr Color kGoldDay = Color::Hex(0xf2b33d);
constexpr Color kRareDay = Color::Hex(0x9b6bff);
constexpr Color kEpicDay = Color::Hex(0xff5a6e);

}  // namespace

// The days are assigned after Add, so code that runs while the component is being added cannot
// count on them yet.
void DailyChallengeManagerTemplate(Ref<Node> root) {
  root->SetName("DailyChallengeManager");
  root->Add<Ombrelix::AutoInjector>();
  const Ref<DailyChallengeManager> manager = root->Add<DailyChallengeManager>();
  manager->allDaysChallenges = ShippedChallengeDays();
  manager->normalRewardColor = kNormalDay;
  manager->goldOutlineColor = kGoldDay;
  manager->rareOutlineColor = kRareDay;
  manager->epicOutlineColor = kEpicDay;
}

// Takes two lists of days, one for the normal special levels and one for the secret ones, and no
// colours.
void SpecialLevelManagerTemplate(Ref<Node> root) {
  root->SetName("SpecialLevelManager");
  root->Add<Ombrelix::AutoInjector>();
  const Ref<SpecialLevelManager> manager = root->Add<SpecialLevelManager>();
  manager->allDaysSpecialLevels = ShippedSpecialDays();
  manager->allDaysSpecialSecretLevels = ShippedSecretDays();
}

// Uses the same gold, rare and epic colours as the challenge, so a tier looks alike in both
// calendars; a plain day gets no colour here.
void DailyGiftManagerTemplate(Ref<Node> root) {
  root->SetName("DailyGiftManager");
  root->Add<Ombrelix::AutoInjector>();
  const Ref<DailyGiftManager> manager = root->Add<DailyGiftManager>();
  manager->allDaysGifts = ShippedGiftDays();
  manager->goldOutlineColor = kGoldDay;
  manager->rareOutlineColor = kRareDay;
  manager->epicOutlineColor = kEpicDay;
}

}  // namespace popcomb
