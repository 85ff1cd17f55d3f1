// The game flow's booster activators, called by the booster bar: each has the cannon load its ball.
#include "play/game_manager.h"
#include "shooting/cannon_manager.h"

namespace popcomb {
namespace {

bool IsCannonFree() {
  const Ref<CannonManager> cannon = CannonManager::Instance;
  return cannon && cannon->GetDelayShotCounter() == 0;
}

}  // namespace

bool GameManager::UseBombBooster() {
  if (CannonManager::Instance) CannonManager::Instance->LoadBomb();
  isUsedAnyBooster = true;
  return true;
}

bool GameManager::UseFireballBooster() {
  if (CannonManager::Instance) CannonManager::Instance->LoadFireball();
  isUsedAnyBooster = true;
  return true;
}

bool GameManager::UseSteelBallBooster() {
  if (CannonManager::Instance) CannonManager::Instance->ActivateCannonSteelBalls();
  isUsedAnyBooster = true;
  return true;
}

// The aimed balls read the grid as it stands, so they wait until the last effect is over.
bool GameManager::UseSteroBoltBooster() {
  if (!IsCannonFree()) return false;
  CannonManager::Instance->ActivateStereoBolt();
  isUsedAnyBooster = true;
  return true;
}

bool GameManager::UseSparklingBlastBooster() {
  if (!IsCannonFree()) return false;
  CannonManager::Instance->ActivateSparklingBlast();
  isUsedAnyBooster = true;
  return true;
}

bool GameManager::UseMagicBeamBooster() {
  if (!IsCannonFree()) return false;
  CannonManager::Instance->ActivateMagicBeam();
  isUsedAnyBooster = true;
  return true;
}

bool GameManager::UseShootingStarBooster() {
  if (!IsCannonFree()) return false;
  CannonManager::Instance->ActivateShootingStar();
  isUsedAnyBooster = true;
  return true;
}

}  // namespace popcomb
