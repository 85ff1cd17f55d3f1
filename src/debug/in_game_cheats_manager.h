// The level's cheat canvas, shown only while "DebugMode" is 1: win the level through its full win flow, lose it
// on its last move, grant coins, and switch the level's camera between flat and perspective.
#pragma once

#include "framework/injection/di_container.h"
#include "kit/button.h"

namespace popcomb {

class InventoryManager;

class InGameCheatsManager final : public Component, public Ombrelix::Injectable {
 public:
  static inline Ref<InGameCheatsManager> Instance;

  // Set by the view.
  Ref<Node> cheatsCanvas;

  void InjectFields(Ombrelix::Injector& in) override;
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void ShowCanvas(bool isShown);

  void OnClickWinLevel();
  void OnClickLoseLevel();
  void OnClickGet3000Coins();
  void OnClickToggleCameraOrthographic();

 private:
  Ref<InventoryManager> _inventoryManager;
};

}  // namespace popcomb
