// The button of the puzzle and battle scenes, the advice window and the development
// viewers: its owner steps it with the elapsed time and polls its state; a press dips it
// briefly downwards. A click stays reported until the owner resets it.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/ButtonState.h"

namespace Qel {
class InputManager;
}  // namespace Qel

namespace eng {
class BoxCollider2D;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

class AnimationProc;

class PuzzleButton : public eng::Component {
public:
    PuzzleButton();
    PuzzleButton(const PuzzleButton& other);
    ~PuzzleButton() override;

    // Binds the children (or the layout's references), arms the dip; enable false makes
    // Process() report Unknown.
    void Init(bool enable);
    // Steps the dip by elapsed milliseconds and moves the button; once per frame.
    void Process(float elapsedTime);
    // Steps the press state and returns it.
    ButtonState Process();
    void Reset() { stat = ButtonState::ButtonStateFree; }
    ButtonState GetState() const { return stat; }
    void OnPress() { stat = ButtonState::ButtonStateDown; }
    void OnClick() { stat = ButtonState::ButtonStateOK; }
    void OnDeselect() { stat = ButtonState::ButtonStateFree; }
    // Shows or hides window and label and switches the collider; Enable stays.
    virtual void setEnable(bool bVal);
    void SetText(const std::string& text);
    void SetSpriteName(const std::string& name);
    void SetIconName(const std::string& name);
    // Window at depth, label just above it.
    void SetDepth(float depth);

    eng::ui::Sprite* WindowSprite() const { return wndSp.Get(); }
    eng::ui::Label* TextLabel() const { return textLabel.Get(); }
    eng::Vec3 RestPosition() const { return m_vDefaultPos; }

    void ReadLayout(const eng::Properties& props) override;
    void RemapReferences(const eng::CloneMap& map) override;

    // Layout references; when the window sprite is unset the button's own components and
    // its "Label" and "Sprite" children are taken.
    eng::Ref<eng::ui::Sprite> _mySprite;
    eng::Ref<eng::BoxCollider2D> _boxCollider;
    eng::Ref<eng::ui::Label> _label;
    eng::Ref<eng::ui::Sprite> _sprite;

    static constexpr int TouchOffsetFrame = 3;
    static constexpr float TouchOffsetY = -8.f;

private:
    eng::Ref<InputManager> m_pInputMng;
    ButtonState stat = ButtonState::ButtonStateFree;
    std::unique_ptr<AnimationProc> offsetAnimY;
    eng::Ref<eng::ui::Sprite> wndSp, iconSp;
    eng::Ref<eng::ui::Label> textLabel;
    eng::Ref<eng::BoxCollider2D> m_pCollider;
    bool Enable = false;
    bool bDown = false;
    // A dip was started for the last press and its return to rest is not yet armed.
    bool dipPending_ = false;
    bool initialized_ = false;
    eng::Vec3 m_vPos, m_vDefaultPos;
};

}  // namespace Qel
