#include "engine/window/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace popcomb {
namespace {

constexpr const char* kHiddenDriver = "offscreen";
constexpr int kAssumedRefreshRate = 60;
// GL ES 3.0 shaders, on the usual scale of shader levels.
constexpr int kGlEs3ShaderLevel = 35;

// This run's device figures: what the window found and what was laid over the system's.
struct DeviceState {
  int contextShaderLevel = 0;
  Device::FigureOverrides overrides;
};

DeviceState& Devices() { return PerRun<DeviceState>(); }

std::string FirstLineOf(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// The fastest the first processor goes, from the kernel; its current speed where the maximum is not given.
int SystemProcessorMHz() {
  const std::string maxKHz = FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  if (!maxKHz.empty()) return static_cast<int>(std::strtol(maxKHz.c_str(), nullptr, 10) / 1000);
  std::ifstream info("/proc/cpuinfo");
  std::string line;
  while (std::getline(info, line)) {
    if (line.rfind("cpu MHz", 0) != 0) continue;
    const size_t colon = line.find(':');
    if (colon != std::string::npos) return static_cast<int>(std::strtod(line.c_str() + colon + 1, nullptr));
  }
  return 0;
}

std::string SystemModelName() {
  const std::string vendor = FirstLineOf("/sys/class/dmi/id/sys_vendor");
  const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
  if (vendor.empty() && product.empty()) return SDL_GetPlatform();
  if (vendor.empty() || product.empty()) return vendor + product;
  return vendor + " " + product;
}

bool IsDriverWithoutDisplay(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Keys that the game reads; everything else is left to text input.
std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
  if (code == SDLK_BACKSPACE) return Key::Backspace;
  if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9) || code == SDLK_SPACE) {
    return static_cast<Key>(code);
  }
  return std::nullopt;
}

}  // namespace

struct Window::Parts {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool isHidden = false;
  bool isMouseDown = false;
  // The finger that is the touch, while one is down.
  std::optional<SDL_FingerID> finger;
  int swapInterval = -1;
  uint64_t lastFrame = 0;
  uint64_t nextPresent = 0;

  ~Parts() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // SDL's video and the GL library stay up until the program ends (see the constructor).
  }

  void TellScreen() const {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Screen::SetWindow(pixels);
  }

  // Window coordinates to drawable pixels, which differ on screens with more pixels than points.
  Vec2 ToPixels(Vec2 point) const {
    Vec2i points;
    Vec2i pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    return points.x > 0 && points.y > 0 ? point * Vec2(pixels) / Vec2(points) : point;
  }

  void Handle(const SDL_Event& event, Engine& engine, bool& isOpen) {
    switch (event.type) {
      case SDL_QUIT: isOpen = false; break;
      case SDL_APP_WILLENTERBACKGROUND: engine.SetSuspended(true); break;
      case SDL_APP_DIDENTERFOREGROUND: engine.SetSuspended(false); break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) TellScreen();
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.SetSuspended(true);
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine.SetSuspended(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // A finger also arrives as a made-up mouse; it is taken as a finger below.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || finger) break;
        if ((event.type == SDL_MOUSEBUTTONDOWN) == isMouseDown) break;
        isMouseDown = event.type == SDL_MOUSEBUTTONDOWN;
        Input::PushTouch(isMouseDown ? TouchPhase::Down : TouchPhase::Up, ToPixels({event.button.x, event.button.y}));
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !isMouseDown) break;
        Input::PushTouch(TouchPhase::Move, ToPixels({event.motion.x, event.motion.y}));
        break;
      case SDL_MOUSEWHEEL:
        // The wheel turns what lies under the mouse: a hovering mouse moves the touch's place without a touch.
        if (!isMouseDown && !finger && event.wheel.which != SDL_TOUCH_MOUSEID) {
          Input::PushTouch(TouchPhase::Move, ToPixels({event.wheel.mouseX, event.wheel.mouseY}));
        }
        Input::PushWheel(event.wheel.preciseY);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (isMouseDown) break;
        if (event.type == SDL_FINGERDOWN && !finger) finger = event.tfinger.fingerId;
        if (!finger || *finger != event.tfinger.fingerId) break;
        Vec2i pixels;
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
        const Vec2 at = Vec2(event.tfinger.x, event.tfinger.y) * Vec2(pixels);
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Down
                                 : event.type == SDL_FINGERUP ? TouchPhase::Up
                                                              : TouchPhase::Move;
        Input::PushTouch(phase, at);
        if (phase == TouchPhase::Up) finger.reset();
        break;
      }
      case SDL_KEYDOWN:
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) Input::PushKey(*key);
        break;
      case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
      default: break;
    }
  }
};

Window::Window(const WindowOptions& options) : _parts(std::make_unique<Parts>()) {
  Parts& parts = *_parts;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (options.isHidden) SDL_SetHint(SDL_HINT_VIDEODRIVER, kHiddenDriver);
  // The renderer speaks EGL and GL ES, as on a phone; on X11 SDL would otherwise make the context through GLX.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const bool isFirstWindow = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  if (isFirstWindow) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw LaunchError(fmt::format("No display: {}", SDL_GetError()));
    SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER);
  }
  parts.isHidden = options.isHidden;
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL falls back on a driver without a screen when there is no display; that is no window for a player.
  if (!options.isHidden && IsDriverWithoutDisplay(driver) && !(asked && std::strcmp(asked, driver) == 0)) {
    throw LaunchError(fmt::format("No display: SDL found none and fell back on its {} driver", driver));
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // 2D edges are smoothed by the pictures' alpha; only 3D views multisample, in their own buffers.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  // SDL's video and the GL library stay loaded until the program ends: unloading Mesa's driver between windows
  // throws away (and leaks) the state it builds once a process, and a second window needs it all again.
  if (isFirstWindow) SDL_GL_LoadLibrary(nullptr);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.isHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  parts.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.pixels.x, options.pixels.y, flags);
  if (!parts.window) throw LaunchError(fmt::format("No window: {}", SDL_GetError()));
  parts.context = SDL_GL_CreateContext(parts.window);
  if (!parts.context) throw LaunchError(fmt::format("No OpenGL ES 3 on this display: {}", SDL_GetError()));
  SDL_GL_MakeCurrent(parts.window, parts.context);
  Devices().contextShaderLevel = kGlEs3ShaderLevel;
  if (!options.isHidden) SDL_StartTextInput();
  parts.TellScreen();
  Log::Info("Window of {}x{} pixels on SDL's {} driver", DrawablePixels().x, DrawablePixels().y, driver);
}

Window::~Window() = default;

bool Window::PumpEvents(Engine& engine) {
  bool isOpen = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) _parts->Handle(event, engine, isOpen);
  // Also after the engine has started with another size in its options: the screen is always the window.
  _parts->TellScreen();
  return isOpen;
}

void Window::Present() {
  Parts& parts = *_parts;
  const int sync = Time::VerticalSyncCount();
  if (sync != parts.swapInterval) {
    parts.swapInterval = sync;
    SDL_GL_SetSwapInterval(sync);
  }
  SDL_GL_SwapWindow(parts.window);
  // The loop also paces itself: without the vertical sync, and where the swap does not wait (hidden windows,
  // some drivers), so an idle game does not spin a core.
  double framesPerSecond = Time::TargetFrameRate();
  if (sync > 0) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(parts.window);
    const int refresh = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    framesPerSecond = (refresh > 0 ? refresh : kAssumedRefreshRate) / static_cast<double>(sync);
  }
  if (framesPerSecond <= 0) return;
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  const auto period = static_cast<uint64_t>(static_cast<double>(frequency) / framesPerSecond);
  const uint64_t now = SDL_GetPerformanceCounter();
  // After a stall the schedule starts afresh rather than racing to catch up.
  if (parts.nextPresent == 0 || now > parts.nextPresent + period) parts.nextPresent = now;
  parts.nextPresent += period;
  // One reading of the counter a turn: a second one could pass the deadline, and the wait left would wrap to days.
  for (uint64_t at = SDL_GetPerformanceCounter(); at < parts.nextPresent; at = SDL_GetPerformanceCounter()) {
    const uint64_t left = parts.nextPresent - at;
    SDL_Delay(static_cast<Uint32>(std::max<uint64_t>(left * 1000 / frequency, 1)));
  }
}

double Window::FrameSeconds() {
  Parts& parts = *_parts;
  const uint64_t now = SDL_GetPerformanceCounter();
  const uint64_t last = std::exchange(parts.lastFrame, now);
  if (last == 0) return 1.0 / std::max(Time::TargetFrameRate(), 1);
  return static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
}

Vec2i Window::DrawablePixels() const {
  Vec2i pixels;
  SDL_GL_GetDrawableSize(_parts->window, &pixels.x, &pixels.y);
  return pixels;
}

bool Window::IsHidden() const { return _parts->isHidden; }

namespace Device {

bool Vibrate(float strength, float seconds) {
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (!SDL_IsGameController(i)) continue;
    // A controller stays open once found: closing it would cut the buzz short.
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (!controller) controller = SDL_GameControllerOpen(i);
    if (!controller) continue;
    const auto power = static_cast<Uint16>(Clamp01(strength) * 0xffff);
    const auto milliseconds = static_cast<Uint32>(std::max(seconds, 0.0F) * 1000);
    if (SDL_GameControllerRumble(controller, power, power, milliseconds) == 0) return true;
  }
  return false;
}

bool OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

std::vector<std::string> PreferredLocales() {
  std::vector<std::string> locales;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return locales;
  for (const SDL_Locale* locale = list; locale->language; ++locale) {
    locales.push_back(locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language);
  }
  SDL_free(list);
  return locales;
}

std::string UserDataFolder() {
  char* path = SDL_GetPrefPath("", "popcomb");
  if (!path) return {};
  std::string folder = path;
  SDL_free(path);
  return folder;
}

int GraphicsShaderLevel() { return Devices().overrides.graphicsShaderLevel.value_or(Devices().contextShaderLevel); }

int SystemMemoryMB() { return Devices().overrides.systemMemoryMB.value_or(SDL_GetSystemRAM()); }

int ProcessorFrequencyMHz() {
  static const int system = SystemProcessorMHz();
  return Devices().overrides.processorFrequencyMHz.value_or(system);
}

std::string ModelName() {
  static const std::string system = SystemModelName();
  return Devices().overrides.modelName.value_or(system);
}

void OverrideFigures(const FigureOverrides& figures) { Devices().overrides = figures; }

}  // namespace Device
}  // namespace popcomb
