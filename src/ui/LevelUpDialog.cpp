/*
 * Shows a rank-up dialog that fades in, waits for its close button and fades out, with Process
 * driving the states. Initialize comes first and leaves the dialog inactive; SetData fills the
 * labels and icons, and Show starts the fade. The extra animations and the rank-up sound are held
 * back until the fade-in is complete.
 */
#include "ui/LevelUpDialog.h"

#include <fmt/format.h>

#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/MenuButton.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

LevelUpDialog::LevelUpDialog() = default;
LevelUpDialog::~LevelUpDialog() = default;

void LevelUpDialog::ReadLayout(const eng::Properties& props) {
    props.Read("levelUpDialogAnimation", _levelUpDialogAnimation);
    props.Read("levelUpLabelAnimation", _levelUpLabelAnimation);
    props.Read("levelUpEffectAnimation", _levelUpEffectAnimation);
}

// Points the three references at the clone's own objects when the dialog is copied. The fields
// match those in ReadLayout, and a new reference read there needs a line here as well.
void LevelUpDialog::RemapReferences(const eng::CloneMap& map) {
    map.Remap(_levelUpDialogAnimation);
    map.Remap(_levelUpLabelAnimation);
    map.Remap(_levelUpEffectAnimation);
}

void LevelUpDialog::Initialize() {
    m_pPanel = GetComponent<eng::ui::Panel>();
    eng::GameObject* button = Owner().Find("Button");
    m_pCloseBtn = button ? button->GetComponent<MenuButton>() : nullptr;
    if (MenuButton* b = m_pCloseBtn.Get()) b->Init();
    m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    // The animations stay off until Process finishes the fade-in, so they do not play while the
    // dialog is still turning visible.
    SetEnableAnimation(false);
    SetAlpha(0.f);
    Owner().SetActive(false);
    m_eState = State::None;
}

void LevelUpDialog::SetData(int beforeRank, int beforePick, int beforeCost, int afterRank,
                            int afterPick, int afterCost) {
    // Paths that lead to no object or no label are skipped, so a layout may leave out some of the
    // values.
    auto set = [this](const char* path, int value) {
        eng::GameObject* o = Owner().Find(path);
        if (auto* label = o ? o->GetComponent<eng::ui::Label>() : nullptr)
            label->SetText(std::to_string(value));
    };
    set("OldLabel/Rank", beforeRank);
    set("OldLabel/Pick", beforePick);
    set("OldLabel/PartyCost", beforeCost);
    set("NewLabel/Rank", afterRank);
    set("NewLabel/Pick", afterPick);
    set("NewLabel/PartyCost", afterCost);
    const GlobalVariable* g = GlobalVariable::Instance();
    // The level is padded to two digits: 3 gives pickel_03 and 12 gives pickel_12. It comes from
    // GlobalVariable, not from the arguments, so that must already hold the level to show; without
    // an instance it is 0.
    const std::string icon = fmt::format("pickel_{:02}", g ? g->GetPickLevel() : 0);
    for (const char* path : {"PickIcon", "WhitePickIcon"}) {
        eng::GameObject* o = Owner().Find(path);
        if (auto* sprite = o ? o->GetComponent<eng::ui::Sprite>() : nullptr)
            sprite->SetSpriteName(icon);
    }
}

void LevelUpDialog::ArmFade(float from, float to) {
    if (!m_pFadeAnim) m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pFadeAnim->SetFrame(0, from, libdef::FADE_TIME);
    m_pFadeAnim->SetFrame(1, to, 0);
    m_pFadeAnim->SetForward();
}

void LevelUpDialog::Show() {
    ArmFade(0.f, 1.f);
    m_eState = State::FadeIn;
    Owner().SetActive(true);
    if (MenuButton* b = m_pCloseBtn.Get()) {
        // Needed on every showing, because the end of the previous fade-out disabled the button.
        b->setEnable(true);
        if (auto* escape = EscapeButtonManager::Instance()) escape->EntryOnceMenuButton(b);
    }
}

// The fade starts from alpha 1 whatever the current value. IsEnd turns true here already, not when
// the fade is over.
void LevelUpDialog::Close() {
    ArmFade(1.f, 0.f);
    m_eState = State::FadeOut;
}

// The dialog animation is switched as a component, since its object must stay active; the label
// and effect animations are switched by their whole objects.
void LevelUpDialog::SetEnableAnimation(bool isEnable) {
    if (auto* p = _levelUpDialogAnimation.Get()) p->SetEnabled(isEnable);
    if (auto* p = _levelUpLabelAnimation.Get()) p->Owner().SetActive(isEnable);
    if (auto* p = _levelUpEffectAnimation.Get()) p->Owner().SetActive(isEnable);
}

void LevelUpDialog::SetAlpha(float fVal) {
    if (auto* p = m_pPanel.Get()) p->SetAlpha(fVal);
}

void LevelUpDialog::Update() {
    Process(eng::Time::DeltaTime() * 1000.f);
}

// The fade states use m_pFadeAnim without a null test. That holds because Show and Close enter
// them only after ArmFade, which creates it if needed.
void LevelUpDialog::Process(float elapsedMs) {
    switch (m_eState) {
        case State::FadeIn:
            m_pFadeAnim->Process(elapsedMs);
            SetAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                PlayUiSe(sePlayer_, SE_PUZZLE::SE_MENU_LEVELUP);
                SetEnableAnimation(true);
                m_eState = State::Wait;
            }
            break;
        case State::Wait: {
            MenuButton* b = m_pCloseBtn.Get();
            // Without a close button the dialog stays in Wait until Close is called from outside.
            if (!b) break;
            // The button is processed only in this state, so a press during either fade does not
            // close the dialog.
            b->Process();
            if (b->IsSelect()) {
                PlayUiSe(sePlayer_, SE_PUZZLE::SE_MENU_OK);
                b->Reset();
                Close();
            }
            break;
        }
        case State::FadeOut:
            m_pFadeAnim->Process(elapsedMs);
            SetAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                m_eState = State::End;
                // Invisible but still active: its button must take no more touches, and a
                // back-key registration still naming it must pass the key on.
                if (MenuButton* b = m_pCloseBtn.Get()) b->setEnable(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace Qel
