/*
 * Keeps the bindings in two tables by type, _map for those without an id and _mapWithIds for those
 * with one, and the registrations themselves in _order. Registering writes one table entry for
 * each key of the object and a single entry in _order; unregistering takes them out again.
 * Look-ups go through Find and FindAll, which throw when nothing matches. Inject hands an object
 * an Injector, whose calls come back to those look-ups.
 */
#include "framework/injection/di_container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace popcomb::Ombrelix {
namespace {

std::string MissingMessage(std::type_index type) {
  return "[InjectionFramework] " + Colored(ShortTypeName(type), "red") + " not found in DiContainer";
}

}  // namespace

std::string Colored(std::string_view text, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, text);
}

DiContainer::DiContainer() { RegisterInstance(Ref<DiContainer>(this)); }

DiContainer::~DiContainer() = default;

void DiContainer::RegisterInstance(const ContainerRegistry& registry) {
  // Every key is checked before any is added, so that a refused binding leaves nothing half made.
  if (registry.HasId()) {
    for (const ContainerRegistry::Key& key : registry.Keys()) {
      const auto table = _mapWithIds.find(key.type);
      if (table != _mapWithIds.end() && table->second.find(registry.Id) != table->second.end()) {
        throw DuplicateBindingError("[InjectionFramework] " + Colored(ShortTypeName(key.type), "red") +
                                    " with id:" + Colored(registry.Id, "red") + " is already bound in DiContainer");
      }
    }
  }
  for (const ContainerRegistry::Key& key : registry.Keys()) {
    // The pointer is taken from the key, not from the object: an interface base can lie at another
    // address than the object itself, and Get casts this void pointer straight to the key's type.
    const Held held{key.pointer, registry.Object, registry.RawId()};
    if (registry.HasId()) {
      _mapWithIds[key.type].emplace(registry.Id, held);
    } else {
      _map[key.type].push_back(held);
    }
  }
  _order.push_back({nullptr, registry.Object, registry.RawId()});
}

// Entries without an id are matched by raw identity, which still works when the object is already
// gone. One call takes out one entry for each key, so an object bound twice without an id stays
// bound once after the first call.
void DiContainer::UnregisterInstance(const ContainerRegistry& registry) {
  bool isRemoved = false;
  for (const ContainerRegistry::Key& key : registry.Keys()) {
    if (!registry.HasId()) {
      const auto list = _map.find(key.type);
      if (list == _map.end()) continue;
      std::vector<Held>& held = list->second;
      const auto place = std::find_if(held.begin(), held.end(),
                                      [&registry](const Held& each) { return each.rawId == registry.RawId(); });
      if (place == held.end()) continue;
      held.erase(place);
      isRemoved = true;
      // Emptied lists are dropped, so a type has an entry only while something is bound under it.
      if (held.empty()) _map.erase(list);
      continue;
    }
    const auto table = _mapWithIds.find(key.type);
    if (table == _mapWithIds.end()) continue;
    if (table->second.erase(registry.Id) > 0) isRemoved = true;
    if (table->second.empty()) _mapWithIds.erase(table);
  }
  // When no key matched, _order must stay as it is: the same object may have an entry there from
  // another registration.
  if (!isRemoved) return;
  const auto place = std::find_if(_order.begin(), _order.end(),
                                  [&registry](const Held& each) { return each.rawId == registry.RawId(); });
  if (place != _order.end()) _order.erase(place);
}

// The two tables are not mixed: a service bound only with an id is not found by a look-up without
// one, nor the other way round. The reference points into the table, so it must be used before
// that binding is removed or its list changes.
const DiContainer::Held& DiContainer::Find(std::type_index type, std::string_view id) const {
  if (id.empty()) {
    const auto list = _map.find(type);
    if (list != _map.end() && !list->second.empty()) return list->second.front();
    throw MissingBindingError(MissingMessage(type));
  }
  const auto table = _mapWithIds.find(type);
  if (table == _mapWithIds.end()) throw MissingBindingError(MissingMessage(type));
  const auto found = table->second.find(id);
  if (found == table->second.end()) {
    throw MissingBindingError("[InjectionFramework] " + Colored(ShortTypeName(type), "red") +
                              " with id:" + Colored(id, "red") + " not found in DiContainer");
  }
  return found->second;
}

std::vector<const DiContainer::Held*> DiContainer::FindAll(std::type_index type) const {
  std::vector<const Held*> all;
  if (const auto list = _map.find(type); list != _map.end()) {
    for (const Held& held : list->second) all.push_back(&held);
  }
  if (const auto table = _mapWithIds.find(type); table != _mapWithIds.end()) {
    // The inner map is sorted, so these come in the order of their ids, not of binding: "a" comes
    // before "b" even if it was bound later.
    for (const auto& [id, held] : table->second) all.push_back(&held);
  }
  if (all.empty()) throw MissingBindingError(MissingMessage(type));
  return all;
}

std::vector<Ref<Entity>> DiContainer::GetAllInstances() const {
  std::vector<Ref<Entity>> all;
  for (const Held& held : _order) {
    // An object bound under two ids has two entries in _order but is listed once, at the place of
    // the first.
    const bool isListed =
        std::any_of(all.begin(), all.end(), [&held](const Ref<Entity>& each) { return each == held.object; });
    if (held.object && !isListed) all.push_back(held.object);
  }
  return all;
}

void DiContainer::Inject(Entity& object) {
  auto* injectable = dynamic_cast<Injectable*>(&object);
  // An object that lists no fields is passed over without an error, so callers can hand in
  // anything.
  if (!injectable) return;
  Injector injector(*this);
  try {
    injectable->InjectFields(injector);
  } catch (const std::exception&) {
    Log::Error("[InjectionFramework] Injection error in {}", Colored(ShortTypeName(typeid(object)), "orange"));
    // Rethrown as it is, so a caller can still catch MissingBindingError by its type. Fields
    // filled before the failure keep their new values.
    throw;
  }
}

void DiContainer::InjectAllBehavioursOn(Ref<Node> node) {
  for (const Ref<Component>& component : node->GetAllInChildren<Component>(Hidden::Include)) {
    if (component) Inject(*component);
  }
}

}  // namespace popcomb::Ombrelix
