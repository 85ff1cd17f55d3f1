// The root of a scene's screens. It is built from UISettings, holds one layer per LayerInfo, and opens, closes
// and finds screens by class. While any screen is opening or closing it takes no touches; the back key closes
// the top popup of the topmost Popup layer that shows one, when that popup allows it.
//
//   frame->Initialize();
//   frame->Open<NavBar>(std::make_shared<NavBarProps>(frame, locService, 0));
//   if (frame->IsVisible<SettingsPopup>()) frame->Close<SettingsPopup>();
//
// A class that no layer lists throws std::out_of_range on open, close and every query, as does any of them
// before Initialize.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "framework/ui/ui_layer.h"
#include "framework/ui/ui_screen.h"
#include "framework/ui/ui_settings.h"

namespace popcomb::Ombrelix {

class UIFrame final : public Component {
 public:
  Event<Ref<UIScreenBase>> OnScreenCreated;
  Event<Ref<UIScreenBase>> OnScreenOpening;
  Event<Ref<UIScreenBase>> OnScreenOpened;
  Event<Ref<UIScreenBase>> OnScreenClosing;
  Event<Ref<UIScreenBase>> OnScreenClosed;
  Event<Ref<UIScreenBase>> OnScreenDestroyed;

  // For UISettings::BuildUIFrame.
  void SetUp(UISettings settings, Ref<Canvas> canvas);
  // Makes the layers and their screens.
  void Initialize();

  template <class T>
  void Open(ScreenProperties properties = {}) {
    Open(typeid(T), std::move(properties));
  }
  void Open(std::type_index screenType, ScreenProperties properties);
  template <class T>
  void Close() {
    Close(typeid(T));
  }
  void Close(std::type_index screenType);

  template <class T>
  Ref<T> GetScreen() const {
    return GetScreen(typeid(T)).template As<T>();
  }
  Ref<UIScreenBase> GetScreen(std::type_index screenType) const;
  // The same, but empty rather than a throw where no layer lists the class: for code that serves several scenes.
  template <class T>
  Ref<T> FindScreen() const {
    return FindScreen(typeid(T)).template As<T>();
  }
  Ref<UIScreenBase> FindScreen(std::type_index screenType) const;
  // Opening, Opened and Closing all count.
  template <class T>
  bool IsVisible() const {
    return IsVisible(typeid(T));
  }
  bool IsVisible(std::type_index screenType) const;
  // The names of the screens that are not Closed, bottom first: layer by layer, and within one as they are drawn.
  std::vector<std::string> OpenScreenNames() const;

  // Throws std::out_of_range for a name the frame does not hold.
  Ref<UILayer> GetLayer(std::string_view name) const;
  template <class T>
  Ref<UILayer> GetLayer() const {
    return GetLayer(typeid(T));
  }
  Ref<UILayer> GetLayer(std::type_index screenType) const;
  // In the order they were made.
  std::vector<Ref<UILayer>> GetAllLayers() const { return _layers; }
  Ref<Canvas> MainCanvas() const { return mainCanvas; }
  // Whether the frame takes touches: off while a screen is opening or closing.
  bool IsInteractable() const { return _canvasRaycaster && _canvasRaycaster->receivesTouches; }
  bool IsInitialized() const { return _isInitialized; }

  // Every frame made and not yet destroyed, in the order they woke: for a tool that looks at the open screens
  // every frame without searching the scenes.
  static const std::vector<Ref<UIFrame>>& Living();

  void OnWake() override;
  void OnDestroy() override;
  // The back key.
  void OnFrame() override;

 private:
  void CreateLayer(const LayerInfo& layerInfo);
  void OnRequestScreenBlock();
  void OnRequestScreenUnblock();

  Ref<Canvas> mainCanvas;
  // The canvas's touch switch.
  Ref<Canvas> _canvasRaycaster;
  UISettings _uiSettings;
  std::map<std::string, Ref<UILayer>, std::less<>> LayersByName;
  std::vector<Ref<UILayer>> _layers;
  std::map<std::type_index, Ref<UILayer>> LayersByScreenType;
  int _screenBlockCount = 0;
  bool _isInitialized = false;
};

}  // namespace popcomb::Ombrelix
