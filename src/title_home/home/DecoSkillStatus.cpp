/*
 * Shows the skills of the decoration now set, read from the DecoEntity in GlobalData. A click on
 * the button runs Open, which calls ShowDialog; Update then takes the dialog from FadeIn through
 * Wait and FadeOut back to None, stepping one animation that sets the panel's alpha. The dialog's
 * Initialize must run first, as it makes that animation and picks the decoration.
 */
#include "title_home/home/DecoSkillStatus.h"

#include <string>

#include "core/libdef.h"
#include "core/scenes/InputManager.h"
#include "core/sound/SoundManager.h"
#include "domain/DecoData.h"
#include "domain/DecoEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "ui/MenuButton.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

const Domain::Deco::DecoEntity* SkillDecos() {
    return Domain::Core::GlobalData::Instance().DecoEntity();
}

// False as well when there is no DecoEntity, so the button and the dialog stay hidden then.
bool DecosVisible() {
    const auto* decos = SkillDecos();
    return decos && decos->IsVisible();
}

using Screen::PlaySe;

// Position and scale are set after the parent because both are relative to it.
void PlaceUnder(eng::GameObject& obj, eng::GameObject* parent) {
    obj.SetParent(parent);
    obj.SetLocalPosition({0.f, 0.f, 0.f});
    obj.SetLocalScale({1.f, 1.f, 1.f});
}

}  // namespace

// --- The skill lines ---

void DecoSkillStatus::Awake() {
    _effectsObject = Owner().Find("Effects");
    // The child names count from 1, so index 0 is Effects/EffectDescription1Label. A missing line
    // leaves its Ref empty and is skipped when the texts are set.
    for (int i = 0; i < 3; ++i)
        if (eng::GameObject* line =
                Owner().Find("Effects/EffectDescription" + std::to_string(i + 1) + "Label"))
            _effectDescriptionLabels[i] = line->GetComponent<eng::ui::Label>();
}

void DecoSkillStatus::SetDecoData(const Domain::Deco::DecoData* deco) {
    SetActive(deco != nullptr);
    if (!deco) return;
    const std::string lines[3] = {deco->GetEffect1Text(), deco->GetEffect2Text(),
                                  deco->GetEffect3Text()};
    for (int i = 0; i < 3; ++i)
        if (eng::ui::Label* label = _effectDescriptionLabels[i].Get()) label->SetText(lines[i]);
}

// Switches the Effects child, not this component's own object, and only when the state really
// changes.
void DecoSkillStatus::SetActive(bool active) {
    eng::GameObject* effects = _effectsObject.Get();
    if (effects && effects->ActiveSelf() != active) effects->SetActive(active);
}

// An index outside 0 to 2 gives null, the same as a missing label.
eng::ui::Label* DecoSkillStatus::Line(int i) const {
    return i >= 0 && i < 3 ? _effectDescriptionLabels[i].Get() : nullptr;
}

// --- The dialog ---

DecoSkillStatusDialog::DecoSkillStatusDialog() = default;
// Defined here, where AnimationProc is a complete type, because unique_ptr needs that to delete
// it.
DecoSkillStatusDialog::~DecoSkillStatusDialog() = default;

// Puts the dialog under parent, transparent and in state None. The decoration is read once here
// and not again by ShowDialog, so one set later shows only after another Initialize or a
// SetDecoData on the skill box.
void DecoSkillStatusDialog::Initialize(eng::GameObject* parent) {
    eng::GameObject& self = Owner();
    PlaceUnder(self, parent);
    _panel = self.GetComponent<eng::ui::Panel>();
    if (eng::GameObject* status = self.Find("DecoSkillStatus"))
        _decoSkillStatus = status->GetComponent<DecoSkillStatus>();
    _nonDecoObject = self.Find("NonDeco");
    _state = State::None;
    self.SetActive(DecosVisible());
    _fadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    _isClose = false;
    if (eng::ui::Panel* panel = _panel.Get()) panel->SetAlpha(0.f);
    const auto* decos = SkillDecos();
    // A missing entity and an unset decoration are treated alike: NonDeco shows and the skill box
    // is hidden.
    const Domain::Deco::DecoData* deco = decos ? decos->Decos().GetSettingDeco() : nullptr;
    if (eng::GameObject* none = _nonDecoObject.Get()) none->SetActive(deco == nullptr);
    if (DecoSkillStatus* status = _decoSkillStatus.Get()) {
        status->Owner().SetActive(deco != nullptr);
        status->SetDecoData(deco);
    }
}

// Keyframe 0 carries the start value and the whole duration, keyframe 1 the end value and no time
// of its own. _fadeAnim is used unchecked, as both callers return early without it.
void DecoSkillStatusDialog::Fade(float from, float to, State next) {
    _fadeAnim->Reset();
    _fadeAnim->SetFrame(0, from, libdef::FADE_TIME);
    _fadeAnim->SetFrame(1, to, 0);
    _fadeAnim->SetForward();
    _state = next;
}

void DecoSkillStatusDialog::ShowDialog() {
    if (!_fadeAnim) return;
    // Update writes the first fade value only on its next call, so the alpha is dropped to 0 at
    // once.
    if (eng::ui::Panel* panel = _panel.Get()) panel->SetAlpha(0.f);
    // Opened again, it is no longer closed.
    _isClose = false;
    Fade(0.f, 1.f, State::FadeIn);
    _menuHold.Take();
}

void DecoSkillStatusDialog::Update() {
    if (!_fadeAnim) return;
    InputManager* input = InputManager::Instance();
    eng::ui::Panel* panel = _panel.Get();
    switch (_state) {
        case State::FadeIn:
            _fadeAnim->Process();
            if (panel) panel->SetAlpha(_fadeAnim->GetNowValue());
            // The opening tap must end before a tap may close it.
            if (_fadeAnim->IsEndAnimation() && !(input && input->IsTouch())) _state = State::Wait;
            break;
        case State::Wait:
            if (input && input->IsTouch(TouchState::Ended)) {
                _touchHold.Take();
                Fade(1.f, 0.f, State::FadeOut);
                PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
            }
            break;
        case State::FadeOut:
            _fadeAnim->Process();
            if (panel) panel->SetAlpha(_fadeAnim->GetNowValue());
            // The alpha is written before this test, so the final value reaches the panel. The
            // menu hold has lasted since ShowDialog and the touch hold since the closing tap; both
            // end here.
            if (_fadeAnim->IsEndAnimation()) {
                _state = State::None;
                _isClose = true;
                _menuHold.Release();
                _touchHold.Release();
            }
            break;
        case State::None:
        case State::Max:
            break;
    }
}

// --- The button ---

void DecoSkillStatusButton::Initialize(eng::GameObject* parent, DecoSkillStatusDialog* dialog) {
    _decoSkillStatusDialog = dialog;
    _button = Owner().GetComponent<eng::ui::Button>();
    if (eng::ui::Button* button = _button.Get()) {
        // Cleared first, so a second Initialize does not make one click open the dialog twice.
        button->onClick.Clear();
        button->onClick.Add([ref = eng::Ref<DecoSkillStatusButton>(this)] {
            if (DecoSkillStatusButton* self = ref.Get()) self->Open();
        });
    }
    PlaceUnder(Owner(), parent);
    Owner().SetActive(DecosVisible());
    TutorialManager* tutorial = TutorialManager::Instance();
    // This overrides the line above: until the main tutorial has ended the button stays hidden,
    // even with decorations visible. Without a TutorialManager the first answer stands.
    if (tutorial && !tutorial->IsEndMainTutorial()) Owner().SetActive(false);
}

void DecoSkillStatusButton::SetPosition(float x, float y) {
    eng::Vec3 pos = Owner().LocalPosition();
    Owner().SetLocalPosition({x, y, pos.z});
}

// The callback runs after the dialog has begun to open, and runs even when there is no dialog.
void DecoSkillStatusButton::Open() {
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (DecoSkillStatusDialog* dialog = _decoSkillStatusDialog.Get()) dialog->ShowDialog();
    if (_callback) _callback();
}

}  // namespace Qel
