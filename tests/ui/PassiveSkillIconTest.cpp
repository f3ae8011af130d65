// Passive-skill icons: kinds from effect ids and the block level's own effect, rows in
// order of first appearance, stacked icons offset, the kinds that show once, removal, and
// the monster view's slots in ascending effect-id order.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SharedUiFixture.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "ui/PassiveSkillIconPanel.h"

namespace qeltest {
namespace {

using Qel::PassiveSkillIconPanel;
using Qel::PassiveSkillIconView;
using Kind = PassiveSkillIconPanel::IconType;

// Builds a bare panel by hand, with a row container and a grid, and replaces its data source with
// stub lookups. Kinds, names and positions therefore depend on the numbers below and not on game
// data.
class PassiveIconTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        eng::GameObject* go = eng::GameObject::Create("Passive", root);
        panel = go->AddComponent<PassiveSkillIconPanel>();
        eng::GameObject* rows = eng::GameObject::Create("Rows", go);
        panel->_skillIconPanal = rows;
        panel->_skillIconPanalGrid = rows->AddComponent<eng::ui::Grid>();
        // Switched off here so that the first CreateIcon has to be what switches it on again.
        panel->_skillIconPanalGrid.Get()->SetEnabled(false);
        // Block level 1: walk time -1, value 0.5; block level 2: walk time 0, value 3.
        PassiveSkillIconPanel::Lookup lookup;
        lookup.effectTime = [](int block, std::string_view) { return block == 1 ? -1.f : 0.f; };
        lookup.effectValue = [](int block, std::string_view) { return block == 1 ? 0.5f : 3.f; };
        // The name carries both arguments, so a sprite called 12:2 proves that id 12 and block 2
        // reached the lookup.
        lookup.iconName = [](std::string_view id, int block) {
            return std::string(id) + ":" + std::to_string(block);
        };
        // The lookup is in place before Initialize and before any icon is made.
        panel->SetLookup(lookup);
        panel->Initialize();
    }
    // Rows are named after their kind, such as Skill_04, and the result is null until an icon of
    // that kind has been created.
    eng::GameObject* Row(const char* name) const {
        return panel->_skillIconPanal.Get()->Find(name);
    }
    PassiveSkillIconPanel* panel = nullptr;
};

TEST_F(PassiveIconTest, KindsFollowTheEffectIdAndTheBlockLevelsOwnEffect) {
    struct Case {
        const char* id;
        int block;
        Kind want;
    };
    // Ids 22 and 24 change kind with the block, because the stubs answer differently for each: 24
    // gives Skill_05 for block 1 and Skill_06 for block 2, and 22 gives Skill_08 and Skill_09.
    // Unknown and empty ids fall back to Skill_01.
    for (const Case& c : {Case{"6", 1, Kind::Skill_01}, Case{"12", 1, Kind::Skill_02},
                          Case{"15", 1, Kind::Skill_03}, Case{"23", 1, Kind::Skill_04},
                          Case{"24", 1, Kind::Skill_05}, Case{"24", 2, Kind::Skill_06},
                          Case{"25", 1, Kind::Skill_07}, Case{"22", 1, Kind::Skill_08},
                          Case{"22", 2, Kind::Skill_09}, Case{"99", 1, Kind::Skill_01},
                          Case{"", 1, Kind::Skill_01}})
        EXPECT_EQ(panel->GetIconType(c.id, c.block), c.want) << c.id << " block " << c.block;
    for (Kind k : {Kind::Skill_01, Kind::Skill_03, Kind::Skill_07})
        EXPECT_FALSE(PassiveSkillIconPanel::IsStack(k));
    for (Kind k : {Kind::Skill_02, Kind::Skill_04, Kind::Skill_05, Kind::Skill_06, Kind::Skill_08,
                   Kind::Skill_09})
        EXPECT_TRUE(PassiveSkillIconPanel::IsStack(k));
}

TEST_F(PassiveIconTest, RowsStackIconsAndKeepTheirPlaces) {
    EXPECT_TRUE(panel->CreateIcon("23", 1));  // first kind: the top row
    EXPECT_TRUE(panel->_skillIconPanalGrid.Get()->Enabled());
    EXPECT_TRUE(panel->CreateIcon("12", 1));
    EXPECT_TRUE(panel->CreateIcon("12", 2));
    ASSERT_NE(Row("Skill_04"), nullptr);
    ASSERT_NE(Row("Skill_02"), nullptr);
    // Rows are laid out downwards in steps of 70: the first kind created sits at 210 and the
    // second at 140, whatever their kind numbers are.
    EXPECT_FLOAT_EQ(Row("Skill_04")->LocalPosition().y, 210.f);
    EXPECT_FLOAT_EQ(Row("Skill_02")->LocalPosition().y, 140.f);
    EXPECT_FLOAT_EQ(Row("Skill_02")->LocalPosition().x, 7.f);
    eng::GameObject* second = Row("Skill_02")->Find("icon_01");
    ASSERT_NE(second, nullptr);
    // Each further icon in a row shifts 4 left and 4 up, so that the stacked ones stay visible
    // behind each other.
    EXPECT_FLOAT_EQ(second->LocalPosition().x, -4.f);
    EXPECT_FLOAT_EQ(second->LocalPosition().y, 4.f);
    auto* sprite = second->GetComponent<eng::ui::Sprite>();
    EXPECT_EQ(sprite->SpriteName(), "12:2");
    EXPECT_FLOAT_EQ(sprite->Depth(), 24.f);
    // The count is of icons and not of rows: one in Skill_04 and two in Skill_02.
    EXPECT_EQ(panel->GetIconNum(), 3);
    EXPECT_TRUE(panel->IsContains("12", 1));
    EXPECT_FALSE(panel->IsContains("25", 1));

    // A kind that shows once refuses the second icon.
    EXPECT_TRUE(panel->CreateIcon("6", 1));
    EXPECT_FALSE(panel->CreateIcon("6", 2));
    EXPECT_FALSE(panel->CreateIcon("77", 1));  // unknown ids are that same kind
    EXPECT_EQ(panel->GetIconNum(), 4);

    // Removing: the newest icon goes, the row stays; more removals and unknown rows are harmless.
    panel->DeleteIcon("12", 1);
    // Step before looking at the children, so that a removal completed at the end of a frame has
    // taken effect.
    h.Step();
    // The call named block 1, yet the icon made for block 2 is the one that went: the arguments
    // only choose the row, and its newest icon is taken.
    EXPECT_EQ(Row("Skill_02")->Find("icon_01"), nullptr);
    EXPECT_NE(Row("Skill_02")->Find("icon_00"), nullptr);
    panel->DeleteIcon("12", 1);
    // The row is already empty here, so this call must leave the count alone.
    panel->DeleteIcon("12", 1);
    panel->DeleteIcon("25", 1);
    h.Step();
    EXPECT_NE(Row("Skill_02"), nullptr);
    // Of four icons both of Skill_02 are gone, which leaves those for ids 23 and 6.
    EXPECT_EQ(panel->GetIconNum(), 2);
    EXPECT_TRUE(panel->CreateIcon("12", 1));  // back into its old row, as icon_00
    EXPECT_NE(Row("Skill_02")->Find("icon_00"), nullptr);
    // The index is zero-based: Skill_04 is 0 and Skill_01, added later, stays behind at 2. An
    // emptied row is kept for this reason, since making it anew would put it last.
    EXPECT_EQ(Row("Skill_02")->SiblingIndex(), 1);  // still the second row
}

// Gives the view three sprite slots and a source backed by the two maps below: monster to skill,
// then skill to its list of effect ids.
class PassiveViewTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        eng::GameObject* go = eng::GameObject::Create("View", root);
        view = go->AddComponent<PassiveSkillIconView>();
        std::vector<eng::ui::Sprite*> slots;
        for (int i = 0; i < 3; ++i)
            slots.push_back(eng::GameObject::Create("Slot" + std::to_string(i), go)
                                ->AddComponent<eng::ui::Sprite>());
        sprites = slots;
        view->EntrySkillIconSprite(slots);
        PassiveSkillIconView::Source src;
        src.passiveSkillId = [this](int monster) { return skillOf[monster]; };
        // Past the end of a list the answer is -1. The lists hold three entries each and use 0 for
        // an unused one.
        src.effectId = [this](int skill, int slot) {
            const auto& e = effects[skill];
            return slot < static_cast<int>(e.size()) ? e[static_cast<size_t>(slot)] : -1;
        };
        src.effectTime = [](int) { return -2.f; };
        // The value encodes the slot, 10 for slot 0 and 11 for slot 1, so the icon name tells
        // which slot was read.
        src.effectValue = [](int, int slot) { return 10.f + static_cast<float>(slot); };
        src.iconName = [](std::string_view id, float v) {
            return std::string(id) + "@" + std::to_string(static_cast<int>(v));
        };
        view->SetSource(src);
    }
    // Lists the slots from first to last, with a dash for a hidden one, so that one comparison
    // checks order, names and visibility together.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (auto* s : sprites) out.push_back(s->Owner().ActiveSelf() ? s->SpriteName() : "-");
        return out;
    }
    PassiveSkillIconView* view = nullptr;
    std::vector<eng::ui::Sprite*> sprites;
    std::map<int, int> skillOf{{1, 50}, {2, 0}, {3, 51}, {4, 52}};
    std::map<int, std::vector<int>> effects{
        {50, {25, 12, 0}}, {51, {24, 22, 0}}, {52, {22, 22, 6}}};
};

TEST_F(PassiveViewTest, SlotsFillInAscendingEffectOrder) {
    view->SetSkillIcon(1);
    // The list 25, 12, 0 is sorted and its 0 dropped. Ids 12 and 25 use neither time nor value, so
    // their names end in 0.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"12@0", "25@0", "-"}));
    view->SetSkillIcon(3);  // 22 reads the value of the slot it came from, 24 the skill's time
    // Id 22 stood in slot 1 of 24, 22, 0 and so keeps value 11 even though sorting moves it to the
    // front.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"22@11", "24@-2", "-"}));
    view->SetSkillIcon(2);  // no passive skill: every slot hidden
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-"}));
    view->SetSkillIcon(4);  // one id twice: shown twice, its first slot decides
    // The second 22 came from slot 1, whose value is 11, but both show 10.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"6@0", "22@10", "22@10"}));
}

}  // namespace
}  // namespace qeltest
