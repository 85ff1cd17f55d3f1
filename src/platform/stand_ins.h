// Puts the local stand-ins for the publisher's services in place: one node that outlives every scene, with the
// ads, store, analytics and SDK core on it, bound as the services in use.
//
//   InstallStandIns({.eventsFile = Paths::Data() + "/events.jsonl", .catalogue = ReadStoreCatalogue(path)});
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "platform/local_ads.h"
#include "platform/local_analytics.h"
#include "platform/local_sdk.h"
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
  Ref<LocalSdk> sdk;
};

// Reads the settings as they are now (Platform::Settings); set those first. A remote-configuration client is
// left to whoever brings one.
StandIns InstallStandIns(const StandInOptions& options);
// The stand-ins of this run, or empty handles.
const StandIns& InstalledStandIns();

// For the playtest driver: {"do":"platform", ...} lays its members over this run's settings (throwing
// std::runtime_error that names a wrong one), and {"do":"events"} reads what was recorded after `cursor`, which
// moves past it. Nothing is recorded before the stand-ins are in place.
void SetPlatformOutcomes(std::string_view requestText);
std::vector<RecordedEvent> RecordedEventsSince(uint64_t& cursor);

}  // namespace popcomb
