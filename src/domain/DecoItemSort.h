// The order of the deco screen's list: newest or oldest acquisition first, flipping with
// every press of the sort button, whose caption names the order just applied.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "domain/DecoData.h"

namespace Qel::Domain::Deco {

class DecoItemSort {
public:
    enum class SortState : int { CreatedDateTimeAsc = 0, CreatedDateTimeDesc = 1 };

    static constexpr const char* kLabelNewest = "入手順：新";
    static constexpr const char* kLabelOldest = "入手順：古";

    DecoItemSort() = default;

    // A deco whose id is already listed is ignored: the earlier object stays.
    void AddDecoData(std::shared_ptr<DecoData> decoData);
    const std::vector<std::shared_ptr<DecoData>>& GetSortDecos() const { return _sortDecos; }
    const std::string& GetSortLabelText() const { return _buttonLabelText; }
    SortState GetSortState() const { return _sortState; }
    void ResetSort() { _sortState = SortState::CreatedDateTimeDesc; }
    void SortDecoItem();

    static int ComposerDecoCreatedAtDesc(const DecoData& a, const DecoData& b);
    static int ComposerDecoCreatedAtAsc(const DecoData& a, const DecoData& b);
    static int ComposerDecoIdAsc(const DecoData& a, const DecoData& b);

private:
    std::vector<std::shared_ptr<DecoData>> _sortDecos;
    SortState _sortState = SortState::CreatedDateTimeDesc;
    std::string _buttonLabelText = kLabelNewest;
};

}  // namespace Qel::Domain::Deco
