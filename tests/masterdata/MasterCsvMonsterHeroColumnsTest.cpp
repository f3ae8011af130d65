// Column offsets of the monster and hero tables: one line per table whose every field is
// distinct (ints 100 + column, floats 100 + column + 0.5, texts "t<column>\n"), read back
// through every record field. A field read from the wrong column, with the wrong type or
// with the wrong escape shows as a mismatch; a line one field short must fail the load.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroImage.h"
#include "masterdata/MasterCsvHeroText.h"
#include "masterdata/MasterCsvHeroType.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "masterdata/MasterCsvMonsterEvolution.h"
#include "masterdata/MasterCsvMonsterImage.h"
#include "masterdata/MasterCsvMonsterLevel.h"
#include "masterdata/MasterCsvMonsterSkill.h"
#include "masterdata/MasterCsvMonsterType.h"

namespace Qel::Data::Master::Csv {
namespace {

using Observed = std::vector<std::pair<int, std::string>>;

// Field kinds, one letter per column: I int, F float, T text, E text taking the "\n" escape.
std::string Field(char kind, int column) {
    // Columns of kind T and E get the same input, a backslash followed by the letter n. Only the
    // table's own handling of the column can make them differ, so a wrongly applied or forgotten
    // escape becomes visible.
    switch (kind) {
        case 'I':
            return std::to_string(100 + column);
        case 'F':
            return std::to_string(100 + column) + ".5";
        default:
            return "t" + std::to_string(column) + "\\n";
    }
}
std::string Expected(char kind, int column) {
    switch (kind) {
        case 'I':
            return std::to_string(100 + column);
        case 'F':
            // One decimal is enough for an exact text comparison, since 100 + column + 0.5 has no
            // rounding error in a float at these sizes. Obs must use the same format.
            return fmt::format("{:.1f}", 100 + column + 0.5);
        case 'E':
            return "t" + std::to_string(column) + "\n";
        default:
            return "t" + std::to_string(column) + "\\n";
    }
}
// fields may be smaller than the kinds string, which is how the short line is made, but never
// larger, because kinds is indexed without a check.
std::string ColumnLine(const std::string& kinds, size_t fields) {
    std::string line;
    for (size_t i = 0; i < fields; ++i) {
        if (i) line += ',';
        line += Field(kinds[i], static_cast<int>(i));
    }
    return line;
}

// Collects (column, text) pairs. The overload is picked by the record field's C++ type, and all of
// them end in text so that one list can hold ints, floats and strings. It keeps a reference, so
// the Observed list must outlive it.
struct Obs {
    Observed& out;
    void operator()(int column, int v) { out.emplace_back(column, std::to_string(v)); }
    void operator()(int column, float v) { out.emplace_back(column, fmt::format("{:.1f}", v)); }
    void operator()(int column, const std::string& v) { out.emplace_back(column, v); }
};

// Reports 6 groups of 8 columns, 48 in all, beginning at first. With first = 2 the groups start at
// 2, 10, 18, 26, 34 and 42, and the last column is 49. The order of the array is the column order,
// so swapping two entries makes the test fail.
void MonsterLayout(Obs& o, const MasterCsvMonsterAnimationLayout& l, int first) {
    // File order of the groups: attacking up, attacking sideways, dying, walking up,
    // walking down, walking sideways.
    const MasterCsvMonsterAnimationGroup* groups[] = {
        &l.attackVertical, &l.attackHorizontal, &l.dead, &l.walkUp, &l.walkDown, &l.walkHorizontal};
    for (int g = 0; g < 6; ++g) {
        const auto& a = *groups[g];
        const int c = first + 8 * g;
        o(c, a.No), o(c + 1, a.PosX), o(c + 2, a.PosY), o(c + 3, a.Width), o(c + 4, a.Height),
            o(c + 5, a.TotalNum), o(c + 6, a.NumH), o(c + 7, a.NumV);
    }
}

// Reports the 136 animation columns from b on: 13 pairs of 9 columns (0 to 116), the stop picture
// (117 to 121), two effect values (122 to 129) and six single numbers (130 to 135).
void HeroAnimations(Obs& o, const MasterCsvHeroAnimationSet& s, int b) {
    using S = MasterCsvHeroAnimationSet;
    // Pointers to members let one loop visit fields that have separate names. Position k in this
    // list decides the columns, so the entries must stay in file order.
    const std::pair<MasterCsvHeroTypeAnimationInfo S::*, MasterCsvHeroTypeAnimationValue S::*>
        pairs[] = {
            {&S::waitInfo, &S::waitValue},
            {&S::walkDownInfo, &S::walkDownValue},
            {&S::walkUpInfo, &S::walkUpValue},
            {&S::walkHorizontalInfo, &S::walkHorizontalValue},
            {&S::attackDownInfo, &S::attackDownValue},
            {&S::attackHorizontalInfo, &S::attackHorizontalValue},
            {&S::attackUpInfo, &S::attackUpValue},
            {&S::specialAttackInfo, &S::specialAttackValue},
            {&S::deadInfo, &S::deadValue},
            {&S::winInfo, &S::winValue},
            {&S::sleepInfo, &S::sleepValue},
            {&S::sleepingInfo, &S::sleepingValue},
            {&S::wakeInfo, &S::wakeValue},
        };
    auto info = [&](int c, const MasterCsvHeroTypeAnimationInfo& i) {
        o(c, i.no), o(c + 1, i.posX), o(c + 2, i.posY), o(c + 3, i.width), o(c + 4, i.height);
    };
    auto value = [&](int c, const MasterCsvHeroTypeAnimationValue& v) {
        o(c, v.totalNum), o(c + 1, v.horizontalNum), o(c + 2, v.VerticalNum), o(c + 3, v.frame);
    };
    // Each pair is five info columns followed by four value columns. With b = 2, wake (k = 12) has
    // its info at 110 to 114 and its value at 115 to 118, right before the stop picture at 119.
    for (int k = 0; k < 13; ++k) {
        info(b + 9 * k, s.*pairs[k].first);
        value(b + 9 * k + 5, s.*pairs[k].second);
    }
    // Stop has an info but no value, so it cannot be part of the loop above, and the effect value
    // follows after only five columns.
    info(b + 117, s.stopInfo);
    value(b + 122, s.attackEffDownValue);
    value(b + 126, s.attackEffHorizontalValue);
    o(b + 130, s.attackEffDownOffsetX), o(b + 131, s.attackEffDownOffsetY),
        o(b + 132, s.attackEffHorizontalOffsetX), o(b + 133, s.attackEffHorizontalOffsetY),
        o(b + 134, s.attackEffDownPlayTiming), o(b + 135, s.attackEffHorizontalPlayTiming);
}

// One table under test. The length of kinds is also the number of fields the table must demand, so
// a new column needs a new letter here as well as a new line in observe.
struct ColumnCase {
    const char* table;
    std::string kinds;
    bool (MasterCsvManager::*load)(std::string_view);
    // Finds the record of the line (key columns hold 100, 101, ...) and reports every field.
    std::function<bool(const MasterCsvManager&, Obs&)> observe;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ColumnCase. Failure messages then show the table name instead of the raw bytes of the struct.
void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.table;
}

std::string Repeat(char c, int n) {
    return std::string(static_cast<size_t>(n), c);
}

// In each case the kinds string and the observe function describe the same columns independently.
// The tests compare the two, so both must be changed together when a table's layout changes.
std::vector<ColumnCase> Cases() {
    return {
        {"MasterCsvMonster", "ITTT" + Repeat('I', 11) + "TTTTTEITIITT",
         &MasterCsvManager::LoadMasterCsvMonster,
         [](const MasterCsvManager& m, Obs& o) {
             // Column 0 holds 100 + 0, so 100 is the key of the generated line. A null result is
             // reported as false, which keeps the field reads below from touching a missing
             // record.
             const auto* r = m.MasterCsvMonster()->Find(100);
             if (!r) return false;
             o(0, r->monsterID), o(1, r->className), o(2, r->typeName), o(3, r->monsterName),
                 o(4, r->blockLv), o(5, r->rarity), o(6, r->evolutionMax),
                 o(7, r->evolutionCurrent), o(8, r->attribute), o(9, r->attack),
                 o(10, r->activeSkillID), o(11, r->passiveSkillID), o(12, r->cost),
                 o(13, r->plusExp), o(14, r->changePower), o(15, r->fileName),
                 o(16, r->voiceNameBorn), o(17, r->voiceNameAttack), o(18, r->voiceNameDamage),
                 o(19, r->voiceNameDead), o(20, r->text), o(21, r->isEnable), o(22, r->textureId),
                 o(23, r->effectId), o(24, r->no), o(25, r->created), o(26, r->updated);
             return true;
         }},
        {"MasterCsvMonsterType", "IT" + Repeat('I', 48),
         &MasterCsvManager::LoadMasterCsvMonsterType,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvMonsterType()->Find(100);
             if (!r) return false;
             o(0, r->monsterTypeID), o(1, r->fileName);
             // The id and file name take columns 0 and 1, so the layout starts at 2 and fills the
             // remaining 48.
             MonsterLayout(o, *r, 2);
             return true;
         }},
        {"MasterCsvMonsterImage", Repeat('I', 49), &MasterCsvManager::LoadMasterCsvMonsterImage,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvMonsterImage()->Find(100);
             if (!r) return false;
             o(0, r->textureId);
             // There is no file name in this table, so the same layout starts one column earlier
             // than in the monster type table.
             MonsterLayout(o, *r, 1);
             return true;
         }},
        {"MasterCsvMonsterEvolution",
         "ITIIIII" + Repeat('I', 11) + "T" + Repeat('I', 11) + "T" + Repeat('I', 11) + "T" +
             Repeat('I', 11) + "TTT",
         &MasterCsvManager::LoadMasterCsvMonsterEvolution,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvMonsterEvolution()->Find(100);
             if (!r) return false;
             o(0, r->baseId), o(1, r->baseName), o(2, r->rootId1), o(3, r->rootId2),
                 o(4, r->prevId1), o(5, r->prevId2), o(6, r->evoFlag);
             // Routes are numbered from 1, and each takes 12 columns: five baits, five heroes, the
             // target id and its name. They start at 7, 19, 31 and 43, so route 4 ends at 54, just
             // before created at 55.
             for (int n = 1; n <= 4; ++n) {
                 const auto* route = r->GetRoute(n);
                 const int c = 7 + 12 * (n - 1);
                 for (int s = 0; s < 5; ++s) o(c + s, route->baitId[static_cast<size_t>(s)]);
                 for (int s = 0; s < 5; ++s) o(c + 5 + s, route->heroId[static_cast<size_t>(s)]);
                 o(c + 10, route->evoId), o(c + 11, route->evoName);
             }
             o(55, r->created), o(56, r->updated);
             return true;
         }},
        {"MasterCsvMonsterLevel", "IIIFFFIITT", &MasterCsvManager::LoadMasterCsvMonsterLevel,
         [](const MasterCsvManager& m, Obs& o) {
             // The key is made of the first three columns together, which hold 100, 101 and 102 in
             // the generated line.
             const auto* r = m.MasterCsvMonsterLevel()->Find(100, 101, 102);
             if (!r) return false;
             o(0, r->level), o(1, r->blockType), o(2, r->rarity), o(3, r->attackBonus),
                 o(4, r->badStatePercent), o(5, r->rareBlockPercent), o(6, r->expFrom),
                 o(7, r->expTo), o(8, r->created), o(9, r->updated);
             return true;
         }},
        {"MasterCsvMonsterSkill", "IITEIFTIFTIFT" + Repeat('I', 14) + "TIIFFFTT",
         &MasterCsvManager::LoadMasterCsvMonsterSkill,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvMonsterSkill()->Find(100);
             if (!r) return false;
             o(0, r->skillID), o(1, r->skillType), o(2, r->skillName), o(3, r->skillText),
                 o(4, r->effectID1), o(5, r->effectValue1), o(6, r->target1), o(7, r->effectID2),
                 o(8, r->effectValue2), o(9, r->target2), o(10, r->effectID3),
                 o(11, r->effectValue3), o(12, r->target3), o(13, r->effectTime),
                 o(14, r->rangeVertical), o(15, r->rangeHorizontal), o(16, r->group);
             // Levels count from 1, so level 1 is column 17 and level 10 is column 26. The client
             // column follows at 27.
             for (int lv = 1; lv <= 10; ++lv) o(16 + lv, r->GetTurn(lv));
             o(27, r->client), o(28, r->patternID), o(29, r->materialExp), o(30, r->effectRate1),
                 o(31, r->effectRate2), o(32, r->effectRate3), o(33, r->created), o(34, r->updated);
             return true;
         }},
        {"MasterCsvBait", "IITIIIIIETTT", &MasterCsvManager::LoadMasterCsvBait,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvBait()->Find(100);
             if (!r) return false;
             o(0, r->baitID), o(1, r->baitKind), o(2, r->baitName), o(3, r->exp),
                 o(4, r->changePower), o(5, r->rank), o(6, r->typeName), o(7, r->blockLv),
                 o(8, r->text), o(9, r->textureId), o(10, r->created), o(11, r->updated);
             return true;
         }},
        {"MasterCsvHero",
         "ITT" + Repeat('I', 8) + "TIII" + Repeat('T', 5) + Repeat('F', 19) + "ITTTT",
         &MasterCsvManager::LoadMasterCsvHero,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvHero()->Find(100);
             if (!r) return false;
             o(0, r->heroID), o(1, r->heroName), o(2, r->rarity), o(3, r->lv), o(4, r->attribute),
                 o(5, r->defense), o(6, r->hp), o(7, r->darkDefense), o(8, r->darkHp),
                 o(9, r->time), o(10, r->attackTurn), o(11, r->attackPattern), o(12, r->digSkillID),
                 o(13, r->changePower), o(14, r->number), o(15, r->type), o(16, r->soundType),
                 o(17, r->paralysisResist), o(18, r->sleepResist), o(19, r->poisonResist);
             // Listed in column order, which is also the family number GetResist takes:
             // dragonResist is entry 5 and comes from column 25. An entry out of place would show
             // as a wrong value, such as 121.5 where 120.5 is expected.
             const float resists[] = {
                 r->nijiriResist, r->gajiResist,    r->lizardResist,   r->elementResist,
                 r->lilithResist, r->dragonResist,  r->mizugumoResist, r->arkeronResist,
                 r->gizmoResist,  r->loreleyResist, r->hitogataResist, r->skeletonResist,
                 r->demonResist,  r->jasinResist,   r->golemResist,    r->ladyResist,
                 r->mimicResist,  r->mandraResist,  r->makkoResist};
             for (int i = 0; i < 19; ++i) o(20 + i, resists[i]);
             o(39, r->isEnable), o(40, r->textureId), o(41, r->preflag), o(42, r->created),
                 o(43, r->updated);
             return true;
         }},
        {"MasterCsvHeroText", "I" + Repeat('T', 14), &MasterCsvManager::LoadMasterCsvHeroText,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvHeroText()->Find(100);
             if (!r) return false;
             // All the messages are kind T here, so a backslash and n in them must come through
             // unchanged.
             o(0, r->heroID), o(1, r->jobText), o(2, r->messageAppearance), o(3, r->messageDead),
                 o(4, r->messageMaouFind), o(5, r->messageSkill1), o(6, r->messageSkill2),
                 o(7, r->messageSkill3), o(8, r->messageWait), o(9, r->messageParalysis),
                 o(10, r->messageSleep), o(11, r->messagePoison), o(12, r->encounterPlaceName),
                 o(13, r->created), o(14, r->updated);
             return true;
         }},
        {"MasterCsvHeroImage", "IT" + Repeat('I', 136), &MasterCsvManager::LoadMasterCsvHeroImage,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvHeroImage()->Find(100);
             if (!r) return false;
             o(0, r->textureId), o(1, r->effFileName);
             HeroAnimations(o, *r, 2);
             return true;
         }},
        {"MasterCsvHeroType", "ITTT" + Repeat('I', 136), &MasterCsvManager::LoadMasterCsvHeroType,
         [](const MasterCsvManager& m, Obs& o) {
             const auto* r = m.MasterCsvHeroType()->Find(100);
             if (!r) return false;
             o(0, r->heroTypeID), o(1, r->heroType), o(2, r->fileName), o(3, r->effFileName);
             // Two more text columns precede the animations than in the hero image table, so the
             // shared set starts at 4 and ends at 139.
             HeroAnimations(o, *r, 4);
             return true;
         }},
    };
}

class MonsterHeroColumns : public testing::TestWithParam<ColumnCase> {};

TEST_P(MonsterHeroColumns, EveryFieldReadsItsOwnColumn) {
    const ColumnCase& c = GetParam();
    MasterCsvManager m;
    // The first line is there to be skipped as the header. If a table took it for data, the load
    // would fail on its single field.
    ASSERT_TRUE((m.*c.load)("header\n" + ColumnLine(c.kinds, c.kinds.size()))) << c.table;
    Observed seen;
    Obs o{seen};
    ASSERT_TRUE(c.observe(m, o)) << c.table << ": the line's key does not find it";

    // A plain list would hide a column reported twice, so the pairs go through a map whose emplace
    // refuses a second entry for the same column.
    std::map<int, std::string> byColumn;
    for (const auto& [column, value] : seen) {
        ASSERT_TRUE(byColumn.emplace(column, value).second)
            << c.table << ": column " << column << " read twice";
    }
    // Together with the range check in the loop below, this proves that columns 0 to size - 1 are
    // each reported exactly once: there are as many distinct columns as letters, and none lies
    // outside.
    ASSERT_EQ(byColumn.size(), c.kinds.size()) << c.table << ": not every column is read";
    for (const auto& [column, value] : byColumn) {
        ASSERT_LT(static_cast<size_t>(column), c.kinds.size()) << c.table;
        EXPECT_EQ(value, Expected(c.kinds[static_cast<size_t>(column)], column))
            << c.table << " column " << column;
    }
}

// A failed load must leave the earlier table untouched, whether the bad line stands alone or
// follows a good one.
TEST_P(MonsterHeroColumns, ALineOneFieldShortFailsAndKeepsTheTableInForce) {
    const ColumnCase& c = GetParam();
    MasterCsvManager m;
    const std::string full = ColumnLine(c.kinds, c.kinds.size());
    // This load must succeed first, otherwise there would be no table in force for the failed
    // loads to preserve.
    ASSERT_TRUE((m.*c.load)("header\n" + full));
    // A second line of one field fewer than the table reads.
    std::string shortLine = ColumnLine(c.kinds, c.kinds.size() - 1);
    // Column 0 is an int in every case, so "100" becomes "900". With the old key, the second load
    // below could also fail for a repeated key and prove nothing about the length.
    shortLine[0] = '9';  // another key, so only the length is wrong
    EXPECT_FALSE((m.*c.load)("header\n" + shortLine));
    // The good line comes first here, so a loader that kept the rows read before the error would
    // be caught by the return value.
    EXPECT_FALSE((m.*c.load)("header\n" + full + "\n" + shortLine));
    Observed seen;
    Obs o{seen};
    // Only the lookup of key 100 counts here. The values gathered in seen are not compared again,
    // as the test above already does that.
    EXPECT_TRUE(c.observe(m, o)) << c.table << ": the table loaded first is no longer in force";
}

// Runs both tests once per table. The generated name becomes part of the test name, where
// GoogleTest accepts only letters, digits and underscores and needs each name to be unique, so
// table must hold a plain class name used by one case.
INSTANTIATE_TEST_SUITE_P(Tables, MonsterHeroColumns, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ColumnCase>& info) {
                             return std::string(info.param.table);
                         });

}  // namespace
}  // namespace Qel::Data::Master::Csv
