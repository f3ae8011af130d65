// The mission scene on the screen harness with its scripted server: rows by the server's
// records, badges and the complete mark, placeholders and targets, receiving one, all and
// the others with the answers' dialogs, the guard while a receive is out, and the exits.
#include <gtest/gtest.h>

#include <string_view>

#include "core/CRandom.h"
#include "core/TimeUtility.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/MissionEntity.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "events/Mission.h"
#include "events/MissionDialogs.h"
#include "events/MissionListPage.h"
#include "events/MissionPanelManager.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvMissionRecord.h"
#include "masterdata/MasterCsvRow.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"

namespace qeltest {
namespace {

using Qel::Mission;
using Qel::MissionListPage;
using Qel::MissionListPageItem;
using Qel::MissionPanelManager;
using Kind = ScreenHarness::Kind;

constexpr const char* kMissionPanel = "OverUIRoot/Camera/MissionPanel";

// Daily 1 cleared, 2 without a record, 3 received; monthly 5 under way, 7 cleared (6 has no
// record); regular 8 cleared, 11 (a recipe) under way, 10 (a dungeon) cleared.
constexpr const char* kMissions = R"({"dataMissions":[
  {"missionid":1,"value":"1","clearflg":1,"receiveflg":0},
  {"missionid":3,"value":"10","clearflg":1,"receiveflg":1},
  {"missionid":5,"value":"2","clearflg":0,"receiveflg":0},
  {"missionid":7,"value":"40000","clearflg":1,"receiveflg":0},
  {"missionid":8,"value":"7","clearflg":1,"receiveflg":0},
  {"missionid":10,"value":"1_1_3","clearflg":1,"receiveflg":0},
  {"missionid":11,"value":"0","clearflg":0,"receiveflg":0}]})";

class MissionScene : public ::testing::Test {
protected:
    void SetUp() override {
        UiProbe::Install();
        // The entities a launch makes before any scene.
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        Qel::libdef::g_random.SetSeed(7);
    }
    ::testing::AssertionResult Open(const char* missions = kMissions) {
        h.Answer(Kind::MissionData, missions);
        if (auto r = h.LoadScene(Mission::kSceneName); !r) return r;
        return h.StepUntil([&] { return Root() && Root()->GetState() == Mission::State::Waiting; },
                           600, "waiting");
    }
    Mission* Root() { return eng::Scenes::ActiveRoot<Mission>(); }
    MissionPanelManager* Panel() { return Root() ? Root()->Panel() : nullptr; }
    MissionListPage* Page(int type) { return Panel() ? Panel()->Page(type) : nullptr; }
    std::vector<int> Ids(int type) {
        std::vector<int> ids;
        for (int i = 0; Page(type) && i < Page(type)->RowCount(); ++i)
            ids.push_back(Page(type)->Row(i)->MissionId());
        return ids;
    }
    static std::string RowPath(int type, int index, std::string_view child = "") {
        std::string path = std::string(kMissionPanel) + "/ScrollView/Page_" + std::to_string(type) +
                           "/Row0" + std::to_string(index);
        return child.empty() ? path : path + "/" + std::string(child);
    }
    // A row's own state; the pages of tabs not selected are hidden as a whole.
    static bool Active(eng::GameObject* obj) { return obj && obj->ActiveSelf(); }
    void SelectTab(int type) {
        ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/TabBar/Tab_" + std::to_string(type) +
                          "/TabSprite"));
        h.Step(2);
    }
    ::testing::AssertionResult TapWhenOpen(const std::string& path) {
        if (auto r = h.StepUntil([&] { return h.IsActive(path); }, 60, path.c_str()); !r) return r;
        h.Step(12);  // the dialog fades in before its buttons act
        return h.Tap(path);
    }
    ScreenHarness h;
};

TEST_F(MissionScene, RowsFollowTheServerRecordsAndBadgesCountWhatWaits) {
    ASSERT_TRUE(Open());
    // Dailies without a record and received missions are left out; others stay listed.
    EXPECT_EQ(Ids(1), (std::vector<int>{1}));
    EXPECT_EQ(Ids(2), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(Ids(3).front(), 8);
    EXPECT_EQ(Ids(3).size(), 11u);

    MissionListPageItem* cleared = Page(2)->Row(2);
    MissionListPageItem* underway = Page(2)->Row(0);
    MissionListPageItem* unknown = Page(2)->Row(1);
    EXPECT_TRUE(Active(cleared->ReceiveButton()));
    EXPECT_FALSE(Active(cleared->UnAchievedMark()));
    EXPECT_FALSE(Active(&cleared->ProgressLabel()->Owner()));
    EXPECT_TRUE(Active(underway->UnAchievedMark()));
    EXPECT_EQ(h.Text(RowPath(2, 0, "Progress")), "2/5");
    EXPECT_TRUE(Active(&underway->ProgressLabel()->Owner()));
    EXPECT_TRUE(Active(unknown->UnAchievedMark()));
    EXPECT_FALSE(unknown->ProgressLabel()->Owner().ActiveSelf());
    EXPECT_EQ(h.Text(RowPath(2, 1, "Reward")), "金の魔石 ×1")
        << "the reward of a row without a record still reads";

    // Badges: shown, cleared, unreceived rows of each tab.
    EXPECT_EQ(h.Text(std::string(kMissionPanel) + "/TabBar/Tab_1/TabSprite/Badge/Label"), "1");
    EXPECT_EQ(h.Text(std::string(kMissionPanel) + "/TabBar/Tab_2/TabSprite/Badge/Label"), "1");
    EXPECT_EQ(h.Text(std::string(kMissionPanel) + "/TabBar/Tab_3/TabSprite/Badge/Label"), "2");
    EXPECT_FALSE(h.IsActive(std::string(kMissionPanel) + "/Complete"));

    // Regular missions: no deadline; a recipe's name stays hidden, a dungeon's progress is 1.
    SelectTab(3);
    EXPECT_EQ(h.Text(RowPath(3, 0, "TimeLimit")), "期限なし");
    MissionListPageItem* recipe = Page(3)->RowOf(11);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->ContentLabel()->Text(), "レシピ「???」を見つける");
    MissionListPageItem* dungeon = Page(3)->RowOf(10);
    ASSERT_NE(dungeon, nullptr);
    // "land_dungeon_third": the dungeon's name, then the third field.
    const auto* named = h.Tables().MasterCsvDungeon()->Find(1, 1);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(dungeon->ContentLabel()->Text(), named->name.str() + "の3をクリアする");
    EXPECT_EQ(Qel::MissionRules::GetMissionValue(
                  *Qel::Domain::Core::GlobalData::Instance().MissionEntity()->GetMasterMission(10),
                  Qel::Domain::Core::GlobalData::Instance().MissionEntity()->GetMission(10)),
              "1");
    SelectTab(1);
    EXPECT_EQ(h.Text(RowPath(1, 0, "TimeLimit")).value_or("").rfind("あと ", 0), 0u);
}

TEST_F(MissionScene, ReceivingOneSendsItsIdAndTheAnswerMarksItReceived) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(h.Tap(RowPath(1, 0, "ReceiveButton")));
    ASSERT_TRUE(TapWhenOpen(std::string(kMissionPanel) + "/ConfirmDialog/ReceiveButton"));
    h.Answer(Kind::MissionGet, R"({"itemlist":[{"missionid":1,"itemid":2,"itemkind":5,
        "itemnum":3,"newcollection":0,"plus":0}],"recipeReleaseResponseParams":[]})");
    // A second receive while the first is out is not sent.
    Panel()->GetMissionReward(1);
    Panel()->OnClickAllGetPresent();
    ASSERT_TRUE(h.StepUntilAnswered());
    ASSERT_TRUE(h.LastSent(Kind::MissionGet).has_value());
    EXPECT_NE(h.LastSent(Kind::MissionGet)->Json().find(R"("missionid":1)"), std::string::npos);
    EXPECT_EQ(h.LastSent(Kind::MissionGetAll), std::nullopt);
    auto paths = h.SentPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "mission_get"), 1);

    ASSERT_TRUE(h.StepUntil(
        [&] { return h.IsActive(std::string(kMissionPanel) + "/ResultDialog"); }, 60, "result"));
    // The count the answer paid, not the table's.
    EXPECT_EQ(h.Text(std::string(kMissionPanel) + "/ResultDialog/Grid/ResultItem_1/Num"), "× 3");
    EXPECT_EQ(Ids(1), std::vector<int>{});
    EXPECT_TRUE(h.IsActive(std::string(kMissionPanel) + "/Complete"));
    EXPECT_EQ(h.Text(std::string(kMissionPanel) + "/TabBar/Tab_1/TabSprite/Badge/Label"), "0");
    ASSERT_TRUE(TapWhenOpen(std::string(kMissionPanel) + "/ResultDialog/CloseButton"));
    ASSERT_TRUE(h.StepUntil([&] { return !Panel()->IsDialogOpen(); }, 60, "closed"));
}

TEST_F(MissionScene, ReceiveAllWithNothingWaitingSendsNothing) {
    ASSERT_TRUE(Open());
    SelectTab(2);
    // Monthly 7 pays a box reward (kind 3): the others skip it, so there is nothing.
    ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/EtcGetButton"));
    ASSERT_TRUE(
        h.StepUntil([&] { return h.IsActive(std::string(kMissionPanel) + "/ResultErrorDialog"); },
                    30, "error note"));
    EXPECT_EQ(h.Text(std::string(kMissionPanel) + "/ResultErrorDialog/Message"),
              "受け取り可能な報酬がありません。");
    EXPECT_EQ(h.LastSent(Kind::MissionGetElseall), std::nullopt);
    ASSERT_TRUE(TapWhenOpen(std::string(kMissionPanel) + "/ResultErrorDialog/CloseButton"));
    ASSERT_TRUE(h.StepUntil([&] { return !Panel()->IsDialogOpen(); }, 60, "closed"));
    // All does count it.
    h.Answer(Kind::MissionGetAll, R"({"itemlist":[],"recipeReleaseResponseParams":[]})");
    ASSERT_TRUE(h.Tap(std::string(kMissionPanel) + "/AllGetButton"));
    ASSERT_TRUE(h.StepUntilAnswered());
    ASSERT_TRUE(h.LastSent(Kind::MissionGetAll).has_value());
    EXPECT_NE(h.LastSent(Kind::MissionGetAll)->Json().find(R"("missiontype":2)"),
              std::string::npos);
    // An empty answer explains itself.
    ASSERT_TRUE(
        h.StepUntil([&] { return h.IsActive(std::string(kMissionPanel) + "/ResultErrorDialog"); },
                    30, "error note"));
}

TEST_F(MissionScene, RecipeReleaseOpensOverTheResultAndWaitingComesAfter) {
    ASSERT_TRUE(Open());
    SelectTab(3);
    h.Answer(Kind::MissionGetElseall, R"({"itemlist":[{"missionid":8,"itemid":9,"itemkind":2,
        "itemnum":1,"newcollection":0,"plus":0}],"recipeReleaseResponseParams":[{"recipeId":1}]})");
    Root()->MissionGetElseAllLoading(3);
    ASSERT_TRUE(h.StepUntilAnswered());
    h.Step(2);
    EXPECT_EQ(Root()->GetState(), Mission::State::RecipeReleaseWait);
    ASSERT_NE(Root()->RecipeDialog(), nullptr);
    // Mission 8 has a picture: the special dialog tells its text first.
    EXPECT_TRUE(h.IsActive(std::string(kMissionPanel) + "/SpecialMissionDialog"));
    EXPECT_EQ(Page(3)->RowOf(8), nullptr);
}

TEST_F(MissionScene, ShortPagesStopScrollingAndALongPageKeepsOnlyTheRowsLeft) {
    ASSERT_TRUE(Open());
    h.Step(12);  // past the 0.3 s check
    EXPECT_FALSE(Panel()->ScrollView()->Enabled()) << "one daily row";
    SelectTab(3);
    h.Step(12);
    EXPECT_TRUE(Panel()->ScrollView()->Enabled()) << "eleven regular rows";
    // The last two regular rows are received: the page keeps the nine still shown.
    h.Answer(Kind::MissionGetAll, R"({"itemlist":[
        {"missionid":17,"itemid":10,"itemkind":9,"itemnum":1,"newcollection":0,"plus":0},
        {"missionid":18,"itemid":4,"itemkind":3,"itemnum":1,"newcollection":0,"plus":0}],
        "recipeReleaseResponseParams":[]})");
    Root()->MissionGetAllLoading(3);
    ASSERT_TRUE(h.StepUntilAnswered());
    EXPECT_EQ(Ids(3), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_FALSE(h.IsActive(RowPath(3, 9)));
}

TEST_F(MissionScene, SpecialMissionPagesItsTextThenListsTheRewardsReusingRows) {
    ASSERT_TRUE(Open());
    Qel::PuzzleMessage* advice = Root()->AdviceWindow();
    // Mission 8's clear text has three pages, told by the demon lord, the daughter, him again.
    h.Answer(Kind::MissionGet, R"({"itemlist":[{"missionid":8,"itemid":9,"itemkind":2,
        "itemnum":1,"newcollection":0,"plus":0}],"recipeReleaseResponseParams":[]})");
    Root()->MissionGetLoading(8);
    ASSERT_TRUE(h.StepUntilAnswered());
    Qel::SpecialMissionDialog* special = Panel()->SpecialDialog();
    ASSERT_TRUE(h.StepUntil(
        [&] { return h.IsActive(std::string(kMissionPanel) + "/SpecialMissionDialog"); }, 10,
        "special"));
    std::vector<int> faces{advice->GetFaceType()};
    EXPECT_EQ(advice->GetText().rfind("7日間", 0), 0u) << advice->GetText();
    special->UpdateMessage();
    faces.push_back(advice->GetFaceType());
    special->UpdateMessage();
    faces.push_back(advice->GetFaceType());
    EXPECT_EQ(faces, (std::vector<int>{Qel::PuzzleMessage::FaceTypeMaou1,
                                       Qel::PuzzleMessage::FaceTypeDaughter1,
                                       Qel::PuzzleMessage::FaceTypeMaou1}));
    special->UpdateMessage();  // past the last page of the last special mission
    ASSERT_TRUE(h.StepUntil(
        [&] { return h.IsActive(std::string(kMissionPanel) + "/ResultDialog"); }, 30, "result"));
    Qel::MissionResultDialog* result = Panel()->ResultDialog();
    EXPECT_EQ(result->ShownRows(), 1);

    // Five rewards, then three: the rows are kept and the surplus hidden.
    using Reward = Qel::Domain::Mission::MissionReward;
    std::vector<Reward> five;
    for (int id : {1, 2, 4, 5, 6})
        five.emplace_back(Qel::API::Response::Mission::MissionRewardResponse{id, 1, 7, 1, 0, 0});
    result->ShowDialog(five);
    eng::GameObject* fourth = result->RowAt(3);
    result->ShowDialog({five.begin(), five.begin() + 3});
    EXPECT_EQ(result->ShownRows(), 3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(fourth->ActiveSelf());
}

TEST_F(MissionScene, GreetingFollowsTheGlobalGeneratorsParity) {
    ASSERT_TRUE(Open());
    // Seeds whose first draw is odd and even: 1339 and 1338.
    int seen = 0;
    for (int seed = 1; seed < 50 && seen != 3; ++seed) {
        Qel::CRandom copy(seed);
        const int draw = copy.GetI();
        Qel::libdef::g_random.SetSeed(seed);
        Root()->SetMissionText();
        const auto id = draw % 2 == 1 ? TextID::ID_MAOU_MISSION_2 : TextID::ID_MAOU_MISSION_1;
        EXPECT_EQ(Root()->AdviceWindow()->GetText(), Qel::Screen::Text(id)) << seed;
        seen |= draw % 2 == 1 ? 1 : 2;
    }
    EXPECT_EQ(seen, 3) << "both parities met";
}

TEST_F(MissionScene, DeadlinesFollowTheGameClockInJapanTimeWhateverTheDeviceZone) {
    h.Device().utcOffsetSeconds = -5 * 3600;
    auto at = [](int day, int hour) {
        const auto t = Qel::DateTimeOffset::FromWallClock({2026, 5, day, hour, 0, 0, 0}, 9 * 3600);
        Qel::TimeUtility::SetBaseTime(Qel::BinaryDateTime::FromUnixMillis(t->UnixMillis(), 1));
    };
    // mission day and hour (Japan time) -> the daily and the monthly row's time left
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {1, 3, "あと 59分", "あと 59分"},    // the 1st before 04:00: both end at 03:59:59
        {1, 4, "あと 23時間", "あと 30日"},  // from 04:00 the next day, the next month
        {10, 12, "あと 15時間", "あと 21日"}};
    for (auto [day, hour, daily, monthly] : cases) {
        SCOPED_TRACE(day * 100 + hour);
        at(day, hour);
        ASSERT_TRUE(Open());
        EXPECT_EQ(h.Text(RowPath(1, 0, "TimeLimit")), daily);
        EXPECT_EQ(h.Text(RowPath(2, 0, "TimeLimit")), monthly);
    }
}

TEST(MissionRules, TargetsFollowTheConditionTable) {
    // condition id -> target shown for a conditionValue1 of 7
    const std::pair<int, const char*> cases[] = {
        {1, "7"},  {2, "7"},  {3, "1"},  {4, "1"},  {5, "1"},  {6, "1"},  {7, "1"},  {8, "7"},
        {9, "7"},  {10, "1"}, {11, "1"}, {12, "1"}, {13, "1"}, {14, "7"}, {15, "1"}, {16, "7"},
        {17, "7"}, {18, "7"}, {19, "7"}, {20, "7"}, {21, "7"}, {22, "7"}, {23, "1"}, {99, "7"}};
    for (auto [condition, target] : cases) {
        const std::string id = std::to_string(condition);
        std::string_view f[15] = {"1", "3", "0", "text", id, "7", "0", "0",
                                  "3", "1", "1", "0",    "", "",  ""};
        Qel::Data::Master::Csv::MasterCsvRow row(f, 15, 1, 0);
        Qel::Data::Master::Csv::MasterCsvMissionRecord record(row);
        EXPECT_EQ(
            Qel::MissionRules::GetConditoinValue(Qel::Domain::Mission::MasterMission(&record)),
            target)
            << condition;
    }
}

TEST(MissionRules, TimeLeftTakesItsLargestPart) {
    constexpr int64_t hour = 3600 * 1000;
    EXPECT_EQ(Qel::MissionRules::TimeLeftText(25 * hour, 0), "あと 1日");
    EXPECT_EQ(Qel::MissionRules::TimeLeftText(5 * hour + 59 * 60 * 1000, 0), "あと 5時間");
    EXPECT_EQ(Qel::MissionRules::TimeLeftText(7 * 60 * 1000 + 30 * 1000, 0), "あと 07分");
}

TEST_F(MissionScene, FooterExitsGoDirectlyOrThroughTheHomeWithItsMode) {
    // footer button -> end type, scene loaded after the fade, the home's mode stored
    const std::tuple<const char*, Mission::EndType, std::string_view, Qel::DispMenuMode> cases[] = {
        {"Home", Mission::EndType::GotoMainMenu, "MainMenu", Qel::DispMenuMode::Mine},
        {"Dig", Mission::EndType::GotoDig, "Dig", Qel::DispMenuMode::Dig},
        {"Gacha", Mission::EndType::GotoGacha, "Gacha", Qel::DispMenuMode::Gacha},
        {"MaouRoom", Mission::EndType::GotoMaouRoom, "MainMenu", Qel::DispMenuMode::MaouRoom},
        {"Shop", Mission::EndType::GotoShop, "MainMenu", Qel::DispMenuMode::Shop}};
    for (auto [button, type, scene, mode] : cases) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(h.Tap(std::string("OverUIRoot/Camera/MenuInfomation/Btn/Button/") + button));
        ASSERT_TRUE(h.StepUntil([&] { return Root()->GetState() == Mission::State::FadeOut; }, 10,
                                "fade out"));
        EXPECT_EQ(Root()->GetEndType(), type);
        EXPECT_EQ(Mission::SceneOf(type), scene);
        EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispMenuMode(), mode);
    }
}

}  // namespace
}  // namespace qeltest
