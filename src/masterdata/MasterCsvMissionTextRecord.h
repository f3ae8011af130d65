// The pages of one mission's special clear dialog ("m_mission_text.csv").
#pragma once

#include <string>

namespace Qel::Data::Master::Csv {

struct MasterCsvMissionTextRecord {
    static constexpr int kFieldCount = 2;

    int missionId = 0;
    // Pages separated by a backslash and 'n' as written; a quoted cell has had them turned
    // into line feeds by the reader, and then shows as one page.
    std::string clearText;
};

}  // namespace Qel::Data::Master::Csv
