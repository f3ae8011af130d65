// The hero panel's effect set: the sprite sheets of the heroes' effects. The rarity glows
// (entry 0 for SuperRare, 1 for UltraRare) and the status effects drawn over the hero
// (HeroEffectState order: sleep, poison, paralysis, damage, critical hit, barrier, flame,
// hearts).
#pragma once

#include <optional>
#include <vector>

#include "core/assets/AnimTextureInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvHeroRecord.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {

enum HeroEffectState : int {
    HeroEffectSleep = 0,
    HeroEffectPoison = 1,
    HeroEffectParalyze = 2,
    HeroEffectDamage = 3,
    HeroEffectCrit = 4,
    HeroEffectBarrier = 5,
    HeroEffectFlame = 6,
    HeroEffectHeart = 7,
    HeroEffectStateMax = 8,
};

class HeroEffect : public eng::Component {
public:
    void Initialize() {
        for (auto& sheet : rareEffects)
            if (sheet) sheet->Initialize();
        for (auto& sheet : stateEffects)
            if (sheet) sheet->Initialize();
    }
    // Null for a state without a sheet.
    AnimTextureInfo* GetStateEffect(int state) const {
        return state >= 0 && state < static_cast<int>(stateEffects.size())
                   ? stateEffects[static_cast<size_t>(state)].Get()
                   : nullptr;
    }
    // Null for an index without a sheet.
    AnimTextureInfo* GetRareEffect(int index) const {
        return index >= 0 && index < static_cast<int>(rareEffects.size())
                   ? rareEffects[static_cast<size_t>(index)].Get()
                   : nullptr;
    }

    // A SuperRare or UltraRare hero's glow on its figure's "RareEffect", playing; other
    // rarities show none. depth, when given, replaces the glow widget's own (the
    // introduction draws it at its hero's depth).
    void ShowRareGlow(eng::GameObject& hero, Data::Master::Csv::HeroRarityType rarity,
                      std::optional<float> depth = std::nullopt) const {
        using Data::Master::Csv::HeroRarityType;
        const int glow = rarity == HeroRarityType::SuperRare   ? 0
                         : rarity == HeroRarityType::UltraRare ? 1
                                                               : -1;
        eng::GameObject* rare = glow >= 0 ? hero.Find("RareEffect") : nullptr;
        AnimTextureInfo* sheet = rare ? GetRareEffect(glow) : nullptr;
        if (!sheet) return;
        auto* texture = rare->GetComponent<eng::ui::TextureWidget>();
        if (texture && sheet->AnimeTex) texture->SetTexture(sheet->AnimeTex);
        if (texture && depth) texture->SetDepth(*depth);
        if (auto* anim = rare->GetComponent<AnimationInfo>())
            anim->ChangeTexture(true, true, 1, sheet->GetMaxIndex(), sheet->GetAnimSpeed(),
                                sheet->GetTerritorySize(), sheet->GetHVNum(), false, texture, 0, 0);
        rare->SetActive(true);
    }

    static void DescribeProperties(eng::PropertyTable& t) {
        t.Ref("rareEffects", &HeroEffect::rareEffects);
        t.Ref("stateEffects", &HeroEffect::stateEffects);
    }

    std::vector<eng::Ref<AnimTextureInfo>> rareEffects;
    std::vector<eng::Ref<AnimTextureInfo>> stateEffects;
};

}  // namespace Qel::Battle
