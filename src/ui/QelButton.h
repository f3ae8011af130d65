// The plain button of the event, ranking, bingo, shop and web-view panels: it fires a touch
// callback on touch-down or a click callback after release from its own per-frame update,
// tints a mask sprite while held and shows a mask object while disabled.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/InputGate.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/ButtonState.h"

namespace eng::ui {
class Sprite;
}

namespace Qel {
class InputManager;
}  // namespace Qel

namespace Qel {

class QelButton : public eng::Component {
public:
    using Callback = std::function<void()>;

    // The switch of every such button; nothing turns it off today.
    // A facade over its own hold on the gate's game-button channel.
    static inline eng::GateSwitch isStaticEnable{"QelButton switch", eng::InputGate::kQelButtons};

    bool IsEnable() const {
        return eng::InputGate::IsOpen(eng::InputGate::kQelButtons) && _isEnable;
    }
    // Once; later calls do nothing. The first frame calls it.
    void Initialize();
    void SetEnable(bool isEnable);
    void SetCallbackOnTouch(Callback callback) { _touchCallback = std::move(callback); }
    void SetCallbackOnClick(Callback callback) { _clickCallback = std::move(callback); }
    bool IsTouch() const {
        return _state == ButtonState::ButtonStateDown || _state == ButtonState::ButtonStateOK;
    }
    bool IsSelect() const { return _state == ButtonState::ButtonStateOK; }
    ButtonState GetState() const { return _state; }
    void OnPress();
    void OnClick();
    void OnDeselect();

    void Start() override { Initialize(); }
    void Update() override;
    // Switched off, or its family's switch or the touch polling its click waits for shut.
    bool RefusesTouch() const override {
        return !IsEnable() || !eng::InputGate::IsOpen(eng::InputGate::kPolling);
    }
    static void DescribeProperties(eng::PropertyTable& t);

    // Layout settings.
    eng::Ref<eng::ui::Sprite> _selectMaskSprite;
    eng::Ref<eng::GameObject> _disabledMaskObject;
    eng::Color _selectMaskColor{0.75f, 0.75f, 0.75f, 1.f};

private:
    void Fire(const Callback& callback, const char* logLine);

    eng::Ref<InputManager> m_pInputMng;
    ButtonState _state = ButtonState::ButtonStateFree;
    bool _isEnable = true;
    bool _isButtonDown = false;
    // A press that no update has seen yet: a press and release between two updates still
    // count as one press.
    bool _isPressUnseen = false;
    // The touch callback has answered this press, so its click is not reported: a quick tap
    // brings the click before any update could clear the press.
    bool _isPressConsumed = false;
    bool _isInitialized = false;
    Callback _touchCallback;
    Callback _clickCallback;
    eng::Color _selectMaskBaseColor;
};

}  // namespace Qel
