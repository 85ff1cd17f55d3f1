/*
 * Injects and sorts each added task, then runs the queue as a chain: RunNext executes the front
 * task, whose OnComplete leads to Completed, which calls RunNext again until nothing is left.
 */
#include "framework/screens/screen_queue_manager.h"

#include <algorithm>

namespace popcomb::Ombrelix {

void ScreenQueueManager::AddToQueue(std::unique_ptr<IQueueableTask> task) {
  _diContainer->Inject(*task);
  _queue.push_back(std::move(task));
  // A stable sort keeps equal priorities in the order they were added: 2, 1, 2 run as second,
  // first, third.
  std::stable_sort(_queue.begin(), _queue.end(),
                   [](const std::unique_ptr<IQueueableTask>& a, const std::unique_ptr<IQueueableTask>& b) {
                     return a->Priority() < b->Priority();
                   });
  // Only the task that finds an idle, empty queue schedules the start; those added before it fires
  // share that call.
  if (!_inProgress && _queue.size() <= 1) DelayedCalls::AfterReal(this, ExecutionDelay, [this] { RunNext(); });
}

void ScreenQueueManager::RunNext() {
  if (_queue.empty()) {
    _inProgress = false;
    return;
  }
  _inProgress = true;
  _running = std::move(_queue.front());
  _queue.erase(_queue.begin());
  // Subscribed before Execute, because a task may complete inside it.
  _completionListener = _running->OnComplete.Add(this, [this](IQueueableTask& task) { Completed(task); });
  _running->Execute();
}

void ScreenQueueManager::Completed(IQueueableTask& task) {
  task.OnComplete.Remove(_completionListener);
  if (_running.get() == &task) _finished = std::move(_running);
  RunNext();
}

}  // namespace popcomb::Ombrelix
