/*
 * Keeps one entry per listed class and runs the life of the screen behind it: CreateScreen builds
 * and wires an instance, OpenScreen and CloseScreen start its animations, and OnScreenClosed
 * tidies up when the closing one ends. Each start raises a block request that one unblock must
 * answer, or the frame keeps its touches off. On a Popup layer the order of the child nodes is
 * shared state, which the blocker's place and background clicks depend on. InitializeLayer has to
 * come first, since it stores the list the other methods read.
 */
#include "framework/ui/ui_layer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace popcomb::Ombrelix {
namespace {

void Forward(Event<Ref<UIScreenBase>>& from, Owner owner, Event<Ref<UIScreenBase>>& to) {
  from.Add(owner, [&to](Ref<UIScreenBase> screen) { to(screen); });
}

}  // namespace

void UILayer::InitializeLayer(const LayerInfo& layerInfo) {
  _layerInfo = layerInfo;
  for (const ScreenInfo& info : _layerInfo.Screens) {
    // An entry that validation cleared holds nothing.
    if (info.Template.IsEmpty()) continue;
    const std::type_index type = info.Template.screenType;
    const bool isRepeated = std::any_of(ScreensByType.begin(), ScreensByType.end(),
                                        [type](const Entry& entry) { return entry.type == type; });
    if (isRepeated) {
      throw std::invalid_argument("The layer " + _layerInfo.Name + " lists the screen " + FullTypeName(type) +
                                  " twice");
    }
    // The entry goes in before the screen is made, because CreateScreen stores the instance
    // through EntryOf, which throws for a class without one. A screen that loads on demand keeps
    // an empty entry until it is first opened.
    ScreensByType.push_back({type, {}});
    if (!info.LoadOnDemand) CreateScreen(info);
  }
  if (!IsPopupLayer()) return;
  const Ref<Node> blocker = Instantiate(BuildPopupBackgroundBlocker, node);
  _backgroundBlocker = blocker->Get<PopupBackgroundBlocker>();
  _backgroundBlocker->OnBackgroundBlockerClick.Add(this, [this] { OnBackgroundBlockerClick(); });
  blocker->SetActive(false);
}

Ref<UIScreenBase> UILayer::CreateScreen(const ScreenInfo& info) {
  const Ref<Node> instance = Instantiate(info.Template.build, node);
  const Ref<UIScreenBase> screen = instance->Get<UIScreenBase>();
  if (!screen) {
    throw std::invalid_argument("The template of " + FullTypeName(info.Template.screenType) + " makes no screen");
  }
  if (instance->IsActiveSelf()) instance->SetActive(false);
  // The playtest driver names open screens by their class.
  instance->SetName(ShortTypeName(info.Template.screenType));
  UI::MarkScreen(instance);
  // Stored and wired before InitScreen, so that during its OnCreated hook the screen can already
  // be found through the layer and its events are passed on.
  EntryOf(info.Template.screenType).screen = screen;

  screen->CloseRequest.Add(this, [this](std::type_index type) { CloseScreen(type); });
  Forward(screen->OnScreenOpening, this, onScreenOpening);
  Forward(screen->OnScreenOpened, this, onScreenOpened);
  Forward(screen->OnScreenClosing, this, onScreenClosing);
  Forward(screen->OnScreenClosed, this, onScreenClosed);
  Forward(screen->OnScreenDestroyed, this, onScreenDestroyed);

  onScreenCreated(screen);
  screen->InitScreen();
  return screen;
}

void UILayer::OpenScreen(std::type_index screenType, const ScreenProperties& properties) {
  Ref<UIScreenBase> screen = EntryOf(screenType).screen;
  if (!screen) screen = CreateScreen(GetScreenInfo(screenType));
  // Tested here already, since UIScreen::Open stores new properties before it looks at the state:
  // a visible screen would have its own replaced.
  if (screen->GetState() != ScreenState::Closed) {
    Log::Error("Screen is not in 'Closed' state, can not open: {}", FullTypeName(screenType));
    return;
  }
  // Comes before Open, because without an animIn the completion, and with it the unblock, runs
  // inside that call.
  RequestUIInteractionBlock();
  const bool isOpening = screen->Open(properties, WhileAlive(this, [this] { RequestUIInteractionUnblock(); }));
  if (!isOpening) {
    // A screen that refuses its properties never completes: give the touches back, and dim nothing for it.
    RequestUIInteractionUnblock();
    return;
  }
  if (!IsPopupLayer() || !screen) return;
  _backgroundBlocker->node->SetActive(true);
  // Blocker first, popup second, which leaves the two as the last children. Opening A in [A, B,
  // blocker, C] gives [A, B, C, blocker] and then [B, C, blocker, A].
  _backgroundBlocker->node->MakeLastSibling();
  screen->node->MakeLastSibling();
}

void UILayer::CloseScreen(std::type_index screenType) {
  const Ref<UIScreenBase> screen = EntryOf(screenType).screen;
  if (!screen) {
    Log::Error("Screen is not instantiated, can not close: {}", FullTypeName(screenType));
    return;
  }
  // UIScreenBase::Close drops its completion in any state but Opened, so without this check the
  // block raised below would never be answered.
  if (screen->GetState() != ScreenState::Opened) {
    Log::Error("Screen is not in 'Opened' state, can not close: {}", FullTypeName(screenType));
    return;
  }
  RequestUIInteractionBlock();
  screen->Close(WhileAlive(this, [this, screen] { OnScreenClosed(screen); }));
}

// Runs as the completion of Close, when the screen is already hidden and Closed, so RefreshBlocker
// no longer finds it among the visible ones.
void UILayer::OnScreenClosed(Ref<UIScreenBase> screen) {
  const std::type_index type = typeid(*screen);
  // A closed popup goes to the bottom, leaving the last place to a visible one, which is where
  // OnBackgroundBlockerClick looks.
  if (IsPopupLayer()) screen->node->MakeFirstSibling();
  RequestUIInteractionUnblock();
  if (GetScreenInfo(type).DestroyOnClose) {
    Destroy(screen->node);
    EntryOf(type).screen = {};
  }
  if (IsPopupLayer()) RefreshBlocker();
}

void UILayer::RefreshBlocker() {
  const Ref<Node> blocker = _backgroundBlocker->node;
  const Ref<UIScreenBase> top = GetTopVisibleScreen();
  if (!top) {
    blocker->SetActive(false);
    return;
  }
  // Directly below the popup now on top, whichever one closed.
  const int topIndex = top->node->SiblingIndex();
  const int blockerIndex = blocker->SiblingIndex();
  // Taking out a blocker that sits lower moves the popup down by one, hence the minus one. Blocker
  // 0 and popup 3 give 2, with the popup back at 3; blocker 3 and popup 2 give 2, and the popup
  // moves up to 3.
  blocker->SetSiblingIndex(blockerIndex < topIndex ? topIndex - 1 : topIndex);
  blocker->SetActive(true);
}

void UILayer::OnBackgroundBlockerClick() {
  const int lastIndex = node->ChildCount() - 1;
  for (const Ref<UIScreenBase> screen : GetVisibleScreens()) {
    if (screen->node->SiblingIndex() != lastIndex) continue;
    const std::type_index type = typeid(*screen);
    if (GetScreenInfo(type).CloseWithBgClick) CloseScreen(type);
    return;
  }
}

Ref<UIScreenBase> UILayer::GetScreen(std::type_index screenType) const {
  const Entry* entry = FindEntry(screenType);
  if (!entry) throw std::out_of_range("The layer " + _layerInfo.Name + " holds no screen " + FullTypeName(screenType));
  return entry->screen;
}

std::vector<std::type_index> UILayer::GetAllScreenTypes() const {
  std::vector<std::type_index> types;
  for (const Entry& entry : ScreensByType) types.push_back(entry.type);
  return types;
}

std::vector<Ref<UIScreenBase>> UILayer::GetVisibleScreens() const {
  std::vector<Ref<UIScreenBase>> visible;
  for (const Entry& entry : ScreensByType) {
    if (entry.screen && entry.screen->GetState() != ScreenState::Closed) visible.push_back(entry.screen);
  }
  return visible;
}

bool UILayer::IsAnyScreenVisible() const { return !GetVisibleScreens().empty(); }

std::vector<Ref<UIScreenBase>> UILayer::GetAllScreens() const {
  std::vector<Ref<UIScreenBase>> all;
  for (const Entry& entry : ScreensByType) {
    if (entry.screen) all.push_back(entry.screen);
  }
  return all;
}

Ref<UIScreenBase> UILayer::GetTopVisibleScreen() const {
  Ref<UIScreenBase> top;
  for (const Ref<UIScreenBase> screen : GetVisibleScreens()) {
    if (!top || screen->node->SiblingIndex() > top->node->SiblingIndex()) top = screen;
  }
  return top;
}

const ScreenInfo& UILayer::GetScreenInfo(std::type_index screenType) const {
  for (const ScreenInfo& info : _layerInfo.Screens) {
    if (info.Template.screenType == screenType) return info;
  }
  throw std::out_of_range("The layer " + _layerInfo.Name + " holds no screen " + FullTypeName(screenType));
}

// The reference points into ScreensByType, so it must not be held across the push_back in
// InitializeLayer, which can move the entries.
UILayer::Entry& UILayer::EntryOf(std::type_index screenType) {
  for (Entry& entry : ScreensByType) {
    if (entry.type == screenType) return entry;
  }
  throw std::out_of_range("The layer " + _layerInfo.Name + " holds no screen " + FullTypeName(screenType));
}

const UILayer::Entry* UILayer::FindEntry(std::type_index screenType) const {
  for (const Entry& entry : ScreensByType) {
    if (entry.type == screenType) return &entry;
  }
  return nullptr;
}

}  // namespace popcomb::Ombrelix
