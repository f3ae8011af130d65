// One monster of "monster.csv": every evolution stage is a monster of its own id, with its
// family, block level, rarity, skills, files and book text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ConvertClass.h"
#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvMonsterRecord {
    static constexpr int kFieldCount = 27;
    explicit MasterCsvMonsterRecord(const MasterCsvRow& row);

    // The lenient int rule, for the number-like text columns (textureId).
    static int32_t TryParse(std::string_view text) { return ConvertClass::TryParseInt(text); }

    int monsterID;
    MasterText className;  // family name, one of the 20 MonsterClass names
    MasterText typeName;   // "Normal", "Mutant", "Large", "Rare" or "Pure"
    MasterText monsterName;
    int blockLv;  // 1 to 5; the board's block level is blockLv - 1
    int rarity;   // stars
    int evolutionMax;
    int evolutionCurrent;  // 0 to 5; the level table's "rarity" position
    int attribute;         // 1 to 3; CharaAttr is attribute - 1
    int attack;
    int activeSkillID;
    int passiveSkillID;
    int cost;
    int plusExp;               // carried only
    int changePower;           // conversion power per level
    MasterText fileName;       // a MonsterFileType name; folder and stem of built-in animations
    MasterText voiceNameBorn;  // "None": no sound
    MasterText voiceNameAttack;
    MasterText voiceNameDamage;
    MasterText voiceNameDead;
    MasterText text;       // book text; "\n" in the file is a line break
    int isEnable;          // exactly 1 lists the monster in the book
    MasterText textureId;  // decimal text, leading zeros kept; the image table's key as a number
    int effectId;          // MonsterEffectId: NONE 0 .. MANDRA 4
    int no;                // number in the monster book
    MasterText created;    // carried only
    MasterText updated;    // carried only
};

}  // namespace Qel::Data::Master::Csv
