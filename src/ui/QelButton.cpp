/*
 * Turns touch events into callbacks in two stages. The handlers that Initialize sets record a
 * press, a click or a lost selection in _state and tint the mask. Update then compares that record
 * with the input manager's touch state and calls the touch or click callback through Fire.
 * Callbacks therefore run inside the frame update, not inside the event, and a press and click
 * between two frames are handled together.
 */
#include "ui/QelButton.h"

#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Properties.h"
#include "engine/PropertyTable.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Sprite.h"

namespace Qel {

void QelButton::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("selectMaskSprite", &QelButton::_selectMaskSprite);
    t.Ref("disabledMaskObject", &QelButton::_disabledMaskObject);
    t.Value("selectMaskColor", &QelButton::_selectMaskColor);
}

void QelButton::Initialize() {
    if (_isInitialized) return;
    _isButtonDown = false;
    _isPressUnseen = false;
    m_pInputMng = InputManager::Instance();
    // Read before a press can tint the mask, as OnDeselect puts this colour back. Read again
    // later, it could take the pressed tint for the normal colour; the guard at the top prevents
    // that.
    if (auto* mask = _selectMaskSprite.Get()) _selectMaskBaseColor = mask->GetColor();
    _state = ButtonState::ButtonStateFree;
    eng::Ref<QelButton> self(this);
    auto& events = eng::ui::EventListener::Get(Owner());
    events.onClick.Set([self](eng::GameObject&) {
        if (self) self->OnClick();
    });
    // The release is ignored here; Update notices the lifted finger by polling IsTouch.
    events.onPress.Set([self](eng::GameObject&, bool pressed) {
        if (self && pressed) self->OnPress();
    });
    events.onSelect.Set([self](eng::GameObject&, bool selected) {
        if (self && !selected) self->OnDeselect();
    });
    _isInitialized = true;
}

void QelButton::SetEnable(bool isEnable) {
    _isEnable = isEnable;
    eng::GameObject* mask = _disabledMaskObject.Get();
    // Equal values mean the mask is out of step: disabling (false) with a hidden mask (false)
    // calls SetActive(true), and disabling again changes nothing.
    if (mask && mask->ActiveSelf() == isEnable) mask->SetActive(!isEnable);
}

void QelButton::OnPress() {
    if (!IsEnable()) return;
    _state = ButtonState::ButtonStateDown;
    _isPressUnseen = true;
    _isPressConsumed = false;
    if (auto* mask = _selectMaskSprite.Get()) mask->SetColor(_selectMaskColor);
}

void QelButton::OnClick() {
    if (!IsEnable()) return;
    _state = ButtonState::ButtonStateOK;
}

void QelButton::OnDeselect() {
    _state = ButtonState::ButtonStateFree;
    if (auto* mask = _selectMaskSprite.Get()) mask->SetColor(_selectMaskBaseColor);
}

void QelButton::Fire(const Callback& callback, const char* logLine) {
    eng::Log::Info(logLine);
    // Free before the call, so a finger still held does not fire again: the next update finds Free
    // and clears _isButtonDown.
    _state = ButtonState::ButtonStateFree;
    Callback copy = callback;  // the callback may replace itself
    copy();
}

// A slow tap with just a click callback: one update sees Down and sets _isButtonDown, the click
// sets OK, the next update fires, and the one after clears _isButtonDown.
void QelButton::Update() {
    InputManager* input = m_pInputMng.Get();
    const bool inputEnabled = input && input->IsEnable();
    const bool touching = input && input->IsTouch();

    // The press and the click both arrived since the last update: the press is seen now.
    bool pressAndClickTogether = false;
    if (_state == ButtonState::ButtonStateOK && !_isButtonDown && _isPressUnseen) {
        _isButtonDown = true;
        pressAndClickTogether = true;
    }
    _isPressUnseen = false;

    if (_state != ButtonState::ButtonStateOK) {
        if (_state == ButtonState::ButtonStateDown) {
            if (!_isButtonDown) {
                _isButtonDown = true;
            } else if (!touching) {
                // Released without a click. _isButtonDown stays set until the next update, which
                // clears it and restores the mask colour.
                _state = ButtonState::ButtonStateFree;
                return;
            }
        } else if (_isButtonDown) {
            _isButtonDown = false;
            OnDeselect();
        }
        if (_state == ButtonState::ButtonStateFree) return;
    }

    if (_isButtonDown && inputEnabled) {
        // The touch callback owns the press: with one set, the click of that press is not
        // reported, also when press and release came together.
        if (_state == ButtonState::ButtonStateOK && _clickCallback && !_isPressConsumed &&
            !(pressAndClickTogether && _touchCallback)) {
            Fire(_clickCallback, "クリックしました！");
        } else if ((_state == ButtonState::ButtonStateDown || pressAndClickTogether) &&
                   _touchCallback) {
            // A click arriving before the next update still finds _isButtonDown set; this flag is
            // what keeps it from firing the click callback too.
            _isPressConsumed = true;
            Fire(_touchCallback, "タッチしました！");
        }
    }

    // With the finger up the state returns to Free even if nothing fired, so a click made while
    // input was disabled is dropped, not reported later.
    if (!touching) OnDeselect();
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: QelButton.
[[maybe_unused]] const bool kQelButtonReset =
    eng::AddProcessReset("QelButton", [] { Qel::QelButton::isStaticEnable = true; });
}  // namespace
