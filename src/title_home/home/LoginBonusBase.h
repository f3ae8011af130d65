// What the daily and the special login bonus share: the request sent when the box is tapped,
// the box's five-frame flight to the centre, the reward clip, the Present and Home buttons
// (the back key acts as Home once) and the fade-out that the home drives. The item shows as
// a loaded texture for heroes, monsters, bait and decorations, else as an atlas sprite.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "ui/ScreenServices.h"

namespace eng {
class GameObject;
namespace ui {
class ClipPlayer;
class Label;
class Panel;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class DialogBoxManager;
class MainMenu;
class MenuButton;
class MenuInfoManager;
namespace API::ResponseParam {
struct LoginUserInfo;
}

class LoginBonusBase : public eng::Component {
public:
    enum class State : int {
        None = 0,
        Start = 1,
        BoxEvent = 2,
        AnimUpdate = 3,
        Wait = 4,
        FadeInit = 5,
        FadeWait = 6,
        End = 7,
        Error = 8,
    };
    enum class LoginBonusBtnType : int { None = 0, Present = 1, Home = 2 };
    static constexpr int kBoxEventFrame = 5;
    static inline const eng::Vec3 kEndBoxPos{0.f, -50.f, 0.f};
    static inline const eng::Vec3 kEndBoxScale{5.f, 5.f, 0.f};

    void Initialize(DialogBoxManager* dialog, MenuInfoManager* menuInfo, MainMenu* mainMenu);
    // Shows the bonus and sends its request; the box flies once the answer is in.
    void StartAnimation();
    // The box starts its flight from pos (the tapped box's centre).
    void SetBoxEvent(eng::Vec3 pos);
    void SetAlpha(float value);
    float GetAlpha() const;

    State GetState() const { return m_eState; }
    LoginBonusBtnType GetSelectBtnType() const { return m_eSelectBtn; }
    bool IsActive() const { return m_eState != State::None; }
    bool IsFade() const { return m_eState == State::FadeWait; }
    bool IsAnimationEnd() const { return m_eState == State::End; }
    const std::string& PlayAnimationName() const { return m_sPlayAnimation; }
    MenuButton* Button(LoginBonusBtnType type) const;
    eng::GameObject* BoxObject() const { return _boxEventObject.Get(); }
    eng::GameObject* AnimationObject() const { return _animationObject.Get(); }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

protected:
    // Sends the bonus's own request; the answer goes to EndApi, a failure to EndApiFailed.
    virtual void ConnectLoginBonusGet() = 0;
    // What a successful receive changes besides the shared steps.
    virtual void OnReceived() = 0;
    void EndApi(const API::ResponseParam::LoginUserInfo* playerinfo);
    void EndApiFailed();
    // Both item slots: textures for the kinds with pictures, else sprites of the item atlas.
    void ShowItemPicture(int kind, int itemId);
    void SetPlayAnimation(std::string name) { m_sPlayAnimation = std::move(name); }
    static void SetLabel(const eng::Ref<eng::ui::Label>& label, const std::string& text);
    MainMenu* Home() const { return m_pMainMenu.Get(); }

    eng::Ref<eng::GameObject> _animationObject;
    eng::Ref<eng::GameObject> _boxEventObject;
    std::vector<eng::Ref<MenuButton>> _menuButtons;
    eng::Ref<eng::ui::Sprite> _itemSprite;
    eng::Ref<eng::ui::Sprite> _itemWhiteEffectSprite;
    eng::Ref<eng::ui::TextureWidget> _itemTexture;
    eng::Ref<eng::ui::TextureWidget> _itemWhiteEffectTexture;

private:
    void StepBoxEvent();
    void StepAnimUpdate();
    void StepWait();
    eng::ui::ClipPlayer* Clip() const;

    State m_eState = State::None;
    LoginBonusBtnType m_eSelectBtn = LoginBonusBtnType::None;
    eng::Ref<eng::ui::Panel> m_pPanel;
    eng::Ref<DialogBoxManager> m_pDialogBoxMng;
    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<MainMenu> m_pMainMenu;
    int m_iEventFrame = 0;
    eng::Vec3 m_vBoxMoveSpeed{};
    eng::Vec3 m_vBoxScaleSpeed{};
    std::string m_sPlayAnimation;
    Screen::TouchHold _touchHold{"login bonus"};
};

}  // namespace Qel
