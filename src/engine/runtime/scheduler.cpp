/*
 * Runs coroutines as tasks kept in the order in which they began. Each suspension stores the
 * handle to go on from and the wait that must end first, and the two resume passes pick the tasks
 * that are due. Stopping only sets a mark; the coroutine frame lives on until Sweep destroys it.
 */
#include "engine/runtime/scheduler.h"

#include "engine/base/log.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"

namespace corvessa {

using Kind = coroutines::Wait::Kind;

Task::Task(std::coroutine_handle<> root, Component* owner, bool stopsWithObject)
    : root_(root),
      owner_(owner),
      ownerEpoch_(owner ? owner->routineEpoch_ : 0),
      hasOwner_(owner != nullptr),
      stopsWithObject_(stopsWithObject) {}

Task::~Task() {
    root_.destroy();
}

bool Task::Running() const {
    if (stopped_ || root_.done()) return false;
    // An empty `owner_` can mean a detached routine or an owner that is gone; `hasOwner_` tells
    // them apart.
    if (!hasOwner_) return true;
    const Component* owner = owner_.get();
    // A task begun at epoch 3 counts as ended once its owner's epoch is 4, unless it does not stop
    // with the object.
    return owner && (!stopsWithObject_ || owner->routineEpoch_ == ownerEpoch_);
}

// `at` may belong to a routine awaited by the root, so it is kept apart from `root_`.
void Task::Suspend(std::coroutine_handle<> at, coroutines::Wait wait) {
    suspendedAt_ = at;
    wait_ = std::move(wait);
    suspendedInFrame_ = Time::FrameCount();
}

void Task::LogFailure() const {
    Log::CurrentException(owner_ ? "a routine of " + owner_->Describe() : "a detached routine");
}

void Task::ResumeIfReady() {
    if (!suspendedAt_ || !Running()) return;
    try {
        if (wait_.condition && !wait_.condition()) return;
    } catch (...) {
        LogFailure();
        Stop();
        return;
    }
    // The handle is cleared before resuming, since the coroutine may suspend again inside this
    // call and store a new one, which clearing afterwards would wipe out.
    std::exchange(suspendedAt_, {}).resume();
}

Task& Scheduler::Add(std::coroutine_handle<> root, Component* owner, bool stopsWithObject) {
    return *tasks_.emplace_back(std::make_unique<Task>(root, owner, stopsWithObject));
}

void Scheduler::ResumeDue() {
    const std::uint64_t frame = Time::FrameCount();
    // With the tolerance, a wait until 2.0 is already over at 1.999995.
    const double gameNow = Time::Now() + Time::TOLERANCE, realNow = Time::RealNow() + Time::TOLERANCE;
    // Tasks begun during the pass lie beyond `count` and are left for a later one. Indexing stays
    // valid when Add makes the list grow.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        const coroutines::Wait& wait = task.wait_;
        const bool early = task.suspendedInFrame_ == frame || wait.kind == Kind::EndOfFrame ||
                           (wait.kind == Kind::GameTime && gameNow < wait.until) ||
                           (wait.kind == Kind::RealTime && realNow < wait.until);
        if (!early) task.ResumeIfReady();
    }
}

void Scheduler::ResumeEndOfFrame() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // The frame of suspension is not checked here, so a wait begun in this frame can end in
        // it.
        if (tasks_[i]->wait_.kind == Kind::EndOfFrame) tasks_[i]->ResumeIfReady();
    }
}

void Scheduler::Sweep() {
    // The destructors of a coroutine's locals may begin other coroutines, so they run once the list is whole again.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks_) {
        if (!task->Running()) ended.push_back(std::move(task));
    }
    // Moved-out tasks leave null slots; erasing those keeps the rest in order.
    if (!ended.empty()) std::erase(tasks_, nullptr);
}

void Scheduler::StopAll() {
    for (const auto& task : tasks_) task->Stop();
    Sweep();
}

RoutineHandle::RoutineHandle(Task& task) : task_(task) {}

RoutineHandle::operator bool() const {
    // The handle is weak: once Sweep has destroyed the task it tests false, and Stop does nothing.
    return task_ && task_->Running();
}

void RoutineHandle::Stop() const {
    if (task_) task_->Stop();
}

Task& coroutines::Register(std::coroutine_handle<> root, Component* owner, bool stopsWithObject) {
    return Runtime::Current().scheduler().Add(root, owner, stopsWithObject);
}

void coroutines::Suspend(Task& task, std::coroutine_handle<> at, Wait wait) {
    task.Suspend(at, std::move(wait));
}

void coroutines::LogFailure(const Task& task) {
    task.LogFailure();
}

}  // namespace corvessa
