// The player's rank by total experience, over the player-level table: the conversion
// screen previews the rank that converting monsters into experience would reach.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "domain/MasterTableRef.h"
#include "masterdata/MasterCsvPlayerLevel.h"

namespace Qel::Domain::Player {

class PlayerLevel {
public:
    using Record = Data::Master::Csv::MasterCsvPlayerLevelRecord;
    // table keeps the record alive.
    PlayerLevel(std::shared_ptr<const Data::Master::Csv::MasterCsvPlayerLevel> table,
                const Record& master)
        : _table(std::move(table)), _master(&master) {}

    int Level() const { return _master->level; }
    int Axe() const { return _master->axe; }
    int Cost() const { return _master->cost; }
    int ExpFrom() const { return _master->expFrom; }
    int ExpTo() const { return _master->expTo; }
    int64_t KeepExp() const { return _keepExp; }
    void SetKeepExp(int64_t exp) { _keepExp = exp; }

private:
    std::shared_ptr<const Data::Master::Csv::MasterCsvPlayerLevel> _table;
    const Record* _master;
    int64_t _keepExp = 0;
};

class PlayerLevelEntity {
public:
    std::optional<PlayerLevel> Find(int level) const;
    std::optional<PlayerLevel> GetMaxLevel() const;
    std::optional<PlayerLevel> FindByBetweenExp(int64_t exp) const;
    // The level of nowExp + addExp, the total capped at the top level's expTo; the total
    // is summed in 64 bits so a large gain cannot wrap below the current rank. Nothing
    // when no level holds the total.
    std::optional<PlayerLevel> GetPlayerLevelOnAddExp(int64_t nowExp, int64_t addExp) const;

private:
    std::optional<PlayerLevel> Wrap(const PlayerLevel::Record* r) const;

    QEL_MASTER_TABLE_REF(MasterCsvPlayerLevel) _masterPlayerLevel;
};

}  // namespace Qel::Domain::Player
