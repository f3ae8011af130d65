// eng::Routine: a C++20 coroutine that a component hosts and the frame loop resumes once
// per frame (after Update, before LateUpdate). It stops with its host. Inside a routine:
//   co_await eng::NextFrame{};          resume in the next frame
//   co_await eng::WaitSeconds{0.5f};    resume once that much scaled game time has passed
//   co_await eng::WaitUntil{[&]{...}};  resume in the first frame the predicate holds
//   co_await someOperation;             an AsyncOperation (by reference or shared_ptr)
//   co_await OtherRoutine();            run it at once to its first wait, resume after it ends
// Every wait but an already-satisfied WaitUntil/AsyncOperation lasts at least one frame.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/AsyncOperation.h"

namespace eng {

struct NextFrame {};
struct WaitSeconds {
    float seconds = 0.f;
};
// Counts unscaled game time (fixed steps, unaffected by the time scale).
struct WaitRealSeconds {
    float seconds = 0.f;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What the innermost running routine waits for; checked by the frame loop.
    struct Wait {
        enum class Kind { None, Frame, Seconds, RealSeconds, Predicate, Operation, Child };
        Kind kind = Kind::None;
        int frame = 0;         // frame in which the wait began
        double startTime = 0;  // game time (scaled or unscaled) at the start
        double seconds = 0;
        bool negate = false;   // WaitWhile
        std::function<bool()> predicate;
        const AsyncOperation* operation = nullptr;
        std::shared_ptr<const AsyncOperation> keepAlive;
    };

    struct promise_type {
        Wait wait;
        promise_type* parent = nullptr;
        promise_type* child = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Suspend {
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitSeconds w);
        Suspend await_transform(WaitRealSeconds w);
        Suspend await_transform(WaitUntil w);
        Suspend await_transform(WaitWhile w);
        Suspend await_transform(const AsyncOperation& op);
        template <class Op>
            requires std::is_base_of_v<AsyncOperation, Op>
        Suspend await_transform(std::shared_ptr<Op> op) {
            return AwaitShared(std::shared_ptr<const AsyncOperation>(std::move(op)));
        }

        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine&& child);

    private:
        Suspend AwaitShared(std::shared_ptr<const AsyncOperation> op);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return !handle_ || handle_.done(); }

    // Frame-loop side: whether the innermost wait is over, and resuming it. Resume returns
    // false once the routine has finished (rethrowing what escaped it, if anything).
    bool IsReady() const;
    bool Resume();

private:
    explicit Routine(Handle h) : handle_(h) {}
    friend struct promise_type;
    Handle handle_;
};

struct Routine::promise_type::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{std::move(child)};
}

// Identifies a routine started on a component, for StopRoutine. 0 is "none".
using RoutineId = unsigned long long;

}  // namespace eng
