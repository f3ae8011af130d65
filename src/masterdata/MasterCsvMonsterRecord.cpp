/*
 * Fills one monster from its row purely by column position, 0 to 26. The parser skips the header
 * unread, so a column added or moved in the file means renumbering here and adjusting kFieldCount.
 * The book text goes through TextNl instead of Text to get its line breaks.
 */
#include "masterdata/MasterCsvMonsterRecord.h"

namespace Qel::Data::Master::Csv {

MasterCsvMonsterRecord::MasterCsvMonsterRecord(const MasterCsvRow& row)
    : monsterID(row.Int(0)),
      className(row.Text(1)),
      typeName(row.Text(2)),
      monsterName(row.Text(3)),
      blockLv(row.Int(4)),
      rarity(row.Int(5)),
      evolutionMax(row.Int(6)),
      evolutionCurrent(row.Int(7)),
      attribute(row.Int(8)),
      attack(row.Int(9)),
      activeSkillID(row.Int(10)),
      passiveSkillID(row.Int(11)),
      cost(row.Int(12)),
      plusExp(row.Int(13)),
      changePower(row.Int(14)),
      fileName(row.Text(15)),
      voiceNameBorn(row.Text(16)),
      voiceNameAttack(row.Text(17)),
      voiceNameDamage(row.Text(18)),
      voiceNameDead(row.Text(19)),
      text(row.TextNl(20)),
      isEnable(row.Int(21)),
      textureId(row.Text(22)),
      effectId(row.Int(23)),
      no(row.Int(24)),
      created(row.Text(25)),
      updated(row.Text(26)) {}

}  // namespace Qel::Data::Master::Csv
