/*
 * Rates a team of heroes by looking its ids up in the master tables, with no state of its own.
 * GetDigRank first asks GetDigSkillId for a common skill and falls back to rarity only when there
 * is none. The tables are passed in, and a null one counts as having no records.
 */
#include "dig/CalculateDigInfo.h"

#include "masterdata/MasterCsvDigGrade.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel {

using Data::Master::Csv::MasterCsvHeroRecord;

namespace {
const MasterCsvHeroRecord* HeroOf(const CalculateDigInfo::Tables& t, int heroId) {
    return t.heroes ? t.heroes->Find(heroId) : nullptr;
}
}  // namespace

CalculateDigInfo::Tables CalculateDigInfo::Tables::Game() {
    const auto& m = Data::Master::Csv::MasterCsvManager::Instance();
    return {m.MasterCsvHero(), m.MasterCsvDigSkill(), m.MasterCsvDigGrade()};
}

int CalculateDigInfo::GetDigRankPoint(std::string_view rarity) {
    if (rarity == "UR") return 3;
    if (rarity == "SR") return 2;
    if (rarity == "R") return 1;
    return 0;
}

int CalculateDigInfo::GetDigSkillId(const std::vector<int>& heroIds, const Tables& tables) {
    int skill = 0;
    for (int id : heroIds) {
        const MasterCsvHeroRecord* hero = HeroOf(tables, id);
        // One unknown id or empty place spoils the common skill, whereas the rank and grade sums
        // just skip it.
        if (!hero || hero->digSkillID == 0) return 0;
        if (skill != 0 && hero->digSkillID != skill) return 0;
        skill = hero->digSkillID;
    }
    // Still 0 for an empty team.
    return skill;
}

int CalculateDigInfo::GetDigRank(const std::vector<int>& heroIds, const Tables& tables) {
    // A common skill settles the rank even when no rank is found for it; the result is then 0, not
    // the rarity mean.
    if (const int skill = GetDigSkillId(heroIds, tables); skill != 0)
        return tables.skills ? tables.skills->GetDigRank(skill).value_or(0) : 0;
    int sum = 0, count = 0;
    for (int id : heroIds)
        if (const MasterCsvHeroRecord* hero = HeroOf(tables, id)) {
            sum += GetDigRankPoint(hero->rarity.view());
            ++count;
        }
    if (count == 0) return 0;
    // UR and SR give 5 / 2 = 2.5, plus 0.5 is 3; R, R and SR give 1.33, plus 0.5 cut to 1.
    return static_cast<int>(static_cast<float>(sum) / static_cast<float>(count) + 0.5f);
}

int CalculateDigInfo::GetDigGrade(const std::vector<int>& heroIds, const Tables& tables) {
    int points = 0;
    for (int id : heroIds)
        if (const MasterCsvHeroRecord* hero = HeroOf(tables, id)) points += hero->lv;
    const auto* grade = tables.grades ? tables.grades->FindByGrade(points) : nullptr;
    return grade ? grade->digGrade : 0;
}

std::string DigRank::GetRankText(int rankId) {
    switch (rankId) {
        case 1:
            return "D";
        case 2:
            return "C";
        case 3:
            return "B";
        // Not fully reversible with GetRankId: id 3 gives "B" and back 3, but id 7 gives "E" and
        // back 0.
        case 4:
            return "A";
        default:
            return "E";
    }
}

int DigRank::GetRankId(std::string_view text) {
    if (text == "A") return 4;
    if (text == "B") return 3;
    if (text == "C") return 2;
    if (text == "D") return 1;
    return 0;
}

}  // namespace Qel
