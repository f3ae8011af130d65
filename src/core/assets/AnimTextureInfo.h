// The description of one sprite-sheet animation of a hero effect, set on the effect's
// template: frames, cells across and down, cell size, the whole picture's size and speed.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class Texture;
}

namespace Qel {

class AnimTextureInfo : public eng::Component {
public:
    AnimTextureInfo() = default;
    // Reads the picture at pass (uncached) and takes the sheet's numbers; for a hero effect
    // the caller passes those of the hero type's animation table.
    struct SheetNumbers {
        int num = 0, horz = 1, vert = 1, interval = 1;
    };
    AnimTextureInfo(const std::string& pass, SheetNumbers numbers);

    int AnimSpeed = 1;
    int MaxIndex = 0;
    eng::Vec2 HVNum{1, 1};
    eng::Vec2 TexSize;
    eng::Vec2 m_VTerritory;
    std::shared_ptr<eng::Texture> AnimeTex;

    void Initialize();
    int GetMaxIndex() const { return MaxIndex; }
    int GetAnimSpeed() const { return AnimSpeed; }
    eng::Vec2 GetTexSize() const { return TexSize; }
    eng::Vec2 GetTerritorySize() const { return m_VTerritory; }
    eng::Vec2 GetHVNum() const { return HVNum; }

    void ReadLayout(const eng::Properties& props) override;
};

}  // namespace Qel
