/*
 * Routes each open, close and query from a screen's class to the layer that lists it. BuildUIFrame
 * makes the root node and hands over the settings with SetUp; Initialize then builds the layers
 * and fills LayersByScreenType, the map behind the later lookups by class. Layers report back
 * through events: screen events are passed on to the frame's own, while block and unblock requests
 * move one shared counter that switches the canvas's touches. OnFrame reads the same switch, so
 * the back key is ignored during animations too.
 */
#include "framework/ui/ui_frame.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace popcomb::Ombrelix {
namespace {

void Forward(Event<Ref<UIScreenBase>>& from, Owner owner, Event<Ref<UIScreenBase>>& to) {
  from.Add(owner, [&to](Ref<UIScreenBase> screen) { to(screen); });
}

struct LivingFrames {
  std::vector<Ref<UIFrame>> frames;
};

}  // namespace

// The returned list is the shared one, not a copy: a frame that wakes or is destroyed during a
// loop over it changes it underneath the loop.
const std::vector<Ref<UIFrame>>& UIFrame::Living() {
  std::vector<Ref<UIFrame>>& frames = PerRun<LivingFrames>().frames;
  std::erase_if(frames, [](Ref<UIFrame> frame) { return !frame; });
  return frames;
}

void UIFrame::OnWake() { PerRun<LivingFrames>().frames.emplace_back(this); }

void UIFrame::OnDestroy() {
  std::erase_if(PerRun<LivingFrames>().frames, [this](Ref<UIFrame> frame) { return !frame || frame == this; });
}

Ref<UIFrame> UISettings::BuildUIFrame() const {
  const Ref<Node> root = NewNode("[UIFrame]");
  root->SetLayer(kInterfaceLayer);
  root->Add<RectTransform>();
  const Ref<Canvas> canvas = root->Add<Canvas>();
  canvas->isOnScreen = renderMode != RenderMode::WorldSpace;
  canvas->sortingOrder = orderInLayer;
  const Ref<UIFrame> frame = root->Add<UIFrame>();
  frame->SetUp(*this, canvas);
  return frame;
}

// One `seen` list spans all layers, so the first entry of a class wins and later ones are blanked
// in place. With layers {A, B} and {B, C} the second becomes {blank, C}, and InitializeLayer skips
// the blank.
void UISettings::Validate() {
  std::vector<std::type_index> seen;
  for (LayerInfo& layer : layers) {
    for (ScreenInfo& info : layer.Screens) {
      if (info.Template.IsEmpty()) continue;
      const std::type_index type = info.Template.screenType;
      if (std::find(seen.begin(), seen.end(), type) == seen.end()) {
        seen.push_back(type);
        continue;
      }
      info = ScreenInfo{};
    }
  }
}

void UIFrame::SetUp(UISettings settings, Ref<Canvas> canvas) {
  _uiSettings = std::move(settings);
  mainCanvas = canvas;
}

void UIFrame::Initialize() {
  _canvasRaycaster = mainCanvas;
  for (const LayerInfo& layerInfo : _uiSettings.layers) CreateLayer(layerInfo);
  // The map is filled only after all layers are made, so a screen built along with its layer
  // cannot look up a class through the frame from its OnCreated hook.
  for (const Ref<UILayer> layer : _layers) {
    for (const std::type_index type : layer->GetAllScreenTypes()) {
      if (!LayersByScreenType.emplace(type, layer).second) {
        throw std::invalid_argument("Two layers list the screen " + FullTypeName(type));
      }
    }
  }
  _isInitialized = true;
}

void UIFrame::CreateLayer(const LayerInfo& layerInfo) {
  const Ref<Node> layerNode = node->AddChild(layerInfo.Name);
  const Ref<RectTransform> rect = layerNode->Add<RectTransform>();
  rect->SetAnchors(Anchors::Stretch());
  rect->SetSizeDelta(Vec2(0));
  const Ref<UILayer> layer = layerNode->Add<UILayer>();
  if (!LayersByName.emplace(layerInfo.Name, layer).second) {
    throw std::invalid_argument("Two layers are named " + layerInfo.Name);
  }
  _layers.push_back(layer);
  // Hooked up before InitializeLayer, which already builds screens and raises onScreenCreated;
  // hooked up later, the frame would miss those events.
  Forward(layer->onScreenCreated, this, OnScreenCreated);
  Forward(layer->onScreenOpening, this, OnScreenOpening);
  Forward(layer->onScreenOpened, this, OnScreenOpened);
  Forward(layer->onScreenClosing, this, OnScreenClosing);
  Forward(layer->onScreenClosed, this, OnScreenClosed);
  Forward(layer->onScreenDestroyed, this, OnScreenDestroyed);
  layer->InitializeLayer(layerInfo);
  layer->RequestUIInteractionBlock.Add(this, [this] { OnRequestScreenBlock(); });
  layer->RequestUIInteractionUnblock.Add(this, [this] { OnRequestScreenUnblock(); });
}

void UIFrame::Open(std::type_index screenType, ScreenProperties properties) {
  GetLayer(screenType)->OpenScreen(screenType, properties);
}

void UIFrame::Close(std::type_index screenType) { GetLayer(screenType)->CloseScreen(screenType); }

Ref<UIScreenBase> UIFrame::GetScreen(std::type_index screenType) const {
  return GetLayer(screenType)->GetScreen(screenType);
}

Ref<UIScreenBase> UIFrame::FindScreen(std::type_index screenType) const {
  if (LayersByScreenType.find(screenType) == LayersByScreenType.end()) return {};
  return GetScreen(screenType);
}

bool UIFrame::IsVisible(std::type_index screenType) const {
  const Ref<UIScreenBase> screen = GetScreen(screenType);
  return screen && screen->GetState() != ScreenState::Closed;
}

Ref<UILayer> UIFrame::GetLayer(std::string_view name) const {
  const auto found = LayersByName.find(name);
  if (found == LayersByName.end()) throw std::out_of_range("The frame has no layer " + std::string(name));
  return found->second;
}

Ref<UILayer> UIFrame::GetLayer(std::type_index screenType) const {
  const auto found = LayersByScreenType.find(screenType);
  if (found == LayersByScreenType.end()) {
    throw std::out_of_range("No layer of the frame holds the screen " + FullTypeName(screenType));
  }
  return found->second;
}

void UIFrame::OnRequestScreenBlock() {
  ++_screenBlockCount;
  if (_canvasRaycaster) _canvasRaycaster->receivesTouches = false;
}

void UIFrame::OnRequestScreenUnblock() {
  --_screenBlockCount;
  // Animations can overlap: two blocks make 2, the first unblock leaves 1 and touches stay off,
  // the second reaches 0 and turns them on.
  if (_screenBlockCount > 0) return;
  // Absorbs a surplus unblock: left at -1, two overlapping blocks would count only to 1, and the
  // first to end would turn touches on.
  _screenBlockCount = 0;
  if (_canvasRaycaster) _canvasRaycaster->receivesTouches = true;
}

void UIFrame::OnFrame() {
  if (!_isInitialized || !Input::KeyPressed(Key::Back) || !IsInteractable()) return;
  for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
    if (!(*layer)->IsPopupLayer()) continue;
    const Ref<UIScreenBase> top = (*layer)->GetTopVisibleScreen();
    if (!top) continue;
    // Only this layer is considered, whether or not its top popup lets the key close it.
    const UIScreenBase& screen = *top;
    // Through the reference, typeid gives the concrete class, which is the key the layer's list
    // uses.
    const std::type_index type = typeid(screen);
    if ((*layer)->GetScreenInfo(type).CloseWithEscape) (*layer)->CloseScreen(type);
    return;
  }
}

std::vector<std::string> UIFrame::OpenScreenNames() const {
  std::vector<std::string> names;
  for (const Ref<UILayer> layer : _layers) {
    std::vector<Ref<UIScreenBase>> open = layer->GetVisibleScreens();
    // GetVisibleScreens follows the layer's list, not the drawing order: A, B, C with sibling
    // indexes 2, 0, 1 come out as B, C, A.
    std::stable_sort(open.begin(), open.end(), [](Ref<UIScreenBase> a, Ref<UIScreenBase> b) {
      return a->node->SiblingIndex() < b->node->SiblingIndex();
    });
    for (const Ref<UIScreenBase> screen : open) names.push_back(screen->node->Name());
  }
  return names;
}

}  // namespace popcomb::Ombrelix
