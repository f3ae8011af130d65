// The room's layouts: every template instantiates, every child path the room's code looks up
// is there, the phase panels stand in the panel list's order, and every sprite they set is a
// frame of its atlas; the box panel sets every widget the box reads and its cell is the
// shared box cell carrying the room's handler.
#include <gtest/gtest.h>

#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/party/MaouRoomEditPartyName.h"
#include "monster_room/party/MaouRoomPartyComponents.h"
#include "support/ScreenHarness.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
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

TEST(MaouRoomLayout, TheNameEntryPanelHoldsItsWindowButtonsAndTheKeyboardUnderIt) {
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    Qel::Room::MaouRoomPanelManager* manager = Qel::Room::MaouRoomPanelManager::FillHost(host);
    ASSERT_NE(manager, nullptr);
    MaouRoom* room = manager->Room();
    room->StartRoom();
    eng::GameObject& panel =
        room->PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelEditPartyName)->Owner();
    for (const char* path : {"NameWindow", "DecideBtn", "CancelBtn"}) {
        eng::GameObject* button = panel.Find(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_NE(button->GetComponent<Qel::MenuButton>(), nullptr) << path;
        EXPECT_NE(button->GetComponent<eng::BoxCollider2D>(), nullptr) << path;
    }
    EXPECT_NE(panel.Find("NameWindow/Label")->GetComponent<eng::ui::Label>(), nullptr);
    // The shade takes the touches meant for the editor beneath.
    EXPECT_NE(panel.Find("Shade")->GetComponent<eng::BoxCollider2D>(), nullptr);
    // The client's entry, made when the room started, put its keyboard under the panel.
    Qel::Room::MaouRoomEditPartyName* entry = Qel::Room::MaouRoomEditPartyName::Of(*room);
    ASSERT_NE(entry, nullptr);
    eng::GameObject* keyboard = panel.Find("Keyboard");
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(entry->Keyboard(), keyboard->GetComponent<Qel::KeyboardManager>());
    EXPECT_EQ(keyboard->LocalPosition().x, 0.f);
    EXPECT_EQ(keyboard->LocalScale().x, 1.f);
    EXPECT_EQ(entry->NameLabel(), panel.Find("NameWindow/Label")->GetComponent<eng::ui::Label>());
}

TEST(MaouRoomLayout, TheEditorsPagesSlotsConfirmationAndSheetCarryTheirPaths) {
    using namespace Qel::Room;
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    ASSERT_NE(MaouRoomPanelManager::FillHost(host), nullptr);
    auto* edition =
        host->Find("PhaseMain/EditPanel")->GetComponentInChildren<MaouRoomEditionPanel>(true);
    ASSERT_NE(edition, nullptr);
    MaouRoomPartyPanel* pager = edition->partyPanel.Get();
    ASSERT_NE(pager, nullptr);
    ASSERT_NE(pager->partyScroll.Get(), nullptr);
    EXPECT_NE(pager->partyScroll->Owner().GetComponent<eng::ui::CenterOnChild>(), nullptr);
    EXPECT_NE(pager->partyScroll->Owner().GetComponent<eng::ui::ScrollView>(), nullptr);
    EXPECT_NE(pager->partyScrollCenter.Get(), nullptr);
    ASSERT_EQ(pager->pagerButtonArray.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        MaouRoomPartySelect* b = pager->pagerButtonArray[static_cast<size_t>(i)].Get();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ButtonType, MaouRoomPartySelect::Type::Num);
        EXPECT_EQ(b->ButtonNum, i);
    }

    eng::GameObject* page = eng::Instantiate(MaouRoomPartyData::kTemplate);
    ASSERT_NE(page, nullptr);
    auto* data = page->GetComponent<MaouRoomPartyData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->nameButton->ButtonType, MaouRoomPartySelect::Type::Name);
    EXPECT_EQ(data->changeButton->ButtonType, MaouRoomPartySelect::Type::Change);
    EXPECT_NE(page->Find("Name/Text"), nullptr);
    for (auto* l : {data->changeText.Get(), data->nameText.Get(), data->statusAttackValue.Get(),
                    data->statusCostValue.Get()})
        EXPECT_NE(l, nullptr);
    ASSERT_EQ(data->monsterGridItems.size(), 5u);
    for (const auto& ref : data->monsterGridItems) {
        MaouRoomPartyDataMonsterGridItem* g = ref.Get();
        ASSERT_NE(g, nullptr);
        g->EntryData();
        const std::string where = g->Owner().Name();
        EXPECT_NE(g->maouRoomMonsterSelect.Get(), nullptr) << where;
        EXPECT_NE(g->Owner().GetComponent<eng::ui::Button>(), nullptr) << where;
        EXPECT_EQ(g->statusLeftStarGridArray.size(), 5u) << where;
        const bool all = g->status && g->statusBG && g->statusLeftMonster &&
                         g->statusNameAttribute && g->statusName && g->statusCostValue &&
                         g->statusAttackValue && g->statusLevelValue && g->skill && g->skillBGT &&
                         g->skillBGB && g->skillPassiveSkillFix && g->skillActiveSkillFix &&
                         g->skillActiveSkillName && g->skillActiveSkillLevelValue &&
                         g->skillActiveSkillTurnValue && g->skillPassiveSkillName &&
                         g->skillActiveSkillLevel && g->skillActiveSkillTurn;
        EXPECT_TRUE(all) << where;
    }
    ExpectSpritesInTheirAtlases(*page);

    const char* card[] = {"Left/Monster",
                          "BG",
                          "Top/Name",
                          "Top/Name/Name",
                          "Top/Cost/Value",
                          "Center/Attack/Value",
                          "Center/Level/Value",
                          "Bottom/ASkill/Name",
                          "Bottom/ASkill/Name/Level",
                          "Bottom/PSkill/Name",
                          "Bottom/PSkill/Name/Level"};
    eng::GameObject* check = host->Find("PhaseMain/BoxPanel/EditionCheckPanel/EditCheck");
    ASSERT_NE(check, nullptr);
    EXPECT_NE(check->GetComponent<eng::ui::Panel>(), nullptr);
    for (const char* root : {"Monster/Befor/", "Monster/After/"}) {
        for (const char* path : card)
            EXPECT_NE(check->Find(std::string(root) + path), nullptr) << root << path;
        EXPECT_NE(check->Find(std::string(root) + "Lines/3"), nullptr) << root;
    }
    for (const char* b : {"ButtonYes", "ButtonNo"})
        EXPECT_NE(check->Find(b)->GetComponent<MaouRoomEditButton>(), nullptr) << b;

    eng::GameObject* sheet = host->Find("PhaseMain/ParameterPanel/Parameter");
    ASSERT_NE(sheet, nullptr);
    for (const char* root :
         {"Monster/Compare/Befor/", "Monster/Compare/After/", "Monster/Solo/Data/"})
        for (const char* path : card)
            EXPECT_NE(sheet->Find(std::string(root) + path), nullptr) << root << path;
    EXPECT_NE(sheet->Find("Monster/Compare/After/Lines/2"), nullptr);
    EXPECT_EQ(sheet->Find("Monster/Solo/Data/Lines"), nullptr);
    for (const char* path :
         {"Hero/Image", "Hero/Top/Name/Label", "Hero/Top/Rare", "Hero/Center/Level",
          "Hero/Center/Type", "Hero/Bottom/Explain", "Hero/HaveCount", "Item/Image",
          "Item/Top/Name/Label", "Item/Top/Star", "Item/Bottom/Explain", "Item/HaveCount"})
        EXPECT_NE(sheet->Find(path), nullptr) << path;
    EXPECT_NE(sheet->Find("Close")->GetComponent<eng::ui::Button>(), nullptr);
}

}  // namespace
