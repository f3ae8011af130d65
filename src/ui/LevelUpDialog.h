// The player's rank-up dialog: old and new rank, pick capacity and party cost with the
// pickaxe icon; it fades in, plays its rank-up effects and sound, and fades out when closed.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/UiSound.h"

namespace eng::ui {
class ClipPlayer;
class Panel;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class MenuButton;

class LevelUpDialog : public eng::Component {
public:
    enum class State { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3, End = 4 };

    LevelUpDialog();
    ~LevelUpDialog() override;
    LevelUpDialog(const LevelUpDialog&) = delete;
    LevelUpDialog& operator=(const LevelUpDialog&) = delete;

    void Initialize();
    void SetData(int beforeRank, int beforePick, int beforeCost, int afterRank, int afterPick,
                 int afterCost);
    void Show();
    void Close();
    void SetEnableAnimation(bool isEnable);
    void SetDisp(bool bVal) { SetAlpha(bVal ? 1.f : 0.f); }
    void SetAlpha(float fVal);
    bool IsDisp() const { return m_eState == State::FadeIn || m_eState == State::Wait; }
    bool IsEnd() const { return m_eState == State::FadeOut || m_eState == State::End; }
    State GetState() const { return m_eState; }
    void Process(float elapsedMs);
    void SetSePlayer(SePlayer player) { sePlayer_ = std::move(player); }
    MenuButton* CloseButton() const { return m_pCloseBtn.Get(); }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::ui::ClipPlayer> _levelUpDialogAnimation, _levelUpLabelAnimation,
        _levelUpEffectAnimation;

private:
    void ArmFade(float from, float to);

    State m_eState = State::None;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<MenuButton> m_pCloseBtn;
    std::unique_ptr<AnimationProc> m_pFadeAnim;
    SePlayer sePlayer_;
};

}  // namespace Qel
