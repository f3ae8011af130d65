/*
 * Takes one skill button from charging to press. The board's counter against the skill's turn
 * count gives the text, the gauge and the ready flag. Once that flag is set, Process walks the
 * states None, StartAnimation, ActiveSkill, SetActiveBtn, ActiveBtn and SkillIcon, at most one per
 * call, and a touch counts only in the last. A press returns true once and drops back to None.
 * Initialize must run before Process, as it creates the tint animations that Process steps.
 */
#include "puzzle/ui/PuzzleSkillUI.h"

#include <string>

#include "domain/MonsterSkillUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/ui/PuzzleSkill.h"
#include "ui/MenuButton.h"
#include "ui/anim/AnimationProc.h"

namespace Qel::Puzzle {

namespace {
// Four keys of 4 frames, looping: white-grey, red, green and blue tints in turn.
std::unique_ptr<AnimationProc> ColourCycle(float k0, float k1, float k2, float k3) {
    auto anim = std::make_unique<AnimationProc>(4, true, true, 0);
    anim->SetFrame(0, k0, 4);
    anim->SetFrame(1, k1, 4);
    anim->SetFrame(2, k2, 4);
    anim->SetFrame(3, k3, 4);
    anim->SetForward();
    return anim;
}

void ShowObject(eng::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
}  // namespace

PuzzleSkillUI::PuzzleSkillUI() = default;
PuzzleSkillUI::~PuzzleSkillUI() = default;

void PuzzleSkillUI::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_texture", &PuzzleSkillUI::_texture);
    t.Ref("_label", &PuzzleSkillUI::_label);
    t.Ref("_guage", &PuzzleSkillUI::_guage);
    t.Ref("_button", &PuzzleSkillUI::_button);
    t.Ref("_okLabel", &PuzzleSkillUI::_okLabel);
    t.Ref("_animation", &PuzzleSkillUI::_animation);
    t.Ref("_useLockAnimation", &PuzzleSkillUI::_useLockAnimation);
}

void PuzzleSkillUI::Initialize(int index, PuzzleMain* main) {
    m_iIndex = index;
    m_pPuzzleMain = main;
    // The working references are copies of the layout's, so the layout's widgets must be bound
    // before this runs.
    m_pSkillIconList = _texture;
    m_pSkillIconAnimList = _animation;
    m_pSkillCountList = _label;
    m_pSkillBtnList = _button;
    m_pSkillBtnObjList = _button ? _button->gameObject() : nullptr;
    m_pSkillGuageList = _guage;
    m_pSkillOkLabel = _okLabel;

    const int monsterId = MonsterIdOf(main, index);
    if (eng::ui::TextureWidget* icon = m_pSkillIconList.Get()) {
        icon->Owner().SetLocalPosition({0, 0, 0});
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(monsterId, icon, false,
                                                                         {});
    }
    RefleshIconAnim();
    if (MenuButton* button = m_pSkillBtnList.Get()) {
        button->Init();
        // The button object stays hidden until Process reaches SetActiveBtn.
        ShowObject(m_pSkillBtnObjList.Get(), false);
    }
    // Read the three lines by column: the second key is 0.9, 0.45, 0.45, the red tint. The keys
    // have equal lengths, so the channels stay in step as long as they are advanced together.
    rAnim = ColourCycle(0.9f, 0.9f, 0.45f, 0.45f);
    gAnim = ColourCycle(0.9f, 0.45f, 0.9f, 0.45f);
    bAnim = ColourCycle(0.9f, 0.45f, 0.45f, 0.9f);
    m_eUIState = None;
    m_bActiveSkill = false;
    m_bWaitAnimation = false;
    m_iWaitAnimationIndex = -1;

    if (PuzzleEffectManager* effects = PuzzleEffectManager::Instance()) {
        // The effect is prepared but inactive; StartAnimation shows it. If there is none, the
        // states still advance and the button becomes usable without it.
        if (eng::GameObject* effect = effects->GetEffectObject(EffectType::ActiveSkill, true)) {
            // Names count from one, so button 0 has "ActiveSkill1".
            effect->SetName("ActiveSkill" + std::to_string(index + 1));
            effect->SetActive(false);
            m_pActiveSkillEffectObj = effect;
            if (eng::GameObject* monster = effect->Find("Monster"))
                if (auto* picture = monster->GetComponent<eng::ui::TextureWidget>())
                    Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(
                        monsterId, picture, false, {});
        }
    }
    _isUseLock = false;
}

// Without a battle or board the counter reads as 0.
int PuzzleSkillUI::Counter() const {
    PuzzleBase* board = m_pPuzzleMain ? m_pPuzzleMain->GetPuzzleBase() : nullptr;
    return board ? board->GetSkillBlockAppearCount(m_iIndex) : 0;
}

int PuzzleSkillUI::TurnCount() const {
    return Domain::Monster::MonsterSkillUtility::GetSkillTurnCount(m_iIndex);
}

void PuzzleSkillUI::RefleshSkillCount() {
    eng::ui::Label* label = m_pSkillCountList.Get();
    if (!label) return;
    // A turn count below 1 means the level has no skill to charge. Otherwise a counter of 3 with
    // 10 turns shows "3/10".
    const int turn = TurnCount();
    label->SetText(turn < 1 ? std::string(kNoSkillText)
                            : std::to_string(Counter()) + "/" + std::to_string(turn));
}

void PuzzleSkillUI::RefleshSkillGuage() {
    eng::ui::ProgressBar* guage = m_pSkillGuageList.Get();
    if (!guage) return;
    const int turn = TurnCount();
    // The test for a turn count below 1 also prevents a division by zero. A counter of 3 with 12
    // turns gives 0.25.
    guage->SetValue(turn < 1 ? 0.f
                             : static_cast<float>(Counter()) * (1.f / static_cast<float>(turn)));
}

// More than a query: reaching the turn count also sets the flag that lets Process leave None. A
// false result does not clear the flag; a press or Initialize does.
bool PuzzleSkillUI::_IsSkillCount() {
    const int turn = TurnCount();
    if (turn < 1 || Counter() < turn) return false;
    m_bActiveSkill = true;
    return true;
}

void PuzzleSkillUI::UpdateIcon() {
    eng::ui::ClipPlayer* anim = m_pSkillIconAnimList.Get();
    // Starts the pulse again whenever it has ended on a ready button. In ActiveBtn the player is
    // busy with the button clip, and Process decides when the pulse follows.
    if (!anim || !m_bActiveSkill || anim->IsPlaying() || m_eUIState == ActiveBtn || _isUseLock)
        return;
    anim->SetEnabled(true);
    anim->Play(kSkillIconClip);
}

void PuzzleSkillUI::RefleshIconAnim() {
    if (eng::ui::ClipPlayer* anim = m_pSkillIconAnimList.Get()) {
        // Back to the clip's first pose, so a stopped pulse leaves the icon at rest.
        if (!anim->CurrentClip().empty()) anim->Rewind();
        anim->Stop();
    }
}

// Advances all three channels by one step, keeping them aligned. The ready effect's label and the
// OK label share this cycle.
eng::Color PuzzleSkillUI::StepTint() {
    rAnim->Process();
    gAnim->Process();
    bAnim->Process();
    return {rAnim->GetNowValue(), gAnim->GetNowValue(), bAnim->GetNowValue(), 1.f};
}

bool PuzzleSkillUI::Process(float /*elapsedTime*/, bool bActive, bool isUseLock) {
    // A waiting button returns before the lock is compared, so a lock change during the wait is
    // noticed on the first call after it.
    if (m_bWaitAnimation) return false;
    // The clip is played only when the lock changes, not on each frame it lasts.
    if (isUseLock != _isUseLock) {
        _isUseLock = isUseLock;
        if (eng::ui::ClipPlayer* lock = _useLockAnimation.Get())
            lock->Play(isUseLock ? kSkillLockClip : kSkillUnLockClip);
    }
    bool pressed = false;
    switch (m_eUIState) {
        case None:
            // The button stays in StartAnimation until the next call, which gives the row's Update
            // the chance to see several starting buttons and make the lower ones wait.
            if (m_bActiveSkill) m_eUIState = StartAnimation;
            break;
        case StartAnimation:
            if (eng::GameObject* effect = m_pActiveSkillEffectObj.Get()) {
                effect->SetLocalPosition(kActiveSkillEffectConstPos);
                effect->SetActive(true);
                // Remembered so that the check after the switch can hide the effect once its clip
                // ends, whatever state the button is in by then.
                m_pPlayEffAnim = effect->GetComponent<eng::ui::ClipPlayer>();
                if (m_pPlayEffAnim) m_pPlayEffAnim->Play(kReadyEffectClip);
            }
            m_eUIState = ActiveSkill;
            break;
        case ActiveSkill: {
            const eng::Color tint = StepTint();
            if (eng::GameObject* effect = m_pActiveSkillEffectObj.Get())
                if (eng::GameObject* label = effect->Find("Label"))
                    if (auto* text = label->GetComponent<eng::ui::Label>()) text->SetColor(tint);
            m_eUIState = SetActiveBtn;
            break;
        }
        case SetActiveBtn:
            if (eng::ui::TextureWidget* icon = m_pSkillIconList.Get())
                icon->Owner().SetActive(true);
            if (eng::ui::ClipPlayer* anim = m_pSkillIconAnimList.Get()) {
                // A press disables this player, so it has to be enabled again before the clip can
                // play.
                anim->SetEnabled(true);
                anim->Play(kSkillBtnClip);
                m_pPlayAnim = anim;
            }
            ShowObject(m_pSkillBtnObjList.Get(), true);
            m_eUIState = ActiveBtn;
            break;
        case ActiveBtn: {
            eng::ui::ClipPlayer* anim = m_pSkillIconAnimList.Get();
            // Without a clip player there is nothing to wait for, and the button goes straight on
            // to accept touches.
            if (!anim || !anim->IsPlaying(kSkillBtnClip)) {
                if (anim) anim->Play(kSkillIconClip);
                m_eUIState = SkillIcon;
            }
            break;
        }
        case SkillIcon: {
            MenuButton* button = m_pSkillBtnList.Get();
            const PuzzleSkill* row = m_pPuzzleMain ? m_pPuzzleMain->GetPuzzleSkill() : nullptr;
            // A touch counts only with the lock off, the row active, the battle in its game state
            // and no cut-in playing.
            pressed = button && button->IsTouch() && !_isUseLock && bActive && m_pPuzzleMain &&
                      m_pPuzzleMain->State() == PuzzleMain::PuzzleStateGame &&
                      !(row && row->IsPlayAnim());
            if (pressed) {
                button->Reset();
                ShowObject(m_pSkillBtnObjList.Get(), false);
                // Everything that marked the button as ready is dropped, so it has to be reported
                // full again by _IsSkillCount before it restarts. The caller resets the board's
                // counter after the true result.
                m_eUIState = None;
                m_bActiveSkill = false;
                m_bWaitAnimation = false;
                m_iWaitAnimationIndex = -1;
                RefleshIconAnim();
                if (eng::ui::ClipPlayer* anim = m_pPlayAnim.Get()) anim->SetEnabled(false);
                m_pPlayAnim = nullptr;
                if (eng::ui::TextureWidget* icon = m_pSkillIconList.Get())
                    icon->Owner().SetLocalPosition({0, 0, 0});
                if (eng::GameObject* guide = _tutorialGuideObject.Get();
                    guide && guide->ActiveSelf()) {
                    guide->SetActive(false);
                    // The action is moved into a local first, so it stays alive while it runs. A
                    // moved-from std::function has an unspecified value, so the member is then
                    // emptied explicitly.
                    if (auto action = std::move(_deleteAction)) action();
                    _deleteAction = nullptr;
                }
            } else if (eng::ui::Label* ok = m_pSkillOkLabel.Get()) {
                ok->SetColor(StepTint());
            }
            break;
        }
        default:
            break;
    }
    // Runs after the switch in every state, since the effect's clip may outlast the states that
    // follow its start. Clearing the reference makes this happen once per effect.
    if (eng::ui::ClipPlayer* eff = m_pPlayEffAnim.Get(); eff && !eff->IsPlaying()) {
        eff->Stop();
        ShowObject(m_pActiveSkillEffectObj.Get(), false);
        m_pPlayEffAnim = nullptr;
    }
    return pressed;
}

void PuzzleSkillUI::SetDisplayGuid(bool isDisplay, eng::GameObject* guideTemplate,
                                   std::function<void()> deleteAction) {
    // The guide is copied from the template once and reused by later calls, which only show or
    // hide it.
    if (!_tutorialGuideObject && guideTemplate) {
        if (eng::GameObject* guide = eng::Instantiate(*guideTemplate)) {
            guide->SetParent(&Owner());
            guide->SetLocalPosition({0, 0, 0});
            guide->SetLocalScale(eng::Vec3::One());
            _tutorialGuideObject = guide;
        }
    }
    // Each call replaces the stored action, even when hiding the guide. It runs when the button is
    // pressed while the guide is active.
    _deleteAction = std::move(deleteAction);
    ShowObject(_tutorialGuideObject.Get(), isDisplay);
}

void PuzzleSkillUI::SetActiveSkillEffectPos(const eng::GameObject* block) {
    // A null block keeps the last stored position.
    if (block) m_vActiveSkillEffectPos = block->LocalPosition();
}

}  // namespace Qel::Puzzle
