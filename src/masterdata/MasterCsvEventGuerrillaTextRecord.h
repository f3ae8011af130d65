// The dungeon name and rule page of one guerrilla event ("event_guerrilla_text.csv").
#pragma once

#include "masterdata/MasterCsvEventTextRecordBase.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvEventGuerrillaTextRecord : MasterCsvEventTextRecordBase {
    using MasterCsvEventTextRecordBase::MasterCsvEventTextRecordBase;
};

}  // namespace Qel::Data::Master::Csv
