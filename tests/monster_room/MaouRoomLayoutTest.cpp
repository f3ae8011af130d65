// The room's layouts: every template instantiates, every child path the room's code looks up
// is there, the phase panels stand in the panel list's order, and every sprite they set is a
// frame of its atlas; the box panel sets every widget the box reads and its cell is the
// shared box cell carrying the room's handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "ui/MonsterStarView.h"
#include "support/ScreenHarness.h"
#include "ui/boxcell/BoxCellHooks.h"

namespace {

using Qel::Room::MaouRoom;
using Qel::Room::MaouRoomPhasePanel;

void ExpectSpritesInTheirAtlases(const eng::GameObject& root) {
    for (const eng::ui::Sprite* s : root.GetComponentsInChildren<eng::ui::Sprite>(true)) {
        const std::string where = s->Owner().HierarchyPath();
        ASSERT_NE(s->GetAtlas(), nullptr) << where << ": " << s->AtlasPath();
        EXPECT_NE(s->GetAtlas()->Find(s->SpriteName()), nullptr)
            << where << ": " << s->AtlasPath() << " has no " << s->SpriteName();
    }
}

TEST(MaouRoomLayout, TheTemplatesHoldWhatTheRoomLooksUp) {
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    Qel::Room::MaouRoomPanelManager* manager = Qel::Room::MaouRoomPanelManager::FillHost(host);
    ASSERT_NE(manager, nullptr);
    for (const char* path : {"Menu/MenuList/Grid", "Menu/MenuList/MenuButtonTemplate",
                             "PhaseMain/AnimationPanel", "MaouRoom"})
        EXPECT_NE(host->Find(path), nullptr) << path;
    MaouRoom* room = manager->Room();
    ASSERT_NE(room, nullptr);
    room->StartRoom();
    const char* names[] = {"Edit",           "EditPartyName", "Box",        "ConvertCheck",
                           "Compose",        "ComposeCheck",  "Evolve",     "EvolveCheck",
                           "EvolveCostOver", "Status",        "Parameter",  "SkillCompose",
                           "Book",           "BookExplain",   "BookEvolve", "BookEvolveMaterial",
                           "DecoConfirm",    "Dialog",        "Animation",  "NewRecipe"};
    for (int i = 0; i < static_cast<int>(MaouRoomPhasePanel::Max); ++i) {
        auto* panel = room->PhasePanel(static_cast<MaouRoomPhasePanel>(i));
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->Owner().Name(), std::string(names[i]) + "Panel");
    }
    ExpectSpritesInTheirAtlases(*host);

    eng::GameObject* button = eng::Instantiate("Prefab/MaouRoom/MaouRoomMenuButton");
    ASSERT_NE(button, nullptr);
    for (const char* path :
         {"Window", "Label", "Flash", "DisableMask", "Balloon/FullBalloon", "Balloon/NewBalloon",
          "Balloon/NewBalloon/Badge", "Balloon/NewBalloon/Badge/Label"})
        EXPECT_NE(button->Find(path), nullptr) << path;
    ExpectSpritesInTheirAtlases(*button);
}

TEST(MaouRoomLayout, TheBoxPanelSetsEveryWidgetAndTheCellIsTheSharedCellWithTheRoomsHandler) {
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    ASSERT_NE(Qel::Room::MaouRoomPanelManager::FillHost(host), nullptr);
    eng::GameObject* box = host->Find("PhaseMain/BoxPanel");
    ASSERT_NE(box, nullptr);
    auto* widgets = box->GetComponent<Qel::Room::MaouRoomBoxPanelManager>();
    ASSERT_NE(widgets, nullptr);
    for (auto* o : {widgets->EditionCheckPanel(), widgets->ComposeDataPanel(),
                    widgets->SkillComposeDataPanel(), widgets->ConvertDataPanel(),
                    widgets->ComposeDataClearButton(), widgets->ComposeDataDecisionButton(),
                    widgets->MaskObject()})
        EXPECT_NE(o, nullptr);
    EXPECT_NE(widgets->ItemListScrollView(), nullptr);
    EXPECT_NE(widgets->VolumeFixLabel(), nullptr);
    EXPECT_NE(widgets->VolumeValueLabel(), nullptr);
    ASSERT_NE(widgets->ItemListGrid(), nullptr);
    EXPECT_EQ(widgets->ItemListGrid()->maxPerLine, MaouRoom::BoxColumns);
    EXPECT_NE(widgets->ItemListBarGrid(), nullptr);
    ASSERT_EQ(widgets->ButtonObjects().size(), 6u);
    for (const auto& b : widgets->ButtonObjects()) EXPECT_NE(b.Get(), nullptr);
    for (const char* path :
         {"ItemListPanel", "ItemListBarPanel/Background", "ItemListBarPanel/Foreground"})
        EXPECT_NE(box->Find(path), nullptr) << path;
    EXPECT_NE(box->Find("ItemListBarPanel/Background")->GetComponent<eng::BoxCollider2D>(),
              nullptr);

    // An instance's own components go on its top object, beside the template's.
    eng::GameObject* cell = eng::Instantiate("Prefab/MaouRoom/MaouRoomItemData");
    ASSERT_NE(cell, nullptr);
    auto* select = cell->GetComponent<Qel::UI::BoxRoomSelectHandler>();
    ASSERT_NE(select, nullptr);
    EXPECT_FALSE(select->Enabled());
    EXPECT_NE(cell->GetComponent<eng::ui::Button>(), nullptr);
    EXPECT_NE(cell->Find("StarGrid/Star4"), nullptr);
    ExpectSpritesInTheirAtlases(*cell);
    eng::GameObject* bar = eng::Instantiate("Prefab/MaouRoom/MaouRoomItemDataBar");
    ASSERT_NE(bar, nullptr);
    ExpectSpritesInTheirAtlases(*bar);
}

}  // namespace

namespace {

TEST(MaouRoomLayout, TheBookTemplatesHoldEveryPathTheBooksAndThePageLookUp) {
    qeltest::ScreenHarness h;
    struct Template {
        const char* path;
        std::vector<const char*> children;
    };
    const std::vector<Template> templates{
        {"Prefab/MaouRoom/MaouRoomBookPanel", {"Value", "ItemListPanel", "ItemListPanel/Grid", "ItemListPanel/BarGrid"}},
        {"Prefab/MaouRoom/MaouRoomBookItemData", {"Image", "ID"}},
        {"Prefab/MaouRoom/MaouRoomBookItemDataBar", {}},
        {"Prefab/MaouRoom/MaouRoomBookExplainPanel",
         {"Top/Monster", "Top/Monster/Star", "Top/Hero", "Top/Hero/Rank", "Top/No", "Top/Name",
          "Top/Name/Name", "Center/Left/Monster", "Center/Left/Hero",
          "Center/Right/Monster/Level/Text", "Center/Right/Monster/Group/Text",
          "Center/Right/Monster/Racial/Text", "Center/Right/Monster/Attribute/Text",
          "Center/Right/Monster/Attack/Text", "Center/Right/Monster/Attribute/Text/Image",
          "Center/Right/Monster/Evo/EvoGrid", "Center/Right/Hero/Level/Text",
          "Center/Right/Hero/HP/Text", "Center/Right/Hero/Defense/Text",
          "Center/Right/Hero/Type/Text", "Center/Right/Hero/Attribute/Text",
          "Center/Right/Hero/Attribute/Text/Image", "Bottom/Monster/Button/Skill",
          "Bottom/Monster/Button/Profile", "Bottom/Monster/Button/Evolve",
          "Bottom/Monster/Page1/PSkill/Text/Name", "Bottom/Monster/Page1/PSkill/Text/Explain",
          "Bottom/Monster/Page1/ASkill/Text/Name", "Bottom/Monster/Page1/ASkill/Text/Level",
          "Bottom/Monster/Page1/ASkill/Text/Count", "Bottom/Monster/Page1/ASkill/Text/Explain",
          "Bottom/Monster/Page1/PSkill/Icon/PassiveSkillIconView", "Bottom/Monster/Page2/Explain",
          "Bottom/Hero/Text/Skill", "Bottom/Hero/Text/Explain", "Close"}},
        {"Prefab/MaouRoom/MaouRoomRecipePanel",
         {"ItemListPanel/Grid", "NonRecipe", "RecipeHeroDetail/Mask", "RecipeHeroDetail/Window/Hero",
          "RecipeHeroDetail/Window/Name", "RecipeHeroDetail/Window/Rank",
          "RecipeHeroDetail/Window/Level", "RecipeHeroDetail/Window/Job",
          "RecipeHeroDetail/Window/Habitat"}},
        {"Prefab/MaouRoom/MaouRoomRecipeObject",
         {"Monster", "MonsterNone", "Title", "RecipeId", "Heroes/Hero0/Image", "Heroes/Hero1/Image",
          "Heroes/Hero2/Image", "Heroes/Hero3/Image"}}};
    for (const Template& t : templates) {
        SCOPED_TRACE(t.path);
        eng::GameObject* root = eng::Instantiate(t.path);
        ASSERT_NE(root, nullptr);
        for (const char* child : t.children) EXPECT_NE(root->Find(child), nullptr) << child;
        ExpectSpritesInTheirAtlases(*root);
        // Every book button carries the dispatcher bound to its own button.
        for (auto* button : root->GetComponentsInChildren<Qel::Room::MaouRoomBookButton>(true)) {
            EXPECT_EQ(button->GetButton(), button->Owner().GetComponent<eng::ui::Button>())
                << button->Owner().HierarchyPath();
        }
    }
    eng::GameObject* page = eng::Instantiate("Prefab/MaouRoom/MaouRoomBookExplainPanel");
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->Find("Center/Right/Monster/Evo/EvoGrid")->GetComponent<Qel::Room::MonsterEvolveView>(), nullptr);
    EXPECT_NE(page->Find("Top/Monster/Star")->GetComponent<Qel::MonsterStarView>(), nullptr);
    EXPECT_EQ(page->GetComponentsInChildren<Qel::Room::MaouRoomBookButton>(true).size(), 4u);
}

}  // namespace
