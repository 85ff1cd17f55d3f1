// The game in its window: the command line, the window, and the frame loop until the player closes it.
#include <cstdio>
#include <exception>
#include <optional>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/options/options.h"
#include "engine/window/window.h"

namespace popcomb {
namespace {

constexpr int kCannotStart = 1;

int Run(int argc, const char* const* argv) {
  GameOptions game;
  game.engine.hasSound = true;
  Options options("popcomb");
  options.AddGame(game.engine, game.remoteFile);
  const Options::Outcome outcome = options.Parse(argc, argv);
  if (!outcome.shouldRun) return outcome.Finish();

  // The engine goes before the window closes, so that its textures leave with the context that made them. It
  // starts first, so that a refused data folder or missing content stops the launch before a window flashes up.
  std::optional<Window> window;
  Engine engine(game.engine);
  StartGame(game);
  window.emplace(WindowOptions{.pixels = game.engine.windowPixels});
  while (window->PumpEvents(engine)) {
    engine.Step(window->FrameSeconds());
    engine.Draw();
    window->Present();
  }
  return 0;
}

}  // namespace
}  // namespace popcomb

int main(int argc, char** argv) {
  try {
    return popcomb::Run(argc, argv);
  } catch (const popcomb::LaunchError& error) {
    std::fprintf(stderr, "popcomb: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "popcomb: stopped by an error: %s\n", error.what());
  }
  return popcomb::kCannotStart;
}
