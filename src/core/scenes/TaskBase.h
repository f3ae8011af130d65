// The base of the puzzle scene's tasks (the battle start, the battle itself). The runner
// (TaskManager) steps each task once a frame after the ordinary updates; the code that made
// a task owns it and must queue its removal before destroying it.
#pragma once

#include <string>

namespace Qel {

class TaskBase {
public:
    virtual ~TaskBase() = default;

    // Called once, in the step that takes the task from the add queue.
    virtual void Initialize() {}
    // Called once when a running task is removed (never for a task that did not run).
    virtual void finalize() {}
    // Called right after Initialize in the same step; the runner does not repeat it.
    virtual void Loading() {}
    // Once a frame; elapsed is the frame's scaled time in milliseconds.
    virtual void process(float elapsed) { (void)elapsed; }
    // Once a frame, after every task's process.
    virtual void Draw() {}
    virtual std::string name() const { return {}; }
    // The runner passes the app's background/foreground changes here; it never skips a
    // paused task itself, tasks read the flag.
    virtual void SetPause(bool bVal) { m_bPause = bVal; }

    bool IsPause() const { return m_bPause; }

protected:
    bool m_bPause = false;
};

}  // namespace Qel
