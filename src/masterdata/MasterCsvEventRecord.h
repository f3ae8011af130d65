// One event of any kind ("event.csv"): its kind, times, names, images and close time.
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvEventRecord {
    static constexpr int kFieldCount = 19;
    explicit MasterCsvEventRecord(const MasterCsvRow& row)
        : eventId(row.Int(0)),
          eventKind(row.Int(1)),
          dayType(row.Int(2)),
          startTime(row.Text(3)),
          endTime(row.Text(4)),
          eventName(row.Text(5)),
          eventText(row.TextNl(6)),
          publicFlag(row.Int(7)),
          bannerFileName(row.Text(8)),
          thumbnailFileName(row.Text(9)),
          iconFileName(row.Text(10)),
          transitionId(row.Int(11)),
          rewardId(row.Int(12)),
          rule(row.TextNl(13)),
          rewardCompensationText(row.TextNl(14)),
          rewardCompensationTime(row.Text(15)),
          closeTime(row.Text(16)),
          created(row.Text(17)),
          updated(row.Text(18)) {}

    int eventId;
    int eventKind;  // EventKind: 5 bingo, 7 guerrilla and 8 hierarchy bring files of their own
    int dayType;    // not read
    MasterText startTime;  // not read: the server's open-event list decides what is open
    MasterText endTime;
    MasterText eventName;
    MasterText eventText;  // not read
    int publicFlag;
    MasterText bannerFileName;  // empty: no banner
    MasterText thumbnailFileName;
    MasterText iconFileName;            // empty: no reward icon
    int transitionId;                   // not read
    int rewardId;                       // not read
    MasterText rule;                    // not read
    MasterText rewardCompensationText;  // not read
    MasterText rewardCompensationTime;  // not read
    MasterText closeTime;               // after it the client drops the event; empty: never
    MasterText created;                 // not read
    MasterText updated;                 // not read
};

}  // namespace Qel::Data::Master::Csv
