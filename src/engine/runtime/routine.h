#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/future.h"
#include "engine/base/ref.h"
#include "engine/runtime/time.h"

// Waiting is a coroutine. Its return type says whose life it shares:
//
//   Routine   begins with `Start(...)` on a component, and stops when that component's object is switched off
//   Async     a method of a component; begins when called, and goes on until the component is destroyed
//   Detached  a free function; begins when called, goes on until the app quits, and holds `Ref`s to what it needs
//
// Each runs at once up to its first wait. Take parameters by value, and never make a capturing lambda a coroutine.

namespace corvessa {

class Component;
class Task;

// What can follow `co_await`, besides a `Future` and another `Routine` (which then runs as part of this one).
// A wait for time ends in the first later frame in which that much has passed.

struct NextFrame {};
/// Later in this frame: after tweens and animation, before destruction and drawing.
struct EndOfFrame {};
/// Game time.
struct Seconds {
    double seconds;
};
/// Real time.
struct RealSeconds {
    double seconds;
};
/// Real time, in milliseconds.
struct Milliseconds {
    double milliseconds;
};
/// Tests at once, and then in every frame.
struct Until {
    std::function<bool()> condition;
};

/// A routine that has been started. Tests false once it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task);

    explicit operator bool() const;
    /// It is not resumed again. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<Task> task_;
};

class Routine;

namespace coroutines {

/// What a suspended routine waits for, and until when.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition;
};

Task& Register(std::coroutine_handle<> root, Component* owner, bool stopsWithObject);
void Suspend(Task& task, std::coroutine_handle<> at, Wait wait);
void LogFailure(const Task& task);

/// Suspends the awaiting routine until its wait is over.
struct WaitAwaiter {
    Task* task;
    Wait wait;

    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(std::coroutine_handle<> at) { Suspend(*task, at, std::move(wait)); }
    void await_resume() const {}
};

/// Suspends the awaiting routine until the future is settled, and hands on its value.
template <class T>
struct FutureAwaiter : WaitAwaiter {
    Future<T> future;

    T await_resume() const { return future.Value(); }
};

struct RoutineAwaiter;

/// What the three kinds share: the task that the coroutine runs in, and everything that it can wait for.
struct Promise {
    using Kind = Wait::Kind;

    Task* task = nullptr;

    void return_void() const {}

    WaitAwaiter await_transform(NextFrame) const { return {task, {Kind::Frame}}; }
    WaitAwaiter await_transform(EndOfFrame) const { return {task, {Kind::EndOfFrame}}; }
    WaitAwaiter await_transform(Seconds s) const { return {task, {Kind::GameTime, Time::Now() + s.seconds}}; }
    WaitAwaiter await_transform(RealSeconds s) const { return {task, {Kind::RealTime, Time::RealNow() + s.seconds}}; }
    WaitAwaiter await_transform(Milliseconds s) const { return await_transform(RealSeconds{s.milliseconds / 1000}); }
    WaitAwaiter await_transform(Until u) const { return {task, {Kind::Condition, 0, std::move(u.condition)}}; }
    RoutineAwaiter await_transform(Routine routine) const;

    template <class T>
    FutureAwaiter<T> await_transform(const Future<T>& future) const {
        return {await_transform(Until{[future] { return future.Ready(); }}), future};
    }
};

/// For the kinds that begin when they are called. The scheduler owns the coroutine from before its first stretch.
template <class Result, class Self>
struct EagerPromise : Promise {
    Component* owner = nullptr;

    Result get_return_object() {
        task = &Register(std::coroutine_handle<Self>::from_promise(static_cast<Self&>(*this)), owner, false);
        return {};
    }
    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void unhandled_exception() const { LogFailure(*task); }
};

}  // namespace coroutines

/// Steps that do nothing until a component starts them or another coroutine awaits them.
class [[nodiscard]] Routine {
public:
    struct promise_type : coroutines::Promise {
        /// The coroutine that awaits this one, if any. It takes over at the end, and gets any exception.
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller ? ended.promise().caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void unhandled_exception() {
            failure = std::current_exception();
            if (!caller) coroutines::LogFailure(*task);
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Component;
    friend struct coroutines::RoutineAwaiter;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

/// The return type of a component's asynchronous method.
struct Async {
    struct promise_type : coroutines::EagerPromise<Async, promise_type> {
        template <std::derived_from<Component> Owner, class... Args>
        explicit promise_type(Owner& self, const Args&...) {
            owner = &self;
        }
    };
};

/// The return type of work that has to outlive whoever began it.
struct Detached {
    struct promise_type : coroutines::EagerPromise<Detached, promise_type> {};
};

/// Runs an awaited routine as part of the awaiting one, which resumes when it ends.
struct coroutines::RoutineAwaiter : std::suspend_always {
    Task* task;
    Routine routine;

    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        routine.handle_.promise().task = task;
        routine.handle_.promise().caller = caller;
        return routine.handle_;
    }
    void await_resume() const {
        if (const auto& failure = routine.handle_.promise().failure) std::rethrow_exception(failure);
    }
};

inline coroutines::RoutineAwaiter coroutines::Promise::await_transform(Routine routine) const {
    return {{}, task, std::move(routine)};
}

}  // namespace corvessa
