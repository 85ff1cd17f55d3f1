/*
 * Fills one queue of inactive copies per tag on waking, then serves each spawn by moving the front
 * copy to the back, so spawning itself instantiates nothing. Hiding goes through the same queues
 * and leaves their order alone.
 */
#include "framework/pools/object_pooler_script.h"

#include "engine/core/log.h"

namespace popcomb::Ombrelix {
namespace {

constexpr const char* kTagNotFound = "Tag Not Found ";

}  // namespace

void ObjectPoolerScript::OnWake() {
  Instance = this;
  for (const Pool& pool : pools) {
    // Entries that repeat a tag share one queue: sizes 3 and 2 give a rotation of 5.
    std::deque<Ref<Node>>& queue = poolDictionary[pool.tag];
    for (int i = 0; i < pool.size; ++i) {
      const Ref<Node> copy = Instantiate(pool.prefab, node);
      copy->SetActive(false);
      queue.push_back(copy);
    }
  }
}

Ref<Node> ObjectPoolerScript::SpawnFromPool(const std::string& tag) {
  const auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) {
    Log::Warning("{}{}", kTagNotFound, tag);
    return {};
  }
  std::deque<Ref<Node>>& queue = found->second;
  // A copy destroyed by its user leaves the rotation.
  std::erase_if(queue, [](const Ref<Node>& copy) { return !copy; });
  if (queue.empty()) return {};
  const Ref<Node> copy = queue.front();
  queue.pop_front();
  // Components are told before the copy is activated, so they can reset their state first; a copy
  // that is still in use is already active here.
  for (const Ref<IPooledObject> pooled : copy->GetAll<IPooledObject>()) pooled->onObjectSpawn();
  copy->SetActive(true);
  queue.push_back(copy);
  return copy;
}

void ObjectPoolerScript::HideAllPoolObjects(const std::string& tag) {
  const auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end()) {
    Log::Warning("{}{}", kTagNotFound, tag);
    return;
  }
  for (const Ref<Node> copy : found->second) {
    if (copy) copy->SetActive(false);
  }
}

}  // namespace popcomb::Ombrelix
