// The room's layouts: every template instantiates, every child path the room's code looks up
// is there, the phase panels stand in the panel list's order, and every sprite they set is a
// frame of its atlas; the box panel sets every widget the box reads and its cell is the
// shared box cell carrying the room's handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"
#include "monster_room/presentation/MaouRoomDialog.h"
#include "monster_room/status/MaouRoomStatus.h"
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

TEST(MaouRoomLayout, TheStatusSheetAndTheDialogHoldEveryPathTheirCodeReads) {
    qeltest::ScreenHarness h;
    eng::GameObject* status = eng::Instantiate("Prefab/MaouRoom/MaouRoomStatus");
    ASSERT_NE(status, nullptr);
    ExpectSpritesInTheirAtlases(*status);
    auto button = [&](eng::GameObject* o) {
        return o && o->GetComponent<eng::ui::Button>() &&
               o->GetComponent<Qel::Room::MaouRoomStatusButton>();
    };
    EXPECT_TRUE(button(status->Find("Close")));
    for (const char* sheet : {"Hero", "Monster", "Item"}) {
        SCOPED_TRACE(sheet);
        eng::GameObject* s = status->Find(sheet);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(button(s->Find("Center/Left/BG")));
        ASSERT_NE(s->Find("Center/Left"), nullptr);
        EXPECT_NE(s->Find("Center/Left")->GetComponent<eng::ui::Panel>(), nullptr);
        auto* lock = s->Find("Center/Left/Favorite")->GetComponent<eng::ui::Sprite>();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->AtlasPath(), "UI/Puzzle/ItemAtlas");
        for (const char* frame : {"icon_lock_on", "icon_lock_off"})
            EXPECT_NE(lock->GetAtlas()->Find(frame), nullptr) << frame;
    }
    const std::vector<std::pair<const char*, std::vector<const char*>>> paths{
        {"Hero",
         {"Top/ID", "Top/Name/Name", "Center/Left/Image", "Center/Right/Attribute/Text",
          "Center/Right/Attribute/Text/Attribute", "Center/Right/Rarity/Text",
          "Center/Right/HP/Text", "Center/Right/Defense/Text", "Center/Right/Type/Text",
          "Center/Bottom/Level/Value", "Bottom/Skill/Name", "Bottom/Skill/Explain"}},
        {"Monster",
         {"Top/Name", "Top/ID", "Top/Name/Name", "Top/Star", "Center/Left/Equip",
          "Center/Left/Image", "Center/Left/Plus", "Center/Right/Group/Text",
          "Center/Right/Racial/Text", "Center/Right/Attribute/Text/Attribute",
          "Center/Right/Attack/Text", "Center/Right/Attack/Plus", "Center/Right/Cost/Text",
          "Center/Bottom/Value", "Center/Bottom/Level/Value", "Center/Bottom/ExpObj",
          "Center/Right/Evo/EvoGrid", "Bottom/PSkill/Name", "Bottom/PSkill/Explain",
          "Bottom/ASkill/Name", "Bottom/ASkill/Level/Value", "Bottom/ASkill/Turn/Value",
          "Bottom/ASkill/Explain"}},
        {"Item", {"Top/Name/Name", "Top/Star", "Center/Left/Image", "Center/Right/Explain"}}};
    for (const auto& [sheet, list] : paths)
        for (const char* path : list)
            EXPECT_NE(status->Find(sheet)->Find(path), nullptr) << sheet << "/" << path;
    EXPECT_EQ(status->Find("Monster/Top/Star")->ChildCount(), 5);
    EXPECT_NE(status->Find("Monster/Center/Bottom/ExpObj")->GetComponent<eng::ui::ProgressBar>(),
              nullptr);
    auto* pips =
        status->Find("Monster/Center/Right/Evo/EvoGrid")->GetComponent<Qel::Room::MonsterEvolveView>();
    ASSERT_NE(pips, nullptr);
    for (const auto& pip : pips->_evolveSprites) EXPECT_NE(pip.Get(), nullptr);

    eng::GameObject* dialog = eng::Instantiate("Prefab/MaouRoom/MaouRoomDialog");
    ASSERT_NE(dialog, nullptr);
    ExpectSpritesInTheirAtlases(*dialog);
    for (const char* path : {"BG", "Dialog/BtnL", "Dialog/BtnC", "Dialog/BtnR"}) {
        eng::GameObject* o = dialog->Find(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_NE(o->GetComponent<Qel::Room::MaouRoomDialogButton>(), nullptr) << path;
        EXPECT_NE(o->GetComponent<eng::ui::Button>(), nullptr) << path;
    }
    EXPECT_NE(dialog->Find("Dialog/Label")->GetComponent<eng::ui::Label>(), nullptr);
    EXPECT_NE(dialog->Find("Dialog/BtnC/Label")->GetComponent<eng::ui::Label>(), nullptr);
    // The box's shop button opens it.
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    ASSERT_NE(Qel::Room::MaouRoomPanelManager::FillHost(host), nullptr);
    eng::GameObject* shop = host->Find("PhaseMain/BoxPanel/Buttons/ShopButton");
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->GetComponent<Qel::Room::MaouRoomDialogButton>(), nullptr);
}

}  // namespace

// The growth result presentation's three objects with the paths the player reads, their
// clips (the main one named after the object, calling the level-up event where a level
// shows), the five material slots and their clips, and the level-up label's clip.
TEST(MaouRoomLayout, TheGrowthPresentationHoldsItsSlotsLabelsAndClips) {
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    ASSERT_NE(Qel::Room::MaouRoomPanelManager::FillHost(host), nullptr);
    eng::GameObject* panel = host->Find("PhaseMain/AnimationPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->GetComponent<Qel::Room::MaouRoomAnimManager>(), nullptr);
    ExpectSpritesInTheirAtlases(*panel);
    auto clips = [](eng::GameObject* o) {
        auto* player = o ? o->GetComponent<eng::ui::ClipPlayer>() : nullptr;
        if (player) EXPECT_TRUE(player->LoadClips(player->clipsPath)) << player->clipsPath;
        return player;
    };
    const std::vector<std::string> common = {"Monster",         "WhiteEffectMonster",
                                             "Star/Item00",     "Star/Item03",
                                             "DataWindow/Name", "DataWindow/State/EXP/Obj"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> types = {
        {"MixAnim",
         {"DataWindow/State/Level/PrevLevel", "DataWindow/State/Level/NewLevel",
          "DataWindow/State/EXP/Text", "DataWindow/State/Attack/PrevAttack",
          "DataWindow/State/Attack/NewAttack", "LevelUpLabel"}},
        {"EvolutionAnim",
         {"EvolMonster", "WhiteEffectEvolMonster", "Star/ItemEffect",
          "DataWindow/NewObject/NewPanel", "DataWindow/State/EXP/Text",
          "DataWindow/State/Attack/PrevAttack", "DataWindow/State/Attack/NewAttack"}},
        {"SkillMixAnim",
         {"DataWindow/State/Level/Title", "DataWindow/State/Level/Text",
          "DataWindow/State/Turn/Prev", "DataWindow/State/Turn/Text", "DataWindow/State/Turn/New",
          "DataWindow/State/EXP/Numerator", "DataWindow/State/EXP/Denominator",
          "DataWindow/State/SkillEXP/Numerator", "DataWindow/State/SkillEXP/Text",
          "DataWindow/State/SkillEXP/Denominator", "DataWindow/State/Attack/Prev",
          "DataWindow/State/Attack/New", "LevelUpLabel"}},
    };
    for (const auto& [name, own] : types) {
        SCOPED_TRACE(name);
        eng::GameObject* root = panel->Find(name);
        ASSERT_NE(root, nullptr);
        for (const auto* list : {&common, &own})
            for (const std::string& path : *list) EXPECT_NE(root->Find(path), nullptr) << path;
        eng::ui::ClipPlayer* main = clips(root);
        ASSERT_NE(main, nullptr);
        const eng::ui::AnimationClip* clip = main->Find(name);
        ASSERT_NE(clip, nullptr);
        const bool levels = name != "EvolutionAnim";
        const bool calls = std::any_of(clip->events.begin(), clip->events.end(),
                                       [](const auto& e) { return e.method == "EventLevelup"; });
        EXPECT_EQ(calls, levels);
        eng::GameObject* list = root->Find("ResourceList");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->ChildCount(), Qel::Room::MaouRoomAnimManager::ResourceMaxCount);
        for (eng::GameObject* slot : list->Children()) {
            EXPECT_NE(slot->Find("Sprite"), nullptr);
            EXPECT_NE(slot->Find("WhiteEffectSprite"), nullptr);
            EXPECT_NE(slot->Find("Effect"), nullptr);
        }
        eng::ui::ClipPlayer* resources = clips(list);
        ASSERT_NE(resources, nullptr);
        for (const char* r : Qel::Room::MaouRoomAnimManager::kResourceClips)
            EXPECT_NE(resources->Find(r), nullptr) << r;
        if (levels) {
            eng::ui::ClipPlayer* label = clips(root->Find("LevelUpLabel"));
            ASSERT_NE(label, nullptr);
            EXPECT_NE(label->Find("Levelup"), nullptr);
        }
    }
}
