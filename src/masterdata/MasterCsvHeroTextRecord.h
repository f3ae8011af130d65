// One hero's texts ("hero_text.csv"): job name, the lines spoken in battle, and the place
// where the hero is met.
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

// Each member is filled from one fixed column, in file order, so a column inserted in the file
// shifts the index of those after it.
struct MasterCsvHeroTextRecord {
    // One more than the highest index read below, 14; the two must change together.
    static constexpr int kFieldCount = 15;
    explicit MasterCsvHeroTextRecord(const MasterCsvRow& row)
        : heroID(row.Int(0)),
          jobText(row.Text(1)),
          messageAppearance(row.Text(2)),
          messageDead(row.Text(3)),
          messageMaouFind(row.Text(4)),
          messageSkill1(row.Text(5)),
          messageSkill2(row.Text(6)),
          messageSkill3(row.Text(7)),
          messageWait(row.Text(8)),
          messageParalysis(row.Text(9)),
          messageSleep(row.Text(10)),
          messagePoison(row.Text(11)),
          encounterPlaceName(row.Text(12)),
          created(row.Text(13)),
          updated(row.Text(14)) {}

    // The hero text table takes its key from this field.
    int heroID;
    MasterText jobText;
    MasterText messageAppearance;
    MasterText messageDead;
    MasterText messageMaouFind;
    // The three skill lines sit side by side in columns 5 to 7.
    MasterText messageSkill1;
    MasterText messageSkill2;
    MasterText messageSkill3;
    MasterText messageWait;
    MasterText messageParalysis;
    MasterText messageSleep;
    MasterText messagePoison;
    // Column 12, the last one before the two carried columns.
    MasterText encounterPlaceName;
    MasterText created;  // carried only
    MasterText updated;  // carried only
};

}  // namespace Qel::Data::Master::Csv
