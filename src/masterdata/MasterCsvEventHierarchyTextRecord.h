// The dungeon name and rule page of one hierarchy event ("event_hierarchy_text.csv").
#pragma once

#include "masterdata/MasterCsvEventTextRecordBase.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvEventHierarchyTextRecord : MasterCsvEventTextRecordBase {
    using MasterCsvEventTextRecordBase::MasterCsvEventTextRecordBase;
};

}  // namespace Qel::Data::Master::Csv
