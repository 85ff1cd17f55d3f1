// The stand-in for the publisher's remote settings: the JSON file given by --remote, with one member per record
// type laid over that record's defaults (`{"LivesConfig": {"maxLives": 3}}`; "BRRaceConfig" is a list). Without
// a file it has no items, and either way it reports its start at once unless the file's Platform member holds
// the start back.
//
// The Platform member tells all the stand-ins how to behave. This one uses only startDelay; the others are kept
// here as plain data for the stand-ins that read them.
//
//   std::unique_ptr<RemoteSettingsFile> remote = RemoteSettingsFile::Open(options.remoteFile);
//   abManager->remoteSource = remote.get();
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/data/record.h"
#include "services/remote/remote_source.h"

namespace popcomb {

using Ombrelix::FieldList;

// The device the game says it runs on. 0 and empty mean "the machine's own".
struct DeviceFigures {
  // The graphics shader level as an integer, 45 for 4.5.
  int graphicsShaderLevel = 0;
  int systemMemoryMB = 0;
  int processorFrequencyMHz = 0;
  std::string model;

  void Fields(FieldList& f) {
    f("graphicsShaderLevel", graphicsShaderLevel);
    f("systemMemoryMB", systemMemoryMB);
    f("processorFrequencyMHz", processorFrequencyMHz);
    f("model", model);
  }
};

struct PlatformSettings {
  // "ask" shows the video card; "complete", "abandon" and "unavailable" answer on a later frame without one.
  std::string rewardedVideo = "ask";
  // "ask" shows the purchase sheet; "succeed", "fail" and "pending" answer on a later frame without one.
  std::string purchase = "ask";
  // Seconds until the remote settings report their start; -1 never.
  float startDelay = 0;
  bool showAds = false;
  // Empty: the backend stays signed out.
  std::string userId;
  // Empty: the device's own.
  std::string language;
  std::string country;
  DeviceFigures device;

  void Fields(FieldList& f) {
    f("rewardedVideo", rewardedVideo);
    f("purchase", purchase);
    f("startDelay", startDelay);
    f("showAds", showAds);
    f("userId", userId);
    f("language", language);
    f("country", country);
    f("device", device);
  }
};

class RemoteSettingsFile final : public Entity, public RemoteSource {
 public:
  static constexpr float kNeverStarts = -1;

  // An empty path gives the stand-in without items. Throws LaunchError, naming the file and the line and column,
  // when the file cannot be read or is not JSON, and when it is not one object of members.
  static std::unique_ptr<RemoteSettingsFile> Open(const std::string& path);
  // The same from text; `source` names it in messages.
  RemoteSettingsFile(std::string_view text, std::string source);
  RemoteSettingsFile();
  RemoteSettingsFile(const RemoteSettingsFile&) = delete;
  RemoteSettingsFile& operator=(const RemoteSettingsFile&) = delete;
  ~RemoteSettingsFile() override;

  const PlatformSettings& Platform() const { return _platform; }
  bool HasStarted() const { return _hasStarted; }

  int SubscribeOnInitFinishedEvent(Owner owner, Action handler) override;
  void UnSubscribeOnInitFinishedEvent(int subscription) override;
  // Until the start is reported the service has no items, as the real one has none before it has started.
  void LayItemOver(std::string_view typeName, void* item, const Ombrelix::FieldType& type) override;
  std::string GetPlayerCohortName() const override;

 private:
  struct Items;

  void TakePlatform();
  void ScheduleStart();
  void Start();

  std::string _source;
  std::unique_ptr<Items> _items;
  PlatformSettings _platform;
  bool _hasStarted = false;
  Event<> _initFinished;
};

}  // namespace popcomb
