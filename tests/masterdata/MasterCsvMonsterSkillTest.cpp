// The skill table's turn counts per level and the highest level a skill reaches.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "MasterCsvTestLines.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterSkill.h"

namespace Qel::Data::Master::Csv {
namespace {

using testlines::File;
using testlines::Line;

// turnLv1 .. turnLv10 are columns 17 to 26.
std::string Skill(int id, const std::array<int, 10>& turns) {
    std::vector<std::pair<int, std::string>> set{{0, std::to_string(id)}};
    for (int l = 0; l < 10; ++l)
        set.emplace_back(17 + l, std::to_string(turns[static_cast<size_t>(l)]));
    return Line(35, set);
}

TEST(MasterCsvMonsterSkill, MaxSkillLevel) {
    struct Case {
        std::array<int, 10> turns;
        int maxLevel;
    };
    const Case cases[] = {
        {{10, 9, 8, 7, 6, 0, 0, 0, 0, 0}, 5},
        {{5, 6, 4, 0, 0, 0, 0, 0, 0, 0}, 3},          // level 2 rises above 5 and is skipped
        {{14, 13, 13, 12, 11, 10, 10, 9, 8, 7}, 10},  // equal counts still count
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},          // a passive skill: no levels
        {{100, 101, 0, 0, 0, 0, 0, 0, 0, 0}, 1},      // the start of 100 admits 100 itself
        {{8, 0, 7, 0, 0, 0, 0, 0, 0, 0}, 3},          // a missing level does not end the walk
    };
    std::string file = "header";
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        file += "\n" + Skill(i + 1, cases[i].turns);
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvMonsterSkill(file));
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(m.MasterCsvMonsterSkill()->Find(i + 1)->GetMaxSkillLevel(), cases[i].maxLevel)
            << "case " << i;
    }
}

TEST(MasterCsvMonsterSkill, TurnCountsByLevel) {
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvMonsterSkill(File({Skill(1, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1})})));
    const auto* s = m.MasterCsvMonsterSkill()->Find(1);
    EXPECT_EQ(s->GetTurn(1), 10);
    EXPECT_EQ(s->GetTurn(10), 1);
    EXPECT_EQ(s->GetTurn(0), 99);
    EXPECT_EQ(s->GetTurn(11), 99);
    EXPECT_EQ(s->GetTurn(-1), 99);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
