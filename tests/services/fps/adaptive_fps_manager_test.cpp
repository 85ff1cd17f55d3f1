/*
 * Checks how the target frame rate is chosen from remote settings and device figures, and how it
 * falls when frames run slow. A test launches the manager with both inputs in place, and one frame
 * later the grade and the target are decided. Further frames of a chosen length then feed the
 * samples that may lower the grade. Results are read from the engine's global time settings, the
 * log, the manager and the overlay's single instance.
 */
#include "services/fps/adaptive_fps_manager.h"

#include "engine/core/time.h"
#include "engine/window/window.h"
#include "services/fps/adaptive_fps_canvas_manager.h"
#include "services/sdk/orvane.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

// Switches on grading and runtime watching and leaves the rest at the defaults, so the cap of 45
// and the batch of 60 samples seen below are default values.
constexpr const char* kGradeAndWatch =
    R"({"AdaptiveFPSConfig": {"isAdaptForAndroid": true, "isSetTargetFPSBasedOnSpecs": true,
                              "isAdaptFPSInRuntime": true}})";

class AdaptiveFPSManagerTest : public EngineTest {
 protected:
  // Starts the manager on an SDK whose remote file has already started, so it takes its record on its first frame.
  void Launch(const std::string& remoteText, Device::FigureOverrides figures = {},
              std::optional<ScriptableAdaptiveFPSConfig> debugHolder = {}) {
    Device::OverrideFigures(figures);
    remote = std::make_unique<RemoteSettingsFile>(remoteText, "remote.json");
    // The source is passed as a raw pointer; the fixture's member owns the file and keeps it alive
    // after this function returns.
    Orvane::UseRemoteSource(remote.get());
    manager = NewNode("AdaptiveFPS")->Add<AdaptiveFPSManager>();
    // Set after the component is added but before the first frame, which is when the manager takes
    // its configuration.
    manager->_DebugAdaptiveFPSConfig = std::move(debugHolder);
    Step();
  }

  // Runs frames of `seconds` each until `samples` more samples have been taken.
  void RunSamples(int samples, double seconds) {
    // Counts changes of the manager's counter rather than its value, so a counter that starts over
    // still counts as a sample. The loop ends only if the manager is sampling: with watching off
    // the counter would stand still and this would never return.
    int taken = 0;
    int last = manager->currentCountOfFPSChecks;
    while (taken < samples) {
      engine->Step(seconds);
      if (manager->currentCountOfFPSChecks != last) ++taken;
      last = manager->currentCountOfFPSChecks;
    }
  }

  static Device::FigureOverrides Figures(int shaderLevel, int memoryMB, int frequencyMHz, std::string model = "") {
    return {shaderLevel, memoryMB, frequencyMHz, std::move(model)};
  }

  std::unique_ptr<RemoteSettingsFile> remote;
  Ref<AdaptiveFPSManager> manager;
};

TEST_F(AdaptiveFPSManagerTest, TheDefaultsAimForSixtyAndGoAway) {
  // Starts from 30 so that a target of 60 can only come from the manager.
  Time::SetTargetFrameRate(30);
  Launch("{}");
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  Step();
  // With neither grading nor watching asked for, the manager has nothing left to do after setting
  // the target and is gone a frame later, which turns the reference false.
  EXPECT_FALSE(manager);
  EXPECT_FALSE(AdaptiveFPSCanvasManager::Instance);
}

TEST_F(AdaptiveFPSManagerTest, AMidDeviceAtThirtyFramesDropsToThirtyWithTheSixtiethSample) {
  // 2560 MB is 2.5 GB, which rounds to 2 and keeps this device out of the high grade.
  Launch(kGradeAndWatch, Figures(45, 2560, 2400));
  EXPECT_EQ(log.CountLines("***** ramGB:2 *****"), 1);
  EXPECT_EQ(log.CountLines("***** Device is mid end *****"), 1);
  EXPECT_EQ(log.CountLines("***** Device Cap Target FPS: 45 *****"), 1);
  EXPECT_EQ(Time::TargetFrameRate(), 45);
  EXPECT_EQ(manager->myDeviceGrade, DeviceGrade::MidEnd);

  // Frames at 30 per second miss the cap of 45, but the verdict waits for a full batch: 59 samples
  // change nothing and the 60th lowers the grade by one.
  RunSamples(59, 1.0 / 30);
  EXPECT_EQ(Time::TargetFrameRate(), 45);
  RunSamples(1, 1.0 / 30);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_EQ(manager->myDeviceGrade, DeviceGrade::LowEnd);
  // Two more batches at the same speed now meet the target of 30, so the grade does not fall
  // again.
  RunSamples(120, 1.0 / 30);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(AdaptiveFPSManagerTest, MoreMemoryStartsAtTheTop) {
  // Only the memory differs from the mid device: 3584 MB is 3.5 GB and rounds to 4.
  Launch(kGradeAndWatch, Figures(45, 3584, 2400));
  EXPECT_EQ(log.CountLines("***** ramGB:4 *****"), 1);
  EXPECT_EQ(log.CountLines("***** Device is high end *****"), 1);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  EXPECT_EQ(manager->myDeviceGrade, DeviceGrade::HighEnd);
}

TEST_F(AdaptiveFPSManagerTest, DevicesAreGradedByTheirFigures) {
  const AdaptiveFPSConfig defaults;
  // The columns are shader level, memory in MB, frequency in MHz, model and expected grade. A
  // Galaxy S model reaches the high grade with a low or zero frequency, in capitals too, but at
  // level 25 the name does not help. A plain model with frequency 0 is low whatever its 8 GB.
  const std::tuple<int, int, int, const char*, DeviceGrade> cases[] = {
      {45, 3584, 2400, "Pixel", DeviceGrade::HighEnd},
      {45, 2560, 2400, "Pixel", DeviceGrade::MidEnd},
      {35, 3072, 1500, "Samsung Galaxy S9", DeviceGrade::HighEnd},
      {25, 3072, 1500, "Samsung Galaxy S9", DeviceGrade::LowEnd},
      {45, 8192, 0, "Pixel", DeviceGrade::LowEnd},
      {30, 8192, 0, "SAMSUNG GALAXY S21", DeviceGrade::HighEnd},
      {29, 8192, 3000, "Pixel", DeviceGrade::LowEnd},
  };
  for (const auto& [level, memory, frequency, model, grade] : cases) {
    EXPECT_EQ(GradeOf(SpecsOf(level, memory, frequency, model), defaults), grade)
        << level << " " << memory << " " << frequency << " " << model;
  }
  // Halves round to the even number: 1.5 gives 2, 2.5 gives 2 and 3.5 gives 4. Rounding halves up
  // would turn the second into 3 and move such devices to another grade.
  EXPECT_EQ(MemoryGB(1536), 2);
  EXPECT_EQ(MemoryGB(2560), 2);
  EXPECT_EQ(MemoryGB(3584), 4);
}

TEST_F(AdaptiveFPSManagerTest, GradingWithoutWatchingKeepsTheManagerIdle) {
  Launch(R"({"AdaptiveFPSConfig": {"isAdaptForAndroid": true, "isSetTargetFPSBasedOnSpecs": true}})",
         Figures(20, 1024, 1000));
  Step(3);
  // Unlike with the defaults, the manager stays alive after grading, only disabled.
  ASSERT_TRUE(manager);
  EXPECT_FALSE(manager->IsEnabled());
  EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(AdaptiveFPSManagerTest, AtTheLowestGradeTheCapStays) {
  Launch(R"({"AdaptiveFPSConfig": {"isAdaptForAndroid": true, "isSetTargetFPSBasedOnSpecs": true,
             "isAdaptFPSInRuntime": true, "checkInterval": 0.1, "amountOfChecksBeforeModifyingFPS": 2,
             "minAmountOfLowPerformanceDetected": 1, "failedAttemptsToForceChangeCap": 1, "isModifyVsync": true,
             "isShowDebugMenu": true}})",
         Figures(20, 1024, 1000));
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  const Ref<AdaptiveFPSCanvasManager> overlay = AdaptiveFPSCanvasManager::Instance;
  ASSERT_TRUE(overlay);
  // Kept from before any sample, to compare with the colour after the drops.
  const Color reached = overlay->fpsTargetTxt->style.color;
  // Frames of a tenth of a second run at 10 per second, far under the cap of 30, so the first
  // batch of two samples forces a drop to 24.
  RunSamples(2, 1.0 / 10);
  EXPECT_EQ(manager->myDeviceGrade, DeviceGrade::potato);
  EXPECT_EQ(Time::TargetFrameRate(), 24);
  EXPECT_EQ(Time::VerticalSyncCount(), 0);
  // Five more batches just as slow find no grade below this one, so the target holds.
  RunSamples(10, 1.0 / 10);
  EXPECT_EQ(Time::TargetFrameRate(), 24);
  // Every forced drop shows the cap it dropped to, the last grade's included.
  EXPECT_EQ(overlay->fpsCapTxt->text, "Drop FPS Cap:24");
  EXPECT_EQ(overlay->fpsTargetTxt->text, "FPS Target:24");
  EXPECT_EQ(overlay->fpsTargetTxt->style.color, reached);
}

TEST_F(AdaptiveFPSManagerTest, RemoteRatesOfZeroOrLessAreRefused) {
  Launch(R"({"AdaptiveFPSConfig": {"highSpecFPS": 0, "lowSpecFPS": -30, "midSpecFPS": 50}})");
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  // Each refused rate keeps its default and logs one line, while the valid 50 from the same record
  // is still taken.
  EXPECT_EQ(AdaptiveFPSManager::AdaptiveFPSConfig().highSpecFPS, 60);
  EXPECT_EQ(AdaptiveFPSManager::AdaptiveFPSConfig().lowSpecFPS, 30);
  EXPECT_EQ(AdaptiveFPSManager::AdaptiveFPSConfig().midSpecFPS, 50);
  EXPECT_EQ(log.CountLines("cannot be a frame rate"), 2);
}

TEST_F(AdaptiveFPSManagerTest, ADebugHolderWinsOnlyWithItsSwitchOn) {
  ScriptableAdaptiveFPSConfig holder;
  holder.adaptiveFPSConfig.highSpecFPS = 50;
  Launch(R"({"AdaptiveFPSConfig": {"highSpecFPS": 40}})", {}, holder);
  EXPECT_EQ(Time::TargetFrameRate(), 40);
  // The holder is passed by value, so this switch affects only the second launch. The rates 40 and
  // 50 both differ from the default 60, which tells the three sources apart.
  holder.adaptiveFPSConfig.isUseDebugConfig = true;
  Restart();
  Launch(R"({"AdaptiveFPSConfig": {"highSpecFPS": 40}})", {}, holder);
  EXPECT_EQ(Time::TargetFrameRate(), 50);
}

TEST_F(AdaptiveFPSManagerTest, TheOverlayShowsTheGradeAndHidesOnRequest) {
  Launch(R"({"AdaptiveFPSConfig": {"isAdaptForAndroid": true, "isShowDebugMenu": true,
             "isSetTargetFPSBasedOnSpecs": true}})",
         Figures(45, 2560, 2400, "Pixel 7"));
  const Ref<AdaptiveFPSCanvasManager> overlay = AdaptiveFPSCanvasManager::Instance;
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->fpsCapTxt->text, "FPS Cap:45");
  EXPECT_EQ(overlay->fpsTargetTxt->text, "FPS Target:45");
  // The overlay shows the figures as the grading sees them: the model in lower case, 2560 MB as 2
  // and 2400 MHz as 2.4.
  EXPECT_EQ(overlay->specsText->text,
            "Model:pixel 7\ngraphicsLevel:45\nramGB:2\ncpuGHz:2.4\nisFlagship:False\nDevice Grade:Mid End device");
  EXPECT_FALSE(overlay->specsPanel->IsActiveSelf());
  overlay->OnClickOpenSpecs();
  EXPECT_TRUE(overlay->specsPanel->IsActiveSelf());
  overlay->OnClickHideShow();
  // Hiding deactivates the data but only fades the button's group, and the second call brings the
  // data back.
  EXPECT_FLOAT_EQ(overlay->hideShowBtnCanvasGroup->alpha, AdaptiveFPSCanvasManager::kHiddenOpacity);
  EXPECT_FALSE(overlay->debugmenuDataParent->IsActiveSelf());
  overlay->OnClickHideShow();
  EXPECT_TRUE(overlay->debugmenuDataParent->IsActiveSelf());
}

TEST_F(AdaptiveFPSManagerTest, TheRemoteDeviceReplacesOnlyTheFiguresItGives) {
  // The machine's own figures are read before any override, as the values to expect wherever none
  // is given.
  const int machineMemory = Device::SystemMemoryMB();
  const std::string machineModel = Device::ModelName();
  UseDeviceFigures({.graphicsShaderLevel = 45, .processorFrequencyMHz = 2400});
  EXPECT_EQ(Device::GraphicsShaderLevel(), 45);
  EXPECT_EQ(Device::ProcessorFrequencyMHz(), 2400);
  EXPECT_EQ(Device::SystemMemoryMB(), machineMemory);
  EXPECT_EQ(Device::ModelName(), machineModel);
  // A second call replaces the first set instead of adding to it, so the shader level of 45 no
  // longer applies and reads 0 below.
  UseDeviceFigures({.systemMemoryMB = 3584, .model = "Samsung Galaxy S9"});
  EXPECT_EQ(Device::SystemMemoryMB(), 3584);
  EXPECT_EQ(Device::ModelName(), "Samsung Galaxy S9");
  EXPECT_EQ(Device::GraphicsShaderLevel(), 0) << "without a window there is no context to tell a level";
}

}  // namespace
}  // namespace popcomb
