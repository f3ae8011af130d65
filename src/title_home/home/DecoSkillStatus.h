// The set decoration's skills on screen: a box of its three skill lines, a pop-up that shows
// them (or that none is set) until the next ended touch anywhere, and the button of the
// party screens that opens it. Each screen makes its own button and dialog from templates.
#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ScreenServices.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Button;
class Label;
class Panel;
}  // namespace eng::ui

namespace Qel {

namespace Domain::Deco {
class DecoData;
}
class AnimationProc;

class DecoSkillStatus final : public eng::Component {
public:
    void Awake() override;
    // Null hides the lines; a decoration shows its three.
    void SetDecoData(const Domain::Deco::DecoData* deco);
    void SetActive(bool active);
    eng::ui::Label* Line(int i) const;

private:
    eng::Ref<eng::GameObject> _effectsObject;
    eng::Ref<eng::ui::Label> _effectDescriptionLabels[3];
};

class DecoSkillStatusDialog final : public eng::Component {
public:
    enum class State : int { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3, Max = 4 };
    static constexpr const char* kTemplate = "Prefab/Deco/DecoSkillStatusDialog";

    DecoSkillStatusDialog();
    ~DecoSkillStatusDialog() override;

    void Initialize(eng::GameObject* parent);
    void ShowDialog();
    bool IsClose() const { return _isClose; }
    State GetState() const { return _state; }
    eng::ui::Panel* Panel() const { return _panel.Get(); }
    DecoSkillStatus* SkillStatus() const { return _decoSkillStatus.Get(); }
    eng::GameObject* NonDecoObject() const { return _nonDecoObject.Get(); }

    void Update() override;

private:
    void Fade(float from, float to, State next);

    eng::Ref<eng::ui::Panel> _panel;
    eng::Ref<DecoSkillStatus> _decoSkillStatus;
    eng::Ref<eng::GameObject> _nonDecoObject;
    State _state = State::None;
    std::unique_ptr<AnimationProc> _fadeAnim;
    bool _isClose = false;
    // While it shows, the menu buttons under it stay shut; while it fades out, all touch.
    Screen::TouchHold _menuHold{"decoration skill status", eng::InputGate::kMenuButtons};
    Screen::TouchHold _touchHold{"decoration skill status"};
};

class DecoSkillStatusButton final : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/Deco/DecoSkillStatusButton";
    static constexpr float kPartyX = 250.f, kPartyY = -285.f;

    void Initialize(eng::GameObject* parent, DecoSkillStatusDialog* dialog);
    void SetPosition(float x, float y);
    void SetButtonCallback(std::function<void()> callback) { _callback = std::move(callback); }

private:
    void Open();

    eng::Ref<eng::ui::Button> _button;
    eng::Ref<DecoSkillStatusDialog> _decoSkillStatusDialog;
    std::function<void()> _callback;
};

}  // namespace Qel
