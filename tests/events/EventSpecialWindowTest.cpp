// The bonus monster window of the event scene on the screen harness: lines of six cells
// padded with empty, dark ones; a shorter opening hiding the bars and lines of a longer one;
// empty cells ignoring taps while a monster opens its popup; each badge's cycle starting over
// when its cell is filled; the back key closing the window and nothing else; and the
// buttons of the dungeon list and the party view that open it for their dungeon.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "events/EventDungeonView.h"
#include "events/EventMainPanel.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "events/EventSpecialView.h"
#include "events/special/EventSpecialEffectView.h"
#include "masterdata/EventCsvLoad.h"
#include "masterdata/MasterCsvManager.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"
#include "ui/QelButton.h"
#include "ui/TutorialManager.h"

namespace qeltest {
namespace {

using Kind = ScreenHarness::Kind;
using Qel::Event::EventSpecialMonsterItemView;
using Qel::Event::EventSpecialView;

constexpr const char* kSpecialPanel = "OverUIRoot/Camera/EventMainPanel/";
constexpr const char* kTable =
    "OverUIRoot/Camera/EventMainPanel/EventSpecialView/ScrollView/Table/";
const eng::Color kEmptyTint{0.f, 0.f, 0.f, 102.f / 255.f};

// The sample's special table with dungeon 1 of event 102 holding seven monsters.
std::string SevenInDungeonOne() {
    std::ifstream in(QEL_SOURCE_DIR "/content/masterdata/event_hierarchy_special.csv");
    std::stringstream text;
    text << in.rdbuf();
    std::string csv = text.str();
    for (int monster : {1, 2, 3, 4, 5})
        csv += fmt::format("102,1,{},1,{},0,0,2026/04/01 12:00:00,2026/04/01 12:00:00\n", monster,
                           monster * 10);
    return csv;
}

class EventSpecialWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiProbe::Install();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        Entity().SetEvents(Qel::Domain::Event::EventList::EventInfos{{{101, 0}, {102, 0}}});
    }
    static Qel::Domain::Event::EventEntity& Entity() {
        return *Qel::Domain::Core::GlobalData::Instance().EventEntity();
    }
    Qel::EventScene* Root() { return eng::Scenes::ActiveRoot<Qel::EventScene>(); }
    ::testing::AssertionResult Open() {
        if (auto r = h.LoadScene(Qel::EventScene::kSceneName); !r) return r;
        return h.StepUntil([&] { return Root() && Root()->IsOpened(); }, 300, "opened");
    }
    EventSpecialView* Window() {
        return h.Find(std::string(kSpecialPanel) + "EventSpecialView")
            ->GetComponent<EventSpecialView>();
    }
    // The hierarchy event, as the scene's lists hand it over.
    Qel::Event::EventData& Hierarchy() {
        auto* event = Entity().GetEvent(102);
        event->SetLandId(5);
        return *event;
    }
    static std::string CellPath(int line, int cell) {
        return fmt::format("{}EventSpecialMonsterGroupItem_{}/Grid/EventSpecialMonsterItemView_{}",
                           kTable, line, cell);
    }
    ScreenHarness h;
};

TEST_F(EventSpecialWindowTest, LinesHoldSixMonstersAndArePaddedWithDarkEmptyCells) {
    ASSERT_TRUE(
        Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvEventHierarchySpecial(
            SevenInDungeonOne()));
    ASSERT_TRUE(Open());
    Window()->SetData(Hierarchy(), 1);
    h.Step(1);
    ASSERT_TRUE(Window()->IsDisplay());
    EXPECT_EQ(h.Text(std::string(kTable) + "EventSpecialDungeonWindow_0/Name"), "試練の第一階層");
    auto* first = Window()->Line(0);
    ASSERT_NE(first, nullptr);
    auto* second = first->Next();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Owner().ActiveSelf());
    EXPECT_EQ(second->LineIndex(), 1);
    ASSERT_EQ(first->CellCount(), 6);
    ASSERT_EQ(second->CellCount(), 6);
    // Table order: 40 and 78 of the sample, then the five added.
    const int order[] = {40, 78, 1, 2, 3, 4, 5};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EventSpecialMonsterItemView* cell = (i < 6 ? first : second)->Cell(i % 6);
        EXPECT_EQ(cell->Owner().Name(), fmt::format("EventSpecialMonsterItemView_{}", i));
        if (i < 7) {
            EXPECT_EQ(cell->ItemKind(), 2);
            EXPECT_EQ(cell->ItemId(), order[i]);
            EXPECT_EQ(cell->WindowSprite()->GetColor(), eng::Color::White());
        } else {
            EXPECT_EQ(cell->ItemKind(), EventSpecialMonsterItemView::kEmpty);
            EXPECT_EQ(cell->WindowSprite()->GetColor(), kEmptyTint);
        }
    }
    // The second line stands below the first.
    EXPECT_LT(second->Owner().LocalPosition().y, first->Owner().LocalPosition().y);

    // A dungeon without bonus monsters: its bar and one line of six empty cells.
    Window()->SetData(Hierarchy(), 4);
    h.Step(1);
    EXPECT_TRUE(h.IsActive(std::string(kTable) + "EventSpecialDungeonWindow_0"));
    EXPECT_FALSE(second->Owner().ActiveSelf());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first->Cell(i)->ItemKind(), EventSpecialMonsterItemView::kEmpty);
        EXPECT_EQ(first->Cell(i)->WindowSprite()->GetColor(), kEmptyTint);
    }
}

TEST_F(EventSpecialWindowTest, AShorterOpeningHidesTheOtherDungeonsBarsAndLines) {
    ASSERT_TRUE(Open());
    Window()->SetData(Hierarchy(), -1);
    h.Step(1);
    // The sample's three special dungeons, in table order.
    ASSERT_EQ(Window()->WindowCount(), 3);
    const char* names[] = {"試練の第一階層", "試練の第二階層", "試練の最下層"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(h.Text(fmt::format("{}EventSpecialDungeonWindow_{}/Name", kTable, i)), names[i]);
        EXPECT_TRUE(h.IsActive(fmt::format("{}EventSpecialMonsterGroupItem_{}", kTable, i)));
    }
    // Bars and lines stand one under the other in dungeon order.
    EXPECT_GT(Window()->Window(1)->Owner().LocalPosition().y,
              Window()->Line(1)->Owner().LocalPosition().y);
    EXPECT_GT(Window()->Line(0)->Owner().LocalPosition().y,
              Window()->Window(1)->Owner().LocalPosition().y);

    Window()->SetData(Hierarchy(), 2);
    h.Step(1);
    EXPECT_EQ(h.Text(std::string(kTable) + "EventSpecialDungeonWindow_0/Name"), "試練の第二階層");
    EXPECT_EQ(Window()->Line(0)->Cell(0)->ItemId(), 193);
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(h.IsActive(fmt::format("{}EventSpecialDungeonWindow_{}", kTable, i)));
        EXPECT_FALSE(h.IsActive(fmt::format("{}EventSpecialMonsterGroupItem_{}", kTable, i)));
    }

    // An event of another kind has no special dungeons: the window shows neither bar nor line.
    auto* guerrilla = Entity().GetEvent(101);
    guerrilla->SetLandId(5);
    Window()->SetData(*guerrilla, -1);
    h.Step(1);
    EXPECT_TRUE(Window()->IsDisplay());
    EXPECT_FALSE(h.IsActive(std::string(kTable) + "EventSpecialDungeonWindow_0"));
    EXPECT_FALSE(h.IsActive(std::string(kTable) + "EventSpecialMonsterGroupItem_0"));
}

TEST_F(EventSpecialWindowTest, EmptyCellsIgnoreTapsAndAMonsterOpensItsPopup) {
    ASSERT_TRUE(Open());
    Window()->SetData(Hierarchy(), 1);
    h.Step(2);
    const std::string popup = std::string(kSpecialPanel) + "EventSpecialView/ItemPopup";
    EventSpecialMonsterItemView* empty = Window()->Line(0)->Cell(2);
    ASSERT_EQ(empty->ItemKind(), EventSpecialMonsterItemView::kEmpty);
    EXPECT_FALSE(empty->Button()->IsEnable());
    h.Tap(CellPath(0, 2));
    h.Step(2);
    EXPECT_FALSE(h.IsActive(popup));

    ASSERT_TRUE(h.Tap(CellPath(0, 1)));
    QEL_STEP_UNTIL(h, h.IsActive(popup), 10);
    EXPECT_FALSE(h.Text(popup + "/Name").value_or("").empty());

    // The back key closes the popup first, then the window, and leaves the flow where it was.
    // (The key counts once the scene has faded in.)
    auto* fade = Qel::FadeTask::Instance();
    ASSERT_NE(fade, nullptr);
    QEL_STEP_UNTIL(h, !fade->isFade() && !fade->isHide(), 300);
    // Past the tutorial: the back key counts.
    auto* tutorial = h.Find("EventScene")->GetComponent<Qel::TutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    tutorial->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
    Qel::EscapeButtonManager::Instance()->SetEnableEscape(true);
    h.PressBack();
    h.Step(2);
    EXPECT_FALSE(h.IsActive(popup));
    EXPECT_TRUE(Window()->IsDisplay());
    h.PressBack();
    h.Step(2);
    EXPECT_FALSE(Window()->IsDisplay());
    EXPECT_FALSE(h.IsActive(std::string(kSpecialPanel) + "EventSpecialView"));
    EXPECT_EQ(Root()->Panel()->GetSelectType(), Qel::Event::EventMainPanel::SelectType::Event);
    EXPECT_EQ(eng::Scenes::ActiveRoot<Qel::EventScene>(), Root());
}

TEST_F(EventSpecialWindowTest, EachBadgeStartsItsCycleAgainWhenItsCellIsFilled) {
    ASSERT_TRUE(Open());
    Window()->SetData(Hierarchy(), 2);
    h.Step(1);
    Qel::Event::EventSpecialEffectView* badge = Window()->Line(0)->Cell(0)->Badge();
    ASSERT_NE(badge, nullptr);
    using Fade = Qel::Event::EventSpecialEffectView::FadeState;
    EXPECT_EQ(badge->GetFadeState(), Fade::FadeIn);
    // Monster 193 has two effects: let the badge move on to its second.
    QEL_STEP_UNTIL(h, badge->DisplayEffectIndex() == 1, 600);
    Window()->OnCloseButton();
    Window()->SetData(Hierarchy(), 2);
    EXPECT_EQ(badge->GetFadeState(), Fade::FadeIn);
    EXPECT_EQ(badge->DisplayEffectIndex(), 0);
    // An empty cell carries no badge.
    EXPECT_FALSE(Window()->Line(0)->Cell(3)->Badge()->Owner().ActiveSelf());
}

TEST_F(EventSpecialWindowTest, TheDungeonListAndThePartyViewOpenItForTheirDungeon) {
    ASSERT_TRUE(Open());
    h.Answer(Kind::DungeonEventList, R"({"boxfull":"0","dungeonlist":[
        {"eventid":"102","dungeonid":"1","openflg":"1","newflg":"0","stagelist":[]},
        {"eventid":"102","dungeonid":"2","openflg":"1","newflg":"0","stagelist":[]}]})");
    auto* row = Root()->Panel()->SelectView()->Row(1);
    ASSERT_TRUE(h.Tap(std::string(kSpecialPanel) + "EventSelectView/ScrollView/Grid/" +
                      row->Owner().Name() + "/SelectButton"));
    ASSERT_TRUE(h.StepUntilAnswered());
    Qel::Domain::Core::EventCsvLoad::Reset();
    const std::string item =
        std::string(kSpecialPanel) + "DungeonView/ScrollView/Grid/EventDungeonItem01";
    QEL_STEP_UNTIL(h, h.IsActive(item), 60);
    ASSERT_TRUE(h.Tap(item + "/SpecialButton"));
    QEL_STEP_UNTIL(h, Window()->IsDisplay(), 10);
    EXPECT_EQ(h.Text(std::string(kTable) + "EventSpecialDungeonWindow_0/Name"), "試練の第二階層");
    EXPECT_FALSE(h.IsActive(std::string(kTable) + "EventSpecialDungeonWindow_1"));
    // The footer's back closes the window and stays on the dungeon list.
    Root()->Panel()->OnMenuBackButton();
    EXPECT_FALSE(Window()->IsDisplay());
    EXPECT_EQ(Root()->Panel()->GetSelectType(), Qel::Event::EventMainPanel::SelectType::Dungeon);
}

}  // namespace
}  // namespace qeltest
