// The box's event-special marks on the room's layout with fixture event tables: the index of
// running events with bonus dungeons, the two box buttons shown only in the member choice, the
// marks of the chosen dungeon on the cells the filter shows, and the display switch kept in
// GlobalVariable.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "domain/EventEntity.h"
#include "domain/EventSpecialUtility.h"
#include "domain/GlobalData.h"
#include "domain/HeroEventTables.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "events/special/EventSpecialSelectView.h"
#include "monster_room/MaouRoomBoxScreenFixture.h"
#include "monster_room/box/MaouRoomBoxEventSpecial.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/common/MaouRoomEventSpecialInfo.h"

namespace roomtest {
namespace {

using domaintest::Cells;
using domaintest::Csv;
using domaintest::EventRow;
using Qel::Domain::Event::EventSpecialUtility;
using Qel::Room::BoxFilterType;
using Qel::Room::MaouRoomBoxEventSpecial;
using Qel::Room::MaouRoomEventSpecialInfo;

Cells Special(int eventId, int dungeonId, int monsterId, int value) {
    return {{0, std::to_string(eventId)},
            {1, std::to_string(dungeonId)},
            {2, std::to_string(monsterId)},
            {3, std::to_string(EventSpecialUtility::AttackPlus)},
            {4, std::to_string(value)},
            {5, "0"},
            {6, "0"}};
}

// Events 15 (hierarchy, no bonus dungeon), 12 (guerrilla) and 13 (hierarchy: dungeon 1 names
// monsters 40 and 41, dungeon 3 names 42).
void LoadEvents(const std::vector<int>& open) {
    auto& m = Qel::Data::Master::Csv::MasterCsvManager::Instance();
    std::vector<Cells> events{EventRow(15, 8), EventRow(12, 7), EventRow(13, 8)};
    for (auto& e : events) e[5] = "イベント" + e[0];
    ASSERT_TRUE(m.LoadMasterCsvEvent(Csv(domaintest::kEventFields, events)));
    ASSERT_TRUE(m.LoadMasterCsvEventHierarchySpecial(
        Csv(9, {Special(13, 1, 40, 30), Special(13, 1, 41, 20), Special(13, 3, 42, 10),
                Special(12, 1, 40, 5)})));
    std::vector<Qel::API::ResponseParam::OpenEventInfo> infos;
    for (int id : open) infos.push_back({id, 0});
    Qel::Domain::Core::GlobalData::Instance().EventEntity()->SetEvents(infos);
}

TEST(MaouRoomEventSpecialInfo, OnlyEventsWithBonusDungeonsAreIndexedInTheirOrder) {
    qeltest::ScreenHarness h;
    Qel::Domain::Core::GlobalData::Instance().Initilize();
    LoadEvents({15, 12, 13});
    const MaouRoomEventSpecialInfo info;
    ASSERT_EQ(info.GetEventNum(), 1);
    EXPECT_EQ(info.GetEventId(0), 13);
    EXPECT_EQ(info.GetDungeonNum(0), 2);
    EXPECT_EQ(info.GetDungeonId(0, 0), 1);
    EXPECT_EQ(info.GetDungeonId(0, 1), 3);
    // Out of the counts: nothing.
    EXPECT_EQ(info.GetEventId(1), -1);
    EXPECT_EQ(info.GetDungeonNum(-1), 0);
    EXPECT_EQ(info.GetDungeonId(0, 2), -1);
    EXPECT_EQ(info.Event(0)->_data[0]._eventSpecials.size(), 2u);
    EXPECT_EQ(info.Event(0)->_data[0]._eventSpecials.at(40).effectValue1, 30);
    EXPECT_TRUE(h.Log().Contains("##### 開催中イベント：イベント13"));
    EXPECT_FALSE(h.Log().Contains("##### 開催中イベント：イベント15"));
    // Without such an event the index is empty.
    LoadEvents({15, 12});
    EXPECT_EQ(MaouRoomEventSpecialInfo().GetEventNum(), 0);
}

class EventSpecialBoxTest : public BoxScreenFixture {
protected:
    void SetUp() override {
        BoxScreenFixture::SetUp();
        Qel::GlobalVariable::Instance()->SetDispEventSpecial(-1, -1);
        Qel::GlobalVariable::Instance()->SetDispEventSpecialDisplay(true);
    }
    void TearDown() override {
        Qel::GlobalVariable::Instance()->SetDispEventSpecial(-1, -1);
        Qel::GlobalVariable::Instance()->SetDispEventSpecialDisplay(true);
        BoxScreenFixture::TearDown();
    }
    // Monsters 40, 41 and 42, a hero and a bait, after the events are open.
    void OpenWithEvents(const std::vector<int>& open) {
        const std::string list =
            R"({"boxseq":"1","boxkind":"2","id":"40","lv":"1"},{"boxseq":"2","boxkind":"2","id":"41","lv":"1"},)"
            R"({"boxseq":"3","boxkind":"2","id":"42","lv":"1"},{"boxseq":"4","boxkind":"1","id":"1","lv":"1"},)"
            R"({"boxseq":"5","boxkind":"3","id":"1","lv":"1"})";
        ASSERT_TRUE(OpenBox(list, 5, "", 100, [&] { LoadEvents(open); }));
    }
    MaouRoomBoxEventSpecial& Marks() { return Box().EventSpecial(); }
    // The member choice's box, or another screen's.
    void SetUpBox(MaouRoomPhasePanel panel) {
        Box().InitializeBoxCommon(false, Qel::Room::BoxListSize::Normal, panel,
                                  Qel::Room::MaouRoomBoxSort::OrderType::All);
    }
    bool ButtonsShown() {
        const auto& b = Box().PanelManager()->ButtonObjects();
        return b[4].Get()->ActiveSelf() && b[5].Get()->ActiveSelf();
    }
    // "seq" for each cell whose badge shows, "seq~" when it is faded out.
    std::string Marked() {
        std::string out;
        for (const char* seq : {"1", "2", "3", "4", "5"}) {
            const auto* view = Cell(seq)->GetEventEffectView();
            if (!view || !view->Owner().ActiveSelf()) continue;
            const auto* panel = view->Owner().GetComponent<eng::ui::Panel>();
            out += std::string(out.empty() ? "" : " ") + seq +
                   (panel && panel->Alpha() < 0.5f ? "~" : "");
        }
        return out;
    }
    // Each of the two buttons' captions, as it reads now, lies within its plate.
    void ExpectCaptionsFit() {
        for (int n : {4, 5}) {
            eng::GameObject* button = Box().PanelManager()->ButtonObjects()[n].Get();
            auto* label = button->Find("Label")->GetComponent<eng::ui::Label>();
            const auto* plate = button->GetComponent<eng::ui::Sprite>();
            EXPECT_LE(label->PrintedWidth(), plate->width) << n << ": " << label->Text();
            EXPECT_LE(label->PrintedHeight(), plate->height) << n << ": " << label->Text();
        }
    }
    std::string Caption() {
        return Box()
            .PanelManager()
            ->ButtonObjects()[5]
            .Get()
            ->Find("Label")
            ->GetComponent<eng::ui::Label>()
            ->Text();
    }
};

TEST_F(EventSpecialBoxTest, TheChosenDungeonMarksItsMonstersInTheMemberChoiceOnly) {
    OpenWithEvents({15, 12, 13});
    // The box screen shows no buttons.
    EXPECT_FALSE(ButtonsShown());
    SetUpBox(MaouRoomPhasePanel::MaouRoomPhasePanelEdit);
    ASSERT_TRUE(ButtonsShown());
    EXPECT_EQ(Caption(), "特効表示\n【 ON 】");
    ExpectCaptionsFit();
    // Nothing stored, nothing marked; the list holds each bonus dungeon, numbered across events.
    EXPECT_EQ(Marked(), "");
    Qel::Event::EventSpecialSelectView* view = Marks().View();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ItemCount(), 2);
    EXPECT_EQ(view->GetSelectEventId(), -1);
    Box().PanelManager()->ButtonObjects()[4].Get()->GetComponent<eng::ui::Button>()->onClick();
    EXPECT_TRUE(view->Owner().ActiveSelf());
    view->OnSelectButton(0);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispEventSpecialEventId(), 13);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispEventSpecialDungeonId(), 1);
    EXPECT_EQ(Marked(), "1 2");
    // The switch fades the marks out and keeps them; on again, they return unchosen.
    auto* display = Box().PanelManager()->ButtonObjects()[5].Get()->GetComponent<eng::ui::Button>();
    display->onClick();
    EXPECT_EQ(Caption(), "特効表示\n【 OFF 】");
    ExpectCaptionsFit();
    EXPECT_EQ(Marked(), "1~ 2~");
    EXPECT_FALSE(Qel::GlobalVariable::Instance()->GetDispEventSpecialDisplay());
    display->onClick();
    EXPECT_EQ(Marked(), "1 2");
    EXPECT_TRUE(Qel::GlobalVariable::Instance()->GetDispEventSpecialDisplay());
    // Another dungeon moves the marks.
    view->OnSelectButton(1);
    EXPECT_EQ(Marked(), "3");
    // The monsters filtered out are never marked.
    Box().SwitchFilterButton(BoxFilterType::Monster);
    EXPECT_EQ(Marked(), "");
    Box().SwitchFilterButton(BoxFilterType::Monster);
    EXPECT_EQ(Marked(), "3");
    // Another screen's box hides the buttons and the marks; the member choice again takes
    // the kept choice and switch, the list made once.
    for (auto panel : {MaouRoomPhasePanel::MaouRoomPhasePanelCompose,
                       MaouRoomPhasePanel::MaouRoomPhasePanelEvolve,
                       MaouRoomPhasePanel::MaouRoomPhasePanelBox}) {
        SetUpBox(panel);
        EXPECT_FALSE(ButtonsShown()) << static_cast<int>(panel);
        EXPECT_EQ(Marked(), "") << static_cast<int>(panel);
    }
    Qel::GlobalVariable::Instance()->SetDispEventSpecialDisplay(false);
    SetUpBox(MaouRoomPhasePanel::MaouRoomPhasePanelEdit);
    EXPECT_EQ(Marked(), "3~");
    EXPECT_EQ(Caption(), "特効表示\n【 OFF 】");
    EXPECT_EQ(view->ItemCount(), 2);
}

TEST_F(EventSpecialBoxTest, EachCallersSetUpShowsTheHeaderAndFooterAndItsOwnButtons) {
    OpenWithEvents({15, 12, 13});
    Qel::GlobalVariable::Instance()->SetDispEventSpecial(13, 1);
    using Size = Qel::Room::BoxListSize;
    struct Case {
        const char* caller;
        bool boxOnly;
        Size size;
        MaouRoomPhasePanel panel;
        bool shopAndConvert, eventButtons;
        const char* marked;
    };
    for (const Case& c : {
             Case{"box screen", true, Size::Normal, MaouRoomPhasePanel::MaouRoomPhasePanelBox, true,
                  false, ""},
             Case{"party editing", false, Size::Normal, MaouRoomPhasePanel::MaouRoomPhasePanelEdit,
                  false, true, "1 2"},
             Case{"a growth base", false, Size::OtherInit,
                  MaouRoomPhasePanel::MaouRoomPhasePanelBox, false, false, ""},
         }) {
        SCOPED_TRACE(c.caller);
        // As a growth result or a tutorial leaves them.
        info->SetDisp(false);
        Box().InitializeBoxCommon(c.boxOnly, c.size, c.panel,
                                  Qel::Room::MaouRoomBoxSort::OrderType::All);
        EXPECT_TRUE(info->IsDisp());
        const auto& b = Box().PanelManager()->ButtonObjects();
        EXPECT_EQ(b[0].Get()->ActiveSelf(), c.shopAndConvert);
        EXPECT_EQ(b[1].Get()->ActiveSelf(), c.shopAndConvert);
        EXPECT_EQ(ButtonsShown(), c.eventButtons);
        EXPECT_EQ(Marked(), c.marked);
        EXPECT_FALSE(Room()->GetDecision());
    }
}

TEST_F(EventSpecialBoxTest, WithoutBonusDungeonsTheListIsEmptyAndAStoredPairOfNoneMarksNothing) {
    OpenWithEvents({15, 12});
    Qel::GlobalVariable::Instance()->SetDispEventSpecial(13, 1);
    SetUpBox(MaouRoomPhasePanel::MaouRoomPhasePanelEdit);
    EXPECT_EQ(Marks().View()->ItemCount(), 0);
    EXPECT_EQ(Marks().View()->GetSelectEventId(), -1);
    EXPECT_EQ(Marked(), "");
}

}  // namespace
}  // namespace roomtest
