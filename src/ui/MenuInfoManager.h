// The bar that frames every menu scene: the header with rank, experience, power, picks with
// their recovery timer, gold and silver and the back and plus buttons, and the footer with
// six navigation buttons and their badges. The scene polls which button was pressed; the bar
// counts pick recovery forward on the game clock between server answers and books the
// local notifications registered when the application goes to the background.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/records/LoginUserInfo.h"
#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/Color32.h"

namespace Qel {
class InputManager;
}  // namespace Qel

namespace eng {
class GameObject;
namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

class AnimationProc;
class BadgeClass;
class GlobalVariable;
class MenuButton;
class PuzzleMessage;

enum class MenuButtonType {
    None = 0,
    Back = 1,
    Plus = 2,
    Home = 3,
    Dungeon = 4,
    MaouRoom = 5,
    Dig = 6,
    Gacha = 7,
    Shop = 8,
    Max = 9,
};

// The local notifications the bar books: reservations held until the application pauses.
// By default the bar books with the core notification service; a screen or a test may set
// another (and keeps it alive while the bar is).
class MenuNotificationBooker {
public:
    static constexpr int kMaxAxeRecovery = 0;
    static constexpr int kTimeElapsedFromLogout = 6;
    static constexpr int64_t kTimeElapsedFromLogoutDelayTime = 604800;
    static constexpr int kDigGridNone = -1;
    static constexpr int kDigLeaderHeroNone = -1;

    virtual ~MenuNotificationBooker() = default;
    virtual void ReserveRegister(int kind, BinaryDateTime when, int digGridId,
                                 int digLeaderHeroId) = 0;
    // Now on the game clock plus delaySeconds.
    virtual void ReserveRegisterDelay(int kind, int64_t delaySeconds) = 0;
    virtual void RegisterAll() = 0;
    virtual void CancelAll() = 0;
};

class MenuInfoManager : public eng::Component {
public:
    using LoginUserInfo = API::ResponseParam::LoginUserInfo;
    enum class State { None = 0, Wait = 1, MaouTalk = 2, Max = 3 };
    static constexpr int kButtonCount = static_cast<int>(MenuButtonType::Max);
    static constexpr const char* kLayout = "Prefab/UI/MenuInfo";

    MenuInfoManager();
    ~MenuInfoManager() override;
    MenuInfoManager(const MenuInfoManager&) = delete;
    MenuInfoManager& operator=(const MenuInfoManager&) = delete;

    void Initialize(MenuButtonType eDefaultSelect, PuzzleMessage* pAdvWnd, bool bDisp);
    void InitPlayerInfo(const LoginUserInfo& pInfo);
    // Shows or hides the header and the footer.
    void SetDisp(bool disp);
    bool IsDisp() const { return disp_; }
    void Process(float elapsedMs);

    MenuButtonType GetSelectButton() const { return m_eSelectButton; }
    void SetSelectButton(MenuButtonType type) { m_eSelectButton = type; }
    void ResetSelectButton();
    bool IsTouch();
    // The footer's touch, held by owners (Screen::FooterHold): off while any holds it, on
    // again when the last lets go.
    void HoldFooter(const void* key, const char* owner);
    void ReleaseFooter(const void* key);
    bool HoldsFooter(const void* key) const;
    bool IsFooterHeld() const { return !footerHolds_.empty(); }
    // The footer stays held after a dialog of the lesson closes, until a tutorial panel of
    // the lesson ends (ReleaseLessonFooter): the lesson decides when the footer is touched.
    void HoldFooterForLesson() { HoldFooter(&footerHolds_, "lesson"); }
    void ReleaseLessonFooter() { ReleaseFooter(&footerHolds_); }
    void ChangeMenuButtonOff(MenuButtonType type);
    void ChengeMenuButtonOff(MenuButtonType type) { ChangeMenuButtonOff(type); }
    void ChangeMenuButtonOff();
    void ChengeMenuButtonOffOtherBack();
    void ChangeMenuButtonOn(MenuButtonType type);
    void ChangeMenuButtonOn();
    // The lit button of a lesson: a pulsing gold ring around it, so the advice's "the lit
    // button" names something a player sees. Off takes it away.
    void SetLessonGlow(MenuButtonType type, bool on);
    // The ring of the button, or null while it has none.
    eng::GameObject* LessonGlow(MenuButtonType type) const;
    void ResetMenuButtonColor();
    void SetMenuButtonDefaultSpriteAll();
    void SettingEscapeButton();
    void SetDigButtonByPuzzleScene();
    void SetBadgeNum(MenuButtonType type, int num);
    void SetPower(uint32_t value);
    void UpdatePower(int value);
    void SetGold(int64_t value);
    void SetSilver(int64_t value);
    uint32_t GetPower() const { return m_iPowerNum; }
    uint32_t GetPickNum() const { return m_iPickNum; }
    uint32_t GetPickPlusNum() const { return m_iPickPlusNum; }
    uint32_t GetPickMax() const { return m_iMaxPickNum; }
    uint32_t GetUserRank() const { return m_iRank; }
    uint32_t GetUserExp() const { return m_iNowExp; }
    float GetExpPercent() const;
    void SetConvertAnimation(float value);
    bool IsEndAnimation() const;
    void ConvertAnimation();
    void ConvertExpAnimation();
    void ConvertPickAnimation();
    void _CheckPickNum();
    eng::GameObject* GetInfomationObj() const { return _infoInfomation.Get(); }
    eng::GameObject* GetBtnObj() const { return _btnButton.Get(); }
    State GetState() const { return m_eState; }
    MenuButton* Button(MenuButtonType type) const;
    BadgeClass* Badge(MenuButtonType type) const;
    BinaryDateTime PickRecoveryTime() const { return m_tPickRecoveryTime; }

    void SetNotificationBooker(MenuNotificationBooker* booker) { notifications_ = booker; }

    void Update() override;
    void OnApplicationPause(bool isPause) override;
    static void DescribeProperties(eng::PropertyTable& t);

    // Editor references.
    eng::Ref<eng::GameObject> _infoCont, _btnCont, _infoInfomation, _btnButton;
    bool disp_ = true;
    eng::Ref<eng::ui::Label> _infoRankLabel;
    eng::Ref<eng::ui::ProgressBar> _infoRankSlider;
    eng::Ref<MenuButton> _infoRankButton;
    eng::Ref<eng::ui::Label> _infoPowerLabel;
    eng::Ref<eng::ui::Sprite> _infoPickIcon;
    eng::Ref<eng::ui::Label> _infoPickLabel, _infoPickTimeTitle, _infoPickTimeLabel;
    eng::Ref<eng::ui::ProgressBar> _infoPickSliderTimeSlider;
    eng::Ref<eng::ui::Label> _infoGoldStoneLabel, _infoSilverStoneLabel;
    eng::Ref<MenuButton> _infoBackBtn, _infoGoldStonePlusBtn;
    eng::Ref<MenuButton> _buttonHome, _buttonDungeon, _buttonMaouRoom, _buttonGacha, _buttonShop,
        _buttonDig;
    eng::Ref<BadgeClass> _infoBackBtnBadge, _buttonHomeBadge, _buttonDungeonBadgeBadge,
        _buttonMaouRoomBadge, _buttonGachaBadge, _buttonShopBadge, _buttonDigBadge;

    // Colours set by the constructor.
    Color32 _disableButtonColor, _defaultLabelColor, _selectSpriteColor;
    Color32 _defaultBackSpriteColor, _defaultPlusSpriteColor, _defaultHomeSpriteColor;
    Color32 _defaultDungeonSpriteColor, _selectDungeonSpriteColor;
    Color32 _defaultMaouRoomSpriteColor, _selectMaouRoomSpriteColor;
    Color32 _defaultDigSpriteColor, _selectDigSpriteColor;
    Color32 _defaultGachaSpriteColor, _selectGachaSpriteColor;
    Color32 _defaultShopSpriteColor, _selectShopSpriteColor;

private:
    void SetFooterTouch(bool on);
    void PulseLessonGlows(float elapsedMs);
    float glowClock_ = 0.f;
    struct ButtonLook {
        Color32 def, sel;
        const char* disabledIcon;
    };
    ButtonLook Look(MenuButtonType type) const;
    ButtonLook TableLook(MenuButtonType type) const;
    // The colour each plate was drawn with when the bar was built: the placeholder plates
    // carry their own colour, so the table's tints (made for white plates) would turn them
    // dark purple the first time a button is switched back on or released.
    std::array<std::optional<Color32>, kButtonCount> plateColors_{};
    void WritePicks();
    void WriteTimer(const BinaryDateTime& now);
    BinaryDateTime Now() const;
    bool IsEndMainTutorial() const;

    State m_eState = State::None;
    eng::Ref<GlobalVariable> m_pGlobal;
    eng::Ref<InputManager> m_pInputMng;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    MenuButtonType m_eSelectButton = MenuButtonType::None;
    uint32_t m_iRank = 0;
    uint32_t m_iPowerNum = 0;
    uint32_t m_iPickNum = 0;
    uint32_t m_iPickPlusNum = 0;
    uint32_t m_iMaxPickNum = 0;
    uint32_t m_iPickAddNum = 1;
    TimeSpan m_tPickRecoveryInterval;
    BinaryDateTime m_tPickRecoveryTime;
    BinaryDateTime m_tPickAllRecoveryTime;
    uint32_t m_iNowExp = 0;
    uint32_t m_iNextExp = 0;
    std::array<eng::Ref<MenuButton>, kButtonCount> m_pButtonList;
    std::vector<std::pair<const void*, const char*>> footerHolds_;
    std::array<eng::Ref<BadgeClass>, kButtonCount> m_pBadgeList;
    eng::Ref<MenuButton> m_pUserRankBtn;
    std::unique_ptr<AnimationProc> expAnim, pickAnim;
    MenuNotificationBooker* Booker() const;
    MenuNotificationBooker* notifications_ = nullptr;
    std::unique_ptr<MenuNotificationBooker> defaultBooker_;
    bool warnedNoInterval_ = false;
};

}  // namespace Qel
