// The menu's direct posts against the local server's debug profile: what each carries, and
// what a deletion does on the device when it succeeds and when it fails.
#include <gtest/gtest.h>

#include <fstream>

#include "DebugServerTest.h"
#include "core/savedata/LocalStorage.h"
#include "debug/DebugMenu.h"
#include "debug/DebugRequests.h"

namespace {

using namespace Qel::DebugMenu;

// Runs on the base fixture's local server, whose record of requests shows what was really sent,
// while the result line shows what the menu's user is told.
class DebugRequestsTest : public debugtest::DebugServerTest {
protected:
    void TearDown() override {
        // The folder is a static setting that outlives the test. It is cleared so that a deletion
        // in a later test does not work on this test's directory.
        DeleteUserDataUsecase::SetDataFolder({});
        DebugServerTest::TearDown();
    }
    nlohmann::json Last() {
        auto all = server_->Requests();
        // With no request yet this gives a null value, so the caller's is_object check fails
        // cleanly where back() on an empty list would be undefined.
        return all.empty() ? nlohmann::json() : all.back();
    }
};

TEST_F(DebugRequestsTest, EachDirectPostCarriesItsPayload) {
    struct Case {
        std::function<void()> send;
        const char* path;
        std::optional<std::string> json;  // none: no data field at all
        const char* shown;
    } cases[] = {
        {[] { AddItemController::AddPresentItem(7003, 7, 50); }, "debug_add_item",
         R"({"itemid":"7003","itemkind":"7","itemnum":"50"})", "通信完了しました。"},
        {[] { UserInfoController::SendSetUserInfo(UserInfoController::SetKind::Axe, 3); },
         "debug_set_axe", R"({"axe":"3"})", SetUserInfoUsecase::kSuccess},
        {[] { UserInfoController::SendSetUserInfo(UserInfoController::SetKind::Power, 40); },
         "debug_set_power", R"({"power":"40"})", SetUserInfoUsecase::kSuccess},
        {[] { TutorialStateController::SendTutorialUpdate(12); }, "tutorial_update",
         R"({"tutorialkind":"0","progress":"12"})",
         "通信完了しました。\nアプリを再起動してください。"},
        {[] { UserDataDeleteController::DeleteUserData(); }, "debug_delete_user", std::nullopt,
         "ユーザーデータを削除しました。\nアプリを再起動してください。"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        c.send();
        // The result line is read before the server's record, because it appears once the post has
        // been answered and the request is then sure to be recorded.
        EXPECT_EQ(Shown(), c.shown);
        nlohmann::json r = Last();
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["path"], c.path);
        auto fields = r["fields"].get<std::vector<std::string>>();
        // Counting the names tells a missing data field from an empty one: the deletion must send
        // none at all, while sid is there exactly once in each post.
        EXPECT_EQ(std::count(fields.begin(), fields.end(), "data"), c.json ? 1 : 0);
        EXPECT_EQ(std::count(fields.begin(), fields.end(), "sid"), 1);
        if (c.json) {
            // Compared as text, so the order of the keys counts and so do the quotes: the number
            // 7003 has to arrive as "7003".
            EXPECT_EQ(r["json"], *c.json);
        }
    }
    // Another kind of user setting sends nothing.
    const size_t before = server_->Requests().size();
    UserInfoController::SendSetUserInfo(static_cast<UserInfoController::SetKind>(2), 1);
    // A few frames give a post sent by mistake the time to reach the server before the count is
    // compared.
    for (int i = 0; i < 5; ++i) h_.Step();
    EXPECT_EQ(server_->Requests().size(), before);
}

TEST_F(DebugRequestsTest, DeletionClearsTheDeviceOnlyOnSuccessAndOnlyInsideTheDataFolder) {
    const auto data = dir_ / "data";
    std::filesystem::create_directories(data);
    // Two files of the same name, one in the data folder and one in its parent. After the deletion
    // the first must be gone and the second still there.
    std::ofstream(data / "SystemData.txt") << "x";
    std::ofstream(dir_ / "SystemData.txt") << "parent";
    DeleteUserDataUsecase::SetDataFolder(data);
    Qel::LocalStorage::SetPlayerPrefs("kept", "1");

    for (const char* kind : {"code", "drop"}) {
        SCOPED_TRACE(kind);
        nlohmann::json fault{{"path", "debug_delete_user"}, {"kind", kind}};
        if (std::string(kind) == "code") fault["code"] = "9000";
        // A fault has to be used up by one request: nothing clears it, yet the deletion after the
        // loop is expected to succeed.
        server_->Control("POST", "faults", fault);
        UserDataDeleteController::DeleteUserData();
        // rfind from position 0 asks whether the line begins with the failure text, so details may
        // follow it.
        EXPECT_EQ(Shown().rfind(ResultTextPresenter::kFailed, 0), 0u);
        EXPECT_TRUE(Qel::LocalStorage::HasKeyPlayerPrefs("kept"));
        EXPECT_TRUE(std::filesystem::exists(data / "SystemData.txt"));
    }

    // A second request while the deletion is pending is refused, so the deletion's outcome
    // is reported and applied.
    UserDataDeleteController::DeleteUserData();
    // No frame is stepped between the two calls, so the deletion is still pending when this
    // request is made.
    TutorialStateController::SendTutorialUpdate(19);
    // The refusal is there at once and is taken off here, so that the next line shown is the
    // deletion's own.
    EXPECT_EQ(ResultTextPresenter::Poll().value_or(""), ResultTextPresenter::kBusy);
    EXPECT_EQ(Shown(), "ユーザーデータを削除しました。\nアプリを再起動してください。");
    EXPECT_FALSE(Qel::LocalStorage::HasKeyPlayerPrefs("kept"));
    EXPECT_FALSE(std::filesystem::exists(data / "SystemData.txt"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "SystemData.txt"));
    // The refused request must not have been sent late either, so the whole record is searched for
    // its path.
    for (auto& r : server_->Requests()) EXPECT_NE(r["path"], "tutorial_update");
}

}  // namespace
