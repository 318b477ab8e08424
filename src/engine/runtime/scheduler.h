#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/routine.h"

namespace corvessa {

/// One running coroutine, with the routines that it awaits.
class Task final : public Tracked {
public:
    Task(std::coroutine_handle<> root, Component* owner, bool stopsWithObject);
    ~Task() override;

    /// Not ended, not stopped, and its owner is as it needs it.
    bool Running() const;
    void Stop() { stopped_ = true; }
    void Suspend(std::coroutine_handle<> at, coroutines::Wait wait);
    /// Inside a catch block.
    void LogFailure() const;

private:
    friend class Scheduler;

    void ResumeIfReady();

    std::coroutine_handle<> root_, suspendedAt_;
    coroutines::Wait wait_;
    std::uint64_t suspendedInFrame_ = 0;
    Ref<Component> owner_;
    std::uint32_t ownerEpoch_ = 0;
    bool hasOwner_, stopsWithObject_, stopped_ = false;
};

/// Resumes the coroutines whose waits are over, in the order in which they began. A coroutine is destroyed only by
/// `Sweep`, while none is running, so one may stop itself or its owner at any point.
class Scheduler {
public:
    Task& Add(std::coroutine_handle<> root, Component* owner, bool stopsWithObject);

    void ResumeDue();
    void ResumeEndOfFrame();
    void Sweep();
    void StopAll();

private:
    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace corvessa
