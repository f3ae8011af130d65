/*
 * Runs the home screen as a state machine in which Update calls the step of the current _state
 * once a frame. Start-up waits in Download for the home data, the mine and the event CSV, then
 * Loading opens the mine or a panel. _ChangeMenu prepares a panel switch, or _FadeOutMenu when the
 * old panel fades first, and UpdateMenuFade finishes it. m_eMenuType is the panel shown,
 * m_eNextMenuType the one on its way. LeaveScene starts the way out, which ends in UpdateEnd
 * loading the next scene.
 */
#include "title_home/home/MainMenu.h"

#include <span>
#include <utility>

#include "api/ApiController.h"
#include "api/records/SessionRecords.h"
#include "core/CRandom.h"
#include "core/ConvertClass.h"
#include "core/TextID.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/PlayerSystemData.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "domain/DecoEntity.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/MonsterEntity.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "masterdata/EventCsvLoad.h"
#include "title_home/home/ItemDateManager.h"
#include "title_home/home/LoginBonusManager.h"
#include "title_home/home/MineBannerManager.h"
#include "title_home/home/RemainingTimeLimit.h"
#include "title_home/home/SpecialLoginBonusManager.h"
#include "title_home/title/TitleScene.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/SceneRoot.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

// Text ids _GetMaouText chooses from. The free pair is in every draw; the news and present pairs
// join only while their badge count is above 0, the login bonus line only while a bonus is
// waiting.
constexpr int kTalkFree1 = 1130, kTalkFree2 = 1131;
constexpr int kTalkNews1 = 1120, kTalkNews2 = 1121;
constexpr int kTalkPresent1 = 1122, kTalkPresent2 = 1123;
constexpr int kTalkLoginBonus = 1124;
constexpr int kRankTitleFirst = 1243;  // rank titles 1 to 8
constexpr float kTalkInterval = 30.f;

using Screen::Text;

}  // namespace

MainMenu::MainMenu() = default;
MainMenu::~MainMenu() = default;

void MainMenu::Awake() {
    // When this returns true, Update does nothing at all, so the home is neither initialized nor
    // sends its request.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

std::string_view MainMenu::StatusName(Status s) {
    // Indexed by the number of the Status, so the names must stand in the order of the enum, and a
    // new state needs its name at the same place. A value outside the table gives "?" instead of
    // reading past its end.
    static constexpr std::string_view kNames[] = {
        "None",        "Download",   "Achievement", "Loading", "FadeIn",  "Waiting",
        "MenuFadeOut", "MenuFadeIn", "SnsSignIn",   "Error",   "FadeOut", "End"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "?";
}

namespace {
// The home's ways out; the stage selection opens on its top only past the tutorial, which
// the leaving step decides.
constexpr Screen::ExitRow<MainMenu::EndType> kExits[] = {
    {MainMenu::EndType::GotoTitle, {"Title"}},
    {MainMenu::EndType::GotoPuzzle, {"WorldMapNew"}},
    {MainMenu::EndType::GotoMaouRoom, {"MaouRoom"}},
    {MainMenu::EndType::GotoDig, Screen::Exits::kDig},
    {MainMenu::EndType::GotoGacha, Screen::Exits::kGacha},
    {MainMenu::EndType::GoToMission, {"Mission"}},
    {MainMenu::EndType::GoToBingo, {"Bingo"}},
};
}  // namespace

std::string_view MainMenu::SceneOf(EndType type) {
    return Screen::ExitOf(kExits, type).scene;
}

float MainMenu::FadeValue() const {
    // The animation exists only once _InitMenu has run; before that the fade reads as 0.
    return _fadeAnim ? _fadeAnim->GetNowValue() : 0.f;
}

void MainMenu::Update() {
    if (detoured_) return;
    // Logs changes of state only, not every frame; on frame 0 it logs even without a change.
    if (_state != beforeState || eng::Time::FrameCount() == 0) {
        eng::Log::Info("*** _state = " + std::string(StatusName(_state)));
        beforeState = _state;
    }
    // The panels and the fade animation are advanced in milliseconds: a frame of 0.016 seconds
    // passes 16.
    const float ms = eng::Time::DeltaTime() * 1000.f;
    switch (_state) {
        case Status::None:
            _Initialize();
            break;
        case Status::Loading:
            UpdateLoading();
            break;
        case Status::FadeIn:
            UpdateFadeIn();
            break;
        case Status::Waiting:
            UpdateMainmenu(ms);
            break;
        // Both directions share one step, which looks at _state itself to tell whether the old
        // panel is fading out or the new one in.
        case Status::MenuFadeOut:
        case Status::MenuFadeIn:
            UpdateMenuFade(ms);
            break;
        case Status::Error:
            UpdateError();
            break;
        case Status::FadeOut:
            // The resources are cleared only once the screen is fully faded, and UpdateEnd runs on
            // the next frame.
            if (Screen::FadedOut()) {
                ResourcesLoadManager::Clear();
                _state = Status::End;
            }
            break;
        case Status::End:
            UpdateEnd();
            break;
        // Download has no step of its own and lands here: the routine SetHomeData moves the state
        // on to Loading through _InitLoad.
        default:
            break;
    }
    // Asked again because UpdateEnd may have set detoured_ in this very frame, and the event info
    // must not be touched once the next scene is being loaded.
    if (!detoured_) ShowEventInfoOnlyOnTheMine();
}

// --- Start ---

void MainMenu::_Initialize() {
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        // Remembers the sort settings as they are on entry. UpdateBoxSort compares against these
        // copies to see whether the player changed anything worth saving.
        m_iBoxSortOrder = global->GetBoxSortOrder();
        m_iBoxSortType = global->GetBoxSortType();
    }
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    Screen::AttachFade("OverUIRoot/Camera");
    if (TouchIconManager* icon = TouchIconManager::Instance()) icon->SceneInit("OverUIRoot/Camera");
    _InitMenu();
    Screen::ShowLoadingCircle();
    // A missing mine is only logged: the Ref stays empty, each later use tests it, and SetHomeData
    // skips its wait, so the home can still open.
    m_pMinePanelManager = TitleScene::ComponentAt<MinePanelManager>(
        TitleScene::FindPath("UI Root/Camera"), "MinePanel");
    if (MinePanelManager* mine = m_pMinePanelManager.Get())
        mine->Initialize(this);
    else
        eng::Log::Error("MainMenu: no mine view at UI Root/Camera/MinePanel");
    _InitDownload();
    // Set after the request has been sent, yet it cannot overwrite a later state: even for an
    // answer that came at once, SetHomeData first waits a frame before it leads to Loading.
    _state = Status::Download;
}

// Looks up or creates everything that lies over the mine. It must run before any panel switch,
// since the fade animation is created here and ResetFade uses it without a test.
void MainMenu::_InitMenu() {
    eng::GameObject* over = TitleScene::FindPath("OverUIRoot/Camera");
    m_pAdviceWindow = TitleScene::ComponentAt<PuzzleMessage>(over, "AdviceWindow");
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
        advice->Initialize(PuzzleMessage::WindowTypeWorldMap);
        advice->EndMessage();
    }
    _menuInfoManager = TitleScene::ComponentAt<MenuInfoManager>(over, "MenuInfomation");
    if (MenuInfoManager* info = _menuInfoManager.Get())
        info->Initialize(MenuButtonType::Home, m_pAdviceWindow.Get(), true);
    if (eng::GameObject* dialog = over ? over->Find("DialogBox") : nullptr) {
        dialog->SetActive(true);
        _dialogBoxManager = dialog->GetComponent<DialogBoxManager>();
        if (DialogBoxManager* box = _dialogBoxManager.Get()) {
            box->Initialize();
            box->SetMenuInfoManager(_menuInfoManager.Get());
        }
    }
    HomePanelMakers& makers = HomePanelMakers::Get();
    // Gives null when no maker is set or the host object is not found. Panels may therefore be
    // absent, and code that uses one has to test its pointer first.
    auto make = [&](const auto& maker, const char* host) {
        eng::GameObject* obj = over ? over->Find(host) : nullptr;
        return maker && obj ? maker(obj, *this) : nullptr;
    };
    m_pMaouRoomPanelManager = make(makers.maouRoom, "MaouRoomPanel");
    m_pShopPanelManager = make(makers.shop, "ShopPanel");
    m_pMenuPanelManager = make(makers.menu, "MenuPanel");
    _presentManager = make(makers.present, "PresentPanel");
    _decoPanelManager = make(makers.deco, "DecoPanel");
    _newsManager = make(makers.news, "NewsPanel");
    // One animation serves all panel fades; ResetFade writes its two keys, 0 for the start value
    // and 1 for the end value, before each use.
    _fadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    if (BlurManager* blur = BlurManager::Instance()) {
        blur->Initialize();
        blur->SetCameraBlur("UI Root/Camera");
        blur->SetMaskPanel("UI Root/Camera/MinePanel/MaskPanel");
    }
    InitInfoButtons();
    InitLoginBonuses();
    m_pBannerManager = TitleScene::ComponentAt<MineBannerManager>(over, "MineBanner");
    if (MineBannerManager* banners = m_pBannerManager.Get()) {
        banners->Initialize(this);
        // Kept hidden through loading; UpdateFadeIn shows the banners once the scene has faded in
        // on the mine.
        banners->SetDisp(false);
    }
    // The dialog is created only when the system data reports first rewards and a maker is set.
    // The order of the tests matters, as GetSystemData may be null.
    if (GlobalVariable* global = GlobalVariable::Instance();
        global && global->GetSystemData() && global->GetSystemData()->IsExistFirstRewards() &&
        makers.firstReward)
        _firstRewardDialog = makers.firstReward(over, *this);
    // A footer button leads only where its panel or scene is there to be opened.
    if (MenuInfoManager* info = _menuInfoManager.Get()) {
        if (!m_pMaouRoomPanelManager) info->ChangeMenuButtonOff(MenuButtonType::MaouRoom);
        if (!m_pShopPanelManager) info->ChangeMenuButtonOff(MenuButtonType::Shop);
        for (auto [type, scene] :
             {std::pair{MenuButtonType::Dig, "Dig"}, std::pair{MenuButtonType::Gacha, "Gacha"},
              std::pair{MenuButtonType::Dungeon, "WorldMapNew"}})
            if (!eng::Scenes::IsRegistered(scene)) info->ChangeMenuButtonOff(type);
    }
    if (eng::GameObject* camera = TitleScene::FindPath("UI Root/Camera")) {
        if (eng::GameObject* mask = camera->Find("MinePanel/Block/MenuMaskU"))
            mask->SetLocalPosition({456, -66, 0});
        if (eng::GameObject* mask = camera->Find("MinePanel/Block/MenuMaskD"))
            mask->SetLocalPosition({456, -1228, 0});
    }
    _eventInfoGroup = TitleScene::FindPath("OverUIRoot/Camera/EventInfoGroup");
    _itemDateManager = TitleScene::ComponentAt<ItemDateManager>(over, "ItemDate");
    if (ItemDateManager* dates = _itemDateManager.Get()) dates->Initialize();
    _remainingTimeLimit = TitleScene::ComponentAt<RemainingTimeLimit>(over, "RemainingTimeLimit");
}

void MainMenu::_InitDownload() {
    Screen::UpdateWaitIcon();
    API::Request::Home::HomeDataApiRequest request;
    request.zublogin = "0";
    ++homeDataSends_;
    // A failed request leaves its error dialog to retry, title or reload; the state stays
    // Download meanwhile.
    ApiController::Send<ApiKind::No::HomeData>(
        request, [ref = eng::Ref<MainMenu>(this)](HomeDataResponse& response) {
            // The answer can arrive after a long wait, so the menu is looked up again through the
            // Ref, and an answer without a menu is dropped.
            if (MainMenu* self = ref.Get()) self->EndHomeDataApiCallback(response);
        });
}

void MainMenu::EndHomeDataApiCallback(const HomeDataResponse& response) {
    // The response is copied into shared ownership because the routine goes on over several
    // frames, long after the callback and its reference have ended. The routine pauses before its
    // first check, so LoadCsv has been started by the time IsLoadEnd is asked.
    StartRoutine(SetHomeData(std::make_shared<HomeDataResponse>(response)));
    StartRoutine(Domain::Core::EventCsvLoad::LoadCsv());
}

eng::Routine MainMenu::SetHomeData(std::shared_ptr<HomeDataResponse> response) {
    // Never inside the answer's callback: the request still holds the footer's touch there,
    // and a button held off ignores being switched off, so before the tutorial's end the
    // footer would stay on whenever the mine had loaded before the answer came.
    co_await eng::NextFrame{};
    // The Ref is read again after every pause, since the mine may go away between frames. A mine
    // that is gone or failed to load ends the wait instead of holding the home in Download for
    // good.
    MinePanelManager* mine = m_pMinePanelManager.Get();
    while (mine && !mine->IsInitialize()) {
        if (mine->IsLoadFailed()) break;
        co_await eng::NextFrame{};
        mine = m_pMinePanelManager.Get();
    }
    while (!Domain::Core::EventCsvLoad::IsLoadEnd()) co_await eng::NextFrame{};
    // Runs only after both waits, as it hands decorations to the mine and asks for the number of
    // events. _InitLoad must follow it, because it has the mine make its monsters, whose data is
    // stored here.
    ApplyHomeData(*response);
    _InitLoad();
}

void MainMenu::ApplyHomeData(const HomeDataResponse& r) {
    Screen::HideWaitIcon();
    GlobalVariable* global = GlobalVariable::Instance();
    // Stored first, because the footer's player info just below is read back from the global and
    // not from the response.
    if (global) global->SetLoginUserInfo(r.playerinfo);
    MenuInfoManager* info = _menuInfoManager.Get();
    if (info && global && global->GetLoginUserInfo())
        info->InitPlayerInfo(*global->GetLoginUserInfo());
    loginBonus_ = r.loginbonus;
    // Both must hold: a bonus in the answer and the flag "1". A bonus whose flag is missing or
    // different is kept in loginBonus_ but does not count as waiting.
    isExistLoginBonus_ = r.loginbonus && r.loginbonusflg.value_or("") == "1";
    specialBonuses_ = r.specialloginbonuses;
    // A list missing from the answer is passed on as null, and the pointer otherwise leads into
    // the response, which lives until this routine ends.
    if (ItemDateManager* dates = _itemDateManager.Get())
        dates->SetItemDate(r.itemlist ? &*r.itemlist : nullptr);
    if (RemainingTimeLimit* rental = _remainingTimeLimit.Get())
        rental->CreateRentalMiningRemainingTime(r.digexpandlist ? &*r.digexpandlist : nullptr);
    auto& data = Domain::Core::GlobalData::Instance();
    if (auto* monsters = data.MonsterEntity()) {
        if (r.monsters)
            monsters->UpdateMonsters(
                std::span<const API::ResponseParam::MonsterResponse>(*r.monsters));
        monsters->SetPlusIncreasePercent(r.plusIncreasePercent);
    }
    if (GameSaveData* save = GameSaveData::Instance()) {
        const auto* slots =
            r.monsterlist && r.monsterlist->monsterlist ? &*r.monsterlist->monsterlist : nullptr;
        // All five slots are written, also those the answer does not fill. With three entries in
        // the list, levels 3 and 4 are set to id 0, so no monster of an earlier save stays behind
        // in them.
        for (int level = 0; level < 5; ++level) {
            const int id = slots && level < static_cast<int>(slots->size())
                               ? ConvertClass::TryParseInt((*slots)[level].monsterid.value_or(""))
                               : 0;
            save->ChangeMonster(level, id, "");
        }
    }
    // The counts are kept here as well as in the panels, because UpdateHomeBadge and _GetMaouText
    // fall back on these fields when a panel was not built.
    newsBadge_ = ConvertClass::TryParseInt(r.noticecnt.value_or(""));
    presentBadge_ = ConvertClass::TryParseInt(r.presentcnt.value_or(""));
    if (_presentManager) _presentManager->SetBadgeNum(presentBadge_);
    if (_newsManager) _newsManager->SetBadgeNum(newsBadge_);
    UpdateHomeBadge();
    if (r.bannerlist)
        if (MineBannerManager* banners = m_pBannerManager.Get())
            banners->SetBannerData(r.bannerlist->bannerlist ? &*r.bannerlist->bannerlist : nullptr);
    if (TouchIconManager* icon = TouchIconManager::Instance()) icon->ChangeIcon();
    // The tutorial's state has to be stored before the calls to MainTutorialOver further down,
    // which decide on the footer, the escape button and the event info. A missing main state is
    // stored as 0.
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && r.playerinfo) {
        tutorial->SetMainState(
            static_cast<MainTutorialState>(r.playerinfo->GetMainTutorialState().value_or(0)));
        tutorial->SetSubStateList(r.playerinfo->GetSubTutorialState());
    }
    if (auto* decos = data.DecoEntity()) {
        // The decorations are updated before the mine is told to set them, so that it works with
        // the new ones.
        if (r.decos) decos->UpdateDecos(*r.decos);
        if (MinePanelManager* mine = m_pMinePanelManager.Get()) mine->SetDecoItem();
    }
    // During the tutorial these footer buttons and the escape button are switched off, so the
    // player cannot leave the guided path through them.
    if (!TutorialManager::MainTutorialOver()) {
        if (info)
            for (MenuButtonType type :
                 {MenuButtonType::Home, MenuButtonType::MaouRoom, MenuButtonType::Gacha,
                  MenuButtonType::Shop, MenuButtonType::Dig, MenuButtonType::Back,
                  MenuButtonType::Dungeon})
                info->ChangeMenuButtonOff(type);
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
            escape->SetEnableEscape(false);
    }
    // Kept for the next talk: _GetMaouText turns a class from 1 to 8 into a ranking line and then
    // sets the field back to 0.
    m_iEventRankingclass = ConvertClass::TryParseInt(r.rankingclass.value_or(""));
    if (auto* decos = data.DecoEntity())
        decos->SetVisibleFlag(r.decovisibleflg.value_or("") == "1");
    decoBadge_ = r.decoUnreadCount;
    ApplyInfoButtons(r);
    if (_decoPanelManager) _decoPanelManager->SetBadgeNum(decoBadge_);
    if (m_pMaouRoomPanelManager) m_pMaouRoomPanelManager->Reposition();
    // Repeated because the first call above came before the decoration count was known; without it
    // the Home badge would lack that part of the sum.
    UpdateHomeBadge();
    auto* events = data.EventEntity();
    // The event view is built only when there are events, the tutorial is over, and both a maker
    // and a group to hold it exist. The remaining time display is repositioned afterwards, once
    // the view is in place.
    if (events && events->GetEventNum() > 0 && TutorialManager::MainTutorialOver() &&
        HomePanelMakers::Get().eventInfo && _eventInfoGroup) {
        _eventInfoView = HomePanelMakers::Get().eventInfo(_eventInfoGroup.Get(), *this);
        if (_eventInfoView) {
            _eventInfoView->SetData();
            ShowEventInfoOnlyOnTheMine();
            if (RemainingTimeLimit* rental = _remainingTimeLimit.Get()) rental->Reposition();
        }
    }
    if (info) info->SettingEscapeButton();
    eng::Log::Info("MainMenu: home data applied");
}

void MainMenu::_InitLoad() {
    if (MinePanelManager* mine = m_pMinePanelManager.Get()) mine->MonsterMake();
    _state = Status::Loading;
}

// --- Entry ---

void MainMenu::UpdateLoading() {
    // The three panels start hidden here; a saved menu mode below then shows the one it names
    // through _ChangeMenu.
    for (HomePanel* panel : {static_cast<HomePanel*>(m_pMaouRoomPanelManager.get()),
                             static_cast<HomePanel*>(m_pShopPanelManager.get()),
                             static_cast<HomePanel*>(m_pMenuPanelManager.get())})
        ShowPanel(panel, false);
    SetMineBlur(false, false);
    // UpdateEnd sets this phase back to None only when the home is left for the title or the
    // puzzle. With any other phase the music already playing is left alone.
    if (MaouRoom::m_SMRPTargetPhase == MaouRoomPhase::None)
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_MAOUROOM, true, false);
    GlobalVariable* global = GlobalVariable::Instance();
    const DispMenuMode mode = global ? global->GetDispMenuMode() : DispMenuMode::Mine;
    // Modes naming no panel of the home (or one not built) open the mine: staying here
    // would set the boxes up again every frame.
    switch (mode) {
        case DispMenuMode::MaouRoom:
        case DispMenuMode::MaouRoomBox:
        case DispMenuMode::MaouRoomPartyEdit:
        case DispMenuMode::MaouRoomDeco:
        case DispMenuMode::MaouRoomDecoStatus:
            if (!m_pMaouRoomPanelManager) goto mine;
            _ChangeMenu(MenuType::MaouRoom);
            _state = Status::MenuFadeIn;
            break;
        case DispMenuMode::Shop:
            if (!m_pShopPanelManager) goto mine;
            // global cannot be null here, as without it the mode is Mine. The page must be set
            // before _ChangeMenu, which passes it to DownloadStart.
            m_eShopMenuType = static_cast<ShopMenuType>(global->GetDispShopMenu());
            _ChangeMenu(MenuType::Shop);
            _state = Status::MenuFadeIn;
            break;
        case DispMenuMode::Menu:
            if (!m_pMenuPanelManager) goto mine;
            _ChangeMenu(MenuType::Menu);
            _state = Status::MenuFadeIn;
            break;
        case DispMenuMode::Present:
            if (!_presentManager) goto mine;
            _ChangeMenu(MenuType::Present);
            _presentManager->ShowPresentBox();
            _state = Status::MenuFadeIn;
            break;
        default:
        mine:
            // The mine needs no panel fade, so _ChangeMenu is not called and only the target is
            // set. FadeIn then waits for the scene's own fade.
            m_eNextMenuType = MenuType::Mine;
            _state = Status::FadeIn;
            break;
    }
    // Taken over at once, not after a fade as in UpdateMenuFade, since no earlier panel has to
    // fade out. UpdateFadeIn relies on it to recognize the mine.
    m_eMenuType = m_eNextMenuType;
    if (MinePanelManager* mine = m_pMinePanelManager.Get()) {
        mine->SetLoginBonusTreasureBox();
        mine->SetSpecialLoginBonusTreasureBox();
    }
    Screen::FadeIn(kSceneFadeMs);
}

void MainMenu::UpdateFadeIn() {
    if (Screen::IsFading()) return;
    if (m_eMenuType == MenuType::Mine) {
        // A saved lesson that goes on in its own scene leaves before the banners show.
        if (!TutorialManager::MainTutorialOver() && TutorialStateCheckAndInitialize()) return;
        if (MineBannerManager* banners = m_pBannerManager.Get()) banners->SetDisp(true);
    }
    // From here on the mine is open to input. Past the tutorial the news may still come first, and
    // the greeting then waits until the player returns to the mine.
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
    if (TutorialManager::MainTutorialOver()) {
        GlobalVariable* global = GlobalVariable::Instance();
        if (global && !global->IsShowInfoView() && _newsManager) {
            // IsShowInfoView gives a reference, and setting it here keeps the news from opening by
            // itself on later entries that still find it true.
            global->IsShowInfoView() = true;
            _ChangeMenu(MenuType::News);
            _state = Status::MenuFadeIn;
            return;
        }
        ReportScreen(static_cast<int>(AppLogScreenType::TopMenu));
        TalkMaou();
    }
    _state = Status::Waiting;
    eng::Log::Info("MainMenu: home screen reached");
}

// --- Panel switching ---

void MainMenu::ResetFade(float from, float to) {
    // Restarts the shared fade from the beginning. ResetFade(0, 1) brings a panel in, ResetFade(1,
    // 0) takes one out, both over FADE_TIME; whose alpha it drives is decided in UpdateMenuFade.
    _fadeAnim->SetFrame(0, from, libdef::FADE_TIME);
    _fadeAnim->SetFrame(1, to, 0);
    _fadeAnim->SetForward();
    _fadeAnim->Resume();
}

void MainMenu::SetMineBlur(bool on, bool fade) {
    // The mine's own blur switches at once in either case. With fade false the animated camera
    // blur is not started, which the shop uses to hold it back until its download is done.
    if (MinePanelManager* mine = m_pMinePanelManager.Get()) mine->SetBlur(on);
    BlurManager* blur = BlurManager::Instance();
    if (!blur || !fade) return;
    if (on)
        blur->BlurFadeIn(libdef::FADE_TIME);
    else
        blur->BlurFadeOut(libdef::FADE_TIME);
}

void MainMenu::ShowPanel(HomePanel* panel, bool disp) {
    if (panel) panel->SetDisp(disp);
}

void MainMenu::SetPanelAlpha(MenuType type, float alpha) {
    // The mine and the menus that lead to other scenes have no panel here, so for them, as for a
    // panel that was not built, the call does nothing.
    HomePanel* panel = nullptr;
    switch (type) {
        case MenuType::MaouRoom:
            panel = m_pMaouRoomPanelManager.get();
            break;
        case MenuType::Shop:
            panel = m_pShopPanelManager.get();
            break;
        case MenuType::Menu:
            panel = m_pMenuPanelManager.get();
            break;
        case MenuType::News:
            panel = _newsManager.get();
            break;
        case MenuType::Present:
            panel = _presentManager.get();
            break;
        case MenuType::Deco:
            panel = _decoPanelManager.get();
            break;
        default:
            break;
    }
    if (panel) panel->SetAlpha(alpha);
}

void MainMenu::HideHomeButtons(bool hidden) {
    m_bButtonDispOff = false;
    SetHomeButtonsDisp(!hidden);
}

void MainMenu::StopMusic(float seconds) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(seconds);
}

void MainMenu::ReportScreen(int screen) {
    if (AppLogManager* log = AppLogManager::Instance())
        log->SendChangeScene(static_cast<AppLogScreenType>(screen));
}

// Only starts the way out: Update waits in FadeOut for the screen to go dark, and UpdateEnd then
// loads the scene kept in m_eEndType. Pass stopMusic as false when the music should go on into the
// next scene.
void MainMenu::LeaveScene(EndType type, bool stopMusic) {
    if (stopMusic) StopMusic(kMusicStopSeconds);
    m_eEndType = type;
    Screen::FadeOut(kSceneFadeMs);
    _state = Status::FadeOut;
}

// Prepares the target but leaves _state to the caller, which sets MenuFadeIn or MenuFadeOut
// afterwards. Targets in other scenes are the exception: LeaveScene has already set FadeOut, and a
// caller that then set a menu state would cancel the exit.
void MainMenu::_ChangeMenu(MenuType eMenuType) {
    m_eNextMenuType = eMenuType;
    MenuInfoManager* info = _menuInfoManager.Get();
    auto resetFooter = [info] {
        if (info) info->SetMenuButtonDefaultSpriteAll();
    };
    switch (eMenuType) {
        case MenuType::Mine:
            if (MinePanelManager* mine = m_pMinePanelManager.Get()) mine->SetDisp(true);
            resetFooter();
            ShowPanel(_newsManager.get(), false);
            SetMineBlur(false, true);
            // Runs from 1 to 0 because the mine lies underneath: what fades is the panel being
            // left, which m_eMenuType still names.
            ResetFade(1.f, 0.f);
            ReportScreen(static_cast<int>(AppLogScreenType::TopMenu));
            break;
        case MenuType::WorldMap:
            LeaveScene(EndType::GotoPuzzle, true);
            break;
        case MenuType::MaouRoom: {
            GlobalVariable* global = GlobalVariable::Instance();
            const DispMenuMode mode = global ? global->GetDispMenuMode() : DispMenuMode::Mine;
            if (MaouRoomPanel* room = m_pMaouRoomPanelManager.get()) {
                // Only these three modes choose a page inside the room; with any other mode the
                // destination the room already has stays as it is.
                if (mode == DispMenuMode::MaouRoom)
                    room->SetDestination(MaouRoomPanel::DestinationType::Top);
                else if (mode == DispMenuMode::MaouRoomBox)
                    room->SetDestination(MaouRoomPanel::DestinationType::Box);
                else if (mode == DispMenuMode::MaouRoomPartyEdit)
                    room->SetDestination(MaouRoomPanel::DestinationType::PartyEdit);
                room->SetDisp(true);
                if (!TutorialManager::MainTutorialOver()) room->SetAllMenuButtonDisabled();
            }
            resetFooter();
            ShowPanel(_newsManager.get(), false);
            SetMineBlur(true, true);
            ResetFade(0.f, 1.f);
            if (MaouRoomPanel* room = m_pMaouRoomPanelManager.get()) {
                // Read after ResetFade so that the alpha belongs to the new fade and the room does
                // not appear at the value the last one ended on.
                room->SetAlpha(FadeValue());
                room->SetFadeOut(true);
            }
            if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
            ReportScreen(static_cast<int>(AppLogScreenType::RoomTop));
            break;
        }
        case MenuType::Gacha:
            // Gacha and Dig return at once, so the home buttons stay as they are while the screen
            // darkens. The other exits go on to hide them below.
            LeaveScene(EndType::GotoGacha, false);
            return;
        case MenuType::Shop:
            // No ResetFade here, unlike the other panels: the shop has to download first, and
            // UpdateMenuFade starts the blur and the fade from 0 to 1 when that is finished.
            SetMineBlur(true, false);
            ShowPanel(m_pShopPanelManager.get(), true);
            resetFooter();
            ShowPanel(_newsManager.get(), false);
            if (ShopPanel* shop = m_pShopPanelManager.get()) {
                shop->DownloadStart(m_eShopMenuType);
                shop->SetAlpha(FadeValue());
            }
            ReportScreen(static_cast<int>(AppLogScreenType::Shop));
            break;
        case MenuType::Menu:
            ShowPanel(m_pMenuPanelManager.get(), true);
            resetFooter();
            ShowPanel(_newsManager.get(), false);
            SetMineBlur(true, true);
            ResetFade(0.f, 1.f);
            SetPanelAlpha(MenuType::Menu, FadeValue());
            ReportScreen(static_cast<int>(AppLogScreenType::Menu));
            break;
        case MenuType::News:
            SetMineBlur(true, true);
            ResetFade(0.f, 1.f);
            ShowPanel(_newsManager.get(), true);
            SetPanelAlpha(MenuType::News, FadeValue());
            ReportScreen(static_cast<int>(AppLogScreenType::News));
            break;
        case MenuType::Present:
            SetMineBlur(true, true);
            ShowPanel(_newsManager.get(), false);
            ShowPanel(_decoPanelManager.get(), false);
            ResetFade(0.f, 1.f);
            SetPanelAlpha(MenuType::Present, FadeValue());
            ReportScreen(static_cast<int>(AppLogScreenType::Present));
            break;
        case MenuType::Deco:
            SetMineBlur(true, true);
            ShowPanel(_newsManager.get(), false);
            ShowPanel(_presentManager.get(), false);
            ResetFade(0.f, 1.f);
            SetPanelAlpha(MenuType::Deco, FadeValue());
            ReportScreen(static_cast<int>(AppLogScreenType::Deco));
            break;
        case MenuType::Mission:
            LeaveScene(EndType::GoToMission, false);
            break;
        case MenuType::Dig:
            LeaveScene(EndType::GotoDig, false);
            return;
        case MenuType::Bingo:
            LeaveScene(EndType::GoToBingo, false);
            break;
    }
    // Hidden for the mine as well while the fade runs; UpdateMenuFade shows the buttons again when
    // the mine is reached.
    HideHomeButtons(true);
    UpdateHomeBadge();
}

// First half of a switch in two parts: the panel in m_eMenuType fades from 1 to 0, and the target
// is only noted. UpdateMenuFade, or IsChangeMenu when called from outside, then calls _ChangeMenu
// for the second half.
void MainMenu::_FadeOutMenu(MenuType eMenuType) {
    m_eNextMenuType = eMenuType;
    ResetFade(1.f, 0.f);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    _state = Status::MenuFadeOut;
}

void MainMenu::UpdateMenuFade(float ms) {
    if (m_eNextMenuType == MenuType::Shop && m_pShopPanelManager) {
        ShopPanel* shop = m_pShopPanelManager.get();
        // While the shop downloads, nothing below runs and the state stays the same. Success
        // starts the fade that _ChangeMenu left out and clears the page. An error keeps
        // m_eShopMenuType, so that UpdateError can start the same page again.
        if (shop->IsDownload()) {
            if (shop->DownloadProc(ms)) {
                SetMineBlur(true, true);
                ResetFade(0.f, 1.f);
                m_eShopMenuType = ShopMenuType::None;
            } else if (shop->IsDownloadError()) {
                m_eNextMenuType = MenuType::Shop;
                _state = Status::Error;
            }
            return;
        }
    }
    if (m_eNextMenuType == MenuType::MaouRoom && _state == Status::MenuFadeIn &&
        m_pMaouRoomPanelManager) {
        MaouRoomPanel* room = m_pMaouRoomPanelManager.get();
        // The room fades in while it is still loading, and the switch is complete only when both
        // are done. True from IsDownload lets the room go on, the reverse of the shop above, where
        // true means the download is still running.
        if (!(room->IsDownload(ms) && _fadeAnim->IsEndAnimation())) {
            if (room->IsDownloadError()) {
                _state = Status::Error;
            } else {
                _fadeAnim->Process(ms);
                room->SetAlpha(FadeValue());
            }
            return;
        }
    }
    _fadeAnim->Process(ms);
    if (_state == Status::MenuFadeIn) {
        // The room is left out because its alpha was already set in its own branch above.
        if (m_eNextMenuType != MenuType::MaouRoom) SetPanelAlpha(m_eNextMenuType, FadeValue());
    } else {
        // m_eMenuType still names the old panel during a fade-out, so this is the one that
        // vanishes.
        SetPanelAlpha(m_eMenuType, FadeValue());
    }
    BlurManager* blur = BlurManager::Instance();
    // The scene fade, the camera blur and the panel fade must all have ended before panels are
    // hidden and input opens again; otherwise one would be cut off halfway.
    if (Screen::IsFading() || (blur && !blur->IsBlurAnimEnd()) || !_fadeAnim->IsEndAnimation())
        return;
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
    UpdateBoxSort();
    auto hide = [this](std::initializer_list<HomePanel*> panels) {
        for (HomePanel* p : panels) ShowPanel(p, false);
    };
    HomePanel* room = m_pMaouRoomPanelManager.get();
    HomePanel* shop = m_pShopPanelManager.get();
    HomePanel* menu = m_pMenuPanelManager.get();
    HomePanel* news = _newsManager.get();
    HomePanel* present = _presentManager.get();
    HomePanel* deco = _decoPanelManager.get();
    const bool fadingOut = _state == Status::MenuFadeOut;
    switch (m_eNextMenuType) {
        case MenuType::Mine:
            hide({room, shop, menu, present, deco, news});
            SetMineBlur(false, false);
            TalkMaou();
            break;
        case MenuType::MaouRoom:
            hide({shop, menu, present, deco, news});
            // Room, Shop and Menu pass here twice. After the fade-out _ChangeMenu prepares the new
            // panel and the state turns to MenuFadeIn; the early return keeps m_eMenuType on the
            // old panel until the second pass ends.
            if (fadingOut) {
                _ChangeMenu(MenuType::MaouRoom);
                _state = Status::MenuFadeIn;
                return;
            }
            break;
        case MenuType::Shop:
            hide({room, menu, present, deco, news});
            if (fadingOut) {
                _ChangeMenu(MenuType::Shop);
                _state = Status::MenuFadeIn;
                return;
            }
            break;
        case MenuType::Menu:
            hide({shop, room, present, deco});
            // Takes back the SetFadeOut(true) that _ChangeMenu gave the room on its way in.
            if (m_pMaouRoomPanelManager) m_pMaouRoomPanelManager->SetFadeOut(false);
            if (fadingOut) {
                _ChangeMenu(MenuType::Menu);
                _state = Status::MenuFadeIn;
                return;
            }
            break;
        case MenuType::News:
            hide({shop, room, menu});
            ShowPanel(news, true);
            hide({present, deco});
            // The page is asked for only once the panel has finished fading in.
            if (_newsManager) _newsManager->GetURL();
            break;
        case MenuType::Present:
            hide({shop});
            ShowPanel(present, true);
            hide({deco, menu, news});
            break;
        case MenuType::Deco:
            hide({shop, present});
            ShowPanel(deco, true);
            hide({menu, news});
            break;
        default:
            break;
    }
    if (m_eNextMenuType == MenuType::Mine) HideHomeButtons(false);
    _state = Status::Waiting;
    // Changed last, since the fade and ChangeMenu go by the panel still shown. With the state back
    // at Waiting, banner taps are accepted again.
    m_eMenuType = m_eNextMenuType;
}

void MainMenu::UpdateError() {
    DialogBoxManager* box = _dialogBoxManager.Get();
    // Holds the state until the player has closed the error dialog. Without a dialog box the retry
    // starts at once.
    if (box && !box->IsEnd()) return;
    if (box) box->DispOff();
    if (m_eNextMenuType == MenuType::Shop && m_pShopPanelManager) {
        // Back in MenuFadeIn, UpdateMenuFade follows the new download just as it did the first,
        // and a second error leads here again.
        m_pShopPanelManager->DownloadStart(m_eShopMenuType);
        _state = Status::MenuFadeIn;
    } else if (m_eNextMenuType == MenuType::MaouRoom && m_pMaouRoomPanelManager) {
        m_pMaouRoomPanelManager->InitializeDownload();
        m_pMaouRoomPanelManager->ClearErrorDialog();
        _state = Status::MenuFadeIn;
    }
}

// --- Leaving ---

void MainMenu::UpdateEnd() {
    UpdateBoxSort();
    SoundManager* sound = SoundManager::Instance();
    if (sound) sound->CleanMonsterSE();
    switch (m_eEndType) {
        // These exits keep both the music and the room's target phase. The rest, such as title and
        // puzzle, stop the music and reset the phase, so the home starts its own music on the next
        // entry.
        case EndType::GotoMaouRoom:
        case EndType::GotoDig:
        case EndType::GotoGacha:
        case EndType::GoToMission:
        case EndType::GoToBingo:
            break;
        default:
            MaouRoom::m_SMRPTargetPhase = MaouRoomPhase::None;
            if (sound) sound->StopBGM(0.f);
            break;
    }
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    if (m_eEndType == EndType::GotoTitle) ReportScreen(static_cast<int>(AppLogScreenType::Title));
    if (m_eEndType == EndType::GotoPuzzle && TutorialManager::MainTutorialOver())
        if (GlobalVariable* global = GlobalVariable::Instance())
            global->SetDispDungeonMenuMode(DispDungeonMenuMode::Top);
    // Read before m_eEndType is cleared in the next line. An exit without a scene name loads
    // nothing.
    const std::string_view scene = SceneOf(m_eEndType);
    m_eEndType = EndType::None;
    _state = Status::None;
    detoured_ = true;  // the scene is being replaced: nothing more runs here
    if (!scene.empty()) SceneManager::LoadScene(std::string(scene));
}

// --- Operations of the other panels ---

void MainMenu::UpdateHomeBadge() {
    // A panel that exists knows the current count; otherwise the number from the home data is
    // used. The footer's Home button shows the sum: 2 news, 3 presents and 1 decoration give 6.
    const int news = _newsManager ? _newsManager->GetBadgeNum() : newsBadge_;
    const int present = _presentManager ? _presentManager->GetBadgeNum() : presentBadge_;
    const int deco = _decoPanelManager ? _decoPanelManager->GetBadgeNum() : decoBadge_;
    m_pInfoButtonManager.SetBadgeNum(MainMenuItemButton::News, news);
    m_pInfoButtonManager.SetBadgeNum(MainMenuItemButton::Present, present);
    m_pInfoButtonManager.SetBadgeNum(MainMenuItemButton::Deco, deco);
    if (MenuInfoManager* info = _menuInfoManager.Get())
        info->SetBadgeNum(MenuButtonType::Home, news + present + deco);
}

void MainMenu::UpdateBoxSort() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global) return;
    // Saves only when order or type differs from the remembered copy. This runs after each
    // finished panel switch and on leaving, so unchanged settings cost no write.
    if (global->GetBoxSortOrder() == m_iBoxSortOrder && global->GetBoxSortType() == m_iBoxSortType)
        return;
    m_iBoxSortOrder = global->GetBoxSortOrder();
    m_iBoxSortType = global->GetBoxSortType();
    global->SaveSystemData();
}

void MainMenu::ChangeMenu(MenuType eMenuType, ShopMenuType eShopMenuType) {
    // Meant for the buttons of the Menu panel; while any other panel is the current one the call
    // is ignored.
    if (m_eMenuType != MenuType::Menu) return;
    switch (eMenuType) {
        case MenuType::Mine:
            _ChangeMenu(MenuType::Mine);
            // _ChangeMenu has already set the fade from 1 to 0, and m_eMenuType is still Menu, so
            // this state fades the Menu panel away over the mine.
            _state = Status::MenuFadeOut;
            break;
        case MenuType::WorldMap:
        case MenuType::Gacha:
        case MenuType::Dig:
        case MenuType::Bingo:
            // These lead to other scenes, so LeaveScene has set the state and none may be set
            // here.
            _ChangeMenu(eMenuType);
            break;
        default:
            // Kept until the fade-out has ended, when _ChangeMenu hands the page to the shop's
            // DownloadStart.
            m_eShopMenuType = eShopMenuType;
            _FadeOutMenu(eMenuType);
            break;
    }
}

void MainMenu::ChangeMenuShopToGacha() {
    // The shop calls this after buying the end of a dig: the ended slots are collected in
    // the dig, so that is where the player goes (the music keeps playing).
    LeaveScene(EndType::GotoDig, false);
}

void MainMenu::BannerTapCallback(BannerTransitionID transition) {
    // Taps during loading, a fade or an error are dropped, so a banner cannot start a second
    // switch on top of a running one.
    if (_state != Status::Waiting) return;
    // Opens the shop without a fade-out first, going straight to MenuFadeIn. The page must be set
    // before _ChangeMenu, which starts its download.
    auto toShop = [this](ShopMenuType page) {
        m_eShopMenuType = page;
        _ChangeMenu(MenuType::Shop);
        _state = Status::MenuFadeIn;
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    };
    switch (transition) {
        // Where a banner leads is decided by this switch and not by the value's name: Mine opens
        // the gacha, PickTop the shop's Recovery page, GachaPlusTop RewardUp and GachaCompTop
        // MiningEnd.
        case BannerTransitionID::Mine:
            _ChangeMenu(MenuType::Gacha);
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            break;
        case BannerTransitionID::Shop:
            toShop(ShopMenuType::None);
            break;
        case BannerTransitionID::PickTop:
            toShop(ShopMenuType::Recovery);
            break;
        case BannerTransitionID::GachaPlusTop:
            toShop(ShopMenuType::RewardUp);
            break;
        case BannerTransitionID::GachaCompTop:
            toShop(ShopMenuType::MiningEnd);
            break;
        case BannerTransitionID::EventDungeon:
        case BannerTransitionID::DailyDungeon:
            Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            LeaveScene(EndType::GotoPuzzle, true);
            break;
        default:
            break;
    }
}

void MainMenu::LockItemDate(int type, const std::string& timeSpan) {
    if (ItemDateManager* dates = _itemDateManager.Get())
        dates->LockItemDate(static_cast<ItemDateManager::ItemDateType>(type), timeSpan);
}

void MainMenu::UpdateItemDate() {
    if (ItemDateManager* dates = _itemDateManager.Get()) dates->UpdateItemDate();
}

bool MainMenu::IsAdviceWindow() const {
    PuzzleMessage* advice = m_pAdviceWindow.Get();
    return advice && advice->IsProcess();
}

void MainMenu::TalkMaou() {
    bool fix = true;
    // Asked for even without an advice window, so a ranking line is used up and the last line
    // remembered either way.
    const std::string text = _GetMaouText(fix);
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
        advice->Initialize(PuzzleMessage::WindowTypeWorldMap);
        advice->BeginMessage(text, PuzzleMessage::FaceTypeMaou1, fix, kTalkInterval, false);
    }
}

// Shows a new line like TalkMaou, but without initializing the window again first.
void MainMenu::ShowAdviceWindow() {
    bool fix = true;
    const std::string text = _GetMaouText(fix);
    if (PuzzleMessage* advice = m_pAdviceWindow.Get())
        advice->BeginMessage(text, PuzzleMessage::FaceTypeMaou1, fix, kTalkInterval, false);
}

void MainMenu::ShowMaouSadTalk() {
    if (PuzzleMessage* advice = m_pAdviceWindow.Get())
        advice->BeginMessage(Text(kSadTalk), PuzzleMessage::FaceTypeMaou5, true, kTalkInterval,
                             false);
}

// Gives the next line to say and sets bFix, which both callers pass on to BeginMessage: false for
// the ranking line, true for the others.
std::string MainMenu::_GetMaouText(bool& bFix) {
    if (m_iEventRankingclass >= 1 && m_iEventRankingclass <= 8) {
        // Class 1 takes the first title and class 8 the last: class 3 gives 1243 + 3 - 1 = 1245.
        // The class is then set to 0, so the ranking is announced once for each time the home data
        // brings it.
        const std::string title = Text(kRankTitleFirst + m_iEventRankingclass - 1);
        m_iEventRankingclass = 0;
        m_eMaouTextID = kRankTalk;
        bFix = false;
        PuzzleTextResource* texts = PuzzleTextResource::Instance();
        return texts ? texts->GetText(static_cast<TextID>(kRankTalk), title) : std::string();
    }
    std::vector<int> candidates{kTalkFree1, kTalkFree2};
    const int news = _newsManager ? _newsManager->GetBadgeNum() : newsBadge_;
    const int present = _presentManager ? _presentManager->GetBadgeNum() : presentBadge_;
    if (news > 0) candidates.insert(candidates.end(), {kTalkNews1, kTalkNews2});
    if (present > 0) candidates.insert(candidates.end(), {kTalkPresent1, kTalkPresent2});
    if (IsExistLoginBonus() || IsExistSpecialLoginBonus()) candidates.push_back(kTalkLoginBonus);
    int id = m_eMaouTextID;
    // Draws again until the line differs from the last one. This can end because the two free
    // lines are in the list on every call; with nothing else waiting, 1130 is followed by 1131 and
    // the other way round.
    while (id == m_eMaouTextID)
        id = candidates[libdef::g_random.GetI() % static_cast<int>(candidates.size())];
    m_eMaouTextID = id;
    bFix = true;
    return Text(id);
}

void MainMenu::FadeOutDungeon() {
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    LeaveScene(EndType::GotoPuzzle, true);
}

void MainMenu::FadeOutMaouroom() {
    _FadeOutMenu(MenuType::MaouRoom);
    // Ends the current line right away, so it does not stay over the fade to the room.
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
}

void MainMenu::FadeOutShop(ShopMenuType eType) {
    // Must be set by the time the fade-out ends, as the download of the page starts only then.
    m_eShopMenuType = eType;
    _FadeOutMenu(MenuType::Shop);
}

void MainMenu::FadeOutPresent() {
    // The box is prepared before the fade starts. UpdateMenuFade shows the panel itself when the
    // fade is over.
    if (_presentManager) _presentManager->ShowPresentBox();
    _FadeOutMenu(MenuType::Present);
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
}

void MainMenu::FadeOutDeco() {
    if (_decoPanelManager) _decoPanelManager->ShowDecoBox();
    _FadeOutMenu(MenuType::Deco);
}

// More than a question: when a fade-out is running, it carries out the noted switch at once, turns
// the state to MenuFadeIn and returns true. In any other state it changes nothing and returns
// false.
bool MainMenu::IsChangeMenu() {
    if (_state != Status::MenuFadeOut) return false;
    _ChangeMenu(m_eNextMenuType);
    _state = Status::MenuFadeIn;
    return true;
}

// --- The mine's calls ---

bool MainMenu::IsMenuInfoTouch() {
    MenuInfoManager* info = _menuInfoManager.Get();
    return info && info->IsTouch();
}

bool MainMenu::UpdateDecoStatus(int decoId) {
    // Works only from the mine and with a decoration panel built; false tells the caller that
    // nothing was opened.
    if (m_eMenuType != MenuType::Mine || !_decoPanelManager) return false;
    _ChangeMenu(MenuType::Deco);
    // The id has to be handed over before ShowDecoBox, so that the box already has it when it is
    // shown.
    _decoPanelManager->SetOpenDetailDisplayDecoId(decoId);
    _decoPanelManager->ShowDecoBox();
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    _state = Status::MenuFadeIn;
    return true;
}

const MainMenu::LoginBonusInfo* MainMenu::GetLoginBonusInfo() const {
    // Points into this object, so callers should not keep it: the next ApplyHomeData replaces the
    // value. Null means the answer held no bonus.
    return loginBonus_ ? &*loginBonus_ : nullptr;
}

const std::vector<MainMenu::SpecialLoginBonusResponse>* MainMenu::GetSpecialLoginBonusInfo() const {
    // Null when the answer held no list, which differs from a list that is there but empty.
    return specialBonuses_ ? &*specialBonuses_ : nullptr;
}

bool MainMenu::IsExistSpecialLoginBonus() const {
    if (!specialBonuses_) return false;
    // One entry with isClose equal to 1 is enough: values 0 and 1 give true, while a list of zeros
    // or an empty one gives false.
    for (const auto& bonus : *specialBonuses_)
        if (bonus.isClose == 1) return true;
    return false;
}

}  // namespace Qel
