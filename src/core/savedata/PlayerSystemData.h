// The saved settings and ids of the player and device, stored as JSON under "SystemData".
// The GUID is not in the record: it lives enciphered under its own preference key. Both the
// GUID and the user id are kept in the protocol's cipher form, which ships its key with the
// client: treat them as secrets in clear, and never log them.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "api/packing/JsonMapper.h"

namespace Qel {

enum class LanguageType : int { Japan = 0, English = 1, TraditionalChinese = 2, Max = 3 };

class PlayerSystemData {
public:
    // What reading the stored GUID found.
    enum class GuidState { None, Present, Undecipherable };

    PlayerSystemData() : PlayerSystemData(true) {}
    explicit PlayerSystemData(bool bShowInfo);

    // The record's members, in the order the stored JSON carries them.
    std::string globalID;
    std::string userID;
    std::string accountID;
    std::string pid;
    int32_t policyFlag = 0;
    int32_t bgmVolume = 100;
    int32_t seVolume = 100;
    int32_t heroVoice = 1;
    int32_t slideParam = 5;
    int32_t langID = 10;
    int32_t Language = -1;
    int32_t showInfo = 1;
    int32_t fbFlag = 0;
    int32_t boxSortOrder = 0;
    int32_t boxSortType = 0;
    int32_t decoSortType = 0;
    int32_t lowPower = 1;
    int32_t partyNo = 0;
    std::string firstRewards;
    int32_t showStoreReview = 0;
    std::string androidStoreUrl;
    std::string iOSStoreUrl;
    int32_t notification = 1;

    static constexpr auto Fields = std::tuple{
        Field("globalID", &PlayerSystemData::globalID),
        Field("userID", &PlayerSystemData::userID),
        Field("accountID", &PlayerSystemData::accountID),
        Field("pid", &PlayerSystemData::pid),
        Field("policyFlag", &PlayerSystemData::policyFlag),
        Field("bgmVolume", &PlayerSystemData::bgmVolume),
        Field("seVolume", &PlayerSystemData::seVolume),
        Field("heroVoice", &PlayerSystemData::heroVoice),
        Field("slideParam", &PlayerSystemData::slideParam),
        Field("langID", &PlayerSystemData::langID),
        Field("Language", &PlayerSystemData::Language),
        Field("showInfo", &PlayerSystemData::showInfo),
        Field("fbFlag", &PlayerSystemData::fbFlag),
        Field("boxSortOrder", &PlayerSystemData::boxSortOrder),
        Field("boxSortType", &PlayerSystemData::boxSortType),
        Field("decoSortType", &PlayerSystemData::decoSortType),
        Field("lowPower", &PlayerSystemData::lowPower),
        Field("partyNo", &PlayerSystemData::partyNo),
        Field("firstRewards", &PlayerSystemData::firstRewards),
        Field("showStoreReview", &PlayerSystemData::showStoreReview),
        Field("androidStoreUrl", &PlayerSystemData::androidStoreUrl),
        Field("iOSStoreUrl", &PlayerSystemData::iOSStoreUrl),
        Field("notification", &PlayerSystemData::notification),
    };

    // The GUID, or "" when none is stored or it cannot be deciphered (logged). A record that
    // still carries it in globalID moves it to the GUID key on the first call.
    std::string GetGUID();
    // Tells "no account" from "an account this configuration cannot read": the title scene
    // must not register anew (and overwrite the stored GUID) in the second case.
    GuidState GetGUIDState() const;
    // Stores the enciphered GUID under the GUID key at once.
    void SetGUID(const std::string& id);
    std::string GetUserID() const;
    // Kept enciphered in userID; reaches storage with the next save.
    void SetUserID(const std::string& id);
    std::string GetPID() const { return pid; }
    void SetPID(const std::string& id) { pid = id; }

    void SetPolicyFlag(int v) { policyFlag = v; }
    bool IsShowPolicy() const { return policyFlag == 0; }
    void SetFirstRewards(const std::string& v) { firstRewards = v; }
    bool IsExistFirstRewards() const { return !firstRewards.empty(); }
    const std::string& GetFirstRewards() const { return firstRewards; }
    void SetShowStoreReview(int v) { showStoreReview = v; }
    bool IsShowStoreReview() const { return showStoreReview == 1; }
    void SetAndroidStoreUrl(const std::string& v) { androidStoreUrl = v; }
    void SetIOSStoreUrl(const std::string& v) { iOSStoreUrl = v; }
    const std::string& GetStoreUrl() const { return androidStoreUrl; }
    void SetLanguage(LanguageType v) { Language = static_cast<int32_t>(v); }
    // The chosen language, derived from langID on first use; -1 for an unknown langID.
    int GetLanguage();
};

}  // namespace Qel
