// One monster skill button of the row below the board: the level's monster icon, its dig
// counter against the skill's turn and a gauge. Once the counter reaches the turn the
// button plays its ready effect, then blinks until it is pressed; the row decides what a
// press starts. Buttons that become ready together play one ready effect: the row makes
// the lower ones wait for the highest.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng {
class GameObject;
class PropertyTable;
}  // namespace eng
namespace eng::ui {
class ClipPlayer;
class Label;
class ProgressBar;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {
class AnimationProc;
class MenuButton;
}  // namespace Qel

namespace Qel::Puzzle {

class PuzzleMain;

class PuzzleSkillUI : public eng::Component {
public:
    enum SkillUIState {
        None = 0,
        StartAnimation,
        ActiveSkill,
        SetActiveBtn,
        ActiveBtn,
        SkillIcon,
        Max
    };
    static constexpr const char* kSkillBtnClip = "SkillBtn";
    static constexpr const char* kSkillIconClip = "SkillIcon";
    static constexpr const char* kSkillLockClip = "SkillLock";
    static constexpr const char* kSkillUnLockClip = "SkillUnLock";
    // The ready effect's own clip, on the effect template's player.
    static constexpr const char* kReadyEffectClip = "SkillReady";
    // Shown for a level whose monster has no active skill; the leading blank is the text's.
    static constexpr const char* kNoSkillText = " なし";
    // Where the ready effect shows, in the board's effect layer: over the board's middle.
    static constexpr eng::Vec3 kActiveSkillEffectConstPos{647, 258, 0};

    PuzzleSkillUI();
    ~PuzzleSkillUI() override;
    static void DescribeProperties(eng::PropertyTable& t);

    void Initialize(int index, PuzzleMain* main);
    void RefleshSkillCount();
    void RefleshSkillGuage();
    void RefleshSkillBtnActive() { _IsSkillCount(); }
    void UpdateIcon();
    void RefleshIconAnim();
    // The state step; true when the button was pressed this frame.
    bool Process(float elapsedTime, bool bActive, bool isUseLock);
    eng::GameObject* TutorialGuide() const { return _tutorialGuideObject.Get(); }
    // The tutorial's guide on the button, made once from the template.
    void SetDisplayGuid(bool isDisplay, eng::GameObject* guideTemplate,
                        std::function<void()> deleteAction);

    bool IsStartAnimation() const { return m_eUIState == StartAnimation; }
    bool IsSetActiveBtn() const { return m_eUIState == SetActiveBtn; }
    void SetStartActiveBtnAnimation() { m_eUIState = SetActiveBtn; }
    bool IsWaitAnimation() const { return m_bWaitAnimation; }
    void SetWaitAnimation(bool wait) { m_bWaitAnimation = wait; }
    void SetWaitAnimationIndex(int index) { m_iWaitAnimationIndex = index; }
    int GetWaitAnimationIndex() const { return m_iWaitAnimationIndex; }
    void SetActiveSkillEffectPos(const eng::GameObject* block);

    // Read-outs for the row and tests.
    SkillUIState GetUIState() const { return m_eUIState; }
    bool IsActiveSkill() const { return m_bActiveSkill; }
    bool IsUseLock() const { return _isUseLock; }
    int Index() const { return m_iIndex; }
    MenuButton* PressButton() const { return m_pSkillBtnList.Get(); }
    eng::ui::Label* CountLabel() const { return m_pSkillCountList.Get(); }
    eng::ui::ProgressBar* Guage() const { return m_pSkillGuageList.Get(); }
    eng::ui::ClipPlayer* IconAnimation() const { return m_pSkillIconAnimList.Get(); }
    eng::ui::ClipPlayer* LockAnimation() const { return _useLockAnimation.Get(); }
    eng::GameObject* ActiveSkillEffect() const { return m_pActiveSkillEffectObj.Get(); }

private:
    bool _IsSkillCount();
    int Counter() const;
    int TurnCount() const;
    // The three colour cycles, one step, as one tint.
    eng::Color StepTint();

    // Layout references.
    eng::Ref<eng::ui::TextureWidget> _texture;
    eng::Ref<eng::ui::Label> _label;
    eng::Ref<eng::ui::ProgressBar> _guage;
    eng::Ref<MenuButton> _button;
    eng::Ref<eng::ui::Label> _okLabel;
    eng::Ref<eng::ui::ClipPlayer> _animation;
    eng::Ref<eng::ui::ClipPlayer> _useLockAnimation;

    PuzzleMain* m_pPuzzleMain = nullptr;
    int m_iIndex = 0;
    eng::Ref<eng::ui::TextureWidget> m_pSkillIconList;
    eng::Ref<eng::ui::ClipPlayer> m_pSkillIconAnimList;
    eng::Ref<eng::ui::Label> m_pSkillCountList;
    eng::Ref<eng::GameObject> m_pSkillBtnObjList;
    eng::Ref<MenuButton> m_pSkillBtnList;
    eng::Ref<eng::ui::ProgressBar> m_pSkillGuageList;
    eng::Ref<eng::ui::Label> m_pSkillOkLabel;
    std::unique_ptr<AnimationProc> rAnim, gAnim, bAnim;
    SkillUIState m_eUIState = None;
    bool m_bActiveSkill = false;
    eng::Ref<eng::ui::ClipPlayer> m_pPlayAnim;
    eng::Ref<eng::GameObject> m_pActiveSkillEffectObj;
    eng::Ref<eng::ui::ClipPlayer> m_pPlayEffAnim;
    bool m_bWaitAnimation = false;
    int m_iWaitAnimationIndex = -1;
    eng::Vec3 m_vActiveSkillEffectPos{0, 0, 0};
    eng::Ref<eng::GameObject> _tutorialGuideObject;
    std::function<void()> _deleteAction;
    bool _isUseLock = false;
};

}  // namespace Qel::Puzzle
