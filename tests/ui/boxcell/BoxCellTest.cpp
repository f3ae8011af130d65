// The box cell on screen: level labels and their colours, backgrounds and tints, the
// convert label, the plus badge, dig mode, skill labels and the event-special view, on a
// cell object built like the template with fakes for the screens above.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "domain/GlobalData.h"
#include "domain/HeroEventTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/UiComponents.h"
#include "masterdata/MasterCsvManager.h"
#include "support/EngineHarness.h"
#include "ui/MonsterStarView.h"
#include "ui/SharedUiComponents.h"
#include "ui/boxcell/BoxObjData.h"

namespace {

using domaintest::Cells;
using domaintest::Csv;
using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Domain::Box::BoxEntry;
using Qel::UI::BoxObjData;

// Keeps the number it was given; -1 means Init has not been called.
struct FakeRoom : Qel::UI::BoxRoomSelectHandler {
    int num = -1;
    void Init(eng::Component*, int n) override { num = n; }
};
// Remembers which component was handed over as the chooser, so that a test can compare its
// address.
struct FakeDig : Qel::UI::BoxDigSelectHandler {
    eng::Component* chooser = nullptr;
    void Initialize(eng::Component*, int) override {}
    void InitGachaSelectBox(eng::Component* dig) override { chooser = dig; }
};
// Stands for the event view and records the calls made on it. It starts as shown, so finding it
// hidden proves that the cell called Hide.
struct FakeEventView : Qel::UI::BoxEventEffectView {
    std::vector<int> data;
    bool shown = true;
    float depth = 0;
    void SetData(int e, int d, int m) override { data = {e, d, m}; }
    void Display() override { shown = true; }
    void Hide() override { shown = false; }
    void ClearData() override { data.clear(); }
    void DisplayAlpha() override {}
    void HideAlpha() override {}
    void ChangeDepth(float d) override { depth = d; }
};
// Starts at -1 so that a real count of 0 can be told from no call at all.
struct FakeEvolve : Qel::UI::BoxEvolveView {
    int current = -1, max = -1;
    void SetData(int c, int m) override { current = c, max = m; }
    void SetActiveGrid() override {}
};

// monster.csv columns read here.
Cells MonsterRow(int id, int blockLv, int evoCur, int evoMax, int skill = 0, int cost = 6) {
    // Columns 6 and 7 hold the maximum and the current evolution, the reverse of the parameter
    // order. Column 10 refers to a row of the skill table loaded in SetUp.
    return {{0, std::to_string(id)},
            {1, "Nijiri"},
            {2, "Normal"},
            {3, "m" + std::to_string(id)},
            {4, std::to_string(blockLv)},
            {5, "3"},
            {6, std::to_string(evoMax)},
            {7, std::to_string(evoCur)},
            {8, "1"},
            {9, "100"},
            {10, std::to_string(skill)},
            {12, std::to_string(cost)},
            {14, "10"},
            {21, "1"},
            {22, "1"}};
}

// Gives each test fresh global data and a small set of master tables, and builds cells on demand.
// The pointers to the fakes refer to the cell made last.
class BoxCellTest : public ::testing::Test {
protected:
    // The singletons outlive a single test, so they are destroyed before being filled again. The
    // harness is a member and therefore exists before this runs. A failed table load is fatal and
    // keeps the test body from running on incomplete data.
    void SetUp() override {
        eng::ui::RegisterUiComponents();
        Qel::RegisterSharedUiComponents();  // the template's star row
        Qel::Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        auto& m = MasterCsvManager::Instance();
        // Monster 1 is fully evolved (3 of 3) and has skill 10; monster 2 stands at 2 of 3.
        // Monsters 3 and 4 have block levels 0 and 6, for the background fallbacks.
        ASSERT_TRUE(
            m.LoadMasterCsvMonster(Csv(27, {MonsterRow(1, 4, 3, 3, 10), MonsterRow(2, 4, 2, 3),
                                            MonsterRow(3, 0, 0, 0), MonsterRow(4, 6, 0, 0)})));
        ASSERT_TRUE(m.LoadMasterCsvMonsterSkill(Csv(35, {{{0, "10"}, {2, "ファイアボール"}}})));
        using H = domaintest::HeroCols;
        // Hero 5 carries dig skill 2 in column 12 along with known defence and HP; hero 6 is given
        // no skill. No other hero id exists, which the background test uses with id 99.
        ASSERT_TRUE(m.LoadMasterCsvHero(Csv(
            H::fields, {domaintest::Hero(5, "UR", {{H::defense, "120"}, {H::hp, "300"}, {12, "2"}}),
                        domaintest::Hero(6, "R")})));
        // The name has five characters, one more than a skill label shows.
        ASSERT_TRUE(m.LoadMasterCsvDigSkill(Csv(6, {{{0, "2"}, {2, "掘削名人改"}}})));
        ASSERT_TRUE(m.LoadMasterCsvBait(Csv(12, {{{0, "3"}, {2, "bait"}, {5, "2"}, {7, "1"}}})));
    }
    // Runs before the fixture's members are destroyed, so the cell and the harness are still alive
    // while the singletons go.
    void TearDown() override {
        Qel::Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
    }

    // The cell template's objects, as the box screens' template lays them out.
    eng::GameObject* MakeCell() {
        // Names and nesting matter, because the cell finds its parts by path. Whatever is added
        // here has to match the real prefab, whose paths the last test checks.
        auto* cell = eng::GameObject::Create("Cell");
        cell->AddComponent<eng::ui::Sprite>();
        cell->AddComponent<eng::ui::Button>();
        room = cell->AddComponent<FakeRoom>();
        dig = cell->AddComponent<FakeDig>();
        const auto child = [](eng::GameObject* parent, const char* name) {
            return eng::GameObject::Create(name, parent);
        };
        // The parent and its first child share a name; the child is reached as "Check/Check".
        auto* check = child(cell, "Check");
        child(check, "Check")->AddComponent<eng::ui::Sprite>();
        child(check, "Frame")->AddComponent<eng::ui::Sprite>();
        for (const char* name : {"Over", "Limit", "WhiteMask", "RecipeHeroSelectFrame"})
            child(cell, name);
        child(cell, "Image")->AddComponent<eng::ui::TextureWidget>();
        auto* starGrid = child(cell, "StarGrid");
        stars = starGrid->AddComponent<Qel::MonsterStarView>();
        for (int i = 0; i < Qel::MonsterStarView::STAR_OBJECT_NUM; ++i)
            stars->_starSprites.emplace_back(
                child(starGrid, "Star")->AddComponent<eng::ui::Sprite>());
        evolve = child(cell, "EvoGrid")->AddComponent<FakeEvolve>();
        for (const char* name :
             {"Attribute", "Favorite", "Equip", "DigSkillIcon", "KeyHeroIcon", "Evolvable"})
            child(cell, name)->AddComponent<eng::ui::Sprite>();
        auto* convert = child(cell, "Convert");
        convert->AddComponent<eng::ui::Sprite>();
        child(convert, "Label")->AddComponent<eng::ui::Label>();
        for (const char* name : {"Level", "Skill", "Rarity"})
            child(cell, name)->AddComponent<eng::ui::Label>();
        auto* plus = child(cell, "Plus");
        child(plus, "Frame")->AddComponent<eng::ui::Sprite>();
        child(plus, "Fix")->AddComponent<eng::ui::Label>();
        child(plus, "Value")->AddComponent<eng::ui::Label>();
        return cell;
    }

    // Builds an entry that is neither a favourite nor has plus values. The tests use kind "1" for
    // heroes, "2" for monsters and other kinds for items. Numbers are stored as text, as the
    // entry's fields expect. The default level 1 is well below the cap of 30.
    std::shared_ptr<BoxEntry> Entry(const char* kind, int id, int lv = 1, int cap = 30) {
        auto e = std::make_shared<BoxEntry>();
        e->boxkind = kind;
        e->id = std::to_string(id);
        e->lv = std::to_string(lv);
        e->lvlimit = std::to_string(cap);
        e->favoriteflg = "0";
        e->plus = "0";
        e->plusexp = "0";
        return e;
    }

    // Replaces the current object and cell, so labels, sprites and fakes fetched earlier belong to
    // the previous cell and must be fetched again. The caller can keep its own pointer to the
    // entry, which is shared with the cell.
    BoxObjData& Make(std::shared_ptr<BoxEntry> entry,
                     const eng::GameObject* eventTemplate = nullptr) {
        object = MakeCell();
        cell = std::make_unique<BoxObjData>();
        cell->Initialize(object, std::move(entry), eventTemplate);
        return *cell;
    }
    // The path must exist under the current object and carry a label, since the result is
    // dereferenced directly.
    eng::ui::Label& Label(const char* path) {
        return *object->Find(path)->GetComponent<eng::ui::Label>();
    }
    // An empty path means the cell's own sprite, its background.
    eng::ui::Sprite& Sprite(const char* path) {
        return *(path[0] ? object->Find(path) : object)->GetComponent<eng::ui::Sprite>();
    }
    // Reads the object's own active flag; a hidden parent does not make this false.
    bool Shown(const char* path) { return object->Find(path)->ActiveSelf(); }

    // Compares each channel with a small tolerance, since tints are products of floats. The text
    // names the case in the failure message.
    static void ExpectColor(eng::Color actual, eng::Color expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
    }

    // Declared before the cell, so it is destroyed after it and the engine outlives the cell's
    // model.
    qeltest::EngineHarness harness;
    eng::GameObject* object = nullptr;
    std::unique_ptr<BoxObjData> cell;
    FakeRoom* room = nullptr;
    FakeDig* dig = nullptr;
    Qel::MonsterStarView* stars = nullptr;
    // Counts the stars whose own object is active; the row keeps its full number of sprites and
    // hides the surplus.
    int ShownStars() const {
        int n = 0;
        for (const auto& s : stars->_starSprites) n += s->gameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    FakeEvolve* evolve = nullptr;
};

// Being at the level cap is not enough for "MAX": the monster must be fully evolved too. Monster 2
// at level 30 keeps its number but cycles through another set of colours, and one level below the
// cap the label stays white.
TEST_F(BoxCellTest, LevelLabelsAtTheCapCycleTheirColours) {
    struct Case {
        int id, lv;
        const char* text;
        const std::vector<eng::Color>* cycle;  // null: white, still
    };
    for (const Case& c : std::vector<Case>{{1, 30, "MAX", &BoxObjData::levelAndEvolveMaxTextColors},
                                           {2, 30, "Lv.30", &BoxObjData::levelMaxTextColors},
                                           {1, 29, "Lv.29", nullptr}}) {
        SCOPED_TRACE(c.text);
        Make(Entry("2", c.id, c.lv));
        EXPECT_EQ(Label("Level").Text(), c.text);
        // Twelve frames of 30 ms reach the second colour of the cycle.
        for (int i = 0; i < 12; ++i) cell->ProcessUpdateColor(30.f);
        ExpectColor(Label("Level").GetColor(), c.cycle ? (*c.cycle)[1] : eng::Color::White(),
                    c.text);
        EXPECT_FALSE(Shown("Rarity"));
    }
    EXPECT_EQ(ShownStars(), 3);
    EXPECT_EQ(evolve->current, 3);  // the last cell: monster 1
    EXPECT_EQ(evolve->max, 3);
    EXPECT_TRUE(Shown("Image"));
}

// Covers the ordinary case and the fallbacks: block levels 0 and 6 both give the plain "Block", a
// hero without a table row gets the lowest panel, and kinds other than hero and monster get
// "BlockWhite".
TEST_F(BoxCellTest, BackgroundsFollowBlockLevelRarityAndKind) {
    struct Case {
        const char* kind;
        int id;
        const char* bg;
    };
    for (const Case& c : std::vector<Case>{{"2", 1, "name_Square_lightblue"},
                                           {"2", 3, "Block"},
                                           {"2", 4, "Block"},
                                           {"1", 5, "rarity_panel04"},
                                           {"1", 6, "rarity_panel02"},
                                           {"1", 99, "rarity_panel01"},
                                           {"3", 3, "BlockWhite"},
                                           {"7", 3, "BlockWhite"}}) {
        Make(Entry(c.kind, c.id));
        EXPECT_EQ(cell->GetBGColor(), c.bg) << c.kind << "/" << c.id;
    }
    // The item cell: "BlockWhite" tinted grey, darkened by 0.35 on top.
    Make(Entry("3", 3));
    const float grey = 130.f / 255.f;
    ExpectColor(Sprite("").GetColor(), {grey, grey, grey, 1}, "item");
    cell->UpdateColor(true);
    // Darkening multiplies the item's own grey instead of replacing it: 0.35 * 130 / 255 is about
    // 0.18. A monster's background is white, so there the dark colour comes out unchanged.
    ExpectColor(Sprite("").GetColor(), {0.35f * grey, 0.35f * grey, 0.35f * grey, 1}, "dark item");
    EXPECT_FALSE(Shown("Level"));
    EXPECT_FALSE(Shown("Attribute"));
    Make(Entry("2", 1));
    cell->UpdateColor(true);
    ExpectColor(Sprite("").GetColor(), BoxObjData::kDarkColor, "dark monster");
    // The button's hover colour has to follow the darkening, or pointing at the cell would light
    // it up again; 0.28 is 0.8 of 0.35.
    ExpectColor(object->GetComponent<eng::ui::Button>()->hover, {0.28f, 0.28f, 0.28f, 1}, "hover");
    cell->UpdateColor(false);
    ExpectColor(Sprite("").GetColor(), eng::Color::White(), "bright monster");
}

// The two-digit 10 is moved three units to the left, while 9 stands at the origin.
TEST_F(BoxCellTest, TheConvertLabelShiftsForTen) {
    Make(Entry("2", 1));
    auto* label = object->Find("Convert/Label");
    cell->SetConvertActive(true, 10);
    EXPECT_TRUE(Shown("Convert"));
    EXPECT_EQ(Label("Convert/Label").Text(), "10");
    EXPECT_EQ(label->LocalPosition().x, -3.f);
    // Going from 10 back to 9 on the same cell checks that the shift is undone and not left over.
    cell->SetConvertActive(true, 9);
    EXPECT_EQ(Label("Convert/Label").Text(), "9");
    EXPECT_EQ(label->LocalPosition().x, 0.f);
    // Switching the label off also empties its text.
    cell->SetConvertActive(false, -1);
    EXPECT_FALSE(Shown("Convert"));
    EXPECT_EQ(Label("Convert/Label").Text(), "");
}

// The badge needs both values: plus 2 without experience stays hidden, and so does experience 5
// with plus 0.
TEST_F(BoxCellTest, ThePlusBadgeNeedsPlusExperienceAndBlinks) {
    auto entry = Entry("2", 1);
    entry->plus = "2";
    Make(entry);
    EXPECT_FALSE(cell->Plus().Active());
    entry = Entry("2", 1);
    entry->plus = "2";
    entry->plusexp = "5";
    Make(entry);
    ASSERT_TRUE(cell->Plus().Active());
    EXPECT_EQ(Label("Plus/Value").Text(), "2");
    float lowest = 1.f;
    // Seven steps fade the badge down to half its alpha and seven more bring it back. The first
    // half is read from "Fix" and the second from "Value", so both labels must blink.
    for (int i = 0; i < 7; ++i) {
        cell->Plus().Process();
        lowest = std::min(lowest, Label("Plus/Fix").Alpha());
    }
    EXPECT_NEAR(lowest, 0.5f, 1e-4);
    for (int i = 0; i < 7; ++i) cell->Plus().Process();
    EXPECT_NEAR(Label("Plus/Value").Alpha(), 1.f, 1e-4);
    entry = Entry("2", 1);
    entry->plusexp = "5";  // plus 0
    Make(entry);
    EXPECT_FALSE(cell->Plus().Active());
}

TEST_F(BoxCellTest, DigModeChoosesOnlyHeroesThatAreNoFavourites) {
    FakeRoom screen;  // stands for the dig screen
    struct Case {
        const char* kind;
        int id;
        const char* favourite;
        bool enabled;
    };
    for (const Case& c : std::vector<Case>{{"1", 5, "0", true},
                                           {"1", 5, "1", false},
                                           {"2", 1, "0", false},
                                           {"3", 3, "0", false}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " fav " << c.favourite);
        auto entry = Entry(c.kind, c.id);
        entry->favoriteflg = c.favourite;
        Make(entry);
        // Swaps the handlers on the cell: the room's is switched off and the dig one switched on,
        // even when the entry may not be chosen. The screen is passed along as the chooser.
        cell->SetGachaButtonEnabled(&screen);
        EXPECT_EQ(object->GetComponent<eng::ui::Button>()->IsEnabled(), c.enabled);
        EXPECT_FALSE(room->Enabled());
        EXPECT_TRUE(dig->Enabled());
        EXPECT_EQ(dig->chooser, &screen);
        // Disabled shows the button's disabled tint: 0.6 of the darkened background.
        const float base = c.kind[0] == '3' ? 130.f / 255.f : 1.f;
        // For a monster or a favourite hero this is 1 * 0.35 * 0.6 = 0.21; for the grey item it is
        // about 0.107.
        EXPECT_NEAR(Sprite("").GetColor().r, c.enabled ? base : base * 0.35f * 0.6f, 1e-4);
    }
    // Leaving dig mode has to restore the room handler and silence the dig one, so that a click
    // does not reach both.
    cell->SetButtonEnabled(true);
    EXPECT_TRUE(room->Enabled());
    EXPECT_FALSE(dig->Enabled());
    cell->MonsterChangeInit(&screen, 7);
    EXPECT_EQ(room->num, 7);
}

// Counting characters matters because each of these Japanese characters takes three bytes in
// UTF-8; a cut after four bytes would split the second one. Shorter names pass unchanged.
TEST_F(BoxCellTest, SkillLabelsAreCutByCharactersAndDimmedForFavourites) {
    EXPECT_EQ(BoxObjData::CutCharacters("ファイアボール", 4), "ファイア");
    EXPECT_EQ(BoxObjData::CutCharacters("abc", 4), "abc");
    EXPECT_EQ(BoxObjData::CutCharacters("なし", 4), "なし");

    const eng::Color yellow = BoxObjData::kSkillColor;
    struct Case {
        int hero;
        const char* favourite;
        const char* text;
        eng::Color color;
    };
    // A favourite's label is dimmed to 0.6 of its colour. A hero without a dig skill shows a
    // placeholder text in dimmed white instead of yellow.
    for (const Case& c : std::vector<Case>{{5, "0", "掘削名人", yellow},
                                           {5, "1", "掘削名人", {0.6f, 0.6f, yellow.b * 0.6f, 0}},
                                           {6, "1", "なし", {0.6f, 0.6f, 0.6f, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.hero << " fav " << c.favourite);
        auto entry = Entry("1", c.hero);
        entry->favoriteflg = c.favourite;
        Make(entry);
        cell->UpdateSkillLabel();
        EXPECT_TRUE(Shown("Skill"));
        EXPECT_EQ(Label("Skill").Text(), c.text);
        // Setting the label leaves it fully transparent, which is why the expected alpha is 0
        // whatever the case says. It becomes visible through UpdateGachaBoxLabel.
        ExpectColor(Label("Skill").GetColor(), {c.color.r, c.color.g, c.color.b, 0}, "skill");
        // The argument is the skill label's share of a cross-fade: at 1 the skill is opaque and
        // the level label is gone.
        cell->UpdateGachaBoxLabel(1.f);
        EXPECT_EQ(Label("Skill").Alpha(), 1.f);
        EXPECT_EQ(Label("Level").Alpha(), 0.f);
    }
    Make(Entry("2", 1));  // a monster's active skill, cut the same way
    cell->UpdateSkillLabel();
    EXPECT_EQ(Label("Skill").Text(), "ファイア");
}

TEST_F(BoxCellTest, SortLabelsShowTheSortedValue) {
    Make(Entry("1", 5, 3));
    EXPECT_EQ(Label("Rarity").Text(), "超絶R");
    EXPECT_EQ(ShownStars(), 0);  // heroes show their rarity as text only
    // The value matches the defence of 120 plus the HP of 300 from the hero's row.
    cell->UpdateParameterLabel(BoxObjData::SortType::Attack);
    EXPECT_EQ(Label("Level").Text(), "強：420");
    // Sorting by cost has no value to show for a hero, so the label returns to the level instead
    // of keeping the previous number.
    cell->UpdateParameterLabel(BoxObjData::SortType::Cost);
    EXPECT_EQ(Label("Level").Text(), "Lv.3");

    // A monster at its cap is used on purpose: its level label would cycle colours, and that must
    // stop while another value is shown.
    Make(Entry("2", 1, 30));
    cell->UpdateParameterLabel(BoxObjData::SortType::Cost);
    EXPECT_EQ(Label("Level").Text(), "コ：6");
    ExpectColor(Label("Level").GetColor(), eng::Color::White(), "cost");
    // 300 ms is close to the 360 ms that reach the second colour elsewhere, so a cycle still
    // running would be likely to show here.
    cell->ProcessUpdateColor(300.f);
    ExpectColor(Label("Level").GetColor(), eng::Color::White(), "paused");
    // Returning to the level brings back both the text and the colour cycle.
    cell->UpdateParameterLabel(BoxObjData::SortType::Level);
    EXPECT_EQ(Label("Level").Text(), "MAX");
    for (int i = 0; i < 12; ++i) cell->ProcessUpdateColor(30.f);
    EXPECT_NE(Label("Level").GetColor(), eng::Color::White());

    Make(Entry("3", 3));
    // Items have no value to sort by, so the label's text must be left alone; the marker text
    // would reveal any write.
    Label("Level").SetText("kept");
    cell->UpdateParameterLabel(BoxObjData::SortType::Attack);
    EXPECT_EQ(Label("Level").Text(), "kept");
}

TEST_F(BoxCellTest, MonsterCellsGetTheEventViewFromTheTemplate) {
    // The type must be registered before the template is copied into the cell.
    eng::ComponentRegistry::Register<FakeEventView>("FakeEventView");  // templates copy it
    auto* eventTemplate = eng::GameObject::Create("Template");
    eventTemplate->AddComponent<FakeEventView>();
    Make(Entry("2", 1), eventTemplate);
    auto* view = dynamic_cast<FakeEventView*>(cell->GetEventEffectView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject()->Parent(), object);
    EXPECT_EQ(view->gameObject()->Name(), "EventSpecialEffectView");
    EXPECT_EQ(view->depth, BoxObjData::kEventViewDepth);
    // The view is created hidden and appears once SetEventEffect supplies its data.
    EXPECT_FALSE(view->shown);
    cell->SetEventEffect(8, 2);
    // The caller passes two values; the third is added by the cell itself.
    EXPECT_EQ(view->data, (std::vector<int>{8, 2, 1}));
    EXPECT_TRUE(view->shown);
    // Clear empties the view and lets go of it, hides the object and resets the background. The
    // fake is read right afterwards, so its object still has to exist at that point.
    cell->Clear();
    EXPECT_TRUE(view->data.empty());
    EXPECT_EQ(cell->GetEventEffectView(), nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(cell->GetBGColor(), "BlockWhite");
    cell->SetEventEffect(8, 2);  // no view: nothing happens

    // The template alone does not bring a view: a hero cell gets none.
    Make(Entry("1", 5), eventTemplate);
    EXPECT_EQ(cell->GetEventEffectView(), nullptr);
}

// The blink is suspended from the start, so the first 30 ms leave the alpha at 1. Once shown, 48
// frames of 30 ms fade the mark to 0, and hiding it pauses the blink again.
TEST_F(BoxCellTest, TheEvolvableMarkBlinksOnlyWhileShown) {
    Make(Entry("2", 2));
    auto& mark = Sprite("Evolvable");
    cell->ProcessUpdateEvolvableAlphaAnimation(30.f);
    EXPECT_EQ(mark.Alpha(), 1.f);  // suspended until first shown
    cell->SetActiveEvolvable(true);
    for (int i = 0; i < 48; ++i) cell->ProcessUpdateEvolvableAlphaAnimation(30.f);
    EXPECT_NEAR(mark.Alpha(), 0.f, 1e-4);
    cell->SetActiveEvolvable(false);
    EXPECT_TRUE(cell->IsEvolvableBlinkPaused());
    EXPECT_FALSE(Shown("Evolvable"));
}

TEST_F(BoxCellTest, FavouritesAndPartyMarksFollowTheSharedEntry) {
    auto entry = Entry("2", 1);
    entry->partyflg = "1";
    Make(entry);
    EXPECT_TRUE(Shown("Equip"));
    EXPECT_FALSE(Shown("Favorite"));
    // The clone shares the entry instead of copying it, so a favourite set through the cell is
    // seen by the clone without a further call.
    auto copy = cell->Clone();
    cell->SetFavoriteActive("1");
    EXPECT_TRUE(Shown("Favorite"));
    EXPECT_TRUE(copy->IsFavorite());
    // Resets the selection marks and the button but keeps the party mark, which comes from the
    // entry.
    cell->ClearDisplay();
    EXPECT_TRUE(Shown("Equip"));
    EXPECT_FALSE(Shown("Check"));
    EXPECT_FALSE(object->GetComponent<eng::ui::Button>()->IsEnabled());
}

}  // namespace

namespace {

// Checks the real prefab against the same paths that MakeCell builds by hand, then runs a cell on
// it. This keeps the other tests honest: a part renamed in the prefab fails here although the
// fakes still pass.
TEST_F(BoxCellTest, TheCellTemplateHoldsEveryPartTheCellBinds) {
    eng::GameObject* templ = eng::Instantiate("Prefab/UI/BoxCell");
    ASSERT_NE(templ, nullptr);
    for (const char* path : {"Check",      "Check/Check",   "Check/Frame", "Over",
                             "Limit",      "WhiteMask",     "Image",       "StarGrid",
                             "EvoGrid",    "Attribute",     "Favorite",    "Equip",
                             "Convert",    "Convert/Label", "Level",       "Skill",
                             "Rarity",     "Plus",          "Plus/Frame",  "Plus/Fix",
                             "Plus/Value", "DigSkillIcon",  "KeyHeroIcon", "RecipeHeroSelectFrame",
                             "Evolvable"})
        EXPECT_NE(templ->Find(path), nullptr) << path;
    BoxObjData model;
    model.Initialize(templ, Entry("2", 1, 30));
    model.SetButtonEnabled(true);
    EXPECT_EQ(templ->Find("Level")->GetComponent<eng::ui::Label>()->Text(), "MAX");
    EXPECT_EQ(model.GetBGColor(), "name_Square_lightblue");
    EXPECT_TRUE(templ->GetComponent<eng::ui::Button>()->IsEnabled());
    EXPECT_FALSE(model.Plus().Active());

    // The star row shows the rank; a hero shows none.
    auto* stars = templ->Find("StarGrid")->GetComponent<Qel::MonsterStarView>();
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stars->_starSprites.size(), 5u);
    // A star reference may be empty, so it is checked before its owner is asked.
    auto shown = [&] {
        int n = 0;
        for (const auto& star : stars->_starSprites) n += star.Get() && star->Owner().ActiveSelf();
        return n;
    };
    // Without a rank above 0, the comparison below could pass with no star shown at all.
    ASSERT_GT(model.GetRank(), 0);
    EXPECT_EQ(shown(), model.GetRank());
    // Reuses the same object, so the stars shown for the monster have to be hidden again. Hero 1
    // has no row in the table, and the cell must cope with that as well.
    model.Initialize(templ, Entry("1", 1));
    EXPECT_EQ(shown(), 0);
}

}  // namespace
