// What a killed or damaged client keeps, against the local game server: the kept battle
// result is whole or absent wherever a kill lands in its writes and deletes, damaged settings
// log in to the account of the stored GUID, a registration whose answer was lost registers
// the same GUID again, and a stage start retried after an unreadable answer is paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "api/ApiController.h"
#include "api/StoredResultReport.h"
#include "api/messages/StageMessages.h"
#include "api/packing/JsonMapper.h"
#include "api/view/ApiView.h"
#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/Scenes.h"
#include "platform/PreferenceStore.h"
#include "support/KilledChild.h"
#include "title_home/title/Title.h"

namespace {

using Qel::LocalStorage;
using Qel::LocalStorageKeys;
using Qel::StandaloneSceneStartupManager;
using Qel::API::Controller::ApiKind;
using Qel::API::Controller::StoredResultReport;

class KeptAcrossRestartsTest : public apptest::ClientFlowFixture {
protected:
    void SetUp() override {
        apptest::ClientFlowFixture::SetUp();
        if (HasFatalFailure()) return;
        StubScenes({"Introduction", "Event"});
    }

    // The standalone start to its scene list: registration or login, a kept result, the home.
    ::testing::AssertionResult Start() {
        if (auto r = h.LoadScene(StandaloneSceneStartupManager::kSceneName); !r) return r;
        return Await([&] { return h.IsActive("UI Root/SceneButtonCanvas/MainMenu"); },
                     "scene list");
    }
    ::testing::AssertionResult EnterBattle() {
        auto* manager = eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>();
        if (!manager) return ::testing::AssertionFailure() << "no start scene";
        manager->LoadScene("Puzzle");
        return Await([] { return eng::Scenes::ActiveName() == "Introduction"; }, "Introduction");
    }
    static std::string Guid() { return Qel::GlobalVariable::Instance()->GetPlayerGUID(); }
    nlohmann::json Account(const std::string& guid) {
        return server->Control("POST", "account", {{"uid", guid}});
    }
    size_t Accounts() { return server->Control("GET", "accounts")["accounts"].size(); }
    // The answers to the requests of that path, in order.
    std::vector<std::string> CodesOf(const std::string& path) {
        std::vector<std::string> codes;
        for (auto& r : server->Requests())
            if (r["path"] == path) codes.push_back(r.value("code", ""));
        return codes;
    }
    std::filesystem::path StoreFile() const { return clientDir / "preferences.sqlite"; }

    // The work in a child process on the client's store, killed after its n-th write.
    bool KilledAfterWrite(int n, const std::function<void()>& work) {
        LocalStorage::SetStore(nullptr);
        const bool killed = qeltest::RunKilledAfterWrite(n, [&] {
            LocalStorage::SetStore(platform::PreferenceStore::Open(StoreFile()));
            work();
        });
        LocalStorage::SetStore(platform::PreferenceStore::Open(StoreFile()));
        return killed;
    }
    // Which of marker, kind and body the store holds.
    static std::array<bool, 3> KeptRows() {
        return {LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd()),
                LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndKind()),
                LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody())};
    }
};

// A won report of the battle just started: rank SS.
std::string WonReport() {
    using Qel::API::Request::Stage::ResultSendInfo;
    ResultSendInfo info;
    info.stageseq = Qel::GlobalVariable::Instance()->GetPuzzleSEQ().value_or("");
    info.score = 9999;
    info.rank = ResultSendInfo::RankText(6);
    info.time = 30;
    info.herolist = "[]";
    return Qel::JsonMapper::ToJson(info);
}

TEST_F(KeptAcrossRestartsTest, TheKeptReportIsWholeOrAbsentWhereverAKillLands) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Account(Guid()).is_object());
    server->Control("POST", "account", {{"uid", Guid()}, {"status", {{"axe", "50"}}}});
    constexpr std::array<bool, 3> kAll{true, true, true};
    constexpr std::array<bool, 3> kNone{false, false, false};
    // The next start sends a kept report (the server takes it, or answers it again) and
    // leaves nothing kept.
    auto nextStart = [&](bool kept) {
        StartAgain();
        server->ClearLog();
        ASSERT_TRUE(Start());
        EXPECT_EQ(CodesOf("stage_result_reflect"),
                  kept ? std::vector<std::string>{"0000"} : std::vector<std::string>{});
        EXPECT_EQ(KeptRows(), kNone);
    };
    // Writes 1 to 3 are the rows, 4 the commit; a kill before the commit keeps nothing, and
    // nothing half-kept is sent or dropped at the next start.
    for (int kill = 1; kill <= 4; ++kill) {
        SCOPED_TRACE("store, kill after write " + std::to_string(kill));
        ASSERT_TRUE(EnterBattle());
        const std::string body = WonReport();
        ASSERT_TRUE(KilledAfterWrite(
            kill, [&] { StoredResultReport::Store(ApiKind::No::StageResultReflect, body); }));
        const bool kept = kill == 4;
        EXPECT_EQ(KeptRows(), kept ? kAll : kNone);
        ASSERT_NO_FATAL_FAILURE(nextStart(kept));
    }
    // The server has the report and the client is killed while it forgets it: a report
    // still kept whole goes again and gets the first answer; none is left half-deleted.
    for (int kill = 1; kill <= 4; ++kill) {
        SCOPED_TRACE("clear, kill after write " + std::to_string(kill));
        ASSERT_TRUE(EnterBattle());
        const std::string body = WonReport();
        StoredResultReport::Store(ApiKind::No::StageResultReflect, body);
        StartAgain();
        ASSERT_TRUE(Start());
        StoredResultReport::Store(ApiKind::No::StageResultReflect, body);
        ASSERT_TRUE(KilledAfterWrite(kill, [] { StoredResultReport::Clear(); }));
        const bool kept = kill < 4;
        EXPECT_EQ(KeptRows(), kept ? kAll : kNone);
        ASSERT_NO_FATAL_FAILURE(nextStart(kept));
    }
}

// Damage to the settings row, each leaving the stored GUID intact.
const std::vector<std::pair<const char*, std::function<void()>>>& SettingsDamage() {
    static const std::vector<std::pair<const char*, std::function<void()>>> kinds{
        {"malformed", [] { LocalStorage::SetPlayerPrefs("SystemData", "{\"userID\":"); }},
        {"emptied", [] { LocalStorage::SetPlayerPrefs("SystemData", "{}"); }},
        {"deleted", [] { LocalStorage::DeletePlayerPrefs("SystemData"); }},
        {"one character changed",
         [] {
             // A character of the enciphered user id: the record reads, the id does not.
             std::string text = LocalStorage::GetPlayerPrefs("SystemData");
             const auto at = text.find("\"userID\":\"") + 12;
             text[at] = text[at] == 'A' ? 'B' : 'A';
             LocalStorage::SetPlayerPrefs("SystemData", text);
         }},
        {"another kind", [] { LocalStorage::SetPlayerPrefs("SystemData", 7); }},
    };
    return kinds;
}

TEST_F(KeptAcrossRestartsTest, DamagedSettingsLogInToTheStoredAccount) {
    ASSERT_TRUE(Start());
    const std::string guid = Guid();
    ASSERT_FALSE(guid.empty());
    for (const bool title : {false, true}) {
        for (const auto& [name, damage] : SettingsDamage()) {
            SCOPED_TRACE(std::string(name) + (title ? " through the title" : " standalone"));
            damage();
            StartAgain();
            server->ClearLog();
            if (title) {
                ASSERT_TRUE(h.LoadScene(Qel::Title::kSceneName));
                ASSERT_TRUE(Await(
                    [] {
                        auto* root = eng::Scenes::ActiveRoot<Qel::Title>();
                        const auto state = root ? root->GetState() : Qel::Title::State::None;
                        return state == Qel::Title::State::TitleWait ||
                               state == Qel::Title::State::TutorialSkipDialog;
                    },
                    "title logged in", 4000));
            } else {
                ASSERT_TRUE(Start());
            }
            const auto paths = server->Paths();
            EXPECT_EQ(std::count(paths.begin(), paths.end(), "regist"), 0);
            EXPECT_EQ(std::count(paths.begin(), paths.end(), "login"), 1);
            EXPECT_EQ(Guid(), guid);
            EXPECT_EQ(Accounts(), 1u);
            // The login's answer rebuilt the settings.
            EXPECT_FALSE(Qel::GlobalVariable::Instance()->GetPlayerUID().empty());
        }
    }
}

TEST_F(KeptAcrossRestartsTest, ARegistrationWhoseAnswerWasLostRegistersTheSameGuidAgain) {
    const char* kinds[] = {"no_data", "wrong_key", "corrupt_stream", "bad_length"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        clientDir = root / (std::string("client-") + kind);
        StartAgain();
        const size_t before = Accounts();
        ASSERT_TRUE(
            server->Control("POST", "faults", {{"path", "regist"}, {"kind", kind}}).is_object());
        ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
        ASSERT_TRUE(Await(
            [] {
                auto* view = Qel::API::View::ApiView::Instance();
                return view && view->Dialog() && view->Dialog()->IsShown();
            },
            "error dialog"));
        // The server made the account; the client is ended before it could read that.
        EXPECT_EQ(Accounts(), before + 1);
        StartAgain();
        ASSERT_TRUE(Start());
        EXPECT_EQ(Accounts(), before + 1);
        EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetRegistGUIDKey()));
    }
}

TEST_F(KeptAcrossRestartsTest, RetryAfterAnUnreadableStageStartPaysForOneBattle) {
    ASSERT_TRUE(Start());
    const std::string guid = Guid();
    server->Control("POST", "account", {{"uid", guid}, {"status", {{"axe", "5"}}}});
    ASSERT_TRUE(server->Control("POST", "faults", {{"path", "stage_start"}, {"kind", "wrong_key"}})
                    .is_object());
    server->ClearLog();
    auto* manager = eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>();
    ASSERT_NE(manager, nullptr);
    manager->LoadScene("Puzzle");
    auto* view = Qel::API::View::ApiView::Instance();
    ASSERT_TRUE(Await(
        [&] { return view->Dialog() && view->Dialog()->IsShown() && !view->Dialog()->IsFading(); },
        "error dialog"));
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Await([] { return eng::Scenes::ActiveName() == "Introduction"; }, "Introduction"));
    const auto requests = server->Requests();
    ASSERT_EQ(CodesOf("stage_start").size(), 2u);
    std::vector<std::string> bodies;
    for (auto& r : requests)
        if (r["path"] == "stage_start") bodies.push_back(r["json"].get<std::string>());
    EXPECT_EQ(bodies[0], bodies[1]);
    const auto state = Account(guid)["state"];
    // The battle the client plays is the one the server keeps open.
    const std::string seq = Qel::GlobalVariable::Instance()->GetPuzzleSEQ().value_or("");
    EXPECT_TRUE(state["battles"].contains(seq)) << state["battles"].dump();
    EXPECT_EQ(state["battles"].size(), 1u);

    // What one start costs, from a start of another party (a new battle).
    auto picks = [&] {
        return std::stoi(Account(guid)["state"]["status"]["axe"].get<std::string>());
    };
    const int afterRetry = picks();
    bool answered = false;
    Qel::API::Controller::ApiController::Send<ApiKind::No::StageStart>(
        Qel::API::Request::Stage::stage_start_info::Make(1, 1, 0, 1, 0, 2),
        [&](Qel::API::Response::Stage::StageStartApiResponse&) { answered = true; });
    ASSERT_TRUE(Await([&] { return answered; }, "second start"));
    const int cost = afterRetry - picks();
    ASSERT_GT(cost, 0);
    EXPECT_EQ(5 - afterRetry, cost) << "the retried start was paid again";
}

}  // namespace
