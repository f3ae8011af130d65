/*
 * Builds one hero from a CSV row by fixed column position and answers two questions about it.
 * GetRarityType translates the stored code at each call, while GetResist uses a table of member
 * pointers to turn a monster family number into one of the separate resistance fields.
 */
#include "masterdata/MasterCsvHeroRecord.h"

#include <array>

namespace Qel::Data::Master::Csv {

namespace {
// In MonsterClass order, as the columns stand in the file.
constexpr std::array<float MasterCsvHeroRecord::*, MasterCsvHeroRecord::kResistCount> kResists{
    &MasterCsvHeroRecord::nijiriResist,   &MasterCsvHeroRecord::gajiResist,
    &MasterCsvHeroRecord::lizardResist,   &MasterCsvHeroRecord::elementResist,
    &MasterCsvHeroRecord::lilithResist,   &MasterCsvHeroRecord::dragonResist,
    &MasterCsvHeroRecord::mizugumoResist, &MasterCsvHeroRecord::arkeronResist,
    &MasterCsvHeroRecord::gizmoResist,    &MasterCsvHeroRecord::loreleyResist,
    &MasterCsvHeroRecord::hitogataResist, &MasterCsvHeroRecord::skeletonResist,
    &MasterCsvHeroRecord::demonResist,    &MasterCsvHeroRecord::jasinResist,
    &MasterCsvHeroRecord::golemResist,    &MasterCsvHeroRecord::ladyResist,
    &MasterCsvHeroRecord::mimicResist,    &MasterCsvHeroRecord::mandraResist,
    &MasterCsvHeroRecord::makkoResist,
};
}  // namespace

// The indexes run from 0 to 43, matching kFieldCount, and a column added in the middle means
// renumbering those after it. The resistances fill columns 20 to 38, so family n comes from column
// 20 + n.
MasterCsvHeroRecord::MasterCsvHeroRecord(const MasterCsvRow& row)
    : heroID(row.Int(0)),
      heroName(row.Text(1)),
      rarity(row.Text(2)),
      lv(row.Int(3)),
      attribute(row.Int(4)),
      defense(row.Int(5)),
      hp(row.Int(6)),
      darkDefense(row.Int(7)),
      darkHp(row.Int(8)),
      time(row.Int(9)),
      attackTurn(row.Int(10)),
      attackPattern(row.Text(11)),
      digSkillID(row.Int(12)),
      changePower(row.Int(13)),
      number(row.Int(14)),
      type(row.Text(15)),
      soundType(row.Text(16)),
      paralysisResist(row.Text(17)),
      sleepResist(row.Text(18)),
      poisonResist(row.Text(19)),
      nijiriResist(row.Float(20)),
      gajiResist(row.Float(21)),
      lizardResist(row.Float(22)),
      elementResist(row.Float(23)),
      lilithResist(row.Float(24)),
      dragonResist(row.Float(25)),
      mizugumoResist(row.Float(26)),
      arkeronResist(row.Float(27)),
      gizmoResist(row.Float(28)),
      loreleyResist(row.Float(29)),
      hitogataResist(row.Float(30)),
      skeletonResist(row.Float(31)),
      demonResist(row.Float(32)),
      jasinResist(row.Float(33)),
      golemResist(row.Float(34)),
      ladyResist(row.Float(35)),
      mimicResist(row.Float(36)),
      mandraResist(row.Float(37)),
      makkoResist(row.Float(38)),
      isEnable(row.Int(39)),
      textureId(row.Text(40)),
      preflag(row.Text(41)),
      created(row.Text(42)),
      updated(row.Text(43)) {}

// Each test compares the complete code, so "SR" is not taken for "R" and the order of the tests
// does not matter. The fallback means that a mistyped code is counted as Normal without any error.
HeroRarityType MasterCsvHeroRecord::GetRarityType() const {
    if (rarity == "R") return HeroRarityType::Rare;
    if (rarity == "SR") return HeroRarityType::SuperRare;
    if (rarity == "UR") return HeroRarityType::UltraRare;
    return HeroRarityType::Normal;
}

// An empty result means that the family has no column, which differs from a stored resistance of
// 0.
std::optional<float> MasterCsvHeroRecord::GetResist(int monsterClass) const {
    // The last valid family is 18; 19 would read past the end of the pointer table.
    if (monsterClass < 0 || monsterClass >= kResistCount) return std::nullopt;
    // Family 5 picks dragonResist, read from column 25. The pointer table must keep the order of
    // the columns for this to hold.
    return this->*kResists[static_cast<size_t>(monsterClass)];
}

}  // namespace Qel::Data::Master::Csv
