// The size class of a deco picture and the scale the deco screens draw it at, from the
// deco image table taken when a screen makes its utility.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "masterdata/MasterCsvDecoImage.h"

namespace Qel::Domain::Deco {

enum class DecoSizeType : int { Size1x1 = 0, Size2x1 = 1, Size1x2 = 2, Size2x2 = 3, Size3x2 = 4 };

struct DecoScale {
    float x, y, z;
    bool operator==(const DecoScale&) const = default;
};

class DecoImageUtility {
public:
    static constexpr int DecoSize1 = 64;
    static constexpr int DecoSize2 = 128;
    static constexpr int DecoSize3 = 192;
    static constexpr DecoScale DecoScale1{1.f, 1.f, 1.f};
    static constexpr DecoScale DecoScale2{0.8f, 0.8f, 1.f};
    static constexpr DecoScale DecoScale3{0.5f, 0.5f, 1.f};

    DecoImageUtility();

    const Data::Master::Csv::MasterCsvDecoImageRecord* Find(int decoId) const;
    // Size1x1 for any size outside the table of known sizes, and for an unknown deco.
    DecoSizeType GetDecoSizeType(int decoId) const;
    DecoScale GetDecoImageScale(int decoId) const;
    static bool CheckDecoSize1(int size) { return size == DecoSize1; }
    static bool CheckDecoSize2(int size) { return size == DecoSize2; }
    static bool CheckDecoSize3(int size) { return size == DecoSize3; }

private:
    std::shared_ptr<const Data::Master::Csv::MasterCsvDecoImage> _masterCsv;
};

}  // namespace Qel::Domain::Deco
