// What the game asks of the publisher's remote configuration: whether it has started, and its item of a record
// type laid over that record's defaults. The SDK facade implements it; the local stand-in in platform/ does too.
//
//   const LivesConfig lives = GetItemOrDefault<LivesConfig>(source);
//   const std::vector<BRRaceConfig> races = GetItemsOrDefaults<BRRaceConfig>(source);
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "framework/data/record.h"
#include "services/remote/remote_check.h"

namespace popcomb {

class RemoteSource {
 public:
  // `handler` runs once, when the service has started: inside this call when it has already. The number is for
  // UnSubscribeOnInitFinishedEvent, which removes a handler that has not run yet.
  virtual int SubscribeOnInitFinishedEvent(Owner owner, Action handler) = 0;
  virtual void UnSubscribeOnInitFinishedEvent(int subscription) = 0;

  // Lays the service's item named `typeName` over `item`, which holds its defaults: fields the item leaves out
  // keep them, a list it gives replaces the list, and a field of the wrong kind is logged by name and keeps its
  // default. Does nothing when the service has no such item. `type` is a record, or a list of records.
  virtual void LayItemOver(std::string_view typeName, void* item, const Ombrelix::FieldType& type) = 0;

  // The player's test cohort, for the log.
  virtual std::string GetPlayerCohortName() const = 0;

 protected:
  RemoteSource() = default;
  RemoteSource(const RemoteSource&) = default;
  RemoteSource& operator=(const RemoteSource&) = default;
  ~RemoteSource() = default;
};

namespace detail {
template <class T>
void CheckRemoteItem(T& item, std::string name) {
  if constexpr (requires(const RemoteCheck& check) { item.Check(check); }) item.Check(RemoteCheck(std::move(name)));
}
}  // namespace detail

// A record of that type in every case: the remote item's values where it has them, else the defaults. Values that
// the record's readers cannot work with (its Check) are logged and go back to their defaults.
template <class T>
T GetItemOrDefault(RemoteSource& source) {
  T item;
  const std::string name = ShortTypeName(typeid(T));
  source.LayItemOver(name, &item, Ombrelix::kFieldType<T>);
  detail::CheckRemoteItem(item, name);
  return item;
}

// The remote list, possibly empty; each entry starts from the record's defaults.
template <class T>
std::vector<T> GetItemsOrDefaults(RemoteSource& source) {
  std::vector<T> items;
  const std::string name = ShortTypeName(typeid(T));
  source.LayItemOver(name, &items, Ombrelix::kFieldType<std::vector<T>>);
  for (size_t i = 0; i < items.size(); ++i) detail::CheckRemoteItem(items[i], name + "[" + std::to_string(i) + "]");
  return items;
}

}  // namespace popcomb
