// What a scene's screens are: the frame's layers, each a Panel layer (screens side by side) or a Popup layer
// (modal screens over a dimming blocker), and the screens that each layer holds with their flags. Each screen
// class is listed once over all layers; the frame opens and finds screens by class alone.
//
//   UISettings settings;
//   LayerInfo& popups = settings.layers.Add({"Popups", LayerType::Popup});
//   popups.Screens.Add({.Template = ScreenTemplate::Of<SettingsPopup>(BuildSettingsPopup), .CloseWithEscape = true});
//   Ref<UIFrame> frame = settings.BuildUIFrame();
#pragma once

#include <string>
#include <typeindex>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "framework/util/reorderable_array.h"

namespace popcomb::Ombrelix {

class UIFrame;

enum class LayerType { Panel = 0, Popup = 1 };

// A screen's template, which builds the screen's view and puts the screen component of class `screenType` on
// its root, with the class known before it is built.
struct ScreenTemplate {
  std::type_index screenType = typeid(void);
  popcomb::Template build;

  template <class T>
  static ScreenTemplate Of(popcomb::Template build) {
    return {typeid(T), std::move(build)};
  }
  bool IsEmpty() const { return !build; }
};

struct ScreenInfo {
  ScreenTemplate Template;
  // Made on its first opening rather than when the frame starts.
  bool LoadOnDemand = false;
  // Destroyed after each close; the next opening makes a new one.
  bool DestroyOnClose = false;
  // The back key may close it.
  bool CloseWithEscape = false;
  // A touch on the popup blocker closes it.
  bool CloseWithBgClick = false;
};

class ScreenTemplateList : public ReorderableArray<ScreenInfo> {};

struct LayerInfo {
  std::string Name;
  Ombrelix::LayerType LayerType = Ombrelix::LayerType::Panel;
  ScreenTemplateList Screens;
};

class LayerList : public ReorderableArray<LayerInfo> {
 public:
  LayerInfo& Add(LayerInfo layer) {
    array.push_back(std::move(layer));
    return array.back();
  }
};

// How the frame's canvas is shown. The engine's interface always has its reference size of 1080 x 1920 and
// expands, so the scaler's fields below are kept with the record but change nothing, and of the render modes
// only the overlay and the world are told apart; the engine has no sorting layers either.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class UISettings {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  std::string sortingLayerName = "UI";
  int orderInLayer = 10000;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  Vec2 referenceResolution{1080, 1920};
  float referencePixelsPerUnit = 100;
  LayerList layers;

  // A new root "[UIFrame]" with its canvas and the frame; the installer moves it into its scene and binds it.
  Ref<UIFrame> BuildUIFrame() const;
  // Clears every entry of a class after its first, over all layers: its template goes and its flags are off.
  void Validate();
};

}  // namespace popcomb::Ombrelix
