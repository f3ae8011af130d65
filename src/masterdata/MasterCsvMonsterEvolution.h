// The evolution table ("monster_evolution.csv"), keyed by monster id (Find only), and the
// walk the monster book's evolution diagram is built from.
#pragma once

#include <string_view>
#include <vector>

#include "masterdata/MasterCsvMonsterEvolutionRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvMonsterEvolution final
    : public MasterCsvTable<MasterCsvMonsterEvolution, MasterCsvMonsterEvolutionRecord, int> {
    using Base = MasterCsvTable<MasterCsvMonsterEvolution, MasterCsvMonsterEvolutionRecord, int>;

public:
    static constexpr std::string_view kTableName = "MasterCsvMonsterEvolution";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.baseId; }

    // The rows of a monster's evolution diagram, by ascending monster id: its own row, the
    // rows reached by following prevId1 while it is above 0, then those reached from it by
    // following evoId1 while it is above 0. Empty when the monster has no row or no
    // diagram. Each walk stops at a row it has already passed (data that loops would
    // otherwise never end) and at an id without a row; both are logged.
    std::vector<const MasterCsvMonsterEvolutionRecord*> GetEvolutionDiagram(int monsterId) const;

private:
    using Base::FindByIndex;
    using Base::GetDataNum;
    using Base::GetRecords;
};

}  // namespace Qel::Data::Master::Csv
