/*
 * Drives nested coroutines whose waits are polled. Awaiting something records a Wait in that
 * coroutine's promise; IsReady follows the child links to the innermost promise and tests its
 * wait, and Resume continues that same coroutine. Awaiting another routine links the two promises
 * and passes control straight to the child, and the final awaiter unlinks them and passes it back.
 * The awaiter in the parent's frame owns the child, so destroying the outer Routine destroys the
 * whole chain.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

namespace eng {

namespace {
using Kind = Routine::Wait::Kind;

Routine::Wait Begin(Kind kind) {
    Routine::Wait w;
    w.kind = kind;
    w.frame = Time::FrameCount();
    return w;
}
}  // namespace

// Clearing the parent's child link makes the parent the innermost routine again before it runs.
// The finished frame stays suspended, so await_resume can still read its error.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        promise_type* parent = p.parent;
        parent->child = nullptr;
        p.parent = nullptr;
        return Handle::from_promise(*parent);
    }
    return std::noop_coroutine();
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
    wait = Begin(Kind::Frame);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitSeconds w) {
    wait = Begin(Kind::Seconds);
    wait.startTime = Time::TimeSinceStart();
    wait.seconds = w.seconds;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = Begin(Kind::RealSeconds);
    wait.startTime = Time::UnscaledTime();
    wait.seconds = w.seconds;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil w) {
    // With ready set the coroutine goes on without suspending, so no wait is recorded. An empty
    // predicate counts as satisfied.
    if (!w.predicate || w.predicate()) return {true};
    wait = Begin(Kind::Predicate);
    wait.predicate = std::move(w.predicate);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitWhile w) {
    if (!w.predicate || !w.predicate()) return {true};
    wait = Begin(Kind::Predicate);
    wait.predicate = std::move(w.predicate);
    wait.negate = true;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(const AsyncOperation& op) {
    if (op.IsDone()) return {true};
    wait = Begin(Kind::Operation);
    // Only the address is kept here, so the operation must outlive the wait; AwaitShared holds a
    // reference instead.
    wait.operation = &op;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::AwaitShared(
    std::shared_ptr<const AsyncOperation> op) {
    if (!op || op->IsDone()) return {true};
    wait = Begin(Kind::Operation);
    wait.operation = op.get();
    wait.keepAlive = std::move(op);
    return {};
}

std::coroutine_handle<> Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.handle_.promise();
    c.parent = &parent.promise();
    parent.promise().child = &c;
    parent.promise().wait = Begin(Kind::Child);
    return child.handle_;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    // Rethrown inside the parent at its co_await, so the parent can catch what escaped the child.
    if (child.handle_ && child.handle_.promise().error)
        std::rethrow_exception(child.handle_.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::IsReady() const {
    if (!handle_ || handle_.done()) return false;
    const promise_type* p = &handle_.promise();
    while (p->child) p = p->child;
    const Wait& w = p->wait;
    const int frame = Time::FrameCount();
    switch (w.kind) {
        case Kind::None:
            return true;  // not started yet
        case Kind::Frame:
            return frame > w.frame;
        case Kind::Seconds:
            // At time scale 1, 0.5 s is 15 frames of 1/30 s; the 1e-6 keeps a small rounding
            // shortfall in the summed time from costing a sixteenth.
            return frame > w.frame && Time::TimeSinceStart() - w.startTime >= w.seconds - 1e-6;
        case Kind::RealSeconds:
            return frame > w.frame && Time::UnscaledTime() - w.startTime >= w.seconds - 1e-6;
        case Kind::Predicate:
            return frame > w.frame && (w.predicate() != w.negate);
        case Kind::Operation:
            return frame > w.frame && w.operation->IsDone();
        case Kind::Child:
            return false;  // the child is the innermost; never reached
    }
    return false;
}

bool Routine::Resume() {
    if (!handle_ || handle_.done()) return false;
    promise_type* p = &handle_.promise();
    while (p->child) p = p->child;
    // Cleared before resuming, because the body may record its next wait during the call.
    p->wait = Wait{};
    Handle::from_promise(*p).resume();
    // The outer handle decides: when a child ends, its parent carries on within the same resume
    // call.
    if (handle_.done()) {
        if (auto error = handle_.promise().error) {
            handle_.promise().error = nullptr;
            std::rethrow_exception(error);
        }
        return false;
    }
    return true;
}

}  // namespace eng
