// A queued task that opens one screen through the frame and is done when that screen closes.
//
//   _screenQueueManager->AddToQueue(std::make_unique<ScreenTask<RewardPopup>>(1, properties));
//
// Only a closing of TScreen itself completes it: a subclass of TScreen is another screen.
#pragma once

#include <typeinfo>
#include <utility>

#include "framework/screens/screen_queue_manager.h"
#include "framework/ui/ui_frame.h"

namespace popcomb::Ombrelix {

template <class TScreen>
class ScreenTask final : public IQueueableTask, public Injectable {
 public:
  ScreenTask(int priority, ScreenProperties properties) : _properties(std::move(properties)), _priority(priority) {}

  int Priority() const override { return _priority; }

  void Execute() override {
    _closedListener = _uiFrame->OnScreenClosed.Add(this, [this](Ref<UIScreenBase> screen) { OnScreenClosed(screen); });
    _uiFrame->Open<TScreen>(_properties);
  }

  void InjectFields(Injector& in) override { in(_uiFrame); }

 private:
  void OnScreenClosed(Ref<UIScreenBase> screen) {
    if (!screen) return;
    const UIScreenBase& closed = *screen;
    if (typeid(closed) != typeid(TScreen)) return;
    _uiFrame->OnScreenClosed.Remove(_closedListener);
    OnComplete(*this);
  }

  Ref<UIFrame> _uiFrame;
  ScreenProperties _properties;
  int _priority;
  int _closedListener = 0;
};

}  // namespace popcomb::Ombrelix
