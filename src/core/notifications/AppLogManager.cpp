/*
 * Builds analytics records as JSON and hands them to one process-wide sink. The typed Send methods
 * gather their fields and end in the private Send, which adds the event name, the schema and a
 * fresh header before the sink sees the record. The sink and the device details lie in a static
 * block outside the component, so they can be set with no manager alive, and without a sink
 * records are dropped quietly. Update keeps a clock of running time, from which a screen change
 * works out how long the last screen was shown. AnalyticsEventSender uses the same sink but sends
 * bare events without header or schema.
 */
#include "core/notifications/AppLogManager.h"

#include <fmt/format.h>

#include <utility>

#include "core/DateTime.h"
#include "core/DebugLog.h"
#include "core/SingletonComponent.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/Identification.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Digest.h"
#include "platform/EventSinks.h"

namespace Qel {

namespace {

// Kept apart from the component because the static setters and AnalyticsEventSender need it
// without an instance; destroying a manager leaves it as it was.
struct Shared {
    std::shared_ptr<platform::AnalyticsSink> sink;
    std::string model;
    std::string osVersion;
};

// A function-local static is built on the first call, so the setters work even when called during
// the start-up of another static object.
Shared& SharedLog() {
    static Shared shared;
    return shared;
}

eng::Ref<AppLogManager>& LogManagerSlot() {
    static eng::Ref<AppLogManager> slot;
    return slot;
}

// N comes from the table itself, so the bound follows when names are added. Negative values,
// values past the end and nullptr holes all give "": for the event names, 9 hits a hole and 13 is
// past the last entry.
template <size_t N>
std::string NameIn(const char* const (&names)[N], int value) {
    return value >= 0 && value < static_cast<int>(N) && names[value] ? names[value] : "";
}

}  // namespace

std::string AppEventTypeName(int value) {
    // The position is the enum value. The two nullptr entries fill 9 and 10, which the enum leaves
    // out, so that Error stays at 11 and TutorialStep at 12; dropping them would shift both names.
    static constexpr const char* kNames[] = {
        "BootStart",   "ScreenTransition", "ItemAcquire",     "ItemConsume", "GameStart", "GameEnd",
        "PuzzleStart", "PuzzleEnd",        "HardwareProfile", nullptr,       nullptr,     "Error",
        "TutorialStep"};
    return NameIn(kNames, value);
}

std::string AppLogName(AppLogScreenType v) {
    // Must stay in enum order, from Title at 0 to PvP at 18. Mine needs no entry of its own, since
    // it has the same value as Gacha.
    static constexpr const char* kNames[] = {"Title",
                                             "TopMenu",
                                             "News",
                                             "Present",
                                             "WorldMap",
                                             "RoomTop",
                                             "RoomParty",
                                             "RoomPowerUp",
                                             "RoomEvolution",
                                             "RoomTakeover",
                                             "RoomMonsterbook",
                                             "RoomHerobook",
                                             "RoomBox",
                                             "Deco",
                                             "Gacha",
                                             "Shop",
                                             "Menu",
                                             "Puzzle",
                                             "PvP"};
    return NameIn(kNames, static_cast<int>(v));
}

std::string AppLogName(AppLogModeType v) {
    static constexpr const char* kNames[] = {"None", "Normal", "Hard", "PvPEntry", "PvPVersus"};
    return NameIn(kNames, static_cast<int>(v));
}

std::string AppLogName(AppLogGameReasonID v) {
    static constexpr const char* kNames[] = {"GameClear", "GameOver", "GamePauseEnd", "AppEnd",
                                             "GameLose"};
    return NameIn(kNames, static_cast<int>(v));
}

std::string AppLogName(AppLogItemReasonID v) {
    // The nullptr stands at 9, the gap between Exchange (8) and PvP (10); without it each later
    // reason would be written under its neighbour's name.
    static constexpr const char* kNames[] = {
        "Shop",          "Present",          "Game",         "Gacha",        "Mine",
        "PowerUp",       "Evolution",        "Inheritance",  "Exchange",     nullptr,
        "PvP",           "WorldMap",         "Puzzle",       "ShopLevelUp",  "ShopRecovery",
        "ShopBoxSizeUp", "ShopMiningSizeUp", "ShopRewardUp", "ShopMiningEnd"};
    return NameIn(kNames, static_cast<int>(v));
}

AppLogManager* AppLogManager::Instance() {
    return FindInstance(LogManagerSlot(), "AppLogManager");
}

void AppLogManager::SetSink(std::shared_ptr<platform::AnalyticsSink> sink) {
    SharedLog().sink = std::move(sink);
}

void AppLogManager::SetHardware(std::string model, std::string osVersion) {
    SharedLog().model = std::move(model);
    SharedLog().osVersion = std::move(osVersion);
}

void AppLogManager::Awake() {
    // A count above one means another object already carries the tag. This one then destroys
    // itself and returns before it is marked to outlive scene loads, so a scene that brings its
    // own copy does not add a second manager.
    if (eng::GameObject::CountWithTag(kTag) > 1) {
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
}

// Both values restart together because SendChangeScene subtracts one from the other; resetting
// only the clock would give a negative duration. The previous screen is kept.
void AppLogManager::Initialize() {
    m_fElapsedTime = 0.f;
    screenSince_ = 0.f;
}

void AppLogManager::Update() {
    // The frame that spans a pause is not play time.
    if (m_bPauseMode) {
        // The flag is used up by one Update: that frame's delta is dropped and counting goes on
        // with the next frame.
        m_bPauseMode = false;
        return;
    }
    // Unscaled time, so slowing or stopping the game's time scale does not change the measured
    // durations.
    m_fElapsedTime += eng::Time::UnscaledDeltaTime();
}

void AppLogManager::OnApplicationPause(bool paused) {
    // The resume call is ignored on purpose of the flag: it has to stay set until the next Update,
    // whose delta may contain the whole pause.
    if (paused) m_bPauseMode = true;
}

std::string AppLogManager::Md5Sum(std::optional<std::string_view> text) {
    // Missing and empty text both give an empty string rather than the digest of empty input, so a
    // record without a game session carries an empty id.
    if (!text || text->empty()) return {};
    return platform::Md5::HexOf(
        platform::ByteView(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
}

std::string AppLogManager::ToHexString(platform::ByteView bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Two lowercase digits per byte with a leading zero, so 0x0a becomes "0a" and the result is
    // always twice as long as the input.
    for (uint8_t b : bytes) hex += fmt::format("{:02x}", b);
    return hex;
}

nlohmann::json AppLogManager::MakeHeader() {
    // May be null; the header is still built then, with an empty user id and an empty session
    // digest.
    const GlobalVariable* global = GlobalVariable::Instance();
    // Read once, so that the local time and the timestamp below describe the same instant. For
    // example, 1999 ms gives timestamp 1.
    const int64_t utcMillis = GlobalVariable::GetNowUtcTime();
    const int offset = eng::Device().LocalUtcOffsetSeconds(utcMillis);
    const CivilTime local = DateTimeOffset::FromUnixMillis(utcMillis, offset).WallClock();
    // Whole seconds, truncated toward zero also before 1970.
    const int64_t timestamp = utcMillis / 1000;
    std::string sessionDigest;
    if (global && global->GetServerSID() && !global->GetServerSID()->empty()) {
        const std::string& sid = *global->GetServerSID();
        // The session id is a credential: only a one-way digest leaves the device.
        sessionDigest = platform::Sha256::HexOf(
            platform::ByteView(reinterpret_cast<const uint8_t*>(sid.data()), sid.size()));
    }
    nlohmann::json header;
    header["title_id"] = Identification::GetBundleId();
    header["user_id"] = global ? global->GetServerPID() : std::string();
    header["environment"] = "beta";
    header["session_id"] = sessionDigest;
    header["client_localtime"] =
        fmt::format("{:04d}/{:02d}/{:02d} {:02d}:{:02d}:{:02d}", local.year, local.month, local.day,
                    local.hour, local.minute, local.second);
    header["client_timestamp"] = timestamp;
    header["client_timezone"] = kClientTimezone;
    return header;
}

// The one way out for the manager's records. The name serves both as event_type in the body and as
// the event name given to the sink.
void AppLogManager::Send(AppEventType kind, nlohmann::json data,
                         std::optional<nlohmann::json> custom) {
    const auto& sink = SharedLog().sink;
    // Tested first, so that without a sink no header is built and no digest is computed.
    if (!sink) return;
    const std::string name = AppEventTypeName(static_cast<int>(kind));
    nlohmann::json body = nlohmann::json::object();
    body["event_type"] = name;
    // Copied after event_type is set, so a field of that name in data would replace it; callers
    // must not use that key.
    for (auto& [key, value] : data.items()) body[key] = value;
    nlohmann::json record;
    record["schema"] = schemaID;
    record["header"] = MakeHeader();
    record["data"] = std::move(body);
    // The key is left out altogether when the caller gave no custom part, rather than written as
    // null.
    if (custom) record["custom_data"] = std::move(*custom);
    sink->Send(name, record);
}

void AppLogManager::SendBootStart() {
    // Each inner pair becomes one key of a JSON object. The version text joins two values: version
    // "1.2" with build 34 would read "1.2 (34)".
    Send(AppEventType::BootStart,
         {{"launch_method", "boot"},
          {"title_id", Identification::GetBundleId()},
          {"title_name", Identification::GetGameName()},
          {"platform", "Android"},
          {"device_type", "Android"},
          {"build_version", Identification::GetVersionString() + " (" +
                                std::to_string(Identification::GetBuildVersion()) + ")"},
          {"is_trial", false}});
}

// The device details go into the custom part, so the body holds event_type alone. SetHardware has
// to run before this, or both texts are sent empty.
void AppLogManager::SendHardwareProfile() {
    Send(AppEventType::HardwareProfile, nlohmann::json::object(),
         nlohmann::json{{"os_type", "Android"},
                        {"os_version", SharedLog().osVersion},
                        {"HardwareID", SharedLog().model}});
}

void AppLogManager::SendChangeScene(AppLogScreenType screen) {
    // Whole seconds, with the fraction cut off: entered at 5.0 and left at 12.9 gives 7.
    const int duration = static_cast<int>(m_fElapsedTime - screenSince_);
    Send(AppEventType::ScreenTransition, {{"screen_id", AppLogName(screen)},
                                          {"entry_point", AppLogName(previousScreen_)},
                                          {"duration_secs", duration}});
    // Updated only after the send, which still needs the old values; set earlier, the entry point
    // would equal the new screen and the duration would be 0. The first change after construction
    // reports Title as its entry point.
    previousScreen_ = screen;
    screenSince_ = m_fElapsedTime;
}

// Common body of acquire and consume. The amount is passed on as given, so only the event kind
// tells a gain from a spend.
void AppLogManager::SendItem(AppEventType kind, const std::string& itemId, AppLogGameID game,
                             AppLogScreenType screen, int amount, AppLogItemReasonID reason,
                             const std::string& gameSessionId) {
    Send(kind, {{"item_id", itemId}, {"game_id", static_cast<int>(game)}},
         nlohmann::json{{"screen_id", AppLogName(screen)},
                        {"item_amount", amount},
                        {"reason", AppLogName(reason)},
                        {"game_session_id", Md5Sum(gameSessionId)}});
}

void AppLogManager::SendItemAcquire(const std::string& itemId, AppLogGameID game,
                                    AppLogScreenType screen, int amount, AppLogItemReasonID reason,
                                    const std::string& gameSessionId) {
    SendItem(AppEventType::ItemAcquire, itemId, game, screen, amount, reason, gameSessionId);
}

void AppLogManager::SendItemConsume(const std::string& itemId, AppLogGameID game,
                                    AppLogScreenType screen, int amount, AppLogItemReasonID reason,
                                    const std::string& gameSessionId) {
    SendItem(AppEventType::ItemConsume, itemId, game, screen, amount, reason, gameSessionId);
}

void AppLogManager::SendGameStart(AppLogGameID game, AppLogModeType mode, AppLogScreenType entry,
                                  const std::string& gameSessionId) {
    Send(AppEventType::GameStart,
         {{"game_id", static_cast<int>(game)},
          {"mode", AppLogName(mode)},
          {"entry_point", AppLogName(entry)}},
         nlohmann::json{{"game_session_id", Md5Sum(gameSessionId)}});
}

void AppLogManager::SendGameEnd(AppLogGameID game, AppLogModeType mode, AppLogGameReasonID reason,
                                int durationSecs, bool completed,
                                const std::string& gameSessionId) {
    // Completion is written as the number 1 or 0, not as a JSON boolean.
    Send(AppEventType::GameEnd,
         {{"game_id", static_cast<int>(game)},
          {"mode", AppLogName(mode)},
          {"end_reason", AppLogName(reason)},
          {"duration_secs", durationSecs},
          {"is_completed", completed ? 1 : 0}},
         nlohmann::json{{"game_session_id", Md5Sum(gameSessionId)}});
}

// The array reference makes the compiler insist on exactly five monsters; a slot left at its
// defaults is still sent, as zeros.
void AppLogManager::SendPuzzleStart(AppLogGameID game, const std::string& gameSessionId,
                                    const std::string& puzzleId,
                                    const AppPuzzleMonster (&monsters)[5]) {
    nlohmann::json data{{"game_id", static_cast<int>(game)},
                        {"game_session_id", Md5Sum(gameSessionId)},
                        {"puzzle_id", puzzleId}};
    for (int i = 0; i < 5; ++i) {
        // Keys count from 1 while the array counts from 0: index 0 fills character1_id,
        // character1_level and character1_plus.
        const std::string c = "character" + std::to_string(i + 1);
        data[c + "_id"] = monsters[i].id;
        data[c + "_level"] = monsters[i].level;
        data[c + "_plus"] = monsters[i].plus;
    }
    Send(AppEventType::PuzzleStart, std::move(data));
}

void AppLogManager::SendPuzzleEnd(const AppPuzzleEnd& e) {
    nlohmann::json data{{"game_session_id", Md5Sum(e.gameSessionId)},
                        {"rank", e.rank},
                        {"score", e.score},
                        {"clear_num", e.clearNum},
                        {"pick_num", e.pickNum},
                        {"pick_max", e.pickMax},
                        {"level", e.level},
                        {"power", e.power}};
    // The three arrays share one index, so index 2 fills hero3_id, get_hero3_id and get_item3.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        data["hero" + n + "_id"] = e.heroIds[i];
        data["get_hero" + n + "_id"] = e.getHeroIds[i];
        data["get_item" + n] = e.getItems[i];
    }
    Send(AppEventType::PuzzleEnd, std::move(data));
}

void AppLogManager::SendError(const std::string& code, const std::string& message) {
    // The message is sent as Base64, so a reader of the records has to decode it; the code stays
    // plain text.
    Send(AppEventType::Error,
         {{"error_code", code}, {"error_message", GlobalVariable::ConvertStringToBase64(message)}});
}

void AppLogManager::SendTutorialStep(int /*state*/, const std::string& stateName) {
    Send(AppEventType::TutorialStep, {{"step_id", stateName}});
}

void AnalyticsEventSender::AnalyticsLogEvent(const std::string& eventName) {
    eng::Log::Info("*** AnalyticsLogEvent start : eventName = " + eventName);
    // Goes straight to the sink with an empty object. The log lines around it are written with or
    // without a sink.
    if (const auto& sink = SharedLog().sink) sink->Send(eventName, nlohmann::json::object());
    eng::Log::Info("*** AnalyticsLogEvent end");
}

void AnalyticsEventSender::AnalyticsLogEvent(const std::string& eventName,
                                             const std::string& parameterName,
                                             const std::string& parameterValue) {
    eng::Log::Info("*** AnalyticsLogEvent start : eventName = " + eventName +
                   " parameterName = " + parameterName + " parameterValue = " + parameterValue);
    if (const auto& sink = SharedLog().sink)
        sink->Send(eventName, {{parameterName, parameterValue}});
    eng::Log::Info("*** AnalyticsLogEvent end");
}

}  // namespace Qel
