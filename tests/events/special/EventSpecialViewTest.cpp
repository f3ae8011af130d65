// The event-special badge (texts, its fade cycle, a record without values, a box cell that
// shows it from the shipped templates) and the result's bonus line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "domain/GlobalData.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/ui/UiComponents.h"
#include "SpecialSampleTables.h"
#include "events/special/EventSpecialComponents.h"
#include "events/special/EventSpecialEffectView.h"
#include "events/special/PuzzleResultEventSpecialView.h"
#include "masterdata/MasterCsvCatalog.h"
#include "masterdata/MasterCsvManager.h"
#include "support/EngineHarness.h"
#include "support/UiProbe.h"
#include "ui/SharedUiComponents.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Event {
namespace {

using Data::Master::Csv::MasterCsvManager;
using Record = EventSpecialEffectView::Record;
using FadeState = EventSpecialEffectView::FadeState;

// Fills only the four effect fields and builds the row from a null pointer, so a case doesn't
// depend on what the shipped tables hold. Arguments go in as type and value pairs: (2, 1500, 3,
// 300) is type 2 at 1500, then type 3 at 300.
Record MakeRecord(int type1, int value1, int type2, int value2) {
    Record r(Data::Master::Csv::MasterCsvRow(nullptr, 0, 1, 0));
    r.effectType1 = type1;
    r.effectValue1 = value1;
    r.effectType2 = type2;
    r.effectValue2 = value2;
    return r;
}

class EventSpecialViewTest : public ::testing::Test {
protected:
    // The component types are registered before the prefab is instantiated, because the lookup at
    // the end must find the badge component on it. GlobalData is destroyed and built again, so no
    // state of an earlier test carries over.
    void SetUp() override {
        eng::ui::RegisterUiComponents();
        RegisterEventSpecialComponents();
        RegisterSharedUiComponents();  // the cell template's star row
        qeltest::UiProbe::Install();
        Domain::Core::GlobalData::DestroyInstance();
        Domain::Core::GlobalData::Instance().Initilize();
        // A fatal failure here makes gtest skip the test body, so no test runs on missing tables
        // or a null badge.
        ASSERT_TRUE(testing::LoadSampleTables());
        badge = eng::Instantiate("Prefab/UI/EventSpecialEffectView")
                    ->GetComponent<EventSpecialEffectView>();
        ASSERT_NE(badge, nullptr);
    }
    // Drops both singletons, so the tables loaded in SetUp don't reach the next test.
    void TearDown() override {
        Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
    }
    std::string Shown() const {
        return badge->_effectParamLabel->Text();
    }

    // Being a member, the harness is constructed before SetUp runs, and SetUp relies on that when
    // it registers components and instantiates the prefab.
    qeltest::EngineHarness harness;
    EventSpecialEffectView* badge = nullptr;
};

TEST(EventSpecialTextTest, EffectTextsByTypeAndValue) {
    struct Case {
        int type, value;
        const char* text;
    };
    // Types 2 and 4 count hundredths of a percent and round up: 1500 gives 15%, and 1001 is
    // 10.01%, so 11%. Types 1 and 3 show the plain number with a plus. Types 0 and 5 have no
    // caption but keep the line break, and a value of 0 empties the whole text.
    for (const Case& c : std::vector<Case>{
             {2, 1500, "攻撃UP\n15%"},
             {2, 1, "攻撃UP\n1%"},  // a hundredth of a percent still shows, rounded up
             {1, 250, "攻撃UP\n+250"},
             {3, 300, "スコアUP\n+300"},
             {4, 1001, "スコアUP\n11%"},
             {5, 7, "\n+7"},
             {0, 9, "\n+9"},
             {3, 0, ""},
             {2, 0, ""},
         }) {
        EXPECT_EQ(EventSpecialEffectView::GetEffectParamText(c.type, c.value), c.text)
            << c.type << " " << c.value;
    }
}

TEST(EventSpecialTextTest, ResultLineJoinsRateAndFlatBonus) {
    // The first argument is the flat bonus and the second the rate, but the rate is written first.
    // A part that is 0 drops out together with the joining sign.
    EXPECT_EQ(PuzzleResultEventSpecialView::Text(500, 20), "20% & +500点");
    EXPECT_EQ(PuzzleResultEventSpecialView::Text(500, 0), "+500点");
    EXPECT_EQ(PuzzleResultEventSpecialView::Text(0, 20), "20%");
    EXPECT_EQ(PuzzleResultEventSpecialView::Text(0, 0), "");
}

TEST_F(EventSpecialViewTest, ResultLineIsShownEvenWhenEmpty) {
    auto* holder = eng::GameObject::Create("Line");
    // The holder starts inactive, so the later check proves that the line activates it even for
    // two zeros.
    holder->SetActive(false);
    auto* line = holder->AddComponent<PuzzleResultEventSpecialView>();
    line->_paramlabel = eng::GameObject::Create("Label", holder)->AddComponent<eng::ui::Label>();
    line->SetData(0, 0);
    EXPECT_TRUE(holder->ActiveSelf());
    EXPECT_EQ(line->_paramlabel->Text(), "");
    EXPECT_FLOAT_EQ(holder->LocalPosition().x, -137.4f);
    EXPECT_FLOAT_EQ(holder->LocalPosition().y, 26.8f);
}

// One effect's turn is 70 frames: 4 of fade-in, 50 shown, 10 of fade-out, then the text changes
// and the next fade-in begins. The second effect's text is in place at frame 65, while the panel
// is still transparent.
TEST_F(EventSpecialViewTest, TwoEffectsAlternateEverySeventyFrames) {
    const Record record = MakeRecord(2, 1500, 3, 300);
    // SetData alone leaves the badge hidden; Display is what activates it.
    badge->SetData(&record);
    EXPECT_FALSE(badge->Owner().ActiveSelf());
    badge->Display();
    ASSERT_TRUE(badge->Owner().ActiveSelf());
    EXPECT_EQ(Shown(), "攻撃UP\n15%");
    harness.Step(4);  // the fade-in
    EXPECT_EQ(badge->GetFadeState(), FadeState::Wait);
    EXPECT_FLOAT_EQ(badge->_paramPanel->Alpha(), 1.f);
    harness.Step(50 + 10);  // shown, then faded out
    EXPECT_EQ(badge->GetFadeState(), FadeState::DataChange);
    EXPECT_NEAR(badge->_paramPanel->Alpha(), 0.f, 1e-6);
    harness.Step(1);
    EXPECT_EQ(Shown(), "スコアUP\n+300");
    harness.Step(5);
    EXPECT_EQ(badge->GetFadeState(), FadeState::FadeIn);  // frame 70: the next effect begins
    // Frame 140: both effects have had their turn and the first one's text is back.
    harness.Step(70);
    EXPECT_EQ(Shown(), "攻撃UP\n15%");

    // Shown again while active: the cycle runs on.
    harness.Step(10);
    // Ten frames into its turn the effect is past the 4 frames of fade-in, so a Display that
    // restarted the cycle would show in the state.
    const FadeState state = badge->GetFadeState();
    const int index = badge->DisplayEffectIndex();
    badge->Display();
    EXPECT_EQ(badge->GetFadeState(), state);
    EXPECT_EQ(badge->DisplayEffectIndex(), index);
}

TEST_F(EventSpecialViewTest, OneEffectRepeatsAndNoValuesShowNothing) {
    // Only the second slot has a value. The search passes over the first slot, and after a full
    // turn it comes round to index 1 again.
    const Record second = MakeRecord(0, 0, 3, 200);
    badge->SetData(&second);
    badge->Display();
    EXPECT_EQ(Shown(), "スコアUP\n+200");
    harness.Step(70);
    EXPECT_EQ(Shown(), "スコアUP\n+200");
    EXPECT_EQ(badge->DisplayEffectIndex(), 1);

    // Both values 0: the search stops after the three slots and the badge says nothing.
    const Record none = MakeRecord(3, 0, 4, 0);
    badge->SetData(&none);
    EXPECT_FALSE(badge->Owner().ActiveSelf());
    badge->Display();
    EXPECT_EQ(Shown(), "");
    harness.Step(140);
    EXPECT_EQ(Shown(), "");

    // Without a record the badge stays hidden.
    badge->ClearData();
    // Hide gives a known inactive start, so the last check shows that Display without a record
    // doesn't activate the badge.
    badge->Hide();
    badge->Display();
    EXPECT_FALSE(badge->Owner().ActiveSelf());
}

TEST_F(EventSpecialViewTest, WholeBadgeAlphaAndDepthForTheCellsThatCarryIt) {
    // The text's panel is kept one step above the badge's own panel, hence 41 for 40.
    badge->ChangeDepth(40.f);
    EXPECT_FLOAT_EQ(badge->_panel->Depth(), 40.f);
    EXPECT_FLOAT_EQ(badge->_paramPanel->Depth(), 41.f);
    // This alpha belongs to the outer panel; the fade cycle works on the text's panel.
    badge->HideAlpha();
    EXPECT_FLOAT_EQ(badge->_panel->Alpha(), 0.f);
    badge->DisplayAlpha();
    EXPECT_FLOAT_EQ(badge->_panel->Alpha(), 1.f);
}

TEST_F(EventSpecialViewTest, ABoxCellShowsTheBadgeOfABonusMonster) {
    eng::GameObject* object = eng::Instantiate("Prefab/UI/BoxCell");
    ASSERT_NE(object, nullptr);
    auto entry = std::make_shared<Domain::Box::BoxEntry>();
    entry->boxkind = "2";  // a monster
    entry->id = "40";      // a bonus monster of the sample hierarchy event's first dungeon
    entry->lv = "1";
    entry->lvlimit = "30";
    entry->favoriteflg = "0";
    entry->plus = "0";
    entry->plusexp = "0";
    UI::BoxObjData cell;
    cell.Initialize(object, entry, &badge->Owner());
    cell.SetEventEffect(102, 1);
    // Six frames are past the 4 of fade-in and well before the fade-out, so the text is fully
    // opaque when it is measured.
    harness.Step(6);
    eng::GameObject* shown = object->Find("EventSpecialEffectView");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_EQ(qeltest::UiProbe::Text(*shown->Find("Param/Label")), "攻撃UP\n+100");
    EXPECT_NEAR(*qeltest::UiProbe::FinalAlpha(*shown->Find("Param/Label")), 1.f, 1e-4);

    // No frame is stepped before the check: the badge goes away within the call itself.
    cell.SetEventEffect(102, 2);  // no bonus for it there
    EXPECT_FALSE(shown->ActiveSelf());
}

}  // namespace
}  // namespace Qel::Event
