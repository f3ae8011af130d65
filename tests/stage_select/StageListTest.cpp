// A dungeon's stage list: its entries from a dungeon entry, the boss known or not by the
// stage tables and the herolist, the rank sprites, the cost, the colours by mode and day,
// the click flash, a touch moved off, and the main tutorial's limits and its last report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvManager.h"
#include "platform/Base64.h"
#include "platform/Bytes.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageManager.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/StageTableFixture.h"
#include "stage_select/WorldMapItem.h"
#include "title_home/home/FirstReward.h"
#include "ui/Color32.h"
#include "ui/SharedUiFixture.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialTestSupport.h"

namespace qeltest {
namespace {

using Qel::Color32;
using Qel::MainTutorialState;
using Qel::StageItem;
using Qel::StageManager;
using StageState = StageManager::State;

// The defaults describe an open, unranked stage of cost 2 with no heroes. Rank and cost stay text,
// as in the server's item, so a row can hold values such as "Z", "03" or "x".
struct StageRow {
    int id;
    bool open = true;
    const char* rank = "";
    const char* cost = "2";
    std::vector<std::pair<int, int>> heroes = {};  // id, status
};

// Builds the server's form of a dungeon: numbers become strings, names are Base64, and the rows
// keep their order, which the list later shows reversed. A row without heroes still yields a
// herolist that is present but empty.
Qel::ServerDungeonItem DungeonOf(const std::vector<StageRow>& rows) {
    Qel::ServerDungeonItem d;
    d.dungeonid = "1";
    d.dungeonname = platform::Base64::Encode(platform::AsBytes("Cave"));
    d.stagelist.emplace();
    for (const StageRow& r : rows) {
        Qel::ServerStageItem s;
        s.stageid = std::to_string(r.id);
        s.stagename = platform::Base64::Encode(platform::AsBytes("S" + std::to_string(r.id)));
        s.openflg = r.open ? "1" : "0";
        s.clearrank = r.rank;
        s.cost = r.cost;
        s.herolist.emplace();
        for (auto [id, status] : r.heroes) {
            Qel::API::Response::Dungeon::StageHeroInfo h;
            h.heroid = std::to_string(id);
            h.status = std::to_string(status);
            s.herolist->push_back(h);
        }
        d.stagelist->push_back(s);
    }
    return d;
}

// The match is exact and case-sensitive: "s" and "SSS" get the same sprite as an empty rank.
TEST(StageItemRanks, SpriteByRank) {
    const std::pair<const char*, const char*> cases[] = {
        {"SS", "clearrank_ss"},    {"S", "clearrank_s"},    {"A", "clearrank_a"},
        {"B", "clearrank_b"},      {"C", "clearrank_c"},    {"D", "clearrank_d"},
        {"", "clearrank_none"},    {"Z", "clearrank_none"}, {"s", "clearrank_none"},
        {"SSS", "clearrank_none"},
    };
    for (auto [rank, sprite] : cases) EXPECT_EQ(StageItem::RankSprite(rank), sprite) << rank;
}

// Entries run newest first, so the bottom one, the first stage, has index count - 1. Tutorial step
// n therefore takes index 5 - n: step 2 of five entries allows 3. The "after" states allow none of
// them, and Compose sets no limit.
TEST(StageTutorial, ChoiceCountedFromTheBottomByTheNextState) {
    using S = MainTutorialState;
    const struct {
        S next;
        int allowed;  // index among 5 entries; -1 none, 9 any
    } cases[] = {
        {S::SelectDungeon01, 4},       {S::Puzzle01, 4},
        {S::SelectDungeon02, 3},       {S::Puzzle02, 3},
        {S::SelectDungeon03, 2},       {S::Puzzle03, 2},
        {S::SelectDungeon04, 1},       {S::Puzzle04, 1},
        {S::SelectDungeon02after, -1}, {S::SelectDungeon03after, -1},
        {S::SelectDungeon04after, -1}, {S::Compose, 9},
    };
    // -1 equals no index from 0 to 4, so such a row expects a refusal for each entry; 9 lies
    // outside the range too and can stand for "any".
    for (const auto& c : cases)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(StageManager::TutorialChoiceStands(c.next, i, 5),
                      c.allowed == 9 || c.allowed == i)
                << static_cast<int>(c.next) << " index " << i;
}

// dungeon is a member because SetDungeonItem receives its address; a local in Open would be gone
// while the list is still being stepped and tapped.
class StageListTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        Qel::RegisterStageSelectComponents();
        Qel::PuzzleStartData::ResetForTests();
        // The table holds the single stage 1-1-1. Land 1 on the tile below, dungeon id 1 from
        // DungeonOf and a row with id 1 match it; other stage ids find no entry.
        ASSERT_TRUE(Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvPuzzleStage(
            std::string(kStageHeader) + "\n" + kStageRow));
        name = eng::GameObject::Create("Name", root)->AddComponent<eng::ui::Label>();
        eng::GameObject* host = Place("Prefab/UI/WorldMap/StagePanel");
        list = host->AddComponent<StageManager>();
        list->Initalize(name);
        tile = eng::GameObject::Create("Land", root)->AddComponent<Qel::WorldMapItem>();
        tile->SetLandID(1);
        list->SetWorldMapItem(tile);
    }
    StageItem* Item(size_t i) { return list->Items().at(i).Get(); }
    // Replaces the whole list, so a test may call it repeatedly. The 15 frames let the opening
    // move run before positions are read or entries tapped.
    void Open(const std::vector<StageRow>& rows, bool dark = false) {
        dungeon = DungeonOf(rows);
        list->SetDungeonItem(&dungeon, dark);
        list->StartMoveAnimation();
        list->SetDisp(true);
        h.Step(15);
    }
    eng::Vec2 Centre(StageItem* item) {
        const eng::Vec3 p = item->Owner().Position();
        return Screen(p.x, p.y);
    }
    Qel::ServerDungeonItem dungeon;
    Qel::WorldMapItem* tile = nullptr;
    eng::ui::Label* name = nullptr;
    StageManager* list = nullptr;
};

// Stage 2 is closed and gets no entry. The object names keep the index in the server's list, hence
// the gap at item01, while the positions close up: 362, 257 and 152 for stages 4, 3 and 1.
TEST_F(StageListTest, OpenStagesNewestFirstWithNameCostRankAndBoss) {
    Open({{1, true, "A", "03", {{19, 1}}},
          {2, false},
          {3, true, "Z", "x"},
          {4, true, "", "2", {{19, 0}}}});
    ASSERT_EQ(list->Items().size(), 3u);
    EXPECT_EQ(name->Text(), "Cave");
    const char* names[] = {"item03", "item02", "item00"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i)->Owner().Name(), names[i]);
        EXPECT_FLOAT_EQ(Item(i)->Owner().LocalPosition().y, 362.f - 105.f * static_cast<float>(i));
    }
    EXPECT_FALSE(list->Scroll()->DragEnabled());
    StageItem* first = Item(2);
    EXPECT_EQ(first->GetStageName(), "S1");
    // The label shows the cost text as sent, "×03", while GetPickNum parses it to 3. Stage 3's "x"
    // is no number and gives 0.
    EXPECT_EQ(first->Owner().Find("PickLabel")->GetComponent<eng::ui::Label>()->Text(), "×03");
    EXPECT_EQ(first->GetPickNum(), 3);
    EXPECT_EQ(Item(1)->GetPickNum(), 0);
    EXPECT_EQ(first->Owner().Find("ClearSprite")->GetComponent<eng::ui::Sprite>()->SpriteName(),
              "clearrank_a");
    // Being cleared depends on a known rank, not on the text being filled: "A" counts, "Z" does
    // not.
    EXPECT_TRUE(first->GetServerStageItem().IsClear());
    EXPECT_FALSE(Item(1)->GetServerStageItem().IsClear());
    // Stage 1's boss, hero 19, has been met; stage 4's boss is in no table; stage 3 lists none.
    EXPECT_TRUE(first->IsBossKnown());
    EXPECT_FALSE(first->Owner().Find("QuestionSprite")->ActiveSelf());
    EXPECT_TRUE(first->Owner().Find("QuestionTexture")->ActiveSelf());
    EXPECT_NE(first->Owner().Find("QuestionLabel")->GetComponent<eng::ui::Label>()->Text(),
              "Lv.??");
    // Neither of these bosses is known, for different reasons, yet both must show the question
    // sprite and the level placeholder.
    for (StageItem* other : {Item(0), Item(1)}) {
        EXPECT_FALSE(other->IsBossKnown());
        EXPECT_TRUE(other->Owner().Find("QuestionSprite")->ActiveSelf());
        EXPECT_EQ(other->Owner().Find("QuestionLabel")->GetComponent<eng::ui::Label>()->Text(),
                  "Lv.??");
    }
}

TEST_F(StageListTest, TheRewardIconShowsOnlyOnAnUnclearedStageWithAReward) {
    // Stage 1 pays 5_1_1 (a pick: an atlas sprite); stage 2 is in no table.
    struct Case {
        const char* rank;
        int stage;
        bool icon;
    };
    // The "Z" row shows that an unknown rank counts as uncleared here too, so the reward is still
    // on offer.
    for (const Case& c :
         {Case{"", 1, true}, Case{"Z", 1, true}, Case{"A", 1, false}, Case{"", 2, false}}) {
        Open({{c.stage, true, c.rank}});
        // Open runs once per case on the same list, so one entry also means that the previous
        // case's entry is gone.
        ASSERT_EQ(list->Items().size(), 1u);
        Qel::FirstReward* reward = Item(0)->GetFirstReward();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->Owner().ActiveSelf(), c.icon) << c.rank << " stage " << c.stage;
        if (!c.icon) continue;
        EXPECT_TRUE(reward->Sprite()->Owner().ActiveSelf());
        EXPECT_FALSE(reward->Texture()->Owner().ActiveSelf());
        EXPECT_FALSE(reward->Sprite()->SpriteName().empty());
    }
}

// Hero 19 is in the herolist, but status 0 does not count as met; the same row with status 1 makes
// the boss known in the test of the open stages. Stage 1 is the bottom of nine entries, index 8,
// and nine are enough to turn dragging on where three are not.
TEST_F(StageListTest, ABossMetWithStatusZeroStaysUnknownAndNineStagesScroll) {
    Open({{1, true, "", "2", {{19, 0}}}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}});
    EXPECT_FALSE(Item(8)->IsBossKnown());
    EXPECT_TRUE(list->Scroll()->DragEnabled());
}

// Without a day kind (0) the mode picks the colours. Day kinds 1 and 7 bring colours of their own,
// and 8, one past the week, gives opaque white for both window parities.
TEST_F(StageListTest, WindowColoursByModeAndDay) {
    const struct {
        bool dark;
        int day;
        Color32 even, odd;
    } cases[] = {
        {false, 0, {160, 65, 105, 153}, {195, 110, 155, 153}},
        {true, 0, {105, 60, 160, 153}, {135, 100, 200, 153}},
        {true, 1, {160, 65, 95, 153}, {205, 95, 130, 153}},
        {false, 7, {180, 120, 60, 153}, {240, 170, 90, 153}},
        {true, 8, {255, 255, 255, 255}, {255, 255, 255, 255}},
    };
    Open({{1}});
    for (const auto& c : cases) {
        // The one entry is given its own stage data again with another mode and day, so SetData
        // must replace the colours of the row before.
        Item(0)->SetData(1, 1, Item(0)->GetServerStageItem(), c.dark,
                         static_cast<Qel::DailyType>(c.day), 0);
        // Windows alternate by index: 0, 2 and so on take the first colour, 1, 3 and so on the
        // second.
        for (int w = 0; w < StageItem::kWindows; ++w)
            EXPECT_EQ(Color32::From(Item(0)->Window(w)->GetColor()), w % 2 == 0 ? c.even : c.odd)
                << c.dark << " day " << c.day << " window " << w;
    }
}

TEST_F(StageListTest, AClickFlashesAndChoosesATouchMovedOffDoesNot) {
    Open({{1}, {2}});
    // Pressed on the top entry, released far away.
    h.DragAt(Centre(Item(0)), Screen(0.f, -560.f));
    h.Step(2);
    // The press has to be given up completely: the button is free again and nothing is chosen, so
    // the next tap starts from a clean state.
    EXPECT_EQ(Item(0)->GetButtonState(), Qel::ButtonState::ButtonStateFree);
    EXPECT_EQ(list->GetSelectStageItem(), nullptr);

    h.TapAt(Centre(Item(1)));
    eng::ui::Sprite* flash = Item(1)->FlashSprite();
    ASSERT_TRUE(flash->Owner().ActiveSelf());
    // The choice and the change to ExitAnim are in place as soon as the tap returns; the flash
    // plays on while the list leaves.
    EXPECT_EQ(list->GetSelectStageItem(), Item(1));
    EXPECT_EQ(list->GetState(), StageState::ExitAnim);
    // Starting from 1, the flash must grow in each of three frames while its alpha stays under one
    // half.
    float scale = 1.f;
    for (int i = 0; i < 3; ++i) {
        h.Step();
        EXPECT_GT(flash->Owner().LocalScale().x, scale);
        scale = flash->Owner().LocalScale().x;
        EXPECT_LT(flash->GetColor().a, 0.5f);
    }
    // Six frames after the tap the flash is hidden, and after twelve the list has reached End. The
    // flash and the list's exit are checked apart because they need not finish together.
    h.Step(3);
    EXPECT_FALSE(flash->Owner().ActiveSelf());
    h.Step(6);
    EXPECT_EQ(list->GetState(), StageState::End);
}

TEST_F(StageListTest, TheTutorialTakesOnlyItsEntryAndReportsItsEndOnce) {
    auto* tutorial = eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
    RequestRecorder requests;
    // The recorder is in place before the state is set, so a report goes into requests.sent and
    // waits there for an answer given by the test.
    tutorial->SetApiSender(requests.MakeSender<Qel::TutorialManager::ApiSender>());
    // Step 2 with three entries allows index 3 - 2 = 1, which is stage 2. The top entry, stage 3,
    // must refuse the tap and leave the list in Wait.
    tutorial->SetMainState(MainTutorialState::SelectDungeon02);  // next: Puzzle02
    Open({{1}, {2}, {3}});
    // The pointer stands over the one entry the step takes, not over the top one that a tap
    // would not choose.
    list->DisplayTutorialGuide({});
    ASSERT_NE(list->TutorialGuideObject(), nullptr);
    EXPECT_EQ(list->TutorialGuideObject()->Parent(), &Item(1)->Owner());
    h.TapAt(Centre(Item(0)));
    EXPECT_EQ(list->GetSelectStageItem(), nullptr);
    EXPECT_EQ(list->GetState(), StageState::Wait);
    h.TapAt(Centre(Item(1)));
    EXPECT_EQ(list->GetSelectStageItem(), Item(1));

    tutorial->UpdateMainState(MainTutorialState::Gacha);  // next: the tutorial's end
    list->Reset();
    // Several frames pass so that a report repeated per frame would show as more than one request.
    h.Step(3);
    EXPECT_TRUE(tutorial->IsEndMainTutorial());
    ASSERT_EQ(requests.sent.size(), 1u);
    // The footer button waits for the server: the tutorial already counts as ended, but the flag
    // turns on only with the successful answer.
    EXPECT_FALSE(list->IsFooterBtnOn());
    requests.Answer(0, true);
    EXPECT_TRUE(list->IsFooterBtnOn());
    // Clearing the flag brings back the condition from before the answer; three more frames must
    // still not send a second report.
    list->ResetFooterBtnOn();
    h.Step(3);
    EXPECT_EQ(requests.sent.size(), 1u);
}

}  // namespace
}  // namespace qeltest
