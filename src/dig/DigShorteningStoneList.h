// The stone prices of ending a running dig at once, read against the time the dig has left
// with its fractions: a dig 600.5 s from its end is past the 600 s row.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Qel::Data::Master::Csv {
class MasterCsvDigShorteningStone;
}

namespace Qel::Domain::Dig {

class DigShorteningStone {
public:
    DigShorteningStone(int seconds, int gold, int silver, std::string created,
                       std::string updated)
        : seconds_(seconds),
          gold_(gold),
          silver_(silver),
          created_(std::move(created)),
          updated_(std::move(updated)) {}

    int Seconds() const { return seconds_; }
    int Gold() const { return gold_; }
    int Silver() const { return silver_; }
    const std::string& Created() const { return created_; }
    const std::string& Updated() const { return updated_; }

private:
    int seconds_;
    int gold_;
    int silver_;
    std::string created_;
    std::string updated_;
};

class DigShorteningStoneList {
public:
    // One stone per row of the table in file order; an absent table gives an empty list.
    explicit DigShorteningStoneList(
        const std::shared_ptr<const Data::Master::Csv::MasterCsvDigShorteningStone>& table);
    // The table loaded now.
    static DigShorteningStoneList Game();

    // The first row whose seconds are not below the time left, else the last row; nothing
    // for an empty table.
    std::optional<DigShorteningStone> FindBySeconds(double seconds) const;
    const std::vector<DigShorteningStone>& Stones() const { return _digShorteningStones; }

private:
    std::vector<DigShorteningStone> _digShorteningStones;
};

}  // namespace Qel::Domain::Dig
