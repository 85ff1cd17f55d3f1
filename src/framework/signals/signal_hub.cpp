/*
 * Keeps a per-run table of the signals each object listens to, which RecordListener extends as
 * listeners are added with an attached object. SignalHub::RemoveAllListeners takes an object's
 * entry out of the table and empties the signals named there.
 */
#include "framework/signals/signal_hub.h"

#include <utility>
#include <vector>

#include "engine/core/per_run.h"

namespace popcomb::Ombrelix {
namespace {

// One table for all hubs of the run, by the listening object's identity.
struct ListenerTable {
  std::map<std::pair<uint32_t, uint32_t>, std::vector<Ref<ABaseSignal>>> signalsByObject;
  uint64_t lastHandlerSerial = 0;
};

std::pair<uint32_t, uint32_t> KeyOf(Owner object) {
  const EntityId id = object.Identity();
  return {id.slot, id.generation};
}

}  // namespace

namespace detail {
// Counts up before returning, so the first serial is 1 and 0 stays with method handlers, which
// take none.
uint64_t NextHandlerSerial() { return ++PerRun<ListenerTable>().lastHandlerSerial; }

void RecordListener(Owner attachedObject, Ref<ABaseSignal> signal) {
  PerRun<ListenerTable>().signalsByObject[KeyOf(attachedObject)].push_back(signal);
}
}  // namespace detail

SignalHub::SignalHub() { PerRun<ListenerTable>().signalsByObject.clear(); }

void SignalHub::RemoveAllListeners(Owner attachedObject) {
  auto& table = PerRun<ListenerTable>().signalsByObject;
  const auto found = table.find(KeyOf(attachedObject));
  if (!attachedObject || found == table.end()) return;
  // The list leaves the table before any signal is emptied, so the loop does not depend on the
  // table's entry.
  const std::vector<Ref<ABaseSignal>> signals = std::move(found->second);
  table.erase(found);
  for (const Ref<ABaseSignal> signal : signals) {
    if (signal) signal->RemoveAllListeners();
  }
}

}  // namespace popcomb::Ombrelix
