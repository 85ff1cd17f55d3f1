/*
 * Draws one name or a batch from a pool that the caller owns, and keeps a single scene component
 * as the service's instance. The draws are static and read nothing from that instance, so they
 * work before it wakes. A batch with duplicates repeats the single draw; one without takes names
 * out of a copy.
 */
#include "services/names/randomize_pseudo.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace popcomb {

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* _list, int _minCharacterCount, int _maxCharacterCount) {
  if (_list == nullptr || _list->_strings.empty()) return {};
  return _list->GetRandomString(_minCharacterCount, _maxCharacterCount);
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* _list, int _numberRequired,
                                                           bool _duplicateAllowed, int /*_minCharacterCount*/,
                                                           int /*_maxCharacterCount*/) {
  std::vector<std::string> result;
  if (_list == nullptr || _numberRequired < 1 || _list->_strings.empty()) return result;
  // Only a notice: with 4 names in the pool and 10 asked for, the loop below stops at 4.
  if (static_cast<int>(_list->_strings.size()) < _numberRequired && !_duplicateAllowed) {
    Log::Info("Not enough element in {} to have no duplicate", _list->name);
  }
  if (_duplicateAllowed) {
    // The lower bound is exclusive, so 1 admits names of two characters or more. When none fits,
    // the result still has the full count, made of empty strings.
    for (int i = 0; i < _numberRequired; ++i) result.push_back(GetRandomPseudo(_list, 1, PseudoPool::kNoMaximum));
    return result;
  }
  // Duplicates are ruled out by position: a name listed twice in the pool can come up twice.
  std::vector<std::string> left = _list->_strings;
  for (int i = 0; i < _numberRequired && !left.empty(); ++i) {
    const size_t index = static_cast<size_t>(Random::Range(0, static_cast<int>(left.size())));
    result.push_back(std::move(left[index]));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return result;
}

void RandomizePseudo::OnWake() {
  if (!instance) {
    instance = this;
    return;
  }
  if (instance.Get() != this) Destroy(node);
}

void GeneratePseudoExample::OnFirstFrame() {
  names = RandomizePseudo::GetRandomPseudos(&pseudosPool, kExampleCount, false, 1, PseudoPool::kNoMaximum);
  for (const std::string& name : names) Log::Info("{}", name);
}

}  // namespace popcomb
