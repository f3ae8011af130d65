// One decoration of the mine map with up to three skill effects ("deco.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDecoRecord {
    static constexpr int kFieldCount = 15;
    explicit MasterCsvDecoRecord(const MasterCsvRow& row)
        : decoId(row.Int(0)),
          decoName(row.Text(1)),
          effectId1(row.Int(2)),
          effectValue1(row.Text(3)),
          effectObject1(row.Int(4)),
          effectId2(row.Int(5)),
          effectValue2(row.Text(6)),
          effectObject2(row.Int(7)),
          effectId3(row.Int(8)),
          effectValue3(row.Text(9)),
          effectObject3(row.Int(10)),
          detail(row.Text(11)),
          publishedAt(row.Text(12)),
          created(row.Text(13)),
          updated(row.Text(14)) {}

    int decoId;
    MasterText decoName;
    // Each effect: a decoration skill type (below 1: none), its amount as "_"-joined parts
    // of which the last is the amount, and the monster code it is limited to (fewer than
    // six digits: no limit). The decoration skill rules of the domain decode them.
    int effectId1;
    MasterText effectValue1;
    int effectObject1;
    int effectId2;
    MasterText effectValue2;
    int effectObject2;
    int effectId3;
    MasterText effectValue3;
    int effectObject3;
    MasterText detail;
    MasterText publishedAt;  // not read
    MasterText created;      // not read
    MasterText updated;      // not read
};

}  // namespace Qel::Data::Master::Csv
