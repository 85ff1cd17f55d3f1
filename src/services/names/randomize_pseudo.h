// Draws names for simulated opponents from a name pool: the weekly and league leaderboards, the episode race and
// the pool duel's match search.
//
//   const std::vector<std::string> rivals = RandomizePseudo::GetRandomPseudos(&pool, 4, false, 1, 10);
//
// The draws need nothing of the component; the component is the one scene object that stands for the service.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "services/names/pseudo_pool.h"

namespace popcomb {

class RandomizePseudo : public Component {
 public:
  static inline Ref<RandomizePseudo> instance;

  // Empty when there is no pool or it holds no names; otherwise the pool's draw within the bounds.
  static std::string GetRandomPseudo(const PseudoPool* _list, int _minCharacterCount, int _maxCharacterCount);
  // `_numberRequired` names. Without duplicates a small pool gives fewer, after a log line. The length bounds are
  // taken and not applied: every caller's pool fits them.
  static std::vector<std::string> GetRandomPseudos(const PseudoPool* _list, int _numberRequired, bool _duplicateAllowed,
                                                   int _minCharacterCount, int _maxCharacterCount);

  // The first copy becomes the instance; a later one removes its node.
  void OnWake() override;
};

// Shows the draw: ten names without duplicates, each logged, when it first runs.
class GeneratePseudoExample : public Component {
 public:
  static constexpr int kExampleCount = 10;

  PseudoPool pseudosPool;
  std::vector<std::string> names;

  void OnFirstFrame() override;
};

}  // namespace popcomb
