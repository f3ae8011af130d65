// The parameter sheet: the monster cards' numbers compared with the reference card and
// coloured where they differ, the hero and item faces, the faces and views it shows, and the
// widgets it binds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "domain/BoxEntryModel.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_room/party/MaouRoomParameter.h"

namespace {

using Qel::Room::ItemObjects;
using Qel::Room::MaouRoomParameter;
using Compare = MaouRoomParameter::ParameterCompare;
using ParamType = MaouRoomParameter::ParameterType;
using View = MaouRoomParameter::MonsterParameter;
using Data = MaouRoomParameter::ParameterData;

// The object at `path` under `root`, made with its missing parents.
eng::GameObject* Make(eng::GameObject* root, std::string_view path) {
    // Walks down one path part at a time and reuses a child that exists. After "Item/Top/Star/1",
    // the path "Item/Top/Star/2" creates just the last object, so paths with common parents end up
    // in one tree. An empty path returns the root.
    eng::GameObject* at = root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string part(path.substr(0, slash));
        eng::GameObject* next = at->Find(part);
        at = next ? next : eng::GameObject::Create(part, at);
        // The last part has no slash and must end the loop here: npos + 1 wraps to 0, so `substr`
        // would hand back the same path and the loop would never finish.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

// Builds the widgets of one monster card under `card`. "Top/Name" carries the sprite of the name
// plate and its child, also called "Name", the label; in the same way each skill's "Level" label
// hangs below that skill's name label.
void MakeCard(eng::GameObject* root, std::string_view card) {
    const std::string base(card);
    Make(root, base + "/Top/Name")->AddComponent<eng::ui::Sprite>();
    for (const char* label :
         {"/Top/Name/Name", "/Top/Cost/Value", "/Center/Attack/Value", "/Center/Level/Value",
          "/Bottom/ASkill/Name", "/Bottom/ASkill/Name/Level", "/Bottom/PSkill/Name",
          "/Bottom/PSkill/Name/Level"})
        Make(root, base + label)->AddComponent<eng::ui::Label>();
    // A plain object without a component. On the compare cards it is the separator that is
    // switched with the skill level.
    Make(root, base + "/Lines/2");
}

class ParameterTest : public ::testing::Test {
protected:
    // The whole tree has to exist before StartInitialize, which binds the widgets it finds. One
    // that is missing at that moment stays unbound, as the last test of this suite of sheets
    // shows.
    void SetUp() override {
        panel = eng::GameObject::Create("Parameter");
        for (const char* label : {"Hero/Top/Name/Label", "Hero/Top/Rare", "Hero/Center/Level",
                                  "Hero/Center/Type", "Hero/Bottom/Explain", "Hero/HaveCount",
                                  "Item/Top/Name/Label", "Item/Bottom/Explain", "Item/HaveCount"})
            Make(panel, label)->AddComponent<eng::ui::Label>();
        for (const char* star : {"Item/Top/Star/1", "Item/Top/Star/2", "Item/Top/Star/3"})
            Make(panel, star);
        // Every card carries a "Lines/2": the single card must still not take one.
        for (const char* card :
             {"Monster/Compare/Befor", "Monster/Compare/After", "Monster/Solo/Data"})
            MakeCard(panel, card);
        Make(panel, "Close");
        sheet.StartInitialize(panel);
    }
    // The panel is created without a parent, so the fixture has to destroy it itself.
    void TearDown() override { eng::DestroyImmediate(panel); }

    static std::string Text(const eng::Ref<eng::ui::Label>& l) { return l->Text(); }

    eng::GameObject* panel = nullptr;
    MaouRoomParameter sheet;
};

// CompareValue turns the reference text into a number, compares it with the new one and wraps the
// new one in a colour tag when they differ. Text that holds no readable number counts as 0 and
// raises no error.
TEST(ParameterCompareValue, ColoursByDirectionAndReadsTheReferenceLeniently) {
    struct Case {
        std::string prev;
        int next;
        bool coloring;
        // How many leading characters of `prev` are skipped before the number is read; 3 steps
        // over "Lv.".
        int substr;
        // Swaps the two colours, for values such as cost where a rise is bad.
        bool revers;
        std::string want;
    };
    // With 3 skipped, "Lv.4" leaves "4", equal to 4 and so plain; "Lv." leaves nothing, reads 0,
    // and 2 turns cyan. The row with a coloured 9 shows why a reference card must be filled
    // uncoloured: its tag makes it read as 0, and an equal 9 is then marked as higher.
    const Case cases[] = {
        {"5", 5, true, 0, false, "5"},                        // equal stays plain
        {"5", 7, true, 0, false, "[00ffff]7[-]"},             // higher cyan
        {"5", 3, true, 0, false, "[ff0000]3[-]"},             // lower red
        {"5", 7, true, 0, true, "[ff0000]7[-]"},              // a higher cost is red
        {"5", 3, true, 0, true, "[00ffff]3[-]"},              // a lower cost is cyan
        {"5", 7, false, 0, false, "7"},                       // colouring off
        {"", 1, true, 3, false, "[00ffff]1[-]"},              // no skill before: reads 0
        {"Lv.4", 4, true, 3, false, "4"},                     // prefix skipped
        {"Lv.", 2, true, 3, false, "[00ffff]2[-]"},           // nothing after the prefix
        {"[00ffff]9[-]", 9, true, 0, false, "[00ffff]9[-]"},  // a coloured reference reads 0
        {"abc", 0, true, 0, false, "0"},
        {"-2", -2, true, 0, false, "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prev + " -> " + std::to_string(c.next));
        EXPECT_EQ(MaouRoomParameter::CompareValue(c.prev, c.next, c.coloring, c.substr, c.revers),
                  c.want);
    }
}

// The reference card has to be filled first, because the second card is compared with the texts
// and numbers the first one holds.
TEST_F(ParameterTest, TheAfterCardIsColouredAgainstTheBeforeCard) {
    ItemObjects& before = sheet.CompareObject(Compare::Befor);
    ItemObjects& after = sheet.CompareObject(Compare::After);
    // Skill level 0 is the case without a skill: its level text stays empty and the separator is
    // hidden. The second skill has level 2 and gets its "Lv." text as usual.
    const Data b{.boxseq = "11",
                 .bgspritename = "name_Square_red",
                 .name = "before",
                 .skillname = "なし",
                 .pskillname = "guard",
                 .cost = 8,
                 .attack = 120,
                 .level = 10,
                 .levellimit = 30,
                 .skilllevel = 0,
                 .pskilllevel = 2};
    // The reference card is filled uncoloured, so its texts are plain numbers.
    MaouRoomParameter::SetItemObjects(before, before, b, false, 1);
    EXPECT_EQ(Text(before.cost), "8");
    EXPECT_EQ(Text(before.attack), "120");
    // Level and limit share one label, but each is also stored by itself on the card, as checked
    // below.
    EXPECT_EQ(Text(before.levellimit), "10/30");
    EXPECT_EQ(Text(before.skilllevel), "");
    EXPECT_FALSE(before.skillline->ActiveSelf());
    EXPECT_EQ(Text(before.pskilllevel), "Lv.2");
    EXPECT_EQ(before.nameBG->SpriteName(), "name_Square_red");
    EXPECT_EQ(before.level, "10");
    EXPECT_EQ(before.limit, "30");
    EXPECT_EQ(before.boxseq, "11");

    // Starts as a copy, so the limit of 30 and the second skill's level stay equal to the
    // reference and must come out plain.
    Data a = b;
    a.boxseq = "12";
    a.name = "after";
    a.cost = 9;
    a.attack = 150;
    a.level = 1;
    a.skilllevel = 1;
    a.pskilllevel = 2;
    MaouRoomParameter::SetItemObjects(after, before, a, true, 2);
    EXPECT_EQ(Text(after.name), "after");
    // Cost is compared with the colours swapped: 9 against 8 is a rise and red, whereas attack 150
    // against 120 is a rise and cyan.
    EXPECT_EQ(Text(after.cost), "[ff0000]9[-]");
    EXPECT_EQ(Text(after.attack), "[00ffff]150[-]");
    // The tag encloses the level alone. 1 is below the stored 10 and red; the limit and its slash
    // stay outside.
    EXPECT_EQ(Text(after.levellimit), "[ff0000]1[-]/30");
    // The reference label is empty, which reads as 0, so a first skill level counts as a rise.
    // "Lv." stays in front of the tag.
    EXPECT_EQ(Text(after.skilllevel), "Lv.[00ffff]1[-]");
    EXPECT_TRUE(after.skillline->ActiveSelf());
    EXPECT_EQ(Text(after.pskilllevel), "Lv.2");
    // The stored numbers stay plain, for the next comparison.
    EXPECT_EQ(after.level, "1");
    EXPECT_EQ(after.limit, "30");

    // Uncoloured, a differing number is plain.
    MaouRoomParameter::SetItemObjects(after, before, a, false, 2);
    EXPECT_EQ(Text(after.cost), "9");
    EXPECT_EQ(Text(after.skilllevel), "Lv.1");
}

TEST_F(ParameterTest, TheSingleCardHasNoSeparatorAndShowsTheSoloViewOfTheMonsterFace) {
    // The fixture gave the solo card a "Lines/2" too, so an empty reference here means the card
    // leaves it unbound, not that the object was absent.
    EXPECT_FALSE(sheet.SoloObject().skillline);
    EXPECT_TRUE(sheet.CompareObject(Compare::Befor).skillline);

    // A box entry holds its numbers as strings, so the skill level "0" must be read as a number to
    // give the empty level text expected below.
    auto entry = std::make_shared<Qel::Domain::Box::BoxEntry>();
    entry->boxseq = "42";
    entry->boxkind = "2";
    entry->id = "9";
    entry->lv = "7";
    entry->lvlimit = "25";
    entry->skilllv = "0";
    sheet.SetComposeMonsterItemObjects(Qel::Domain::Box::BoxEntryModel(entry));
    ItemObjects& solo = sheet.SoloObject();
    EXPECT_EQ(solo.boxseq, "42");
    EXPECT_EQ(Text(solo.levellimit), "7/25");
    EXPECT_EQ(Text(solo.skilllevel), "");
    // Two switches are at work: one of three faces is active, and inside the monster face one of
    // two views.
    EXPECT_TRUE(sheet.Face(ParamType::Monster)->ActiveSelf());
    EXPECT_FALSE(sheet.Face(ParamType::Hero)->ActiveSelf());
    EXPECT_FALSE(sheet.Face(ParamType::Item)->ActiveSelf());
    EXPECT_TRUE(sheet.View(View::MonsterSolo)->ActiveSelf());
    EXPECT_FALSE(sheet.View(View::MonsterCompare)->ActiveSelf());

    // Filling a compare card also brings its view forward and hides the solo one, so a caller need
    // not switch views itself.
    sheet.SetMonsterItemObjects(Compare::After, Qel::Domain::Box::BoxEntryModel(entry), true);
    EXPECT_EQ(sheet.CompareObject(Compare::After).boxseq, "42");
    EXPECT_TRUE(sheet.View(View::MonsterCompare)->ActiveSelf());
    EXPECT_FALSE(sheet.View(View::MonsterSolo)->ActiveSelf());

    // Changing the type alone switches the faces; no new data is needed for it.
    sheet.ChangeTypeDisplay(ParamType::Item);
    EXPECT_FALSE(sheet.Face(ParamType::Monster)->ActiveSelf());
    EXPECT_TRUE(sheet.Face(ParamType::Item)->ActiveSelf());
}

TEST_F(ParameterTest, ADestinationKeepsTheBasesPlateAndLimitAndShowsItsFirstLevelsAttack) {
    ItemObjects& before = sheet.CompareObject(Compare::Befor);
    const Data base{.boxseq = "5",
                    .bgspritename = "name_Square_blue",
                    .name = "base",
                    .skillname = "s",
                    .pskillname = "p",
                    .cost = 6,
                    .attack = 500,
                    .level = 20,
                    .levellimit = 40,
                    .skilllevel = 2,
                    .pskilllevel = 1};
    // The base goes into the Befor card first, since the destination card takes its plate and
    // level limit from there.
    MaouRoomParameter::SetItemObjects(before, before, base, false, 40);
    // No plate, limit, attack or box number is passed: the plate and limit come from the base, and
    // the attack is worked out from the id.
    sheet.SetEvolveMonsterItemObjects({.id = 41,
                                       .name = "destination",
                                       .skillname = "s2",
                                       .pskillname = "p2",
                                       .cost = 6,
                                       .level = 1,
                                       .skilllevel = 2,
                                       .pskilllevel = 1});
    const ItemObjects& after = sheet.CompareObject(Compare::After);
    EXPECT_EQ(Text(after.name), "destination");
    EXPECT_EQ(after.nameBG->SpriteName(), "name_Square_blue");
    EXPECT_EQ(Text(after.cost), "6");
    // The 1 is the destination's own level, red against the base's 20; the 40 is the base's limit.
    EXPECT_EQ(Text(after.levellimit), "[ff0000]1[-]/40");
    // The expected attack comes from the same utility and the same comparison, so the test holds
    // for whatever value id 41 yields, higher or lower than 500.
    const int attack = Qel::Domain::Monster::MonsterUtility::GetAttack(41, -1, -1);
    EXPECT_EQ(Text(after.attack), MaouRoomParameter::CompareValue("500", attack, true, 0, false));
    // The base's number "5" must not be carried over to the destination card.
    EXPECT_EQ(after.boxseq, "");
    EXPECT_TRUE(sheet.View(View::MonsterCompare)->ActiveSelf());
}

// The colour changes between 0 and 1, and the tag encloses the number together with its unit.
TEST(ParameterHaveCount, YellowWhenHeldRedWhenNone) {
    EXPECT_EQ(MaouRoomParameter::HaveCountText(2), "[ffeb04]2 所持[-]");
    EXPECT_EQ(MaouRoomParameter::HaveCountText(1), "[ffeb04]1 所持[-]");
    EXPECT_EQ(MaouRoomParameter::HaveCountText(0), "[ff0000]0 所持[-]");
}

TEST_F(ParameterTest, HeroAndItemFacesShowTheirMaterialAndTheItemNoStars) {
    // A count of 0 does not hide the material: the texts are filled and the face is shown, with
    // the count in red.
    sheet.SetHeroObject({.id = 5,
                         .type = "none",
                         .name = "warrior",
                         .rare = "UR",
                         .level = 40,
                         .appearance = "cave"},
                        0);
    const auto& hero = sheet.HeroObjects();
    EXPECT_EQ(hero.name->Text(), "warrior");
    EXPECT_EQ(hero.rare->Text(), "UR");
    EXPECT_EQ(hero.level->Text(), "40");
    EXPECT_EQ(hero.explain->Text(), "cave");
    EXPECT_EQ(hero.haveCount->Text(), "[ff0000]0 所持[-]");
    EXPECT_TRUE(sheet.Face(ParamType::Hero)->ActiveSelf());
    EXPECT_FALSE(sheet.Face(ParamType::Monster)->ActiveSelf());

    // The hero face is still up from the call above, so this also checks that filling an item
    // replaces it.
    sheet.SetItemObject({.id = 3, .name = "bait", .explain = "eat"}, 2);
    const auto& item = sheet.ItemFaceObjects();
    EXPECT_EQ(item.name->Text(), "bait");
    EXPECT_EQ(item.explain->Text(), "eat");
    EXPECT_EQ(item.haveCount->Text(), "[ffeb04]2 所持[-]");
    // Asserted before the loop, which would pass without checking anything on an empty list.
    ASSERT_EQ(item.m_goStarList.size(), 3u);
    for (const auto& star : item.m_goStarList) EXPECT_FALSE(star->ActiveSelf());
    EXPECT_TRUE(sheet.Face(ParamType::Item)->ActiveSelf());
    EXPECT_FALSE(sheet.Face(ParamType::Hero)->ActiveSelf());
}

// One label is all this panel has. Filling must skip each widget that was not bound and still
// write the one that was.
TEST(ParameterBinding, ACardWithMissingWidgetsIsFilledWithoutThem) {
    eng::GameObject* panel = eng::GameObject::Create("Parameter");
    Make(panel, "Monster/Compare/Befor/Top/Cost/Value")->AddComponent<eng::ui::Label>();
    MaouRoomParameter sheet;
    sheet.StartInitialize(panel);
    ItemObjects& before = sheet.CompareObject(Compare::Befor);
    Data data;
    data.cost = 3;
    // A level above 0 takes the path that writes the level text and shows the separator, both of
    // which are missing here.
    data.skilllevel = 2;
    MaouRoomParameter::SetItemObjects(before, before, data, false, 1);
    EXPECT_EQ(before.cost->Text(), "3");
    EXPECT_FALSE(before.name);
    // A sheet without faces switches nothing and fails nowhere.
    sheet.ChangeTypeDisplay(ParamType::Hero);
    sheet.SetHeroObject({}, 1);
    sheet.SetItemObject({}, 1);
    // The solo card has no widget at all, the extreme case of the same rule.
    MaouRoomParameter::SetItemObjects(sheet.SoloObject(), sheet.SoloObject(), Data{}, false, 1);
    eng::DestroyImmediate(panel);
}

}  // namespace
