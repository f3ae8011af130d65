/*
 * Runs the scene as a small state machine that advances at most one phase per Update. Awake
 * readies the start data unless a standalone start takes over, and Start sets the first phase. The
 * phases then set up the scene's helpers, create and initialise the animation, play it until it
 * finishes, and load the next scene. A failed load leaves the playing phase through the error
 * dialog instead. Both ways out set left_, after which Update does nothing.
 */
#include "battle/introduction/Introduction.h"

#include "battle/introduction/IntroductionAnimation.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/assets/TextureLoadManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/TouchIconManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Assets.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/PuzzleUnsentResult.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/scene/PuzzleTask.h"
#include "ui/DialogBoxManager.h"

namespace Qel::Battle {

namespace {
constexpr const char* kCameraPath = "UI Root/Camera";
}

// Constructor and destructor are defined here because the header only declares
// IntroductionAnimation, and unique_ptr needs the full type to delete it.
Introduction::Introduction() = default;
Introduction::~Introduction() = default;

bool Introduction::IsTouchScreen(TouchState stat) {
    const InputManager* input = InputManager::Instance();
    return input && input->IsTouch(stat);
}

void Introduction::DescribeProperties(eng::PropertyTable& /*t*/) {}

void Introduction::Awake() {
    // When this returns true, Start and Update also return at once, so the scene neither sets
    // anything up nor loads the battle.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
    if (detoured_) return;
    PuzzleStartData::FromActiveScene();
    Puzzle::PuzzleTask::InstallBattleStartInfo();
}

void Introduction::Start() {
    if (detoured_) return;
    eng::Log::Info("Introduction: entered");
    // A bare marker is a result already settled; one with its body waits to be sent again.
    Puzzle::PuzzleUnsentResult::ClearBareMarker();
    Puzzle::PuzzleMain::isMirror = false;
    phase = Initialize;
}

void Introduction::InitializeScene() {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    eng::GameObject* camera = eng::GameObject::FindByPath(kCameraPath);
    if (FadeTask* fade = FadeTask::Instance()) {
        eng::GameObject* fadeObj = camera ? camera->Find("FadeObject") : nullptr;
        fade->Initialize(camera, fadeObj ? fadeObj->GetComponent<FadeObject>() : nullptr);
        fade->fadeout(0, nullptr);
        fade->ShowCircleSprite(true);
    }
    eng::Assets::UnloadUnusedAssets();
    if (TouchIconManager* icon = TouchIconManager::Instance()) {
        if (camera) icon->SceneInit(camera);
        icon->ChangeIcon();
    }
    if (TextureLoadManager* textures = TextureLoadManager::Instance()) textures->Init();
    LoadingScene();
}

void Introduction::LoadingScene() {
    eng::GameObject* obj = eng::GameObject::FindByPath("PuzzleTextResourceObj");
    PuzzleTextResource* texts = obj ? obj->GetComponent<PuzzleTextResource>() : nullptr;
    // The scene's own text object comes first; the shared instance serves only when that object or
    // its component is absent.
    if (!texts) texts = PuzzleTextResource::Instance();
    if (texts) texts->Read();
}

void Introduction::LeaveAfterLoadError() {
    DialogBoxManager* dialog = eng::FindObjectOfType<DialogBoxManager>();
    // Update calls this every frame after a failure, so the flag keeps the log entry and the
    // dialog to one each.
    if (!loadErrorShown_) {
        loadErrorShown_ = true;
        eng::Log::Error("Introduction: the heroes could not load");
        if (dialog) {
            dialog->Initialize();
            dialog->InitErrorMessage(std::string(kLoadErrorCode), 0, "");
        }
    }
    // Without a dialog manager nothing can be closed, so the scene leaves at once rather than
    // waiting for ever.
    if (!left_ && (!dialog || dialog->IsEnd())) {
        left_ = true;
        if (FadeTask* fade = FadeTask::Instance()) fade->ReleaseCircleSprite();
        SceneManager::LoadScene(kErrorExitScene);
    }
}

void Introduction::Update() {
    if (detoured_ || left_) return;
    switch (phase) {
        case Initialize:
            InitializeScene();
            m_pIntroductionData = std::make_unique<IntroductionAnimation>();
            phase = Loading;
            break;
        case Loading:
            m_pIntroductionData->Initialize(this);
            if (FadeTask* fade = FadeTask::Instance()) fade->ShowCircleSprite(true);
            phase = Introduction_;
            break;
        case Introduction_:
            // Tested before Process, so an animation whose load failed is not advanced any
            // further.
            if (m_pIntroductionData->IsLoadFailed()) {
                LeaveAfterLoadError();
                break;
            }
            m_pIntroductionData->Process(eng::Time::DeltaTime() * 1000.f);
            if (m_pIntroductionData->Finish()) {
                // From here Animation() returns null, and the next scene is requested one Update
                // later.
                m_pIntroductionData.reset();
                phase = Finish;
            }
            break;
        case Finish:
            if (FadeTask* fade = FadeTask::Instance()) fade->ReleaseCircleSprite();
            eng::Log::Info("Introduction: done, on to the battle");
            // Keeps a further Update, should one come before this scene is gone, from requesting
            // the load again.
            left_ = true;
            SceneManager::LoadScene(kNextScene, PuzzleStartData::Current());
            break;
    }
}

}  // namespace Qel::Battle
