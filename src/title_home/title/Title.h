// The title scene's root: on its first frame it makes the persistent services (once per
// process), then runs one state machine: the splash pictures and the caution screen (first
// entry only), the version check, the download, the sign-in of a known player, the first
// start (terms, name entry, registration) or the login, the tutorial-skip question, and the
// title screen, whose tap fades to the home scene. The back key there opens the app-end
// dialog. A re-entered title starts at the version check.
#pragma once

#include <memory>
#include <string>

#include "api/SessionResponses.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
class ProgressBar;
class TextureWidget;
class Widget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class AnimationProc;
class KeyboardManager;
class MenuButton;
class PuzzleButton;
class PuzzleMessage;
class SpriteAnimationClass;
class TitleUserTakeOver;
class WebPageView;
namespace Domain::Core {
class AssetBundleLoad;
}
enum class MainTutorialState : int;

class Title final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        Loding = 1,
        SplashWindow = 2,
        Caution = 3,
        TermsOfService = 4,
        VersionDownload = 5,
        Download = 6,
        CheckBlur = 7,
        LoadSaveData = 8,
        SnsLogin = 9,
        SnsLoginWait = 10,
        PushNotification = 11,
        Login = 12,
        NameEntry = 13,
        Regist = 14,
        TutorialSkipDialog = 17,
        SendTutorialSkip = 18,
        TitleWait = 19,
        TakeOverWait = 21,
        AppEnd = 23,
        FadeOut = 28,
        End = 29,
    };
    enum class SplashTask : int { FadeIn = 0, Wait = 1, FadeOut = 2, FadeOutWait = 3, End = 4 };
    enum class SplashType : int { First = 0, Second = 1, End = 2 };
    enum class TeamsOfServiceType : int {
        FadeIn = 0,
        Wait = 1,
        FadeOut = 2,
        MsgFadeIn = 3,
        Msg = 4,
        MsgFadeOut = 5,
        End = 6
    };
    enum class TeamsOfServiceSelType : int { Cansel = 0, Decide = 1 };
    enum class NameEntryState : int {
        None = 0,
        ShowKeyboard = 1,
        MaouTalk = 2,
        MaouAngry = 3,
        FadeOut = 4,
        End = 5
    };

    static constexpr const char* kSceneName = "Title";
    static constexpr const char* kHomeScene = "MainMenu";
    // Screen fades and waits, in milliseconds.
    static constexpr int kSplashFadeMs = 333;
    static constexpr float kSplashWaitMs = 666.67f;
    static constexpr float kSplashHoldMs = 333.33f;
    static constexpr float kCautionWaitMs = 3000.f;
    static constexpr float kCautionHoldMs = 666.67f;
    static constexpr int kSceneFadeMs = 500;
    // Frames the sign-in of a known player is waited for (two seconds).
    static constexpr int kSignInWaitFrames = 60;
    static constexpr float kTitlePieceSeconds = 0.2f;
    static constexpr float kRegistToLoginSeconds = 1.f;

    Title();
    ~Title() override;

    static void DescribeProperties(eng::PropertyTable& t);
    void Update() override;

    State GetState() const { return m_eState; }
    SplashTask GetSplashTask() const { return m_eSplashTask; }
    NameEntryState GetNameEntryState() const { return m_eNameEntryState; }
    TeamsOfServiceType GetTermsType() const { return m_eTeamsOfServiceType; }
    const std::string& NameBuffer() const { return m_strNameBuffer; }
    TitleUserTakeOver* TakeOverPanel() const { return m_pTakeOverPanel.Get(); }
    bool CreatedGlobalInstance() const { return _isGlobalInstanceCreate; }
    bool IsAppEndFading() const { return _isAppEndFading; }
    const Domain::Core::AssetBundleLoad* Download() const { return _assetBundleLoad.get(); }

    // Button and back-key callbacks.
    void OnAppEndYesButton();
    void OnAppEndNoButton();
    void OnTutorialSkipYesButton();
    void OnTutorialSkipNoButton();
    void DisplayAppEndDialog();
    void _OnClickNameWindow();

private:
    // --- Start-up, splash, caution (Title.cpp) ---
    void _Start();
    void _Initialize();
    void _InitSplash();
    void _ShowSplashPicture();
    void _UpdateSplash(float ms);
    void _InitCautionWindow();
    void _UpdateCautionWindow(float ms);
    void _InitWebView();
    // --- Version check and download ---
    void _InitiVerDownload();
    void SendApiCheckVersion();
    void EndCheckVersionApiCallback(API::Response::CheckVersionResponse* response);
    void _InitDownload();
    void LoadCallback();
    void _UpdateDownload();
    // --- Title screen, app end, leaving ---
    void _InitTitleWait();
    eng::Routine ShowTitleObject();
    void _UpdateTitleWait(float ms);
    void _UpdateAppEndWait(float ms);
    // Steps the app-end dialog's fade; true while it runs (this frame included).
    bool _StepAppEndFade(float ms);
    void _UpdateEnd();
    void _ClearTextures();
    void _UpdateTakeOverWait();
    void _ResetTitleButtons();

    // --- First start, registration, login (TitleFirstStart.cpp) ---
    void _UpdateSnsLogin();
    void _UpdateSnsLoginWait();
    void _UpdatePushNotification();
    void _InitTeamsOfService();
    void _UpdateTeamsOfService();
    void ChangeStateOnlineTermsOfService();
    void _InitNameEntry();
    void _UpdateNameEntry(float ms);
    void _InitServerRegist();
    void EndRegistApiCallback(API::Response::RegistResponse* response);
    eng::Routine DelayAfterRegist();
    void _InitServerLogin();
    void EndLoginApiCallback(API::Response::LoginResponse* response);
    void EndTutorialSkipApiCallback(bool answered);
    void _StartTitleScreen();

    State m_eState = State::None;
    SplashTask m_eSplashTask = SplashTask::FadeIn;
    SplashType m_eSplashType = SplashType::First;
    float m_fSplashWaitTime = 0.f;
    int m_iConnectingTime = 0;
    bool m_bAppEnd = false;
    bool _isGlobalInstanceCreate = false;
    MainTutorialState _mainTutorialState{};
    std::unique_ptr<Domain::Core::AssetBundleLoad> _assetBundleLoad;
    TeamsOfServiceType m_eTeamsOfServiceType = TeamsOfServiceType::FadeIn;
    TeamsOfServiceSelType m_eTeamsOfServiceSelType = TeamsOfServiceSelType::Cansel;
    bool _isOnlineTermsOfService = true;
    NameEntryState m_eNameEntryState = NameEntryState::None;
    std::string m_strNameBuffer;
    std::string _guid;

    // Set in the scene.
    std::string _globalInstanceTemplate = "GlobalInstance";
    eng::Ref<WebPageView> _teamOfServiceWebViewObejct;
    eng::Ref<eng::GameObject> _camera;
    eng::Ref<eng::ui::Widget> _webViewBg;

    eng::Ref<eng::GameObject> m_pUIRoot, m_pOverRoot;
    // Title screen pieces.
    eng::Ref<eng::GameObject> m_pInfoWindow, m_pWindowObj, m_pTouchScreenObj, m_pCompanyObj,
        m_pHidePanel, m_pCaution;
    eng::Ref<eng::ui::Label> m_pVersionLabel, m_pUserIdLabel, m_pConnectingLabel;
    eng::Ref<eng::ui::TextureWidget> m_pTitleBg, m_pSplash;
    eng::Ref<MenuButton> m_pFullSizeButton, m_pButton1, m_pButton2, m_pButton3, m_pTakeOverBtn;
    // Terms and its cancel notice.
    eng::Ref<eng::GameObject> m_pTermsOfService, m_pTermsCancel;
    eng::Ref<MenuButton> m_pTermsCanselBtn, m_pTermsDecideBtn, m_pTermsNoticeBtn;
    // Name entry.
    eng::Ref<eng::GameObject> m_pNameEntryPanel;
    eng::Ref<eng::ui::Label> m_pNameLabel;
    eng::Ref<PuzzleButton> m_pNameDecideBtn;
    eng::Ref<PuzzleMessage> m_pAdviceWindow;
    eng::Ref<KeyboardManager> m_pKeyboard;
    // Loading, dialogs.
    eng::Ref<eng::GameObject> m_pLoadingPanel, m_pAppEnd, m_pTutorialSkipDialog, m_pTakeOver;
    eng::Ref<TitleUserTakeOver> m_pTakeOverPanel;
    // A takeover succeeded: the next login's user id replaces the stored one.
    bool _takenOver = false;
    eng::Ref<eng::ui::ProgressBar> m_pLoadingBar;
    eng::Ref<eng::ui::Label> m_pLoadingLabel;
    eng::Ref<eng::ui::Panel> m_pAppEndWidget;
    eng::Ref<MenuButton> m_pAppEndYes, m_pAppEndNo, m_pSkipYes, m_pSkipNo;
    std::unique_ptr<SpriteAnimationClass> m_pMaouAnim;
    std::unique_ptr<AnimationProc> m_pAppEndAnim;
    // The app-end dialog's fade in or out is running (the title reads no tap meanwhile).
    bool _isAppEndFading = false;
};

}  // namespace Qel
