// The skill-inheritance cost the local server charges is written apart from the client's
// formula; its tests (tools/localserver/tests/test_room.py) pin it to these same values, so
// the two cannot drift apart unnoticed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "domain/GameFormula.h"

namespace {

TEST(SkillComposeCost, TheClientsFormulaGivesTheValuesTheServerIsPinnedTo) {
    struct Case {
        int plus, consume, nextSkillExp, skillLv, sameId;
        int64_t power;
    };
    constexpr std::array<Case, 7> cases{{{1, 1, 0, 0, 0, 6000},
                                         {5, 1, 0, 0, 0, 11200},
                                         {0, 3, 0, 0, 0, 15000},
                                         {0, 1, 100, 1, 1, 85000},
                                         {3, 2, 50, 2, 0, 106800},
                                         {9, 5, 700, 7, 3, 35930000},
                                         {12, 4, 250, 3, 2, 2496800}}};
    for (const Case& c : cases)
        EXPECT_EQ(Qel::Domain::Core::GameFormula::InheritancePower1(c.plus, c.consume,
                                                                    c.nextSkillExp, c.skillLv,
                                                                    c.sameId),
                  c.power)
            << c.plus << " " << c.consume << " " << c.nextSkillExp << " " << c.skillLv << " "
            << c.sameId;
}

}  // namespace
