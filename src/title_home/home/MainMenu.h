// The home scene's root: fetches the home data once, waits for the mine and the event
// tables, applies the answer in one frame, opens the panel the entry mode names (the mine
// otherwise), switches panels with their fades and blur, and leaves for the other scenes
// after the screen is covered. It also chooses the demon lord's talk and sums the badges.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "title_home/home/HomePanels.h"
#include "title_home/home/InfoButtonManager.h"
#include "title_home/home/MinePanelManager.h"
#include "ui/TutorialOperations.h"
#include "ui/TutorialStepRunner.h"

namespace Qel {

class AnimationProc;
class MenuInfoManager;
class PuzzleMessage;
class DialogBoxManager;
class LoginBonusBase;
class LoginBonusManager;
class SpecialLoginBonusManager;
class MineBannerManager;
enum class MenuButtonType;
enum class MainTutorialState : int;
class ItemDateManager;
class RemainingTimeLimit;

class MainMenu final : public eng::Component, public MineHost {
public:
    enum class Status : int {
        None = 0,
        Download = 1,
        Achievement = 2,
        Loading = 3,
        FadeIn = 4,
        Waiting = 5,
        MenuFadeOut = 6,
        MenuFadeIn = 7,
        SnsSignIn = 8,
        Error = 9,
        FadeOut = 10,
        End = 11,
    };
    enum class MenuType : int {
        Mine = 0,
        WorldMap = 1,
        MaouRoom = 2,
        Gacha = 3,
        Shop = 4,
        Menu = 5,
        News = 6,
        Present = 7,
        Deco = 8,
        Mission = 9,
        Dig = 10,
        Bingo = 11,
    };
    enum class EndType : int {
        None = 0,
        GotoTitle = 1,
        GotoPuzzle = 2,
        GotoMaouRoom = 3,
        GotoCharaViewer = 4,
        GotoMaouViewer = 5,
        GotoHeroTelopViewer = 6,
        GotoDig = 7,
        GotoGacha = 8,
        GoToMission = 9,
        GoToBingo = 10,
        End = 11,
    };
    enum class BannerTransitionID : int {
        None = 0,
        Mine = 1,
        Shop = 2,
        PickTop = 4,
        GachaPlusTop = 5,
        GachaCompTop = 6,
        EventDungeon = 7,
        DailyDungeon = 8,
    };
    using HomeDataResponse = API::Response::Home::HomeDataApiResponse;

    static constexpr const char* kSceneName = "MainMenu";
    static constexpr int kSceneFadeMs = 500;
    static constexpr float kMusicStopSeconds = 1.f;
    static constexpr int kMaouTalkStart = 1108;
    static constexpr int kRankTalk = 1273;
    static constexpr int kSadTalk = 1132;
    static constexpr const char* kLeaveForTitleQuestion = "タイトル画面へ戻りますか？";

    MainMenu();
    ~MainMenu() override;

    void Awake() override;
    void Update() override;

    // --- Read by tests and tools ---
    Status GetState() const { return _state; }
    MenuType GetMenuType() const { return m_eMenuType; }
    MenuType GetNextMenuType() const { return m_eNextMenuType; }
    EndType GetEndType() const { return m_eEndType; }
    ShopMenuType GetShopMenuType() const { return m_eShopMenuType; }
    int GetRankingClass() const { return m_iEventRankingclass; }
    int GetLastMaouTextId() const { return m_eMaouTextID; }
    int HomeDataSendCount() const { return homeDataSends_; }
    MinePanelManager* Mine() const { return m_pMinePanelManager.Get(); }
    InfoButtonManager& InfoButtons() { return m_pInfoButtonManager; }
    bool IsButtonDispOff() const { return m_bButtonDispOff; }
    LoginBonusManager* LoginBonus() const;
    SpecialLoginBonusManager* SpecialLoginBonus() const;
    MineBannerManager* Banners() const;
    DialogBoxManager* DialogBox() const;
    MenuInfoManager* MenuInfo() const;
    PuzzleMessage* AdviceWindow() const;
    NewsPanel* News() const { return _newsManager.get(); }
    MaouRoomPanel* Room() const { return m_pMaouRoomPanelManager.get(); }
    ShopPanel* Shop() const { return m_pShopPanelManager.get(); }
    float FadeValue() const;
    static std::string_view StatusName(Status s);
    // The main tutorial's script in the home.
    bool IsSendingTutorialProgress() const { return _isSendingTutorialProgress; }
    MainTutorialState RestartMainTutorialState() const { return _restartMainTutorialState; }
    float TutorialWaitMs() const { return tutorialOps_.waitMs; }
    const TutorialStepRunner::Operations* TutorialOperations() const {
        return _tutorialProgressDatas.Current();
    }
    static std::string_view SceneOf(EndType type);

    // --- Called by the panels and views ---
    void UpdateHomeBadge();
    void UpdateBoxSort();
    void _FadeOutMenu(MenuType eMenuType);
    void ChangeMenu(MenuType eMenuType, ShopMenuType eShopMenuType);
    void ChangeMenuShopToGacha();
    void BannerTapCallback(BannerTransitionID transition);
    bool IsAdviceWindow() const override;
    void ShowAdviceWindow() override;
    void FadeOutDungeon();
    void FadeOutMaouroom();
    void FadeOutShop(ShopMenuType eType);
    void FadeOutPresent();
    void FadeOutDeco();
    // The shop's pick of a timed item (its effect time in minutes) and its purchase.
    void LockItemDate(int type, const std::string& timeSpan);
    void UpdateItemDate();
    ItemDateManager* ItemDates() const { return _itemDateManager.Get(); }
    RemainingTimeLimit* RentalTime() const { return _remainingTimeLimit.Get(); }
    bool IsChangeMenu();
    // The text of the demon lord's next talk; bFix false for the rank talk.
    std::string _GetMaouText(bool& bFix);
    void _ChangeMenu(MenuType eMenuType);

    // --- MineHost ---
    bool IsLoginBonusActive() const override;
    bool IsSpecialLoginBonusActive() const override;
    bool IsMenuInfoTouch() override;
    bool UpdateDecoStatus(int decoId) override;
    void ShowMaouSadTalk() override;
    const LoginBonusInfo* GetLoginBonusInfo() const override;
    bool IsExistLoginBonus() const override { return isExistLoginBonus_; }
    void SetLoginBonusImteData(const LoginBonusItem& item) override;
    const std::vector<SpecialLoginBonusResponse>* GetSpecialLoginBonusInfo() const override;
    bool IsExistSpecialLoginBonus() const;
    void LoginBonusStartAnimation(int x, int y, eng::Vec3 pos, eng::Vec3 size) override;
    void SpecialLoginBonusStartAnimation(int x, int y, eng::Vec3 pos, eng::Vec3 size,
                                         int responseIndex) override;

    // A received bonus is no longer due (the talk stops naming it).
    void ClearLoginBonusFlag() { isExistLoginBonus_ = false; }
    void CloseSpecialLoginBonus(int responseIndex);

    // Applies an answer as the home data routine does once the mine is ready (tests).
    void ApplyHomeData(const HomeDataResponse& response);

private:
    void _Initialize();
    void _InitMenu();
    void _InitDownload();
    void EndHomeDataApiCallback(const HomeDataResponse& response);
    eng::Routine SetHomeData(std::shared_ptr<HomeDataResponse> response);
    void _InitLoad();
    void UpdateLoading();
    void UpdateFadeIn();
    void UpdateMainmenu(float ms);
    void UpdateMainmenuMine(float ms);
    void UpdateMainmenuMaouRoom();
    void UpdateMainmenuShop();
    void UpdateRoomOrShopFooter(MenuType current, bool isMain, const std::function<void()>& leave);
    void UpdateMainmenuNewsOrPresentOrDeco();
    void UpdateMainmenuMenu();
    // The footer's selection, reset once read; None when there is none.
    MenuButtonType TakeFooterButton();
    void LeaveForDigOrGacha(MenuButtonType footer);
    void ShowFirstReward(bool blurOffAtEnd);
    void EndAdviceMessage();
    void UpdateBonus(LoginBonusBase& bonus, float ms);
    void SetHomeButtonsDisp(bool disp);
    // The guerrilla window belongs to the bare home: every panel, dialog and scene change
    // over it would otherwise find it drawn on top of their own buttons and figures.
    void ShowEventInfoOnlyOnTheMine();
    // Back on the bare home leaves for the title only once the player says yes.
    void AskLeaveForTitle();
    void AnswerLeaveForTitle();
    void LeaveForTitle();
    void InitInfoButtons();
    void InitLoginBonuses();
    void ApplyInfoButtons(const HomeDataResponse& r);
    void UpdateMenuFade(float ms);
    void UpdateError();
    void UpdateEnd();
    void ResetFade(float from, float to);
    void SetMineBlur(bool on, bool fade);
    void HideHomeButtons(bool hidden);
    void ShowPanel(HomePanel* panel, bool disp);
    void SetPanelAlpha(MenuType type, float alpha);
    void LeaveScene(EndType type, bool stopMusic);
    void StopMusic(float seconds);
    void ReportScreen(int screen);
    void TalkMaou();
    // --- The main tutorial's script (MainMenuTutorial.cpp) ---
    void NextTutorialProgress();
    void TutorialNextProgressInit();
    bool TutorialChangeMenu(MainTutorialState nextMainState);
    bool TutorialStateCheckAndInitialize();
    void UpdateTutorialProgress(float ms);
    // False ends the frame's run of the step's operations.
    bool RunTutorialOperation(const TutorialProgressData& operation);
    bool RunRoomTutorialOperation(const TutorialProgressData& operation);
    void PushedFooterMenuButton(MenuButtonType button);

    Status _state = Status::None;
    Status beforeState = Status::None;
    MenuType m_eMenuType = MenuType::Mine;
    MenuType m_eNextMenuType = MenuType::Mine;
    EndType m_eEndType = EndType::None;
    ShopMenuType m_eShopMenuType = ShopMenuType::None;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    eng::Ref<MinePanelManager> m_pMinePanelManager;
    eng::Ref<eng::GameObject> _eventInfoGroup;
    eng::Ref<ItemDateManager> _itemDateManager;
    eng::Ref<RemainingTimeLimit> _remainingTimeLimit;
    std::unique_ptr<MaouRoomPanel> m_pMaouRoomPanelManager;
    std::unique_ptr<ShopPanel> m_pShopPanelManager;
    std::unique_ptr<MenuPanel> m_pMenuPanelManager;
    std::unique_ptr<NewsPanel> _newsManager;
    std::unique_ptr<PresentPanel> _presentManager;
    std::unique_ptr<DecoPanel> _decoPanelManager;
    std::unique_ptr<EventInfoView> _eventInfoView;
    std::unique_ptr<FirstRewardNotice> _firstRewardDialog;
    InfoButtonManager m_pInfoButtonManager;
    eng::Ref<LoginBonusManager> _loginBonusManager;
    eng::Ref<SpecialLoginBonusManager> _specialLoginBonusManager;
    eng::Ref<MineBannerManager> m_pBannerManager;
    std::unique_ptr<AnimationProc> _fadeAnim;
    int m_eMaouTextID = kMaouTalkStart;
    bool m_bButtonDispOff = false;
    bool askingLeaveForTitle_ = false;
    int m_iBoxSortOrder = 0, m_iBoxSortType = 0;
    int m_iEventRankingclass = 0;
    // Badge counts of the home data, for panels that are not there to keep their own.
    int newsBadge_ = 0, presentBadge_ = 0, decoBadge_ = 0;
    std::optional<LoginBonusInfo> loginBonus_;
    bool isExistLoginBonus_ = false;
    std::optional<LoginBonusItem> todayBonus_;
    std::optional<std::vector<SpecialLoginBonusResponse>> specialBonuses_;
    TutorialStepRunner _tutorialProgressDatas;
    bool _isSendingTutorialProgress = false;
    MainTutorialState _restartMainTutorialState{};
    Screen::TutorialOperations tutorialOps_;
    int homeDataSends_ = 0;
    bool detoured_ = false;
};

}  // namespace Qel
