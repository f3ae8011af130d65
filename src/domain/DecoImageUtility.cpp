/*
 * Maps the pixel size in a deco's image record to a size class, and that class to a drawing scale.
 * The table is fetched once, in the constructor, and held for the utility's lifetime, which keeps
 * records returned by Find alive. An unknown deco falls through both steps to Size1x1 and full
 * scale.
 */
#include "domain/DecoImageUtility.h"

#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Deco {

DecoImageUtility::DecoImageUtility()
    : _masterCsv(Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDecoImage()) {}

const Data::Master::Csv::MasterCsvDecoImageRecord* DecoImageUtility::Find(int decoId) const {
    return _masterCsv ? _masterCsv->Find(decoId) : nullptr;
}

DecoSizeType DecoImageUtility::GetDecoSizeType(int decoId) const {
    const auto* r = Find(decoId);
    if (!r) return DecoSizeType::Size1x1;
    const int w = r->horizontalSize, h = r->verticalSize;
    // Sizes must match exactly, width first: 128 by 64 is Size2x1, while 192 by 64 matches no pair
    // and ends as Size1x1.
    if (CheckDecoSize1(w) && CheckDecoSize1(h)) return DecoSizeType::Size1x1;
    if (CheckDecoSize2(w) && CheckDecoSize1(h)) return DecoSizeType::Size2x1;
    if (CheckDecoSize1(w) && CheckDecoSize2(h)) return DecoSizeType::Size1x2;
    if (CheckDecoSize2(w) && CheckDecoSize2(h)) return DecoSizeType::Size2x2;
    if (CheckDecoSize3(w) && CheckDecoSize2(h)) return DecoSizeType::Size3x2;
    return DecoSizeType::Size1x1;
}

DecoScale DecoImageUtility::GetDecoImageScale(int decoId) const {
    switch (GetDecoSizeType(decoId)) {
        case DecoSizeType::Size1x1:
            return DecoScale1;
        case DecoSizeType::Size2x1:
        case DecoSizeType::Size1x2:
        case DecoSizeType::Size2x2:
            return DecoScale2;
        case DecoSizeType::Size3x2:
            return DecoScale3;
    }
    return DecoScale1;
}

}  // namespace Qel::Domain::Deco
