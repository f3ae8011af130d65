// The result line's judgement of a watched direct request, and the one-at-a-time rule.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "debug/DebugMenu.h"

namespace {

using Qel::DebugMenu::ResultTextPresenter;

// A request that is already over when the presenter first polls it, with the given answer text and
// error flag.
std::shared_ptr<ConnectionInfo> Ended(const std::string& text, bool error = false) {
    auto info = std::make_shared<ConnectionInfo>();
    info->bConnectEnd = true;
    info->bError = error;
    info->strDownloadText = text;
    return info;
}

// The presenter's state is static and outlives a test, so it is cleared on both sides: a request
// left watched would make the next SetConnectionInfo fail.
class ResultTextPresenterTest : public ::testing::Test {
protected:
    void SetUp() override { ResultTextPresenter::Reset(); }
    void TearDown() override { ResultTextPresenter::Reset(); }
};

// Success needs both the code "0000" and a clear error flag. Any other outcome shows the failure
// line with the raw answer below it and drops the action. An empty success text selects the
// standard wording, and the restart flag adds its second line.
TEST_F(ResultTextPresenterTest, OneTableOfOutcomes) {
    const std::string ok = R"({"result":"","code":"0000","cipher":1,"comp":0})";
    const std::string refused = R"({"result":"","code":"9000","cipher":1,"comp":0})";
    const std::string transport = R"({"result":"","code":"0001","cipher":0,"comp":0})";
    struct Case {
        const char* name;
        std::shared_ptr<ConnectionInfo> info;
        std::string successText;
        bool restart;
        std::string shown;
        bool actionRuns;
    } cases[] = {
        {"done, restart", Ended(ok), "", true, "通信完了しました。\nアプリを再起動してください。",
         true},
        {"own text", Ended(ok), "ユーザーデータを削除しました。", false,
         "ユーザーデータを削除しました。", true},
        {"other code", Ended(refused), "", true, "通信に失敗しました。\n" + refused, false},
        {"transport's 0001", Ended(transport), "", true, "通信に失敗しました。\n" + transport,
         false},
        {"error flag", Ended(ok, true), "", true, "通信に失敗しました。\n" + ok, false},
        {"unparsable", Ended("<html>busy</html>"), "", true,
         "通信に失敗しました。\n<html>busy</html>", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> order;
        // Accepted for each case only because the Poll of the case before ended its watch.
        ASSERT_TRUE(ResultTextPresenter::SetConnectionInfo(c.info, c.successText, c.restart,
                                                           [&] { order.push_back("action"); }));
        auto shown = ResultTextPresenter::Poll();
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, c.shown);
        // The action runs once on success and not at all on failure.
        EXPECT_EQ(order.size(), c.actionRuns ? 1u : 0u);
        EXPECT_FALSE(ResultTextPresenter::IsWatching());
        // A text is handed out once, so a second Poll has nothing to show.
        EXPECT_FALSE(ResultTextPresenter::Poll());
    }
}

TEST_F(ResultTextPresenterTest, WaitsForTheAnswerAndRefusesASecondRequestMeanwhile) {
    // Not marked as ended, so the presenter has to keep waiting for it.
    auto pending = std::make_shared<ConnectionInfo>();
    bool ran = false;
    ASSERT_TRUE(ResultTextPresenter::SetConnectionInfo(pending, true, [&] { ran = true; }));
    EXPECT_FALSE(ResultTextPresenter::Poll());
    // The second is refused and says so; the first stays watched with its action.
    EXPECT_FALSE(ResultTextPresenter::SetConnectionInfo(Ended("x"), false));
    // The busy text comes out although the first request is still open, and reading it does not
    // end the watch.
    EXPECT_EQ(ResultTextPresenter::Poll().value_or(""), ResultTextPresenter::kBusy);
    // The presenter shares this object, so filling it in here is what the next Poll sees as the
    // answer arriving.
    pending->bConnectEnd = true;
    pending->strDownloadText = R"({"code":"0000"})";
    EXPECT_EQ(ResultTextPresenter::Poll().value_or(""),
              "通信完了しました。\nアプリを再起動してください。");
    // The action given with the first request survived the refused second one.
    EXPECT_TRUE(ran);
}

}  // namespace
