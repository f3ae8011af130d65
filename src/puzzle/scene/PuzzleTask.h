// The root of the scene "Puzzle", in which every battle runs. It holds the next battle's
// start data (the class-wide fields it inherits), steps its phases once a frame: prepares
// the scene's services, runs the start task, then adds the battle controller to the task
// runner and waits for it to finish; and it offers the board touch helpers over the input.
// The battle and the choice of the next scene belong to the controller.
#pragma once

#include <memory>
#include <vector>

#include "core/SingletonComponent.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/TaskBase.h"
#include "engine/Math.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "puzzle/PuzzleStartData.h"

namespace Qel::Domain::Hero {
class HeroList;
}
namespace Qel::Battle {
class EndlessMain;
}

namespace Qel::Puzzle {

class PuzzleSerializeFieldManager;
class PuzzleStartTask;

class PuzzleTask : public SingletonComponent<PuzzleTask>, public PuzzleStartData {
public:
    enum PhaseArea {
        PhaseAreaInit = 0,
        PhaseAreaOverkillDownload = 1,
        PhaseAreaSave = 2,
        PhaseAreaStartInit = 3,
        PhaseAreaStart = 4,
        PhaseAreaPuzzleInit = 5,
        PhaseAreaPuzzle = 6,
        PhaseAreaPuzzleGameOver = 7,
        PhaseAreaCatch = 8,
        PhaseAreaEnding = 9,
        PhaseAreaTrainingInit = 10,
        PhaseAreaTraining = 11,
        PhaseAreaPreFinish = 12,
        PhaseAreaFinish = 13,
    };
    static constexpr const char* kSceneName = "Puzzle";
    static constexpr const char* kUnsentResultScene = "WorldMapNew";

    PuzzleTask();
    ~PuzzleTask() override;

    // The scene's root, found by type on first use; "PuzzleTask Instance Error" without one.
    static PuzzleTask* Instance();

    static bool IsNormal() { return s_difficulty == 0; }
    static bool IsEvent() { return EventId != 0; }

    // --- Touch helpers over the input service ---
    static bool IsTouchScreen(TouchState state);
    static bool IsTouchScreen(TouchState state, float& x, float& y);
    static bool IsDrag(eng::Vec3& slidePos);

    // Installs the roster's view of the start data (names, training) for this process.
    static void InstallBattleStartInfo();

    // --- Read-outs ---
    PhaseArea GetPhase() const { return phase; }
    PuzzleStartTask* StartTask() const { return startTask.get(); }
    Battle::EndlessMain* MainTask() const { return mainTask.get(); }
    PuzzleSerializeFieldManager* Registry() const { return _puzzleSerializeFieldManager.Get(); }
    bool IsCatch() const { return bCatch; }
    bool IsEnding() const { return mEnding; }
    bool IsEventBattle() const { return mEvent; }
    float TotalTime() const { return totalTime; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void Initialize();
    // A finished battle task: the end flags, then its removal.
    void FinishBattle();
    // Queues a task's removal and keeps it alive until the runner has let it go.
    void Retire(std::unique_ptr<TaskBase> task);
    void ForgetRetired();

    eng::Ref<PuzzleSerializeFieldManager> _puzzleSerializeFieldManager;
    Domain::Hero::HeroList* m_pHeroList = nullptr;
    PhaseArea phase = PhaseAreaInit;
    std::unique_ptr<PuzzleStartTask> startTask;
    std::unique_ptr<Battle::EndlessMain> mainTask;
    std::vector<std::unique_ptr<TaskBase>> retired_;
    bool mEvent = false;
    bool mEnding = false;
    bool bCatch = false;
    float totalTime = 0;
    bool detoured_ = false;
};

}  // namespace Qel::Puzzle
