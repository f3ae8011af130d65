// The event scene's dungeon and stage lists on the screen harness from scripted dungeon-list
// answers: open dungeons named from the highest down, a guerrilla dungeon masked outside its
// windows, a stage's featured hero, clear rank and first-clear reward, and items of an
// earlier, longer listing hidden by a shorter one.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/TimeUtility.h"
#include "core/assets/AtlasManager.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/StageUtility.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Sprite.h"
#include "events/EventDungeonView.h"
#include "events/EventMainPanel.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "masterdata/EventCsvLoad.h"
#include "masterdata/MasterCsvManager.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"
#include "title_home/home/FirstReward.h"
#include "title_home/title/TitleScene.h"

namespace qeltest {
namespace {

using Kind = ScreenHarness::Kind;
using Qel::Event::Dungeon::EventDungeonView;
using Qel::Event::Dungeon::EventStageView;

constexpr const char* kPanel = "OverUIRoot/Camera/EventMainPanel/";

std::string Stage(int id, const char* rank, const char* heroes) {
    return fmt::format(R"({{"stageid":"{}","clearrank":"{}","hiscore":"0","openflg":"1",
        "newflg":"0","herolist":[{}]}})",
                       id, rank, heroes);
}
std::string Answer(const std::string& dungeons) {
    return fmt::format(R"({{"boxfull":"0","dungeonlist":[{}]}})", dungeons);
}
std::string Dungeon(int event, int id, const std::string& stages, const char* open = "1") {
    return fmt::format(R"({{"eventid":"{}","dungeonid":"{}","openflg":"{}","newflg":"0",
        "stagelist":[{}]}})",
                       event, id, open, stages);
}

int64_t JapanMillis(const char* text) {
    return Qel::TimeUtility::ToUnixTime(*Qel::TimeUtility::ToDateTimeOffset(text)) * 1000;
}

// Stands in for the ranking view: records what the dungeon list opened.
class StandInRanking final : public eng::Component,
                             public Qel::Event::EventRankingViewOperations {
public:
    void Initialize(int eventId) override {
        opened.push_back(eventId);
        shown = true;
    }
    bool IsDisplay() const override { return shown; }
    void Display() override { shown = true; }
    void Hide() override { shown = false; }
    std::vector<int> opened;
    bool shown = false;
};

class EventDungeonViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiProbe::Install();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        Entity().SetEvents(Infos{{{101, 0}, {102, 0}}});
        h.Device().utcMillis = JapanMillis("2026/06/01 12:00:00");
    }
    using Infos = Qel::Domain::Event::EventList::EventInfos;
    static Qel::Domain::Event::EventEntity& Entity() {
        return *Qel::Domain::Core::GlobalData::Instance().EventEntity();
    }
    ::testing::AssertionResult Open() {
        if (auto r = h.LoadScene(Qel::EventScene::kSceneName); !r) return r;
        return h.StepUntil([&] { return Root() && Root()->IsOpened(); }, 300, "opened");
    }
    Qel::EventScene* Root() { return eng::Scenes::ActiveRoot<Qel::EventScene>(); }
    EventDungeonView* Dungeons() {
        return h.Find(std::string(kPanel) + "DungeonView")->GetComponent<EventDungeonView>();
    }
    EventStageView* Stages() {
        return h.Find(std::string(kPanel) + "StageView")->GetComponent<EventStageView>();
    }
    // Taps the event's row and answers its dungeon list; steps until the list is built.
    ::testing::AssertionResult ChooseEvent(int index, const std::string& answer) {
        h.Answer(Kind::DungeonEventList, answer);
        auto* row = Root()->Panel()->SelectView()->Row(index);
        if (auto r = h.Tap(std::string(kPanel) + "EventSelectView/ScrollView/Grid/" +
                           row->Owner().Name() + "/SelectButton");
            !r)
            return r;
        if (auto r = h.StepUntilWithAnswers(
                [&] {
                    return Root()->Panel()->GetSelectType() !=
                           Qel::Event::EventMainPanel::SelectType::Event;
                },
                "dungeon list");
            !r)
            return r;
        TablesLoaded();
        return ::testing::AssertionSuccess();
    }
    // The harness holds every table already and serves no bundle: the stage table the list
    // asked for counts as loaded.
    static void TablesLoaded() { Qel::Domain::Core::EventCsvLoad::Reset(); }
    // Back to the event list.
    void Back() {
        while (Root()->Panel()->GetSelectType() != Qel::Event::EventMainPanel::SelectType::Event) {
            Root()->Panel()->OnMenuBackButton();
            h.Step(1);
        }
    }
    ScreenHarness h;
};

TEST_F(EventDungeonViewTest, OpenDungeonsAreNamedFromTheHighestDownAndSurplusItemsHide) {
    ASSERT_TRUE(Open());
    const std::string three = Dungeon(102, 1, Stage(1, "S", "")) + "," +
                              Dungeon(102, 2, Stage(1, "", "")) + "," +
                              Dungeon(102, 3, Stage(1, "", ""));
    ASSERT_TRUE(ChooseEvent(1, Answer(three)));
    QEL_STEP_UNTIL(h, Dungeons()->IsLoadAllEnd(), 60);
    ASSERT_EQ(Dungeons()->ItemCount(), 3);
    const std::string grid = std::string(kPanel) + "DungeonView/ScrollView/Grid/";
    EXPECT_EQ(h.Text(grid + "EventDungeonItem01/Name"), "試練の最下層");
    EXPECT_EQ(h.Text(grid + "EventDungeonItem03/Name"), "試練の第一階層");
    EXPECT_EQ(Dungeons()->Item(0)->DungeonId(), 3);

    // A listing with one open dungeon: the other two items from before hide.
    Back();
    const std::string one = Dungeon(102, 1, Stage(1, "", "")) + "," +
                            Dungeon(102, 2, Stage(1, "", ""), "0") + "," +
                            Dungeon(102, 3, Stage(1, "", ""), "0");
    ASSERT_TRUE(ChooseEvent(1, Answer(one)));
    h.Step(5);
    EXPECT_EQ(Dungeons()->ItemCount(), 1);
    EXPECT_TRUE(h.IsActive(grid + "EventDungeonItem01"));
    EXPECT_FALSE(h.IsActive(grid + "EventDungeonItem02"));
    EXPECT_FALSE(h.IsActive(grid + "EventDungeonItem03"));
    EXPECT_EQ(h.Text(grid + "EventDungeonItem01/Name"), "試練の第一階層");
}

TEST_F(EventDungeonViewTest, AGuerrillaDungeonOutsideItsWindowsIsMasked) {
    for (const char* at : {"2026/06/01 12:00:00", "2024/12/31 12:00:00"}) {
        SCOPED_TRACE(at);
        const bool open = std::string(at) == "2026/06/01 12:00:00";
        h.Device().utcMillis = JapanMillis(at);
        ASSERT_TRUE(Open());
        const std::string two =
            Dungeon(101, 1, Stage(1, "", "")) + "," + Dungeon(101, 2, Stage(1, "", ""));
        // The closed row is not tapped: the panel chooses it as a resumed selection would.
        h.Answer(Kind::DungeonEventList, Answer(two));
        Root()->Panel()->OnSelectEvent(0);
        ASSERT_TRUE(h.StepUntilAnswered());
        TablesLoaded();
        QEL_STEP_UNTIL(h, Dungeons()->IsLoadAllEnd(), 200);
        ASSERT_EQ(Dungeons()->ItemCount(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Dungeons()->Item(i)->IsOpenTime(), open);
            EXPECT_EQ(Dungeons()->Item(i)->Mask()->ActiveSelf(), !open);
        }
    }
}

TEST_F(EventDungeonViewTest, StagesShowTheFeaturedHeroTheClearRankAndTheFirstReward) {
    ASSERT_TRUE(Open());
    // Dungeon 1 of event 102: stage 3 (reward 3_12_2) uncleared with hero 9 not found,
    // stage 2 cleared with rank A and hero 9 found, stage 1 cleared with rank Z (not a clear).
    const std::string stages = Stage(1, "Z", R"({"heroid":"9","status":"0"})") + "," +
                               Stage(2, "A", R"({"heroid":"9","status":"1"})") + "," +
                               Stage(3, "", R"({"heroid":"9","status":"0"})");
    ASSERT_TRUE(ChooseEvent(1, Answer(Dungeon(102, 1, stages))));
    QEL_STEP_UNTIL(h, Dungeons()->IsLoadAllEnd(), 60);
    ASSERT_TRUE(h.Tap(std::string(kPanel) +
                      "DungeonView/ScrollView/Grid/EventDungeonItem01/DungeonButton"));
    QEL_STEP_UNTIL(h, Stages()->ItemCount() == 3, 30);
    struct Row {
        int stage;
        const char* hero;
        const char* rank;
        bool reward;
    };
    const std::string grid = std::string(kPanel) + "StageView/ScrollView/Grid/";
    for (const Row r :
         {Row{3, "Lv.??", "clearrank_none", true}, Row{2, "Lv.12", "clearrank_a", false},
          Row{1, "Lv.??", "clearrank_none", false}}) {
        SCOPED_TRACE(r.stage);
        const std::string item = grid + fmt::format("EventStageItem{:02d}", 4 - r.stage);
        EXPECT_EQ(Stages()->Item(3 - r.stage)->StageId(), r.stage);
        EXPECT_EQ(h.Text(item + "/HeroLevel"), r.hero);
        EXPECT_EQ(h.SpriteName(item + "/ClearRank"), r.rank);
        // Stages 1 and 2 have no first-clear reward in the table; stage 3 has one.
        EXPECT_EQ(h.IsActive(item + "/FirstReward"), r.reward);
        // The event names its reward icon: every row carries it beside the featured hero.
        EXPECT_TRUE(h.IsActive(item + "/RewardIcon"));
    }
    EXPECT_EQ(h.Text(std::string(kPanel) + "StageView/DungeonName"), "試練の第一階層");
}

TEST_F(EventDungeonViewTest, AnEventWithoutARewardIconShowsNoneOnItsStages) {
    std::ifstream in(QEL_SOURCE_DIR "/content/masterdata/event.csv");
    std::stringstream text;
    text << in.rdbuf();
    std::string csv = text.str();
    const size_t icon = csv.find(",icon_event_102,");
    ASSERT_NE(icon, std::string::npos);
    csv.replace(icon, 16, ",,");
    ASSERT_TRUE(Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvEvent(csv));
    Entity().SetEvents(Infos{{{101, 0}, {102, 0}}});
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ChooseEvent(1, Answer(Dungeon(102, 1, Stage(1, "", "") + "," + Stage(2, "", "")))));
    QEL_STEP_UNTIL(h, Dungeons()->IsLoadAllEnd(), 60);
    ASSERT_TRUE(h.Tap(std::string(kPanel) +
                      "DungeonView/ScrollView/Grid/EventDungeonItem01/DungeonButton"));
    QEL_STEP_UNTIL(h, Stages()->ItemCount() == 2, 30);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Stages()->Item(i)->RewardIcon(), nullptr);
        EXPECT_FALSE(Stages()->Item(i)->RewardIcon()->Owner().ActiveSelf());
    }
}

TEST_F(EventDungeonViewTest, TheRankingButtonOfAHierarchyListingOpensTheRankingInItsPlace) {
    ASSERT_TRUE(Open());
    auto* ranking = h.Find(std::string(kPanel))->AddComponent<StandInRanking>();
    const std::string button = std::string(kPanel) + "DungeonView/RankingButton";
    // A guerrilla listing offers no ranking.
    ASSERT_TRUE(ChooseEvent(0, Answer(Dungeon(101, 1, Stage(1, "", "")) + "," +
                                      Dungeon(101, 2, Stage(1, "", "")))));
    QEL_STEP_UNTIL(h, Dungeons()->IsLoadAllEnd(), 60);
    EXPECT_FALSE(h.IsActive(button));
    Back();
    ASSERT_TRUE(ChooseEvent(1, Answer(Dungeon(102, 1, Stage(1, "", "")))));
    QEL_STEP_UNTIL(h, Dungeons()->IsLoadAllEnd(), 60);
    ASSERT_TRUE(h.IsActive(button));
    ASSERT_TRUE(h.Tap(button));
    h.Step(1);
    EXPECT_EQ(ranking->opened, (std::vector<int>{102}));
    EXPECT_FALSE(h.IsActive(std::string(kPanel) + "DungeonView/ScrollView"));
    EXPECT_FALSE(h.IsActive(button));
    // Back closes the ranking and shows the list with its button again.
    Root()->Panel()->OnMenuBackButton();
    EXPECT_FALSE(ranking->shown);
    EXPECT_TRUE(h.IsActive(std::string(kPanel) + "DungeonView/ScrollView"));
    EXPECT_TRUE(h.IsActive(button));
}

TEST_F(EventDungeonViewTest, TheDrawnStageListShowsTheFirstRewardIconOnTheUnclearedStageOnly) {
    // The sample's stage table with stage 3's first reward a pick, drawn from the item atlas
    // (the harness serves no item pictures).
    std::ifstream in(QEL_SOURCE_DIR "/content/masterdata/puzzle_hierarchy_stage.csv");
    std::stringstream text;
    text << in.rdbuf();
    std::string csv = text.str();
    const size_t reward = csv.find(",3_12_2,");
    ASSERT_NE(reward, std::string::npos);
    csv.replace(reward, 8, ",5_1_3,");
    ASSERT_TRUE(Qel::Data::Master::Csv::MasterCsvManager::Instance()
                    .LoadMasterCsvPuzzleHierarchyStage(csv));
    ASSERT_TRUE(Open());
    // The item atlases, as the start-up loads them.
    auto* atlases = AtlasManager::Instance();
    ASSERT_NE(atlases, nullptr);
    atlases->LoadAtlas();
    QEL_STEP_UNTIL(h, atlases->IsLoad(), 30);
    // Stage 3 uncleared (its reward shown), stage 2 cleared.
    const std::string stages = Stage(2, "A", "") + "," + Stage(3, "", "");
    ASSERT_TRUE(ChooseEvent(1, Answer(Dungeon(102, 1, stages))));
    QEL_STEP_UNTIL(h, Dungeons()->IsLoadAllEnd(), 60);
    ASSERT_TRUE(h.Tap(std::string(kPanel) +
                      "DungeonView/ScrollView/Grid/EventDungeonItem01/DungeonButton"));
    QEL_STEP_UNTIL(h, Stages()->ItemCount() == 2, 30);
    const std::string grid = std::string(kPanel) + "StageView/ScrollView/Grid/";
    h.Step(2);
    FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    // The same square of each row: the pick on the uncleared row, the row's plate alone on
    // the cleared one.
    const eng::Vec2 uncleared = h.ScreenPointOf(*h.Find(grid + "EventStageItem01/FirstReward"));
    const eng::Vec2 cleared = h.ScreenPointOf(*h.Find(grid + "EventStageItem02/FirstReward"));
    ASSERT_NEAR(uncleared.x, cleared.x, 0.5f);
    const eng::Color plate = shot.At(cleared);
    EXPECT_GT(plate.b, plate.r + 0.15f) << Rgb(plate);
    auto drawn = [&](eng::Vec2 at) {
        int n = 0;
        for (float dx = -22.f; dx <= 22.f; dx += 2.f)
            for (float dy = -22.f; dy <= 22.f; dy += 2.f)
                n += Differs(shot.At({at.x + dx, at.y + dy}), plate);
        return n;
    };
    EXPECT_EQ(drawn(cleared), 0);
    EXPECT_GT(drawn(uncleared), 40);
}

TEST_F(EventDungeonViewTest, TheFirstRewardOfAnEventStageHidesOnceCleared) {
    ASSERT_TRUE(Open());
    const auto* record = Qel::Domain::Stage::StageUtility::GetRecord(102, 5, 1, 3);
    ASSERT_NE(record, nullptr);
    eng::GameObject* holder =
        h.Find(std::string(kPanel) + "StageView/Templates/EventStageItem/FirstReward");
    ASSERT_NE(holder, nullptr);
    auto* reward = holder->GetComponent<Qel::FirstReward>();
    for (const bool cleared : {false, true}) {
        reward->SetEventFirstReward(cleared, record);
        EXPECT_EQ(holder->ActiveSelf(), !cleared);
    }
    reward->SetEventFirstReward(false, nullptr);
    EXPECT_FALSE(holder->ActiveSelf());
}

}  // namespace
}  // namespace qeltest
