// The pool duel's meta layer as the save record keeps it (`_PvPMetaData`): trophies, tickets, the day's
// attempts and the duel's own progress. The pool duel gives it meaning; the save record only stores it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/clock/clock.h"
#include "framework/data/record.h"

namespace popcomb {

struct PvPMetaData {
  int PvPTrophies = 0;
  int PvPTickets = 0;
  int attemptsDoneToday = 0;
  int attemptsDoneTodayByRV = 0;
  DateTime dateOfDailyAttemptsReset = Clock::Today();
  // The stored keys keep the duel's working name.
  bool vozozAzurtutorialDone = false;
  int vozozAzurGameLevel = 1;
  int vozozAzurAILevel = 1;
  int totalMatchesPlayedVozozAzur = 0;

  // Each changes its field only; saving is the caller's. Counters never fall below 0, the game level below 1.
  void ModifyTrophies(int val) { PvPTrophies = std::max(0, PvPTrophies + val); }
  void ModifyTickets(int val) { PvPTickets = std::max(0, PvPTickets + val); }
  void ModifyAttemptsDoneToday(int val) { attemptsDoneToday = std::max(0, attemptsDoneToday + val); }
  void ModifyAttemptsDoneTodayByRV(int val) { attemptsDoneTodayByRV = std::max(0, attemptsDoneTodayByRV + val); }
  // The free attempts are used up: they come back at the coming midnight.
  void DailyAttemptsFinished() { dateOfDailyAttemptsReset = Clock::Today().AddDays(1); }
  void ResetDailyAttempts() {
    attemptsDoneToday = 0;
    attemptsDoneTodayByRV = 0;
  }
  void SkipToNextDailyAttemptsDate(int64_t secondsToSkip) {
    dateOfDailyAttemptsReset -= TimeSpan::FromSeconds(static_cast<double>(secondsToSkip));
  }
  void SetTutorialDone() { vozozAzurtutorialDone = true; }
  void ModifyGameLevel(int val) { vozozAzurGameLevel = std::max(1, vozozAzurGameLevel + val); }
  void VozozAzurMatchStarted() { totalMatchesPlayedVozozAzur += 1; }

  void Fields(Ombrelix::FieldList& f) {
    f("PvPTrophies", PvPTrophies);
    f("PvPTickets", PvPTickets);
    f("attemptsDoneToday", attemptsDoneToday);
    f("attemptsDoneTodayByRV", attemptsDoneTodayByRV);
    f("dateOfDailyAttemptsReset", dateOfDailyAttemptsReset);
    f("vozozAzurtutorialDone", vozozAzurtutorialDone);
    f("vozozAzurGameLevel", vozozAzurGameLevel);
    f("vozozAzurAILevel", vozozAzurAILevel);
    f("totalMatchesPlayedVozozAzur", totalMatchesPlayedVozozAzur);
  }
  bool operator==(const PvPMetaData&) const = default;
};

}  // namespace popcomb
