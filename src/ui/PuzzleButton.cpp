/*
 * Turns pointer events into a press state and a short dip of the object. Init binds the widgets,
 * notes the rest position and hooks the events, whose handlers write only the state. The polled
 * Process() reads that state and arms the dip, and the timed Process plays it, so an owner needs
 * both.
 */
#include "ui/PuzzleButton.h"

#include "core/scenes/InputManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Properties.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

PuzzleButton::PuzzleButton() = default;

// Takes over the layout references only. Bound widgets, rest position and animation stay behind,
// so a copy needs its own Init.
PuzzleButton::PuzzleButton(const PuzzleButton& other)
    : eng::Component(other),
      _mySprite(other._mySprite),
      _boxCollider(other._boxCollider),
      _label(other._label),
      _sprite(other._sprite) {}

// Defined here because unique_ptr needs the complete AnimationProc to destroy it.
PuzzleButton::~PuzzleButton() = default;

void PuzzleButton::ReadLayout(const eng::Properties& props) {
    props.Read("mySprite", _mySprite);
    props.Read("boxCollider", _boxCollider);
    props.Read("label", _label);
    props.Read("sprite", _sprite);
}

void PuzzleButton::RemapReferences(const eng::CloneMap& map) {
    map.Remap(_mySprite);
    map.Remap(_boxCollider);
    map.Remap(_label);
    map.Remap(_sprite);
}

void PuzzleButton::Init(bool enable) {
    m_pInputMng = InputManager::Instance();
    eng::GameObject& owner = Owner();
    // The window sprite alone decides for all the references: once it is set, the label and
    // collider come from the layout even if they are null there.
    if (!_mySprite) {
        eng::GameObject* label = owner.Find("Label");
        textLabel = label ? label->GetComponent<eng::ui::Label>() : nullptr;
        wndSp = owner.GetComponent<eng::ui::Sprite>();
        m_pCollider = owner.GetComponent<eng::BoxCollider2D>();
        eng::GameObject* icon = owner.Find("Sprite");
        iconSp = icon ? icon->GetComponent<eng::ui::Sprite>() : nullptr;
    } else {
        textLabel = _label;
        wndSp = _mySprite;
        m_pCollider = _boxCollider;
        if (_sprite) iconSp = _sprite;
    }
    bDown = false;
    // A repeated Init returns to the first rest position. Taking the current one in the middle of
    // a dip, say 5 units down, would lower the button for good.
    if (initialized_) {
        owner.SetLocalPosition(m_vDefaultPos);
    } else {
        m_vPos = m_vDefaultPos = owner.LocalPosition();
    }
    offsetAnimY = std::make_unique<AnimationProc>(2, true, false, 0);
    offsetAnimY->Suspend();
    dipPending_ = false;
    initialized_ = true;
    Enable = enable;
    stat = ButtonState::ButtonStateFree;

    // The handlers hold a reference they test, since an event may arrive after the button is gone.
    eng::Ref<PuzzleButton> self(this);
    auto& events = eng::ui::EventListener::Get(owner);
    events.onClick.Set([self](eng::GameObject&) {
        if (self) self->OnClick();
    });
    // A release is not handled here; Process() notices it from the input state.
    events.onPress.Set([self](eng::GameObject&, bool pressed) {
        if (self && pressed) self->OnPress();
    });
    events.onSelect.Set([self](eng::GameObject&, bool selected) {
        if (self && !selected) self->OnDeselect();
    });
}

ButtonState PuzzleButton::Process() {
    if (!Enable) return ButtonState::ButtonStateUnknown;
    switch (stat) {
        case ButtonState::ButtonStateOK:
            return stat;
        case ButtonState::ButtonStateDown:
            // bDown lets the dip start once per press; later steps only watch for the touch to
            // end.
            if (!bDown) {
                bDown = true;
                offsetAnimY->Resume();
                offsetAnimY->SetFrame(0, 0.f, TouchOffsetFrame);
                offsetAnimY->SetFrame(1, TouchOffsetY, 0);
                offsetAnimY->SetForward();
                dipPending_ = true;
            } else {
                // Missing or disabled input counts as a release, so the button cannot stay down.
                InputManager* input = m_pInputMng.Get();
                if (!input || !input->IsEnable() || input->GetState() == TouchState::None)
                    stat = ButtonState::ButtonStateFree;
            }
            break;
        case ButtonState::ButtonStateFree:
        case ButtonState::ButtonStateUnknown:
            bDown = false;
            if (dipPending_) {
                // A zero-length segment: the next step puts the button back at rest.
                dipPending_ = false;
                offsetAnimY->SetFrame(0, 0.f, 0);
                offsetAnimY->SetFrame(1, 0.f, 0);
                offsetAnimY->SetForward();
            }
            break;
    }
    return stat;
}

void PuzzleButton::Process(float elapsedTime) {
    if (!offsetAnimY || offsetAnimY->IsSuspend()) return;
    offsetAnimY->Process(elapsedTime);
    eng::GameObject& owner = Owner();
    // Computed from the rest position, not the current one, so offsets do not add up from step to
    // step.
    owner.SetLocalPosition(m_vDefaultPos + eng::Vec3{0.f, offsetAnimY->GetNowValue(), 0.f});
    // A finished dip goes straight back to rest, even while the button is still held, and sleeps
    // until the next press.
    if (offsetAnimY->IsEndAnimation()) {
        owner.SetLocalPosition(m_vDefaultPos);
        offsetAnimY->Suspend();
    }
}

void PuzzleButton::setEnable(bool bVal) {
    if (auto* w = wndSp.Get()) w->SetEnabled(bVal);
    if (auto* l = textLabel.Get()) l->SetEnabled(bVal);
    if (auto* c = m_pCollider.Get()) c->SetEnabled(bVal);
}

void PuzzleButton::SetText(const std::string& text) {
    if (auto* l = textLabel.Get()) l->SetText(text);
}

void PuzzleButton::SetSpriteName(const std::string& name) {
    if (auto* w = wndSp.Get()) w->SetSpriteName(name);
}

void PuzzleButton::SetIconName(const std::string& name) {
    if (auto* i = iconSp.Get()) i->SetSpriteName(name);
}

void PuzzleButton::SetDepth(float depth) {
    if (auto* w = wndSp.Get()) w->SetDepth(depth);
    if (auto* l = textLabel.Get()) l->SetDepth(depth + 1.f);
}

}  // namespace Qel
