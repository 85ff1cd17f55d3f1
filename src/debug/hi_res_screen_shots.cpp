/*
 * Turns key presses into PNG files of the screen. OnFrame checks that the keys may act, then
 * starts at most one capture, which runs as a routine because the pixels are read at the end of a
 * frame. The level routine first hides two nodes and waits for a frame drawn without them. The
 * store and grid pictures share one routine and differ in their counter and in how far the image
 * is shifted. A failed read, folder or write ends the routine without its closing log line.
 */
#include "debug/hi_res_screen_shots.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "debug/cheat_popups.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"

namespace popcomb {
namespace {

constexpr const char* kPixelFormat = "RGBA32";

// With no active scene the name is empty, and the picture's file name then starts with the
// underscore.
std::string ActiveSceneName() {
  const Ref<Scene> scene = Scenes::Active();
  return scene ? scene->Name() : std::string();
}

// Creates the folder when it is missing; a failure is logged.
bool EnsureFolder(const std::filesystem::path& folder) {
  // The error code overload reports a failure instead of throwing. A folder that already exists is
  // no error, so this can run before each picture.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Error("Cannot make the folder {}: {}", folder.string(), error.message());
  return !error;
}

}  // namespace

// Scene "Map", number 3 and a screen of 1080 by 1920 give "Map_3_1080X1920.png".
std::string StorePictureName(const std::string& sceneName, int number, int width, int height) {
  return fmt::format("{}_{}_{}X{}.png", sceneName, number, width, height);
}

// The earlier speed is not remembered: 0.5 becomes 0, and the next press gives 1.
float ToggledTimeScale(float timeScale) { return timeScale == 0 ? 1.0F : 0.0F; }

// `rows` must not be negative, or the copy would read before the pixels begin. With 1920 rows and
// a shift of 960, row 0 is taken from row 960 and the last 960 rows stay zero. A shift of the full
// height or more copies nothing. The size stays the same.
RgbaImage ShiftedUp(const RgbaImage& screen, int rows) {
  RgbaImage image{screen.size, std::vector<uint8_t>(screen.rgba.size(), 0)};
  const int width = screen.size.x;
  const int height = screen.size.y;
  const int kept = std::max(0, height - rows);
  // Four bytes a pixel, one for each RGBA channel.
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int row = 0; row < kept; ++row) {
    std::copy_n(screen.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(row + rows)), rowBytes,
                image.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(row)));
  }
  return image;
}

void HiResScreenShots::OnWake() {
  // A second live copy removes its own node and leaves the first in place. An instance already
  // marked for destruction does not count, so a new one can take over.
  if (Instance && !Instance->IsDoomed() && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  // Only a node without a parent is made persistent here.
  if (!node->Parent()) node->MakePersistent();
}

void HiResScreenShots::OnDestroy() {
  // A duplicate that is being destroyed must not clear the reference to the copy that stays.
  if (Instance == this) Instance = {};
}

std::filesystem::path HiResScreenShots::PicturesFolder() { return std::filesystem::path(Paths::Data()); }

std::filesystem::path HiResScreenShots::LevelPicturesFolder() {
  return PicturesFolder() / "Resources" / "Level Images";
}

bool HiResScreenShots::IsActive() const {
  if (!IsDebugMode()) return false;
  // A name being typed is not a capture key.
  const Ref<Node> selected = UI::Selected();
  return !(selected && selected->Get<TextInput>());
}

void HiResScreenShots::OnFrame() {
  if (!IsActive()) return;
  // Space is tested apart from the capture keys, so a pause and a capture can start in the same
  // frame.
  if (Input::KeyPressed(Key{' '})) Time::SetScale(ToggledTimeScale(Time::Scale()));
  if (Input::KeyPressed(Key{'t'})) {
    TakeLevelPicture();
  } else if (Input::KeyPressed(Key{'s'})) {
    TakeStorePicture();
  } else if (Input::KeyPressed(Key{'g'})) {
    TakeGridPicture();
  }
}

void HiResScreenShots::TakeLevelPicture() { _capture = StartRoutine(CaptureLevelPicture()); }

void HiResScreenShots::TakeStorePicture() {
  const int number = Store::GetInt(kScreenshotKey, 0) + 1;
  // The counter is stored before the capture starts, so a capture that fails still uses up its
  // number.
  Store::SetInt(kScreenshotKey, number);
  screenshotCount = number;
  Log::Info("starting to take screenshot");
  ++screenshotCount;
  _capture = StartRoutine(CaptureStorePicture(screenshotCount, 0));
}

void HiResScreenShots::TakeGridPicture() {
  const int number = Store::GetInt(kGridScreenshotKey, 0) + 1;
  Store::SetInt(kGridScreenshotKey, number);
  gridScreenshotCount = number;
  Log::Info("starting to take GRID screenshot");
  ++gridScreenshotCount;
  _capture = StartRoutine(CaptureStorePicture(gridScreenshotCount, kGridPictureOffset));
}

Routine HiResScreenShots::CaptureLevelPicture() {
  for (const char* name : {"Canvas Tutorial", "Background"}) {
    if (const Ref<Node> hidden = FindNode(name)) hidden->SetActive(false);
  }
  Log::Warning("starting to take screenshot LEVELS");
  // The current frame may already hold the hidden nodes, so the routine lets it end and reads the
  // pixels at the end of the next one.
  co_await EndOfFrame();
  co_await NextFrame();
  co_await EndOfFrame();
  ++screenshotCount;
  const std::optional<RgbaImage> screen = Render::ReadPixels();
  if (!screen) {
    Log::Error("No level picture without a drawn frame");
    co_return;
  }
  const std::filesystem::path folder = LevelPicturesFolder();
  if (!EnsureFolder(folder)) co_return;
  // The name carries no number, so every level picture of a scene goes to the same path.
  const std::filesystem::path path = folder / (ActiveSceneName() + "_Frame.png");
  if (WritePng(path.string(), screen->size, screen->rgba)) Log::Info("screenshot done");
}

Routine HiResScreenShots::CaptureStorePicture(int number, int yOffset) {
  co_await EndOfFrame();
  std::optional<RgbaImage> screen = Render::ReadPixels();
  if (!screen) {
    Log::Error("No picture without a drawn frame");
    co_return;
  }
  // An offset of 0 moves the pixels on without copying them; `screen` must not be read after this
  // line.
  const RgbaImage image = yOffset > 0 ? ShiftedUp(*screen, yOffset) : std::move(*screen);
  if (!EnsureFolder(PicturesFolder())) co_return;
  const std::filesystem::path path =
      PicturesFolder() / StorePictureName(ActiveSceneName(), number, image.size.x, image.size.y);
  if (!WritePng(path.string(), image.size, image.rgba)) co_return;
  Log::Info("{}", kPixelFormat);
  Log::Info("screenshot store done");
}

}  // namespace popcomb
