// The dig team's worth from the tables: the common skill, the rank by skill or by rarity
// points, the grade by summed levels; the rank letters; and the confirmation page's rules
// (places in a centred row, the remaining time text, the item name's suffix, the recipe of
// the comment counted by places).
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dig/CalculateDigInfo.h"
#include "dig/DigSelectCheck.h"
#include "domain/NewRecipeEntity.h"
#include "masterdata/MasterCsvDigGrade.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"

namespace {

using Qel::CalculateDigInfo;
using namespace Qel::Data::Master::Csv;

// One hero.csv row: id, rarity, level and dig skill where the file holds them.
std::string HeroRow(int id, const char* rarity, int lv, int skill) {
    return fmt::format(
        "{},勇者{},{},{},1,7,360,14,720,92,12,R1,{},5,1,Hero,male01,OFF,OFF,OFF,1.0,1.0,1.0,"
        "1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1,{},0,c,u",
        id, id, rarity, lv, skill, id);
}

CalculateDigInfo::Tables SampleTables() {
    auto heroes = std::make_shared<MasterCsvHero>();
    std::string csv = "h";
    // Heroes 1 to 3 skill 1; 4 skill 2; 5 UR, 6 SR, 7 R, 8 N without skills; 9 skill 9 (no
    // record in the skill table).
    const struct {
        int id;
        const char* rarity;
        int lv, skill;
    } rows[] = {{1, "N", 1, 1},   {2, "N", 2, 1},  {3, "N", 3, 1}, {4, "N", 4, 2}, {5, "UR", 30, 0},
                {6, "SR", 20, 0}, {7, "R", 10, 0}, {8, "N", 5, 0}, {9, "SR", 1, 9}};
    for (const auto& r : rows) csv += "\n" + HeroRow(r.id, r.rarity, r.lv, r.skill);
    EXPECT_TRUE(heroes->Parse(csv));
    auto skills = std::make_shared<MasterCsvDigSkill>();
    EXPECT_TRUE(skills->Parse("h\n1,4,見習い,a,c,u\n2,2,職人,b,c,u"));
    auto grades = std::make_shared<MasterCsvDigGrade>();
    EXPECT_TRUE(grades->Parse("h\n1,1,10,c,u\n2,11,40,c,u\n3,41,100,c,u"));
    return {heroes, skills, grades};
}

TEST(CalculateDigInfo, SkillRankAndGradeOfATeam) {
    const auto tables = SampleTables();
    const struct {
        std::vector<int> ids;
        int skill, rank, grade;
    } cases[] = {
        {{1, 2, 3}, 1, 4, 1},                        // one common skill: its rank
        {{1, 4, 4}, 0, 0, 1},                        // skills differ: the rarity mean of three N
        {{4, 4, 1}, 0, 0, 1},    {{5, 6}, 0, 3, 3},  // UR and SR: 5 / 2 + 0.5
        {{6, 7}, 0, 2, 2},                           // SR and R: 1.5 + 0.5
        {{7, 8}, 0, 1, 2},                           // R and another rarity: 0.5 + 0.5
        {{1, 2, 0}, 0, 0, 1},     // an empty place: no common skill, ignored by rank and grade
        {{6, 0, 999}, 0, 2, 2},   // a hero the table lacks counts as none
        {{9}, 9, 0, 1},           // a common skill its table lacks: rank 0, no failure
        {{}, 0, 0, 0},            // summed level 0 lies in no grade range
        {{5, 5, 5, 5}, 0, 3, 0},  // 120 past the last range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ids));
        EXPECT_EQ(CalculateDigInfo::GetDigSkillId(c.ids, tables), c.skill);
        EXPECT_EQ(CalculateDigInfo::GetDigRank(c.ids, tables), c.rank);
        EXPECT_EQ(CalculateDigInfo::GetDigGrade(c.ids, tables), c.grade);
    }
    EXPECT_EQ(CalculateDigInfo::GetDigRank({1, 2}, CalculateDigInfo::Tables{}), 0);
}

TEST(DigRank, LettersAndIds) {
    const std::vector<std::string> letters = {"E", "D", "C", "B", "A", "E"};
    for (int id = 0; id <= 5; ++id) EXPECT_EQ(Qel::DigRank::GetRankText(id), letters[id]) << id;
    EXPECT_EQ(Qel::DigRank::GetRankText(-1), "E");
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(Qel::DigRank::GetRankId(letters[id]), id);
    for (const char* other : {"a", "b", "E", "", "AA"})
        EXPECT_EQ(Qel::DigRank::GetRankId(other), 0) << other;
}

TEST(DigSelectCheck, PlacesTimesAndNames) {
    using Qel::DigSelectCheck;
    const std::vector<std::vector<float>> rows = {
        {0}, {-55, 55}, {-110, 0, 110}, {-165, -55, 55, 165}};
    for (size_t n = 0; n < rows.size(); ++n)
        for (size_t i = 0; i < rows[n].size(); ++i)
            EXPECT_EQ(DigSelectCheck::HeroX(static_cast<int>(i), static_cast<int>(n + 1)),
                      rows[n][i])
                << n + 1 << " heroes, place " << i;
    using Qel::TimeSpan;
    EXPECT_EQ(DigSelectCheck::GetTimeString(TimeSpan::FromHms(0, 1, 30)), "00：01：30");
    EXPECT_EQ(DigSelectCheck::GetTimeString(TimeSpan::FromHms(2, 3, 4)), "02：03：04");
    EXPECT_EQ(DigSelectCheck::GetTimeString(TimeSpan::FromHms(26, 3, 4)), "1日 02：03");
    EXPECT_EQ(DigSelectCheck::GetTimeString(TimeSpan::FromHms(76, 5, 0)), "3日 04：05");
    EXPECT_EQ(DigSelectCheck::CutItemName("時短ドリル（30分）"), "時短ドリル");
    EXPECT_EQ(DigSelectCheck::CutItemName("（特）ドリル"), "（特）ドリル");
    EXPECT_EQ(DigSelectCheck::CutItemName("ドリル"), "ドリル");
}

// The demon lord comments on the rank and grade the page shows; with none shown, on those of
// the filled places alone (empty places would break a shared skill into a rarity mean).
TEST(DigSelectCheck, TheCommentFollowsTheShownRankAndGrade) {
    const auto tables = SampleTables();
    using Estimate = Qel::DigSelect::EstimateAnswer;
    auto estimate = [](const char* rank, const char* grade) {
        Estimate e;
        e.rank = rank;
        e.grade = grade;
        return e;
    };
    const Estimate shownB2 = estimate("B", "2"), shownE = estimate("E", "x"),
                   blank = estimate("", "");
    const struct {
        const char* what;
        std::vector<int> places;
        const Estimate* estimate;
        int rank, grade;
    } cases[] = {
        // Heroes 1 and 2 share skill 1 (rank 4); their levels sum to 3 (grade 1).
        {"no estimate, two places empty", {1, 2, 0, 0}, nullptr, 4, 1},
        {"an empty estimate", {0, 1, 0, 2}, &blank, 4, 1},
        {"the shown rank and grade", {1, 2, 0, 0}, &shownB2, 3, 2},
        {"E shown, the grade unreadable", {1, 2, 0, 0}, &shownE, 0, 1},
        {"skills differ: the rarity mean", {5, 6, 0, 0}, nullptr, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto e = Qel::DigSelectCheck::CommentExpectation(c.places, c.estimate, tables);
        EXPECT_EQ(e.rankId, c.rank);
        EXPECT_EQ(e.grade, c.grade);
    }
}

}  // namespace
