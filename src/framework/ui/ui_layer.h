// One layer of the frame: it makes the screens its list names, opens and closes them, and on a Popup layer keeps
// the blocker directly below the topmost visible popup.
#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/ui/popup_background_blocker.h"
#include "framework/ui/ui_screen.h"
#include "framework/ui/ui_settings.h"

namespace popcomb::Ombrelix {

class UILayer final : public Component {
 public:
  // Raised at the start and at the end of every open and close, so the frame can hold touches meanwhile.
  Event<> RequestUIInteractionBlock;
  Event<> RequestUIInteractionUnblock;

  Event<Ref<UIScreenBase>> onScreenCreated;
  Event<Ref<UIScreenBase>> onScreenOpening;
  Event<Ref<UIScreenBase>> onScreenOpened;
  Event<Ref<UIScreenBase>> onScreenClosing;
  Event<Ref<UIScreenBase>> onScreenClosed;
  Event<Ref<UIScreenBase>> onScreenDestroyed;

  // Makes every screen that does not load on demand, and a Popup layer's blocker.
  void InitializeLayer(const LayerInfo& layerInfo);
  void OpenScreen(std::type_index screenType, const ScreenProperties& properties);
  void CloseScreen(std::type_index screenType);

  // None while a screen that loads on demand is not made yet, or one destroyed on close is gone.
  Ref<UIScreenBase> GetScreen(std::type_index screenType) const;
  std::vector<std::type_index> GetAllScreenTypes() const;
  const LayerInfo& GetLayerInfo() const { return _layerInfo; }
  // Those made and not Closed, in list order.
  std::vector<Ref<UIScreenBase>> GetVisibleScreens() const;
  bool IsAnyScreenVisible() const;
  // Those made, in list order.
  std::vector<Ref<UIScreenBase>> GetAllScreens() const;

  bool IsPopupLayer() const { return _layerInfo.LayerType == LayerType::Popup; }
  // The visible screen highest among the layer's children, or none.
  Ref<UIScreenBase> GetTopVisibleScreen() const;
  const ScreenInfo& GetScreenInfo(std::type_index screenType) const;
  Ref<PopupBackgroundBlocker> GetBackgroundBlocker() const { return _backgroundBlocker; }

 private:
  struct Entry {
    std::type_index type;
    Ref<UIScreenBase> screen;
  };

  Entry& EntryOf(std::type_index screenType);
  const Entry* FindEntry(std::type_index screenType) const;
  Ref<UIScreenBase> CreateScreen(const ScreenInfo& info);
  void OnScreenClosed(Ref<UIScreenBase> screen);
  void RefreshBlocker();
  void OnBackgroundBlockerClick();

  // Keyed by class, in the order of the layer's list.
  std::vector<Entry> ScreensByType;
  Ref<PopupBackgroundBlocker> _backgroundBlocker;
  LayerInfo _layerInfo;
};

}  // namespace popcomb::Ombrelix
