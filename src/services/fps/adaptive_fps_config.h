// The settings of the adaptive frame rate, and its pure rules: how a device is graded from its figures and what
// each grade aims for. The manager (adaptive_fps_manager.h) applies them.
#pragma once

#include <string>

#include "framework/data/record.h"

namespace popcomb {

struct AdaptiveFPSConfig {
  bool isUseDebugConfig = false;
  // The same switch as the next, for the other phone platform; not read here.
  bool isAdaptForiOS = false;
  // The master switch.
  bool isAdaptForAndroid = false;
  bool isShowDebugMenu = false;
  int highSpecFPS = 60;
  int midSpecFPS = 45;
  int lowSpecFPS = 30;
  int minimumTargetFPS = 24;
  bool isSetTargetFPSBasedOnSpecs = false;
  int highGraphicsLevelThreshold = 40;
  int midGraphicsLevelThreshold = 30;
  int highRamGBThreshold = 4;
  int midRamGBThreshold = 2;
  float highCpuGHzThreshold = 2.3F;
  float midCpuGHzThreshold = 1.8F;
  bool isAdaptFPSInRuntime = false;
  float checkInterval = 1;
  int amountOfChecksBeforeModifyingFPS = 15;
  float lowPerformanceThreshold = 0.75F;
  int minAmountOfLowPerformanceDetected = 8;
  int failedAttemptsToForceChangeCap = 4;
  bool isModifyVsync = false;

  void Fields(Ombrelix::FieldList& f);
  // Frame rates of 0 or less cannot be aimed for (and the cap divides the measured rate): each goes back to its
  // default, with a warning. Returns whether anything was changed.
  bool RejectUnusableRates();
};

// The local debug holder.
struct ScriptableAdaptiveFPSConfig {
  popcomb::AdaptiveFPSConfig adaptiveFPSConfig;
  const popcomb::AdaptiveFPSConfig& AdaptiveFPSConfig() const { return adaptiveFPSConfig; }
};

enum class DeviceGrade { HighEnd = 0, MidEnd = 1, LowEnd = 2, potato = 3 };

// What each grade aims for.
int TargetOf(DeviceGrade grade, const AdaptiveFPSConfig& config);
// One grade down; potato stays.
DeviceGrade Lower(DeviceGrade grade);

// The device's figures in the units the grading speaks.
struct DeviceSpecs {
  int graphicsLevel = 0;
  int ramGB = 0;
  float cpuGHz = 0;
  bool isFlagship = false;
  // In lower case.
  std::string model;
};

// Memory in whole GB, halves to the even neighbour: 2560 MB is 2 GB, 3584 MB is 4 GB.
int MemoryGB(int memoryMB);
// From the raw figures; a frequency of 0 stays 0 GHz.
DeviceSpecs SpecsOf(int shaderLevel, int memoryMB, int frequencyMHz, const std::string& modelName);
DeviceGrade GradeOf(const DeviceSpecs& specs, const AdaptiveFPSConfig& config);

}  // namespace popcomb
