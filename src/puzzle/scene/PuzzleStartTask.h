// The short task before the battle: it hangs the three hero figures under the hero panel
// (hidden, with the rarity glow for SuperRare and UltraRare heroes), hands them to the
// roster and ends on its second frame.
#pragma once

#include <array>

#include "core/scenes/TaskBase.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Puzzle {

class PuzzleSerializeFieldManager;
class PuzzleIntroduction;

class PuzzleStartTask : public TaskBase {
public:
    enum KorvidPhase {
        PhaseStart = 0,
        PhaseFadeIn = 1,
        PhaseProc = 2,
        PhaseFadeOut = 3,
        PhaseFinish = 4
    };
    static constexpr int heronum = 3;
    static constexpr const char* kHeroTemplate = "Prefab/Hero/Hero";

    explicit PuzzleStartTask(PuzzleSerializeFieldManager* registry)
        : _puzzleSerializeFieldManager(registry) {}

    void Initialize() override;
    void Loading() override;
    void process(float elapsed) override;
    std::string name() const override { return "PuzzleStartTask"; }

    bool IsFinish() const { return m_bFinish; }
    bool IsLoaded() const { return m_bLoading; }
    KorvidPhase GetPhase() const { return Phase; }
    eng::GameObject* HeroObject(int index) const {
        return heroData[static_cast<size_t>(index)].Get();
    }

private:
    void PuzzleStartEnd();

    PuzzleSerializeFieldManager* _puzzleSerializeFieldManager;
    PuzzleIntroduction* _introduction = nullptr;
    KorvidPhase Phase = PhaseStart;
    std::array<eng::Ref<eng::GameObject>, heronum> heroData;
    std::array<eng::Ref<eng::ui::TextureWidget>, heronum> m_UThero;
    std::array<eng::Ref<AnimationInfo>, heronum> m_CAIHero;
    bool m_bFinish = false;
    bool m_bLoading = false;
};

}  // namespace Qel::Puzzle
