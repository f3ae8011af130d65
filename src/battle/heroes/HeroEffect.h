// The hero panel's effect set: the sprite sheets of the heroes' effects. The rarity glows
// (entry 0 for SuperRare, 1 for UltraRare) are what the battle start uses; the attack and
// status effects join with the hero sheets.
#pragma once

#include <vector>

#include "core/assets/AnimTextureInfo.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"

namespace Qel::Battle {

class HeroEffect : public eng::Component {
public:
    void Initialize() {
        for (auto& sheet : rareEffects)
            if (sheet) sheet->Initialize();
    }
    // Null for an index without a sheet.
    AnimTextureInfo* GetRareEffect(int index) const {
        return index >= 0 && index < static_cast<int>(rareEffects.size())
                   ? rareEffects[static_cast<size_t>(index)].Get()
                   : nullptr;
    }

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("rareEffects", &HeroEffect::rareEffects);
    }

    std::vector<eng::Ref<AnimTextureInfo>> rareEffects;
};

}  // namespace Qel::Battle
