/*
 * Turns raw device figures into a grade and a grade into a frame rate, keeping no state of its
 * own. SpecsOf converts the figures to GB and GHz, GradeOf holds them against the config's
 * thresholds, and TargetOf reads the rate for the grade that results. Lower gives the next grade
 * down for a device that cannot keep its rate. RejectUnusableRates has to run on a record before
 * its rates are used, because TargetOf returns them unchecked.
 */
#include "services/fps/adaptive_fps_config.h"

#include <cctype>
#include <cmath>

#include "engine/core/log.h"

namespace popcomb {
namespace {

// Must stay in lower case: SpecsOf lowers the model name before it searches for this text.
constexpr const char* kFlagshipModel = "samsung galaxy s";
constexpr double kMBPerGB = 1024;
constexpr float kMHzPerGHz = 1000;

// isChanged is set but not cleared here, so a run of calls can share one flag.
void KeepUsable(const char* name, int& value, int fallback, bool& isChanged) {
  if (value > 0) return;
  Log::Warning("AdaptiveFPSConfig: {} of {} cannot be a frame rate; {} is used", name, value, fallback);
  value = fallback;
  isChanged = true;
}

}  // namespace

void AdaptiveFPSConfig::Fields(Ombrelix::FieldList& f) {
  f("isUseDebugConfig", isUseDebugConfig);
  f("isAdaptForiOS", isAdaptForiOS);
  f("isAdaptForAndroid", isAdaptForAndroid);
  f("isShowDebugMenu", isShowDebugMenu);
  f("highSpecFPS", highSpecFPS);
  f("midSpecFPS", midSpecFPS);
  f("lowSpecFPS", lowSpecFPS);
  f("minimumTargetFPS", minimumTargetFPS);
  f("isSetTargetFPSBasedOnSpecs", isSetTargetFPSBasedOnSpecs);
  f("highGraphicsLevelThreshold", highGraphicsLevelThreshold);
  f("midGraphicsLevelThreshold", midGraphicsLevelThreshold);
  f("highRamGBThreshold", highRamGBThreshold);
  f("midRamGBThreshold", midRamGBThreshold);
  f("highCpuGHzThreshold", highCpuGHzThreshold);
  f("midCpuGHzThreshold", midCpuGHzThreshold);
  f("isAdaptFPSInRuntime", isAdaptFPSInRuntime);
  f("checkInterval", checkInterval);
  f("amountOfChecksBeforeModifyingFPS", amountOfChecksBeforeModifyingFPS);
  f("lowPerformanceThreshold", lowPerformanceThreshold);
  f("minAmountOfLowPerformanceDetected", minAmountOfLowPerformanceDetected);
  f("failedAttemptsToForceChangeCap", failedAttemptsToForceChangeCap);
  f("isModifyVsync", isModifyVsync);
}

bool AdaptiveFPSConfig::RejectUnusableRates() {
  // A fresh record supplies the fallbacks, so the member initialisers remain the one place where
  // the defaults are written.
  const popcomb::AdaptiveFPSConfig defaults;
  bool isChanged = false;
  KeepUsable("highSpecFPS", highSpecFPS, defaults.highSpecFPS, isChanged);
  KeepUsable("midSpecFPS", midSpecFPS, defaults.midSpecFPS, isChanged);
  KeepUsable("lowSpecFPS", lowSpecFPS, defaults.lowSpecFPS, isChanged);
  KeepUsable("minimumTargetFPS", minimumTargetFPS, defaults.minimumTargetFPS, isChanged);
  return isChanged;
}

int TargetOf(DeviceGrade grade, const AdaptiveFPSConfig& config) {
  switch (grade) {
    case DeviceGrade::HighEnd: return config.highSpecFPS;
    case DeviceGrade::MidEnd: return config.midSpecFPS;
    case DeviceGrade::LowEnd: return config.lowSpecFPS;
    case DeviceGrade::potato: return config.minimumTargetFPS;
  }
  return config.highSpecFPS;
}

DeviceGrade Lower(DeviceGrade grade) {
  switch (grade) {
    case DeviceGrade::HighEnd: return DeviceGrade::MidEnd;
    case DeviceGrade::MidEnd: return DeviceGrade::LowEnd;
    case DeviceGrade::LowEnd:
    case DeviceGrade::potato: return DeviceGrade::potato;
  }
  return DeviceGrade::potato;
}

// Rounding matters because phones report less than their nominal memory: 3700 MB is 3.61 and
// becomes 4, which meets a threshold of 4 that truncation to 3 would miss.
int MemoryGB(int memoryMB) { return static_cast<int>(std::nearbyint(memoryMB / kMBPerGB)); }

DeviceSpecs SpecsOf(int shaderLevel, int memoryMB, int frequencyMHz, const std::string& modelName) {
  DeviceSpecs specs;
  specs.graphicsLevel = shaderLevel;
  specs.ramGB = MemoryGB(memoryMB);
  // The division is done in float, so 2300 MHz gives 2.3 and not 2.
  specs.cpuGHz = frequencyMHz == 0 ? 0 : static_cast<float>(frequencyMHz) / kMHzPerGHz;
  specs.model = modelName;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes outside ASCII can be.
  for (char& c : specs.model) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  specs.isFlagship = specs.model.find(kFlagshipModel) != std::string::npos;
  return specs;
}

DeviceGrade GradeOf(const DeviceSpecs& specs, const AdaptiveFPSConfig& config) {
  // All three figures must reach their thresholds. With the defaults, level 45 and 4 GB at 2.2 GHz
  // miss the 2.3 and fall through to MidEnd.
  const bool isHighByFigures = specs.graphicsLevel >= config.highGraphicsLevelThreshold &&
                               specs.ramGB >= config.highRamGBThreshold && specs.cpuGHz >= config.highCpuGHzThreshold;
  // A flagship is excused from the memory and processor thresholds but still needs the middle
  // graphics level.
  if (isHighByFigures || (specs.isFlagship && specs.graphicsLevel >= config.midGraphicsLevelThreshold)) {
    return DeviceGrade::HighEnd;
  }
  if (specs.graphicsLevel >= config.midGraphicsLevelThreshold && specs.ramGB >= config.midRamGBThreshold &&
      specs.cpuGHz >= config.midCpuGHzThreshold) {
    return DeviceGrade::MidEnd;
  }
  // Grading stops at LowEnd; potato is reached only by way of Lower.
  return DeviceGrade::LowEnd;
}

}  // namespace popcomb
