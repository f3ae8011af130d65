// An entity's reference to one master table. Entities are made at start-up, before any
// table is downloaded, so the reference starts empty and is filled from MasterCsvManager on
// use. It follows the table in force, so a re-downloaded table reaches entities that were
// made long before it, while a holder of an older table keeps reading that one intact.
#pragma once

#include <memory>

#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain {

template <class Table,
          std::shared_ptr<const Table> (Data::Master::Csv::MasterCsvManager::*Accessor)() const>
class MasterTableRef {
public:
    // Takes whatever table is in force now (normally none at start-up).
    MasterTableRef() { Get(); }

    // The table in force, or the last one seen when the manager holds none; null before the
    // first load.
    const Table* Get() const {
        if (auto current = (Data::Master::Csv::MasterCsvManager::Instance().*Accessor)())
            table_ = std::move(current);
        return table_.get();
    }
    // The owning pointer, for records that must outlive a reload (a player's monster keeps
    // its master record alive this way).
    std::shared_ptr<const Table> Share() const {
        Get();
        return table_;
    }
    // Whether a table was taken at creation or since: the state an entity's creation leaves.
    bool IsHeld() const { return table_ != nullptr; }

private:
    mutable std::shared_ptr<const Table> table_;
};

}  // namespace Qel::Domain

// The reference type of one table, by its class name.
#define QEL_MASTER_TABLE_REF(cls)                                \
    ::Qel::Domain::MasterTableRef<::Qel::Data::Master::Csv::cls, \
                                  &::Qel::Data::Master::Csv::MasterCsvManager::cls>
