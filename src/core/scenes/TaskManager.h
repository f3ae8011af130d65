// The puzzle scene's task runner: after all ordinary updates of a frame it retires the tasks
// queued for removal, starts the queued ones, then processes and draws every task in the
// order it was added. Queue changes made during a task's process wait for the next frame.
// The runner only points at its tasks; their creators own them.
#pragma once

#include <vector>

#include "core/scenes/TaskBase.h"
#include "engine/Component.h"

namespace Qel {

class TaskManager : public eng::Component {
public:
    // The scene's runner, found by type; "TaskManager Instance Error" when there is none.
    static TaskManager* Instance();

    void Start() override { Initialize(); }
    // After every ordinary update of the frame.
    void LateUpdate() override;

    // The component's start; the first step starts the runner itself when nothing did.
    void Initialize();

    // Both queue only; duplicates are allowed here and settled in the step.
    void addTask(TaskBase* pTask);
    void removeTask(TaskBase* pTask);

    // The frame's step; deltaSeconds is the engine's scaled frame time, read once per frame.
    void Step(float deltaSeconds);
    // The app went to the background (true) or came back (false): every running task hears
    // it, queued ones do not. Ignored before Initialize.
    void OnApplicationPause(bool isPause) override;

    const std::vector<TaskBase*>& Tasks() const { return s_tasks; }
    bool IsStarted() const { return started_; }

private:
    bool started_ = false;
    std::vector<TaskBase*> s_tasks;
    std::vector<TaskBase*> s_addlist;
    std::vector<TaskBase*> s_removelist;
};

}  // namespace Qel
