#include "home/gift_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"
#include "home/gift_panal.h"
#include "home/popup_list_system.h"

namespace popcomb {
namespace {

constexpr Key kOpenGiftKey{'m'};

// Letters typed into a field, a profile name say, are not shortcuts.
bool IsTypingText() {
  const Ref<Node> selected = UI::Selected();
  return selected && selected->Get<TextInput>();
}

}  // namespace

void GiftManager::InjectFields(Ombrelix::Injector& in) { in(_uiFrame); }

void GiftManager::OpenGift(bool isAddCloseAction) {
  if (!isAddCloseAction) {
    OpenAndStart(false);
    return;
  }
  const Ref<PopupListSystem> queue = PopupListSystem::Instance;
  if (!queue) {
    OpenAndStart(false);
    return;
  }
  // The avatar tutorial's type ranks first, so a play started from an earlier popup cannot drop the box.
  const Ref<GiftManager> self(this);
  queue->AddPopupAction(PopupType::AvatarTutorial, [self] {
    if (self) self->OpenAndStart(true);
  });
}

void GiftManager::OpenAndStart(bool isHasCloseAction) {
  if (!_uiFrame) return;
  // One box at a time: a second request while one shows would restart it half opened.
  if (_uiFrame->IsVisible<GiftPanal>()) {
    if (isHasCloseAction && PopupListSystem::Instance) PopupListSystem::Instance->ActionFinished();
    return;
  }
  _uiFrame->Open<GiftPanal>();
  if (const Ref<GiftPanal> panel = _uiFrame->GetScreen<GiftPanal>()) panel->OpenGiftScreen(isHasCloseAction);
}

void GiftManager::ExitGift() {
  Log::Info("exit");
  if (_uiFrame && _uiFrame->IsVisible<GiftPanal>()) _uiFrame->Close<GiftPanal>();
}

void GiftManager::TestOpenGift() { OpenAndStart(false); }

void GiftManager::OnFrame() {
  if (!Input::KeyPressed(kOpenGiftKey)) return;
  if (Store::GetInt(kDebugModeKey, 0) != 1 || IsTypingText()) return;
  TestOpenGift();
}

}  // namespace popcomb
