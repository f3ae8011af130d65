// An operation that finishes some frames later (an asset load, a download, a request).
// Routines co_await it; per-frame code polls IsDone(). Nothing here runs on a thread.
#pragma once

namespace eng {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // 0..1; operations that cannot tell report 0 until done.
    virtual float Progress() const { return IsDone() ? 1.f : 0.f; }
};

// An operation completed by whoever owns it (tests, simple adapters over callbacks).
class AsyncFlag final : public AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    float Progress() const override { return done_ ? 1.f : progress_; }
    void SetProgress(float p) { progress_ = p; }
    void Complete() { done_ = true; }

private:
    bool done_ = false;
    float progress_ = 0.f;
};

}  // namespace eng
