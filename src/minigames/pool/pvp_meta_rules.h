// The pool duel's bookkeeping as plain arithmetic over the saved record and the remote settings: what a match
// start, a win and a loss do to trophies, tickets, attempts and the opponent's skill, the attempts' countdown
// text, the ticket packs' contents and the opponent's drawn trophies. The manager applies these and saves.
//
//   PvPMetaData data = gameData->_PvPMetaData;
//   PvPMetaRules::StartMatch(data, config, false);
//   gameData->SavePvPData(data);
#pragma once

#include <string>

#include "engine/clock/date_time.h"
#include "services/remote/meta_configs.h"
#include "services/save/pvp_meta_data.h"

namespace popcomb::PvPMetaRules {

// The lowest skill the opponent may have at this many trophies: the bracket the trophies reach.
int MinimumAILevel(int trophies, const PvPMetaConfig& config);
// `val` added (or set, when forced), then held between the current minimum and the highest skill.
void ModifyAILevel(PvPMetaData& data, int val, bool isForceSet, const PvPMetaConfig& config);

// A search has found an opponent: the attempt is used and the loss is taken in advance. The free attempt that
// uses up the day's last one sets the reset to the coming midnight.
void StartMatch(PvPMetaData& data, const PvPMetaConfig& config, bool isByRV);
// The trophies come back with the win only when the start's deduction left some.
void WinMatch(PvPMetaData& data, const PvPMetaConfig& config);
// The loss was taken at the start: only the opponent gets easier.
void LoseMatch(PvPMetaData& data, const PvPMetaConfig& config);

bool IsAnyAttemptAvailable(const PvPMetaData& data, const PvPMetaConfig& config);

// The countdown's reset moment has come: both counters go back to 0. When that still leaves the free attempts
// used up (a setting of no free attempts), the next reset moves to the coming midnight, so that the reset is not
// due again at once.
void ResetDailyAttempts(PvPMetaData& data, const PvPMetaConfig& config);

// Hours, minutes and seconds of two digits each, joined by ":"; whole days are not shown.
std::string CountdownText(TimeSpan remaining);

// "Vozoz Azur " and the number of matches started: how analytics names the match.
std::string MatchLevelName(int totalMatches);

// The opponent's trophies: the player's moved by `offset` (-10 to +9), or `fallback` (1 to 9) when that leaves
// none.
int OpponentTrophies(int playerTrophies, int offset, int fallback);

// One pack of the ticket shop; an index beyond a list gets none of that reward, and a price of 100.
struct TicketPack {
  int coins = 0;
  int booster1 = 0;
  int booster2 = 0;
  int booster3 = 0;
  bool isNoAds = false;
  int price = 0;
};
inline constexpr int kMissingPackPrice = 100;
TicketPack PackAt(const PvPMetaConfig& config, int index);

}  // namespace popcomb::PvPMetaRules
