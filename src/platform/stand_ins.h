// Puts the local stand-ins for the publisher's services in place: one node that outlives every scene, with the
// ads, store, analytics and privacy screen on it, bound as the services in use.
//
//   Platform::Settings() = remote->Platform();
//   InstallStandIns({.eventsFile = Paths::Data() + "/" + kEventsFileName,
//                    .catalogue = ReadStoreCatalogue(Paths::Content() + "/" + kCatalogueFile)});
//   Orvane::UseRemoteSource(remote.get());  // and UseGameData once the project installer has bound it
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "platform/local_ads.h"
#include "platform/local_analytics.h"
#include "platform/local_privacy.h"
#include "platform/local_store.h"

namespace popcomb {

struct StandInOptions {
  // Empty keeps the events in memory only.
  std::string eventsFile;
  std::vector<StoreProduct> catalogue;
};

// The events file's name in the data folder.
inline constexpr const char* kEventsFileName = "events.jsonl";
// The catalogue's place under the content folder.
inline constexpr const char* kCatalogueFile = "platform/store_catalogue.json";

struct StandIns {
  Ref<Node> node;
  Ref<LocalAds> ads;
  Ref<LocalStore> store;
  Ref<LocalAnalytics> analytics;
  Ref<LocalPrivacy> privacy;
};

// The stand-ins read Platform::Settings whenever they are asked, so those may be set before or after.
StandIns InstallStandIns(const StandInOptions& options);
// The stand-ins of this run, or empty handles.
const StandIns& InstalledStandIns();

// For the playtest driver: {"do":"platform", ...} lays its members over this run's settings (throwing
// std::runtime_error that names a wrong one), and {"do":"events"} reads what was recorded after `cursor`, which
// moves past it. Nothing is recorded before the stand-ins are in place.
void SetPlatformOutcomes(std::string_view requestText);
std::vector<RecordedEvent> RecordedEventsSince(uint64_t& cursor);

}  // namespace popcomb
