// What the level's shared popups ask of the tower minigame: the out-of-moves offer revives it or loses it and
// reads how often it has opened in this tower level; the level-complete screen reads and doubles its stars.
// The tower's flow puts itself here while it lives; the home tab opens the tower's start popup by its type, and
// its energy spend button plays the tower once the tower's price is paid.
//
//   if (const Ref<ITowerGame> tower = Ports::TowerGame()) tower->ReviveAndAddMoves(5);
#pragma once

#include <optional>
#include <typeindex>

#include "engine/core/ref.h"

namespace popcomb {

class ITowerGame {
 public:
  virtual int GetStars() const = 0;
  virtual void SetStarsValue(int val) = 0;
  // Adds the moves of a revive; shooting is allowed again.
  virtual void ReviveAndAddMoves(int valOfExtraMoves) = 0;
  // Loses the tower level (only while it is played).
  virtual void Lose() = 0;
  // How often the out-of-moves offer has opened in this tower level, 1 for the first.
  virtual int GetMoreMovesOpenedCount() const = 0;
  // The tower level number, for the offer's design events.
  virtual int GetTowerLevelNumber() const = 0;

 protected:
  ~ITowerGame() = default;
};

// The tower's start popup, once its energy spend button has been paid.
class ITowerMinigamePlay {
 public:
  virtual void PlayPaidTowerMinigame() = 0;

 protected:
  ~ITowerMinigamePlay() = default;
};

namespace Ports {

// The tower minigame's flow while its scene is open.
inline Ref<ITowerGame>& TowerGame() {
  static Ref<ITowerGame> instance;
  return instance;
}

// The tower's start popup while it is open.
inline Ref<ITowerMinigamePlay>& TowerMinigamePlay() {
  static Ref<ITowerMinigamePlay> instance;
  return instance;
}

// The main menu's tower start popup, once its screen is made.
inline std::optional<std::type_index>& TowerStartGamePopupScreen() {
  static std::optional<std::type_index> type;
  return type;
}

}  // namespace Ports
}  // namespace popcomb
