/*
 * Boots the persistent services and then leads to a scene. StartStandalone stores the active
 * scene's name and switches to the start scene, where Awake builds the services and StartRoutine
 * waits in turn for download, push token, login, atlases and event tables. The name lives in a
 * static because it has to survive that scene change; if it is set, LoadScene goes there,
 * otherwise a button is made for each scene that can be opened. Work from higher layers is reached
 * through StandaloneStartupHooks, which must be installed before the step that uses them. The
 * cached battle data asset is read when a battle scene is entered.
 */
#include "core/scenes/StandaloneSceneStartupManager.h"

#include <fmt/format.h>

#include <utility>

#include "core/DebugLog.h"
#include "core/HookSlots.h"
#include "core/TimeUtility.h"
#include "core/assets/AtlasManager.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/AppConfig.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupPuzzleData.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Properties.h"
#include "engine/PropertyTable.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"

namespace {
struct PuzzleDataState {
    std::unique_ptr<StandaloneSceneStartupPuzzleData> entity;
};
// A function-local static is built on first use, so the cache does not depend on the order in
// which globals are initialised.
PuzzleDataState& PuzzleData() {
    static PuzzleDataState state;
    return state;
}
}  // namespace

// The cache owns the result: the pointer is valid until ResetEntity or SetEntityForTests replaces
// the object. Failures store nothing, which is why a later call reads the file again.
const StandaloneSceneStartupPuzzleData* StandaloneSceneStartupPuzzleData::Entity() {
    PuzzleDataState& s = PuzzleData();
    if (s.entity) return s.entity.get();
    auto text = eng::Resources::ReadText(kResourcePath);
    if (!text) {
        eng::Log::Error(std::string(kResourcePath) + " not found.");
        return nullptr;
    }
    auto parsed = Qel::JsonMapper::ToObject<StandaloneSceneStartupPuzzleData>(*text);
    if (!parsed) {
        eng::Log::Error(fmt::format("{} is damaged: {}", kResourcePath, parsed.error()));
        return nullptr;
    }
    s.entity = std::make_unique<StandaloneSceneStartupPuzzleData>(std::move(parsed).value());
    return s.entity.get();
}

void StandaloneSceneStartupPuzzleData::ResetEntity() {
    PuzzleData().entity.reset();
}

void StandaloneSceneStartupPuzzleData::SetEntityForTests(
    const StandaloneSceneStartupPuzzleData& data) {
    PuzzleData().entity = std::make_unique<StandaloneSceneStartupPuzzleData>(data);
}

namespace Qel {

// Null data or IsUse off returns the struct's defaults, with eventId 0. Land 3, dungeon 2, stage 5
// with isDarkStage gives "WORLD : 3 - DarkStage" and "2-5".
StandaloneBattleStart StandaloneBattleStart::From(const StandaloneSceneStartupPuzzleData* data) {
    StandaloneBattleStart start;
    if (!data || !data->IsUse) return start;
    start.landId = data->LandId;
    start.dungeonId = data->DungeonId;
    start.stageId = data->StageId;
    start.eventId = data->EventId;
    start.partyId = data->PartyId;
    start.isDarkStage = data->isDarkStage;
    start.dungeonName =
        fmt::format("WORLD : {}{}", start.landId, start.isDarkStage ? " - DarkStage" : "");
    start.stageName = fmt::format("{}-{}", start.dungeonId, start.stageId);
    return start;
}

StandaloneStartupHooks& StandaloneStartupHooks::Get() {
    static StandaloneStartupHooks hooks;
    return hooks;
}

// Assigns over the single instance, so references from Get stay valid but see empty hooks
// afterwards.
void StandaloneStartupHooks::Reset() {
    Get() = StandaloneStartupHooks{};
}

// The list is written by hand: a hook added to the struct needs its own Check line here, or its
// absence goes unreported.
std::vector<std::string> StandaloneStartupHooks::Verify() {
    const StandaloneStartupHooks& h = Get();
    return HookSlots("StandaloneStartupHooks")
        .Check("configureServices", h.configureServices)
        .Check("initGlobalData", h.initGlobalData)
        .Check("initNotificationServices", h.initNotificationServices)
        .Check("initLocalNotifications", h.initLocalNotifications)
        .Check("initMonsterDef", h.initMonsterDef)
        .Check("initAppLog", h.initAppLog)
        .Check("startDownload", h.startDownload)
        .Check("isDownloadEnd", h.isDownloadEnd)
        .Check("isReceivedNotificationToken", h.isReceivedNotificationToken)
        .Check("loginAndLoadHomeData", h.loginAndLoadHomeData)
        .Check("eventCsvLoad", h.eventCsvLoad)
        .Check("isEventCsvLoadEnd", h.isEventCsvLoadEnd)
        .Check("removeTimeOutEvents", h.removeTimeOutEvents)
        .Check("prepareBattle", h.prepareBattle)
        .Check("prepareEvent", h.prepareEvent)
        .Missing();
}

namespace {
// Calling an empty std::function throws, so an uninstalled step has to be tested first.
void Call(const std::function<void()>& step) {
    if (step) step();
}
// An absent wait has nothing to wait for.
bool Done(const std::function<bool()>& test) {
    return !test || test();
}

// An installed hook decides alone; the global variable's token is asked only without one. If
// neither exists the answer stays false, and StartRoutine waits out its full frame limit.
bool PushTokenReceived() {
    const auto& hooks = StandaloneStartupHooks::Get();
    if (hooks.isReceivedNotificationToken) return hooks.isReceivedNotificationToken();
    const auto& token = GlobalVariable::GetHooks().pushToken;
    return token && !token().empty();
}
}  // namespace

// The global instance serves as the mark that start-up has already run. The active name is taken
// before the load is requested, because StartRoutine later uses it to find the way back.
bool StandaloneSceneStartupManager::StartStandalone() {
    if (eng::GameObject::FindByName(kGlobalInstanceName)) return false;
    SceneName = eng::Scenes::ActiveName();
    eng::Log::Info("StartStandalone : " + SceneName);
    SceneManager::LoadScene(kSceneName);
    return true;
}

void StandaloneSceneStartupManager::ResetForTests() {
    SceneName.clear();
    isLoading = false;
}

void StandaloneSceneStartupManager::DescribeProperties(eng::PropertyTable& t) {
    t.Value("globalInstance", &StandaloneSceneStartupManager::_globalInstanceTemplate);
    t.Ref("sceneButtonCanvasObj", &StandaloneSceneStartupManager::_sceneButtonCanvasObj);
    t.Ref("sceneButton", &StandaloneSceneStartupManager::_sceneButton);
    t.Value("sceneButtonSpacing", &StandaloneSceneStartupManager::_sceneButtonSpacing);
}

// False means either that the instance already existed or that it could not be made; a caller that
// must tell them apart looks the object up by name, as MakeGlobalInstance does.
bool StandaloneSceneStartupManager::CreateGlobalInstance(const std::string& templatePath) {
    if (eng::GameObject::FindByName(kGlobalInstanceName)) return false;
    if (eng::GameObject* global = eng::Instantiate(templatePath)) {
        // The existence checks search for this name, so the object gets it whatever the template
        // is called. DontDestroyOnLoad then keeps it through scene changes.
        global->SetName(kGlobalInstanceName);
        eng::DontDestroyOnLoad(global);
        return true;
    }
    // The services below are then missing; each step skips what is not there.
    eng::Log::Error("the global instance template could not be made: " + templatePath);
    return false;
}

// Settings and entity holders come before the services that follow them; keep this order when
// adding a step.
void StandaloneSceneStartupManager::InitializeServices() {
    const auto& hooks = StandaloneStartupHooks::Get();
    Call(hooks.configureServices);
    Call(hooks.initGlobalData);
    Call(hooks.initNotificationServices);
    Call(hooks.initLocalNotifications);
    if (SoundManager* sound = SoundManager::Instance()) {
        // A sound manager that is already running is taken down first, so a repeated call starts
        // it afresh.
        if (sound->IsInitialize()) sound->Destroy();
        sound->Initialize();
    }
    Call(hooks.initMonsterDef);
    Call(hooks.initAppLog);
    if (TouchIconManager* icon = TouchIconManager::Instance()) icon->Initialize();
}

void StandaloneSceneStartupManager::LoadSettings() {
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        global->LoadSystemData();
        global->SetSystemDataParam();
    }
}

// The result of CreateGlobalInstance is ignored on purpose: the lookup at the end returns a new or
// an existing instance alike, and null if there is none. LoadSettings runs after
// InitializeServices so that the saved values are applied to services already started.
eng::GameObject* StandaloneSceneStartupManager::MakeGlobalInstance(
    const std::string& templatePath) {
    CreateGlobalInstance(templatePath);
    InitializeServices();
    if (AtlasManager* atlas = AtlasManager::Instance()) atlas->Initialize();
    if (PuzzleTextResource* text = PuzzleTextResource::Instance()) text->Read();
    LoadSettings();
    return eng::GameObject::FindByName(kGlobalInstanceName);
}

void StandaloneSceneStartupManager::Awake() {
    AppConfig::Initialize();
    if (!eng::GameObject::FindByName(kGlobalInstanceName)) {
        // StartRoutine runs its sequence only while this flag is set, so the scene does that work
        // only when it had to create the global instance itself.
        isLoading = true;
        MakeGlobalInstance(_globalInstanceTemplate);
    }
    if (auto* canvas = _sceneButtonCanvasObj.Get()) canvas->SetActive(false);
}

void StandaloneSceneStartupManager::Start() {
    // The qualifier is needed: this class's own StartRoutine, which makes the routine, hides the
    // base method that runs it.
    eng::Component::StartRoutine(StartRoutine());
}

void StandaloneSceneStartupManager::LoginAndLoadHomeData() {
    const auto& hooks = StandaloneStartupHooks::Get();
    if (!hooks.loginAndLoadHomeData) {
        // With no login to wait for, the flag is set at once; otherwise StartRoutine would never
        // get past its wait on it.
        _isLoadHomeData = true;
        return;
    }
    // The request layer drops answers for a scene that has been left; the handle covers the
    // rest (this component destroyed with its scene while a request was out).
    eng::Ref<StandaloneSceneStartupManager> self(this);
    hooks.loginAndLoadHomeData([self] {
        if (auto* manager = self.Get()) manager->_isLoadHomeData = true;
    });
}

// Each wait guards what comes after it, so the order matters: login needs the downloaded data and,
// if possible, the token, and the event tables are loaded after the home data.
eng::Routine StandaloneSceneStartupManager::StartRoutine() {
    if (!isLoading) co_return;

    if (const auto& download = StandaloneStartupHooks::Get().startDownload) download(*this);
    co_await eng::WaitUntil{[] { return Done(StandaloneStartupHooks::Get().isDownloadEnd); }};
    eng::Log::Info("StandaloneSceneStartup: master data loaded");

    // The token is tested before the count, so one that is already there costs no frame. With a
    // limit of 90 the loop waits 90 frames, tests once more and then goes on without it.
    for (int waited = 0; !PushTokenReceived(); ++waited) {
        if (waited >= kPushTokenWaitFrames) {
            eng::Log::Warning(fmt::format(
                "StandaloneSceneStartup: no push token after {} frames; logging in without one",
                kPushTokenWaitFrames));
            break;
        }
        co_await eng::NextFrame{};
    }

    // Login is started before the atlas load and both are awaited afterwards, so the two can
    // overlap.
    LoginAndLoadHomeData();
    eng::Ref<AtlasManager> atlas(AtlasManager::Instance());
    if (atlas) atlas->LoadAtlas();
    // Named, not a temporary: a capturing wait built inside the co_await expression is
    // destroyed twice by the compiler we build with.
    const eng::WaitUntil atlasLoaded{[atlas] { return !atlas || atlas->IsLoad(); }};
    co_await atlasLoaded;
    co_await eng::WaitUntil{[this] { return _isLoadHomeData; }};
    eng::Log::Info("StandaloneSceneStartup: home data loaded");

    if (const auto& eventCsvLoad = StandaloneStartupHooks::Get().eventCsvLoad)
        co_await eventCsvLoad();
    co_await eng::WaitUntil{[] { return Done(StandaloneStartupHooks::Get().isEventCsvLoadEnd); }};
    isLoading = false;

    Call(StandaloneStartupHooks::Get().removeTimeOutEvents);
    DebugLog::Log(fmt::format("TimeUtility : {}", TimeUtility::GetNowUnixTime()));

    if (!SceneName.empty()) {
        // Taking the name also clears the static, so a later run of this scene does not jump to an
        // old target.
        const std::string sceneName = std::exchange(SceneName, std::string());
        LoadScene(sceneName);
        co_return;
    }

    eng::ui::Button* templateButton = _sceneButton.Get();
    if (!templateButton) {
        eng::Log::Error("StandaloneSceneStartup: no scene button template; no scene list");
        co_return;
    }
    eng::GameObject& original = templateButton->Owner();
    const eng::Vec3 origin = original.LocalPosition();
    const std::vector<std::string> shown = ShownSceneNames(_sceneNameArray);
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::string& name = shown[i];
        eng::GameObject* clone = eng::Instantiate(original, original.Parent());
        if (!clone) continue;
        clone->SetName(name);
        // Rows go downwards from the template: with y 200 and spacing 100, the third button (i =
        // 2) sits at y 0. A copy that fails leaves its row empty, since i still advances.
        clone->SetLocalPosition(
            {origin.x, origin.y - _sceneButtonSpacing * static_cast<float>(i), origin.z});
        if (eng::GameObject* text = clone->Find("Text"))
            if (auto* label = text->GetComponent<eng::ui::Label>()) label->SetText(name);
        eng::Log::Info(fmt::format("{} : {}", i, name));
        if (auto* button = clone->GetComponent<eng::ui::Button>()) {
            // The click handler holds a handle instead of this, so a click after the manager is
            // gone does nothing.
            eng::Ref<StandaloneSceneStartupManager> self(this);
            button->onClick.Set([self, name] {
                if (auto* manager = self.Get()) manager->LoadScene(name);
            });
        }
        // One button is made per frame; the canvas hidden in Awake is shown when the list is
        // complete.
        co_await eng::NextFrame{};
    }
    original.SetActive(false);
    if (auto* canvas = _sceneButtonCanvasObj.Get()) canvas->SetActive(true);
}

const std::array<std::string, 10>& StandaloneSceneStartupManager::DefaultSceneNames() {
    static const std::array<std::string, 10> names{
        "MainMenu",        "WorldMapNew", "Introduction", "Puzzle",  "MaouViewer",
        "HeroTelopViewer", "CharaViewer", "Gacha",        "Mission", "Event"};
    return names;
}

// Keeps the order of names, which becomes the button order. "Event" may be listed without being
// registered, because LoadScene hands it to prepareEvent.
std::vector<std::string> StandaloneSceneStartupManager::ShownSceneNames(
    const std::array<std::string, 10>& names) {
    std::vector<std::string> shown;
    // "Event" opens through the land list when a layer routes it there.
    const bool eventRouted = static_cast<bool>(StandaloneStartupHooks::Get().prepareEvent);
    for (const std::string& name : names)
        if (eng::Scenes::IsRegistered(name) || (IsEventScene(name) && eventRouted))
            shown.push_back(name);
    return shown;
}

// Both battle names take the same route, so "Puzzle" is never loaded directly from here. A
// preparation hook enters the scene itself, hence the return right after it. Without prepareEvent,
// "Event" is loaded like any other scene.
void StandaloneSceneStartupManager::LoadScene(const std::string& sceneName) {
    const auto& hooks = StandaloneStartupHooks::Get();
    if (IsIntroductionScene(sceneName) || IsPuzzleScene(sceneName)) {
        if (hooks.prepareBattle) {
            hooks.prepareBattle(
                StandaloneBattleStart::From(StandaloneSceneStartupPuzzleData::Entity()));
            return;
        }
        eng::Log::Warning(
            "StandaloneSceneStartup: no battle preparation; entering Introduction without start "
            "data");
        SceneManager::LoadScene("Introduction");
        return;
    }
    if (IsEventScene(sceneName) && hooks.prepareEvent) {
        hooks.prepareEvent();
        return;
    }
    SceneManager::LoadScene(sceneName);
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: StandaloneSceneStartup.
[[maybe_unused]] const bool kStandaloneSceneStartupManagerReset =
    eng::AddProcessReset("StandaloneSceneStartup", [] {
        // Hooks are cleared along with the scene state, so whoever resets the process must install
        // them again before the next start.
        Qel::StandaloneStartupHooks::Reset();
        Qel::StandaloneSceneStartupManager::ResetForTests();
    });
}  // namespace
