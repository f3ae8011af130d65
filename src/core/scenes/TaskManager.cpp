#include "core/scenes/TaskManager.h"

#include <algorithm>

#include "core/SingletonComponent.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Qel {

TaskManager* TaskManager::Instance() {
    static eng::Ref<TaskManager> slot;
    return Qel::FindInstance(slot, "TaskManager");
}

void TaskManager::LateUpdate() {
    Step(eng::Time::DeltaTime());
}

void TaskManager::Initialize() {
    // The lists exist from construction, so tasks queued before the start are kept.
    started_ = true;
}

void TaskManager::addTask(TaskBase* pTask) {
    if (pTask) s_addlist.push_back(pTask);
}

void TaskManager::removeTask(TaskBase* pTask) {
    if (pTask) s_removelist.push_back(pTask);
}

void TaskManager::Step(float deltaSeconds) {
    if (!started_) Initialize();

    // Removals first, so a task queued for both removal and addition ends up running.
    // finalize pairs with Initialize: it runs once, and only for a task that is running,
    // so a doubled or stray removal cannot release a task twice.
    while (!s_removelist.empty()) {
        TaskBase* task = s_removelist.front();
        s_removelist.erase(s_removelist.begin());
        auto it = std::find(s_tasks.begin(), s_tasks.end(), task);
        if (it == s_tasks.end()) {
            eng::Log::Warning("TaskManager: removal of a task that is not running (" +
                              task->name() + ")");
            continue;
        }
        s_tasks.erase(it);
        task->finalize();
    }

    while (!s_addlist.empty()) {
        TaskBase* task = s_addlist.front();
        s_addlist.erase(s_addlist.begin());
        // A task runs at most once in the list; a second add of a running task is dropped.
        if (std::find(s_tasks.begin(), s_tasks.end(), task) != s_tasks.end()) continue;
        s_tasks.push_back(task);
        task->Initialize();
        task->Loading();
    }

    const float elapsed = deltaSeconds * 1000.0f;
    // The count is read again before every call; the lists only change in the step above.
    for (size_t i = 0; i < s_tasks.size(); ++i) s_tasks[i]->process(elapsed);
    for (size_t i = 0; i < s_tasks.size(); ++i) s_tasks[i]->Draw();
}

void TaskManager::OnApplicationPause(bool isPause) {
    if (!started_) return;
    for (size_t i = 0; i < s_tasks.size(); ++i) s_tasks[i]->SetPause(isPause);
}

}  // namespace Qel
