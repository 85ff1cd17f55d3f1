// Chooses the frame rate the game aims for. Once the publisher's SDK has started it reads
// AdaptiveFPSConfig; with the master switch on it may grade the device by its figures and then watch the real
// frame rate, stepping the target down a grade at a time while the device keeps missing it. With the defaults it
// only aims for 60 and goes away.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "platform/remote_settings_file.h"
#include "services/fps/adaptive_fps_config.h"

namespace popcomb {

class AdaptiveFPSCanvasManager;

// Lays the device figures of the remote file's Platform member over the machine's; its zeros keep the machine's.
void UseDeviceFigures(const DeviceFigures& figures);

class AdaptiveFPSManager final : public Component {
 public:
  static inline Ref<AdaptiveFPSManager> Instance;
  // The record in use: the defaults until the service has started.
  static popcomb::AdaptiveFPSConfig& AdaptiveFPSConfig();

  std::optional<ScriptableAdaptiveFPSConfig> _DebugAdaptiveFPSConfig;
  // The overlay; by default the one of adaptive_fps_canvas_manager.h on a canvas of its own.
  Template overlayTemplate;

  int capFPS = 60;
  float timeLeftForSingleFPSCheck = 0;
  int currentCountOfFPSChecks = 0;
  int lowPerformanceCount = 0;
  DeviceGrade myDeviceGrade = DeviceGrade::HighEnd;
  int currentFailToReachCapAttempts = 0;

  void OnWake() override;
  void OnFirstFrame() override;
  // Watching the frame rate, while the component is on.
  void OnFrame() override;

  // Takes the record in use and starts from it; what the SDK's start calls.
  void OnSdkStarted();
  void SetTargetFPSBasedOnDeviceSpecs();

 private:
  void Init();
  void CheckFPS();
  void LowerDeviceGrade();
  Ref<AdaptiveFPSCanvasManager> Overlay() const;

  int _subscription = 0;
};

}  // namespace popcomb
