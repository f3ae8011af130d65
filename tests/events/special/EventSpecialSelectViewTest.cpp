// The monster room's list of event-special dungeons, from its shipped template: one item per
// dungeon of each event, numbered across events and made once; choosing frames one item,
// sets the global display, tells the room and hides the list; choosing it again does
// nothing; preselection frames the match and keeps the selection when nothing matches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/ui/UiComponents.h"
#include "SpecialSampleTables.h"
#include "events/special/EventSpecialComponents.h"
#include "events/special/EventSpecialSelectView.h"
#include "masterdata/MasterCsvCatalog.h"
#include "masterdata/MasterCsvManager.h"
#include "support/EngineHarness.h"
#include "support/UiProbe.h"
#include "ui/SharedUiComponents.h"

namespace Qel::Event {
namespace {

using Data::Master::Csv::MasterCsvManager;

class EventSpecialSelectViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ui::RegisterUiComponents();
        RegisterEventSpecialComponents();
        RegisterSharedUiComponents();
        qeltest::UiProbe::Install();
        ASSERT_TRUE(testing::LoadSampleTables());
        global = eng::GameObject::Create("Global")->AddComponent<GlobalVariable>();
        eng::GameObject* obj = eng::Instantiate("Prefab/UI/EventSpecialSelectView");
        ASSERT_NE(obj, nullptr);
        view = obj->GetComponent<EventSpecialSelectView>();
        ASSERT_NE(view, nullptr);
        // Two events, the first with two dungeons.
        info.events = {{102, {1, 3}}, {104, {2}}};
        view->SetData(info, [this] { ++told; });
        view->Display();
        harness.Step(1);
    }
    void TearDown() override { MasterCsvManager::DestroyInstance(); }
    std::vector<bool> Frames() const {
        std::vector<bool> framed;
        for (int i = 0; i < view->ItemCount(); ++i) framed.push_back(view->Item(i)->IsFramed());
        return framed;
    }

    qeltest::EngineHarness harness;
    GlobalVariable* global = nullptr;
    EventSpecialSelectView* view = nullptr;
    EventSpecialSelectInfo info;
    int told = 0;
};

TEST_F(EventSpecialSelectViewTest, ItemsAreNumberedAcrossEventsAndMadeOnce) {
    ASSERT_EQ(view->ItemCount(), 3);
    const int events[] = {102, 102, 104}, dungeons[] = {1, 3, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view->Item(i)->Index(), i);
        EXPECT_EQ(view->Item(i)->EventId(), events[i]);
        EXPECT_EQ(view->Item(i)->DungeonId(), dungeons[i]);
        EXPECT_FALSE(view->Item(i)->IsFramed());
    }
    EXPECT_EQ(harness.Text("EventSpecialSelectView/ScrollView/Grid/EventSpecialSelectItem01/DungeonName"),
              "試練の最下層");
    EXPECT_EQ(view->GetSelectEventId(), -1);
    EXPECT_EQ(view->GetSelectDungeonId(), -1);

    // A second filling within the visit keeps the items.
    EventSpecialSelectItem* first = view->Item(0);
    view->SetData(EventSpecialSelectInfo{{{102, {1}}}}, [] {});
    EXPECT_EQ(view->ItemCount(), 3);
    EXPECT_EQ(view->Item(0), first);
}

TEST_F(EventSpecialSelectViewTest, ChoosingFramesOneSetsTheDisplayTellsTheRoomAndHides) {
    // The item's button, as its tap calls it (the template stands under no camera).
    view->Item(1)->OnSelectButton();
    EXPECT_EQ(view->SelectIndex(), 1);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(global->GetDispEventSpecialEventId(), 102);
    EXPECT_EQ(global->GetDispEventSpecialDungeonId(), 3);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(view->Owner().ActiveSelf());

    // The item already chosen: no call, and the list stays open.
    view->Display();
    view->OnSelectButton(1);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(view->Owner().ActiveSelf());

    view->OnSelectButton(2);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(view->GetSelectEventId(), 104);
    EXPECT_EQ(view->GetSelectDungeonId(), 2);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, true}));
}

TEST_F(EventSpecialSelectViewTest, PreselectionFramesTheMatchAndKeepsTheSelectionWithoutOne) {
    view->SetSelect(102, 3);
    EXPECT_EQ(view->SelectIndex(), 1);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(told, 0);
    view->SetSelect(104, 9);
    EXPECT_EQ(view->SelectIndex(), 1);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(view->GetSelectDungeonId(), 3);

    view->OncloseButton();
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace Qel::Event
