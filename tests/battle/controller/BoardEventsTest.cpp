// The battle's side of the board's reports: the score of digs and groups, the monsters a
// group gives birth to with the combo before it, the fever gauge, the combo bonus, the
// nutrient count of other blocks and the dragon of a level-5 group.
#include <gtest/gtest.h>

#include <functional>

#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/MonsterDef.h"
#include "domain/MonsterSkillEntity.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/ui/PuzzleFeverController.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "puzzle/ui/PuzzleFeverViews.h"
#include "puzzle/ui/PuzzleMonsterFirstCreateEffect.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;

// Each test gets a freshly started battle, with the board and the opening score already fetched.
// The tests then call the battle's Handle... methods directly, as the board would, and read the
// result from the battle, the board or the hero field.
class BoardEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.StartGame());
        board = Main().GetPuzzleBase();
        ASSERT_NE(board, nullptr);
        // Birth counts, bonus and gauge depend on the combo, so the expected numbers below hold
        // just for a battle that starts at combo 0. A failed ASSERT in SetUp also keeps the test
        // body from running with a null board.
        ASSERT_EQ(board->GetComboCount(), 0);
        // Scores are compared as a difference from this value, so the tests don't depend on what a
        // new battle starts with.
        score0 = Main().GetScore();
    }
    EndlessMain& Main() { return *h.Main(); }
    // A block of the board typed as a group's survivor.
    Puzzle::PuzzleBlock& Survivor(BlockType type, BlockType next) {
        // The same block, column 3 of row 1, is retyped on each call. A reference kept from an
        // earlier call therefore sees the new type too.
        Puzzle::PuzzleBlock& block = *board->GetBlock(3, 1);
        block.setType(type);
        // A survivor that is being promoted keeps its current type and gets a different next type,
        // as with Level4 turning into Level5. With equal types the block is left as setType made
        // it.
        if (next != type) block.ChangeType(next, 30);
        return block;
    }

    BattleHarness h;
    Puzzle::PuzzleBase* board = nullptr;
    uint32_t score0 = 0;
};

// The births fit (size - 3) + combo + 1. Size 3 at combo 0 gives 1, size 4 at combo 1 gives 3, and
// size 3 at combo 2 gives 3.
TEST_F(BoardEvents, AChainOfThreeFourThreeGivesOneThreeThreeMonstersAndOneBonus) {
    Puzzle::PuzzleBlock& block = Survivor(BlockTypeLevel2, BlockTypeLevel2);
    for (int size : {3, 4, 3}) {
        Main().HandleDeleteBlock(&block, size);
        // The combo rises after the group is handled, because a group is judged by the combo
        // before it. Raised first, the opening group would already see combo 1 and the expected
        // births would no longer match.
        board->AddComboCount(1);
    }
    std::vector<int> counts;
    for (const auto& birth : h.Field()->Births()) {
        counts.push_back(birth.count);
        EXPECT_EQ(birth.monsterId, board->GetMonsterId(BlockTypeLevel2));
        EXPECT_FLOAT_EQ(birth.srcX, block.getX());
        EXPECT_FALSE(birth.fever);
    }
    // Comparing whole vectors checks the number of births and their order as well as each count.
    EXPECT_EQ(counts, (std::vector<int>{1, 3, 3}));
    // Sizes 3 + 4 + 3, and only the third group's combo of 2 adds a bonus: 3 monsters x 2.
    EXPECT_EQ(Main().GetScore() - score0, 10u + 6u);
    EXPECT_EQ(Main().MonsterNum(), 7u);
    // The gauge hears each group's combo before it: 0, 1, 2 gain 0, 1 and 1.
    ASSERT_NE(Main().FeverManager(), nullptr);
    ASSERT_NE(Main().FeverManager()->Controller(), nullptr);
    EXPECT_EQ(Main().FeverManager()->Controller()->Gauge()->GetGaugeValue(), 2);
    EXPECT_FALSE(h.Field()->m_bProcDragon);
    // The record lasts until the field's next frame, not the whole battle.
    h.Step();
    EXPECT_TRUE(h.Field()->Births().empty());
}

// A dig is worth 1 point and a Clay group its size, so two digs and two groups of 3 give 2 + 6.
// The nutrient count goes up by one for a marked survivor, not by the group's size, and an
// unmarked one adds nothing. Clay gives birth to no monsters.
TEST_F(BoardEvents, DigsScoreOneAndOtherBlocksOnlyCountTheirNutrient) {
    Main().HandleTouchBlock(board->GetBlock(0, 0));
    Main().HandleTouchBlock(board->GetBlock(1, 0));
    EXPECT_EQ(Main().GetScore() - score0, 2u);

    Puzzle::PuzzleBlock& clay = Survivor(BlockTypeClay, BlockTypeClay);
    clay.setIsNutrient(true);
    Main().HandleDeleteBlock(&clay, 3);
    clay.setIsNutrient(false);
    Main().HandleDeleteBlock(&clay, 3);
    EXPECT_EQ(Main().DeleteNutrientBlockCount(), 1);
    EXPECT_TRUE(h.Field()->Births().empty());
    EXPECT_EQ(Main().GetScore() - score0, 2u + 6u);
}

// The two true rows show that either the current or the next type may be Level5. The two false
// rows show that a larger group of Level4 doesn't make up for the level, nor Level5 for a group of
// 2.
TEST_F(BoardEvents, AGroupOfThreeLevel5ByTypeOrNextTypeCallsTheDragon) {
    struct Case {
        BlockType type, next;
        int size;
        bool dragon;
    };
    const Case cases[] = {
        {BlockTypeLevel5, BlockTypeLevel5, 3, true},
        {BlockTypeLevel4, BlockTypeLevel5, 3, true},
        {BlockTypeLevel4, BlockTypeLevel4, 5, false},
        {BlockTypeLevel5, BlockTypeLevel5, 2, false},
    };
    for (const Case& c : cases) {
        // The flag is cleared before each case, since a true left by the second row could
        // otherwise pass for the result of the third.
        h.Field()->m_bProcDragon = false;
        Main().HandleDeleteBlock(&Survivor(c.type, c.next), c.size);
        EXPECT_EQ(h.Field()->m_bProcDragon, c.dragon) << c.type << "->" << c.next << " x" << c.size;
    }
}

// Types the battle's board from a picture, the next row first (O Ojama, H Hard, C Clay,
// 1 Level1).
void TypeBoard(Puzzle::PuzzleBase& board, const std::vector<std::string>& rows) {
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const char ch = rows[static_cast<size_t>(5 - r)][static_cast<size_t>(c)];
            board.GetBlock(c, r)->setType(ch == 'O'   ? BlockTypeOjama
                                          : ch == 'H' ? BlockTypeHard
                                          : ch == 'C' ? BlockTypeClay
                                                      : BlockTypeLevel1);
        }
}

// A loss needs both a count above 32 and no line of three free blocks. The four middle rows hold 4
// x 7 = 28 obstacles, so row 0 decides: OOOO111 makes 32, and O1O1OOO makes 33 with its two free
// blocks apart.
TEST_F(BoardEvents, TheBoardIsFullWhenNoFreeBlockHasTwoFreeToItsLeftOrBelow) {
    const std::vector<std::string> obstacles(4, "OOOOOOO");
    // Puts the next row on top, the four full rows in the middle and row 0 at the bottom, the
    // order TypeBoard expects.
    auto picture = [&](const char* next, const char* row0) {
        std::vector<std::string> rows{next};
        rows.insert(rows.end(), obstacles.begin(), obstacles.end());
        rows.push_back(row0);
        return rows;
    };
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::function<void(Puzzle::PuzzleBase&)> then;
        int count;
        bool lost;
    };
    const Case cases[] = {
        {"32 never", picture("1111111", "OOOO111"), nullptr, 32, false},
        {"33, two free apart", picture("1111111", "O1O1OOO"), nullptr, 33, true},
        {"Hard counts", picture("1111111", "O1H1OOO"), nullptr, 33, true},
        {"next blocks do not count", picture("OOOOOOO", "O1O1O11"), nullptr, 31, false},
        {"a blinking obstacle does not count", picture("1111111", "O1O1OOO"),
         [](Puzzle::PuzzleBase& b) { b.GetBlock(2, 0)->setStat(Puzzle::BlockStatWait); }, 32,
         false},
        {"a deleted obstacle does not count", picture("1111111", "O1O1OOO"),
         [](Puzzle::PuzzleBase& b) { b.GetBlock(4, 0)->setStat(Puzzle::BlockStatDelete); }, 32,
         false},
    };
    for (const Case& c : cases) {
        TypeBoard(*board, c.rows);
        // The stat change has to come after the typing and before the count. It takes one of the
        // 33 obstacles out of the count, which leaves 32 and no loss.
        if (c.then) c.then(*board);
        // The verdict reads the number stored by this call, so the count must be renewed after
        // each change of the board.
        Main().CountOjamaBlock();
        EXPECT_EQ(Main().OjamaNum(), c.count) << c.name;
        EXPECT_EQ(Main().IsGameOverByPuzzleBlock(), c.lost) << c.name;
        // TypeBoard doesn't touch stats, so the waiting block at (2, 0) would stay uncounted in
        // the next case too. Resetting row 0 is enough because the cases change stats nowhere
        // else.
        for (int x = 0; x < 7; ++x) board->GetBlock(x, 0)->setStat(Puzzle::BlockStatNone);
    }
    // With the count above 32, one free line of three is enough to play on.
    TypeBoard(*board, picture("1111111", "O1O1OOO"));
    Main().CountOjamaBlock();
    // This opens columns 1 to 3 of row 0 without a new count. The stored 33 stays above the limit,
    // so the free line alone must prevent the loss; a recount would give 32 and hide that.
    board->GetBlock(2, 0)->setType(BlockTypeLevel1);
    EXPECT_EQ(Main().OjamaNum(), 33);
    EXPECT_FALSE(Main().IsGameOverByPuzzleBlock());
}

// The two events differ in what they test. The stop of all blocks counts afresh and then judges,
// while the end of a slide judges by the stored count. The second picture has 33 obstacles, yet
// the slide still sees the 32 of the first, and the loss waits for the next stop.
TEST_F(BoardEvents, AFullBoardLosesAfterTheBoardStopsOrASlideEnds) {
    TypeBoard(*board, {"1111111", "OOOOOOO", "OOOOOOO", "OOOOOOO", "OOOOOOO", "OOOO111"});
    Main().HandleStopBlockAll();
    EXPECT_FALSE(Main().IsGameOver());
    TypeBoard(*board, {"1111111", "OOOOOOO", "OOOOOOO", "OOOOOOO", "OOOOOOO", "O1O1OOO"});
    Main().HandleSlideStop();
    EXPECT_FALSE(Main().IsGameOver()) << "a slide's end tests the last count (32)";
    Main().HandleStopBlockAll();
    EXPECT_TRUE(Main().IsGameOver());
    // The state machine acts on it in the game state.
    h.StepReading(3);
    EXPECT_NE(Main().State(), Puzzle::PuzzleMain::PuzzleStateGame);
}

// The fallen hero's row expects no calls on the field, but the board still shakes and the dividing
// levels still give birth. When the attack itself fills the board the shake still happens, and the
// division is skipped because the battle is lost.
TEST_F(BoardEvents, ALandedAttackTurnsTheBoardThenShakesCountsAndDividesWhileNotLost) {
    using namespace Domain::Hero;
    // The passive skills belong to a global instance that outlives this test, so the two dividing
    // levels set here are cleared again at the end.
    auto& passive = Domain::Core::GlobalData::Instance().MonsterSkillEntity()->PassiveSkill();
    passive.SetMonsterDivision(1);
    passive.SetMonsterDivision(3);
    Main().SetAttackType(TypeSpAtk_Vert6_L);
    // The attack's number and the hard or ojama part are taken from the battle, so the expected
    // text follows whichever hero the battle was started with.
    const std::string attack = "attack " + std::to_string(TypeSpAtk_Vert6_L) +
                               (Main().IsHeroAttackHard() ? " hard" : " ojama");
    const std::string gauge = "gauge " + std::to_string(Main().GetHeroTurn());
    struct Case {
        const char* name;
        bool heroFallen;
        bool attackFillsBoard;
        std::vector<std::string> calls;
        bool lost;
    };
    // The loss comes last: a battle never takes it back.
    const Case cases[] = {
        {"a standing hero's attack", false, false, {attack, "monsters dead", gauge}, false},
        {"a fallen hero's attack does nothing", true, false, {}, false},
        {"an attack that fills the board", false, true, {attack, "monsters dead", gauge}, true},
    };
    // The combo stays at 2 through all cases, which makes each dividing level give birth to 2 + 1
    // = 3 monsters.
    board->AddComboCount(2);
    for (const Case& c : cases) {
        qeltest::FakeHeroField& field = *h.Field();
        field.ResetHero(HeroTypeHero, 0, c.heroFallen ? 0 : 100, 10);
        field.calls.clear();
        // The board is filled from inside the attack, so a count taken before it would miss these
        // obstacles. The picture holds 28 + 5 = 33, and the two free blocks left in row 0 can't
        // form a line of three.
        field.onAttack = [&] {
            if (c.attackFillsBoard)
                TypeBoard(*board,
                          {"1111111", "OOOOOOO", "OOOOOOO", "OOOOOOO", "OOOOOOO", "OOOOO11"});
        };
        // Births pile up until the field's next frame and the loop runs no frame, so each case
        // looks just at the entries added after this index.
        const size_t births = field.Births().size();
        Main().HeroFinishSpecialAttack();
        EXPECT_EQ(field.calls, c.calls) << c.name;
        EXPECT_TRUE(board->IsBoardShaking()) << c.name;
        EXPECT_EQ(Main().IsGameOver(), c.lost) << c.name;
        if (c.attackFillsBoard) {
            EXPECT_EQ(Main().OjamaNum(), 33) << "counted after the attack";
        }
        // Each dividing level gives birth to the combo + 1 monsters at the board's origin.
        std::vector<std::pair<int, int>> born;
        for (size_t i = births; i < field.Births().size(); ++i) {
            const auto& birth = field.Births()[i];
            born.emplace_back(birth.monsterId, birth.count);
            EXPECT_FLOAT_EQ(birth.srcX, 0.f);
            EXPECT_FLOAT_EQ(birth.srcY, 0.f);
        }
        using Born = std::vector<std::pair<int, int>>;
        // The levels match those given to SetMonsterDivision, in rising order. The comparison also
        // fails if a level that doesn't divide gives birth.
        const Born dividing{{board->GetMonsterId(1), 3}, {board->GetMonsterId(3), 3}};
        EXPECT_EQ(born, c.lost ? Born{} : dividing) << c.name;
    }
    passive.Initialize();
}

// A Level4 group leaves the delete animation unset; the first Level5 group sets and initializes
// it, and a second one doesn't initialize it again.
TEST_F(BoardEvents, TheFirstLevel5GroupReadiesTheDragonThatClearsEveryObstacle) {
    Main().HandleDeleteBlock(&Survivor(BlockTypeLevel4, BlockTypeLevel4), 3);
    EXPECT_EQ(Main().GetBlockDeleteManager(), nullptr);
    Main().HandleDeleteBlock(&Survivor(BlockTypeLevel5, BlockTypeLevel5), 3);
    Puzzle::BlockLevel5DeleteAnim* anim = Main().GetBlockDeleteManager();
    ASSERT_NE(anim, nullptr) << "taken from the battle's delete animation object";
    EXPECT_EQ(anim->MonsterId(), board->GetMonsterId(BlockTypeLevel5));
    Main().HandleDeleteBlock(&Survivor(BlockTypeLevel5, BlockTypeLevel5), 4);
    EXPECT_EQ(anim->Initializations(), 1) << "once per battle";

    // The picture holds two Clay, two Ojama and two Hard blocks. The dragon scores 1 for each of
    // the first four, including the Ojama in the next row, and leaves the Hard ones alone.
    TypeBoard(*board, {"1111O11", "1C11111", "11111H1", "1111111", "111O111", "C1111H1"});
    const uint32_t score = Main().GetScore();
    Main().ExecuteProcDragon();
    EXPECT_EQ(anim->Starts(), 1);
    EXPECT_EQ(Main().GetScore() - score, 4u) << "Clay and Ojama, the next row's included";
    for (auto [x, y] : {std::pair{0, 0}, std::pair{3, 1}, std::pair{1, 4}, std::pair{4, 5}})
        EXPECT_EQ(board->GetBlock(x, y)->getStat(), Puzzle::BlockStatWait) << x << "," << y;
    EXPECT_NE(board->GetBlock(5, 0)->getStat(), Puzzle::BlockStatWait) << "Hard stays";
}

TEST_F(BoardEvents, AFirstBirthsCutInShowsForTwoSecondsAndHoldsTheGameOnlyIfItStopsTime) {
    auto* cutIn = eng::FindObjectOfType<Puzzle::PuzzleMonsterFirstCreateEffect>();
    ASSERT_NE(cutIn, nullptr);
    // The fixture's party is of rarity 3 and below: never shown with the scene's defaults.
    Main().HandleDeleteBlock(&Survivor(BlockTypeLevel2, BlockTypeLevel2), 3);
    EXPECT_FALSE(cutIn->IsShowing()) << "not displayable";

    // The same Level2 monster that was refused above is shown now, so a refused showing doesn't
    // use up the one showing each monster gets.
    cutIn->_isRankCheckDisabled = true;
    Main().HandleDeleteBlock(&Survivor(BlockTypeLevel2, BlockTypeLevel2), 3);
    EXPECT_TRUE(cutIn->IsShowing());
    EXPECT_FALSE(Main().IsGamePause());
    // The cut-in is still up after 59 steps and gone after 61, which brackets the 2 s end without
    // depending on the exact step.
    h.Step(59);
    EXPECT_TRUE(cutIn->IsShowing());
    h.Step(2);
    EXPECT_FALSE(cutIn->IsShowing()) << "hidden 2 s after it showed";
    Main().HandleDeleteBlock(&Survivor(BlockTypeLevel2, BlockTypeLevel2), 3);
    EXPECT_FALSE(cutIn->IsShowing()) << "once per monster";

    cutIn->_isGameTimeStop = true;
    // Level3 is used because the Level2 monster has had its showing and would no longer bring up
    // the cut-in, so nothing would pause the game.
    Main().HandleDeleteBlock(&Survivor(BlockTypeLevel3, BlockTypeLevel3), 3);
    EXPECT_TRUE(Main().IsGamePause());
    cutIn->Hide(0, true);
    EXPECT_FALSE(Main().IsGamePause()) << "its hiding releases the hold";
}

TEST_F(BoardEvents, APromotedSurvivorLosesItsMarkAndRollsAgainForItsNewLevel) {
    if (!MonsterDef::Instance()) {
        eng::GameObject* manager = eng::GameObject::Create("MonsterManager");
        manager->SetTag(MonsterDef::kTag);
        manager->AddComponent<MonsterDef>()->Initialize();
    }
    // The fixed seed makes the 2000 rolls the same on each run, so the bounds below can't fail by
    // chance.
    libdef::SeedRandom(1);
    Puzzle::PuzzleBlock& block = *board->GetBlock(3, 1);
    int marked = 0;
    constexpr int kRolls = 2000;
    for (int i = 0; i < kRolls; ++i) {
        // Type, mark and stat are set anew on each pass, so each roll is a promotion from Level1
        // to Level2 that starts with a marked block.
        block.setType(BlockTypeLevel1);
        block.setIsNutrient(true);
        block.setStat(Puzzle::BlockStatDelete);
        Main().HandleChangeBlock({&block});
        ASSERT_EQ(block.getNextType(), BlockTypeLevel2);
        marked += block.getIsNutrient() ? 1 : 0;
    }
    // Level2's chance (1.65 %), far from Level1's (7.5 %) or a kept mark.
    EXPECT_GT(marked, kRolls / 200);
    EXPECT_LT(marked, kRolls / 25);

    // Clay has no chance to roll: the mark goes and the generator is left alone.
    block.setType(BlockTypeOjama);
    block.setIsNutrient(true);
    block.setStat(Puzzle::BlockStatDelete);
    // This copy holds the generator's state from before the promotion. If the change drew a
    // number, the copy and the live generator would no longer be in step when GetI is compared.
    CRandom before = libdef::g_random;
    Main().HandleChangeBlock({&block});
    EXPECT_EQ(block.getNextType(), BlockTypeClay);
    EXPECT_FALSE(block.getIsNutrient());
    EXPECT_EQ(libdef::g_random.GetI(), before.GetI());
}

// The cross resolves to the horizontal attack at counter 1 and to the vertical one at counter 2.
// Other attack types come back unchanged, and attacks that aren't aimed at a block level target no
// Level1 block.
TEST_F(BoardEvents, TheCrossAlternatesWithTheCounterAndBlockAttacksTargetTheirLevel) {
    using namespace Domain::Hero;
    Main().SetAttackType(TypeSpAtk_Cross);
    h.Field()->ojamaIndex = 1;
    EXPECT_EQ(Main().GetTargetingSpecialAttack(), TypeSpAtk_Horz7_D);
    h.Field()->ojamaIndex = 2;
    EXPECT_EQ(Main().GetTargetingSpecialAttack(), TypeSpAtk_Vert6_L);
    EXPECT_FALSE(Main().IsTargetBlock(BlockTypeLevel1));
    for (int level = 0; level < 5; ++level) {
        // The sum relies on the five block attacks having consecutive values, and the check below
        // on block types being numbered from 0 in the same order. With level 2, for example, type
        // 2 is the one expected target.
        Main().SetAttackType(static_cast<TypeSpecialAttack>(TypeSpAtk_BlockLv1 + level));
        for (int type = 0; type < BlockTypeMax; ++type)
            EXPECT_EQ(Main().IsTargetBlock(type), type == level) << level << " " << type;
    }
    Main().SetAttackType(TypeSpAtk_Vert6_L);
    EXPECT_EQ(Main().GetTargetingSpecialAttack(), TypeSpAtk_Vert6_L);
    EXPECT_FALSE(Main().IsTargetBlock(BlockTypeLevel1));
}

// The time is set in seconds and counted down in milliseconds. After 1498.9 of 1500 ms there is
// 1.1 ms left and sleep goes on; the next 2 ms end it. Palsy with exactly 1 ms left also goes on.
TEST_F(BoardEvents, StatusTimersCountMillisecondsDown) {
    Main().SetAbnormalTime(1.5f);
    EXPECT_EQ(Main().PauseTime(), 1500);
    EXPECT_FALSE(Main().HeroUpdateSleep(1498.9f));
    EXPECT_TRUE(Main().HeroUpdateSleep(2.f)) << "below 1 ms left";
    Main().SetAbnormalTime(1.f);
    EXPECT_FALSE(Main().HeroUpdatePalsy(999.f)) << "1 ms left";
    EXPECT_TRUE(Main().HeroUpdatePalsy(1.f));
    Main().SetAbnormalTime(0.1f);
    // Poison returns the time left instead of a finished flag: 100 - 33.3 = 66.7 is reported as
    // 67, and running past the end gives 0, not a negative number.
    EXPECT_EQ(Main().HeroUpdatePoison(33.3f), 67);
    EXPECT_EQ(Main().HeroUpdatePoison(100.f), 0);
}

}  // namespace
}  // namespace Qel::Battle

namespace Qel::Battle {
namespace {

// ChooseExit depends on its two arguments alone, so no battle is started. The rows with several
// flags fix the precedence: after a clear the monster room goes before the shop, after a loss the
// shop goes before the monster room and a retry before the event. A retry has no effect after a
// clear.
TEST(BattleExitTable, EachEndLeadsToItsSceneAndScreenMode) {
    using K = EndlessMain::ExitKind;
    using F = EndlessMain::ExitFlags;
    struct Case {
        const char* name;
        K kind;
        F flags;
        const char* scene;
        // An empty optional means the exit sets no such mode, which differs from setting a default
        // one.
        std::optional<DispMenuMode> menu;
        int shop;
        std::optional<DispDungeonMenuMode> dungeon;
        bool event;
    };
    // The shop row for a clear asks for recovery but expects the box size menu, so the requested
    // menu counts just after a loss.
    const int boxSizeUp = static_cast<int>(ShopMenuType::BoxSizeUp);
    const int recovery = static_cast<int>(ShopMenuType::Recovery);
    const Case cases[] = {
        {"clear, monster room first",
         K::Clear,
         {.gotoMaouRoom = true, .gotoShop = true},
         "MainMenu",
         DispMenuMode::MaouRoomBox,
         0,
         {},
         false},
        {"clear, shop",
         K::Clear,
         {.gotoShop = true, .gotoShopMenuType = recovery},
         "MainMenu",
         DispMenuMode::Shop,
         boxSizeUp,
         {},
         false},
        {"clear, event", K::Clear, {.retry = true, .event = true}, "Event", {}, 0, {}, true},
        {"clear",
         K::Clear,
         {.retry = true},
         "WorldMapNew",
         {},
         0,
         DispDungeonMenuMode::NextStage,
         false},
        {"lost, shop first",
         K::GameOver,
         {.gotoMaouRoom = true, .gotoShop = true, .gotoShopMenuType = recovery},
         "MainMenu",
         DispMenuMode::Shop,
         recovery,
         {},
         false},
        {"lost, monster room",
         K::GameOver,
         {.gotoMaouRoom = true, .retry = true},
         "MainMenu",
         DispMenuMode::MaouRoom,
         0,
         {},
         false},
        {"lost, retry before the event",
         K::GameOver,
         {.retry = true, .event = true},
         "Introduction",
         {},
         0,
         {},
         false},
        {"lost, event", K::GameOver, {.event = true}, "Event", {}, 0, {}, true},
        {"lost", K::GameOver, {}, "WorldMapNew", {}, 0, DispDungeonMenuMode::LastStage, false},
        {"left, the result's choices do not matter",
         K::Exit,
         {.gotoMaouRoom = true, .gotoShop = true, .retry = true},
         "WorldMapNew",
         {},
         0,
         DispDungeonMenuMode::LastStage,
         false},
        {"left an event", K::Exit, {.event = true}, "Event", {}, 0, {}, true},
    };
    for (const Case& c : cases) {
        const auto exit = EndlessMain::ChooseExit(c.kind, c.flags);
        EXPECT_EQ(exit.scene, c.scene) << c.name;
        EXPECT_EQ(exit.menuMode, c.menu) << c.name;
        EXPECT_EQ(exit.shopType, c.shop) << c.name;
        EXPECT_EQ(exit.dungeonMode, c.dungeon) << c.name;
        EXPECT_EQ(exit.eventSelection, c.event) << c.name;
    }
}

TEST_F(BoardEvents, LeavingANormalStageFromThePauseLeadsToTheWorldMapAtTheLastStage) {
    // Starting from a different mode makes sure that the LastStage read below was set by the exit.
    GlobalVariable::Instance()->SetDispDungeonMenuMode(DispDungeonMenuMode::Top);
    Main().ProcExitGame();
    EXPECT_TRUE(Main().IsFinish());
    EXPECT_EQ(GlobalVariable::Instance()->GetDispDungeonMenuMode(), DispDungeonMenuMode::LastStage);
    // The battle is finished at once, but the active scene is checked after two more steps, which
    // give the scene change time to happen.
    h.Step(2);
    EXPECT_EQ(eng::Scenes::ActiveName(), "WorldMapNew");
}

}  // namespace
}  // namespace Qel::Battle
