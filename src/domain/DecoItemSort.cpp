/*
 * Collects decorations without duplicate ids and sorts them by acquisition time, switching
 * direction on each sort. _sortState holds the order the next SortDecoItem call will apply, not
 * the one now shown; the label names the one just applied.
 */
#include "domain/DecoItemSort.h"

#include <algorithm>

namespace Qel::Domain::Deco {

namespace {
template <class T>
int Order(T a, T b) {
    // Compares instead of subtracting, since the difference of two 64-bit times could overflow.
    return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

void DecoItemSort::AddDecoData(std::shared_ptr<DecoData> decoData) {
    if (!decoData) return;
    for (const auto& d : _sortDecos) {
        if (d->DecoId() == decoData->DecoId()) return;
    }
    _sortDecos.push_back(std::move(decoData));
}

void DecoItemSort::SortDecoItem() {
    const bool newestFirst = _sortState == SortState::CreatedDateTimeDesc;
    // Equal times fall back to the id, so the order is total and stable sorts agree.
    std::sort(_sortDecos.begin(), _sortDecos.end(), [newestFirst](const auto& a, const auto& b) {
        return (newestFirst ? ComposerDecoCreatedAtDesc(*a, *b)
                            : ComposerDecoCreatedAtAsc(*a, *b)) < 0;
    });
    _buttonLabelText = newestFirst ? kLabelNewest : kLabelOldest;
    // Flipped only after the sort and the label have used the old state.
    _sortState = newestFirst ? SortState::CreatedDateTimeAsc : SortState::CreatedDateTimeDesc;
}

int DecoItemSort::ComposerDecoCreatedAtDesc(const DecoData& a, const DecoData& b) {
    // Swapped arguments put the later time first; the id tie-break stays ascending in both
    // directions.
    const int byTime = Order(b.GetCreatedAtBinary(), a.GetCreatedAtBinary());
    return byTime != 0 ? byTime : ComposerDecoIdAsc(a, b);
}

int DecoItemSort::ComposerDecoCreatedAtAsc(const DecoData& a, const DecoData& b) {
    const int byTime = Order(a.GetCreatedAtBinary(), b.GetCreatedAtBinary());
    return byTime != 0 ? byTime : ComposerDecoIdAsc(a, b);
}

int DecoItemSort::ComposerDecoIdAsc(const DecoData& a, const DecoData& b) {
    return Order(a.DecoId(), b.DecoId());
}

}  // namespace Qel::Domain::Deco
