/*
 * Creates one persistent node with the four local services on it, links them to each other and
 * publishes them through Platform::Current(). The set is kept in PerRun storage, where the
 * functions further down find it again; before InstallStandIns has run they meet empty handles
 * there.
 */
#include "platform/stand_ins.h"

#include "engine/core/per_run.h"
#include "platform/platform_settings.h"

namespace popcomb {

StandIns InstallStandIns(const StandInOptions& options) {
  StandIns& standIns = PerRun<StandIns>();
  standIns.node = NewNode("Publisher Stand-ins");
  standIns.node->MakePersistent();
  // Analytics is added first because the ads and the store are each handed its handle below.
  standIns.analytics = standIns.node->Add<LocalAnalytics>();
  standIns.analytics->filePath = options.eventsFile;
  standIns.ads = standIns.node->Add<LocalAds>();
  standIns.ads->analytics = standIns.analytics;
  standIns.store = standIns.node->Add<LocalStore>();
  standIns.store->catalogue = options.catalogue;
  standIns.store->analytics = standIns.analytics;
  standIns.privacy = standIns.node->Add<LocalPrivacy>();

  Platform::Services& services = Platform::Current();
  services.ads = standIns.ads;
  services.store = standIns.store;
  services.analytics = standIns.analytics;
  services.privacy = standIns.privacy;
  return standIns;
}

const StandIns& InstalledStandIns() { return PerRun<StandIns>(); }

void SetPlatformOutcomes(std::string_view requestText) {
  ApplyPlatformMembers(requestText, Platform::Settings(), "do");
}

std::vector<RecordedEvent> RecordedEventsSince(uint64_t& cursor) {
  // Without analytics the list is empty and the cursor stays where it was, so a later call still
  // starts from the same place.
  const Ref<LocalAnalytics> analytics = InstalledStandIns().analytics;
  return analytics ? analytics->EventsSince(cursor) : std::vector<RecordedEvent>();
}

}  // namespace popcomb
