/*
 * Fills an evolution record by column position: seven leading columns, four route blocks of
 * twelve, then two text columns. RouteColumn gives the start of each block.
 */
#include "masterdata/MasterCsvMonsterEvolutionRecord.h"

namespace Qel::Data::Master::Csv {

namespace {
constexpr int kFirstRouteColumn = 7;

// Routes 0 to 3 start at columns 7, 19, 31 and 43; index 4 gives 55, the first column after them.
constexpr int RouteColumn(int index) {
    return kFirstRouteColumn + MasterCsvMonsterEvolutionRoute::kColumnCount * index;
}
}  // namespace

MasterCsvMonsterEvolutionRoute::MasterCsvMonsterEvolutionRoute(const MasterCsvRow& row, int column)
    : baitId{row.Int(column), row.Int(column + 1), row.Int(column + 2), row.Int(column + 3),
             row.Int(column + 4)},
      heroId{row.Int(column + 5), row.Int(column + 6), row.Int(column + 7), row.Int(column + 8),
             row.Int(column + 9)},
      evoId(row.Int(column + 10)),
      evoName(row.Text(column + 11)) {}

MasterCsvMonsterEvolutionRecord::MasterCsvMonsterEvolutionRecord(const MasterCsvRow& row)
    : baseId(row.Int(0)),
      baseName(row.Text(1)),
      rootId1(row.Int(2)),
      rootId2(row.Int(3)),
      prevId1(row.Int(4)),
      prevId2(row.Int(5)),
      evoFlag(row.Int(6)),
      routes{MasterCsvMonsterEvolutionRoute(row, RouteColumn(0)),
             MasterCsvMonsterEvolutionRoute(row, RouteColumn(1)),
             MasterCsvMonsterEvolutionRoute(row, RouteColumn(2)),
             MasterCsvMonsterEvolutionRoute(row, RouteColumn(3))},
      created(row.Text(RouteColumn(4))),
      updated(row.Text(RouteColumn(4) + 1)) {
    // 55 + 2 = 57; changing the route width without kFieldCount stops the build, instead of
    // letting the field-count check disagree with the columns read.
    static_assert(RouteColumn(4) + 2 == kFieldCount);
}

}  // namespace Qel::Data::Master::Csv
