// The land's dungeon list: which entries it builds from an answer, where and how they show,
// the slide, the hero window, the tutorial's limits and the choices the scene's entry
// modes make without a tap, with the clear mark they store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "platform/Base64.h"
#include "platform/Bytes.h"
#include "platform/PreferenceStore.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/DungeonManager.h"
#include "stage_select/DungeonSelection.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/StageSelectList.h"
#include "stage_select/WorldMapItem.h"
#include "ui/Color32.h"
#include "ui/SharedUiFixture.h"
#include "ui/TutorialManager.h"

namespace qeltest {
namespace {

using Qel::Color32;
using Qel::DungeonItem;
using Qel::DungeonManager;
using Qel::ServerDungeonItem;
using State = DungeonManager::State;

// The tests fill rows by position, so field order matters: {1, true, false, {1, 2}} is dungeon 1,
// open, not new, with stages 1 and 2. Inserting a field ahead of another would shift the meaning
// of these short forms.
struct Row {
    int id;
    bool open = true;
    bool isNew = false;
    std::vector<int> stages = {1, 2, 3, 4};
    // One hero per entry, holding that hero's status. Left empty, the dungeon has a hero list
    // without heroes, which is a case the share figure has to handle.
    std::vector<int> heroStatuses = {};
    const char* percent = "40";
};

// Builds the answer in the form the server gives it: numbers as decimal strings, flags as "1" or
// "0" and the name in Base64. Rows keep their order, which is oldest first for the panel, since
// the panel shows them reversed.
DungeonManager::DungeonList Answer(const std::vector<Row>& rows) {
    DungeonManager::DungeonList answer;
    answer.dungeonlist.emplace();
    for (const Row& r : rows) {
        ServerDungeonItem d;
        d.dungeonid = std::to_string(r.id);
        d.dungeonname = platform::Base64::Encode(platform::AsBytes("D" + std::to_string(r.id)));
        d.openflg = r.open ? "1" : "0";
        d.newflg = r.isNew ? "1" : "0";
        d.percent = r.percent;
        // The list is optional, so it must be created before anything is pushed. A row without
        // stages then gives an empty list rather than an absent one.
        d.stagelist.emplace();
        for (int s : r.stages) {
            Qel::ServerStageItem stage;
            stage.stageid = std::to_string(s);
            d.stagelist->push_back(stage);
        }
        d.herolist.emplace();
        for (size_t i = 0; i < r.heroStatuses.size(); ++i) {
            Qel::API::Response::Dungeon::ServerStageHeroItem hero;
            // Hero ids start at 100 and follow the position, so they are distinct within a dungeon
            // but repeat from one dungeon to the next.
            hero.heroid = std::to_string(100 + i);
            hero.status = std::to_string(r.heroStatuses[i]);
            d.herolist->push_back(hero);
        }
        answer.dungeonlist->push_back(d);
    }
    return answer;
}

// --- The entry-mode rules, apart from the panel ---

std::vector<Qel::StageSelect::DungeonEntry> Entries(const DungeonManager::DungeonList& answer,
                                                    const std::vector<bool>& isNew) {
    // Each entry points into the answer, so the caller must keep the answer alive for as long as
    // it uses the entries. The new flag comes from the separate vector, not from Row::isNew, and
    // positions beyond that vector's end count as not new.
    std::vector<Qel::StageSelect::DungeonEntry> entries;
    for (size_t i = 0; i < answer.dungeonlist->size(); ++i)
        entries.push_back({&(*answer.dungeonlist)[i], i < isNew.size() && isNew[i]});
    return entries;
}

// The searches take a dungeon id and return a position in the list. With ids 3, 2, 1 in that
// order, id 2 gives 1 and id 1 gives 2.
TEST(DungeonSelection, LastAndNewStageChoices) {
    const auto answer = Answer({{3}, {2}, {1, true, false, {1, 2}}});
    const auto entries = Entries(answer, {});
    EXPECT_EQ(Qel::StageSelect::FindDungeonEntry(entries, 2), 1);
    EXPECT_EQ(Qel::StageSelect::FindDungeonEntry(entries, 9), -1);
    // A dungeon holding none of the stages searched still ends on its own entry.
    EXPECT_EQ(Qel::StageSelect::FindNewDungeonEntry(entries, 1), 2);
    // The two searches differ on an unknown id: this one falls back to the first entry, while the
    // plain search above reports -1. It gives -1 too when there is no entry to fall back on.
    EXPECT_EQ(Qel::StageSelect::FindNewDungeonEntry(entries, 9), 0);
    EXPECT_EQ(Qel::StageSelect::FindNewDungeonEntry({}, 1), -1);
}

// Covers the choice after clearing a stage of dungeon 1 as a pure function: whether the mark is
// stored is passed in, and whether to store it is handed back, so no storage is needed here.
TEST(DungeonSelection, NextDungeonAfterAClear) {
    // The key is passed through to the log text, so each expected log repeats it in full. The
    // panel test further down checks how such a key is built.
    const std::string key = "stageClear_P_1-1-8-0";
    struct Case {
        const char* name;
        std::vector<Row> rows;
        // Flags by entry position. They decide the outcome: with the same kind of rows, {false,
        // true} moves on to the second entry and {false, false} stays on the first.
        std::vector<bool> isNew;
        int stage;
        bool markStored;
        bool nextNewWorld;
        // A position in the entries, not a dungeon id. It is -1 in the case where dungeon 1 is the
        // last entry and the next land is new, which leaves no entry here to select.
        int index;
        bool isNext;
        // Storing the mark is not the same as moving on. With no next dungeon the mark is stored
        // although isNext is false; with a next dungeon that is not new it stays unstored, so a
        // later call can still move on.
        bool store;
        const char* log;
    } cases[] = {
        {"an early stage stays",
         {{1, true, false, {1, 2, 3, 4, 5, 6, 7, 8}}, {2}},
         {false, true},
         7,
         false,
         false,
         0,
         false,
         false,
         ""},
        {"mark stored stays",
         {{1, true, false, {1, 2, 3, 4, 5, 6, 7, 8}}, {2}},
         {false, true},
         8,
         true,
         false,
         0,
         false,
         false,
         "[stageClear_P_1-1-8-0]は登録されているので同じステージに移動"},
        {"next stage of the same dungeon, new",
         {{1, true, false, {7, 8, 9}}},
         {true},
         8,
         false,
         false,
         0,
         true,
         true,
         "[stageClear_P_1-1-8-0]は登録されていないくて次がNewなので[1-8]に移動"},
        {"next dungeon new",
         {{1, true, false, {8}}, {2, true, true, {1}}},
         {false, true},
         8,
         false,
         false,
         1,
         true,
         true,
         "[stageClear_P_1-1-8-0]は登録されていないくて次がNewなので[2-0]に移動"},
        {"next dungeon not new",
         {{1, true, false, {8}}, {2, true, false, {1}}},
         {false, false},
         8,
         false,
         false,
         0,
         false,
         false,
         "[stageClear_P_1-1-8-0]は登録されていないけど次がNewではないので同じステージに移動"},
        {"no next dungeon",
         {{1, true, false, {8}}},
         {false},
         8,
         false,
         false,
         0,
         false,
         true,
         "[stageClear_P_1-1-8-0]は登録されていないけど次のダンジョンが見つからなかった"},
        {"no next dungeon, next land",
         {{1, true, false, {8}}},
         {false},
         8,
         false,
         true,
         -1,
         false,
         true,
         "[stageClear_P_1-1-8-0]は登録されていないけど次のダンジョンが見つからなかった"},
    };
    for (const Case& c : cases) {
        const auto answer = Answer(c.rows);
        // The 1 is the id of the dungeon just cleared, which is the first row of every case. The
        // case name goes into each failure message, since the loop has no other way to tell the
        // cases apart.
        const auto choice = Qel::StageSelect::ChooseNextDungeon(
            Entries(answer, c.isNew), 1, c.stage, c.nextNewWorld, c.markStored, key);
        EXPECT_EQ(choice.index, c.index) << c.name;
        EXPECT_EQ(choice.isNext, c.isNext) << c.name;
        EXPECT_EQ(choice.storeMark, c.store) << c.name;
        EXPECT_EQ(choice.log, c.log) << c.name;
    }
}

// --- The panel ---

class DungeonListTest : public SharedUiTest {
protected:
    // The store and the player id source are replaced before the panel is created, so clear marks
    // go to memory and carry the fixed player "P9". The name label is made first because Initalize
    // takes it.
    void SetUp() override {
        SharedUiTest::SetUp();
        Qel::RegisterStageSelectComponents();
        Qel::PuzzleStartData::ResetForTests();
        Qel::LocalStorage::SetStore(platform::PreferenceStore::OpenInMemory());
        Qel::LocalStorageKeys::SetPlayerIdSource([] { return std::string("P9"); });
        name = eng::GameObject::Create("Name", root)->AddComponent<eng::ui::Label>();
        eng::GameObject* host = Place("Prefab/UI/WorldMap/DungeonPanel");
        list = host->AddComponent<DungeonManager>();
        list->Initalize(name);
    }
    // The id source and the store are shared by the whole process, so they are taken away again
    // before the base fixture closes; otherwise later tests would see this one's marks and player.
    void TearDown() override {
        Qel::LocalStorageKeys::SetPlayerIdSource(nullptr);
        Qel::LocalStorage::SetStore(nullptr);
        SharedUiTest::TearDown();
    }
    // The index follows the display order, so with every row open, Item(0) is the last row given
    // to Answer.
    DungeonItem* Item(size_t i) { return list->Items().at(i).Get(); }
    // Fifteen frames are enough for the slide of one or two entries, as used by the callers: the
    // slide test below sees two entries at rest after fourteen. A caller with many more rows
    // should check the state itself.
    void Open(const std::vector<Row>& rows, bool dark = false) {
        list->SetServerData(Answer(rows), dark);
        list->StartMoveAnimation();
        list->SetDisp(true);
        h.Step(15);
    }
    // Sends a real tap at the object's screen position instead of calling its handler, so
    // colliders and visibility take part in the result. The extra frame lets the tap be handled
    // before the caller checks.
    void TapCentre(eng::GameObject& obj) {
        const eng::Vec3 p = obj.Position();
        h.TapAt(Screen(p.x, p.y));
        h.Step();
    }
    eng::ui::Label* name = nullptr;
    DungeonManager* list = nullptr;
};

// Rows 0 to 3 hold dungeons 1 to 4 and row 1 is closed. Read backwards this leaves rows 3, 2 and
// 0, so the names skip a number.
TEST_F(DungeonListTest, OpenDungeonsNewestFirstNamedByTheirServerIndex) {
    list->SetServerData(Answer({{1}, {2, false}, {3, true, true}, {4}}), false);
    ASSERT_EQ(list->Items().size(), 3u);
    const char* names[] = {"item03", "item02", "item00"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i)->Owner().Name(), names[i]);
        // Positions close up over the skipped dungeon: the y values are 362, 257 and 152, counted
        // by shown entry and not by server index.
        EXPECT_FLOAT_EQ(Item(i)->Owner().LocalPosition().y, 362.f - 105.f * static_cast<float>(i));
    }
    EXPECT_EQ(Item(0)->GetDungeonName(), "D4");
    EXPECT_EQ(Item(0)->Body()->GetText(), "D4");
    // Each figure says what it counts.
    EXPECT_EQ(Item(0)->ClearLabel()->Text(), "クリア率 40%");
    EXPECT_EQ(Item(0)->HeroButton()->TextSubLabel()->Text(), "勇者捕獲率");
    EXPECT_TRUE(Item(0)->HeroButton()->TextSubLabel()->Enabled());
    // These rows have no heroes, so just the percent sign is checked here. The figures themselves
    // are covered by the share test below.
    EXPECT_EQ(Item(0)->HeroButton()->GetText().back(), '%');
    EXPECT_TRUE(Item(1)->IsNew());
    EXPECT_FALSE(Item(0)->IsNew());
    EXPECT_FALSE(list->Scroll()->DragEnabled());
    // Eight entries stay still; nine scroll.
    list->SetServerData(Answer({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}}), false);
    EXPECT_FALSE(list->Scroll()->DragEnabled());
    list->SetServerData(Answer({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}}), false);
    EXPECT_TRUE(list->Scroll()->DragEnabled());
}

TEST_F(DungeonListTest, EntriesSlideInFromTheRightThenTakeTaps) {
    list->SetServerData(Answer({{1}, {2}}), false);
    list->StartMoveAnimation();
    EXPECT_FLOAT_EQ(Item(0)->Owner().LocalPosition().x, Qel::StageSelect::kSlideFromX);
    // The collider stays off during the slide, so an entry cannot be chosen while it is still
    // moving. It is on again once the entry rests at x 0.
    EXPECT_FALSE(Item(0)->GetComponent<eng::BoxCollider2D>()->Enabled());
    h.Step(2);
    EXPECT_GT(Item(0)->Owner().LocalPosition().x, 0.f);
    EXPECT_EQ(list->GetState(), State::MoveAnim);
    h.Step(12);
    EXPECT_FLOAT_EQ(Item(0)->Owner().LocalPosition().x, 0.f);
    EXPECT_TRUE(Item(0)->GetComponent<eng::BoxCollider2D>()->Enabled());
    EXPECT_EQ(list->GetState(), State::Wait);

    TapCentre(Item(1)->Owner());
    EXPECT_EQ(list->SelectItem(), Item(1));
    EXPECT_EQ(list->GetState(), State::ExitAnim);
    // IsEnd already answers true during the exit animation, a while before the state reaches End.
    // Code that needs the animation finished has to look at the state.
    EXPECT_TRUE(list->IsEnd());
    h.Step(12);
    EXPECT_EQ(list->GetState(), State::End);
}

// The list is opened first, so it is in Wait and would take taps. The refusal therefore comes from
// hiding it and not from an unfinished slide.
TEST_F(DungeonListTest, AHiddenListTakesNoTaps) {
    Open({{1}, {2}});
    list->SetDisp(false);
    TapCentre(Item(0)->Owner());
    EXPECT_EQ(list->SelectItem(), nullptr);
    EXPECT_EQ(list->GetState(), State::Wait);
}

// Both dungeons are closed, so no entry exists whose slide could finish. The list must reach Wait
// without one, or it would stay in its move state.
TEST_F(DungeonListTest, AnEmptyListWaitsAtOnce) {
    Open({{1, false}, {2, false}});
    EXPECT_TRUE(list->Items().empty());
    EXPECT_EQ(list->GetState(), State::Wait);
}

TEST_F(DungeonListTest, HeroButtonShareAndColoursByModeAndDay) {
    // Dungeon 1 has one hero of three with a nonzero status, which is 33.3 percent shown as "33%".
    // Dungeon 2 has no heroes and must show "0%" rather than divide by zero. Display order puts
    // dungeon 1 at Item(1).
    list->SetServerData(Answer({{1, true, false, {1}, {1, 0, 0}}, {2}}), false);
    EXPECT_EQ(Item(1)->HeroButton()->GetText(), "33%");
    EXPECT_EQ(Item(0)->HeroButton()->GetText(), "0%");
    EXPECT_EQ(Item(0)->Body()->DefaultColor(), (Color32{160, 65, 145, 255}));
    EXPECT_EQ(Item(0)->HeroButton()->DefaultColor(), (Color32{90, 103, 200, 255}));
    // Dark mode changes the body colour but leaves the hero button's colour as it was.
    list->SetServerData(Answer({{1}}), true);
    EXPECT_EQ(Item(0)->Body()->DefaultColor(), (Color32{95, 70, 190, 255}));
    EXPECT_EQ(Item(0)->HeroButton()->DefaultColor(), (Color32{90, 103, 200, 255}));

    // Listed days give translucent colours with alpha 153. Day 9 stands for a value without
    // colours of its own and ends on opaque white for both parts.
    const struct {
        int day;
        Color32 body, hero;
    } days[] = {
        {1, {160, 65, 115, 153}, {200, 95, 150, 153}},
        {4, {100, 160, 50, 153}, {180, 210, 90, 153}},
        {7, {180, 100, 60, 153}, {240, 150, 90, 153}},
        {9, {255, 255, 255, 255}, {255, 255, 255, 255}},
    };
    for (const auto& d : days) {
        // The entry is refilled from its own server item, so between the passes of this loop
        // nothing but the day differs.
        Item(0)->SetData(*Item(0)->GetServerDungeonItem(), true,
                         static_cast<Qel::DailyType>(d.day));
        EXPECT_EQ(Item(0)->Body()->DefaultColor(), d.body) << d.day;
        EXPECT_EQ(Item(0)->HeroButton()->DefaultColor(), d.hero) << d.day;
    }
}

TEST_F(DungeonListTest, HeroWindowShowsMetAndUnknownHeroesAndFadesBack) {
    Open({{1, true, false, {1}, {2, 0}}});
    TapCentre(Item(0)->HeroButton()->Owner());
    EXPECT_EQ(list->GetState(), State::FadeOut);
    // The count is met heroes over all heroes. Status 2 counts as met here, just as status 1 does
    // in the share test, while status 0 does not. The cells are already filled while the list is
    // still fading out.
    EXPECT_EQ(list->HeroNum()->Text(), "1/2");
    ASSERT_EQ(list->HeroCells().size(), 2u);
    eng::GameObject& met = *list->HeroCells()[0].Get();
    eng::GameObject& unknown = *list->HeroCells()[1].Get();
    EXPECT_EQ(met.Name(), "000");
    EXPECT_EQ(unknown.Name(), "001");
    EXPECT_EQ(unknown.LocalPosition(), (eng::Vec3{-132.f, 380.f, 0.f}));
    EXPECT_FALSE(met.Find("Sprite")->ActiveSelf());
    EXPECT_TRUE(met.Find("Texture")->ActiveSelf());
    const std::string level = met.Find("Level")->GetComponent<eng::ui::Label>()->Text();
    // rfind from position 0 that returns 0 means the text starts with "Lv.". The number is left
    // open; it just must not be the text of an unknown hero.
    EXPECT_EQ(level.rfind("Lv.", 0), 0u);
    EXPECT_NE(level, "Lv.??");
    EXPECT_TRUE(unknown.Find("Sprite")->ActiveSelf());
    EXPECT_EQ(unknown.Find("Sprite")->GetComponent<eng::ui::Sprite>()->SpriteName(), "question");
    EXPECT_FALSE(unknown.Find("Texture")->ActiveSelf());
    EXPECT_EQ(unknown.Find("Level")->GetComponent<eng::ui::Label>()->Text(), "Lv.??");
    EXPECT_EQ(unknown.Find("Name")->GetComponent<eng::ui::Label>()->Text(), "????");

    // Thirty frames cover the fade in either direction. The list ends fully transparent behind the
    // window, and closing brings its alpha back to 1 and switches the window's object off.
    h.Step(30);
    EXPECT_EQ(list->GetState(), State::HeroListWindow);
    EXPECT_TRUE(list->IsHeroListWindow());
    EXPECT_TRUE(list->HeroListPanel()->ActiveSelf());
    EXPECT_FLOAT_EQ(list->ListAlpha(), 0.f);
    list->CloseHeroListWindow();
    EXPECT_TRUE(list->IsHeroListFade());
    h.Step(30);
    EXPECT_EQ(list->GetState(), State::Wait);
    EXPECT_FLOAT_EQ(list->ListAlpha(), 1.f);
    EXPECT_FALSE(list->HeroListPanel()->ActiveSelf());
}

TEST_F(DungeonListTest, DuringTheTutorialOnlyTheLastEntryChoosesAndHeroButtonsRest) {
    auto* tutorial = eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
    // The tutorial state is set before the list is opened, so it already holds when the entries
    // are filled and when the first tap arrives.
    tutorial->SetMainState(Qel::MainTutorialState::SelectDungeon01);
    // Both dungeons have a met hero, so the hero button has something it could show and its lack
    // of response is due to the tutorial. The last entry on screen is Item(1), dungeon 1.
    Open({{1, true, false, {1}, {1}}, {2, true, false, {1}, {1}}});
    TapCentre(Item(1)->HeroButton()->Owner());
    EXPECT_EQ(list->GetState(), State::Wait);
    TapCentre(Item(0)->Owner());
    EXPECT_EQ(list->SelectItem(), nullptr);
    EXPECT_EQ(list->GetState(), State::Wait);
    TapCentre(Item(1)->Owner());
    EXPECT_EQ(list->SelectItem(), Item(1));
    EXPECT_TRUE(list->IsEnd());
}

TEST_F(DungeonListTest, EntryModeChoicesAndTheStoredClearMark) {
    // Stage 8 is the last stage of dungeon 1 and dungeon 2 is flagged new, which is the situation
    // in which clearing stage 8 moves on.
    list->SetServerData(Answer({{1, true, false, {5, 6, 7, 8}}, {2, true, true, {1}}}), false);
    // Displayed newest first: dungeon 2, then dungeon 1.
    EXPECT_TRUE(list->SetDungeonSelect(1));
    EXPECT_EQ(list->SelectItem(), Item(1));
    // An id that is not in the list returns false and leaves the earlier selection in place
    // instead of clearing it.
    EXPECT_FALSE(list->SetDungeonSelect(7));
    EXPECT_EQ(list->SelectItem(), Item(1));
    EXPECT_TRUE(list->SetNewDungeonSelect(2, 4));
    EXPECT_EQ(list->SelectItem(), Item(0));

    const std::string key = "stageClear_P9_1-1-8-0";
    // The key is written out in full because it names saved data: after a change of its format,
    // marks already stored would no longer be found.
    EXPECT_EQ(Qel::LocalStorageKeys::GetStageClearKey(1, 1, 8, "0"), key);
    EXPECT_TRUE(list->SetNextDungeonSelect(1, 1, 8, "0", false));
    EXPECT_EQ(list->SelectItem(), Item(0));
    EXPECT_TRUE(Qel::LocalStorage::HasKeyPlayerPrefs(key));
    EXPECT_TRUE(h.Log().Contains("[" + key + "]は登録されていないくて次がNewなので[2-0]に移動"));
    // The same call again now finds the mark stored by the first one, so it returns false and
    // selects dungeon 1, the dungeon just played. Moving on thus happens once per mark.
    EXPECT_FALSE(list->SetNextDungeonSelect(1, 1, 8, "0", false));
    EXPECT_EQ(list->SelectItem(), Item(1));
}

}  // namespace
}  // namespace qeltest
