// The message box of a scene: a one-button message, a yes/no confirmation, or the text of
// an error code turned into one of those. It fades its root panel in and out; the screen
// polls IsEnd and GetSelectButton and hides it with DispOff. The maintenance code takes
// the player back to the title scene.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/ScreenServices.h"
#include "ui/UiSound.h"

namespace eng::ui {
class Label;
class Panel;
class Sprite;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class MenuButton;
class MenuInfoManager;
class PuzzleTextResource;

class DialogBoxManager : public eng::Component {
public:
    enum class State {
        None = 0,
        Connect = 1,
        Download = 2,
        FadeIn = 3,
        Wait = 4,
        BuyCheckConnect = 5,
        BuyCheck = 6,
        BuyConnect = 7,
        FadeOut = 8,
        GotoTitle = 9,
        End = 10,
    };
    enum class BtnType { Etc = 0, YesNo = 1 };
    enum class SelectBtn { None = 0, Yes = 1, No = 2, Info = 3 };

    static constexpr const char* kLayout = "Prefab/UI/DialogBox";
    static constexpr const char* kMaintenanceCode = "9000";
    static constexpr int kTitleFadeMs = 500;

    DialogBoxManager();
    ~DialogBoxManager() override;
    DialogBoxManager(const DialogBoxManager&) = delete;
    DialogBoxManager& operator=(const DialogBoxManager&) = delete;

    virtual void Initialize();
    virtual void InitMessage(const std::string& strText, const std::string& btnText);
    virtual void InitConfirm(const std::string& strText, const std::string& yesBtnText,
                             bool bYesIcon, const std::string& noBtnText, bool bNoIcon);
    // Per-frame step; the engine's Update calls it with the frame's milliseconds.
    virtual void Process(float elapsedMs);

    void SetMenuInfoManager(MenuInfoManager* pMenu);
    // errorID: the four-digit result code; nothing means no code at all, which is not the
    // same as an empty code (that one is the plain communication error).
    void InitErrorMessage(const std::optional<std::string>& errorID, int num,
                          const std::string& errorCode);
    void InitInfoBtn(const std::string& btnText);
    void SetBtnString(int btnText);
    void SetMaskFullSize();
    void DispOff();
    void ResetSelect() { m_eSelectBtn = SelectBtn::None; }
    bool IsShowing() const { return m_eState != State::None && m_eState != State::End; }
    bool IsEnd() const { return m_eState == State::End; }
    SelectBtn GetSelectButton() const { return m_eSelectBtn; }
    BtnType GetBtnType() const { return m_eBtnType; }
    State GetState() const { return m_eState; }
    bool IsMaintenanceMode() const { return m_bMaintenanceMode; }
    void _WindowFadeIn();
    void _WindowFadeOut();

    // Whether the device reports a network; the default asks the platform.
    void SetReachability(std::function<bool()> isReachable) {
        isReachable_ = std::move(isReachable);
    }
    void SetSePlayer(SePlayer player) { sePlayer_ = std::move(player); }

    MenuButton* YesButton() const { return m_pYesBtn.Get(); }
    MenuButton* NoButton() const { return m_pNoBtn.Get(); }
    MenuButton* EtcButton() const { return m_pEtcBtn.Get(); }
    MenuButton* InfoButton() const { return m_pInfoBtn.Get(); }
    eng::ui::Label* TextLabel() const { return m_pLabel.Get(); }

    void Update() override;

protected:
    eng::Ref<PuzzleTextResource> m_pTextMng;
    State m_eState = State::None;
    BtnType m_eBtnType = BtnType::Etc;
    SelectBtn m_eSelectBtn = SelectBtn::None;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<eng::ui::Panel> m_pMainPanel;
    eng::Ref<eng::ui::Sprite> m_pWindow;
    eng::Ref<eng::ui::Sprite> m_pMaskWindow;
    eng::Ref<eng::ui::Label> m_pLabel;
    eng::Ref<MenuButton> m_pYesBtn, m_pNoBtn, m_pEtcBtn, m_pInfoBtn;
    std::unique_ptr<AnimationProc> m_pFadeAnim;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    // The footer stays out while the box shows.
    Screen::FooterHold footerHold_{"dialog box"};
    bool m_bMaintenanceMode = false;

private:
    void ArmFade(float from, float to);
    void ApplyAlpha(float value);
    void ShowWidgets();
    void ResetButtons();
    void Choose(SelectBtn choice, SE_PUZZLE se);
    void LeaveForTitle();
    std::string Text(int id) const;
    std::string TextNum(int id, const std::string& num) const;
    bool IsReachable() const;

    std::function<bool()> isReachable_;
    SePlayer sePlayer_;
    bool initialized_ = false;
};

// The smaller fading base of other screens' dialogs: its panel and a mask fade together,
// the mask stopping at 0.7 so what lies behind stays visible.
class DialogBase : public eng::Component {
public:
    enum class DialogState { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3, Max = 4 };
    static constexpr float kMaskAlphaCap = 0.7f;

    DialogBase();
    ~DialogBase() override;
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    void Initialize();
    void FadeIn();
    void FadeOut();
    void SetAlpha(float value);
    DialogState dialogState() const { return _dialogState; }
    void Process(float elapsedMs);

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<eng::ui::Sprite> _maskSprite;

private:
    DialogState _dialogState = DialogState::None;
    eng::Ref<eng::ui::Panel> _panel;
    std::unique_ptr<AnimationProc> _fadeAnim;
};

}  // namespace Qel
