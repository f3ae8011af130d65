// The process-wide state that outlives scene changes: the saved settings record and the ids
// derived from it, the login session, the server clock, the newest player status, the
// screens the next scene opens with, the battle context and the last cleared stage, plus
// text and time helpers many screens share. A component of the persistent global object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/records/LoginUserInfo.h"
#include "api/records/SessionRecords.h"
#include "core/DateTime.h"
#include "core/savedata/PlayerSystemData.h"
#include "engine/Component.h"

namespace Qel {

enum class ScreenRatioType : int { Type16x9 = 0, Type4x3 = 1 };
enum class UIROOTTYPE : int { Main = 0, Over = 1, Max = 2 };
enum class DispMenuMode : int {
    Mine = 0,
    MaouRoom = 1,
    MaouRoomBox = 2,
    MaouRoomPartyEdit = 3,
    MaouRoomDeco = 4,
    MaouRoomDecoStatus = 5,
    Gacha = 6,
    Dig = 7,
    Shop = 8,
    Menu = 9,
    Present = 10,
};
enum class DispDungeonMenuMode : int {
    Top = 0,
    LastStage = 1,
    NewStage = 2,
    NextStage = 3,
    Event = 4,
    Max = 5
};
enum class PuzzleEventType : int { None = 0, PvP = 1, Max = 2 };

class GlobalVariable : public eng::Component {
public:
    using LoginUserInfo = API::ResponseParam::LoginUserInfo;

    // The account's parties; the saved party index lies below it.
    static constexpr int MaxParty = 5;
    static constexpr int StoreReviewLandId = 1;
    static constexpr int StoreReviewDungeonId = 1;
    static constexpr int StoreReviewStageId = 8;

    // Found by type; no log line when there is none.
    static GlobalVariable* Instance();

    // The creation step: a second object tagged "GlobalVariable" destroys itself, the first
    // survives scene changes; the one "Program" object is kept too, more than one are dropped.
    void Awake() override;

    // What the core cannot reach itself; installed at start by the services that own them.
    struct Hooks {
        std::function<std::string()> pushToken;  // the push token, "" before it arrived
    };
    static Hooks& GetHooks();

    // --- Saved settings ---
    // Reads "SystemData"; missing, empty or damaged text gives a fresh record (damage logged;
    // the next save overwrites it).
    void LoadSystemData();
    // Writes the record as JSON under "SystemData", committed at once.
    void SaveSystemData();
    PlayerSystemData* GetSystemData() { return m_pPlayerSystemData.get(); }
    void SetSystemData(std::unique_ptr<PlayerSystemData> data) {
        m_pPlayerSystemData = std::move(data);
    }

    // The volume setters store the setting (0 to 100) and hand it to the sound manager as a
    // fraction; SetSystemDataParam hands over both stored settings after a load. None saves.
    void SetSystemDataParam();
    void SetBgmVolume(int v);
    int GetBgmVolume() const { return Data().bgmVolume; }
    void SetSeVolume(int v);
    int GetSeVolume() const { return Data().seVolume; }
    void SetHeroVoice(bool on) { Data().heroVoice = on ? 1 : 0; }
    bool GetHeroVoice() const { return Data().heroVoice != 0; }
    void SetSlideParamIndex(int v) { Data().slideParam = v; }
    int GetSlideParamIndex() const { return Data().slideParam; }
    int GetSlideParam() const { return Data().slideParam + 5; }
    void SetBoxSortOrder(int v) { Data().boxSortOrder = v; }
    int GetBoxSortOrder() const { return Data().boxSortOrder; }
    void SetBoxSortType(int v) { Data().boxSortType = v; }
    int GetBoxSortType() const { return Data().boxSortType; }
    void SetLowPowerType(int v) { Data().lowPower = v; }
    int GetLowPowerType() const { return Data().lowPower; }
    // Stores the index, MaxParty and above as the last party, and saves.
    void SetPartyIndex(int index);
    int GetPartyIndex() const { return Data().partyNo >= MaxParty ? MaxParty - 1 : Data().partyNo; }
    void SetNotification(bool on) { Data().notification = on ? 1 : 0; }
    bool IsValidNotification() const { return Data().notification == 1; }

    // --- Identity and session ---
    std::string GetPlayerGUID() { return Data().GetGUID(); }
    void SetPlayerGUID(const std::string& guid) { Data().SetGUID(guid); }
    std::string GetPlayerUID() const { return Data().GetUserID(); }
    void SetPlayerUID(const std::string& uid) { Data().SetUserID(uid); }
    std::string GetServerPID() const {
        return m_pPlayerSystemData ? m_pPlayerSystemData->GetPID() : "";
    }
    void SetServerPID(const std::string& pid) { Data().SetPID(pid); }
    const std::optional<std::string>& GetServerSID() const { return m_pServerSID; }
    void SetServerSID(std::optional<std::string> sid) { m_pServerSID = std::move(sid); }
    // The login request, and its body as JSON.
    API::Request::Login::LoginApiRequest CreateLoginRequest() const;
    std::string CreateLoginJsonText() const;

    // --- Server clock (dig, shop, notifications) ---
    // The login answer's time; false (logged, nothing changed) for a text that is not a
    // 64-bit decimal number, so the login callback can treat it as a failed login.
    bool SetServerTime(std::string_view text);
    const BinaryDateTime& ServerTime() const { return m_tServerTime; }
    // Server time advanced by the device's elapsed UTC time; keeps the server value's kind.
    BinaryDateTime GetNowTime() const;
    static int64_t GetNowUtcTime();
    static int GetWeekNumber(const DateTimeOffset& t) { return t.DayOfWeek(); }

    // --- Player status ---
    void SetLoginUserInfo(std::optional<LoginUserInfo> info) { m_pLoginUserInfo = std::move(info); }
    const std::optional<LoginUserInfo>& GetLoginUserInfo() const { return m_pLoginUserInfo; }
    // 0 without a status record or when the text does not parse.
    int GetPickLevel() const;
    int GetSilver() const;
    uint32_t GetPayGold() const;
    uint32_t GetFreeGold() const;
    uint32_t GetGold() const { return GetPayGold() + GetFreeGold(); }
    void SetSilver(int num);
    void UpdateSilver(int num);
    void SetGold(int freeGold, int payGold);
    void UpdateGold(int num, int pay);

    // --- Screen entry modes ---
    void SetDispMenuMode(DispMenuMode mode, int shopPage = 0) {
        m_eDispMenuMode = mode;
        m_eDispShopMenu = shopPage;
    }
    DispMenuMode GetDispMenuMode() const { return m_eDispMenuMode; }
    int GetDispShopMenu() const { return m_eDispShopMenu; }
    void SetDispEventSpecial(int eventId, int dungeonId) {
        _dispEventSpecialEventId = eventId;
        _dispEventSpecialDungeonId = dungeonId;
    }
    int GetDispEventSpecialEventId() const { return _dispEventSpecialEventId; }
    int GetDispEventSpecialDungeonId() const { return _dispEventSpecialDungeonId; }
    void SetDispEventSpecialDisplay(bool v) { _dispEventSpecialDisplay = v; }
    bool GetDispEventSpecialDisplay() const { return _dispEventSpecialDisplay; }
    void SetDispDungeonMenuMode(DispDungeonMenuMode m) { m_eDispDungeonMenuMode = m; }
    DispDungeonMenuMode GetDispDungeonMenuMode() const { return m_eDispDungeonMenuMode; }
    bool& IsShowSplash() { return m_bShowSplash; }
    bool& IsShowInfoView() { return m_bShowInfoView; }
    ScreenRatioType GetScreenRatioType() const { return m_eScreenRatioType; }
    bool Is_iPad() const { return false; }
    // False keeps the screen awake (a battle runs); true lets it sleep as the system says.
    static void SetMobileSleepMode(bool allowSleep);

    // --- Battle context ---
    void SetPuzzleSEQ(std::optional<std::string> seq) { m_strStageSeq = std::move(seq); }
    const std::optional<std::string>& GetPuzzleSEQ() const { return m_strStageSeq; }
    void SetPuzzleBgID(int id) { m_iStageBG = id < 1 ? 1 : id > 4 ? 4 : id; }
    int GetPuzzleBG() const { return m_iStageBG; }
    void SetEventType(PuzzleEventType t) { m_iEventType = t; }
    PuzzleEventType GetEventType() const { return m_iEventType; }
    // The EventKind of the coming battle as its number (the enumeration is the domain's).
    void SetEventKind(int kind) { _eventKind = kind; }
    int GetEventKind() const { return _eventKind; }
    void SetLastClearStageInfos(int land, int dungeon, int stage) {
        _lastClearLandId = land;
        _lastClearDungeonId = dungeon;
        _lastClearStageId = stage;
    }
    void SetLastClearLandId(int v) { _lastClearLandId = v; }
    void SetLastClearDungeonId(int v) { _lastClearDungeonId = v; }
    void SetLastClearStageId(int v) { _lastClearStageId = v; }
    int GetLastClearLandId() const { return _lastClearLandId; }
    int GetLastClearDungeonId() const { return _lastClearDungeonId; }
    int GetLastClearStageId() const { return _lastClearStageId; }
    bool CheckLastClearStageInfos(int land, int dungeon, int stage) const {
        return _lastClearLandId == land && _lastClearDungeonId == dungeon &&
               _lastClearStageId == stage;
    }
    bool CheckLastClearStoreReviewStage() const {
        return CheckLastClearStageInfos(StoreReviewLandId, StoreReviewDungeonId,
                                        StoreReviewStageId);
    }

    // --- Dig rentals ---
    void SetRentalMiningExpandIndex(int i) { _rentalMiningExpandIndex = i; }
    int GetRentalMiningExpandIndex() const {
        return _rentalMiningExpandIndex < 0 ? 0 : _rentalMiningExpandIndex;
    }
    void ClearRentalMiningItemIdList() { _rentalMiningItemIdList.clear(); }
    const std::vector<int>& RentalMiningItemIdList() const { return _rentalMiningItemIdList; }
    void AddRentalMiningItemId(int id);
    bool IsRentedItemId(int id) const;

    // --- Text and time helpers ---
    static std::string ConvertStringToBase64(const std::optional<std::string>& text);
    // "" for no text and, with a log line, for text that is not Base64.
    static std::string ConvertBase64ToString(const std::optional<std::string>& text);
    // Milliseconds as a clock text, through frames. digitNum 3 "5:09", 5 "1:05:09", other
    // below 5 "05:09", above 5 "01:05:09". Formats without an hours field count the hours
    // into the minutes, and only a leading zero is dropped, so no digit is ever lost.
    static std::string GetTimeMilliSeconds(float milliseconds, int digitNum, bool bLineDisp);
    // "1:05:09" or "05:09"; the hours are the span's total hours (25 h shows 25).
    static std::string GetTimeString(TimeSpan span);
    static std::optional<std::string> StringReplace(const std::optional<std::string>& input,
                                                    const std::optional<std::string>& oldValue,
                                                    std::string_view newValue, int count);
    static bool IsHalfGraph(std::string_view c);
    static std::string NumberSpacing(int value, bool spacing);
    static std::string NumberSpacing(std::string_view value, bool spacing);

    // Debug remnants with fixed answers.
    bool GetActiveMonster() const { return true; }
    bool GetActiveHero() const { return true; }
    bool GetActiveEffect() const { return true; }
    bool GetEndlessTime() const { return true; }
    bool GetEndlessCombo() const { return false; }
    bool GetHeroAttack() const { return false; }
    bool GetEndlessMode() const { return false; }
    bool GetStageSelect() const { return false; }
    bool GetSkillCountMax() const { return false; }
    bool GetPuzzleDebugDisp() const { return false; }

private:
    // The record the setting accessors work on; a fresh one (logged) when none was loaded,
    // so a caller that runs too early cannot crash the process.
    PlayerSystemData& Data() const;

    ScreenRatioType m_eScreenRatioType = ScreenRatioType::Type16x9;
    mutable std::unique_ptr<PlayerSystemData> m_pPlayerSystemData;
    std::optional<std::string> m_pServerSID;
    bool m_bShowSplash = false;
    bool m_bShowInfoView = false;
    BinaryDateTime m_tServerTime{};
    int64_t m_tAppStartTime = 0;  // device UTC ms when m_tServerTime was set
    std::optional<LoginUserInfo> m_pLoginUserInfo;
    DispMenuMode m_eDispMenuMode = DispMenuMode::Mine;
    DispDungeonMenuMode m_eDispDungeonMenuMode = DispDungeonMenuMode::Top;
    int m_eDispShopMenu = 0;
    int _dispEventSpecialEventId = -1;
    int _dispEventSpecialDungeonId = -1;
    bool _dispEventSpecialDisplay = true;
    std::optional<std::string> m_strStageSeq;
    int m_iStageBG = 0;
    PuzzleEventType m_iEventType = PuzzleEventType::None;
    int _eventKind = 0;
    int _rentalMiningExpandIndex = -1;
    std::vector<int> _rentalMiningItemIdList;
    int _lastClearLandId = 0;
    int _lastClearDungeonId = 0;
    int _lastClearStageId = 0;
};

}  // namespace Qel
