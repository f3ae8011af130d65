// The scrap burst of a dug block: six pieces that jump up, drift sideways, spin and fall
// while the burst fades. Stepped one animation frame per call by its owner, which also
// keeps the cell the burst belongs to.
#pragma once

#include <array>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "puzzle/BlockPos.h"

namespace eng::ui {
class Sprite;
}

namespace Qel {

class AnimationProc;

class BlockClashEffect final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/EffectScrap";
    static constexpr int kPieces = 6;

    BlockClashEffect();
    ~BlockClashEffect() override;

    void Initialize();
    // Unused argument: the burst advances one animation frame per call.
    void Process(float elapsedTime);
    void Draw();
    void Begin(float x, float y);
    void FourceEffectEnd();
    void EffectEnd();
    bool IsUse() const { return bEnable; }
    void SetBlockPos(int x, int y) { m_vBlockPos.Set(x, y); }
    BlockPos GetBlockPos() const { return m_vBlockPos; }

    eng::Color color = eng::Color::White();

private:
    void HidePieces();

    std::array<eng::Ref<eng::ui::Sprite>, kPieces> spriteList;
    std::array<std::unique_ptr<AnimationProc>, kPieces> animVert, animHorz, animRot;
    std::unique_ptr<AnimationProc> animA;
    float X = 0.f, Y = 0.f, Z = 0.f;
    bool bEnable = false;
    BlockPos m_vBlockPos;
};

}  // namespace Qel
