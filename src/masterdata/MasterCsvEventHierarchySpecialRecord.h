// One monster bonus of a hierarchy event dungeon ("event_hierarchy_special.csv").
#pragma once

#include "masterdata/MasterCsvEventSpecialRecordBase.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvEventHierarchySpecialRecord : MasterCsvEventSpecialRecordBase {
    using MasterCsvEventSpecialRecordBase::MasterCsvEventSpecialRecordBase;
};

}  // namespace Qel::Data::Master::Csv
