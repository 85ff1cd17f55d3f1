// A screen: the behaviour on the root of a screen template. It moves from Closed through Opening, Opened and
// Closing back to Closed, runs its in and out transitions, and raises state events that its layer passes on to
// the frame. It never opens or closes itself: a close button calls UI_Close, and the layer does the closing.
//
//   class SettingsPopup : public UIScreen<SettingsProps> {
//     void OnOpening() override { _title->text = Properties->title; }
//   };
#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace popcomb::Ombrelix {

enum class ScreenState { Opening = 0, Opened = 1, Closing = 2, Closed = 3 };

// The argument records that callers hand to a screen when they open it.
class IScreenProperties {
 public:
  virtual ~IScreenProperties() = default;
};
using ScreenProperties = std::shared_ptr<IScreenProperties>;

// An in or out animation of a screen. Animate must call `completion` exactly once, when it has finished: until
// then the frame takes no touches.
class UITransition : public Component {
 public:
  virtual void Animate(Ref<Node> target, Action completion) = 0;
};

class UIScreenBase : public Component {
 public:
  // Either may be absent: the screen then shows or hides at once.
  Ref<UITransition> animIn;
  Ref<UITransition> animOut;

  Event<Ref<UIScreenBase>> OnScreenOpening;
  Event<Ref<UIScreenBase>> OnScreenOpened;
  Event<Ref<UIScreenBase>> OnScreenClosing;
  Event<Ref<UIScreenBase>> OnScreenClosed;
  Event<Ref<UIScreenBase>> OnScreenDestroyed;
  // With the screen's own class; its layer closes it.
  Event<std::type_index> CloseRequest;

  // For the layer: once, right after the instance is made.
  virtual void InitScreen() { OnCreated(); }
  // For the layer. Returns false when the screen refused to open; `completion` then never runs.
  virtual bool Open(const ScreenProperties& properties, Action completion) = 0;
  void Close(Action completion);
  ScreenState GetState() const { return _screenState; }

  void OnDestroy() override;

 protected:
  // What a close button calls. Nothing happens once the screen is closing or closed.
  void UI_Close();

  // The hooks, in the order they run: OnCreated once, then OnOpening, OnOpened, OnClosing and OnClosed for each
  // opening and closing, and OnDestroyed once at the end.
  virtual void OnCreated() {}
  virtual void OnOpening() {}
  virtual void OnOpened() {}
  virtual void OnClosing() {}
  virtual void OnClosed() {}
  virtual void OnDestroyed() {}

  // Past the properties check: opens a Closed screen, warns about any other.
  bool BeginOpen(Action completion);

 private:
  void RunTransition(Ref<UITransition> transition, bool isOpening, Action completion);

  ScreenState _screenState = ScreenState::Closed;
};

template <class TProps = IScreenProperties>
class UIScreen : public UIScreenBase {
 public:
  // None until properties are first given; an opening without properties keeps the last ones.
  std::shared_ptr<TProps> Properties;

  bool Open(const ScreenProperties& properties, Action completion) override {
    if (properties) {
      std::shared_ptr<TProps> typed = std::dynamic_pointer_cast<TProps>(properties);
      if (!typed) {
        const IScreenProperties& given = *properties;
        Log::Error("Properties passed have wrong type! ({} instead of {})", FullTypeName(typeid(given)),
                   FullTypeName(typeid(TProps)));
        return false;
      }
      Properties = std::move(typed);
    }
    return BeginOpen(std::move(completion));
  }
};

}  // namespace popcomb::Ombrelix
