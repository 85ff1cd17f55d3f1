#include "framework/ui/ui_screen.h"

#include "engine/scene/node.h"

namespace popcomb::Ombrelix {

// In every phase the state changes first, then the frame-wide event, then the screen's own hook.

bool UIScreenBase::BeginOpen(Action completion) {
  if (_screenState != ScreenState::Closed) {
    Log::Warning("Screen is already visible, can not open: {}", FullTypeName(typeid(*this)));
    return false;
  }
  node->SetActive(true);
  _screenState = ScreenState::Opening;
  OnScreenOpening(Ref<UIScreenBase>(this));
  OnOpening();
  RunTransition(animIn, true, WhileAlive(this, [this, completion = std::move(completion)] {
                  _screenState = ScreenState::Opened;
                  OnScreenOpened(Ref<UIScreenBase>(this));
                  OnOpened();
                  if (completion) completion();
                }));
  return true;
}

void UIScreenBase::Close(Action completion) {
  if (_screenState != ScreenState::Opened) {
    Log::Warning("Screen is not visible, can not close: {}", FullTypeName(typeid(*this)));
    return;
  }
  _screenState = ScreenState::Closing;
  OnScreenClosing(Ref<UIScreenBase>(this));
  OnClosing();
  RunTransition(animOut, false, WhileAlive(this, [this, completion = std::move(completion)] {
                  node->SetActive(false);
                  _screenState = ScreenState::Closed;
                  OnScreenClosed(Ref<UIScreenBase>(this));
                  OnClosed();
                  if (completion) completion();
                }));
}

void UIScreenBase::RunTransition(Ref<UITransition> transition, bool isOpening, Action completion) {
  if (transition) {
    transition->Animate(node, std::move(completion));
    return;
  }
  node->SetActive(isOpening);
  completion();
}

void UIScreenBase::UI_Close() {
  // Already on its way out, or gone: a close that comes late (a button's own fade, a video's end) has nothing to do.
  if (_screenState == ScreenState::Closing || _screenState == ScreenState::Closed) return;
  CloseRequest(typeid(*this));
}

void UIScreenBase::OnDestroy() {
  OnScreenDestroyed(Ref<UIScreenBase>(this));
  OnDestroyed();
}

}  // namespace popcomb::Ombrelix
