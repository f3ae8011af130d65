// The room's layouts: every template instantiates, every child path the room's code looks up
// is there, the phase panels stand in the panel list's order, and every sprite they set is a
// frame of its atlas; the box panel sets every widget the box reads and its cell is the
// shared box cell carrying the room's handler; the composition's templates carry its paths.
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
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/books/MaouRoomBookButton.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/party/MaouRoomEditPartyName.h"
#include "monster_room/party/MaouRoomPartyComponents.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"
#include "monster_room/presentation/MaouRoomDialog.h"
#include "monster_room/status/MaouRoomStatus.h"
#include "ui/MonsterStarView.h"
#include "support/ScreenHarness.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/boxcell/BoxCellHooks.h"

namespace {

using Qel::Room::MaouRoom;
using Qel::Room::MaouRoomPhasePanel;

// Looks up the frame of each sprite GetComponentsInChildren returns for root in that sprite's own
// atlas. It has to return void because gtest's ASSERT macros leave the function with a bare
// return. That return ends only this helper, so a calling test carries on after a failure here.
void ExpectSpritesInTheirAtlases(const eng::GameObject& root) {
    // A tree without sprites passes with nothing checked, so callers confirm separately that the
    // root was really built.
    for (const eng::ui::Sprite* s : root.GetComponentsInChildren<eng::ui::Sprite>(true)) {
        // The full hierarchy path goes into the failure text because one call can cover a whole
        // room, where a bare object name could fit several places.
        const std::string where = s->Owner().HierarchyPath();
        // This must be fatal, because the next check reads through the atlas pointer. The sprites
        // after a failing one are then left unchecked.
        ASSERT_NE(s->GetAtlas(), nullptr) << where << ": " << s->AtlasPath();
        // A missing frame is not fatal, so one run reports each bad frame name as long as the
        // atlases themselves are there.
        EXPECT_NE(s->GetAtlas()->Find(s->SpriteName()), nullptr)
            << where << ": " << s->AtlasPath() << " has no " << s->SpriteName();
    }
}

// A child path of a template and the component it must carry.
struct Expect {
    const char* path;
    // The enumerators are unscoped and so are written Expect::Label and so on. Object asks only
    // that the path exists; the others also name a component that must sit on that very object,
    // not on a child.
    enum { Object, Label, Button, Sprite, Texture, Bar } what;
};

// Checks a table of paths against one instantiated template. The first missing path ends the
// helper, so later entries of the table go unchecked, while a wrong component is only recorded and
// the loop goes on. A new kind in Expect needs its own case here, or its entries would be checked
// for existence alone.
void ExpectPaths(eng::GameObject& root, std::initializer_list<Expect> paths) {
    for (const Expect& e : paths) {
        // Paths are relative to root and split by slashes: with the compose panel as root,
        // "Top/BG" means the BG under its Top.
        eng::GameObject* o = root.Find(e.path);
        ASSERT_NE(o, nullptr) << e.path;
        switch (e.what) {
            case Expect::Label:
                EXPECT_NE(o->GetComponent<eng::ui::Label>(), nullptr) << e.path;
                break;
            case Expect::Button:
                EXPECT_NE(o->GetComponent<eng::ui::Button>(), nullptr) << e.path;
                break;
            case Expect::Sprite:
                EXPECT_NE(o->GetComponent<eng::ui::Sprite>(), nullptr) << e.path;
                break;
            case Expect::Texture:
                EXPECT_NE(o->GetComponent<eng::ui::TextureWidget>(), nullptr) << e.path;
                break;
            case Expect::Bar:
                EXPECT_NE(o->GetComponent<eng::ui::ProgressBar>(), nullptr) << e.path;
                break;
            // Existence was already settled by the assertion above the switch, so there is nothing
            // more to ask.
            case Expect::Object:
                break;
        }
    }
}

// Builds the room on a bare host object, starts it, and then checks the result in three passes:
// fixed paths, phase panels by index, and sprites. The menu button is a template of its own and is
// instantiated separately at the end.
TEST(MaouRoomLayout, TheTemplatesHoldWhatTheRoomLooksUp) {
    // The harness comes first in each test, before an object is created or a template
    // instantiated, and as a local it lasts until the test body ends.
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    // FillHost builds the room under the host it is given and hands back the manager, through
    // which the test reaches the room itself.
    Qel::Room::MaouRoomPanelManager* manager = Qel::Room::MaouRoomPanelManager::FillHost(host);
    ASSERT_NE(manager, nullptr);
    for (const char* path : {"Menu/MenuList/Grid", "Menu/MenuList/MenuButtonTemplate",
                             "PhaseMain/AnimationPanel", "MaouRoom"})
        EXPECT_NE(host->Find(path), nullptr) << path;
    MaouRoom* room = manager->Room();
    ASSERT_NE(room, nullptr);
    // The phase panels are asked for only after the room has started, so the loop below sees them
    // in their started state.
    room->StartRoom();
    // The position in this array is the numeric value of MaouRoomPhasePanel, and the entry plus
    // "Panel" is the object's name: index 0 must be EditPanel and index 2 BoxPanel. Swapping two
    // enumerators, or two panels in the list, breaks the match.
    const char* names[] = {"Edit",           "EditPartyName", "Box",        "ConvertCheck",
                           "Compose",        "ComposeCheck",  "Evolve",     "EvolveCheck",
                           "EvolveCostOver", "Status",        "Parameter",  "SkillCompose",
                           "Book",           "BookExplain",   "BookEvolve", "BookEvolveMaterial",
                           "DecoConfirm",    "Dialog",        "Animation",  "NewRecipe"};
    // The loop runs to the enum's Max and not to the array's length, so a phase added to the enum
    // needs its name inserted above at the same index.
    for (int i = 0; i < static_cast<int>(MaouRoomPhasePanel::Max); ++i) {
        auto* panel = room->PhasePanel(static_cast<MaouRoomPhasePanel>(i));
        // Fatal, since the next line reads the panel's owner. The index is printed because a null
        // panel has no name to show.
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->Owner().Name(), std::string(names[i]) + "Panel");
    }
    // Runs after StartRoom, so it covers whatever hangs under the host by then and not just what
    // FillHost put there.
    ExpectSpritesInTheirAtlases(*host);

    // The host's sprite check ran before this button existed, which is why the button gets a
    // sprite check of its own below.
    eng::GameObject* button = eng::Instantiate("Prefab/MaouRoom/MaouRoomMenuButton");
    ASSERT_NE(button, nullptr);
    // The balloon paths go down step by step, so a missing parent shows up as its own failure
    // along with those of its children.
    for (const char* path :
         {"Window", "Label", "Flash", "DisableMask", "Balloon/FullBalloon", "Balloon/NewBalloon",
          "Balloon/NewBalloon/Badge", "Balloon/NewBalloon/Badge/Label"})
        EXPECT_NE(button->Find(path), nullptr) << path;
    ExpectSpritesInTheirAtlases(*button);
}

// The room is never started here: FillHost alone must leave the box panel's widget references set.
// The second half checks the cell and bar templates on instances of their own.
TEST(MaouRoomLayout, TheBoxPanelSetsEveryWidgetAndTheCellIsTheSharedCellWithTheRoomsHandler) {
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    ASSERT_NE(Qel::Room::MaouRoomPanelManager::FillHost(host), nullptr);
    eng::GameObject* box = host->Find("PhaseMain/BoxPanel");
    ASSERT_NE(box, nullptr);
    // The component holds the references the box works through. The accessors are tested rather
    // than paths, since an object can exist in the layout and still not be wired to its reference.
    auto* widgets = box->GetComponent<Qel::Room::MaouRoomBoxPanelManager>();
    ASSERT_NE(widgets, nullptr);
    // A braced list in a range-for needs one common element type, so the accessors that return
    // other pointer types are checked one by one after the loop.
    for (auto* o : {widgets->EditionCheckPanel(), widgets->ComposeDataPanel(),
                    widgets->SkillComposeDataPanel(), widgets->ConvertDataPanel(),
                    widgets->ComposeDataClearButton(), widgets->ComposeDataDecisionButton(),
                    widgets->MaskObject()})
        EXPECT_NE(o, nullptr);
    EXPECT_NE(widgets->ItemListScrollView(), nullptr);
    EXPECT_NE(widgets->VolumeFixLabel(), nullptr);
    EXPECT_NE(widgets->VolumeValueLabel(), nullptr);
    // Fatal because maxPerLine is read through it on the next line.
    ASSERT_NE(widgets->ItemListGrid(), nullptr);
    // The layout's column count and the room's BoxColumns constant are kept in two places and have
    // to agree. Changing one means changing the other.
    EXPECT_EQ(widgets->ItemListGrid()->maxPerLine, MaouRoom::BoxColumns);
    EXPECT_NE(widgets->ItemListBarGrid(), nullptr);
    // The size is asserted before the loop, because a loop over an empty list would pass without
    // checking a button.
    ASSERT_EQ(widgets->ButtonObjects().size(), 6u);
    for (const auto& b : widgets->ButtonObjects()) EXPECT_NE(b.Get(), nullptr);
    for (const char* path :
         {"ItemListPanel", "ItemListBarPanel/Background", "ItemListBarPanel/Foreground"})
        EXPECT_NE(box->Find(path), nullptr) << path;
    // The collider must be on the bar's background object itself; one on its parent or on the
    // foreground would not satisfy this.
    EXPECT_NE(box->Find("ItemListBarPanel/Background")->GetComponent<eng::BoxCollider2D>(),
              nullptr);

    // An instance's own components go on its top object, beside the template's.
    eng::GameObject* cell = eng::Instantiate("Prefab/MaouRoom/MaouRoomItemData");
    // Fatal, as the component checks below all go through the cell.
    ASSERT_NE(cell, nullptr);
    auto* select = cell->GetComponent<Qel::UI::BoxRoomSelectHandler>();
    ASSERT_NE(select, nullptr);
    // The handler must come out of the template switched off. A cell that started with it enabled
    // would fail here even though all its parts are present.
    EXPECT_FALSE(select->Enabled());
    // The button is looked for on the cell's top object, the same object that carries the select
    // handler.
    EXPECT_NE(cell->GetComponent<eng::ui::Button>(), nullptr);
    EXPECT_NE(cell->Find("StarGrid/Star4"), nullptr);
    ExpectSpritesInTheirAtlases(*cell);
    // The bar template has no path list; building it and finding its sprite frames is all that is
    // asked.
    eng::GameObject* bar = eng::Instantiate("Prefab/MaouRoom/MaouRoomItemDataBar");
    ASSERT_NE(bar, nullptr);
    ExpectSpritesInTheirAtlases(*bar);
}

// Unlike the box test, this one has to start the room, because the keyboard it looks for is put
// under the panel only then. The buttons and labels are checked first, then the link between the
// entry object and the panel.
TEST(MaouRoomLayout, TheNameEntryPanelHoldsItsWindowButtonsAndTheKeyboardUnderIt) {
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    Qel::Room::MaouRoomPanelManager* manager = Qel::Room::MaouRoomPanelManager::FillHost(host);
    ASSERT_NE(manager, nullptr);
    MaouRoom* room = manager->Room();
    room->StartRoom();
    // The panel is fetched through the room by its phase value and not by path, so the objects
    // checked below belong to the panel the room itself would show.
    eng::GameObject& panel =
        room->PhasePanel(MaouRoomPhasePanel::MaouRoomPhasePanelEditPartyName)->Owner();
    // The name window is itself a button, like the two beside it. Each of the three needs
    // MenuButton and a collider on the same object.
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
    // Fatal because the keyboard and label comparisons below read through the entry.
    ASSERT_NE(entry, nullptr);
    eng::GameObject* keyboard = panel.Find("Keyboard");
    ASSERT_NE(keyboard, nullptr);
    // This compares identity, not mere presence: a second keyboard created elsewhere would leave
    // the entry pointing at a different component from the one under the panel.
    EXPECT_EQ(entry->Keyboard(), keyboard->GetComponent<Qel::KeyboardManager>());
    // Exact float comparison works here because 0 and 1 are plain representable values. An offset
    // or a scale picked up while being placed under the panel would show in these two numbers.
    EXPECT_EQ(keyboard->LocalPosition().x, 0.f);
    EXPECT_EQ(keyboard->LocalScale().x, 1.f);
    // Again the same component, not an equal one: the entry has to hold the very label shown in
    // the name window.
    EXPECT_EQ(entry->NameLabel(), panel.Find("NameWindow/Label")->GetComponent<eng::ui::Label>());
}

// Covers four layouts in turn: the pager in the edit panel, one party page with its monster slots,
// the confirmation in the box panel, and the parameter sheet. The last two share one list of card
// paths. The room is filled but not started.
TEST(MaouRoomLayout, TheEditorsPagesSlotsConfirmationAndSheetCarryTheirPaths) {
    using namespace Qel::Room;
    qeltest::ScreenHarness h;
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    ASSERT_NE(MaouRoomPanelManager::FillHost(host), nullptr);
    // The edition component is searched for by type among the children of EditPanel, so its exact
    // depth below the panel is not fixed by this test.
    auto* edition =
        host->Find("PhaseMain/EditPanel")->GetComponentInChildren<MaouRoomEditionPanel>(true);
    ASSERT_NE(edition, nullptr);
    MaouRoomPartyPanel* pager = edition->partyPanel.Get();
    ASSERT_NE(pager, nullptr);
    ASSERT_NE(pager->partyScroll.Get(), nullptr);
    // Centring and scrolling have to live on the object that partyScroll refers to, since both are
    // looked up through its owner.
    EXPECT_NE(pager->partyScroll->Owner().GetComponent<eng::ui::CenterOnChild>(), nullptr);
    EXPECT_NE(pager->partyScroll->Owner().GetComponent<eng::ui::ScrollView>(), nullptr);
    EXPECT_NE(pager->partyScrollCenter.Get(), nullptr);
    // Fatal, because the loop below indexes the array five times and a shorter one would be read
    // past its end.
    ASSERT_EQ(pager->pagerButtonArray.size(), 5u);
    // The stored number is zero-based and equals the button's place in the array: the first button
    // carries 0 and the fifth carries 4. Reordering the array without renumbering the buttons
    // fails here.
    for (int i = 0; i < 5; ++i) {
        MaouRoomPartySelect* b = pager->pagerButtonArray[static_cast<size_t>(i)].Get();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->ButtonType, MaouRoomPartySelect::Type::Num);
        EXPECT_EQ(b->ButtonNum, i);
    }

    // The template path comes from the class's own constant, so a renamed template needs no second
    // edit in this test.
    eng::GameObject* page = eng::Instantiate(MaouRoomPartyData::kTemplate);
    ASSERT_NE(page, nullptr);
    auto* data = page->GetComponent<MaouRoomPartyData>();
    ASSERT_NE(data, nullptr);
    // Having a button is not enough; its type has to be right too, so a swap of the name and
    // change buttons is caught here.
    EXPECT_EQ(data->nameButton->ButtonType, MaouRoomPartySelect::Type::Name);
    EXPECT_EQ(data->changeButton->ButtonType, MaouRoomPartySelect::Type::Change);
    EXPECT_NE(page->Find("Name/Text"), nullptr);
    for (auto* l : {data->changeText.Get(), data->nameText.Get(), data->statusAttackValue.Get(),
                    data->statusCostValue.Get()})
        EXPECT_NE(l, nullptr);
    // One item for each of five slots. The count is asserted so that a short list cannot pass the
    // loop below by running fewer times.
    ASSERT_EQ(data->monsterGridItems.size(), 5u);
    for (const auto& ref : data->monsterGridItems) {
        MaouRoomPartyDataMonsterGridItem* g = ref.Get();
        ASSERT_NE(g, nullptr);
        // EntryData is called before the item's fields are read, so the checks below see the state
        // it leaves behind. Keep it ahead of them.
        g->EntryData();
        const std::string where = g->Owner().Name();
        EXPECT_NE(g->maouRoomMonsterSelect.Get(), nullptr) << where;
        EXPECT_NE(g->Owner().GetComponent<eng::ui::Button>(), nullptr) << where;
        EXPECT_EQ(g->statusLeftStarGridArray.size(), 5u) << where;
        // The references are folded into one flag with short-circuiting, so a failure names the
        // item but not the empty field. To find which one it is, test the operands one at a time.
        // A new reference on the item has to be added to this chain by hand.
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

    // One card layout is used under five roots: two in the confirmation and three in the sheet. A
    // path added here must therefore exist in all five.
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
    // The edit confirmation sits under the box panel and not under the edit panel.
    eng::GameObject* check = host->Find("PhaseMain/BoxPanel/EditionCheckPanel/EditCheck");
    ASSERT_NE(check, nullptr);
    EXPECT_NE(check->GetComponent<eng::ui::Panel>(), nullptr);
    // The roots end in a slash so that they join directly with a card path: "Monster/Befor/" and
    // "Top/Cost/Value" give "Monster/Befor/Top/Cost/Value". The spelling Befor is the object's
    // name and has to match letter for letter.
    for (const char* root : {"Monster/Befor/", "Monster/After/"}) {
        for (const char* path : card)
            EXPECT_NE(check->Find(std::string(root) + path), nullptr) << root << path;
        // The dividing lines are kept out of the card list because not every root has them; the
        // sheet's solo card must have none.
        EXPECT_NE(check->Find(std::string(root) + "Lines/3"), nullptr) << root;
    }
    for (const char* b : {"ButtonYes", "ButtonNo"})
        EXPECT_NE(check->Find(b)->GetComponent<MaouRoomEditButton>(), nullptr) << b;

    // The sheet shows a monster in two ways, as a compared pair or alone, and each of the three
    // cards has the same inner paths as the confirmation's.
    eng::GameObject* sheet = host->Find("PhaseMain/ParameterPanel/Parameter");
    ASSERT_NE(sheet, nullptr);
    for (const char* root :
         {"Monster/Compare/Befor/", "Monster/Compare/After/", "Monster/Solo/Data/"})
        for (const char* path : card)
            EXPECT_NE(sheet->Find(std::string(root) + path), nullptr) << root << path;
    EXPECT_NE(sheet->Find("Monster/Compare/After/Lines/2"), nullptr);
    // A check for absence: the solo card must have no Lines object at all, so copying the compare
    // card over it unchanged would fail.
    EXPECT_EQ(sheet->Find("Monster/Solo/Data/Lines"), nullptr);
    // The hero and item views are not built from the shared card, so their paths are spelled out
    // in full from the sheet's root.
    for (const char* path :
         {"Hero/Image", "Hero/Top/Name/Label", "Hero/Top/Rare", "Hero/Center/Level",
          "Hero/Center/Type", "Hero/Bottom/Explain", "Hero/HaveCount", "Item/Image",
          "Item/Top/Name/Label", "Item/Top/Star", "Item/Bottom/Explain", "Item/HaveCount"})
        EXPECT_NE(sheet->Find(path), nullptr) << path;
    EXPECT_NE(sheet->Find("Close")->GetComponent<eng::ui::Button>(), nullptr);
}

}  // namespace

namespace {

// Drives one table of templates through the same steps: build, find each path, check the sprites,
// check the button wiring. What concerns only one template, such as the explain page's components
// and the diagram's piece order, follows after the loop.
TEST(MaouRoomLayout, TheBookTemplatesHoldEveryPathTheBooksAndThePageLookUp) {
    qeltest::ScreenHarness h;
    // The child list may be empty; such a template is still built and still has its sprites and
    // book buttons checked.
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
          "Heroes/Hero2/Image", "Heroes/Hero3/Image"}},
        {"Prefab/MaouRoom/MaouRoomBookEvolvePanel",
         {"Close", "Main/EvolveDiagramPanel", "Main/ItemListBarPanel", "Main/EvolveMonster/BG",
          "Main/EvolveMonster/Monster", "Main/EvolveMonster/Select", "Main/EvolveMonster/Lines/Even",
          "Main/EvolveMonster/Lines/Ver/Bore", "Main/EvolveMonster/Lines/Hor/Right"}},
        {"Prefab/MaouRoom/MaouRoomBookEvolveMaterialPanel",
         {"Close", "Main/Evolve/Monster", "Main/Evolve/Name/Name", "Main/Materials/Material/BG",
          "Main/Materials/Material/Base/Monster", "Main/Materials/Material/Materials/Slot0/Hero/Image",
          "Main/Materials/Material/Materials/Slot0/Hero/Level",
          "Main/Materials/Material/Materials/Slot0/Item/Image",
          "Main/Materials/Material/Materials/Slot0/Item/StarList"}}};
    for (const Template& t : templates) {
        // The failure text below prints only the child path, and paths such as "Close" occur in
        // several templates, so the trace adds which template was being checked.
        SCOPED_TRACE(t.path);
        eng::GameObject* root = eng::Instantiate(t.path);
        // Being in the test body, this ends the whole test: if one template cannot be built, those
        // after it in the table are not tried.
        ASSERT_NE(root, nullptr);
        for (const char* child : t.children) EXPECT_NE(root->Find(child), nullptr) << child;
        ExpectSpritesInTheirAtlases(*root);
        // Every book button carries the dispatcher bound to its own button.
        for (auto* button : root->GetComponentsInChildren<Qel::Room::MaouRoomBookButton>(true)) {
            // The dispatcher must refer to the button on its own object. One copied from another
            // button and still bound there would send that button's presses instead. Templates
            // without book buttons pass straight through.
            EXPECT_EQ(button->GetButton(), button->Owner().GetComponent<eng::ui::Button>())
                << button->Owner().HierarchyPath();
        }
    }
    // A second instance, since the ones made in the loop are out of reach once it ends.
    eng::GameObject* page = eng::Instantiate("Prefab/MaouRoom/MaouRoomBookExplainPanel");
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->Find("Center/Right/Monster/Evo/EvoGrid")->GetComponent<Qel::Room::MonsterEvolveView>(), nullptr);
    EXPECT_NE(page->Find("Top/Monster/Star")->GetComponent<Qel::MonsterStarView>(), nullptr);
    // The count is exact, so a button added to or removed from the page has to be reflected here.
    EXPECT_EQ(page->GetComponentsInChildren<Qel::Room::MaouRoomBookButton>(true).size(), 4u);
    // The diagram's cell: five vertical pieces from Normal to Bore, then Left and Right.
    eng::GameObject* diagram = eng::Instantiate("Prefab/MaouRoom/MaouRoomBookEvolvePanel");
    ASSERT_NE(diagram, nullptr);
    // Gathers the names of the vertical group's children first and then the horizontal group's, in
    // child order. The result is a flat list of 5 + 2 = 7 names.
    std::vector<std::string> pieces;
    for (const char* group : {"Ver", "Hor"})
        for (auto* c : diagram->Find(std::string("Main/EvolveMonster/Lines/") + group)->Children())
            pieces.push_back(c->Name());
    // Comparing whole vectors checks names, number and order at once, so an extra piece or two
    // swapped ones fail just as a missing one does.
    EXPECT_EQ(pieces, (std::vector<std::string>{"Normal", "HalfTop", "HalfBottom", "BoreDown", "Bore",
                                                "Left", "Right"}));
}

// Three parts: the sheets for hero, monster and item inside one status template, the dialog
// template, and the box panel's shop button. The room itself is filled only for that last part.
TEST(MaouRoomLayout, TheStatusSheetAndTheDialogHoldEveryPathTheirCodeReads) {
    qeltest::ScreenHarness h;
    eng::GameObject* status = eng::Instantiate("Prefab/MaouRoom/MaouRoomStatus");
    ASSERT_NE(status, nullptr);
    ExpectSpritesInTheirAtlases(*status);
    // Tests for both components on one object and accepts null, so a missing object gives a plain
    // failure instead of a crash.
    auto button = [&](eng::GameObject* o) {
        return o && o->GetComponent<eng::ui::Button>() &&
               o->GetComponent<Qel::Room::MaouRoomStatusButton>();
    };
    EXPECT_TRUE(button(status->Find("Close")));
    for (const char* sheet : {"Hero", "Monster", "Item"}) {
        SCOPED_TRACE(sheet);
        eng::GameObject* s = status->Find(sheet);
        ASSERT_NE(s, nullptr);
        // The shared sheet's lock button; the room binds its own handler to it.
        eng::GameObject* lockButton = s->Find("Center/Left/BG");
        // The pointer is tested before its component is read, so a missing lock button is reported
        // and the other checks for this sheet still run.
        EXPECT_TRUE(lockButton && lockButton->GetComponent<eng::ui::Button>());
        ASSERT_NE(s->Find("Center/Left"), nullptr);
        EXPECT_NE(s->Find("Center/Left")->GetComponent<eng::ui::Panel>(), nullptr);
        auto* lock = s->Find("Center/Left/Favorite")->GetComponent<eng::ui::Sprite>();
        ASSERT_NE(lock, nullptr);
        // The atlas is pinned by path because the two frame names below are looked up in it;
        // moving the sprite to another atlas means those frames must exist there too.
        EXPECT_EQ(lock->AtlasPath(), "UI/Puzzle/ItemAtlas");
        // The general sprite check covers only the frame the template has set at the moment. Both
        // lock frames are looked up by name here, so that either state can be shown.
        for (const char* frame : {"icon_lock_on", "icon_lock_off"})
            EXPECT_NE(lock->GetAtlas()->Find(frame), nullptr) << frame;
    }
    // Paths are relative to their sheet, and the failure text puts the two back together, as in
    // "Hero/Top/ID".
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
    // Each skill's lines stand under a heading naming the kind of skill, above its name.
    for (const auto& [skill, heading] : {std::pair{"Monster/Bottom/ASkill/", "スキル"},
                                         std::pair{"Monster/Bottom/PSkill/", "パッシブスキル"}}) {
        // The prefix ends in a slash, so "Monster/Bottom/ASkill/" yields the Heading and Name
        // objects side by side under the same parent. Their local positions can therefore be
        // compared directly.
        const eng::GameObject* title = status->Find(std::string(skill) + "Heading");
        const eng::GameObject* name = status->Find(std::string(skill) + "Name");
        ASSERT_TRUE(title && name) << skill;
        ASSERT_NE(title->GetComponent<eng::ui::Label>(), nullptr) << skill;
        EXPECT_EQ(title->GetComponent<eng::ui::Label>()->Text(), heading);
        // Positive when the heading is the higher of the two. A heading at y = -10 over a name at
        // y = -40 gives -10 - (-40) = 30, which lies within the 24 to 50 allowed below; with the
        // two swapped it would be -30 and fail.
        const float gap = title->LocalPosition().y - name->LocalPosition().y;
        EXPECT_GE(gap, 24.f) << skill << ": a line above the name, clear of it";
        EXPECT_LE(gap, 50.f) << skill << ": close enough to read as its heading";
    }
    // The exact number of star objects, counted as direct children.
    EXPECT_EQ(status->Find("Monster/Top/Star")->ChildCount(), 5);
    EXPECT_NE(status->Find("Monster/Center/Bottom/ExpObj")->GetComponent<eng::ui::ProgressBar>(),
              nullptr);
    auto* pips =
        status->Find("Monster/Center/Right/Evo/EvoGrid")->GetComponent<Qel::Room::MonsterEvolveView>();
    ASSERT_NE(pips, nullptr);
    // Each sprite reference in the evolve view has to be set, not just the view component itself.
    for (const auto& pip : pips->_evolveSprites) EXPECT_NE(pip.Get(), nullptr);

    eng::GameObject* dialog = eng::Instantiate("Prefab/MaouRoom/MaouRoomDialog");
    ASSERT_NE(dialog, nullptr);
    ExpectSpritesInTheirAtlases(*dialog);
    // The background carries a dialog button as well, so it needs the same two components as the
    // three real buttons.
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
    // This button lives in the box panel's layout and not in the dialog's, which is why a room
    // host is filled here.
    eng::GameObject* shop = host->Find("PhaseMain/BoxPanel/Buttons/ShopButton");
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->GetComponent<Qel::Room::MaouRoomDialogButton>(), nullptr);
}

// Takes the five composition templates one after another: main panel, cost slot, box window,
// confirmation panel and confirmation entry. ExpectPaths checks path and component together, and
// the separate lines cover what a path table cannot express, such as child counts and a sprite's
// frame.
TEST(MaouRoomLayout, TheCompositionTemplatesHoldEveryPathItsScreensRead) {
    qeltest::ScreenHarness h;
    eng::GameObject* panel = eng::Instantiate("Prefab/MaouRoom/MaouRoomCompose", nullptr);
    ASSERT_NE(panel, nullptr);
    using E = Expect;
    // The kind beside each path is the component looked up on it. "Top/Label/Button (1)" is a
    // literal object name, space and number included, and despite the name it is checked as a
    // sprite.
    ExpectPaths(*panel, {{"Top/BG", E::Button},
                         {"Top/MonsterData/Monster", E::Texture},
                         {"Top/MonsterData/StarGrid", E::Object},
                         {"Top/MonsterData/LevelLabel", E::Label},
                         {"Top/ItemGrid", E::Object},
                         {"Top/Button", E::Button},
                         {"Top/Label", E::Label},
                         {"Top/Label/Button (1)", E::Sprite},
                         {"Button/Button", E::Button},
                         {"Button/Label", E::Label},
                         {"Center/Experience/Fix/Value", E::Label},
                         {"Center/Experience/ExpObj", E::Bar},
                         {"Bottom/Exp/Value", E::Label},
                         {"Bottom/Cost/Value", E::Label}});
    // Both plates have the same three children, so the six full paths are put together from two
    // prefixes.
    for (const char* plate : {"Center/Befor/", "Center/After/"})
        for (const char* child : {"NameLabel", "ParamGrid/Level/Value", "ParamGrid/Attack/Value"})
            EXPECT_NE(panel->Find(std::string(plate) + child), nullptr) << plate << child;
    EXPECT_EQ(panel->Find("Top/MonsterData/StarGrid")->ChildCount(), 5);
    ExpectSpritesInTheirAtlases(*panel);

    eng::GameObject* slot = eng::Instantiate("Prefab/MaouRoom/MaouRoomComposeCost", nullptr);
    ASSERT_NE(slot, nullptr);
    // The button is on the slot's top object, whereas ExpectPaths looks up paths beneath the root,
    // so it is checked directly.
    EXPECT_NE(slot->GetComponent<eng::ui::Button>(), nullptr) << "the slot's own button";
    ExpectPaths(
        *slot,
        {{"BG", E::Sprite}, {"Back", E::Sprite}, {"Item", E::Texture}, {"StarGrid", E::Object}});
    // Pins the starting frame by name; the general sprite check would accept another frame as long
    // as the atlas had it.
    EXPECT_EQ(slot->Find("Back")->GetComponent<eng::ui::Sprite>()->SpriteName(), "plus");
    ExpectSpritesInTheirAtlases(*slot);

    eng::GameObject* window = eng::Instantiate("Prefab/MaouRoom/MaouRoomComposeBox", nullptr);
    ASSERT_NE(window, nullptr);
    ExpectPaths(*window, {{"Text/Num/Value", E::Label},
                          {"Text/Level/Value", E::Label},
                          {"Text/Exp/Value", E::Label},
                          {"Text/NowPower/Value", E::Label},
                          {"Text/NeedPower/Value", E::Label},
                          {"ExpObj", E::Bar}});
    ExpectSpritesInTheirAtlases(*window);

    eng::GameObject* check = eng::Instantiate("Prefab/MaouRoom/MaouRoomComposeCheckPanel", nullptr);
    ASSERT_NE(check, nullptr);
    ExpectPaths(*check, {{"ItemList", E::Object},
                         {"DecideBtn", E::Button},
                         {"CancelBtn", E::Button},
                         {"DecideBtn/Label", E::Label},
                         {"CancelBtn/Label", E::Label}});
    ExpectSpritesInTheirAtlases(*check);
    eng::GameObject* entry = eng::Instantiate("Prefab/MaouRoom/MaouRoomComposeCheck", nullptr);
    ASSERT_NE(entry, nullptr);
    ExpectPaths(*entry, {{"Item", E::Texture}, {"StarList", E::Object}});
    // The entry's stars hang under StarList and the panel's under StarGrid, but both must hold
    // five.
    EXPECT_EQ(entry->Find("StarList")->ChildCount(), 5);
    ExpectSpritesInTheirAtlases(*entry);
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
    // Finds an object's clip player and loads the clips from the player's own path, so the lookups
    // by clip name further down have something to search. It passes null through for a missing
    // object or player. It uses EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    auto clips = [](eng::GameObject* o) {
        auto* player = o ? o->GetComponent<eng::ui::ClipPlayer>() : nullptr;
        if (player) {
            EXPECT_TRUE(player->LoadClips(player->clipsPath)) << player->clipsPath;
        }
        return player;
    };
    // These paths are required of all three presentation objects; what belongs to a single one is
    // in the table below.
    const std::vector<std::string> common = {"Monster",         "WhiteEffectMonster",
                                             "Star/Item00",     "Star/Item03",
                                             "DataWindow/Name", "DataWindow/State/EXP/Obj"};
    // The key serves twice: it is the object's name under the animation panel and the name of its
    // main clip.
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
        // Iterates over pointers to the two lists, because a braced list of the vectors themselves
        // would copy them.
        for (const auto* list : {&common, &own})
            for (const std::string& path : *list) EXPECT_NE(root->Find(path), nullptr) << path;
        eng::ui::ClipPlayer* main = clips(root);
        ASSERT_NE(main, nullptr);
        // Root and clip must share a name, so renaming the object alone leaves this lookup empty.
        const eng::ui::AnimationClip* clip = main->Find(name);
        ASSERT_NE(clip, nullptr);
        // The evolution shows no level, so it is the one type that must do without the event and
        // whose label is not looked for.
        const bool levels = name != "EvolutionAnim";
        const bool calls = std::any_of(clip->events.begin(), clip->events.end(),
                                       [](const auto& e) { return e.method == "EventLevelup"; });
        // Equality checks both directions: MixAnim and SkillMixAnim have to call EventLevelup, and
        // EvolutionAnim must not.
        EXPECT_EQ(calls, levels);
        eng::GameObject* list = root->Find("ResourceList");
        ASSERT_NE(list, nullptr);
        // The slot count is compared with the manager's own constant, so a change to either side
        // has to be made in both.
        ASSERT_EQ(list->ChildCount(), Qel::Room::MaouRoomAnimManager::ResourceMaxCount);
        for (eng::GameObject* slot : list->Children()) {
            EXPECT_NE(slot->Find("Sprite"), nullptr);
            EXPECT_NE(slot->Find("WhiteEffectSprite"), nullptr);
            EXPECT_NE(slot->Find("Effect"), nullptr);
        }
        // The resource list has a clip player of its own, separate from the one on the
        // presentation's root, and its clips need loading in the same way.
        eng::ui::ClipPlayer* resources = clips(list);
        ASSERT_NE(resources, nullptr);
        for (const char* r : Qel::Room::MaouRoomAnimManager::kResourceClips)
            EXPECT_NE(resources->Find(r), nullptr) << r;
        if (levels) {
            // The lambda accepts a null object, so a missing label ends in the assertion below and
            // not in a crash.
            eng::ui::ClipPlayer* label = clips(root->Find("LevelUpLabel"));
            ASSERT_NE(label, nullptr);
            EXPECT_NE(label->Find("Levelup"), nullptr);
        }
    }
}

// Checks the conversion's confirmation and its box window from one table. Beyond paths and
// sprites, each button under the two roots must have a collider on its own object.
TEST(MaouRoomLayout, TheConversionTemplatesHoldEveryPathTheConversionLooksUp) {
    qeltest::ScreenHarness h;
    const std::vector<std::pair<const char*, std::vector<const char*>>> templates{
        {"Prefab/MaouRoom/MaouRoomConvertCheck",
         {"Check/ItemGrid", "Check/Power/Value", "Check/Exp/Value", "Check/Fix2",
          "Check/ButtonYes", "Check/ButtonYes/Label", "Check/ButtonNo", "Result/Power",
          "Result/Exp", "Result/Button", "LevelUpDialog/Button", "LevelUpDialog/OldLabel/Rank",
          "LevelUpDialog/OldLabel/Pick", "LevelUpDialog/OldLabel/PartyCost",
          "LevelUpDialog/NewLabel/Rank", "LevelUpDialog/NewLabel/Pick",
          "LevelUpDialog/NewLabel/PartyCost"}},
        {"Prefab/MaouRoom/MaouRoomConvertData",
         {"Text/Num/Value", "Text/Power/Value", "Text/Exp/Value", "Text/Rank/Now",
          "Text/Rank/Next", "Text/Rank/Bar", "ClearButton", "DecisionButton"}}};
    // Both templates hold paths ending in the same words, such as "Exp/Value", so the trace on the
    // next line tells their failures apart.
    for (const auto& [path, children] : templates) {
        SCOPED_TRACE(path);
        eng::GameObject* root = eng::Instantiate(path);
        ASSERT_NE(root, nullptr);
        for (const char* child : children) EXPECT_NE(root->Find(child), nullptr) << child;
        ExpectSpritesInTheirAtlases(*root);
        // Every button takes a touch where it shows.
        for (auto* button : root->GetComponentsInChildren<eng::ui::Button>(true))
            EXPECT_NE(button->Owner().GetComponent<eng::BoxCollider2D>(), nullptr)
                << button->Owner().HierarchyPath();
    }
    eng::GameObject* data = eng::Instantiate("Prefab/MaouRoom/MaouRoomConvertData");
    ASSERT_NE(data, nullptr);
    // The loop only showed that this path exists; the rank bar must also be a progress bar.
    EXPECT_NE(data->Find("Text/Rank/Bar")->GetComponent<eng::ui::ProgressBar>(), nullptr);
}

// Works in two stages: each template is checked alone from the table, then a filled room shows
// that two of them sit where the screen expects them.
TEST(MaouRoomLayout, TheSkillInheritancePanelSlotAndBoxWindowHoldWhatTheScreenLooksUp) {
    qeltest::ScreenHarness h;
    struct Template {
        const char* path;
        std::vector<const char*> children;
        // Kept apart from children because each entry here must also carry a button and a
        // collider.
        std::vector<const char*> buttons;
    };
    const std::vector<Template> templates{
        {"Prefab/MaouRoom/MaouRoomSkillCompose",
         {"Top/MonsterData/StarGrid", "Top/MonsterData/Monster", "Top/MonsterData/LevelLabel",
          "Top/ItemGrid", "Top/Button/Label", "Center/Befor/NameBG", "Center/Befor/NameLabel",
          "Center/Befor/ParamGrid/Plus", "Center/Befor/ParamGrid/Attack/Value",
          "Center/Befor/ParamGrid/Level/Value", "Center/Befor/ParamGrid/Turn/Value",
          "Center/After/NameBG", "Center/After/ParamGrid/Turn/Value", "Center/Arrow",
          "Center/SkillExperience/Fix/Value", "Center/PlusExperience/Fix/Value",
          "Center/PlusExperience/ExpObj", "Bottom/Valid/Cost", "Bottom/Invalid/Label",
          "Button/Label", "WarnBG", "WarnPanel/Text/TopLabel", "WarnPanel/Text/BottomLabel",
          "WarnPanel/Text/Fix", "WarnPanel/ItemList"},
         {"Top/MonsterData", "Top/Button", "Button", "WarnPanel/ButtonNo", "WarnPanel/ButtonYes"}},
        {"Prefab/MaouRoom/MaouRoomSkillComposeCost",
         {"StarGrid", "Item", "Image/Monster", "Image/Item", "LevelLabel"},
         {""}},
        {"Prefab/MaouRoom/MaouRoomSkillComposeBox",
         {"Text/Num/Value", "Text/Plus/Value", "Text/Skill/Value", "Text/Use/Value"},
         {"ClearButton", "DecisionButton"}}};
    for (const Template& t : templates) {
        SCOPED_TRACE(t.path);
        eng::GameObject* root = eng::Instantiate(t.path);
        ASSERT_NE(root, nullptr);
        for (const char* child : t.children) EXPECT_NE(root->Find(child), nullptr) << child;
        for (const char* b : t.buttons) {
            // An entry with no characters stands for the template's own top object, which is taken
            // without a path lookup. Another entry, such as "Top/Button", is found below the root.
            eng::GameObject* o = *b ? root->Find(b) : root;
            ASSERT_NE(o, nullptr) << b;
            EXPECT_NE(o->GetComponent<eng::ui::Button>(), nullptr) << b;
            // Button and collider are asked of the same object, so a collider placed on a child
            // does not count.
            EXPECT_NE(o->GetComponent<eng::BoxCollider2D>(), nullptr) << b;
        }
        ExpectSpritesInTheirAtlases(*root);
    }
    eng::GameObject* panel = eng::Instantiate("Prefab/MaouRoom/MaouRoomSkillCompose");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->Find("Center/PlusExperience/ExpObj")->GetComponent<eng::ui::ProgressBar>(),
              nullptr);
    EXPECT_NE(panel->Find("WarnPanel")->GetComponent<eng::ui::Panel>(), nullptr);
    EXPECT_NE(panel->Find("Top/ItemGrid")->GetComponent<eng::ui::Grid>(), nullptr);
    // The warning row: five box cells.
    eng::GameObject* row = panel->Find("WarnPanel/ItemList");
    // Fatal, so the loop below cannot pass by running over an empty or short row.
    ASSERT_EQ(row->ChildCount(), 5);
    for (eng::GameObject* cell : row->Children()) {
        EXPECT_NE(cell->Find("StarGrid"), nullptr);
        EXPECT_NE(cell->Find("Image"), nullptr);
    }
    // Both sit where the screen finds them in the room.
    eng::GameObject* host = eng::GameObject::Create("MaouRoomPanel");
    ASSERT_NE(Qel::Room::MaouRoomPanelManager::FillHost(host), nullptr);
    // The path goes one level into the template, to its Top, so an empty SkillCompose placeholder
    // under the phase panel would not be enough. The box window is checked the same way through
    // its ClearButton.
    EXPECT_NE(host->Find("PhaseMain/SkillComposePanel/SkillCompose/Top"), nullptr);
    EXPECT_NE(host->Find("PhaseMain/BoxPanel/SkillComposeDataPanel/SkillComposeBox/ClearButton"),
              nullptr);
}
