/*
 * Drives the puzzle scene from its opening to the end of the battle. Awake and Start settle
 * whether the scene runs here and reset its flags; Update then steps through the phases, first
 * preparing the services, then running a PuzzleStartTask and after it a Battle::EndlessMain. This
 * object owns both tasks, while TaskManager holds plain pointers to them. A finished task
 * therefore passes through Retire and is destroyed by ForgetRetired once the runner no longer
 * lists it.
 */
#include "puzzle/scene/PuzzleTask.h"

#include <algorithm>

#include "battle/controller/EndlessMain.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/assets/TextureLoadManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/TaskManager.h"
#include "core/scenes/TouchIconManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "puzzle/PuzzleUnsentResult.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/scene/PuzzleStartTask.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialManager.h"

namespace Qel::Puzzle {

namespace {
// Function-local, so the slot exists before its first use whatever the order of static
// initialisation.
eng::Ref<PuzzleTask>& Slot() {
    static eng::Ref<PuzzleTask> slot;
    return slot;
}
}  // namespace

PuzzleTask::PuzzleTask() = default;

PuzzleTask::~PuzzleTask() = default;

PuzzleTask* PuzzleTask::Instance() {
    return FindInstance(Slot(), "PuzzleTask");
}

bool PuzzleTask::IsTouchScreen(TouchState state) {
    const InputManager* input = InputManager::Instance();
    return input && input->IsTouch(state);
}

// The position is written even when the touch is not in the asked state; without an input manager
// x and y stay as they were.
bool PuzzleTask::IsTouchScreen(TouchState state, float& x, float& y) {
    const InputManager* input = InputManager::Instance();
    if (!input) return false;
    x = input->GetTouchPos().x;
    y = input->GetTouchPos().y;
    return input->IsTouch(state);
}

// slidePos is filled in whenever input is enabled, so it stands for a drag only if the result is
// true.
bool PuzzleTask::IsDrag(eng::Vec3& slidePos) {
    const InputManager* input = InputManager::Instance();
    if (!input || !input->IsEnable()) return false;
    slidePos = input->GetDragPos();
    return input->GetDragState() == DragState::Drag;
}

// The names are read when these functions are called, not at installation, so a later change of
// s_dungeonName or s_stageName is picked up.
void PuzzleTask::InstallBattleStartInfo() {
    Domain::Hero::HeroList::SetBattleStartInfo({
        .isTraining = [] { return false; },  // no phase of the scene enters training
        .dungeonName = [] { return s_dungeonName; },
        .stageName = [] { return s_stageName; },
    });
}

void PuzzleTask::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("puzzleSerializeFieldManager", &PuzzleTask::_puzzleSerializeFieldManager);
}

void PuzzleTask::Awake() {
    SingletonComponent<PuzzleTask>::Awake();
    // A second instance must not start the scene again or replace the roster's start info.
    if (IsDuplicate()) return;
    // When this is true the standalone start has taken over, and Start and Update do nothing from
    // then on.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
    if (detoured_) return;
    FromActiveScene();
    InstallBattleStartInfo();
    // The tutorial state of the scene follows the stored player status: a battle of the
    // main tutorial has no pause button and the tutorial board.
    GlobalVariable* global = GlobalVariable::Instance();
    TutorialManager* tutorial = TutorialManager::Instance();
    if (global && tutorial && global->GetLoginUserInfo())
        tutorial->ApplyPlayerInfo(*global->GetLoginUserInfo());
}

void PuzzleTask::Start() {
    if (detoured_) return;
    if (PuzzleUnsentResult::ClearBareMarker()) {
        eng::Log::Info("PuzzleTask: an unsent result is pending; back to the world map");
        SceneManager::LoadScene(kUnsentResultScene);
    }
    mEvent = IsEvent();
    // FinishBattle leaves this untouched for a battle that ends paused, so it has to start out
    // false.
    mEnding = false;
    PuzzleMain::isMirror = false;
}

// Runs once, from the first phase. Each service is optional and skipped when absent, so a scene
// with a partial setup still gets through.
void PuzzleTask::Initialize() {
    if (auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity())
        m_pHeroList = heroes->GetHeroList();
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    PuzzleSerializeFieldManager* registry = _puzzleSerializeFieldManager.Get();
    if (FadeTask* fade = FadeTask::Instance()) {
        fade->Initialize(registry ? registry->UiRootCamera() : nullptr,
                         registry ? registry->FadeObj() : nullptr);
        fade->fadeout(0, nullptr);
        fade->ShowCircleSprite(true);
    }
    if (TouchIconManager* icon = TouchIconManager::Instance()) {
        if (registry && registry->UiRootCamera()) icon->SceneInit(registry->UiRootCamera());
        icon->ChangeIcon();
    }
    bCatch = false;
    if (TextureLoadManager* textures = TextureLoadManager::Instance()) textures->Init();
    if (PuzzleEffectManager* effects = PuzzleEffectManager::Instance()) effects->Initialize();
    if (MenuInfoManager* menu = registry ? registry->GetMenuInfoManager() : nullptr) {
        menu->Initialize(MenuButtonType::Dungeon, nullptr, false);
        // The header shows the player as the latest login left him, not the layout's.
        const GlobalVariable* global = GlobalVariable::Instance();
        if (global && global->GetLoginUserInfo()) menu->InitPlayerInfo(*global->GetLoginUserInfo());
    }
    if (PuzzleTextResource* texts = PuzzleTextResource::Instance()) texts->Read();
    // The scene's dialog box starts hidden with its buttons off: left as laid out, their
    // invisible touch boxes would take the touches over the board's upper rows.
    if (eng::GameObject* box = eng::GameObject::FindByPath("UI Root/Camera/Panel/DialogBox"))
        if (auto* dialog = box->GetComponent<DialogBoxManager>()) dialog->Initialize();
    eng::Log::Info("PuzzleTask: the scene's services are prepared");
}

void PuzzleTask::Update() {
    if (detoured_ || IsDuplicate()) return;
    // Comes before the switch, so a task retired in this call is looked at in the next one at the
    // earliest.
    ForgetRetired();
    TaskManager* runner = TaskManager::Instance();
    switch (phase) {
        case PhaseAreaInit:
            Initialize();
            phase = PhaseAreaOverkillDownload;
            break;
        // This phase and the next do no work and take one Update each: the start task is created
        // on the fourth call.
        case PhaseAreaOverkillDownload:
            phase = PhaseAreaSave;
            break;
        case PhaseAreaSave:
            phase = PhaseAreaStartInit;
            break;
        case PhaseAreaStartInit:
            startTask = std::make_unique<PuzzleStartTask>(_puzzleSerializeFieldManager.Get());
            if (runner) runner->addTask(startTask.get());
            if (FadeTask* fade = FadeTask::Instance()) fade->ShowCircleSprite(true);
            phase = PhaseAreaStart;
            break;
        case PhaseAreaStart:
            if (!startTask || !startTask->IsFinish()) break;
            // Moving leaves startTask empty, so OnDestroy will not remove it a second time.
            Retire(std::move(startTask));
            phase = PhaseAreaPuzzleInit;
            break;
        case PhaseAreaPuzzleInit:
            mainTask = std::make_unique<Battle::EndlessMain>(_puzzleSerializeFieldManager.Get());
            if (runner) runner->addTask(mainTask.get());
            if (FadeTask* fade = FadeTask::Instance()) fade->ShowCircleSprite(true);
            phase = PhaseAreaPuzzle;
            break;
        case PhaseAreaPuzzle:
            if (!mainTask || !mainTask->IsFinish()) break;
            FinishBattle();
            // bCatch is set for a normal battle that ended without a pause; event battles and
            // paused ones go straight to PhaseAreaPreFinish.
            phase = bCatch ? PhaseAreaCatch : PhaseAreaPreFinish;
            break;
        case PhaseAreaCatch:
            phase = mEnding ? PhaseAreaEnding : PhaseAreaPreFinish;
            break;
        case PhaseAreaPreFinish:
            phase = PhaseAreaFinish;
            break;
        default:  // the ending, the finish, and the phases no step leads into stay
            break;
    }
}

// Needs a live mainTask, which Update has checked. The time and score are read first, since Retire
// empties the pointer.
void PuzzleTask::FinishBattle() {
    totalTime = mainTask->GetTotalTime();
    if (!mainTask->IsPause() && !mainTask->IsGamePause()) {
        if (!mEvent) bCatch = true;
        // The roster only evaluates the score's rank for the log; nothing is stored.
        eng::Log::Info("PuzzleTask: battle ended with score " +
                       std::to_string(mainTask->GetScore()));
        // Only PhaseAreaCatch looks at mEnding, and an event battle does not get there: dungeon 7,
        // stage 7 leads to PhaseAreaEnding outside events only.
        mEnding = DungeonNo == 7 && StageNo == 7;
    }
    Retire(std::move(mainTask));
}

// The runner may still list the pointer after removeTask, so the task is kept in retired_ instead
// of being freed here.
void PuzzleTask::Retire(std::unique_ptr<TaskBase> task) {
    if (!task) return;
    if (TaskManager* runner = TaskManager::Instance()) runner->removeTask(task.get());
    retired_.push_back(std::move(task));
}

void PuzzleTask::ForgetRetired() {
    TaskManager* runner = TaskManager::Instance();
    // Only addresses are compared. With no runner there is no list to wait for, and all retired
    // tasks are released.
    std::erase_if(retired_, [runner](const std::unique_ptr<TaskBase>& task) {
        if (!runner) return true;
        const auto& tasks = runner->Tasks();
        return std::find(tasks.begin(), tasks.end(), task.get()) == tasks.end();
    });
}

void PuzzleTask::OnDestroy() {
    // The runner goes with the scene; the tasks it still points at must go out first.
    if (TaskManager* runner = TaskManager::Instance()) {
        // Retired tasks need no entry here, because Retire has already called removeTask for them.
        for (TaskBase* task :
             {static_cast<TaskBase*>(startTask.get()), static_cast<TaskBase*>(mainTask.get())})
            if (task) runner->removeTask(task);
    }
    SingletonComponent<PuzzleTask>::OnDestroy();
}

}  // namespace Qel::Puzzle
