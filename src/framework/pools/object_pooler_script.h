// A pool of scene objects by tag, made once when the pooler wakes: each tag's copies are hidden children of the
// pooler, handed out in strict rotation. After `size` spawns the first copy comes round again, whether or not it
// is still in use, so a pool's size is the most that may show at once.
//
//   const Ref<Node> puff = ObjectPoolerScript::Instance->SpawnFromPool("Puff");
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb::Ombrelix {

// Implemented by a pooled object's component that wants to know when it is handed out.
class IPooledObject {
 public:
  virtual void onObjectSpawn() = 0;

 protected:
  ~IPooledObject() = default;
};

struct Pool {
  std::string tag;
  Template prefab;
  int size = 0;
};

class ObjectPoolerScript final : public Component {
 public:
  static inline Ref<ObjectPoolerScript> Instance;

  // Set in the scene.
  std::vector<Pool> pools;
  std::map<std::string, std::deque<Ref<Node>>> poolDictionary;

  // The next copy of the tag's pool, shown; none, with a warning, for a tag no pool has.
  Ref<Node> SpawnFromPool(const std::string& tag);
  void HideAllPoolObjects(const std::string& tag);

  void OnWake() override;
};

}  // namespace popcomb::Ombrelix
