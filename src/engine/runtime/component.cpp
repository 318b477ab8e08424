/*
 * Puts a component's enabled flag into effect through the world, and turns a routine into a task
 * that the scheduler resumes from frame to frame.
 */
#include "engine/runtime/component.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scheduler.h"
#include "engine/runtime/world.h"

namespace corvessa {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Runtime::Current().world().SyncRunning(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (!object_->active()) {
        Log::Debug("A routine of {} did not begin: the object is switched off", Describe());
        return {};
    }
    const auto handle = std::exchange(routine.handle_, {});
    Task& task = coroutines::Register(handle, this, true);
    // The first stretch may already reach a wait, which suspends this task, so it has to be set
    // before the resume.
    handle.promise().task = &task;
    handle.resume();
    return RoutineHandle(task);
}

std::string Component::Describe() const {
    return fmt::format("{} on {}", TypeName(typeid(*this)), object_->Path());
}

}  // namespace corvessa
