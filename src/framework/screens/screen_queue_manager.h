// Runs queued tasks one at a time, lowest priority number first; a task typically opens a screen and completes
// when that screen closes.
//
//   _screenQueueManager->AddToQueue(std::make_unique<ScreenTask<RewardPopup>>(1, properties));
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/delayed_call.h"
#include "framework/injection/di_container.h"

namespace popcomb::Ombrelix {

class IQueueableTask : public Entity {
 public:
  virtual int Priority() const = 0;
  virtual void Execute() = 0;
  // Raised by the task, with itself, when it is done.
  Event<IQueueableTask&> OnComplete;
};

class ScreenQueueManager : public Entity, public Injectable, public IInitializable {
 public:
  // The first task waits this long, so that tasks queued in the same frame are sorted in before it starts.
  static constexpr double ExecutionDelay = 0.003;

  void AddToQueue(std::unique_ptr<IQueueableTask> task);
  void Init() override {}
  bool IsInProgress() const { return _inProgress; }

  void InjectFields(Injector& in) override { in(_diContainer); }

 private:
  void RunNext();
  void Completed(IQueueableTask& task);

  Ref<DiContainer> _diContainer;
  std::vector<std::unique_ptr<IQueueableTask>> _queue;
  std::unique_ptr<IQueueableTask> _running;
  // Kept until the next task ends: it is still raising its completion when it is replaced.
  std::unique_ptr<IQueueableTask> _finished;
  int _completionListener = 0;
  bool _inProgress = false;
};

}  // namespace popcomb::Ombrelix
