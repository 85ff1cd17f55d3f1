/*
 * Keeps a per-run registry of pools and moves nodes between a pool's idle stack and the scene.
 * CreatePool registers a pool by template name and subscribes to the pool's own events, and those
 * listeners maintain the registry as instances are made and disposed. Pop takes from the stack and
 * creates only when it is empty, while Push returns a node to the shared container. DisposePool
 * empties the stack and frees the template name for a new pool.
 */
#include "framework/pools/scene_object_pool.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "framework/core/resources.h"

namespace popcomb::Ombrelix {
namespace {

// The vector owns the pools and the maps only refer to them. Nothing here removes a pool from the
// vector, so a disposed one still exists for the instances that were out at the time.
struct Pools {
  std::vector<std::unique_ptr<SceneObjectPool>> all;
  std::map<std::string, Ref<SceneObjectPool>, std::less<>> byTemplate;
  std::map<std::pair<uint32_t, uint32_t>, Ref<SceneObjectPool>> byInstance;
  Ref<Node> container;
};

Pools& State() { return PerRun<Pools>(); }

// Both parts are needed: two nodes that used one slot at different generations would share a key
// made of the slot alone.
std::pair<uint32_t, uint32_t> KeyOf(Ref<Node> instance) {
  const EntityId id = instance.Identity();
  return {id.slot, id.generation};
}

Ref<Node> Container() {
  Pools& pools = State();
  // Covers the first use and also a container that has been destroyed since, as its reference then
  // tests empty.
  if (!pools.container) {
    pools.container = NewNode("PoolContainer");
    pools.container->MakePersistent();
  }
  return pools.container;
}

}  // namespace

Ref<SceneObjectPool> SceneObjectPool::CreatePool(std::string_view templateName) {
  if (!Resources::FindTemplate(templateName)) {
    Log::Error("No template {} to make a pool of", templateName);
    return {};
  }
  Pools& pools = State();
  if (pools.byTemplate.find(templateName) != pools.byTemplate.end()) {
    throw std::invalid_argument("A pool of " + std::string(templateName) + " exists already");
  }
  Container();
  pools.all.push_back(std::make_unique<SceneObjectPool>(std::string(templateName)));
  const Ref<SceneObjectPool> pool = pools.all.back().get();
  pools.byTemplate.emplace(std::string(templateName), pool);
  // Added before the pool is handed to the caller, so no instance can be created without its entry
  // in byInstance.
  pool->OnInstanceCreated.Add(pool, [pool](Ref<Node> instance) { State().byInstance[KeyOf(instance)] = pool; });
  pool->OnInstanceDisposed.Add(pool, [](Ref<Node> instance) { State().byInstance.erase(KeyOf(instance)); });
  pool->OnPoolDisposed.Add(pool, [pool] {
    auto& byTemplate = State().byTemplate;
    const auto found = byTemplate.find(pool->GetTemplate());
    // After a disposal the same template may get a new pool. Disposing the old one once more must
    // not unregister its successor, hence the comparison.
    if (found != byTemplate.end() && found->second == pool) byTemplate.erase(found);
  });
  return pool;
}

Ref<SceneObjectPool> SceneObjectPool::GetPoolOfTemplate(std::string_view templateName) {
  const auto& byTemplate = State().byTemplate;
  const auto found = byTemplate.find(templateName);
  return found == byTemplate.end() ? Ref<SceneObjectPool>() : found->second;
}

Ref<SceneObjectPool> SceneObjectPool::GetPoolOfInstance(Ref<Node> instance) {
  const auto& byInstance = State().byInstance;
  const auto found = byInstance.find(KeyOf(instance));
  return !instance || found == byInstance.end() ? Ref<SceneObjectPool>() : found->second;
}

SceneObjectPool::SceneObjectPool(std::string templateName) : _template(std::move(templateName)) {}

void SceneObjectPool::Allocate(int count) {
  for (int i = 0; i < count; ++i) Create();
}

// Leaves the new instance hidden on top of the stack, which is where Pop looks for it straight
// afterwards. The template is looked up by name each time, and nothing is added to the stack if it
// is gone.
void SceneObjectPool::Create() {
  const Template* source = Resources::FindTemplate(_template);
  if (!source) throw std::runtime_error("The template " + _template + " of a pool is gone");
  const Ref<Node> instance = Instantiate(*source, Vec3(0), kNoRotation, Container());
  // Every instance answers to the template's own name.
  instance->SetName(_template);
  instance->SetActive(false);
  _sceneObjectPool.push_back(instance);
  OnInstanceCreated(instance);
}

Ref<Node> SceneObjectPool::Pop(Vec3 position, Quat rotation, Ref<Node> parent) {
  // An idle instance that was destroyed from outside is passed over.
  while (!_sceneObjectPool.empty() && !_sceneObjectPool.back()) _sceneObjectPool.pop_back();
  if (_sceneObjectPool.empty()) Create();
  const Ref<Node> instance = _sceneObjectPool.back();
  _sceneObjectPool.pop_back();
  instance->SetParent(parent);
  instance->SetPosition(position);
  instance->SetRotation(rotation);
  // Activated only once parent and pose are set, so code that runs on enabling finds the node in
  // its place.
  instance->SetActive(true);
  OnInstancePopped(instance);
  return instance;
}

// Expects a live instance that is not idle already, since each push adds one stack entry and Pop
// hands out each entry once.
void SceneObjectPool::Push(Ref<Node> instance) {
  instance->SetParent(Container());
  instance->SetActive(false);
  _sceneObjectPool.push_back(instance);
  OnInstancePushed(instance);
}

void SceneObjectPool::DisposePool() {
  while (!_sceneObjectPool.empty()) {
    const Ref<Node> instance = _sceneObjectPool.back();
    _sceneObjectPool.pop_back();
    if (!instance) continue;
    Destroy(instance);
    OnInstanceDisposed(instance);
  }
  OnPoolDisposed();
}

}  // namespace popcomb::Ombrelix
