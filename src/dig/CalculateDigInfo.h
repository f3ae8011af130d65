// What a prospective dig team is worth, from the master tables alone: its common dig skill,
// its dig rank and its dig grade. Hero ids name the team's places; 0 (an empty place) or an
// id the hero table lacks is no hero. The rank letters the pages show are DigRank's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qel::Data::Master::Csv {
class MasterCsvDigGrade;
class MasterCsvDigSkill;
class MasterCsvHero;
}  // namespace Qel::Data::Master::Csv

namespace Qel {

class CalculateDigInfo {
public:
    // The three tables read; Game() takes the ones loaded now.
    struct Tables {
        std::shared_ptr<const Data::Master::Csv::MasterCsvHero> heroes;
        std::shared_ptr<const Data::Master::Csv::MasterCsvDigSkill> skills;
        std::shared_ptr<const Data::Master::Csv::MasterCsvDigGrade> grades;
        static Tables Game();
    };

    // "UR" 3, "SR" 2, "R" 1, anything else 0.
    static int GetDigRankPoint(std::string_view rarity);
    // The skill every hero of the team carries; 0 when one differs, lacks a skill or is none.
    static int GetDigSkillId(const std::vector<int>& heroIds, const Tables& tables);
    // The common skill's rank (0 when its table lacks it), else the mean rarity point of the
    // heroes found, rounded half up.
    static int GetDigRank(const std::vector<int>& heroIds, const Tables& tables);
    // The first grade whose range holds the found heroes' summed levels, else 0.
    static int GetDigGrade(const std::vector<int>& heroIds, const Tables& tables);
};

// The rank letters: ids 1 to 4 are "D" to "A"; any other id reads "E", any other text is 0.
struct DigRank {
    static std::string GetRankText(int rankId);
    static int GetRankId(std::string_view text);
};

}  // namespace Qel
