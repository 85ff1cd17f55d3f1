// The window without a display: events go to Input as the player's touches and keys.
#include "engine/window/window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Sets an environment variable for the test's length, or clears it.
class ScopedVariable {
 public:
  // Keeps the old value as a copy, because the pointer from getenv may stop being valid once
  // setenv or unsetenv changes the environment. A null value clears the variable. The name is held
  // only as a pointer, so it has to outlive the object, as the literals below do.
  ScopedVariable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Tells a variable that was unset from one that was set but empty: the first is cleared again,
  // the second gets its empty value back. It also runs when a failed assertion leaves the test
  // early, so later tests see the old environment.
  ~ScopedVariable() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(Window, WithoutADisplayItStopsWithOneClearLine) {
  ErrorTrap log;
  const ScopedVariable display("DISPLAY", nullptr);
  const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
  // Cleared too, since a driver named here, such as SDL's dummy one, could open a window with no
  // display and nothing would be thrown.
  const ScopedVariable driver("SDL_VIDEODRIVER", nullptr);
  try {
    Window window;
    FAIL() << "a window opened without a display";
  } catch (const LaunchError& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("No display: "));
    EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
  }
}

// LANGUAGE is a list split by colons and LANG is a single locale with an encoding. The underscore
// becomes a hyphen and ".UTF-8" is dropped, so "de_DE.UTF-8" reads "de-DE". The superset check
// leaves the order open and allows further entries.
TEST(Device, PreferredLocalesNameLanguageAndCountry) {
  const ScopedVariable language("LANGUAGE", "pt_BR:fr");
  const ScopedVariable lang("LANG", "de_DE.UTF-8");
  const std::vector<std::string> locales = Device::PreferredLocales();
  EXPECT_THAT(locales, testing::IsSupersetOf({"de-DE", "pt-BR", "fr"}));
}

// One hidden window serves the whole suite, so its event queue lives on between tests and SetUp
// has to empty it. Tests queue events with Push, Mouse or a lambda of their own, then call Pump to
// deliver them.
class WindowEvents : public EngineTest {
 protected:
  static void SetUpTestSuite() { window = std::make_unique<Window>(WindowOptions{.isHidden = true}); }
  static void TearDownTestSuite() { window.reset(); }

  void SetUp() override {
    // Whatever an earlier test left in the queue is not this test's.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  // SDL_Event is a union, and motion and button events keep their position in different members,
  // so the type decides which one is filled. The which argument tells a real mouse from the one
  // SDL makes up for a finger.
  static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.which = which;
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.which = which;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    Push(event);
  }
  // Hands the queued events to Input first and then runs a frame, so the checks after it see the
  // state those events led to. The result is false once a quit event was among them.
  bool Pump() {
    const bool isOpen = window->PumpEvents(*engine);
    Step();
    return isOpen;
  }

  static inline std::unique_ptr<Window> window;
};

TEST_F(WindowEvents, TheScreenIsTheWindowWhateverTheEngineWasTold) {
  // The engine is started with a size that differs from the window's, so the check passes only if
  // pumping brings the real size to Screen.
  Restart({.windowPixels = {300, 300}});
  Pump();
  EXPECT_EQ(Screen::WindowPixels(), window->DrawablePixels());
}

TEST_F(WindowEvents, TheMouseIsTheTouch) {
  // Pins the size the finger test counts on when it turns fractions into pixels.
  EXPECT_EQ(window->DrawablePixels(), Vec2i(540, 960));
  Mouse(SDL_MOUSEMOTION, 10, 10);  // Hovering is no touch.
  EXPECT_TRUE(Pump());
  EXPECT_FALSE(Input::TouchHeld());

  Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  Pump();
  EXPECT_TRUE(Input::TouchBegan());
  EXPECT_EQ(Input::TouchPosition(), Screen::FromWindow({270, 480}));
  Mouse(SDL_MOUSEMOTION, 300, 400);
  Pump();
  EXPECT_TRUE(Input::TouchHeld());
  EXPECT_EQ(Input::TouchPosition(), Screen::FromWindow({300, 400}));
  Mouse(SDL_MOUSEBUTTONUP, 300, 400);
  Pump();
  EXPECT_TRUE(Input::TouchEnded());

  // A finger's made-up mouse is not a second touch.
  Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
  Pump();
  EXPECT_FALSE(Input::TouchBegan());
}

TEST_F(WindowEvents, TheFirstFingerIsTheTouchAndOthersAreIgnored) {
  // SDL gives finger positions as fractions of the window, not pixels: on 540 by 960, (0.5, 0.25)
  // is pixel (270, 240).
  const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Push(event);
  };
  finger(SDL_FINGERDOWN, 7, 0.5F, 0.25F);
  finger(SDL_FINGERDOWN, 8, 0.9F, 0.9F);
  Pump();
  EXPECT_TRUE(Input::TouchBegan());
  EXPECT_EQ(Input::TouchPosition(), Screen::FromWindow({270, 240}));
  // Finger 8 moves and lifts while finger 7 is still down. The touch must stay held at finger 7's
  // place, and only finger 7's own lift further down ends it.
  finger(SDL_FINGERMOTION, 8, 0.1F, 0.1F);
  finger(SDL_FINGERUP, 8, 0.1F, 0.1F);
  Pump();
  EXPECT_TRUE(Input::TouchHeld());
  EXPECT_EQ(Input::TouchPosition(), Screen::FromWindow({270, 240}));
  finger(SDL_FINGERUP, 7, 0.5F, 0.5F);
  Pump();
  EXPECT_TRUE(Input::TouchEnded());
}

TEST_F(WindowEvents, KeysTextWheelAndQuit) {
  const auto key = [](SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    Push(event);
  };
  key(SDLK_ESCAPE);
  key(SDLK_m);
  key(SDLK_RETURN);
  // F5 has no check of its own, but the text and wheel events queued behind it must still arrive.
  key(SDLK_F5);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "Ann");
  Push(text);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only the precise amount is set and the whole-number y stays 0, so a wheel read from y would
  // give 0 here, not 2.
  wheel.wheel.preciseY = 2;
  Push(wheel);
  EXPECT_TRUE(Pump());
  EXPECT_TRUE(Input::KeyPressed(Key::Back));
  EXPECT_TRUE(Input::KeyPressed(Key{'m'}));
  EXPECT_TRUE(Input::KeyPressed(Key::Enter));
  EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
  EXPECT_EQ(Input::TypedText(), "Ann");
  EXPECT_EQ(Input::Wheel(), 2);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(Pump());
}

// The wheel turns what lies under the mouse, which need not be where the last touch was.
TEST_F(WindowEvents, TheWheelIsWhereTheMouseIs) {
  // Press and release are queued together, and two frames pass before the wheel event so that the
  // tap is over by then. It leaves the last touch at (270, 900), well away from the mouse position
  // the wheel event carries.
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 900);
  Mouse(SDL_MOUSEBUTTONUP, 270, 900);
  Pump();
  Pump();
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1;
  wheel.wheel.mouseX = 100;
  wheel.wheel.mouseY = 200;
  Push(wheel);
  Pump();
  EXPECT_EQ(Input::Wheel(), 1);
  EXPECT_EQ(Input::TouchPosition(), Screen::FromWindow({100, 200}));
  EXPECT_FALSE(Input::TouchHeld());
}

TEST_F(WindowEvents, FramesArePacedToTheTarget) {
  // The result is dropped: this call only sets the moment from which the last call measures.
  window->FrameSeconds();
  window->Present();
  window->Present();
  // Two frames at the target rate take at least one period.
  EXPECT_GE(window->FrameSeconds(), 1.0 / Time::TargetFrameRate() * 0.9);
}

}  // namespace
}  // namespace popcomb
