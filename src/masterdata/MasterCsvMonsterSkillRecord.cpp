/*
 * Reads a skill row by column position and works out the highest level the skill reaches from its
 * turn counts.
 */
#include "masterdata/MasterCsvMonsterSkillRecord.h"

namespace Qel::Data::Master::Csv {

namespace {
// turnLv1 to turnLv10 occupy columns 17 to 26, between group (16) and client (27).
constexpr int kFirstTurnColumn = 17;
}

MasterCsvMonsterSkillRecord::MasterCsvMonsterSkillRecord(const MasterCsvRow& row)
    : skillID(row.Int(0)),
      skillType(row.Int(1)),
      skillName(row.Text(2)),
      skillText(row.TextNl(3)),
      effectID1(row.Int(4)),
      effectValue1(row.Float(5)),
      target1(row.Text(6)),
      effectID2(row.Int(7)),
      effectValue2(row.Float(8)),
      target2(row.Text(9)),
      effectID3(row.Int(10)),
      effectValue3(row.Float(11)),
      target3(row.Text(12)),
      effectTime(row.Int(13)),
      rangeVertical(row.Int(14)),
      rangeHorizontal(row.Int(15)),
      group(row.Int(16)),
      turnLv{},
      client(row.Text(27)),
      patternID(row.Int(28)),
      materialExp(row.Int(29)),
      effectRate1(row.Float(30)),
      effectRate2(row.Float(31)),
      effectRate3(row.Float(32)),
      created(row.Text(33)),
      updated(row.Text(34)) {
    for (int i = 0; i < MAX_SKILL_LV; ++i)
        turnLv[static_cast<size_t>(i)] = row.Int(kFirstTurnColumn + i);
}

int MasterCsvMonsterSkillRecord::GetMaxSkillLevel() const {
    int smallest = 100;
    int maxLevel = 0;
    for (int level = 1; level <= MAX_SKILL_LV; ++level) {
        const int turn = GetTurn(level);
        // Equal counts still raise the level, and zero or a rise is passed over without ending the
        // scan. Counts 8, 7, 7, 0, 9 and then zeros give level 3. A first count above 100 never
        // qualifies.
        if (turn > 0 && turn <= smallest) {
            smallest = turn;
            maxLevel = level;
        }
    }
    return maxLevel;
}

}  // namespace Qel::Data::Master::Csv
