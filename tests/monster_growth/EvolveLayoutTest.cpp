// The evolution layouts: each template instantiates with every child path the evolve panel,
// its blocks, the confirmation and the cost-over window look up, with as many confirmation
// slots as a block has, and every sprite they set is a frame of its atlas.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "support/ScreenHarness.h"

namespace {

TEST(EvolveLayout, TheTemplatesHoldEveryPathTheEvolutionScreensLookUp) {
    qeltest::ScreenHarness h;
    const struct {
        const char* path;
        std::vector<const char*> children;
    } templates[] = {
        {"Prefab/MaouRoom/MaouRoomEvolve",
         {"Base/Monster", "Base/Level", "Base/BaseEvo/EvoGrid", "Evolves", "Evolves/Grid"}},
        {"Prefab/MaouRoom/MaouRoomEvolveData",
         {"Lines/VerticalUp", "Lines/VerticalDown", "Evolve/Monster", "Evolve/Block", "Evolve/Name",
          "Evolve/Power", "Evolve/Cost", "Evolve/Evo/EvoGrid", "Evolve/Button",
          "Evolve/Button/Label", "Cost/Monster", "Cost/Monster/Fix1", "Cost/Monster/Fix2",
          "Cost/Monster/CostEvo/EvoGrid", "Cost/Costs", "BaseBG", "CostBG"}},
        {"Prefab/MaouRoom/MaouRoomEvolveCheck",
         {"Top/Befor/Monster", "Top/Befor/Name/Name", "Top/Befor/Level/Value",
          "Top/Befor/Attack/Value", "Top/Befor/Cost/Value", "Top/Befor/Evo/EvoGrid",
          "Top/After/Monster", "Top/After/Name/Name", "Top/After/Level/Value",
          "Top/After/Attack/Value", "Top/After/Cost/Value", "Top/After/Evo/EvoGrid", "Top/Caution",
          "Center/Costs", "Center/Points/Power", "Center/Points/Cost", "Bottom/Button",
          "Bottom/Label"}},
        {"Prefab/MaouRoom/MaouRoomEvolveCostOver",
         {"CloseBtn", "CloseBtn/Label", "MaouRoomCostOverData/Name/Label",
          "MaouRoomCostOverData/Cost/Label"}},
    };
    std::vector<eng::GameObject*> made;
    for (const auto& t : templates) {
        eng::GameObject* root = eng::Instantiate(t.path);
        ASSERT_NE(root, nullptr) << t.path;
        made.push_back(root);
        for (const char* child : t.children) EXPECT_NE(root->Find(child), nullptr) << t.path << " " << child;
        for (const eng::ui::Sprite* s : root->GetComponentsInChildren<eng::ui::Sprite>(true)) {
            ASSERT_NE(s->GetAtlas(), nullptr) << s->Owner().HierarchyPath();
            EXPECT_NE(s->GetAtlas()->Find(s->SpriteName()), nullptr)
                << s->Owner().HierarchyPath() << ": " << s->AtlasPath() << " has no " << s->SpriteName();
        }
        for (const auto* view : root->GetComponentsInChildren<Qel::Room::MonsterEvolveView>(true))
            for (const auto& pip : view->_evolveSprites)
                EXPECT_NE(pip.Get(), nullptr) << view->Owner().HierarchyPath();
    }
    // The clipping scroll view the stack moves in.
    eng::GameObject* evolves = made[0]->Find("Evolves");
    ASSERT_NE(evolves->GetComponent<eng::ui::Panel>(), nullptr);
    EXPECT_TRUE(evolves->GetComponent<eng::ui::Panel>()->clipping);
    EXPECT_NE(evolves->GetComponent<eng::ui::ScrollView>(), nullptr);
    // A slot each: star row, hero, item and owned count; the confirmation has at least as many.
    const eng::GameObject* blockSlots = made[1]->Find("Cost/Costs");
    const eng::GameObject* checkSlots = made[2]->Find("Center/Costs");
    EXPECT_EQ(blockSlots->ChildCount(), 5);
    EXPECT_GE(checkSlots->ChildCount(), blockSlots->ChildCount());
    for (const eng::GameObject* slots : {blockSlots, checkSlots})
        for (const eng::GameObject* slot : slots->Children())
            for (const char* child : {"Star", "Hero", "Item", "HaveCount"})
                EXPECT_NE(slot->Find(child), nullptr) << slot->HierarchyPath() << " " << child;
}

}  // namespace
