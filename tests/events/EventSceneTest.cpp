// The event scene on the screen harness, with one stand-in for the dungeon, stage and party
// views and the bonus monster window: the event list's rows on the game clock, the flow's
// requests and the start data, the pick check, the box-full question, resuming a remembered
// selection, the back steps and the footer's exits.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "api/records/LoginUserInfo.h"
#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/FadeTask.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Layout.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "events/EventMainPanel.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "events/EventViews.h"
#include "masterdata/MasterCsvManager.h"
#include "platform/WebView.h"
#include "puzzle/PuzzleStartData.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"
#include "title_home/home/MenuWebView.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PickBuyDialogHook.h"
#include "ui/QelButton.h"
#include "ui/WebPageView.h"

namespace qeltest {
namespace {

using Qel::EventScene;
using Qel::Event::EventMainPanel;
using Kind = ScreenHarness::Kind;
using SelectType = EventMainPanel::SelectType;

// What the flow asks of the deeper views, recorded; the test chooses for the player. The
// dungeon list resumes through the shared rule, as the real list does.
class StandInViews final : public eng::Component,
                           public Qel::Event::EventDungeonViewOperations,
                           public Qel::Event::EventStageViewOperations,
                           public Qel::Event::EventPartyViewOperations,
                           public Qel::Event::EventSpecialViewOperations {
public:
    using EventData = Qel::Event::EventData;
    // Follows the path of the real list: the call is logged, the callback kept, and the shared
    // resume rule decides. A remembered dungeon is picked from inside this call, so the stage
    // view's entry lands in the log before SetData returns; otherwise the list counts as shown.
    void SetData(EventData& event, int landId, std::function<void(int)> onSelect) override {
        calls.push_back("dungeons " + std::to_string(event.EventId()) + " " +
                        std::to_string(landId));
        // Must be stored before the resume rule is applied, because a resumed dungeon is chosen
        // through this same member a few lines below.
        pickDungeon = std::move(onSelect);
        const int remembered = Entity().SelectDungeonId;
        // The answer is a dungeon id, or -1 when the player has to choose. The rule also writes
        // the "eventStageClear_" mark to local storage when newDungeon is set, so calling it has a
        // lasting side effect that the resume test checks.
        const int go =
            Qel::Event::ResumeDungeon({Entity().GetEventKind(event.EventId()), event.EventId(),
                                       dungeonNum, remembered, newDungeon});
        if (go != -1)
            pickDungeon(go);
        else
            dungeonsShown = true;
    }
    void Display() override { shown.push_back("display"); }
    void Hide() override { shown.push_back("hide"); }
    int DungeonNum() const override { return dungeonNum; }
    // The overloads of SetData differ only in their parameters. This one belongs to the stage view
    // and logs just the dungeon id, so picking dungeon 1 adds "stages 1".
    void SetData(EventData&, int, int dungeonId, std::function<void(int)> onSelect) override {
        calls.push_back("stages " + std::to_string(dungeonId));
        pickStage = std::move(onSelect);
    }
    void Initialize(Qel::MenuInfoManager* header) override { initialized = header != nullptr; }
    // Logs dungeon and stage by id: stage 2 of dungeon 1 gives "party 1 2". The callback kept here
    // takes a zero-based position in the party list, unlike the dungeon and stage callbacks, which
    // take ids.
    void SetData(EventData&, const Qel::Event::PartyListAnswer&, int, int dungeonId, int stageId,
                 std::function<void(int)> onSelect) override {
        calls.push_back("party " + std::to_string(dungeonId) + " " + std::to_string(stageId));
        pickParty = std::move(onSelect);
    }
    // The test raises this flag to pretend that the item list is open. The flow asks for it on a
    // back step and clears it through HideItemList, which lets the test see that the step was used
    // up there.
    bool IsItemListDisplay() const override { return itemList; }
    void HideItemList() override { itemList = false; }
    // The bonus monster window. Opened from the event list it gets -1 as the dungeon, logged as
    // "special 102 -1".
    void SetData(EventData& event, int dungeonId) override {
        calls.push_back("special " + std::to_string(event.EventId()) + " " +
                        std::to_string(dungeonId));
        special = true;
    }
    bool IsDisplay() const override { return special; }
    void OnCloseButton() override { special = false; }

    static Qel::Domain::Event::EventEntity& Entity() {
        return *Qel::Domain::Core::GlobalData::Instance().EventEntity();
    }

    // Entries stay in call order and are not cleared within one instance. Tests rely on this:
    // front() is the dungeon listing, back() the latest view that was filled.
    std::vector<std::string> calls, shown;
    // Each is empty until the matching SetData has run, and calling an empty std::function throws.
    // A test therefore has to walk the flow in order: event, dungeon, stage, party.
    std::function<void(int)> pickDungeon, pickStage, pickParty;
    // Steers two decisions: the resume rule above and the back step from the stages. With 3, back
    // shows the dungeon list; with 1, it skips that list and goes to the events.
    int dungeonNum = 3;
    bool newDungeon = false;
    bool dungeonsShown = false;
    bool initialized = false;
    bool itemList = false;
    bool special = false;
};

// Numbers are strings, as in the other answers here. Stage 1 of dungeon 1 is the one the flow test
// starts, and its 4321 is the only high score that is not zero, so finding it in the start data
// proves that the right stage was looked up.
constexpr const char* kSceneDungeons = R"({"boxfull":"0","dungeonlist":[
  {"eventid":"102","dungeonid":"1","openflg":"1","newflg":"0","stagelist":[
    {"stageid":"1","clearrank":"A","hiscore":"4321","openflg":"1","newflg":"0"},
    {"stageid":"2","clearrank":"","hiscore":"0","openflg":"1","newflg":"1"}]},
  {"eventid":"102","dungeonid":"2","openflg":"1","newflg":"1","stagelist":[
    {"stageid":"1","clearrank":"","hiscore":"0","openflg":"1","newflg":"1"}]}]})";
constexpr const char* kGuerrillaDungeons = R"({"boxfull":"0","dungeonlist":[
  {"eventid":"101","dungeonid":"1","openflg":"1","newflg":"0","stagelist":[
    {"stageid":"1","clearrank":"","hiscore":"0","openflg":"1","newflg":"0"}]}]})";
// The party callback gets a position, the server a party number: position 0 sends partyno "1",
// position 1 sends "2".
constexpr const char* kParties = R"({"num":"2","maxcost":"99","partylist":[
  {"partyno":"1","partyname":"","monsterlist":[]},{"partyno":"2","partyname":"","monsterlist":[]}]})";

// Japan time "Y/M/D h:m:s" as device milliseconds.
int64_t JapanMillisOf(int y, int mo, int d, int h, int mi, int s) {
    // The zero padding matters, since the parser is given the fixed form "2026/06/01 12:00:00".
    // The result is dereferenced unchecked below, so callers must pass a real date.
    const auto dt = Qel::TimeUtility::ToDateTimeOffset(
        fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", y, mo, d, h, mi, s));
    // From seconds to milliseconds. Noon on 2026/06/01 in Japan is 03:00 UTC, hence 1780282800
    // seconds and 1780282800000 milliseconds, which needs 64 bits.
    return Qel::TimeUtility::ToUnixTime(*dt) * 1000;
}

// GoogleTest builds a new fixture for each test, so the harness is fresh each time, while the
// game's singletons live on for the whole process. SetUp therefore has to put back the events, the
// clock and the picks that the tests depend on.
class EventSceneTest : public ::testing::Test {
protected:
    // Order matters: the global data has to be initialised before Events() is used, and everything
    // here must be in place before a test opens the scene. Tests that need another clock, event
    // list or pick count override it between SetUp and Open.
    void SetUp() override {
        UiProbe::Install();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // The registry outlives a single test while SetUp runs before each one, hence the guard
        // against registering twice. The name must match the component type that LayoutWithStandIn
        // writes into the layout.
        if (!eng::ComponentRegistry::IsRegistered("StandInEventViews"))
            eng::ComponentRegistry::Register<StandInViews>("StandInEventViews");
        // Open: the guerrilla 101, the hierarchy 102, the bingo 103 and the ranking 104.
        Events().SetEvents(Infos{{{101, 0}, {102, 1}, {103, 0}, {104, 0}}});
        // Inside the guerrilla event's second window.
        h.Device().utcMillis = JapanMillisOf(2026, 6, 1, 12, 0, 0);
        // 10 picks cover the stage's cost of 3, so the pick check stays out of the way in tests
        // that are not about it.
        SetPicks(10, 0, 20);
        // The pick check is counted here; the purchase's own requests are the shop's to test.
        Qel::InstallPickBuyDialog(nullptr);
    }
    using Infos = Qel::Domain::Event::EventList::EventInfos;
    static Qel::Domain::Event::EventEntity& Events() { return StandInViews::Entity(); }
    // Replaces the whole login info, not just the pick counts. The values are stored as strings,
    // and boxfull is "0" so that the box question does not come up from here.
    static void SetPicks(int picks, int bonus, int max) {
        Qel::API::ResponseParam::LoginUserInfo info;
        info.axe = std::to_string(picks);
        info.axe_plus = std::to_string(bonus);
        info.maxaxe = std::to_string(max);
        info.boxfull = "0";
        Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
    }
    // The scene's own layout with the stand-in first below the event panel, so the flow
    // finds it before the layout's own views.
    static std::string LayoutWithStandIn() {
        // If the file cannot be read, the text stays empty, neither search finds anything and an
        // empty string is returned, which Open turns into a failure with a message.
        std::ifstream in(QEL_SOURCE_DIR "/content/layouts/Event.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        // A plain text search: it depends on the exact spelling in the layout file, including the
        // single space after the colon.
        const size_t panel = json.find(R"("type": "EventMainPanel")");
        // Searching from the panel's position finds the first child list after its component
        // entry. If the panel was not found, this search starts at npos and fails as well, so the
        // check below covers both.
        const size_t children = json.find(R"("children": [)", panel);
        if (panel == std::string::npos || children == std::string::npos) return {};
        // 13 is the length of the searched text "children": [ with its quotes, so the insertion
        // falls right behind the bracket. The inserted object ends in a comma, which keeps the
        // JSON valid only as long as the panel already has at least one child.
        json.insert(children + 13,
                    R"({"name": "StandIn", "components": [{"type": "StandInEventViews"}]},)");
        return json;
    }
    // The last request of kind as the server decoded it; null when none was sent.
    nlohmann::json Sent(Kind kind) {
        // Parsing runs with exceptions off. Malformed JSON becomes a discarded value that equals
        // no expected object, so the comparison fails instead of the test being aborted.
        const auto seen = h.LastSent(kind);
        return seen ? nlohmann::json::parse(seen->Json(), nullptr, false) : nlohmann::json{};
    }
    // Counts exact matches over everything the harness reports as sent. A test that opens the
    // scene repeatedly should compare the count before and after the step it is interested in.
    int Count(const char* path) {
        const auto paths = h.SentPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
    ::testing::AssertionResult Open() {
        // Opens the scene without feeding it server answers, which suits a start with nothing
        // remembered or with a selection that is dropped locally. When a remembered event leads to
        // a dungeon request, the tests build the scene themselves and step with answers.
        const std::string layout = LayoutWithStandIn();
        if (layout.empty()) return ::testing::AssertionFailure() << "no event panel";
        if (auto r = h.BuildScene(
                [layout] { eng::Layouts::InstantiateText(layout, "Event with stand-in views"); },
                EventScene::kSceneName);
            !r)
            return r;
        // The root may not exist during the first steps, hence the null check before asking
        // whether it is open.
        return h.StepUntil([&] { return Root() && Root()->IsOpened(); }, 300, "opened");
    }
    // Looked up on each call instead of being kept: several tests open the scene in a loop, and a
    // pointer from an earlier round could refer to an object that is gone.
    EventScene* Root() {
        eng::GameObject* obj = Qel::TitleScene::FindPath("EventScene");
        return obj ? obj->GetComponent<EventScene>() : nullptr;
    }
    EventMainPanel* Panel() { return Root() ? Root()->Panel() : nullptr; }
    StandInViews* Views() {
        eng::GameObject* obj = h.Find("OverUIRoot/Camera/EventMainPanel/StandIn");
        return obj ? obj->GetComponent<StandInViews>() : nullptr;
    }
    // Finds the row by event id, so tests do not depend on its position. A missing panel, a
    // missing view or an unlisted event all end in null.
    Qel::Event::Select::EventSelectItem* RowOf(int eventId) {
        auto* view = Panel() ? Panel()->SelectView() : nullptr;
        for (int i = 0; view && i < view->RowCount(); ++i)
            if (view->Row(i) && view->Row(i)->EventId() == eventId) return view->Row(i);
        return nullptr;
    }
    // The row's object name is read from the row itself. For an unlisted event the path is empty,
    // and a tap on it cannot reach a row button.
    std::string RowPath(int eventId) {
        auto* row = RowOf(eventId);
        return row ? "OverUIRoot/Camera/EventMainPanel/EventSelectView/ScrollView/Grid/" +
                         row->Owner().Name() + "/SelectButton"
                   : std::string{};
    }
    // Taps the event's row and answers its dungeon list.
    ::testing::AssertionResult ChooseEvent(int eventId, const char* dungeons) {
        // The answer has to be queued before the tap, because the tap is what sends the request.
        h.Answer(Kind::DungeonEventList, dungeons);
        if (auto r = h.Tap(RowPath(eventId)); !r) return r;
        return h.StepUntilAnswered();
    }
    ::testing::AssertionResult ToParty() {
        // Dungeon 1 and stage 1 are chosen by calling the stored callbacks. Choosing the dungeon
        // needs no request; choosing the stage may ask for the party list, so that answer is
        // queued in between.
        if (auto r = ChooseEvent(102, kSceneDungeons); !r) return r;
        Views()->pickDungeon(1);
        h.Answer(Kind::PartyList, kParties);
        Views()->pickStage(1);
        return h.StepUntilAnswered();
    }
    void AnswerTheFullBox(bool yes, Qel::DispMenuMode mode, int page);
    // Declared in the fixture, so each test gets its own harness and loops inside a test reuse the
    // same one.
    ScreenHarness h;
};

TEST_F(EventSceneTest, ListsTheGuerrillaAndHierarchyEventsWithTheirTimeTextsAndBanners) {
    ASSERT_TRUE(Open());
    auto* view = Panel()->SelectView();
    ASSERT_EQ(view->RowCount(), 2);  // neither the bingo nor the ranking event
    EXPECT_EQ(view->Row(0)->EventId(), 101);
    EXPECT_EQ(view->Row(1)->EventId(), 102);
    // Open to 2034/12/31 23:59:59: 3135 days and 11:59:59 from noon on 2026/06/01.
    EXPECT_EQ(*h.Text(RowPath(101).substr(0, RowPath(101).rfind('/')) + "/TimeLimit"),
              "残り  3135日 11:59:59");
    EXPECT_FALSE(RowOf(101)->SpecialButton()->Owner().ActiveSelf());  // no bonus for guerrillas
    EXPECT_TRUE(RowOf(102)->SpecialButton()->Owner().ActiveSelf());
    // Events are given to SetEvents as pairs of id and flag; 102 was given 1 and 101 was given 0,
    // which is why one icon is hidden and the other shown.
    EXPECT_FALSE(RowOf(102)->NewIcon()->ActiveSelf());  // the server says it is cleared
    EXPECT_TRUE(RowOf(101)->NewIcon()->ActiveSelf());
    EXPECT_EQ(view->Banners()->ItemCount(), 2);
    EXPECT_EQ(view->Banners()->Item(0)->BannerFileName(), "banner_event_101");
}

TEST_F(EventSceneTest, ABannerOpensItsEventsRulePage) {
    ASSERT_TRUE(Open());
    auto* web = Panel()->SelectView()->WebView();
    ASSERT_NE(web, nullptr);
    EXPECT_FALSE(web->Owner().ActiveSelf());
    ASSERT_TRUE(
        h.Tap("OverUIRoot/Camera/EventMainPanel/EventSelectView/BannerView/ScrollView/Grid/"
              "EventBannerItem_0"));
    EXPECT_TRUE(web->Owner().ActiveSelf());
    // The sample tables name the page as a path under the API base.
    ASSERT_NE(web->WebView()->View(), nullptr);
    // The configured base may or may not end in a slash. Adding it when it is missing makes the
    // expected address the same in both cases.
    std::string base = Qel::ServerClass::SERVER_URL();
    if (base.empty() || base.back() != '/') base += '/';
    EXPECT_EQ(web->WebView()->View()->Url(), base + "page/event101");
    // A banner tap only shows the page. It must not enter the event, which would have asked for
    // the dungeon list.
    EXPECT_FALSE(h.LastSent(Kind::DungeonEventList).has_value());
}

TEST_F(EventSceneTest, CollaboEventsAreNotListedAndAnEventWithoutBannerHasARowOnly) {
    // The sample's event table with a collabo event 106 and no banner for event 102.
    std::ifstream in(QEL_SOURCE_DIR "/content/masterdata/event.csv");
    std::stringstream text;
    text << in.rdbuf();
    std::string csv = text.str();
    const size_t banner = csv.find("banner_event_102");
    ASSERT_NE(banner, std::string::npos);
    // Only the name is cut out and its commas stay, so the field becomes empty and the columns
    // behind it keep their places.
    csv.erase(banner, std::string("banner_event_102").size());
    // The added event runs from 2024 to 2035 and the clock stands in 2026, so its dates are no
    // reason to leave it out. It also names a banner, which makes the banner count below
    // meaningful. The line is appended as it is, so the file has to end in a line break.
    csv +=
        "106,1,0,2024/01/01 00:00:00,2035/12/31 23:59:59,コラボ,コラボ,1,banner_event_106,"
        "thumb_event_106,icon_event_106,106,106,r,t,2035/12/31 23:59:59,2036/01/07 23:59:59,"
        "2026/04/01 12:00:00,2026/04/01 12:00:00\n";
    ASSERT_TRUE(Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvEvent(csv));
    // 106 is put first on purpose: if it were listed, it would take row 0 and the id checks below
    // would fail.
    Events().SetEvents(Infos{{{106, 0}, {101, 0}, {102, 0}}});
    ASSERT_TRUE(Open());
    auto* view = Panel()->SelectView();
    ASSERT_EQ(view->RowCount(), 2);
    EXPECT_EQ(view->Row(0)->EventId(), 101);
    EXPECT_EQ(view->Row(1)->EventId(), 102);
    // One banner is left of three events: 101 has one, the name for 102 was erased, and 106 is not
    // listed.
    ASSERT_EQ(view->Banners()->ItemCount(), 1);
    EXPECT_EQ(view->Banners()->Item(0)->BannerFileName(), "banner_event_101");
}

TEST_F(EventSceneTest, WithoutBannersTheRowIsEmptyAndTheListStillShows) {
    std::ifstream in(QEL_SOURCE_DIR "/content/masterdata/event.csv");
    std::stringstream text;
    text << in.rdbuf();
    std::string csv = text.str();
    // Both names must occur in the file. If one is not found, erase receives npos and throws
    // std::out_of_range, so a changed sample table shows up here at once.
    for (const char* name : {"banner_event_101", "banner_event_102"})
        csv.erase(csv.find(name), std::string(name).size());
    ASSERT_TRUE(Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvEvent(csv));
    Events().SetEvents(Infos{{{101, 0}, {102, 0}}});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Panel()->SelectView()->Banners()->ItemCount(), 0);
    EXPECT_EQ(Panel()->SelectView()->RowCount(), 2);
    EXPECT_TRUE(h.IsActive("OverUIRoot/Camera/EventMainPanel/EventSelectView/BannerView"));
}

TEST_F(EventSceneTest, AGuerrillaRowFollowsItsWindowsOnTheGameClock) {
    struct Case {
        const char* what;
        int64_t at;
        std::string text;
        bool enabled;
    };
    // The cases sit on the edges of the windows. Ten seconds before the start the text counts down
    // to the opening; at the start, 2025/01/01, 3651 days and 23:59:59 remain until 2034/12/31
    // 23:59:59. The last second still belongs to the window: nothing remains, yet the row can be
    // chosen. The day part is dropped when it is zero.
    const Case cases[] = {
        {"between windows", JapanMillisOf(2024, 12, 31, 23, 59, 50), "解放まで  00:00:10", false},
        {"at a window's start", JapanMillisOf(2025, 1, 1, 0, 0, 0), "残り  3651日 23:59:59", true},
        {"at a window's end", JapanMillisOf(2034, 12, 31, 23, 59, 59), "残り  00:00:00", true},
        {"after the last window", JapanMillisOf(2035, 7, 1, 0, 0, 0), "全て終了しました", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the scene opens, so that the row's first text and state already come from
        // this time.
        h.Device().utcMillis = c.at;
        ASSERT_TRUE(Open());
        auto* row = RowOf(101);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TimeLabel()->Text(), c.text);
        EXPECT_EQ(row->SelectButton()->IsEnable(), c.enabled);
        // The mask and the button must agree: a row is either enabled without a mask or masked and
        // disabled.
        EXPECT_EQ(row->SelectMask()->ActiveSelf(), !c.enabled);
    }
    // The closed row opens within 15 frames of its window's start; tapping it before does
    // nothing.
    h.Device().utcMillis = JapanMillisOf(2024, 12, 31, 23, 59, 58);
    ASSERT_TRUE(Open());
    // The tap itself is expected to succeed; what must not happen is the request, which the next
    // line checks.
    ASSERT_TRUE(h.Tap(RowPath(101)));
    EXPECT_FALSE(h.LastSent(Kind::DungeonEventList).has_value());
    // The clock jumps from two seconds before the window to one second into it, so the expected
    // rest is one second less than at the start: 23:59:58.
    h.Device().utcMillis = JapanMillisOf(2025, 1, 1, 0, 0, 1);
    // The row does not reread the clock on every frame. Stepping one full refresh interval
    // guarantees that a refresh falls within it.
    h.Step(Qel::Event::Select::EventSelectItem::kRefreshFrames);
    EXPECT_EQ(RowOf(101)->TimeLabel()->Text(), "残り  3651日 23:59:58");
    EXPECT_TRUE(RowOf(101)->SelectButton()->IsEnable());
}

TEST_F(EventSceneTest, TheDrawnListMasksOnlyTheRowThatCannotBeChosen) {
    // Row i's plate, above its name line: rows stand 170 apart from 180 over the centre.
    auto plate = [](int i) { return eng::Vec2{460.f, 620.f + 180.f - 170.f * i + 55.f}; };
    struct Case {
        const char* what;
        int64_t at;
        bool guerrillaOpen;
    };
    for (const Case c : {Case{"guerrilla open", JapanMillisOf(2026, 6, 1, 12, 0, 0), true},
                         Case{"guerrilla closed", JapanMillisOf(2024, 12, 31, 12, 0, 0), false}}) {
        SCOPED_TRACE(c.what);
        h.Device().utcMillis = c.at;
        ASSERT_TRUE(Open());
        FrameCapture shot(h);
        ASSERT_TRUE(shot.Capture());
        // The sampled points are (460, 855) for row 0 and (460, 685) for row 1. The hierarchy row
        // is never masked here and serves as the reference for the other.
        const eng::Color guerrilla = shot.At(plate(0)), hierarchy = shot.At(plate(1));
        // The dark blue plate, or the plate under the grey mask.
        EXPECT_GT(hierarchy.b, 0.3f);
        // Blue has to exceed red clearly, so a white or grey pixel, which is also bright in blue,
        // cannot pass for the plate.
        EXPECT_GT(hierarchy.b, hierarchy.r + 0.15f);
        if (c.guerrillaOpen) {
            EXPECT_NEAR(guerrilla.b, hierarchy.b, 0.02f);
        } else {
            // The limit lies well under the 0.3 demanded of the open plate, so a masked and an
            // unmasked row cannot both satisfy their checks with the same colour.
            EXPECT_LT(guerrilla.b, 0.2f);
        }
        EXPECT_EQ(RowOf(101)->SelectMask()->ActiveSelf(), !c.guerrillaOpen);
        EXPECT_FALSE(RowOf(102)->SelectMask()->ActiveSelf());
    }
}

TEST_F(EventSceneTest, TheFlowSendsItsRequestsAndStartsTheHierarchyStage) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ChooseEvent(102, kSceneDungeons));
    // This request carries its ids as numbers, whereas the start request further down sends
    // strings. The comparison is by JSON type as well, so 102 and "102" would differ.
    EXPECT_EQ(Sent(Kind::DungeonEventList), (nlohmann::json{{"landId", 5}, {"eventId", 102}}));
    EXPECT_EQ(Panel()->GetSelectType(), SelectType::Dungeon);
    EXPECT_TRUE(Views()->dungeonsShown);

    Views()->pickDungeon(1);
    EXPECT_EQ(Panel()->GetSelectType(), SelectType::Stage);
    h.Answer(Kind::PartyList, kParties);
    // Stage 2 is chosen first and stage 1 after stepping back. The start data checked later must
    // belong to stage 1, which shows that the last choice replaces the earlier one.
    Views()->pickStage(2);
    ASSERT_TRUE(h.StepUntilAnswered());
    EXPECT_EQ(Panel()->GetSelectType(), SelectType::Party);
    // A second stage reuses the party list.
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/MenuInfomation/Info/Back"));
    h.Step(2);
    // No answer is queued this time; the view has to be filled from the list already received.
    Views()->pickStage(1);
    h.Step(2);
    EXPECT_EQ(Count("party_list"), 1);
    EXPECT_EQ(Views()->calls.back(), "party 1 1");

    h.Answer(Kind::HierarchyStart, R"({"stageseq":"77","herolist":[{"heroid":"8"}]})");
    Views()->pickParty(1);
    ASSERT_TRUE(h.StepUntilAnswered());
    EXPECT_EQ(Sent(Kind::HierarchyStart), (nlohmann::json{{"landid", "5"},
                                                          {"dungeonid", "1"},
                                                          {"eventid", "102"},
                                                          {"stageid", "1"},
                                                          {"darkstageflg", "0"},
                                                          {"partyno", "2"}}));
    // The event's kind selects the request: a hierarchy event must not use the guerrilla start.
    EXPECT_FALSE(h.LastSent(Kind::GuerrillaStart).has_value());
    using P = Qel::PuzzleStartData;
    // Land, dungeon and stage are kept zero-based for the puzzle: land 5 becomes 4, dungeon 1 and
    // stage 1 become 0. The event id is taken over unchanged.
    EXPECT_EQ((std::vector<int>{P::LandNo, P::DungeonNo, P::StageNo, P::EventId}),
              (std::vector<int>{4, 0, 0, 102}));
    EXPECT_EQ(P::s_dataKind, "2");
    EXPECT_EQ(P::s_dailyId, "0");
    EXPECT_EQ(P::s_dungeonName, "試練の第一階層");
    EXPECT_EQ(P::s_stageName, "試練の第一階層 1");
    EXPECT_EQ(P::s_iUsePickNum, 3);
    EXPECT_EQ(P::s_HiScore, 4321);
    EXPECT_EQ(Root()->NextScene(), "Introduction");
    // NextScene is set when the flow decides to leave; the load itself comes later, so it is
    // awaited separately.
    ASSERT_TRUE(h.StepUntilSceneLoaded("Introduction", 120));
}

TEST_F(EventSceneTest, ThePickCheckOpensThePurchaseOrLetsTheServerDecide) {
    struct Case {
        int picks, bonus, max;
        bool sent;
    };
    // The stage costs 3: short below the maximum buys first; at the maximum the start goes.
    for (const Case c : {Case{1, 1, 20, false}, Case{2, 0, 2, true}, Case{2, 1, 20, true}}) {
        SCOPED_TRACE(fmt::format("{}+{} of {}", c.picks, c.bonus, c.max));
        // Main and bonus picks count together against the cost of 3. 1+1 is 2, short and under the
        // maximum of 20, so the purchase opens. 2+0 is also short, but 2 is the maximum, so the
        // request goes out. 2+1 is 3 and suffices.
        SetPicks(c.picks, c.bonus, c.max);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(ToParty());
        // Taken before the party is chosen, so a start sent in an earlier round of the loop does
        // not count for this one.
        const int before = Count("hierarchy_start");
        if (c.sent) h.Answer(Kind::HierarchyStart, R"({"stageseq":"5"})");
        Views()->pickParty(0);
        ASSERT_TRUE(h.StepUntilAnswered());
        EXPECT_EQ(Count("hierarchy_start") - before, c.sent ? 1 : 0);
        EXPECT_EQ(Root()->PickDialogOpens(), c.sent ? 0 : 1);
        if (c.sent) {
            EXPECT_EQ(Sent(Kind::HierarchyStart)["partyno"], "1");
        }
    }
}

// A full box asks; both answers leave for the home, each in its own mode.
void EventSceneTest::AnswerTheFullBox(bool yes, Qel::DispMenuMode mode, int page) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ChooseEvent(102, R"({"boxfull":"1","dungeonlist":[]})"));
    EXPECT_TRUE(Root()->IsDisplayDialog());
    // A full box stops the flow before any deeper view is filled, so the log has to be empty.
    EXPECT_TRUE(Views()->calls.empty());
    // The box needs some steps until it waits for input; the button is pressed only after that.
    ASSERT_TRUE(h.StepUntil(
        [&] { return Root()->MessageBox()->GetState() == Qel::DialogBoxManager::State::Wait; }, 120,
        "question up"));
    auto* box = Root()->MessageBox();
    (yes ? box->YesButton() : box->NoButton())->OnClick();
    ASSERT_TRUE(h.StepUntil([&] { return !Root()->NextScene().empty(); }, 120, "leaving"));
    EXPECT_EQ(Root()->NextScene(), "MainMenu");
    // The home's mode is set after the next scene's name, so it needs its own wait.
    ASSERT_TRUE(
        h.StepUntil([&] { return Qel::GlobalVariable::Instance()->GetDispMenuMode() == mode; }, 60,
                    "home mode"));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispShopMenu(), page);
}

TEST_F(EventSceneTest, AFullBoxYesLeavesForTheBoxSizePageOfTheShop) {
    AnswerTheFullBox(true, Qel::DispMenuMode::Shop, 4);
}

TEST_F(EventSceneTest, AFullBoxNoLeavesForTheMonsterBox) {
    AnswerTheFullBox(false, Qel::DispMenuMode::MaouRoomBox, 0);
}

TEST_F(EventSceneTest, ARememberedSelectionResumesWhileTheScreenStaysCovered) {
    struct Case {
        const char* what;
        int event, dungeon;
        int dungeonNum;
        bool newDungeon;
        bool markStored;
        const char* answer;
        std::string expectedLastCall;  // "" : the list is shown
        SelectType type;
    };
    // Without a new dungeon the remembered one is resumed. With a new one and no mark, the list is
    // shown once and the mark is written; with the mark already there, the selection is resumed
    // again. The last case resumes into the only dungeon of a guerrilla event.
    const Case cases[] = {
        {"hierarchy dungeon 2", 102, 2, 3, false, false, kSceneDungeons, "stages 2",
         SelectType::Stage},
        {"a new dungeon, no mark yet", 102, 2, 3, true, false, kSceneDungeons, "",
         SelectType::Dungeon},
        {"a new dungeon, marked", 102, 2, 3, true, true, kSceneDungeons, "stages 2",
         SelectType::Stage},
        {"one guerrilla dungeon", 101, 1, 1, false, false, kGuerrillaDungeons, "stages 1",
         SelectType::Stage},
    };
    const std::string key =
        "eventStageClear_" + Qel::GlobalVariable::Instance()->GetServerPID() + "_102-2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case leaves a mark behind, so the key is removed in each round before the
        // case decides whether it should exist.
        Qel::LocalStorage::DeletePlayerPrefs(key);
        if (c.markStored) Qel::LocalStorage::SetPlayerPrefs(key, int32_t{1});
        Events().SetEventSelectData(c.event, 5, c.dungeon);
        h.Answer(Kind::DungeonEventList, c.answer);
        const std::string layout = LayoutWithStandIn();
        ASSERT_TRUE(h.BuildScene(
            [layout] { eng::Layouts::InstantiateText(layout, "Event with stand-in views"); },
            EventScene::kSceneName));
        Views()->dungeonNum = c.dungeonNum;
        Views()->newDungeon = c.newDungeon;
        ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Root()->IsOpened(); }, "opened"));
        ASSERT_FALSE(Views()->calls.empty());
        EXPECT_EQ(Views()->calls.front(), "dungeons " + std::to_string(c.event) + " 5");
        // The first entry is the dungeon listing. A second one exists only if the selection was
        // resumed, so a log with one entry is compared as an empty string.
        EXPECT_EQ(Views()->calls.size() > 1 ? Views()->calls.back() : "", c.expectedLastCall);
        EXPECT_EQ(Panel()->GetSelectType(), c.type);
        // The remembered selection is used up by the opening, so a later visit starts from the
        // event list.
        EXPECT_EQ(Events().SelectEventId, -1);
        // Demands the mark only in the cases with a new dungeon; in the others the condition holds
        // whatever is stored.
        EXPECT_TRUE(Qel::LocalStorage::HasKeyPlayerPrefs(key) || !c.newDungeon);
    }
    // The mark keeps its form for a listing with nothing remembered: "-1" as the dungeon.
    Qel::Event::ResumeDungeon({Qel::Domain::Event::EventKind::Hierarchy, 102, 3, -1, true});
    // The key joins event and dungeon with a hyphen, so event 102 and dungeon -1 give "102--1"
    // with two hyphens.
    EXPECT_TRUE(Qel::LocalStorage::HasKeyPlayerPrefs(
        "eventStageClear_" + Qel::GlobalVariable::Instance()->GetServerPID() + "_102--1"));
}

// The box filled up in the battle that left the selection: the listing refuses the way back,
// so the question must show once the cover is gone and its answer must leave the scene.
TEST_F(EventSceneTest, AFullBoxFoundWhileResumingIsAskedAboveTheLiftedCover) {
    struct Case {
        const char* what;
        const char* answer;
        bool yes;
        Qel::DispMenuMode mode;
    };
    const Case cases[] = {
        {"only the listing says full", R"({"boxfull":"1","dungeonlist":[]})", true,
         Qel::DispMenuMode::Shop},
        {"the player's info says full too",
         R"({"boxfull":"1","dungeonlist":[],"playerinfo":{"boxfull":"1","axe":"10"}})", false,
         Qel::DispMenuMode::MaouRoomBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Events().SetEventSelectData(102, 5, 2);
        // Queued before the scene is built, because the remembered selection makes the scene ask
        // for the list while it is opening.
        h.Answer(Kind::DungeonEventList, c.answer);
        const std::string layout = LayoutWithStandIn();
        ASSERT_TRUE(h.BuildScene(
            [layout] { eng::Layouts::InstantiateText(layout, "Event with stand-in views"); },
            EventScene::kSceneName));
        ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Root()->IsOpened(); }, "opened", 300));
        EXPECT_EQ(Events().SelectEventId, -1);
        EXPECT_TRUE(Views()->calls.empty());
        // The panel must have released its hold on touches, otherwise the question could be seen
        // but not answered.
        EXPECT_FALSE(Panel()->TouchHeld());
        auto* box = Root()->MessageBox();
        ASSERT_TRUE(
            h.StepUntil([&] { return box->GetState() == Qel::DialogBoxManager::State::Wait; }, 120,
                        "question up"));
        EXPECT_EQ(box->GetBtnType(), Qel::DialogBoxManager::BtnType::YesNo);
        auto* fade = Qel::FadeTask::Instance();
        ASSERT_NE(fade, nullptr);
        // isShow means that the scene is visible and the cover gone; isHide, awaited in the footer
        // test, is the state after fading out.
        EXPECT_TRUE(fade->isShow());
        // Seen: the button's face, not the cover's black.
        eng::GameObject& button = (c.yes ? box->YesButton() : box->NoButton())->Owner();
        FrameCapture shot(h);
        ASSERT_TRUE(shot.Capture());
        // The same point is tapped below. Unlike calling OnClick directly, that touch passes
        // through the normal input, so anything lying over the button would make the test fail.
        const eng::Color seen = shot.At(h.ScreenPointOf(button));
        EXPECT_GT(seen.r + seen.g + seen.b, 0.3f);
        // Answered by a plain touch where the button shows.
        h.TapAt(h.ScreenPointOf(button));
        ASSERT_TRUE(h.StepUntil([&] { return !Root()->NextScene().empty(); }, 120, "leaving"));
        EXPECT_EQ(Root()->NextScene(), "MainMenu");
        ASSERT_TRUE(h.StepUntil(
            [&] { return Qel::GlobalVariable::Instance()->GetDispMenuMode() == c.mode; }, 60,
            "home mode"));
    }
}

TEST_F(EventSceneTest, ARememberedEventThatCannotBeEnteredIsForgottenAndTheListShown) {
    struct Case {
        const char* what;
        int event;
        int64_t at;
    };
    // Event 101 is in the list but closed at that hour, while 105 is not among the events given in
    // SetUp. Both must be turned down locally, without asking the server.
    for (const Case c :
         {Case{"guerrilla between windows", 101, JapanMillisOf(2024, 12, 31, 12, 0, 0)},
          Case{"an event no longer open", 105, JapanMillisOf(2026, 6, 1, 12, 0, 0)}}) {
        SCOPED_TRACE(c.what);
        h.Device().utcMillis = c.at;
        Events().SetEventSelectData(c.event, 5, 1);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Events().SelectEventId, -1);
        EXPECT_EQ(Panel()->GetSelectType(), SelectType::Event);
        EXPECT_FALSE(h.LastSent(Kind::DungeonEventList).has_value());
    }
}

TEST_F(EventSceneTest, BackStepsOneViewAtATimeAndLeavesFromTheList) {
    ASSERT_TRUE(Open());
    const std::string back = "OverUIRoot/Camera/MenuInfomation/Info/Back";
    ASSERT_TRUE(ToParty());
    struct Step {
        const char* what;
        std::function<void()> before;
        SelectType after;
    };
    // The steps build on one another, each starting where the last one ended, so their order
    // cannot be changed. An open overlay uses up one back step: the item list closes and the party
    // stays, the bonus window closes and the dungeons stay.
    const Step steps[] = {
        {"party with its item list", [&] { Views()->itemList = true; }, SelectType::Party},
        {"party", [] {}, SelectType::Stage},
        {"stage of three dungeons", [] {}, SelectType::Dungeon},
        {"bonus window over the dungeons", [&] { Views()->special = true; }, SelectType::Dungeon},
        {"dungeons", [] {}, SelectType::Event},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.before();
        ASSERT_TRUE(h.Tap(back));
        h.Step(2);
        EXPECT_EQ(Panel()->GetSelectType(), s.after);
        EXPECT_FALSE(Views()->itemList);
        EXPECT_FALSE(Views()->special);
        EXPECT_TRUE(Root()->NextScene().empty());
    }
    // Fewer than two dungeons: back from the stages goes to the event list.
    ASSERT_TRUE(ToParty());
    // Changed only after the party is reached, which is enough because the number matters when
    // stepping back from the stages.
    Views()->dungeonNum = 1;
    Views()->pickStage(1);  // the kept party list: straight to the party
    ASSERT_TRUE(h.Tap(back));
    h.Step(2);
    ASSERT_TRUE(h.Tap(back));
    h.Step(2);
    EXPECT_EQ(Panel()->GetSelectType(), SelectType::Event);
    // The bonus window over the list closes first; then Back leaves for the world map's top.
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/EventMainPanel/EventSelectView/ScrollView/Grid/" +
                      RowOf(102)->Owner().Name() + "/SpecialButton"));
    EXPECT_EQ(Views()->calls.back(), "special 102 -1");
    ASSERT_TRUE(h.Tap(back));
    h.Step(2);
    EXPECT_FALSE(Views()->special);
    EXPECT_TRUE(Root()->NextScene().empty());
    // Set to a different mode first, so that the change to Top checked below can only come from
    // leaving the scene.
    Qel::GlobalVariable::Instance()->SetDispDungeonMenuMode(Qel::DispDungeonMenuMode::LastStage);
    ASSERT_TRUE(h.Tap(back));
    h.Step(2);
    EXPECT_EQ(Root()->NextScene(), "WorldMapNew");
    ASSERT_TRUE(h.StepUntil(
        [&] {
            return Qel::GlobalVariable::Instance()->GetDispDungeonMenuMode() ==
                   Qel::DispDungeonMenuMode::Top;
        },
        60, "world map mode"));
}

TEST_F(EventSceneTest, FooterLeavesWithTheHomesModeSetAsTheOtherScenesDo) {
    using Qel::DispMenuMode;
    struct Row {
        Qel::MenuButtonType button;
        std::string scene;
        DispMenuMode mode;  // Present: left as it was
    };
    using B = Qel::MenuButtonType;
    const Row rows[] = {{B::Home, "MainMenu", DispMenuMode::Mine},
                        {B::Dungeon, "WorldMapNew", DispMenuMode::Present},
                        {B::MaouRoom, "MainMenu", DispMenuMode::MaouRoom},
                        {B::Gacha, "Gacha", DispMenuMode::Present},
                        {B::Shop, "MainMenu", DispMenuMode::Shop}};
    auto* global = Qel::GlobalVariable::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene + " " + std::to_string(static_cast<int>(row.button)));
        ASSERT_TRUE(Open());
        // No button here leads to Present, so finding it afterwards means that the mode was not
        // touched. Page 4 is preset for the same reason: the reset to 0 becomes visible.
        global->SetDispMenuMode(DispMenuMode::Present, 4);
        // Each visit leaves: what the last one's home sent must not answer this one.
        ASSERT_TRUE(h.StepUntilAnswered());
        Root()->Header()->SetSelectButton(row.button);
        h.Step(1);
        EXPECT_EQ(Root()->NextScene(), row.scene);
        // The mode is set once the screen has faded out, not when the button is chosen, so the
        // test waits for the cover and takes one more step.
        ASSERT_TRUE(h.StepUntil([&] { return Qel::FadeTask::Instance()->isHide(); }, 60, "faded"));
        h.Step(1);
        EXPECT_EQ(global->GetDispMenuMode(), row.mode);
        // Where the mode is left alone, the shop page is not checked either; the reset to 0
        // belongs to the exits that lead to the home.
        if (row.mode != DispMenuMode::Present) {
            EXPECT_EQ(global->GetDispShopMenu(), 0);
        }
    }
}

}  // namespace
}  // namespace qeltest
