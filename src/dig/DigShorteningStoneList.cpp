/*
 * Copies the rows of the master table and finds the price row for a remaining time; the lookup
 * stops at the first row long enough, so it relies on rows in ascending order of seconds.
 */
#include "dig/DigShorteningStoneList.h"

#include "masterdata/MasterCsvDigShorteningStone.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Dig {

DigShorteningStoneList::DigShorteningStoneList(
    const std::shared_ptr<const Data::Master::Csv::MasterCsvDigShorteningStone>& table) {
    if (!table) return;
    for (const auto* r : table->FindAll())
        _digShorteningStones.emplace_back(r->sec, r->gold, r->silver, std::string(r->created),
                                          std::string(r->updated));
}

DigShorteningStoneList DigShorteningStoneList::Game() {
    return DigShorteningStoneList(
        Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDigShorteningStone());
}

std::optional<DigShorteningStone> DigShorteningStoneList::FindBySeconds(double seconds) const {
    // With rows of 600 and 1200 s, 600 takes the first, 600.5 the second, and 1500 falls through
    // to the last.
    for (const DigShorteningStone& stone : _digShorteningStones)
        if (static_cast<double>(stone.Seconds()) >= seconds) return stone;
    if (_digShorteningStones.empty()) return std::nullopt;
    return _digShorteningStones.back();
}

}  // namespace Qel::Domain::Dig
