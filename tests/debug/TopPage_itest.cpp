// The top page's time and stage blocks and its tutorial list, against the local server's
// debug profile; what each press sends is read from the server's request log.
#include <gtest/gtest.h>

#include "DebugServerTest.h"
#include "core/TimeUtility.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "debug/TopPageView.h"
#include "engine/GameObject.h"

namespace {

using namespace Qel::DebugMenu;
using Qel::TimeUtility;

// Tests the top page's views against a running local server, without loading the page's scene. The
// fixture creates the widgets, hangs the time and stage views on the page and initialises it; each
// test then sets fields, calls a button's handler and reads the message with Shown(). Sent() gives
// the request bodies logged for one path, so comparing its whole list also shows that a refused
// press sent nothing. The frozen time and the offset are static state in TimeUtility and are reset
// around every test.
template <class T>
T* MakeWidget(const char* name) {
    return eng::GameObject::Create(name)->AddComponent<T>();
}
// Calls the change callback itself after setting the value, so the view that owns the list hears
// of the choice as a player's pick would tell it.
void ChooseValue(eng::ui::PopupList* list, const std::string& value) {
    list->SetValue(value);
    list->onChange(value);
}

// The clock is reset before the session starts and again in TearDown, since a frozen time or an
// offset left by one test would otherwise reach the next.
class TopPageTest : public debugtest::DebugServerTest {
protected:
    void BeforeSession() override { TimeUtility::Reset(); }
    void SetUp() override {
        DebugServerTest::SetUp();
        time_ = MakeWidget<TimeInfoView>("TimeInfo");
        // The loop goes over the addresses of the six fields, so each assignment lands in the view
        // itself and not in a copy.
        for (auto* ref : {&time_->_yearDropdown, &time_->_monthDropdown, &time_->_dayDropdown,
                          &time_->_hourDropdown, &time_->_minuteDropdown, &time_->_secondDropdown})
            *ref = MakeWidget<eng::ui::PopupList>("List");
        time_->_timeFreezeTextObject = eng::GameObject::Create("Frozen");
        time_->_freezeTimeButton = MakeWidget<eng::ui::Button>("Freeze");
        time_->_offsetSecondField = MakeWidget<eng::ui::TextInput>("Offset");
        time_->_offsetSecondButton = MakeWidget<eng::ui::Button>("OffsetButton");
        stage_ = MakeWidget<StageClearView>("StageClear");
        stage_->_landIdField = MakeWidget<eng::ui::TextInput>("Land");
        stage_->_dungeonIdField = MakeWidget<eng::ui::TextInput>("Dungeon");
        stage_->_stageIdField = MakeWidget<eng::ui::TextInput>("Stage");
        stage_->_button = MakeWidget<eng::ui::Button>("Go");
        page_ = MakeWidget<TopPageView>("TopPage");
        page_->_tutorialStateDropdown = MakeWidget<eng::ui::PopupList>("Tutorial");
        page_->_serverIdText = MakeWidget<eng::ui::Label>("Sid");
        page_->_timeInfoView = time_;
        page_->_stageClearView = stage_;
        // Comes last because the page's widgets and both part views must be in place by then. No
        // separate Init is called on the part views.
        page_->Init();
    }
    void TearDown() override {
        TimeUtility::Reset();
        DebugServerTest::TearDown();
    }
    TimeInfoView* time_ = nullptr;
    StageClearView* stage_ = nullptr;
    TopPageView* page_ = nullptr;
};

TEST_F(TopPageTest, FreezesAtTheTimeSentAndReleasesOnTheSecondPress) {
    EXPECT_FALSE(time_->_timeFreezeTextObject->ActiveSelf());
    EXPECT_EQ(time_->_offsetSecondField->Value(), "0");
    // A date no calendar has is refused before anything is sent.
    for (auto [list, v] : {std::pair{time_->_yearDropdown.Get(), "2017"},
                           {time_->_monthDropdown.Get(), "2"},
                           {time_->_dayDropdown.Get(), "29"}})
        ChooseValue(list, v);
    time_->OnButtonFreezeTime();
    // 2017 is no leap year, so 29 February does not exist. The request list at the end of the test
    // holds two entries, neither for this date.
    EXPECT_EQ(Shown(), TimeInfoView::kNoSuchDate);

    for (auto [list, v] : {std::pair{time_->_yearDropdown.Get(), "2016"},
                           {time_->_monthDropdown.Get(), "3"},
                           {time_->_dayDropdown.Get(), "5"},
                           {time_->_hourDropdown.Get(), "7"},
                           {time_->_minuteDropdown.Get(), "4"},
                           {time_->_secondDropdown.Get(), "0"}})
        ChooseValue(list, v);
    time_->OnButtonFreezeTime();
    // Lists changed before the answer do not move the phone's frozen time.
    ChooseValue(time_->_dayDropdown.Get(), "9");
    EXPECT_EQ(Shown(), TimeInfoView::kFrozen);
    // The request carries the numbers unpadded, "2016-3-5 7:4:0", while the clock gives them back
    // padded to two digits.
    EXPECT_EQ(TimeUtility::GetTimeFreeze(), "2016/03/05 07:04:00");
    EXPECT_TRUE(time_->_timeFreezeTextObject->ActiveSelf());
    EXPECT_EQ(time_->_dayDropdown->Value(), "5");  // re-selected from the frozen clock

    // The same handler releases when the time is already frozen: it sends null and ignores the
    // date still selected in the lists.
    time_->OnButtonFreezeTime();
    EXPECT_EQ(Shown(), TimeInfoView::kReleased);
    EXPECT_EQ(TimeUtility::GetTimeFreeze(), "");
    EXPECT_FALSE(time_->_timeFreezeTextObject->ActiveSelf());
    EXPECT_EQ(
        Sent("debug_set_freeze_time"),
        (std::vector<std::string>{R"({"freezeTime":"2016-3-5 7:4:0"})", R"({"freezeTime":null})"}));
}

TEST_F(TopPageTest, OffsetAndStageClearSendNumbersAndNothingForOtherTexts) {
    // An offset must be a whole number. "1.5" sends nothing, and the log checked below holds the
    // -90 alone.
    time_->_offsetSecondField->SetValue("1.5");
    time_->OnButtonOffsetSecond();
    time_->_offsetSecondField->SetValue("-90");
    time_->OnButtonOffsetSecond();
    EXPECT_EQ(Shown(), TimeInfoView::kOffsetSet);
    EXPECT_DOUBLE_EQ(TimeUtility::GetTimeOffset(), -90);

    stage_->_landIdField->SetValue("1");
    stage_->_dungeonIdField->SetValue("1");
    // One unreadable field is enough to hold the whole request back, though land and dungeon are
    // valid.
    stage_->_stageIdField->SetValue("x");
    stage_->OnButton();
    stage_->_stageIdField->SetValue("2");
    stage_->OnButton();
    EXPECT_EQ(Shown(), StageClearView::kDone);
    EXPECT_EQ(Sent("debug_set_offset_sec"), (std::vector<std::string>{R"({"offsetSec":-90})"}));
    EXPECT_EQ(Sent("debug_stage_clear"),
              (std::vector<std::string>{R"({"landId":1,"dungeonId":1,"stageId":2})"}));
}

TEST_F(TopPageTest, TutorialStatesAndTheMineTutorialKey) {
    const std::string key = Qel::LocalStorageKeys::GetMineTutorialProgressKey();
    std::vector<std::string> expected;
    for (const auto& entry : TopPageView::kTutorialStates) {
        SCOPED_TRACE(entry.label);
        // The key is written anew for every state, so its absence after the press can only come
        // from that press.
        Qel::LocalStorage::SetPlayerPrefs(key, "3");
        ChooseValue(page_->_tutorialStateDropdown.Get(), entry.label);
        page_->OnTutorialButton();
        EXPECT_EQ(Shown(), "通信完了しました。\nアプリを再起動してください。");
        // States 6, 12 and 16 remove the mine tutorial's key; for the others it must survive.
        const bool cleared = entry.state == 6 || entry.state == 12 || entry.state == 16;
        EXPECT_EQ(Qel::LocalStorage::HasKeyPlayerPrefs(key), !cleared);
        expected.push_back(R"({"tutorialkind":"0","progress":")" + std::to_string(entry.state) +
                           "\"}");
    }
    EXPECT_EQ(Sent("tutorial_update"), expected);
}

TEST_F(TopPageTest, DeletionAsksFirstAndTheSessionIdIsMasked) {
    page_->OnUserDataDeleteButton();
    EXPECT_EQ(Shown(), TopPageView::kDeleteAsk);
    EXPECT_TRUE(Sent("debug_delete_user").empty());
    // The second press in a row is the confirmation. Only this one sends the request, and it sends
    // it once.
    page_->OnUserDataDeleteButton();
    EXPECT_EQ(Shown(), "ユーザーデータを削除しました。\nアプリを再起動してください。");
    EXPECT_EQ(Sent("debug_delete_user").size(), 1u);

    const std::string sid = gv_->GetServerSID().value_or("");
    // Guards the subtraction below: size() is unsigned, so an id shorter than four characters
    // would wrap to a huge count.
    ASSERT_GT(sid.size(), 4u);
    EXPECT_EQ(page_->_serverIdText->Text(),
              std::string(sid.size() - 4, '*') + sid.substr(sid.size() - 4));
    // The last four characters stay readable. Four or fewer are shown unmasked, and "abcde"
    // becomes "*bcde".
    for (auto [in, out] : {std::pair{"", ""}, {"abcd", "abcd"}, {"abcde", "*bcde"}})
        EXPECT_EQ(MaskSessionId(in), out);
}

}  // namespace
