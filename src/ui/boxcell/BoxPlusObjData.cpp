/*
 * Drives a plus badge: a frame, a fixed label and a number whose two texts pulse in alpha while it
 * shows. Initialize finds the parts and leaves the badge hidden with its animation suspended.
 * SetStartData then writes the number and starts the pulse, and Process, called repeatedly,
 * advances it.
 */
#include "ui/boxcell/BoxPlusObjData.h"

#include <string>

#include "core/libdef.h"

namespace Qel::UI {

namespace {
// Null for a null base, a missing child or a missing component, hence the checks before each use.
template <class T>
T* ChildComponent(eng::GameObject* base, const char* path) {
    eng::GameObject* child = base ? base->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void BoxPlusObjData::Initialize(eng::GameObject* baseObj) {
    m_pBase = baseObj;
    m_pFrame = ChildComponent<eng::ui::Sprite>(baseObj, "Frame");
    m_pFix = ChildComponent<eng::ui::Label>(baseObj, "Fix");
    m_pValue = ChildComponent<eng::ui::Label>(baseObj, "Value");
    Restart();
}

void BoxPlusObjData::Restart() {
    SetActive(false);
    if (m_pFix) m_pFix->SetAlpha(1.f);
    if (m_pValue) m_pValue->SetAlpha(1.f);
    // A new object, not a reset, so a copy still holding the old pointer keeps its own animation.
    alphaAnim = std::make_shared<AnimationProc>(4, true, true, 0);
    alphaAnim->Suspend();
}

void BoxPlusObjData::SetActive(bool active) {
    if (m_pBase) m_pBase->SetActive(active);
}

void BoxPlusObjData::SetValue(int value) {
    m_iValue = value;
    if (m_pValue) m_pValue->SetText(std::to_string(value));
}

void BoxPlusObjData::SetStartData(int value) {
    SetValue(value);
    if (value < 1) {
        SetActive(false);
        return;
    }
    // Starts the pulse but does not show the badge; that takes SetActive(true).
    ResetAnim();
    SetColor(eng::Color::White());
}

void BoxPlusObjData::ResetAnim() {
    if (!alphaAnim) return;
    const int fade = libdef::FADE_TIME;
    alphaAnim->SetFrame(0, 1.0f, fade);
    alphaAnim->SetFrame(1, 0.5f, fade);
    alphaAnim->SetFrame(2, 1.0f, fade);
    alphaAnim->SetFrame(3, 1.0f, 0);
    alphaAnim->Reset();
    alphaAnim->Resume();
}

void BoxPlusObjData::SetColor(eng::Color color) {
    if (m_pFrame) m_pFrame->SetColor(color);
    if (m_pFix) m_pFix->SetColor(color);
    if (m_pValue) m_pValue->SetColor(color);
}

void BoxPlusObjData::Process() {
    if (!Active()) return;
    // SetValue(0) on a shown badge writes "0"; the next Process hides it here.
    if (m_iValue < 1) {
        SetActive(false);
        return;
    }
    if (!alphaAnim) return;
    alphaAnim->Process();
    const float alpha = alphaAnim->GetNowValue();
    if (m_pFix) m_pFix->SetAlpha(alpha);
    if (m_pValue) m_pValue->SetAlpha(alpha);
}

}  // namespace Qel::UI
