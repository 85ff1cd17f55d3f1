// The saga gift box's door: the saga map queues a box in the home popup queue on every tenth level, and the diorama
// opens one at once when a city is finished. Bound in the main menu's container.
//
//   _giftManager->OpenGift(true);   // through the home popup queue, which waits for the box to end
//   _giftManager->OpenGift(false);  // at once
//
// In a build for developers (settings-store "DebugMode" 1) the M key opens a box too, unless a text field is
// being typed into.
#pragma once

#include "engine/scene/component.h"
#include "framework/injection/di_container.h"
#include "framework/ui/ui_frame.h"

namespace popcomb {

// 1 from the moment a city is finished until its gift box has paid: a game ended in between opens the box again
// at the next visit instead of losing it.
inline constexpr const char* kDioramaGiftPendingKey = "DioramaGiftPending";

class GiftManager final : public Component, public Ombrelix::Injectable {
 public:
  static constexpr const char* kDebugModeKey = "DebugMode";

  void InjectFields(Ombrelix::Injector& in) override;

  // With true the box waits its turn in the home popup queue (as AvatarTutorial); with false it opens now.
  void OpenGift(bool isAddCloseAction);
  // Closes the box.
  void ExitGift();
  // Opens a box at once, outside the queue.
  void TestOpenGift();

  // The M key, for developers.
  void OnFrame() override;

 private:
  void OpenAndStart(bool isHasCloseAction);

  Ref<Ombrelix::UIFrame> _uiFrame;
};

}  // namespace popcomb
