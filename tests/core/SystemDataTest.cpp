/*
 * Checks the player's saved settings, the identities kept beside them and the wrapper that loads
 * and saves both. A PlayerSystemData starts from defaults and the device language, turns into one
 * JSON text, and carries a user ID that is enciphered inside the record. The GUID lives under a
 * store key of its own, outside that JSON, so a newly built record can still find it. The
 * GlobalVariable tests call LoadSystemData first, then work on the record it holds.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "api/packing/PayloadCipher.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "engine/Log.h"

namespace {

using Qel::GlobalVariable;
using Qel::LocalStorage;
using Qel::LocalStorageKeys;
using Qel::PlayerSystemData;

constexpr const char* kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
// The GUID enciphered under the configured key and IV, computed apart from this code.
constexpr const char* kGuidStored =
    "YuACc5xGTfiDnU6F54lrp8FiI33fyUswlwnDG2pYh/BIR0HYND3rjk6RKFm1XrSK";

class SystemData : public coretest::CoreFixture {};

TEST_F(SystemData, FreshRecordDefaultsAndLanguage) {
    const struct {
        const char* lang;
        int langID;
        int language;
    } cases[] = {{"ja", 22, 0}, {"zh", 6, 2}, {"en", 10, 1}, {"JA", 10, 1}, {"", 10, 1}};
    // Matching is exact: "JA" gets the same values as "en", and so does an empty language.
    for (const auto& c : cases) {
        device->language = c.lang;
        PlayerSystemData d(false);
        EXPECT_EQ(d.langID, c.langID) << c.lang;
        EXPECT_EQ(d.showInfo, 0);
        // The constructor sets langID but leaves Language at -1. GetLanguage derives it from
        // langID and stores the result, so "ja" goes from 22 to 0.
        EXPECT_EQ(d.Language, -1);
        EXPECT_EQ(d.GetLanguage(), c.language) << c.lang;
        EXPECT_EQ(d.Language, c.language);
    }
    device->language = "ja";
    PlayerSystemData d;
    // Comparing the whole text pins key names, their order and the defaults; a renamed key would
    // no longer match records already stored. Language is still -1 because serialising does not
    // resolve it.
    EXPECT_EQ(
        Qel::JsonMapper::ToJson(d),
        R"({"globalID":"","userID":"","accountID":"","pid":"","policyFlag":0,"bgmVolume":100,)"
        R"("seVolume":100,"heroVoice":1,"slideParam":5,"langID":22,"Language":-1,"showInfo":1,)"
        R"("fbFlag":0,"boxSortOrder":0,"boxSortType":0,"decoSortType":0,"lowPower":1,"partyNo":0,)"
        R"("firstRewards":"","showStoreReview":0,"androidStoreUrl":"","iOSStoreUrl":"",)"
        R"("notification":1})");
    // An ID without a mapping gives -1 instead of a default language.
    d.langID = 3;
    EXPECT_EQ(d.GetLanguage(), -1);
    EXPECT_EQ(d.Language, -1);
    d.showStoreReview = 2;
    EXPECT_FALSE(d.IsShowStoreReview());
}

TEST_F(SystemData, GuidIsKeptEncipheredUnderItsKeyAndRoundTrips) {
    PlayerSystemData d;
    EXPECT_EQ(d.GetGUID(), "");
    EXPECT_EQ(d.GetGUIDState(), PlayerSystemData::GuidState::None);
    d.SetGUID(kGuid);
    EXPECT_EQ(LocalStorage::GetPlayerPrefs("qel_12guid"), kGuidStored);
    Reopen();
    PlayerSystemData later;
    EXPECT_EQ(later.GetGUID(), kGuid);
    EXPECT_EQ(later.GetGUIDState(), PlayerSystemData::GuidState::Present);

    // The same text under the key and IV of the built-in server list.
    Qel::Plugins::ServerClass::ResetServerList();
    PlayerSystemData configured;
    configured.SetGUID(kGuid);
    EXPECT_EQ(LocalStorage::GetPlayerPrefs("qel_12guid"), kGuidStored);

    // The field holds enciphered text, so code that needs the ID has to go through GetUserID.
    later.SetUserID("4711");
    EXPECT_NE(later.userID, "4711");
    EXPECT_EQ(later.GetUserID(), "4711");
}

TEST_F(SystemData, UndecipherableIdentityReadsEmptyButIsKept) {
    eng::LogCapture log;
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetGUIDKey(), "not base64 at all");
    PlayerSystemData d;
    EXPECT_EQ(d.GetGUID(), "");
    // GetGUID returns an empty text here just as it does when nothing was stored; the state is
    // what tells the two apart.
    EXPECT_EQ(d.GetGUIDState(), PlayerSystemData::GuidState::Undecipherable);
    EXPECT_EQ(LocalStorage::Store().GetText("qel_12guid"), "not base64 at all");

    // Writing the field directly skips the enciphering done by SetUserID, which leaves text that
    // the getter cannot decipher.
    d.userID = "@@@";
    EXPECT_EQ(d.GetUserID(), "");
    // A damaged legacy GUID in the record is neither moved nor fatal.
    d.globalID = "Mh0HBzw4fyyhWwrBC/bDlA";
    EXPECT_EQ(d.GetGUID(), "");
    EXPECT_EQ(d.globalID, "Mh0HBzw4fyyhWwrBC/bDlA");
    EXPECT_TRUE(log.Contains("cannot be deciphered"));
}

TEST_F(SystemData, LegacyGlobalIdMovesToTheGuidKey) {
    GlobalVariable gv;
    gv.LoadSystemData();
    gv.GetSystemData()->globalID = kGuidStored;
    // The first call deciphers globalID, stores it under the GUID key and clears the field. The
    // second finds it under the key and must return the same text.
    EXPECT_EQ(gv.GetPlayerGUID(), kGuid);
    EXPECT_EQ(gv.GetPlayerGUID(), kGuid);
    EXPECT_EQ(gv.GetSystemData()->globalID, "");
    // The move cleared the field in memory; after this save the stored record shows it empty too.
    gv.SaveSystemData();
    EXPECT_NE(LocalStorage::GetPlayerPrefs("SystemData").find(R"("globalID":"")"),
              std::string::npos);
    EXPECT_EQ(LocalStorage::GetPlayerPrefs("qel_12guid"), kGuidStored);
}

TEST_F(SystemData, LoadSurvivesDamageAndSavesAtOnce) {
    const struct {
        const char* stored;
        int bgm;
        int notification;
    } cases[] = {
        {nullptr, 100, 1},
        {"", 100, 1},
        {"{not json", 100, 1},
        {R"({"bgmVolume":"loud"})", 100, 1},
        {R"([1,2])", 100, 1},
        {R"({"bgmVolume":40,"seVolume":30})", 40, 1},  // no "notification": default 1
        {R"({"bgmVolume":40,"notification":0,"extra":1})", 40, 0},
    };
    for (const auto& c : cases) {
        // The rows share one store, and the null row needs the key to be missing altogether.
        LocalStorage::DeletePlayerPrefsAll();
        if (c.stored) LocalStorage::SetPlayerPrefs("SystemData", c.stored);
        eng::LogCapture log;
        GlobalVariable gv;
        gv.LoadSystemData();
        ASSERT_NE(gv.GetSystemData(), nullptr);
        EXPECT_EQ(gv.GetBgmVolume(), c.bgm) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(gv.IsValidNotification(), c.notification == 1);
        // Rows whose record is accepted use a volume of 40, so 100 with non-empty text marks a
        // rejected one. Missing or empty text also gives defaults, but is not logged as damage.
        const bool damaged = c.stored && *c.stored && c.bgm == 100;
        EXPECT_EQ(log.Contains("damaged"), damaged) << c.stored;
    }
    // The next save overwrites the damage and is on disk at once.
    LocalStorage::SetPlayerPrefs("SystemData", "{broken");
    {
        GlobalVariable gv;
        gv.LoadSystemData();
        // No SaveSystemData follows, so the value found after Reopen proves that the setter saved.
        // 7 is stored as 4, the highest index.
        gv.SetPartyIndex(7);
    }
    Reopen();
    GlobalVariable after;
    after.LoadSystemData();
    EXPECT_EQ(after.GetSystemData()->partyNo, 4);
    // A direct write gets round the setter's limit, so the getter applies it again: 9 reads as 4.
    after.GetSystemData()->partyNo = 9;
    EXPECT_EQ(after.GetPartyIndex(), 4);
}

TEST_F(SystemData, LoginBodyCarriesTokenAccountAndVersion) {
    GlobalVariable gv;
    gv.LoadSystemData();
    EXPECT_EQ(gv.CreateLoginJsonText(),
              R"({"pushdeviceid":"","snsid":"","language":"1","appversion":1000004})");
    GlobalVariable::GetHooks().pushToken = [] { return "tok"; };
    gv.GetSystemData()->accountID = "acc";
    EXPECT_EQ(gv.CreateLoginJsonText(),
              R"({"pushdeviceid":"tok","snsid":"acc","language":"1","appversion":1000004})");
    // The hooks are static; a token left here would leak into later tests.
    GlobalVariable::GetHooks().pushToken = nullptr;
}

}  // namespace
