/*
 * Runs the title scene as a state machine stepped by Update: splash pictures, caution, version
 * check, download, login, title screen, then a fade out to the home scene or to quitting. Update
 * polls the steps, while the version reply, the load progress and the back key come in as
 * callbacks. The quit dialog branches off the title screen and can return to it; an account
 * takeover either returns there or starts again from the version check. m_eState decides which
 * input counts, so the method that begins a step also sets the state.
 */
#include "title_home/title/Title.h"

#include <fmt/format.h>

#include <utility>

#include "api/ApiController.h"
#include "api/ApiHooks.h"
#include "core/CRandom.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AtlasManager.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/notifications/AttributionManager.h"
#include "core/savedata/AppConfig.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/Identification.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "engine/ui/Assets.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "masterdata/AssetBundleLoad.h"
#include "title_home/title/TitleAccount.h"
#include "title_home/title/TitleScene.h"
#include "title_home/title/TitleUserTakeOver.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/PuzzleButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/WebPageView.h"
#include "ui/anim/AnimationProc.h"
#include "ui/anim/SpriteAnimationClass.h"

namespace Qel {

namespace {
// Indexed by SplashType in _ShowSplashPicture, so the order here is the order shown, and a type
// before End needs an entry. These names and kTitleBackground get the "UI/Title/" prefix when
// loaded; kLoadingSheet goes to LoadTexture as it stands.
constexpr const char* kSplashPictures[] = {"splash_01", "splash_02"};
constexpr const char* kTitleBackground = "tgs_bg";
constexpr const char* kLoadingSheet = "Maou/puz_maou_01_wait";
constexpr const char* kCheckingFiles = "ファイルチェック中";
}  // namespace

Title::Title() = default;
Title::~Title() = default;

void Title::DescribeProperties(eng::PropertyTable& t) {
    t.Value("globalInstance", &Title::_globalInstanceTemplate);
    t.Ref("webView", &Title::_teamOfServiceWebViewObejct);
    t.Ref("camera", &Title::_camera);
    t.Ref("webViewBg", &Title::_webViewBg);
}

void Title::Update() {
    const float ms = eng::Time::DeltaTime() * 1000.f;
    switch (m_eState) {
        case State::None:
            // Both run in one frame. _Start leaves None for Loding, so neither is repeated, and
            // _Initialize replaces Loding with the first real state through _InitSplash.
            _Start();
            _Initialize();
            break;
        case State::SplashWindow:
            _UpdateSplash(ms);
            break;
        case State::Caution:
            _UpdateCautionWindow(ms);
            break;
        case State::TermsOfService:
            _UpdateTeamsOfService();
            break;
        // Nothing to poll here: the reply to the version request moves the state on to Download.
        case State::VersionDownload:
            break;
        case State::Download:
            _UpdateDownload();
            break;
        case State::CheckBlur:
            // Holds until the blur check begun in _Initialize is over; without a BlurManager there
            // is nothing to wait for.
            if (BlurManager* blur = BlurManager::Instance(); !blur || !blur->IsCheckBlur())
                m_eState = State::LoadSaveData;
            break;
        case State::LoadSaveData:
            StandaloneSceneStartupManager::LoadSettings();
            m_eState = State::SnsLogin;
            break;
        case State::SnsLogin:
            _UpdateSnsLogin();
            break;
        case State::SnsLoginWait:
            _UpdateSnsLoginWait();
            break;
        case State::PushNotification:
            _UpdatePushNotification();
            break;
        case State::NameEntry:
            _UpdateNameEntry(ms);
            break;
        case State::TutorialSkipDialog:
            if (TitleScene::TakeSelected(m_pSkipYes))
                OnTutorialSkipYesButton();
            else if (TitleScene::TakeSelected(m_pSkipNo))
                OnTutorialSkipNoButton();
            break;
        case State::TitleWait:
            _UpdateTitleWait(ms);
            break;
        case State::AppEnd:
            _UpdateAppEndWait(ms);
            break;
        case State::TakeOverWait:
            _UpdateTakeOverWait();
            break;
        case State::FadeOut:
            // Resources are cleared once the screen is covered, so nothing is seen losing its
            // picture. Starting the game and quitting both pass through here.
            if (Screen::FadedOut()) {
                ResourcesLoadManager::Clear();
                m_eState = State::End;
            }
            break;
        case State::End:
            _UpdateEnd();
            break;
        default:
            break;
    }
    // A selection counts only in the state that reads it: one made during a fade or
    // behind a dialog is dropped.
    TitleScene::ClearSelections();
}

// --- Start-up ---

void Title::_Start() {
    m_pUIRoot = TitleScene::FindPath("UI Root/Camera");
    m_pOverRoot = TitleScene::FindPath("OverUIRoot/Camera");
    // _Initialize starts the services, the touch icon and the attribution only when this is true,
    // so _Start has to come first.
    _isGlobalInstanceCreate =
        StandaloneSceneStartupManager::CreateGlobalInstance(_globalInstanceTemplate);
    Screen::AttachFade("OverUIRoot/Camera");
    AppConfig::Initialize();

    eng::GameObject* over = m_pOverRoot.Get();
    auto child = [over](const char* path) { return over ? over->Find(path) : nullptr; };
    m_pInfoWindow = child("TitleSprite/InfoWindow");
    m_pVersionLabel =
        TitleScene::ComponentAt<eng::ui::Label>(over, "TitleSprite/InfoWindow/Version");
    m_pUserIdLabel = TitleScene::ComponentAt<eng::ui::Label>(over, "TitleSprite/InfoWindow/UserID");
    m_pConnectingLabel =
        TitleScene::ComponentAt<eng::ui::Label>(over, "TitleSprite/InfoWindow/ConnectingServer");
    if (auto* label = m_pVersionLabel.Get())
        label->SetText(fmt::format("Version {} ({})", Identification::GetVersionString(),
                                   Identification::GetBuildVersion()));
    if (auto* label = m_pUserIdLabel.Get()) label->SetText("破壊神ID : ");
    if (auto* label = m_pConnectingLabel.Get()) label->SetText(ServerClass::ACSESS_POINT());
    for (auto* label : {m_pVersionLabel.Get(), m_pUserIdLabel.Get(), m_pConnectingLabel.Get()})
        if (label) label->Owner().SetActive(false);

    TitleScene::SetClearFlags(over, eng::ClearFlags::SolidColor);
    m_pSplash = TitleScene::ComponentAt<eng::ui::TextureWidget>(over, "TitleSprite");
    m_pTitleBg = TitleScene::ComponentAt<eng::ui::TextureWidget>(m_pUIRoot.Get(), "TitleSprite");
    _ClearTextures();

    // Unlike the three tap-to-start buttons, this one is not switched off here: it takes the tap
    // that cuts a splash picture or the caution short.
    m_pFullSizeButton = TitleScene::InitButton(over, "TitleSprite/FullSizeButton");
    m_pButton1 = TitleScene::InitButton(over, "TitleSprite/Button1");
    m_pButton2 = TitleScene::InitButton(over, "TitleSprite/Button2");
    m_pButton3 = TitleScene::InitButton(over, "TitleSprite/Button3");
    m_pWindowObj = child("TitleSprite/Window");
    m_pTouchScreenObj = child("TitleSprite/TouchScreen");
    m_pCompanyObj = child("TitleSprite/Company");
    m_pHidePanel = child("HidePanel");
    for (auto* obj :
         {m_pWindowObj.Get(), m_pTouchScreenObj.Get(), m_pCompanyObj.Get(), m_pHidePanel.Get()})
        if (obj) obj->SetActive(false);
    // The tap-to-start areas cover the screen: they take touches only on the title screen.
    for (auto* button : {m_pButton1.Get(), m_pButton2.Get(), m_pButton3.Get()})
        if (button) button->Owner().SetActive(false);
    m_eState = State::Loding;
}

// Starts the managers, then finds the panels that later states bring up and hides them. A lookup
// that fails leaves an empty reference, which is why the uses are tested. _InitSplash comes near
// the end because it can send the version request straight away, and the steps that follow the
// reply need the loading panel found here.
void Title::_Initialize() {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    if (BlurManager* blur = BlurManager::Instance()) {
        blur->Initialize();
        blur->SetCameraBlur("UI Root/Camera");
    }
    if (AtlasManager* atlas = AtlasManager::Instance()) atlas->Initialize();

    if (_isGlobalInstanceCreate) {
        StandaloneSceneStartupManager::InitializeServices();
        if (TouchIconManager* icon = TouchIconManager::Instance())
            icon->SceneInit("OverUIRoot/Camera");
        Library::AttributionManager::Instance().StartAttribution();
    }

    eng::GameObject* over = m_pOverRoot.Get();
    auto child = [over](const char* path) { return over ? over->Find(path) : nullptr; };
    // Terms and the notice after a cancel.
    m_pTermsOfService = child("TermsOfService");
    m_pTermsCancel = child("TermsOfServiceCansel");
    m_pTermsCanselBtn = TitleScene::InitButton(over, "TermsOfService/CanselBtn", true);
    m_pTermsDecideBtn = TitleScene::InitButton(over, "TermsOfService/DecideBtn");
    m_pTermsNoticeBtn = TitleScene::InitButton(over, "TermsOfServiceCansel/Button");
    for (auto* obj : {m_pTermsOfService.Get(), m_pTermsCancel.Get()})
        if (obj) obj->SetActive(false);
    // Name entry.
    m_pNameEntryPanel = child("NameEntryPanel");
    m_pNameLabel = TitleScene::ComponentAt<eng::ui::Label>(over, "NameEntryPanel/NameWindow/Label");
    m_pNameDecideBtn = TitleScene::ComponentAt<PuzzleButton>(over, "NameEntryPanel/DecideBtn");
    if (auto* decide = m_pNameDecideBtn.Get()) decide->Init(true);
    m_pAdviceWindow = TitleScene::ComponentAt<PuzzleMessage>(over, "NameEntryPanel/AdviceWindow");
    if (auto* advice = m_pAdviceWindow.Get()) {
        advice->Initialize(PuzzleMessage::WindowTypeNameEntry);
        advice->EndMessage();
    }
    // The handler holds a Ref and tests it, so a tap after this Title is gone does nothing. The
    // request, load and back-key callbacks further down follow the same rule.
    if (eng::GameObject* nameWindow = child("NameEntryPanel/NameWindow"))
        TitleScene::OnTap(*nameWindow, [self = eng::Ref<Title>(this)] {
            if (self) self->_OnClickNameWindow();
        });
    if (auto* panel = m_pNameEntryPanel.Get()) panel->SetActive(false);
    // The scene's message box.
    DialogBoxManager* dialog = TitleScene::ComponentAt<DialogBoxManager>(over, "DialogBox");
    if (dialog) {
        dialog->Owner().SetActive(true);
        dialog->Initialize();
    }
    // The loading panel and its walking demon lord.
    m_pLoadingPanel = child("LoadingPanel");
    m_pLoadingBar = TitleScene::ComponentAt<eng::ui::ProgressBar>(over, "LoadingPanel/Slider");
    m_pLoadingLabel = TitleScene::ComponentAt<eng::ui::Label>(over, "LoadingPanel/Label");
    if (eng::GameObject* maou = child("LoadingPanel/MaouObj"))
        m_pMaouAnim = std::make_unique<SpriteAnimationClass>(
            maou, eng::Assets::LoadTexture(kLoadingSheet), 10, 4, eng::Vec2{5, 2}, true, 310, true);
    if (auto* panel = m_pLoadingPanel.Get()) panel->SetActive(false);
    // The app-end dialog and the tutorial-skip question.
    eng::Ref<Title> self(this);
    m_pAppEnd = child("AppEnd");
    m_pAppEndWidget = TitleScene::ComponentAt<eng::ui::Panel>(over, "AppEnd");
    m_pAppEndYes = TitleScene::InitButton(over, "AppEnd/YesBtn");
    m_pAppEndNo = TitleScene::InitButton(over, "AppEnd/NoBtn");
    m_pAppEndAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pAppEndAnim->Suspend();
    if (auto* obj = m_pAppEnd.Get()) obj->SetActive(false);
    m_pTutorialSkipDialog = child("TutorialSkipDialog");
    m_pSkipYes = TitleScene::InitButton(over, "TutorialSkipDialog/YesBtn");
    m_pSkipNo = TitleScene::InitButton(over, "TutorialSkipDialog/NoBtn");
    if (auto* obj = m_pTutorialSkipDialog.Get()) obj->SetActive(false);
    m_pTakeOver = child("TitleUserTakeOver");
    m_pTakeOverPanel = TitleScene::ComponentAt<TitleUserTakeOver>(over, "TitleUserTakeOver");
    if (TitleUserTakeOver* takeOver = m_pTakeOverPanel.Get()) takeOver->Initialize();
    // Shown at once, but touchable only once the title screen has come up.
    m_pTakeOverBtn = TitleScene::InitButton(over, "TitleSprite/TakeOverBtn");
    if (auto* button = m_pTakeOverBtn.Get()) {
        button->Owner().SetActive(true);
        button->SetEnableTouch(false);
    }
    // The shared button template carries no text of its own.
    const std::pair<MenuButton*, const char*> texts[] = {{m_pTermsCanselBtn.Get(), "同意しない"},
                                                         {m_pTermsDecideBtn.Get(), "同意する"},
                                                         {m_pTermsNoticeBtn.Get(), "OK"},
                                                         {m_pAppEndYes.Get(), "はい"},
                                                         {m_pAppEndNo.Get(), "いいえ"},
                                                         {m_pSkipYes.Get(), "はい"},
                                                         {m_pSkipNo.Get(), "いいえ"},
                                                         {m_pTakeOverBtn.Get(), "引き継ぎ"}};
    for (const auto& [button, text] : texts)
        if (button) button->SetText(text);
    m_pKeyboard = TitleScene::ComponentAt<KeyboardManager>(over, "KeyboardPanel");
    if (auto* keyboard = m_pKeyboard.Get()) {
        keyboard->Initialize(nullptr, dialog);
        // Its keys are made live at once; hidden until opened, so they take no touches.
        keyboard->Owner().SetActive(false);
    }

    if (PuzzleTextResource* text = PuzzleTextResource::Instance()) text->Read();
    StandaloneSceneStartupManager::LoadSettings();
    if (BlurManager* blur = BlurManager::Instance()) blur->CheckBlurStart();

    GlobalVariable* global = GlobalVariable::Instance();
    // IsShowSplash turns true after the last splash picture, so the boot log is sent on a start
    // that still has the splash ahead, not on a later return to the title.
    if (global && !global->IsShowSplash())
        if (AppLogManager* appLog = AppLogManager::Instance()) appLog->SendBootStart();

    _InitSplash();
    _InitWebView();
}

void Title::_InitWebView() {
    // Runs at start-up and again when the caution opens. Without a camera or a background object
    // the view is still initialised, but its margins are left alone.
    WebPageView* view = _teamOfServiceWebViewObejct.Get();
    if (!view) return;
    view->Init();
    const eng::Camera* camera = _camera ? _camera->GetComponent<eng::Camera>() : nullptr;
    if (camera && _webViewBg) view->SetMarginsFrom(*camera, *_webViewBg);
}

void Title::_ClearTextures() {
    if (auto* splash = m_pSplash.Get()) splash->SetTexture(std::shared_ptr<eng::Texture>());
    if (auto* bg = m_pTitleBg.Get()) bg->SetTexture(std::shared_ptr<eng::Texture>());
}

// --- Splash and caution ---

void Title::_InitSplash() {
    GlobalVariable* global = GlobalVariable::Instance();
    // Once the splash has been shown, the pictures and the caution are both passed over and the
    // version check starts at once.
    if (global && global->IsShowSplash()) {
        _InitiVerDownload();
        return;
    }
    _ShowSplashPicture();
}

void Title::_ShowSplashPicture() {
    if (auto* splash = m_pSplash.Get()) {
        // The index must stay below SplashType::End; _UpdateSplash tests for End before it calls
        // this again.
        const char* name = kSplashPictures[static_cast<int>(m_eSplashType)];
        // A picture that can't be loaded leaves the widget as it was, and its timed step still
        // runs.
        if (auto texture = eng::Assets::LoadTexture(std::string("UI/Title/") + name)) {
            splash->SetTexture(std::shared_ptr<eng::Texture>(texture->Duplicate()));
            splash->MakePixelPerfect();
        }
    }
    Screen::FadeIn(kSplashFadeMs);
    m_eState = State::SplashWindow;
    m_eSplashTask = SplashTask::FadeIn;
}

namespace {
// The splash and caution steps share one timeline: fade in, wait (a tap ends it), fade out,
// hold black. True when the hold is over.
bool StepTimedScreen(Title::SplashTask& task, float& waited, float ms, float waitMs, float holdMs,
                     bool tapped) {
    // With waitMs at 100 and frames of 40 ms, waited goes 40, 80, 120 and the fade out starts on
    // the third frame. The counter is zeroed on the way into both timed steps, so the hold doesn't
    // inherit the wait's overshoot. End stays put: further calls return true until the caller sets
    // the task back to FadeIn.
    switch (task) {
        case Title::SplashTask::FadeIn:
            if (Screen::FadedIn()) {
                waited = 0.f;
                task = Title::SplashTask::Wait;
            }
            break;
        case Title::SplashTask::Wait:
            waited += ms;
            if (tapped || waited >= waitMs) {
                Screen::FadeOut(Title::kSplashFadeMs);
                task = Title::SplashTask::FadeOut;
            }
            break;
        case Title::SplashTask::FadeOut:
            if (Screen::FadedOut()) {
                waited = 0.f;
                task = Title::SplashTask::FadeOutWait;
            }
            break;
        case Title::SplashTask::FadeOutWait:
            waited += ms;
            if (waited >= holdMs) {
                task = Title::SplashTask::End;
                return true;
            }
            break;
        case Title::SplashTask::End:
            return true;
    }
    return false;
}
}  // namespace

void Title::_UpdateSplash(float ms) {
    // The task is tested first, so TakeSelected isn't called during a fade; a tap made then is
    // dropped by ClearSelections at the end of Update.
    const bool tapped =
        m_eSplashTask == SplashTask::Wait && TitleScene::TakeSelected(m_pFullSizeButton);
    if (!StepTimedScreen(m_eSplashTask, m_fSplashWaitTime, ms, kSplashWaitMs, kSplashHoldMs,
                         tapped))
        return;
    m_eSplashType = static_cast<SplashType>(static_cast<int>(m_eSplashType) + 1);
    if (m_eSplashType == SplashType::End) {
        // Set after the last picture rather than the first, so a title scene left partway through
        // the splash shows it again next time.
        if (GlobalVariable* global = GlobalVariable::Instance()) global->IsShowSplash() = true;
        _InitCautionWindow();
    } else {
        _ShowSplashPicture();
    }
}

void Title::_InitCautionWindow() {
    eng::GameObject* over = m_pOverRoot.Get();
    TitleScene::SetClearFlags(over, eng::ClearFlags::SolidColor);
    _ClearTextures();
    m_pCaution = over ? over->Find("Caution") : nullptr;
    if (auto* caution = m_pCaution.Get()) caution->SetActive(true);
    _InitWebView();
    Screen::FadeIn(kSplashFadeMs);
    m_eState = State::Caution;
    // The splash shares this task and left it at End. Without the reset, StepTimedScreen would
    // return true on the first call and the caution would be closed at once.
    m_eSplashTask = SplashTask::FadeIn;
    m_fSplashWaitTime = 0.f;
}

void Title::_UpdateCautionWindow(float ms) {
    const bool tapped =
        m_eSplashTask == SplashTask::Wait && TitleScene::TakeSelected(m_pFullSizeButton);
    if (!StepTimedScreen(m_eSplashTask, m_fSplashWaitTime, ms, kCautionWaitMs, kCautionHoldMs,
                         tapped))
        return;
    if (auto* caution = m_pCaution.Get()) caution->SetActive(false);
    _InitiVerDownload();
}

// --- Version check and download ---

void Title::_InitiVerDownload() {
    // Reached after the caution, straight from _InitSplash when the splash was shown before, and
    // again after an account takeover. The caution and the full-size button are therefore switched
    // off here whichever way it came.
    eng::GameObject* over = m_pOverRoot.Get();
    if (eng::GameObject* caution = over ? over->Find("Caution") : nullptr)
        caution->SetActive(false);
    if (auto* button = m_pFullSizeButton.Get()) button->Owner().SetActive(false);
    Screen::FadeIn(kSceneFadeMs);
    // Set before the request goes out, because the reply moves the state to Download. Set
    // afterwards, it would overwrite that if the reply were delivered within the call.
    m_eState = State::VersionDownload;
    // Each pass gets a new loader. _InitDownload uses it without a null test, so it has to exist
    // before the request is sent.
    _assetBundleLoad = std::make_unique<Domain::Core::AssetBundleLoad>();
    _assetBundleLoad->LoadErrorCode();
    SendApiCheckVersion();
}

void Title::SendApiCheckVersion() {
    eng::Ref<Title> self(this);
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::CheckVersion>(
        [self](API::Response::CheckVersionResponse& response) {
            if (self) self->EndCheckVersionApiCallback(&response);
        });
}

void Title::EndCheckVersionApiCallback(API::Response::CheckVersionResponse* response) {
    if (!response) return;
    TitleAccount::ApplyCheckVersion(*response);
    _InitDownload();
}

void Title::_InitDownload() {
    eng::Ref<Title> self(this);
    // The callback reports progress as well as the end; LoadCallback asks the loader which of the
    // two it is.
    _assetBundleLoad->LoadStart(*this, [self] {
        if (self) self->LoadCallback();
    });
    _ClearTextures();
    if (auto* panel = m_pLoadingPanel.Get()) panel->SetActive(true);
    if (auto* bar = m_pLoadingBar.Get()) bar->SetValue(0.f);
    if (auto* label = m_pLoadingLabel.Get()) label->SetText(kCheckingFiles);
    if (m_pMaouAnim) m_pMaouAnim->Begin();
    m_eState = State::Download;
}

void Title::LoadCallback() {
    if (!_assetBundleLoad) return;
    // At the end of the load, the atlas load and the fade out start side by side, and
    // _UpdateDownload waits for both.
    if (_assetBundleLoad->IsLoadEnd()) {
        if (AtlasManager* atlas = AtlasManager::Instance()) atlas->LoadAtlas();
        Screen::FadeOut(kSceneFadeMs);
    }
    if (auto* label = m_pLoadingLabel.Get()) label->SetText(kCheckingFiles);
    // A count of 30 out of 120 sets the bar to 0.25; a total of 0 sets it to 0 instead of dividing
    // by zero.
    const int total = _assetBundleLoad->LoadNum();
    if (auto* bar = m_pLoadingBar.Get())
        bar->SetValue(total > 0 ? static_cast<float>(_assetBundleLoad->LoadCount()) /
                                      static_cast<float>(total)
                                : 0.f);
}

void Title::_UpdateDownload() {
    // Moves on when the loader is done, the atlases are in and the screen is black. The bundles
    // are unloaded after the atlas load, which may still be reading from them, and the loading
    // panel is hidden while covered, so it isn't seen to vanish. A missing AtlasManager doesn't
    // hold this up.
    if (!_assetBundleLoad || !_assetBundleLoad->IsLoadEnd()) return;
    const AtlasManager* atlas = AtlasManager::Instance();
    if (atlas && !atlas->IsLoad()) return;
    if (!Screen::FadedOut()) return;
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    m_eState = State::CheckBlur;
    if (auto* panel = m_pLoadingPanel.Get()) panel->SetActive(false);
}

// --- Title screen ---

void Title::_InitTitleWait() {
    eng::GameObject* over = m_pOverRoot.Get();
    // The splash and the caution had this camera paint a solid background. Clearing depth alone
    // keeps what was drawn beneath it, so the title background under UI Root can show through.
    TitleScene::SetClearFlags(over, eng::ClearFlags::Depth);
    _ClearTextures();
    if (auto* bg = m_pTitleBg.Get()) {
        if (auto texture = eng::Assets::LoadTexture(std::string("UI/Title/") + kTitleBackground)) {
            bg->SetTexture(std::shared_ptr<eng::Texture>(texture->Duplicate()));
            bg->MakePixelPerfect();
        }
    }
    libdef::g_random.SetSeed(TitleAccount::TitleSeed(TitleAccount::LocalNow()));
    // Any tutorial state other than None goes straight to the title screen. With None the player
    // is first asked about skipping the tutorial, and Update reads the answer in
    // TutorialSkipDialog.
    if (_mainTutorialState != MainTutorialState::None) {
        _StartTitleScreen();
        return;
    }
    if (auto* dialog = m_pTutorialSkipDialog.Get()) dialog->SetActive(true);
    m_eState = State::TutorialSkipDialog;
}

void Title::_StartTitleScreen() {
    // TitleWait is set before the pieces are up, but _UpdateTitleWait reads no input until the
    // screen has faded in, and the routine starts that fade as its last step.
    m_eState = State::TitleWait;
    eng::Component::StartRoutine(ShowTitleObject());
}

eng::Routine Title::ShowTitleObject() {
    const auto show = [](auto* obj) {
        if (obj) obj->SetActive(true);
    };
    if (auto* label = m_pConnectingLabel.Get()) show(&label->Owner());
    co_await eng::WaitSeconds{kTitlePieceSeconds};
    show(m_pWindowObj.Get());
    co_await eng::WaitSeconds{kTitlePieceSeconds};
    show(m_pTouchScreenObj.Get());
    co_await eng::WaitSeconds{kTitlePieceSeconds};
    show(m_pCompanyObj.Get());
    co_await eng::WaitSeconds{kTitlePieceSeconds};
    show(m_pHidePanel.Get());
    co_await eng::WaitSeconds{kTitlePieceSeconds};
    if (auto* label = m_pVersionLabel.Get()) show(&label->Owner());
    co_await eng::WaitSeconds{kTitlePieceSeconds};
    co_await eng::WaitSeconds{kTitlePieceSeconds};
    if (auto* button = m_pFullSizeButton.Get()) button->Owner().SetActive(false);
    co_await eng::WaitSeconds{kTitlePieceSeconds};
    for (auto* button : {m_pButton1.Get(), m_pButton2.Get(), m_pButton3.Get()})
        if (button) button->Owner().SetActive(true);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(BGM_LIST::TITLE, SoundManager::BGM_TITLE, true);
    // This is the standing back-key callback. DisplayAppEndDialog checks the state itself, so a
    // press at the wrong moment does nothing.
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) {
        eng::Ref<Title> self(this);
        escape->EntryClickCallback([self] {
            if (self) self->DisplayAppEndDialog();
        });
    }
    // Last: opening the panel clears the back key's registrations, which must be made by then.
    if (auto* button = m_pTakeOverBtn.Get())
        button->SetEnableTouch(m_pTakeOverPanel.Get() != nullptr);
    Screen::FadeIn(kSceneFadeMs);
}

void Title::_ResetTitleButtons() {
    for (auto* button : {m_pFullSizeButton.Get(), m_pButton1.Get(), m_pButton2.Get(),
                         m_pButton3.Get(), m_pTakeOverBtn.Get()})
        if (button) button->Reset();
}

void Title::_UpdateTitleWait(float ms) {
    if (!Screen::FadedIn()) return;
    // After a No the state is already TitleWait while the dialog is still fading out. The fade is
    // stepped here, and taps are not read until it is over.
    if (_StepAppEndFade(ms)) return;
    // Tested before the tap-to-start areas, so if both are pressed in one frame the takeover wins.
    if (TitleScene::TakeSelected(m_pTakeOverBtn) && m_pTakeOverPanel) {
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        // Cleared before StartProc, so a back press no longer opens the quit dialog and anything
        // the panel registers itself isn't wiped.
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetAll();
        _ResetTitleButtons();
        m_pTakeOverPanel->StartProc();
        m_eState = State::TakeOverWait;
        return;
    }
    const bool start = TitleScene::TakeSelected(m_pButton1) ||
                       TitleScene::TakeSelected(m_pButton2) || TitleScene::TakeSelected(m_pButton3);
    if (!start) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(1.f);
    Library::AttributionManager::Instance().EventActiveDay();
    _ResetTitleButtons();
    m_eState = State::FadeOut;
    Screen::FadeOut(kSceneFadeMs);
}

// --- Account takeover ---

void Title::_UpdateTakeOverWait() {
    TitleUserTakeOver* takeOver = m_pTakeOverPanel.Get();
    if (!takeOver) return;
    // The title screen was left up behind the panel, so ShowTitleObject doesn't have to run again.
    // The back-key callback does have to be registered anew, since it was cleared on the way in.
    if (takeOver->IsFailedEnd()) {
        m_eState = State::TitleWait;
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) {
            eng::Ref<Title> self(this);
            escape->EntryClickCallback([self] {
                if (self) self->DisplayAppEndDialog();
            });
        }
        return;
    }
    if (!takeOver->IsEnd()) return;
    // A finished takeover starts over from the version check. The pieces are hidden because
    // ShowTitleObject brings them up one at a time again, and it also turns the takeover button's
    // touch back on at its end.
    _ClearTextures();
    for (eng::GameObject* obj :
         {m_pWindowObj.Get(), m_pTouchScreenObj.Get(), m_pCompanyObj.Get(), m_pHidePanel.Get()})
        if (obj) obj->SetActive(false);
    for (auto* label : {m_pVersionLabel.Get(), m_pUserIdLabel.Get(), m_pConnectingLabel.Get()})
        if (label) label->Owner().SetActive(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(0.5f);
    if (auto* button = m_pTakeOverBtn.Get()) button->SetEnableTouch(false);
    // The login after the version check binds this device to the account taken over.
    _takenOver = true;
    _InitiVerDownload();
}

// --- App end ---

void Title::DisplayAppEndDialog() {
    // Back presses are ignored outside TitleWait, which includes the time when a start or a
    // takeover is leaving it. The fading test below covers the moments after a No, when the state
    // is TitleWait again but the dialog is still on its way out.
    if (m_eState != State::TitleWait || !Screen::FadedIn()) return;
    if (_isAppEndFading) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) {
        eng::Ref<Title> self(this);
        // While the dialog is open the back key answers No. This is a one-time callback beside the
        // standing one, which is not registered again after a No.
        escape->EntryClickOnceCallback([self] {
            if (self) self->OnAppEndNoButton();
        });
    }
    if (auto* dialog = m_pAppEnd.Get()) dialog->SetActive(true);
    // Zeroed by hand, because the animation isn't stepped until Update calls _StepAppEndFade;
    // until then the dialog could show at its old alpha.
    if (auto* widget = m_pAppEndWidget.Get()) widget->SetAlpha(0.f);
    m_pAppEndAnim->SetFrame(0, 0.f, libdef::FADE_TIME);
    m_pAppEndAnim->SetFrame(1, 1.f, 0);
    m_pAppEndAnim->SetForward();
    m_pAppEndAnim->Resume();
    _isAppEndFading = true;
    m_eState = State::AppEnd;
}

bool Title::_StepAppEndFade(float ms) {
    // Returns true on the frame the fade ends as well, so the callers read buttons from the
    // following frame on. The final alpha tells the direction: 1 after opening leaves the dialog
    // on, 0 after a No switches it off.
    if (!_isAppEndFading) return false;
    m_pAppEndAnim->Process(ms);
    const float alpha = m_pAppEndAnim->GetNowValue();
    if (auto* widget = m_pAppEndWidget.Get()) widget->SetAlpha(alpha);
    if (!m_pAppEndAnim->IsEndAnimation()) return true;
    _isAppEndFading = false;
    // Faded out: the dialog goes, so its buttons take no touches.
    if (alpha <= 0.f)
        if (auto* dialog = m_pAppEnd.Get()) dialog->SetActive(false);
    return true;
}

void Title::_UpdateAppEndWait(float ms) {
    if (_StepAppEndFade(ms)) return;
    if (TitleScene::TakeSelected(m_pAppEndYes))
        OnAppEndYesButton();
    else if (TitleScene::TakeSelected(m_pAppEndNo))
        OnAppEndNoButton();
}

void Title::OnAppEndNoButton() {
    if (m_eState != State::AppEnd) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    // The No may have come from the button, with the one-time callback still waiting. Left in
    // place, it could take the next back press instead of the callback that opens the dialog.
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetOnceCallback();
    m_pAppEndAnim->SetFrame(0, 1.f, libdef::FADE_TIME);
    m_pAppEndAnim->SetFrame(1, 0.f, 0);
    m_pAppEndAnim->SetForward();
    m_pAppEndAnim->Resume();
    _isAppEndFading = true;
    m_eState = State::TitleWait;
}

void Title::OnAppEndYesButton() {
    if (m_eState != State::AppEnd) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetAll();
    Screen::FadeOut(kSceneFadeMs);
    m_eState = State::FadeOut;
    // Quitting shares the FadeOut and End states with a normal start; this flag is what _UpdateEnd
    // uses to tell them apart.
    m_bAppEnd = true;
}

// --- Leaving ---

void Title::_UpdateEnd() {
    // Loding, set below, has no case in Update, which is what keeps this from running again on the
    // next frame.
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetAll();
    // Once: the scene change or the quit takes effect between frames.
    m_eState = State::Loding;
    if (m_bAppEnd) {
        if (const auto& quit = API::ApiHooks::Get().quitApplication) quit();
        return;
    }
    // Set before the load, so the menu mode is already in place when the home scene comes up.
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispMenuMode(DispMenuMode::Mine, 0);
    SceneManager::LoadScene(kHomeScene);
}

}  // namespace Qel
