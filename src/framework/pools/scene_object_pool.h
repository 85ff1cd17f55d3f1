// A pool of scene objects made from one named template (Resources). Idle instances wait hidden under one
// persistent container; the one given back last is taken first.
//
//   const Ref<SceneObjectPool> pool = SceneObjectPool::CreatePool("Sparkle");
//   const Ref<Node> sparkle = pool->Pop(position, kNoRotation, effects);
//   pool->Push(sparkle);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "framework/pools/pool_base.h"

namespace popcomb::Ombrelix {

class SceneObjectPool : public PoolBase<Ref<Node>> {
 public:
  // A second pool for one template throws; an unknown template is logged and gives none.
  static Ref<SceneObjectPool> CreatePool(std::string_view templateName);
  static Ref<SceneObjectPool> GetPoolOfTemplate(std::string_view templateName);
  // Also for an instance that was out when its pool was disposed.
  static Ref<SceneObjectPool> GetPoolOfInstance(Ref<Node> instance);

  explicit SceneObjectPool(std::string templateName);

  void Allocate(int count);
  // Active, under `parent` (or a root of the persistent scene), at that world pose.
  Ref<Node> Pop(Vec3 position, Quat rotation, Ref<Node> parent = {});
  void Push(Ref<Node> instance);
  const std::string& GetTemplate() const { return _template; }
  // Destroys the idle instances; those that are out stay where they are.
  void DisposePool() override;

 private:
  void Create();

  std::vector<Ref<Node>> _sceneObjectPool;
  std::string _template;
};

}  // namespace popcomb::Ombrelix
