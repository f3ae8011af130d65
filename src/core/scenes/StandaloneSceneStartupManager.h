// The development start: a scene opened directly, without the title's start-up, records its
// name and detours through "StandaloneSceneStartup", whose root repeats the start-up, loads
// the master data, logs in, loads the home data and the event tables, and returns to it
// (battle and event scenes fetch their start data first). Opened directly, it lists scenes.
// The steps that live above the core (requests, entities, downloads) arrive as hooks.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
}
}  // namespace eng

class StandaloneSceneStartupPuzzleData;

namespace Qel {

// The battle that the start prepares before entering a battle scene, and what it sends.
struct StandaloneBattleStart {
    int landId = 1;  // all counted from 1
    int dungeonId = 1;
    int stageId = 1;
    int eventId = 0;
    int partyId = 1;
    bool isDarkStage = false;
    std::string dungeonName = "WORLD : 1";
    std::string stageName = "1-1";

    int Difficulty() const { return isDarkStage ? 1 : 0; }
    // From the data asset when it is given and in use, else stage 1-1 of land 1.
    static StandaloneBattleStart From(const StandaloneSceneStartupPuzzleData* data);
};

// What the start reaches above the core. An absent step is skipped (a wait on it passes);
// the client installs them all at start-up, tests install fakes.
struct StandaloneStartupHooks {
    // The client's settings of the services just made from the global template.
    std::function<void()> configureServices;
    // Creation, in the start-up's order around the core's own steps.
    std::function<void()> initGlobalData;            // fresh entity holders
    std::function<void()> initNotificationServices;  // start listening for the push token
    std::function<void()> initLocalNotifications;
    std::function<void()> initMonsterDef;
    std::function<void()> initAppLog;
    // The start-up download (manifest, image bundles, master tables), run on host.
    std::function<void(eng::Component& host)> startDownload;
    std::function<bool()> isDownloadEnd;
    // The push token has arrived (absent: the global variable's token hook is asked).
    std::function<bool()> isReceivedNotificationToken;
    // Login, then the home data; done runs once the home data has been applied. A failed
    // request never calls done: its error dialog's Retry resends it and the chain goes on.
    std::function<void(std::function<void()> done)> loginAndLoadHomeData;
    // The per-event master files: the loader's routine (awaited to its end), then its end.
    std::function<eng::Routine()> eventCsvLoad;
    std::function<bool()> isEventCsvLoadEnd;
    // Drops the events whose close time has passed.
    std::function<void()> removeTimeOutEvents;
    // Party list, puzzle start data, stage start, then the scene "Introduction".
    std::function<void(const StandaloneBattleStart&)> prepareBattle;
    // Land list (open events), then the scene "Event".
    std::function<void()> prepareEvent;

    static StandaloneStartupHooks& Get();
    static void Reset();  // tests
    // The steps nothing has installed.
    static std::vector<std::string> Verify();
};

class StandaloneSceneStartupManager final : public eng::Component {
public:
    static constexpr const char* kSceneName = "StandaloneSceneStartup";
    static constexpr const char* kGlobalInstanceName = "GlobalInstance";
    static constexpr const char* kGlobalInstanceTemplate = "GlobalInstance";
    // A desktop build has no push service that answers at once: after this many frames
    // (three seconds) the login goes ahead without a token.
    static constexpr int kPushTokenWaitFrames = 90;

    // Called first by a scene root at its creation: without "GlobalInstance" it records the
    // active scene and loads the start scene instead. True when it did so (the caller's
    // scene is about to be left).
    static bool StartStandalone();

    // The one making of the persistent services, shared with the title: "GlobalInstance"
    // from its template when it does not exist yet (true when this call made it).
    static bool CreateGlobalInstance(const std::string& templatePath = kGlobalInstanceTemplate);
    // The services' start-up, in the title's order; the steps above the core are hooks.
    static void InitializeServices();
    // The saved settings read again and applied (volumes and the rest).
    static void LoadSettings();
    // The three above as a launch runs them, with the atlases and the text table between:
    // the persistent services made and started. Null (logged) when the template cannot be
    // made; the steps skip missing services.
    static eng::GameObject* MakeGlobalInstance(
        const std::string& templatePath = kGlobalInstanceTemplate);

    static bool IsLoading() { return isLoading; }
    static const std::string& GetSceneName() { return SceneName; }
    static void ResetForTests();

    static bool IsIntroductionScene(const std::string& sceneName) {
        return sceneName == "Introduction";
    }
    static bool IsPuzzleScene(const std::string& sceneName) { return sceneName == "Puzzle"; }
    static bool IsEventScene(const std::string& sceneName) { return sceneName == "Event"; }

    // The way out: battle scenes through the battle preparation, "Event" through the land
    // list, any other scene at once.
    void LoadScene(const std::string& sceneName);

    // The scenes the direct start offers, in order.
    const std::array<std::string, 10>& SceneNames() const { return _sceneNameArray; }
    static const std::array<std::string, 10>& DefaultSceneNames();
    // Those of names this build can open: only they get a button (a release has no viewer).
    static std::vector<std::string> ShownSceneNames(const std::array<std::string, 10>& names);

    void Awake() override;
    void Start() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    eng::Routine StartRoutine();
    void LoginAndLoadHomeData();

    static inline std::string SceneName;
    static inline bool isLoading = false;

    std::string _globalInstanceTemplate = kGlobalInstanceTemplate;
    eng::Ref<eng::GameObject> _sceneButtonCanvasObj;
    eng::Ref<eng::ui::Button> _sceneButton;
    float _sceneButtonSpacing = 100.f;
    std::array<std::string, 10> _sceneNameArray{DefaultSceneNames()};
    bool _isLoadHomeData = false;
};

}  // namespace Qel
