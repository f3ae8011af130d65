// The title's account rules: the name judge by UTF-16 length, the first-start test on the
// stored GUID, and the seed taken from the local clock.
#include <gtest/gtest.h>

#include <string>

#include "core/DateTime.h"
#include "core/savedata/PlayerSystemData.h"
#include "title_home/title/TitleAccount.h"

namespace {

using Qel::PlayerSystemData;
using Qel::TitleAccount::NameJudge;

TEST(TitleAccount, NameIsJudgedByItsUtf16Length) {
    const std::string ten = "あいうえおかきくけこ";
    const struct {
        std::string name;
        NameJudge judge;
    } cases[] = {
        {"", NameJudge::Empty},
        {"ま", NameJudge::Accepted},
        {ten, NameJudge::Accepted},
        {ten + "さ", NameJudge::TooLong},
        // A character outside the basic plane counts two: nine plus it make eleven.
        {"あいうえおかきくけ\xF0\x9F\x98\x80", NameJudge::TooLong},
        {"あいうえおかきく\xF0\x9F\x98\x80", NameJudge::Accepted},
    };
    for (const auto& c : cases) EXPECT_EQ(Qel::TitleAccount::JudgeName(c.name), c.judge) << c.name;
}

TEST(TitleAccount, FirstStartOnlyWithoutAStoredGuid) {
    using G = PlayerSystemData::GuidState;
    EXPECT_TRUE(Qel::TitleAccount::IsFirstStart(G::None));
    EXPECT_FALSE(Qel::TitleAccount::IsFirstStart(G::Present));
    // A GUID this build cannot read is an account, not a missing one: registering anew
    // would overwrite it.
    EXPECT_FALSE(Qel::TitleAccount::IsFirstStart(G::Undecipherable));
}

TEST(TitleAccount, SeedIsSecondsTimesMillisecondsElseDayTimesHourPlusOne) {
    auto at = [](int day, int hour, int second, int millisecond) {
        Qel::CivilTime t;
        t.year = 2026;
        t.month = 12;
        t.day = day;
        t.hour = hour;
        t.second = second;
        t.millisecond = millisecond;
        return t;
    };
    EXPECT_EQ(Qel::TitleAccount::TitleSeed(at(28, 1, 7, 250)), 7 * 250);
    EXPECT_EQ(Qel::TitleAccount::TitleSeed(at(28, 0, 0, 250)), 28 * 1);
    EXPECT_EQ(Qel::TitleAccount::TitleSeed(at(5, 23, 59, 0)), 5 * 24);
}

}  // namespace

#include "core/CoreFixture.h"
#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "support/EngineHarness.h"

namespace {

using Qel::GlobalVariable;
using Qel::LocalStorage;
using Qel::LocalStorageKeys;

// The account applies on the global variable of a scene, over a store that a restart reopens.
class TitleAccountApply : public coretest::CoreFixture {
protected:
    void SetUp() override {
        coretest::CoreFixture::SetUp();
        Qel::TimeUtility::Reset();
        eng::GameObject* obj = eng::GameObject::Create("GlobalVariable");
        obj->SetTag("GlobalVariable");
        global = obj->AddComponent<GlobalVariable>();
        global->LoadSystemData();
    }
    void TearDown() override {
        Qel::TimeUtility::Reset();
        // The scene goes before the store it saves to.
        eng::Engine::Reset();
        coretest::CoreFixture::TearDown();
    }
    static Qel::API::Response::LoginResponse Login(std::string time) {
        Qel::API::Response::LoginResponse r;
        r.sid = "s-1";
        r.uid = "77";
        r.pid = "123456789";
        r.time = std::move(time);
        r.freezeTime = "2026-12-24 10:00:00";
        r.offsetSec = 90;
        r.showStoreReview = 1;
        r.androidStoreUrl = "http://127.0.0.1/api/page/store";
        r.iOSStoreUrl = "http://127.0.0.1/api/page/store";
        return r;
    }

    qeltest::EngineHarness h;
    GlobalVariable* global = nullptr;
};

TEST_F(TitleAccountApply, RegistrationIsSavedAtOnceSoARestartLogsInWithTheSameAccount) {
    EXPECT_TRUE(Qel::TitleAccount::IsFirstStart());
    Qel::API::Response::RegistResponse answer;
    answer.uid = "77";
    Qel::TitleAccount::ApplyRegist("0f8fad5b-d9cb-469f-a165-70867728950e", answer);
    // The stored id is there but never in clear.
    const std::string stored =
        LocalStorage::Store().GetText(LocalStorageKeys::GetUIDKey()).value_or("");
    EXPECT_FALSE(stored.empty());
    EXPECT_NE(stored, "77");

    // The client ends before its first login: a restart reads the same account.
    Reopen();
    GlobalVariable after;
    after.LoadSystemData();
    EXPECT_EQ(after.GetPlayerUID(), "77");
    EXPECT_EQ(after.GetPlayerGUID(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_FALSE(Qel::TitleAccount::IsFirstStart(after.GetSystemData()->GetGUIDState()));
}

TEST_F(TitleAccountApply, LoginSetsIdsClockAndStoreFieldsAndSavesThem) {
    // Ticks of 2026-12-28 00:00 UTC with each kind in the top two bits.
    const int64_t ticks = 639'025'920'000'000'000;
    for (int kind : {0, 1, 2}) {
        const int64_t binary = static_cast<int64_t>(static_cast<uint64_t>(ticks) |
                                                    (static_cast<uint64_t>(kind) << 62));
        ASSERT_TRUE(Qel::TitleAccount::ApplyLogin(Login(std::to_string(binary)))) << kind;
        EXPECT_EQ(global->ServerTime().ticks, ticks) << kind;
        EXPECT_EQ(global->ServerTime().kind, kind);
    }
    EXPECT_EQ(global->GetServerSID(), std::optional<std::string>("s-1"));
    EXPECT_EQ(Qel::TimeUtility::GetTimeFreeze(), "2026-12-24 10:00:00");
    EXPECT_DOUBLE_EQ(Qel::TimeUtility::GetTimeOffset(), 90.0);
    // The game clock runs on from the server time with the device's clock.
    const Qel::BinaryDateTime before = global->GetNowTime();
    h.Device().utcMillis += 1000;
    EXPECT_EQ(global->GetNowTime().ticks - before.ticks,
              1000 * Qel::BinaryDateTime::kTicksPerMilli);

    const std::string saved = LocalStorage::GetPlayerPrefs("SystemData");
    EXPECT_NE(saved.find(R"("pid":"123456789")"), std::string::npos) << saved;
    EXPECT_EQ(saved.find(R"("userID":"77")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"("showStoreReview":1)"), std::string::npos) << saved;
    EXPECT_NE(saved.find("page/store"), std::string::npos) << saved;

    // An unreadable server time changes nothing.
    auto bad = Login("soon");
    bad.sid = "s-2";
    EXPECT_FALSE(Qel::TitleAccount::ApplyLogin(bad));
    EXPECT_EQ(global->GetServerSID(), std::optional<std::string>("s-1"));
}

TEST_F(TitleAccountApply, ARegistrationsGuidIsKeptUntilALoginSucceeds) {
    auto first = Qel::TitleAccount::RegistrationGuid();
    ASSERT_TRUE(first) << first.error();
    // Kept before any answer, enciphered: a lost answer or a restart sends the same one.
    const auto kept = LocalStorage::Store().GetText(LocalStorageKeys::GetRegistGUIDKey());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->find(*first), std::string::npos);
    Reopen();
    EXPECT_EQ(Qel::TitleAccount::RegistrationGuid().value_or(""), *first);

    // An unreadable answer leaves it for the retry; a readable login ends its use.
    EXPECT_FALSE(Qel::TitleAccount::ApplyLogin(Login("soon")));
    EXPECT_EQ(Qel::TitleAccount::RegistrationGuid().value_or(""), *first);
    ASSERT_TRUE(Qel::TitleAccount::ApplyLogin(Login("639025920000000000")));
    EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetRegistGUIDKey()));
    EXPECT_NE(Qel::TitleAccount::RegistrationGuid().value_or(*first), *first);
}

TEST_F(TitleAccountApply, AGuidRowOfAnotherKindIsAnAccountNotAFirstStart) {
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetGUIDKey(), 12345);
    EXPECT_EQ(global->GetSystemData()->GetGUIDState(),
              Qel::PlayerSystemData::GuidState::Undecipherable);
    EXPECT_FALSE(Qel::TitleAccount::IsFirstStart());
    // Only the GUID's own reader sees it: the store's typed reads still give nothing.
    EXPECT_FALSE(LocalStorage::Store().GetText(LocalStorageKeys::GetGUIDKey()));
}

}  // namespace

#include "core/assets/TextureLoadManager.h"

namespace {

TEST_F(TitleAccountApply, VersionCheckTakesSafeAddressesAndLenientVersions) {
    Qel::API::Response::CheckVersionResponse answer;
    answer.heroTexture = "7";
    answer.monsterTexture = "x7";
    answer.skillMonsterTex = "";
    answer.csv = " 3 ";
    // Neither https nor this machine: the configured address stays in force for the login.
    answer.serverUrl = "http://api.elsewhere.invalid/api/";
    answer.assetServerUrl = "https://asset.elsewhere.invalid/asset/";
    const std::string configured = Qel::ServerClass::SERVER_URL();
    using Textures = Qel::TextureLoadManager;
    const int saved[] = {Textures::HeroTextureVer, Textures::MonsterTextureVer,
                         Textures::SkillMonsterTextureVer, Textures::CsvVer};
    Qel::TitleAccount::ApplyCheckVersion(answer);
    EXPECT_EQ(Qel::TextureLoadManager::HeroTextureVer, 7);
    EXPECT_EQ(Qel::TextureLoadManager::MonsterTextureVer, 0);
    EXPECT_EQ(Qel::TextureLoadManager::SkillMonsterTextureVer, 0);
    EXPECT_EQ(Qel::TextureLoadManager::CsvVer, 3);
    EXPECT_EQ(Qel::ServerClass::SERVER_URL(), configured);
    EXPECT_EQ(Qel::ServerClass::ASSET_SERVER_URL(), "https://asset.elsewhere.invalid/asset/");
    Textures::HeroTextureVer = saved[0];
    Textures::MonsterTextureVer = saved[1];
    Textures::SkillMonsterTextureVer = saved[2];
    Textures::CsvVer = saved[3];
}

}  // namespace
