// The level-complete screen: the stars earned fly to their counter while coins fly into the piggy bank; the
// stars go to the weekly quests, and through the leaderboard panel to the weekly leaderboard and the diorama. A
// video can double the stars once. An interstitial follows, and the next button leads home (or to the race).
// It is made on its first opening, so that what it reads sees the level the win has just advanced to.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/ui_screen.h"
#include "levels/level_manager.h"
#include "ports/race_level.h"
#include "services/save/game_data.h"
#include "services/startup/blackout_fader.h"

namespace popcomb {

class BoostersManager;
class LB_Main;

class LevelPass final : public Ombrelix::UIScreen<>, public Ombrelix::Injectable {
 public:
  static constexpr double kFirstStarDelay = 1;
  static constexpr double kDoubledStarDelay = 1.5;
  static constexpr double kDoubledFlightStep = 0.05;
  static constexpr double kStarFlightSeconds = 1;
  // A star waits this long for its coin to reach the piggy bank.
  static constexpr double kCoinWaitSeconds = 2;
  static constexpr float kCoinFlightSeconds = 1;
  static constexpr float kCoinScaleSeconds = 0.5F;
  // The coin's path bends out this far to its right and comes down onto the bank from this far above.
  static constexpr float kCoinSwingRight = 400;
  static constexpr float kCoinSwingAbove = 200;
  static constexpr double kDoubledTextDelay = 1.4;
  // Read and reset by the saga map.
  static constexpr char kGameWonKey[] = "GameWon";

  void InjectFields(Ombrelix::Injector& in) override;

  // Set by the view.
  Ref<Node> targetPos;
  Ref<Node> starPart;
  // What each flying star is built from, and where it flies: over the whole screen, so that it passes over the
  // leaderboard. Its start's parent when none is set.
  Template starTemplate;
  Ref<Node> flightLayer;
  // The piggy bank's coins: the template and start, and the bank they fly into.
  Ref<Node> coinTargetPos;
  Ref<Node> coinPart;
  Template coinTemplate;
  Ref<Label> starsText;
  Ref<Label> collectedBubblesText;
  Ref<Node> rvLeader;
  // The variant's button that doubles stars and collected bubbles; hidden unless the variant is on.
  Ref<Node> rvLeaderAndPaint;
  Ref<LB_Main> leader2;
  int starsNumber = 1;
  Ref<Node> collectedStarsPanel;
  Ref<Node> collectedbubblesPanel;
  std::vector<Ref<Image>> booster1Images;
  std::vector<Ref<Image>> booster2Images;
  std::vector<Ref<Image>> booster3Images;
  int extraPiggyCoinVisualDelta = 0;
  int coinPiggyUICap = 40;
  Ref<IRaceLevel> raceLevel;

  void ShowRVLeader();
  void OnClickDoubleStarsAndPaint();
  void OnClickNextLevel();
  void ShowInterstitial();
  void TrackStarsEarnedEvent(int stars, const std::string& source);

  // Whether the one doubling of this screen has been taken.
  bool IsDoubled() const { return _isDoubled; }

 protected:
  void OnOpening() override;

 private:
  void UpdateLevelPassUI();
  void DoubleStarsRVEnd();
  void DoubleCollectedBubblesValueRVEnd();
  void ScheduleStars(int stars, double firstDelay);
  void AnimatedStar(bool isCorrecting);
  void FlyStar(Ref<Node> from, Ref<Node> to);
  void Land(Ref<Node> star, Ref<Node> to);
  void FlyCoinToPiggy(bool isCorrecting);
  // One frame after opening, the stars' coins go into the piggy bank.
  Routine PiggyReward();
  void CreditPiggy(int stars);
  bool IsPiggyLevel() const;
  int GameStars() const;
  bool IsGameRunning() const;
  // The tower minigame's flow is the game: there is no level's flow.
  bool IsTower() const;
  int LevelNumber() const;

  Ref<LevelManager> _LevelManager;
  Ref<Ombrelix::UIFrame> _uiFrame;
  Ref<BlackoutFader> _BlackoutFader;
  Ref<GameData> _gameData;
  Ref<BoostersManager> _boosterManager;
  bool _isDoubled = false;
};

}  // namespace popcomb
