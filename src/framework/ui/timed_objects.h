// Objects that time themselves: one that shows after a delay, one that copies a template inside itself, one that
// goes after a delay, and two that outlive their scene (one of them only once over the whole run).
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb::Ombrelix {

// Hidden when made, shown `delay` seconds later.
class ActiveAfterDelay final : public Component {
 public:
  float delay = 0;

  void OnWake() override;
  void ActiveNow();
};

// 0.1 s after start, a copy of `target` as its own child at local position zero.
class CopyObjectInside final : public Component {
 public:
  static constexpr double kDelaySeconds = 0.1;

  Template target;

  void OnFirstFrame() override;
};

class DestroySelfAfterDelay final : public Component {
 public:
  float DelayTillDestroy = 2;

  void OnFirstFrame() override;
};

// Survives scene loads.
class dontDistroy final : public Component {  // NOLINT(readability-identifier-naming)
 public:
  void OnFirstFrame() override;
};

// The first copy lives over the whole run; every later one removes its own object.
class DuplicateEventSystemChecker final : public Component {
 public:
  static inline Ref<DuplicateEventSystemChecker> Instance;

  void OnWake() override;
};

}  // namespace popcomb::Ombrelix
