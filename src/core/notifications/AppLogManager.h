// The analytics records: a common header and one body per event kind, raised by the screens
// at fixed points of play and handed to the analytics sink. The header never carries the
// session id itself, only a one-way digest of it. Raising never fails and never blocks.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "platform/Bytes.h"

namespace platform {
class AnalyticsSink;
}

namespace Qel {

enum class AppEventType : int {
    BootStart = 0,
    ScreenTransition = 1,
    ItemAcquire = 2,
    ItemConsume = 3,
    GameStart = 4,
    GameEnd = 5,
    PuzzleStart = 6,
    PuzzleEnd = 7,
    HardwareProfile = 8,
    Error = 11,
    TutorialStep = 12,
    Max = 13,
};
enum class AppLogGameID : int { None = 0, Puzzle, Room, Gacha, Mine, PvP, Shop, WorldMap, Max };
enum class AppLogScreenType : int {
    Title = 0,
    TopMenu,
    News,
    Present,
    WorldMap,
    RoomTop,
    RoomParty,
    RoomPowerUp,
    RoomEvolution,
    RoomTakeover,
    RoomMonsterbook,
    RoomHerobook,
    RoomBox,
    Deco,
    Gacha,
    Shop,
    Menu,
    Puzzle,
    PvP,
    Mine = 14,
};
enum class AppLogModeType : int { None = 0, Normal, Hard, PvPEntry, PvPVersus };
enum class AppLogGameReasonID : int { GameClear = 0, GameOver, GamePauseEnd, AppEnd, GameLose };
enum class AppLogItemReasonID : int {
    Shop = 0,
    Present,
    Game,
    Gacha,
    Mine,
    PowerUp,
    Evolution,
    Inheritance,
    Exchange,
    PvP = 10,
    WorldMap,
    Puzzle,
    ShopLevelUp,
    ShopRecovery,
    ShopBoxSizeUp,
    ShopMiningSizeUp,
    ShopRewardUp,
    ShopMiningEnd,
};

// The names written into the records; "" for a value outside the enumeration. The shared
// value 14 of the screen types is written "Gacha".
std::string AppEventTypeName(int value);
std::string AppLogName(AppLogScreenType v);
std::string AppLogName(AppLogModeType v);
std::string AppLogName(AppLogGameReasonID v);
std::string AppLogName(AppLogItemReasonID v);

struct AppPuzzleMonster {
    int id = 0, level = 0, plus = 0;
};
struct AppPuzzleEnd {
    std::string gameSessionId, rank;
    int score = 0, clearNum = 0;
    int heroIds[3] = {0, 0, 0};
    int pickNum = 0, pickMax = 0, level = 0, power = 0;
    int getHeroIds[3] = {0, 0, 0};
    std::string getItems[3];
};

class AppLogManager final : public eng::Component {
public:
    static constexpr const char* kTag = "AppLogManager";
    static constexpr const char* schemaID = "v1.0";
    static constexpr int kClientTimezone = 540;

    static AppLogManager* Instance();
    // Where the records go; null: nowhere.
    static void SetSink(std::shared_ptr<platform::AnalyticsSink> sink);
    // The device model and system version of the hardware profile.
    static void SetHardware(std::string model, std::string osVersion);

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Initialize();
    float ElapsedTime() const { return m_fElapsedTime; }

    static std::string Md5Sum(std::optional<std::string_view> text);
    static std::string ToHexString(platform::ByteView bytes);
    // The header of a record made now.
    static nlohmann::json MakeHeader();

    void SendBootStart();
    void SendHardwareProfile();
    void SendChangeScene(AppLogScreenType screen);
    void SendItemAcquire(const std::string& itemId, AppLogGameID game, AppLogScreenType screen,
                         int amount, AppLogItemReasonID reason, const std::string& gameSessionId);
    void SendItemConsume(const std::string& itemId, AppLogGameID game, AppLogScreenType screen,
                         int amount, AppLogItemReasonID reason, const std::string& gameSessionId);
    void SendGameStart(AppLogGameID game, AppLogModeType mode, AppLogScreenType entry,
                       const std::string& gameSessionId);
    void SendGameEnd(AppLogGameID game, AppLogModeType mode, AppLogGameReasonID reason,
                     int durationSecs, bool completed, const std::string& gameSessionId);
    void SendPuzzleStart(AppLogGameID game, const std::string& gameSessionId,
                         const std::string& puzzleId, const AppPuzzleMonster (&monsters)[5]);
    void SendPuzzleEnd(const AppPuzzleEnd& end);
    void SendError(const std::string& code, const std::string& message);
    // The main tutorial state's number and its member name.
    void SendTutorialStep(int state, const std::string& stateName);

private:
    void Send(AppEventType kind, nlohmann::json data,
              std::optional<nlohmann::json> custom = std::nullopt);
    void SendItem(AppEventType kind, const std::string& itemId, AppLogGameID game,
                  AppLogScreenType screen, int amount, AppLogItemReasonID reason,
                  const std::string& gameSessionId);

    float m_fElapsedTime = 0.f;
    bool m_bPauseMode = false;
    AppLogScreenType previousScreen_ = AppLogScreenType::Title;
    float screenSince_ = 0.f;
};

// Named events for the platform analytics service.
class AnalyticsEventSender {
public:
    AnalyticsEventSender() = delete;
    static void AnalyticsLogEvent(const std::string& eventName);
    static void AnalyticsLogEvent(const std::string& eventName, const std::string& parameterName,
                                  const std::string& parameterValue);
};

}  // namespace Qel
