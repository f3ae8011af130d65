// The battle's score rules: the cap, the combo bonus outside and in fever, the time bonus
// bands and the power bonus in single precision.
#include <gtest/gtest.h>

#include "domain/HeroList.h"
#include "puzzle/board/PuzzleMain.h"

namespace Qel::Puzzle {
namespace {

TEST(PuzzleMainScore, CapsAtNineNineNineNineNineNineNine) {
    PuzzleMain main;
    main.AddScore(9'999'998);
    main.AddScore(5);
    EXPECT_EQ(main.GetScore(), 9'999'999u);
    main.AddScore(1);
    EXPECT_EQ(main.GetScore(), 9'999'999u);
    main.AddScore(4'000'000'000u);  // no wrap past the 32-bit range either
    EXPECT_EQ(main.GetScore(), 9'999'999u);
}

TEST(PuzzleMainScore, ComboBonusPerMonster) {
    struct Case {
        int combo, monsters;
        bool fever;
        int points;
    };
    for (const Case& c : {Case{12, 3, false, 30}, Case{12, 3, true, 150}, Case{3, 4, true, 48},
                          Case{8, 1, true, 40}, Case{9, 1, true, 50}, Case{0, 2, true, 100},
                          Case{1, 5, false, 5}}) {
        EXPECT_EQ(c.monsters * PuzzleMain::ComboBonusFactor(c.combo, c.fever), c.points)
            << "combo " << c.combo << (c.fever ? " in fever" : "");
    }
    PuzzleMain main;  // no fever manager: outside fever
    main.AddScoreComboBonus(12, 3);
    main.AddScoreComboBonus(5, 0);
    EXPECT_EQ(main.GetScore(), 30u);
}

TEST(PuzzleMainScore, TimeBonusBands) {
    struct Case {
        float ms;
        int score;
    };
    for (const Case& c :
         {Case{0, 10000}, Case{2999, 10000}, Case{3000, 8000}, Case{9999, 8000}, Case{10000, 5000},
          Case{29999, 3000}, Case{44999, 2000}, Case{59999, 1000}, Case{60000, 0}})
        EXPECT_EQ(PuzzleMain::GetTimeScore(c.ms), c.score) << c.ms << " ms";
}

TEST(PuzzleMainScore, PowerBonusByRankAndDungeon) {
    using namespace Domain::Hero;
    struct Case {
        int rank, dungeon, bonus;
    };
    // 909, not 910: the product is formed in single precision and truncated.
    for (const Case& c :
         {Case{ResultRank_A, 4, 909}, Case{ResultRank_SS, 7, 1530}, Case{ResultRank_B, 2, 420},
          Case{ResultRank_Z, 0, 0}, Case{ResultRank_D, 8, 100}, Case{ResultRank_D, -1, 100},
          Case{ResultRank_Max, 3, 0}})
        EXPECT_EQ(PuzzleMain::GetPowerBonus(c.rank, c.dungeon, false), c.bonus)
            << "rank " << c.rank << ", dungeon " << c.dungeon;
}

}  // namespace
}  // namespace Qel::Puzzle
