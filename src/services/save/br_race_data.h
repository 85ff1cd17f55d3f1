// The elimination race as the save record keeps it (`_BRRaceData`): who is left, which race runs and when it
// ends. The race manager gives it meaning; the save record only stores it.
#pragma once

#include "engine/clock/date_time.h"
#include "framework/data/record.h"

namespace popcomb {

struct BRRaceData {
  bool isFirstTimeBRRaceData = true;
  int currentRemainingPlayers = 100;
  int lastRemovedPlayers = 0;
  int currentLevelInRace = 1;
  int currentRaceConfigIndex = 0;
  DateTime dateOfCurrentRaceEnd;
  DateTime dateOfNextRaceStart;
  DateTime dateToResetEvent;
  bool isStartedEvent = false;
  bool isWonEvent = false;
  bool isMissedRace = false;
  bool isFinishedTutorial = false;
  bool queuedLose = false;
  bool queuedWin = false;

  void Fields(Ombrelix::FieldList& f) {
    f("isFirstTimeBRRaceData", isFirstTimeBRRaceData);
    f("currentRemainingPlayers", currentRemainingPlayers);
    f("lastRemovedPlayers", lastRemovedPlayers);
    f("currentLevelInRace", currentLevelInRace);
    f("currentRaceConfigIndex", currentRaceConfigIndex);
    f("dateOfCurrentRaceEnd", dateOfCurrentRaceEnd);
    f("dateOfNextRaceStart", dateOfNextRaceStart);
    f("dateToResetEvent", dateToResetEvent);
    f("isStartedEvent", isStartedEvent);
    f("isWonEvent", isWonEvent);
    f("isMissedRace", isMissedRace);
    f("isFinishedTutorial", isFinishedTutorial);
    f("queuedLose", queuedLose);
    f("queuedWin", queuedWin);
  }
  bool operator==(const BRRaceData&) const = default;
};

}  // namespace popcomb
