// The game's window and its GL ES 3 context, and the phone's small services that come with it.
//
//   Window window({.pixels = {540, 960}});
//   Engine engine({.windowPixels = window.DrawablePixels()});
//   while (window.PumpEvents(engine)) {
//     engine.Step(window.FrameSeconds());
//     engine.Draw();
//     window.Present();
//   }
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace popcomb {

class Engine;

struct WindowOptions {
  std::string title = "Popcomb";
  Vec2i pixels{540, 960};
  // Without a display: SDL's offscreen driver and Mesa's software renderer. Used by the playtest driver and tests.
  bool isHidden = false;
};

class Window {
 public:
  // Opens the window and makes its context current, and tells Screen its size. Throws LaunchError when there
  // is no display or no GL ES 3.
  explicit Window(const WindowOptions& options = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Hands this frame's events to Input, Screen and the engine. False once the player has closed the window.
  bool PumpEvents(Engine& engine);
  // Shows the frame, then waits as Time's frame-rate target or vertical sync asks.
  void Present();
  // The real seconds since the previous call (the first call gives one frame at the target rate).
  double FrameSeconds();
  Vec2i DrawablePixels() const;
  bool IsHidden() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

// The phone's services that SDL gives.
namespace Device {

// A short buzz, 0 to 1 strong. Returns whether a device with rumble took it.
bool Vibrate(float strength, float seconds);
// Opens a web page or a store page in the system's browser. Returns whether the system took it.
bool OpenUrl(const std::string& url);
// The player's languages, most preferred first: "en-GB", "de".
std::vector<std::string> PreferredLocales();
// The folder the system keeps for this game's files, ending in '/'; empty when there is none.
std::string UserDataFolder();

// What the device is made of, for choosing a frame rate; 0 or empty where it is not known. The shader level is an
// integer, 35 for 3.5: a GL ES 3.0 context counts as 35, and no context as 0.
int GraphicsShaderLevel();
int SystemMemoryMB();
int ProcessorFrequencyMHz();
std::string ModelName();

// Figures laid over the system's for this run, as a remote file's device gives them; what is absent keeps the
// system's.
struct FigureOverrides {
  std::optional<int> graphicsShaderLevel;
  std::optional<int> systemMemoryMB;
  std::optional<int> processorFrequencyMHz;
  std::optional<std::string> modelName;
};
void OverrideFigures(const FigureOverrides& figures);

}  // namespace Device
}  // namespace popcomb
