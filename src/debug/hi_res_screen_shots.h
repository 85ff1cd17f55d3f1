// The capture keys, for pictures of the game at the window's own size: space pauses and resumes, "t" writes a
// level picture without its tutorial and background, "s" a store picture and "g" a grid picture. They act only
// while "DebugMode" is 1 and no text field has the focus. Every file goes inside the data folder.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/png.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace popcomb {

// "<scene>_<number>_<width>X<height>.png"; store and grid pictures share the pattern.
std::string StorePictureName(const std::string& sceneName, int number, int width, int height);
// The screen moved up by `rows`: the rows below them come to the top, and the freed bottom stays clear.
RgbaImage ShiftedUp(const RgbaImage& screen, int rows);
// Space's switch: 0 becomes 1, anything else 0.
float ToggledTimeScale(float timeScale);

class HiResScreenShots final : public Component {
 public:
  static inline Ref<HiResScreenShots> Instance;
  static constexpr const char* kScreenshotKey = "Screenshot";
  static constexpr const char* kGridScreenshotKey = "GridScreenshot";
  static constexpr int kGridPictureOffset = 960;

  int screenshotCount = 1;
  int gridScreenshotCount = 1;
  bool isPauseGame = false;

  void OnWake() override;
  void OnDestroy() override;
  void OnFrame() override;

  // The folder that the pictures go to, and the level pictures' own folder under it.
  static std::filesystem::path PicturesFolder();
  static std::filesystem::path LevelPicturesFolder();

  void TakeLevelPicture();
  void TakeStorePicture();
  void TakeGridPicture();

 private:
  Routine CaptureLevelPicture();
  Routine CaptureStorePicture(int number, int yOffset);
  bool IsActive() const;

  RoutineHandle _capture;
};

}  // namespace popcomb
