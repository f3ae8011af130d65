// The plus badge of a box cell: "+" and the plus value, blinking between full and half
// alpha while the value is at least 1.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::UI {

class BoxPlusObjData {
public:
    BoxPlusObjData() = default;

    // Binds "Frame", "Fix" and "Value" of baseObj; the badge starts hidden and suspended.
    void Initialize(eng::GameObject* baseObj);
    // Initialize again on the badge already bound, its parts not looked up anew.
    void Restart();
    bool Active() const { return m_pBase && m_pBase->ActiveSelf(); }
    void SetActive(bool active);
    void SetValue(int value);
    int Value() const { return m_iValue; }
    // Hidden below 1; otherwise the blinking restarts and the badge turns white.
    void SetStartData(int value);
    void ResetAnim();
    void SetColor(eng::Color color);
    // One frame of blinking while shown.
    void Process();
    float BlinkAlpha() const { return alphaAnim ? alphaAnim->GetNowValue() : 1.f; }

private:
    eng::Ref<eng::GameObject> m_pBase;
    eng::Ref<eng::ui::Sprite> m_pFrame;
    eng::Ref<eng::ui::Label> m_pFix;
    eng::Ref<eng::ui::Label> m_pValue;
    std::shared_ptr<AnimationProc> alphaAnim;  // made by Initialize
    int32_t m_iValue = 0;
};

}  // namespace Qel::UI
