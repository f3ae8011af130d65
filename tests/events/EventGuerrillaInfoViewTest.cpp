// The guerrilla events' time panel on the game clock: an open slot with its end countdown on
// the red window, the change to the wait for the next slot within the refresh, the end of
// all slots, no panel without a guerrilla event, an event without slots left out, a single
// event that never fades, the rotation of a finished entry to the next, and a drawn frame.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/TimeUtility.h"
#include "core/scenes/FadeTask.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/EventGuerrillaInfoView.h"
#include "events/EventScene.h"
#include "masterdata/MasterCsvManager.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"

namespace qeltest {
namespace {

using Qel::Event::EventGuerrillaInfo;
using Qel::Event::EventGuerrillaInfoView;
using Qel::Event::EventInfoPanel;
using Infos = Qel::Domain::Event::EventList::EventInfos;

int64_t GuerrillaMillis(const std::string& text) {
    return Qel::TimeUtility::ToUnixTime(*Qel::TimeUtility::ToDateTimeOffset(text)) * 1000;
}

std::string Sample(const char* file) {
    std::ifstream in(std::string(QEL_SOURCE_DIR "/content/masterdata/") + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* kStamp = "2026/04/01 12:00:00";

class EventGuerrillaInfoViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiProbe::Install();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // A second guerrilla event 106 with one slot in 2024, and an event 107 of that kind
        // without any slot.
        auto& m = Qel::Data::Master::Csv::MasterCsvManager::Instance();
        std::string events = Sample("event.csv");
        for (int id : {106, 107})
            events += fmt::format(
                "{0},7,0,2024/01/01 00:00:00,2035/12/31 23:59:59,ゲリラ{0},t,1,,thumb_event_101,"
                "icon_event_101,{0},{0},r,t,2035/12/31 23:59:59,2036/01/07 23:59:59,{1},{1}\n",
                id, kStamp);
        ASSERT_TRUE(m.LoadMasterCsvEvent(events));
        ASSERT_TRUE(m.LoadMasterCsvEventGuerrilla(
            Sample("event_guerrilla.csv") +
            fmt::format("106,1,2024/03/01 00:00:00,2024/03/31 23:59:59,{0},{0}\n", kStamp)));
    }
    static Qel::Domain::Event::EventEntity& Entity() {
        return *Qel::Domain::Core::GlobalData::Instance().EventEntity();
    }
    // The panel made as the screens make it, under the event scene's camera.
    ::testing::AssertionResult Make(const Infos& events, const char* now) {
        h.Device().utcMillis = GuerrillaMillis(now);
        Entity().SetEvents(events);
        if (auto r = h.LoadScene(Qel::EventScene::kSceneName); !r) return r;
        h.Step(2);
        panel = EventInfoPanel::Make(*h.Find("OverUIRoot/Camera"));
        if (!panel) return ::testing::AssertionFailure() << "no panel";
        panel->SetData();
        return ::testing::AssertionSuccess();
    }
    EventGuerrillaInfoView* View() { return panel->View(); }
    std::string Info() { return View()->InfoLabel()->Text(); }
    std::string Time() { return View()->TimeLabel()->Text(); }
    bool TimeShown() { return View()->TimeLabel()->Owner().ActiveSelf(); }

    ScreenHarness h;
    std::unique_ptr<EventInfoPanel> panel;
};

TEST_F(EventGuerrillaInfoViewTest, AnOpenSlotCountsDownThenTheNextSlotThenTheEnd) {
    // Slot 2 of event 101 ends 2034/12/31 23:59:59.
    ASSERT_TRUE(Make(Infos{{{101, 0}}}, "2034/12/31 22:57:56"));
    ASSERT_TRUE(View()->Owner().ActiveSelf());
    EXPECT_EQ(View()->InfoLabel()->Text(), "開催中");
    EXPECT_EQ(Time(), "残り 01:02:03");
    EXPECT_EQ(View()->WindowSprite()->GetColor(), (eng::Color::FromBytes(255, 0, 0, 128)));
    EXPECT_EQ(h.Text("OverUIRoot/Camera/EventGuerrillaInfoView/Labels/Name"),
              "ゲリラ襲来！黄金盗賊団");

    // Slot 1 ends; slot 2 starts 2025/01/01 00:00:00.
    h.Device().utcMillis = GuerrillaMillis("2024/01/31 23:59:58");
    h.Step(EventGuerrillaInfo::kRefreshFrames);
    ASSERT_EQ(Info(), "開催中");
    h.Device().utcMillis = GuerrillaMillis("2024/12/31 23:00:00");
    QEL_STEP_UNTIL(h, Info() == "次の開催まで", EventGuerrillaInfo::kRefreshFrames);
    EXPECT_EQ(Time(), "あと 01:00:00");
    EXPECT_TRUE(TimeShown());
    EXPECT_EQ(View()->WindowSprite()->GetColor(), (eng::Color::FromBytes(0, 0, 0, 128)));

    // After the last slot: the end text, no time, and no further refresh needed.
    h.Device().utcMillis = GuerrillaMillis("2035/07/01 00:00:00");
    QEL_STEP_UNTIL(h, Info() == "全て終了しました", EventGuerrillaInfo::kRefreshFrames);
    EXPECT_FALSE(TimeShown());
    // A single entry never fades.
    h.Step(250);
    EXPECT_FLOAT_EQ(View()->Alpha(), 1.f);
    EXPECT_EQ(View()->DisplayIndex(), 0);
}

TEST_F(EventGuerrillaInfoViewTest, WithoutAGuerrillaEventOrItsSlotsThereIsNoPanel) {
    // The hierarchy event is no guerrilla event, and 107 has no slots: left out.
    ASSERT_TRUE(Make(Infos{{{102, 0}, {107, 0}}}, "2026/06/01 12:00:00"));
    EXPECT_EQ(View()->EntryCount(), 0);
    EXPECT_FALSE(View()->Owner().ActiveSelf());
}

TEST_F(EventGuerrillaInfoViewTest, OnlyAFinishedEntryHandsOverAfterItsPeriod) {
    // 106 is over, 101 open: 106 shows first, fades out after 100 frames, then 101 fades in
    // and, refreshed every 15 frames, stays.
    ASSERT_TRUE(Make(Infos{{{106, 0}, {101, 0}}}, "2026/06/01 12:00:00"));
    ASSERT_EQ(View()->EntryCount(), 2);
    EXPECT_EQ(Info(), "全て終了しました");
    h.Step(99);
    EXPECT_EQ(View()->DisplayIndex(), 0);
    EXPECT_FLOAT_EQ(View()->Alpha(), 1.f);
    h.Step(1);  // the 100th frame starts the fade
    EXPECT_NEAR(View()->Alpha(), 0.85f, 1e-4);
    // Seven steps of 0.15 reach 0: the next entry is filled then.
    QEL_STEP_UNTIL(h, View()->DisplayIndex() == 1, 10);
    EXPECT_LE(View()->Alpha(), 0.f);
    EXPECT_EQ(Info(), "開催中");
    h.Step(1);
    EXPECT_NEAR(View()->Alpha(), 0.25f, 1e-4);
    h.Step(3);
    EXPECT_FLOAT_EQ(View()->Alpha(), 1.f);
    h.Step(300);
    EXPECT_EQ(View()->DisplayIndex(), 1);
    EXPECT_FLOAT_EQ(View()->Alpha(), 1.f);
}

TEST_F(EventGuerrillaInfoViewTest, TheDrawnOpenPanelIsTintedRed) {
    ASSERT_TRUE(Make(Infos{{{101, 0}}}, "2034/12/31 22:57:56"));
    // Once the scene under it has faded in.
    auto* fade = Qel::FadeTask::Instance();
    ASSERT_NE(fade, nullptr);
    QEL_STEP_UNTIL(h, fade->isShow(), 300);
    FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    // The window's lower left corner, below the labels.
    const eng::Vec2 centre = h.ScreenPointOf(View()->Owner());
    const eng::Color c = shot.At({centre.x - 130.f, centre.y - 52.f});
    EXPECT_GT(c.r, c.g + 0.25f) << Rgb(c);
    EXPECT_GT(c.r, c.b + 0.25f) << Rgb(c);
}

}  // namespace
}  // namespace qeltest
