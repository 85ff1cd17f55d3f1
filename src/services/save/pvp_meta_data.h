// The pool duel's meta layer as the save record keeps it (`_PvPMetaData`): trophies, tickets, the day's
// attempts and the duel's own progress. The pool duel gives it meaning; the save record only stores it.
#pragma once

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
