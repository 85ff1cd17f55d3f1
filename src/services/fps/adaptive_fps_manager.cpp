/*
 * Waits for the SDK's start, stores a config record for the run and sets the target frame rate
 * from it. OnSdkStarted picks the record and Init decides what stays active: a single grading of
 * the device, continuous watching, both or neither. While watching, OnFrame takes samples and
 * CheckFPS judges them in blocks, calling LowerDeviceGrade after enough bad blocks in a row. These
 * steps share capFPS, the rate that samples are measured against, and myDeviceGrade, from which
 * the next drop starts.
 */
#include "services/fps/adaptive_fps_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/window/window.h"
#include "services/fps/adaptive_fps_canvas_manager.h"
#include "services/sdk/orvane.h"

namespace popcomb {
namespace {

struct RecordInUse {
  popcomb::AdaptiveFPSConfig config;
};

const char* GradeText(DeviceGrade grade) {
  switch (grade) {
    case DeviceGrade::HighEnd: return "High End";
    case DeviceGrade::MidEnd: return "Mid End";
    // The two lowest grades share one text.
    case DeviceGrade::LowEnd:
    case DeviceGrade::potato: return "Low End";
  }
  return "Low End";
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void UseDeviceFigures(const DeviceFigures& figures) {
  Device::FigureOverrides overrides;
  // A negative figure is left out just as a zero is, so the override for it stays unset.
  if (figures.graphicsShaderLevel > 0) overrides.graphicsShaderLevel = figures.graphicsShaderLevel;
  if (figures.systemMemoryMB > 0) overrides.systemMemoryMB = figures.systemMemoryMB;
  if (figures.processorFrequencyMHz > 0) overrides.processorFrequencyMHz = figures.processorFrequencyMHz;
  if (!figures.model.empty()) overrides.modelName = figures.model;
  Device::OverrideFigures(overrides);
}

popcomb::AdaptiveFPSConfig& AdaptiveFPSManager::AdaptiveFPSConfig() { return PerRun<RecordInUse>().config; }

void AdaptiveFPSManager::OnWake() {
  // A second manager removes its own node and leaves Instance pointing at the first.
  if (Instance && Instance != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  node->MakePersistent();
}

void AdaptiveFPSManager::OnFirstFrame() {
  // A duplicate that OnWake has given up must not subscribe, or it would start from the SDK's
  // event as well.
  if (IsDoomed()) return;
  // Nothing to watch until the record is known.
  SetEnabled(false);
  _subscription =
      Orvane::SubscribeOnInitFinishedEvent(this, [this](const OrvaneInitCallbackResult&) { OnSdkStarted(); });
}

void AdaptiveFPSManager::OnSdkStarted() {
  // When the SDK had started already this runs inside the subscription, before there is one to end.
  if (_subscription != 0) Orvane::UnSubscribeOnInitFinishedEvent(std::exchange(_subscription, 0));
  // A reference to the stored record, so the assignments below are what later calls of
  // AdaptiveFPSConfig() read.
  popcomb::AdaptiveFPSConfig& inUse = AdaptiveFPSConfig();
  // The debug record counts only when its own isUseDebugConfig is set; merely being present is not
  // enough.
  if (_DebugAdaptiveFPSConfig && _DebugAdaptiveFPSConfig->AdaptiveFPSConfig().isUseDebugConfig) {
    inUse = _DebugAdaptiveFPSConfig->AdaptiveFPSConfig();
  } else {
    inUse = Orvane::GetItemOrDefault<popcomb::AdaptiveFPSConfig>();
  }
  // Has to come before Init: the rates become capFPS, and OnFrame divides by it.
  inUse.RejectUnusableRates();
  Init();
}

void AdaptiveFPSManager::Init() {
  const popcomb::AdaptiveFPSConfig& config = AdaptiveFPSConfig();
  // The high rate is applied before the master switch is looked at, so it also holds when no
  // adaptation follows.
  capFPS = config.highSpecFPS;
  Time::SetTargetFrameRate(config.highSpecFPS);
  if (config.isAdaptForAndroid) {
    // The overlay is made before the grading because SetTargetFPSBasedOnDeviceSpecs writes its
    // results into it.
    if (config.isShowDebugMenu) Instantiate(overlayTemplate ? overlayTemplate : BuildAdaptiveFPSOverlay);
    if (config.isSetTargetFPSBasedOnSpecs) SetTargetFPSBasedOnDeviceSpecs();
    if (config.isAdaptFPSInRuntime) {
      // Without this the countdown would start at 0 and the very first watched frame would be
      // taken as a sample.
      timeLeftForSingleFPSCheck = config.checkInterval;
      SetEnabled(true);
    }
    // The node is kept if either way of adapting is on, even when grading was a single step that
    // is already done.
    if (config.isSetTargetFPSBasedOnSpecs || config.isAdaptFPSInRuntime) return;
  }
  Destroy(node);
}

void AdaptiveFPSManager::SetTargetFPSBasedOnDeviceSpecs() {
  const popcomb::AdaptiveFPSConfig& config = AdaptiveFPSConfig();
  const DeviceSpecs specs = SpecsOf(Device::GraphicsShaderLevel(), Device::SystemMemoryMB(),
                                    Device::ProcessorFrequencyMHz(), Device::ModelName());
  Log::Info("***** graphicsLevel:{} *****", specs.graphicsLevel);
  Log::Info("***** ramGB:{} *****", specs.ramGB);
  Log::Info("***** cpuGHz:{} *****", specs.cpuGHz);
  Log::Info("***** isFlagship:{} *****", TrueOrFalse(specs.isFlagship));
  const DeviceGrade grade = GradeOf(specs, config);
  if (grade == DeviceGrade::HighEnd) {
    Log::Info("***** Device is high end *****");
  } else {
    if (grade == DeviceGrade::MidEnd) {
      Log::Info("***** Device is mid end *****");
    } else {
      Log::Info("***** Device is low end *****");
    }
    myDeviceGrade = grade;
    if (config.isModifyVsync) Time::SetVerticalSyncCount(0);
  }
  // With the default rates a MidEnd device gets 45 and a LowEnd one 30.
  capFPS = TargetOf(grade, config);
  Time::SetTargetFrameRate(capFPS);
  Log::Info("***** Device Cap Target FPS: {} *****", Time::TargetFrameRate());

  if (!config.isShowDebugMenu) return;
  const Ref<AdaptiveFPSCanvasManager> overlay = Overlay();
  if (!overlay) return;
  overlay->ShowCap("FPS Cap:", capFPS);
  overlay->ShowTarget(capFPS, true);
  overlay->ShowSpecs(
      fmt::format("Model:{}\ngraphicsLevel:{}\nramGB:{}\ncpuGHz:{}\nisFlagship:{}\nDevice Grade:{} device", specs.model,
                  specs.graphicsLevel, specs.ramGB, specs.cpuGHz, TrueOrFalse(specs.isFlagship), GradeText(grade)));
}

void AdaptiveFPSManager::OnFrame() {
  const popcomb::AdaptiveFPSConfig& config = AdaptiveFPSConfig();
  const float step = Time::Delta();
  timeLeftForSingleFPSCheck -= step;
  if (timeLeftForSingleFPSCheck <= 0) {
    ++currentCountOfFPSChecks;
    // The countdown restarts at the full interval and drops any overshoot, so one long frame
    // yields one sample, not several.
    timeLeftForSingleFPSCheck = config.checkInterval;
    // A frame of no length (the game paused) says nothing of the device.
    if (step > 0) {
      // The sample is the rate of the single frame that ended the interval, not an average over
      // it.
      const float measured = 1 / step;
      // With a cap of 60 and a threshold of 0.75, a frame at 40 FPS gives 0.67 and counts as low,
      // while one at 50 gives 0.83 and does not.
      if (measured / static_cast<float>(capFPS) < config.lowPerformanceThreshold) ++lowPerformanceCount;
    }
  }
  // With the defaults a block is 15 samples, one a second, so a verdict falls about every 15
  // seconds.
  if (currentCountOfFPSChecks >= config.amountOfChecksBeforeModifyingFPS) CheckFPS();
}

void AdaptiveFPSManager::CheckFPS() {
  const popcomb::AdaptiveFPSConfig& config = AdaptiveFPSConfig();
  const Ref<AdaptiveFPSCanvasManager> overlay = config.isShowDebugMenu ? Overlay() : Ref<AdaptiveFPSCanvasManager>();
  // With the defaults 7 low samples of 15 still pass and 8 make the block a failure.
  if (lowPerformanceCount < config.minAmountOfLowPerformanceDetected) {
    // One good block clears the failures, so only consecutive bad blocks lead to a drop.
    currentFailToReachCapAttempts = 0;
    if (overlay) overlay->ShowTarget(capFPS, true);
    Time::SetTargetFrameRate(capFPS);
  } else {
    if (overlay) overlay->ShowTarget(capFPS, false);
    ++currentFailToReachCapAttempts;
    // At the default 4 failures of about 15 seconds each, a device struggles for roughly a minute
    // before its cap falls.
    if (currentFailToReachCapAttempts >= config.failedAttemptsToForceChangeCap) {
      LowerDeviceGrade();
      currentFailToReachCapAttempts = 0;
      Time::SetTargetFrameRate(capFPS);
    }
  }
  // Both counters restart whatever the verdict; otherwise CheckFPS would run again on the next
  // frame with the same samples.
  currentCountOfFPSChecks = 0;
  lowPerformanceCount = 0;
}

void AdaptiveFPSManager::LowerDeviceGrade() {
  const popcomb::AdaptiveFPSConfig& config = AdaptiveFPSConfig();
  // The lowest grade keeps its cap, yet the overlay still shows the drop.
  if (myDeviceGrade != DeviceGrade::potato) {
    // The grade moves first because the cap is read from it: MidEnd at 45 becomes LowEnd at 30
    // with the defaults. Only capFPS changes here; CheckFPS passes it on to Time afterwards.
    myDeviceGrade = Lower(myDeviceGrade);
    capFPS = TargetOf(myDeviceGrade, config);
    if (config.isModifyVsync) Time::SetVerticalSyncCount(0);
  }
  if (!config.isShowDebugMenu) return;
  if (const Ref<AdaptiveFPSCanvasManager> overlay = Overlay()) {
    overlay->ShowCap("Drop FPS Cap:", capFPS);
    overlay->ShowTarget(capFPS, true);
  }
}

// Can be empty, so callers test the result before using it.
Ref<AdaptiveFPSCanvasManager> AdaptiveFPSManager::Overlay() const { return AdaptiveFPSCanvasManager::Instance; }

}  // namespace popcomb
