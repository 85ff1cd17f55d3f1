/*
 * Starts a fresh countdown whenever the component is enabled and looks up the node's pool only
 * once the time is up.
 */
#include "framework/pools/push_to_pool_after_delay.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/pools/scene_object_pool.h"

namespace popcomb::Ombrelix {

void PushToPoolAfterDelay::OnEnable() {
  // A node hidden and shown again within the delay would otherwise be pushed by the earlier
  // countdown.
  _waiting.Stop();
  _waiting = StartRoutine(PushLater());
}

Routine PushToPoolAfterDelay::PushLater() {
  co_await Seconds(DespawnAfter);
  const Ref<SceneObjectPool> pool = SceneObjectPool::GetPoolOfInstance(node);
  if (!pool) {
    Log::Error("{} is not from a pool, so it cannot go back to one", node->Name());
    co_return;
  }
  pool->Push(node);
}

}  // namespace popcomb::Ombrelix
