/*
 * Runs the stage selection scene as one state machine, stepped once a frame: world map, dungeon
 * list, stage list, party choice, then the battle or another exit. A screen reports a finished
 * choice through IsEnd; where the next one needs server data, a request goes out, a download state
 * waits, and the answer's callback opens the next panel and sets its state. The map's selected
 * tile is the choice that the later panels build on. The footer's selected button is shared input,
 * so a step that handles it also resets it. A stored entry mode lets the scene open directly on a
 * stage list.
 */
#include "stage_select/Dungeon.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "api/ApiController.h"
#include "api/messages/MessageGetters.h"
#include "core/ConvertClass.h"
#include "core/assets/AssetBundleManager.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "masterdata/EventCsvLoad.h"
#include "puzzle/PuzzleStartData.h"
#include "stage_select/ReviewDialog.h"
#include "stage_select/StageSelectShared.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "title_home/home/FirstReward.h"
#include "title_home/home/HomePanels.h"
#include "title_home/title/TitleScene.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

using namespace StageSelect;

}  // namespace

Dungeon::Dungeon() = default;
Dungeon::~Dungeon() = default;

void Dungeon::Awake() {
    // When this is true, Update returns at once, so _Initialize does not run and this scene
    // requests nothing.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

// Indexed by the state's number, so the names must stay in the order of the State enum; a state
// inserted without its name would shift the log text of those after it. A number outside the table
// gives "?".
std::string_view Dungeon::StateName(State s) {
    static constexpr std::string_view kNames[] = {"None",
                                                  "WorldDownload",
                                                  "FadeIn",
                                                  "WorldMap",
                                                  "DungeonDownload",
                                                  "DungeonSelect",
                                                  "StageSelect",
                                                  "EventSelect",
                                                  "PartyDownload",
                                                  "PartySelect",
                                                  "SendDungeonStart",
                                                  "TutorialDarkStage",
                                                  "TutorialWait",
                                                  "TutorialMaouAdvice",
                                                  "TutorialPushFooterMenuButton",
                                                  "TutorialWaitSendTutorialProgress",
                                                  "Error",
                                                  "FadeOut",
                                                  "End",
                                                  "DebugStageClear"};
    const int i = static_cast<int>(s);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "?";
}

namespace {
// The stage selection's ways out; the other home modes are stored as it leaves, and the
// battle's introduction is loaded with the battle's start data.
constexpr Screen::ExitRow<Dungeon::EndType> kExits[] = {
    {Dungeon::EndType::GotoMainMenu, Screen::Exits::kHome},
    {Dungeon::EndType::GotoMaouRoom, Screen::Exits::kHomeAsSet},
    {Dungeon::EndType::GotoShop, Screen::Exits::kHomeAsSet},
    {Dungeon::EndType::GotoMenu, Screen::Exits::kHomeAsSet},
    {Dungeon::EndType::GotoPuzzle, {Dungeon::kBattleIntroduction}},
    {Dungeon::EndType::GotoDig, Screen::Exits::kDig},
    {Dungeon::EndType::GotoGacha, Screen::Exits::kGacha},
    {Dungeon::EndType::GotoEvent, {WorldMapManager::kEventScene}},
};
}  // namespace

Screen::Exit Dungeon::ExitOf(EndType type) {
    return Screen::ExitOf(kExits, type);
}

std::string_view Dungeon::SceneOf(EndType type) {
    return ExitOf(type).scene;
}

// Without a menu this reads as None, so the Back branches below are simply not taken.
MenuButtonType Dungeon::SelectedButton() const {
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    return info ? info->GetSelectButton() : MenuButtonType::None;
}

void Dungeon::ResetSelection() {
    if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
}

void Dungeon::Update() {
    if (detoured_) return;
    // Compared once per frame, so a state entered and left within one step is not logged. When
    // UpdateFadeIn sets WorldMap and then Error for a full box, the log shows Error alone.
    if (m_eState != beforeState_) {
        eng::Log::Info("Dungeon: state " + std::string(StateName(m_eState)));
        beforeState_ = m_eState;
    }
    // The panels and fades count in milliseconds: a frame of 0.016 seconds becomes 16.
    const float ms = eng::Time::DeltaTime() * 1000.f;
    if (m_eState != State::None)
        if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->Process(ms);
    // A step returns false to keep the footer menu from being processed in this frame; steps
    // without a result leave it on.
    bool footer = true;
    switch (m_eState) {
        case State::None:
            _Initialize();
            break;
        case State::FadeIn:
            UpdateFadeIn();
            break;
        case State::WorldMap:
            footer = UpdateWorldMap(ms);
            break;
        case State::DungeonSelect:
            UpdateDungeonSelect(ms);
            break;
        case State::StageSelect:
            footer = UpdateStageSelect();
            break;
        // Nothing here changes the state. The wait ends when an answer arrives, and until then the
        // step just drives the waiting icon.
        case State::PartyDownload:
        case State::SendDungeonStart:
            if (FadeTask* fade = m_pFadeTask.Get()) fade->UpdateShowIcon();
            break;
        case State::PartySelect:
            footer = UpdatePartySelect();
            break;
        case State::Error:
            footer = UpdateError();
            break;
        case State::FadeOut:
            if (FadeTask* fade = m_pFadeTask.Get()) fade->UpdateShowIcon();
            // End is handled on the following frame. With no fade task there is nothing to wait
            // for, so the state moves on at once instead of hanging.
            if (FadeTask* fade = m_pFadeTask.Get(); !fade || fade->isHide()) m_eState = State::End;
            break;
        case State::End:
            UpdateEnd();
            break;
        case State::TutorialDarkStage:
            UpdateTutorialDarkStage();
            break;
        case State::TutorialWait:
            UpdateTutorialWait(ms);
            break;
        case State::TutorialMaouAdvice:
            UpdateTutorialMaouAdvice();
            break;
        case State::TutorialPushFooterMenuButton:
            UpdateTutorialPushFooterMenuButton();
            break;
        case State::TutorialWaitSendTutorialProgress:
            UpdateTutorialWaitSendTutorialProgress();
            break;
        // WorldDownload and DungeonDownload land here: the land list routine and the dungeon list
        // callback move them on.
        default:
            break;
    }
    UpdateTutorialProgress();
    // Judged by the state after the step, so a step that has just moved to a download or a fade
    // gets no footer processing in that frame. The full-box question keeps the footer when it was
    // asked over the world map, but not over the party choice.
    const bool footerState = m_eState == State::WorldMap || m_eState == State::DungeonSelect ||
                             m_eState == State::StageSelect || m_eState == State::PartySelect ||
                             (m_eState == State::Error && m_eStateBack == State::WorldMap);
    if (footer && footerState) UpdateMenuFotter();
}

// --- Start ---

void Dungeon::_Initialize() {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    m_pFadeTask = FadeTask::Instance();
    if (FadeTask* fade = m_pFadeTask.Get()) {
        fade->Initialize("OverUIRoot/Camera");
        // A fade of zero length covers the screen at once, so the scene is put together out of
        // sight. It is uncovered once the land list, or on a direct entry the dungeon list, has
        // arrived.
        fade->fadeout(0, nullptr);
    }
    eng::GameObject* over = TitleScene::FindPath("OverUIRoot/Camera");
    m_pAdviceWindow = TitleScene::ComponentAt<PuzzleMessage>(over, "AdviceWindow");
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) {
        advice->Initialize(PuzzleMessage::WindowTypeWorldMap);
        advice->EndMessage();
    }
    m_pMenuInfoManager = TitleScene::ComponentAt<MenuInfoManager>(over, "MenuInfomation");
    GlobalVariable* global = GlobalVariable::Instance();
    // The scene's tutorial manager starts afresh: the player info the home or the login
    // left says where the player is.
    if (TutorialManager* tutorial = TutorialManager::Instance();
        tutorial && global && global->GetLoginUserInfo()) {
        const auto& player = *global->GetLoginUserInfo();
        // Player info without a main tutorial state counts as state 0.
        tutorial->SetMainState(
            static_cast<MainTutorialState>(player.GetMainTutorialState().value_or(0)));
        tutorial->SetSubStateList(player.GetSubTutorialState());
    }
    if (MenuInfoManager* info = m_pMenuInfoManager.Get()) {
        info->Initialize(MenuButtonType::Home, m_pAdviceWindow.Get(), true);
        if (global && global->GetLoginUserInfo()) info->InitPlayerInfo(*global->GetLoginUserInfo());
    }
    if (BlurManager* blur = BlurManager::Instance()) {
        blur->Initialize();
        blur->SetCameraBlur("UI Root/Camera");
        blur->SetMaskPanel("UI Root/Camera/WorldPanel/MaskPanel");
    }
    if (eng::GameObject* dialog = over ? over->Find("DialogBox") : nullptr) {
        dialog->SetActive(true);
        m_pDialogBoxMng = dialog->GetComponent<DialogBoxManager>();
        // The dialog box is handed the menu manager, so the menu has to be looked up before this
        // block.
        if (DialogBoxManager* box = m_pDialogBoxMng.Get()) {
            box->Initialize();
            box->SetMenuInfoManager(m_pMenuInfoManager.Get());
        }
    }
    m_pStageNameLabel = TitleScene::ComponentAt<eng::ui::Label>(over, "BgPanel/StageNameLabel");
    if (eng::ui::Label* label = m_pStageNameLabel.Get()) label->SetAlpha(0.f);

    // A scene without the map is logged but not stopped; the steps below test the map pointer
    // before using it.
    m_pWorldMapMng = TitleScene::ComponentAt<WorldMapManager>(
        TitleScene::FindPath("UI Root/Camera"), "WorldPanel/WorldMap");
    if (WorldMapManager* map = m_pWorldMapMng.Get())
        map->Initalize();
    else
        eng::Log::Error("Dungeon: no world map at UI Root/Camera/WorldPanel/WorldMap");

    // The notice and the review question exist only in a visit that began with a first-clear
    // reward waiting.
    FirstRewardDialog* firstReward = nullptr;
    ReviewDialog* review = nullptr;
    if (const PlayerSystemData* data = global ? global->GetSystemData() : nullptr;
        over && data && data->IsExistFirstRewards()) {
        firstReward = FirstRewardDialog::Create(over);
        review = ReviewDialog::Create(over);
    }
    StageSelectPanelMakers& makers = StageSelectPanelMakers::Get();
    // Gives an empty panel pointer when no maker is registered or the host object is absent, so
    // every use of a panel has to test it. The decltype names the maker's return type without
    // calling it. The host is activated before its panel is built, and the context passes on the
    // label, menu and dialogs found above, which is why this comes after them.
    auto make = [&](const auto& maker, const char* host) {
        eng::GameObject* obj = over ? over->Find(host) : nullptr;
        if (!maker || !obj) return decltype(maker(StageSelectPanelContext{})){};
        obj->SetActive(true);
        return maker(StageSelectPanelContext{obj, this, m_pStageNameLabel.Get(),
                                             m_pMenuInfoManager.Get(), m_pDialogBoxMng.Get(),
                                             firstReward, review});
    };
    m_pDungeonMng = make(makers.dungeon, "DungeonPanel");
    m_pStageMng = make(makers.stage, "StagePanel");
    m_pPartyMng = make(makers.party, "PartyPanel");
    // The three panel types differ, and a braced list needs one element type, hence the casts to
    // the common base.
    for (StageSelectPanel* panel : {static_cast<StageSelectPanel*>(m_pDungeonMng.get()),
                                    static_cast<StageSelectPanel*>(m_pStageMng.get()),
                                    static_cast<StageSelectPanel*>(m_pPartyMng.get())})
        if (panel) panel->SetDisp(false);

    if (eng::GameObject* bg = over ? over->Find("BgPanel") : nullptr) {
        m_pBgPanel = bg->GetComponent<eng::ui::Panel>();
        m_pBgTexture = TitleScene::ComponentAt<eng::ui::TextureWidget>(bg, "Texture");
        m_pBgMask = TitleScene::ComponentAt<eng::ui::Sprite>(bg, "Mask");
    }
    if (eng::ui::TextureWidget* texture = m_pBgTexture.Get())
        texture->SetTexture(std::shared_ptr<eng::Texture>());
    // Two keys are enough for a fade from one value to another. Both start at 0 here, so wallpaper
    // and mask are transparent until a daily land is opened.
    m_pBgAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pBgAnim->Reset();
    m_pBgAnim->SetFrame(0, 0.f, 0);
    m_pBgAnim->SetFrame(1, 0.f, 0);
    m_pBgAnim->Process();
    ApplyWallpaper(0.f);

    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_WORLDMAP_1, true, false, 0.f);
    if (TouchIconManager* icon = TouchIconManager::Instance()) {
        icon->SceneInit(over);
        icon->ChangeIcon();
    }
    _DownloadWorldMapData();
    m_eState = State::WorldDownload;
    if (AppLogManager* log = AppLogManager::Instance())
        log->SendChangeScene(AppLogScreenType::WorldMap);
    // Until the tutorial has ended the player must not leave its path, so the footer buttons and
    // the escape button are switched off. UpdateStageSelect turns the footer buttons on again when
    // the stage panel asks for it.
    if (!TutorialEnded()) {
        if (MenuInfoManager* info = m_pMenuInfoManager.Get())
            for (MenuButtonType type :
                 {MenuButtonType::Home, MenuButtonType::Dungeon, MenuButtonType::MaouRoom,
                  MenuButtonType::Dig, MenuButtonType::Gacha, MenuButtonType::Shop,
                  MenuButtonType::Back})
                info->ChengeMenuButtonOff(type);
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
            escape->SetEnableEscape(false);
    }
}

// --- The land list ---

void Dungeon::_DownloadWorldMapData() {
    // Emptied before sending, because the routine below waits for this value to be filled; an old
    // answer would let it pass at once.
    _dungeonLandListApiResponse.reset();
    ++landListSends_;
    // A failure leaves the routine waiting: the error dialog's Retry delivers the answer here.
    ApiController::Send<ApiKind::No::DungeonLandList>(
        [ref = eng::Ref<Dungeon>(this)](LandList& answer) {
            if (Dungeon* self = ref.Get()) self->EndDungeonLandListApiCallback(answer);
        });
    // The waiting icon's timer starts with the request. The routine switches the icon off after
    // both the answer and the event table are in.
    if (FadeTask* fade = m_pFadeTask.Get()) fade->ResetWaitSpriteTimer(0);
    StartRoutine(WaitDungeonLandListApiC());
}

void Dungeon::EndDungeonLandListApiCallback(const LandList& answer) {
    _dungeonLandListApiResponse = answer;
}

// Passes two waits in turn, first for the server's answer and then for the event table, before it
// fills the map. It then picks one of three ways in: a full box, a direct entry to a land, or the
// plain map.
eng::Routine Dungeon::WaitDungeonLandListApiC() {
    while (!_dungeonLandListApiResponse) co_await eng::NextFrame{};
    if (auto* events = Domain::Core::GlobalData::Instance().EventEntity())
        events->UpdateEvents(_dungeonLandListApiResponse->openEventInfos);
    StartRoutine(Domain::Core::EventCsvLoad::LoadCsv());
    while (!Domain::Core::EventCsvLoad::IsLoadEnd()) co_await eng::NextFrame{};
    if (FadeTask* fade = m_pFadeTask.Get()) fade->DisableWaitSprite(0);
    // The server's word that the dark-stage tutorial is due is kept here; only its end is
    // reported.
    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        const auto& lands = *_dungeonLandListApiResponse;
        // Set when the server flags the tutorial, the dark stage is visible and the state is not
        // yet set, so a later land list does not set it a second time.
        if (lands.subtutorialinfo && lands.subtutorialinfo->IsSubTutorialFlag() &&
            lands.IsDarkStageVisible() && !tutorial->IsSubState(TutorialType::SubDarkStageStart))
            tutorial->SetSubState(TutorialType::SubDarkStageStart, true);
    }
    WorldMapManager* map = m_pWorldMapMng.Get();
    if (map) map->SetServerData(*_dungeonLandListApiResponse, DarkMode());
    GlobalVariable* global = GlobalVariable::Instance();
    // A full box takes precedence over a direct entry: the map opens without being started, and
    // UpdateFadeIn asks the question once the screen is visible.
    const bool boxFull =
        global && global->GetLoginUserInfo() && global->GetLoginUserInfo()->IsBoxFull();
    if (boxFull) {
        if (FadeTask* fade = m_pFadeTask.Get()) fade->fadein(kSceneFadeMs, nullptr);
        m_eState = State::FadeIn;
        ResetSelection();
        if (map) {
            map->Reset();
            map->SetStart(false);
        }
        co_return;
    }
    // The stored land number counts from zero while land ids count from one, so LandNo 2 asks for
    // land 3. There is no fade-in here: the screen stays covered until the dungeon list answer has
    // decided what to show.
    if (EntryMode() != DispDungeonMenuMode::Top) {
        MoveStageSelect(PuzzleStartData::LandNo + 1, PuzzleStartData::s_dataKind);
        co_return;
    }
    if (FadeTask* fade = m_pFadeTask.Get()) fade->fadein(kSceneFadeMs, nullptr);
    m_eState = State::FadeIn;
}

void Dungeon::MoveStageSelect(int landID, const std::string& dataKind) {
    WorldMapManager* map = m_pWorldMapMng.Get();
    // An empty data kind is looked up as "0".
    if (map) map->SetSelectWorldItem(landID, dataKind.empty() ? "0" : dataKind);
    WorldMapItem* tile = map ? map->GetSelectWorldMapItem() : nullptr;
    // Dropping the entry mode here matters for later: otherwise the next land chosen by hand would
    // be opened as if the player had just come back from a battle.
    if (!tile) {
        // The land of the last battle is not on the map: open the map itself.
        SetEntryMode(DispDungeonMenuMode::Top);
        if (map) map->Reset();
        if (FadeTask* fade = m_pFadeTask.Get()) fade->fadein(kSceneFadeMs, nullptr);
        m_eState = State::FadeIn;
        return;
    }
    if (m_pDungeonMng) m_pDungeonMng->SetWorldMapItem(tile);
    // The map needs no test of its own here, since a tile was obtained from it.
    map->SetBgSelectWorldItem();
    _DownloadDungeonData(tile->GetWorldID(), tile->GetDarkStage(), tile->GetDataKind());
    m_eState = State::DungeonDownload;
}

void Dungeon::UpdateFadeIn() {
    // Waits until the fade-in has finished, so neither a question nor a tutorial starts over a
    // half-covered screen. Without a fade task it goes straight on.
    if (FadeTask* fade = m_pFadeTask.Get(); fade && !fade->isShow()) return;
    ResetSelection();
    WorldMapManager* map = m_pWorldMapMng.Get();
    if (map) {
        map->Reset();
        map->SetStart(true);
    }
    // Set before the box check, because ShowBoxFullQuestion may replace it with Error. The map,
    // started just above, is then reset and left unstarted behind the question.
    m_eState = State::WorldMap;
    GlobalVariable* global = GlobalVariable::Instance();
    if (global && global->GetLoginUserInfo() && global->GetLoginUserInfo()->IsBoxFull()) {
        ShowBoxFullQuestion(State::WorldMap);
        if (map) {
            map->Reset();
            map->SetStart(false);
        }
    }
    ResetSelection();
    ChooseTutorialOnFadeIn();
}

// The question uses the Error state. The back argument records the screen it was asked from, and
// Update reads it to decide whether the footer still runs.
void Dungeon::ShowBoxFullQuestion(State back) {
    if (DialogBoxManager* box = m_pDialogBoxMng.Get())
        box->InitErrorMessage(std::string(kBoxFullQuestion), 0, "");
    m_eStateBack = back;
    m_eState = State::Error;
    ResetSelection();
}

// --- The world map ---

bool Dungeon::UpdateWorldMap(float ms) {
    ProcessWallpaper(ms);
    WorldMapManager* map = m_pWorldMapMng.Get();
    if (!map) return true;
    // Back counts until the map reports its end; after that the choice already made goes ahead.
    // The press is reset even when the tutorial or a turning map refuses it, so it does not take
    // effect some frames later.
    if (SelectedButton() == MenuButtonType::Back && !map->IsEnd()) {
        ResetSelection();
        if (!TutorialEnded() || map->IsRotation()) return false;
        map->SetEndMode();
        PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        Leave(EndType::GotoMainMenu, true);
        return true;
    }
    if (!map->IsEnd()) return true;
    WorldMapItem* tile = map->GetSelectWorldMapItem();
    if (!tile) return true;
    Blur(true);
    // An event tile has no dungeon list here: the scene fades out and leaves for the event scene,
    // so nothing is requested.
    if (tile->GetWorldType() == WorldType::World_Event) {
        PlaySe(SE_PUZZLE::SE_MENU_OK);
        if (FadeTask* fade = m_pFadeTask.Get()) {
            fade->fadeout(kSceneFadeMs, nullptr);
            fade->ResetWaitSpriteTimer(0);
        }
        m_eState = State::FadeOut;
        m_eEndType = EndType::GotoEvent;
        return true;
    }
    if (m_pDungeonMng) {
        m_pDungeonMng->SetWorldMapItem(tile);
        // Hidden until the answer has filled it, so the entries of a land visited earlier do not
        // show.
        m_pDungeonMng->SetDisp(false);
    }
    _DownloadDungeonData(tile->GetWorldID(), tile->GetDarkStage(), tile->GetDataKind());
    m_eState = State::DungeonDownload;
    return true;
}

// --- The dungeon list ---

void Dungeon::_DownloadDungeonData(int landID, bool darkStage, const std::string& dataKind) {
    // The request carries its fields as text: land 3 on the dark stage goes out as "3" and "1".
    // The caller sets DungeonDownload; EndApiDungeonList decides where to go from there.
    API::Request::Dungeon::DungeonListApiRequest body;
    body.landid = std::to_string(landID);
    body.darkstageflg = darkStage ? "1" : "0";
    body.datakind = dataKind;
    // A failure keeps the state waiting behind the error dialog until an answer comes.
    ApiController::Send<ApiKind::No::DungeonList>(
        body, [ref = eng::Ref<Dungeon>(this)](DungeonList& answer) {
            if (Dungeon* self = ref.Get()) self->EndApiDungeonList(answer);
        });
    if (FadeTask* fade = m_pFadeTask.Get()) fade->ResetWaitSpriteTimer(0);
}

// A true result also guarantees a selected tile.
bool Dungeon::IsDailyTile() const {
    WorldMapManager* map = m_pWorldMapMng.Get();
    WorldMapItem* tile = map ? map->GetSelectWorldMapItem() : nullptr;
    return tile && tile->GetDailyType() != DailyType::None;
}

// Decides what follows the list, in order of priority: the dark-stage tutorial, then the stored
// entry mode, then the ordinary list. The first two can open a stage list directly; a land with
// nothing open returns to the map.
void Dungeon::EndApiDungeonList(const DungeonList& answer) {
    if (FadeTask* fade = m_pFadeTask.Get()) fade->DisableWaitSprite(0);
    _dungeonListApiResponse = answer;
    if (m_pDungeonMng) m_pDungeonMng->SetServerData(answer, DarkMode());
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        global->SetLoginUserInfo(answer.playerinfo);
        MenuInfoManager* info = m_pMenuInfoManager.Get();
        if (info && answer.playerinfo) info->InitPlayerInfo(*answer.playerinfo);
    }
    WorldMapManager* map = m_pWorldMapMng.Get();
    WorldMapItem* tile = map ? map->GetSelectWorldMapItem() : nullptr;
    // The picture is cleared and made transparent first, so a land without a daily type does not
    // show the wallpaper of the one before it.
    if (eng::ui::TextureWidget* texture = m_pBgTexture.Get())
        texture->SetTexture(std::shared_ptr<eng::Texture>());
    ApplyWallpaper(0.f);
    if (IsDailyTile())
        if (eng::ui::TextureWidget* texture = m_pBgTexture.Get())
            texture->SetTexture(eng::Assets::LoadTexture(
                std::string(WorldMapItem::kPictureFolder) + "wallpaper_week" +
                TwoDigits(static_cast<int>(tile->GetDailyType()))));
    ResetSelection();

    SetTutorialDarkStage();
    const bool darkTutorial = IsDarkStageTutorialDue();
    // Kept in a local because the stored mode is set back to Top further down, while the later
    // branches still need to know how the scene was entered.
    const DispDungeonMenuMode mode = EntryMode();
    bool selected = false;
    bool isNextDungeon = false;
    DungeonListPanel* list = m_pDungeonMng.get();
    if (darkTutorial && list) {
        const auto& info = *_dungeonLandListApiResponse->subtutorialinfo;
        selected = list->SetNewDungeonSelect(info.DungeonID(), info.StageID());
    } else if (mode != DispDungeonMenuMode::Top && list) {
        // All three stored numbers count from zero and the lists count from one, so dungeon 0,
        // stage 4 is looked up as dungeon 1, stage 5.
        const int land = PuzzleStartData::LandNo + 1, dungeon = PuzzleStartData::DungeonNo + 1,
                  stage = PuzzleStartData::StageNo + 1;
        const std::string& dataKind = PuzzleStartData::s_dataKind;
        switch (mode) {
            case DispDungeonMenuMode::LastStage:
                // The last dungeon gone from the list: the list opens the ordinary way.
                selected = list->SetDungeonSelect(dungeon);
                break;
            case DispDungeonMenuMode::NewStage:
                selected = list->SetNewDungeonSelect(dungeon, stage);
                break;
            case DispDungeonMenuMode::NextStage: {
                const bool isNextNewWorld =
                    map && map->IsNextNewWorldItem(land, dungeon, stage, dataKind);
                isNextDungeon =
                    list->SetNextDungeonSelect(land, dungeon, stage, dataKind, isNextNewWorld);
                eng::Log::Info(fmt::format(
                    "DispDungeonMenuMode.NextStage : isNextNewWorld = {}, isNextDungeon = {}",
                    isNextNewWorld, isNextDungeon));
                // A new land with no further dungeon in this one sends the player to the map,
                // where the new land is. In each other case this branch counts as selected, and
                // isNextDungeon then decides between reloading the list and opening the stage
                // list.
                if (isNextNewWorld && !isNextDungeon) {
                    MoveWorldMapSelect();
                    return;
                }
                selected = true;
                break;
            }
            default:
                break;
        }
    }
    // The entry mode works once. Left in place, it would steer the next land the player opens.
    if (mode != DispDungeonMenuMode::Top) SetEntryMode(DispDungeonMenuMode::Top);
    if (selected) {
        if (FadeTask* fade = m_pFadeTask.Get()) fade->fadein(kSceneFadeMs, nullptr);
        Blur(true);
        if (map) map->SetStart(true);
        if (isNextDungeon) {
            // The map still holds the tile and reports it chosen, so the next frame asks
            // for this land's list again and it opens with the new dungeon.
            m_eState = State::WorldMap;
            return;
        }
        OpenStageList();
        // The dark-stage tutorial's messages play over the stage list it opened.
        if (darkTutorial) MoveTutorialDarkStage();
        ChooseTutorialOnEntryPath();
        // The stage list's step does not advance the wallpaper animation, so a fade started here
        // would stand still. Both keys are set to 1 to show the wallpaper in full at once.
        if (IsDailyTile()) {
            m_pBgAnim->Reset();
            m_pBgAnim->SetFrame(0, 1.f, 0);
            m_pBgAnim->SetFrame(1, 1.f, 0);
            m_pBgAnim->Process();
            ApplyWallpaper(1.f);
        }
        return;
    }
    // Checked after the entry modes, so it covers both an ordinary choice and an entry mode that
    // found nothing to open.
    if (!HasOpenDungeon(answer)) {
        // Nothing to choose: the list would wait with no entry, so the map takes over again.
        eng::Log::Warning(fmt::format(
            "dungeon_list: land {} has no open dungeon",
            map && map->GetSelectWorldMapItem() ? map->GetSelectWorldMapItem()->GetWorldID() : 0));
        MoveWorldMapSelect();
        return;
    }
    if (mode != DispDungeonMenuMode::Top) {
        // An entry mode that found nothing to open still needs the screen shown.
        if (FadeTask* fade = m_pFadeTask.Get()) fade->fadein(kSceneFadeMs, nullptr);
        Blur(true);
        if (map) map->SetStart(true);
    }
    if (list) {
        list->StartMoveAnimation();
        list->SetDisp(true);
    }
    m_eState = State::DungeonSelect;
    // The fade started here is advanced by UpdateDungeonSelect, frame by frame.
    if (IsDailyTile()) WallpaperFade(0.f, 1.f);
    if (!TutorialEnded() && map) map->HideTutorialGuide();
}

// An absent list and an empty one both count as having nothing open.
bool Dungeon::HasOpenDungeon(const DungeonList& answer) {
    if (!answer.dungeonlist) return false;
    return std::any_of(answer.dungeonlist->begin(), answer.dungeonlist->end(),
                       [](const auto& d) { return d.IsOpenFlag(); });
}

// Reached from a choice in the dungeon list and from a direct entry. It needs no request: the
// stages come with the dungeon item selected in the list.
void Dungeon::OpenStageList() {
    WorldMapManager* map = m_pWorldMapMng.Get();
    if (StageListPanel* stages = m_pStageMng.get()) {
        stages->SetWorldMapItem(map ? map->GetSelectWorldMapItem() : nullptr);
        stages->SetDungeonItem(m_pDungeonMng ? m_pDungeonMng->GetSelectDungeonItem() : nullptr,
                               DarkMode());
        stages->SetDisp(true);
        stages->StartMoveAnimation();
    }
    m_eState = State::StageSelect;
}

// Returns to the map from an answer that leaves nothing to choose. The screen may still be covered
// from the scene's start, so this also fades in and drops the entry mode, which the ordinary way
// back in BackToWorldMap does not need.
void Dungeon::MoveWorldMapSelect() {
    SetEntryMode(DispDungeonMenuMode::Top);
    if (FadeTask* fade = m_pFadeTask.Get()) fade->fadein(kSceneFadeMs, nullptr);
    if (IsDailyTile()) WallpaperFade(1.f, 0.f);
    if (m_pDungeonMng) m_pDungeonMng->FadeOut();
    Blur(false);
    WorldMapManager* map = m_pWorldMapMng.Get();
    if (WorldMapItem* tile = map ? map->GetSelectWorldMapItem() : nullptr)
        tile->StartNotSelectAnim();
    if (map) {
        map->Reset();
        map->SetStart(true);
    }
    m_eState = State::WorldMap;
}

// Leaves the state to the caller, which sets it after this returns.
void Dungeon::BackToWorldMap(StageSelectPanel* front) {
    if (front) front->FadeOut();
    WorldMapManager* map = m_pWorldMapMng.Get();
    WorldMapItem* tile = map ? map->GetSelectWorldMapItem() : nullptr;
    if (tile && IsDailyTile()) WallpaperFade(1.f, 0.f);
    Blur(false);
    if (tile) tile->StartNotSelectAnim();
    if (map) map->Reset();
}

void Dungeon::UpdateDungeonSelect(float ms) {
    ProcessWallpaper(ms);
    DungeonListPanel* list = m_pDungeonMng.get();
    // While the list reports a pending Back of its own, the press is neither handled nor cleared
    // here.
    if (SelectedButton() == MenuButtonType::Back && !(list && list->IsBackPending())) {
        ResetSelection();
        if (!TutorialEnded()) return;
        PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        // The hero window lies over the list, so the first Back closes just the window and a
        // second one leaves the list.
        if (list && list->IsHeroListWindow()) {
            list->CloseHeroListWindow();
            return;
        }
        BackToWorldMap(list);
        m_eState = State::WorldMap;
        return;
    }
    // A Back held while the list leaves after a choice is dropped with the selection.
    if (!list || !list->IsEnd()) return;
    OpenStageList();
    ResetSelection();
}

// --- The stage list ---

bool Dungeon::UpdateStageSelect() {
    // While the dark-stage tutorial holds the stage list, Back and stage choices are not read and
    // the footer stays off.
    if (m_bTutorialDarkStage) {
        if (CheckTutorialDarkStage(true)) MoveTutorialDarkStage();
        return false;
    }
    StageListPanel* stages = m_pStageMng.get();
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    if (stages && stages->IsFooterBtnOn()) {
        // The request is cleared as it is taken, so the buttons are switched on once rather than
        // in each frame.
        stages->ResetFooterBtnOn();
        if (info) {
            // Walks the enum's numbers from Home to Shop, so a button type added between them is
            // switched on as well. Back is handled on its own after the loop.
            for (int b = static_cast<int>(MenuButtonType::Home);
                 b <= static_cast<int>(MenuButtonType::Shop); ++b)
                info->ChangeMenuButtonOn(static_cast<MenuButtonType>(b));
            info->ChangeMenuButtonOn(MenuButtonType::Back);
        }
    }
    // Once a stage has been chosen, Back no longer counts here and the way to the party choice
    // goes on.
    if (SelectedButton() == MenuButtonType::Back && !(stages && stages->IsEnd())) {
        ResetSelection();
        if (!TutorialEnded()) return true;
        PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        if (stages) stages->FadeOut();
        if (DungeonListPanel* list = m_pDungeonMng.get()) {
            // The dungeon list still holds its data, so going back resets and shows it without
            // asking the server again.
            list->Reset();
            list->StartMoveAnimation();
            list->SetLandName();
            list->SetDisp(true);
        }
        m_eState = State::DungeonSelect;
        return true;
    }
    if (!stages || !stages->IsEnd()) return true;
    ResetSelection();
    // The party panel stays hidden until its own answer fills it.
    if (m_pPartyMng) m_pPartyMng->SetDisp(false);
    _DownloadPartyData();
    m_eState = State::PartyDownload;
    return true;
}

// --- The party choice ---

void Dungeon::_DownloadPartyData() {
    ApiController::Send<ApiKind::No::PartyList>([ref = eng::Ref<Dungeon>(this)](PartyList& answer) {
        if (Dungeon* self = ref.Get()) self->EndPartyListApiCallback(answer);
    });
    if (FadeTask* fade = m_pFadeTask.Get()) fade->ResetWaitSpriteTimer(0);
}

// Hands the panel the party data together with the land, dungeon and stage chosen on the way. Each
// of the three is null when its source is absent.
void Dungeon::EndPartyListApiCallback(const PartyList& answer) {
    if (FadeTask* fade = m_pFadeTask.Get()) fade->DisableWaitSprite(0);
    _partyListApiResponse = answer;
    WorldMapManager* map = m_pWorldMapMng.Get();
    if (PartyChoicePanel* party = m_pPartyMng.get()) {
        party->SetDisp(true);
        party->SetServerData(answer, map ? map->GetSelectWorldMapItem() : nullptr,
                             m_pDungeonMng ? m_pDungeonMng->GetSelectDungeonItem() : nullptr,
                             m_pStageMng ? m_pStageMng->GetSelectStageItem() : nullptr);
        party->StartMoveAnimation();
    }
    m_eState = State::PartySelect;
    ResetSelection();
    // The tutorial's pointer on the stage list has done its work once the party choice is open.
    if (!TutorialEnded() && m_pStageMng) m_pStageMng->HideTutorialGuide();
}

bool Dungeon::UpdatePartySelect() {
    PartyChoicePanel* party = m_pPartyMng.get();
    // Back is taken while the panel is waiting for input. At other times, such as after the choice
    // is made, the press is not handled by this branch.
    if (SelectedButton() == MenuButtonType::Back && party && !party->IsEnd() &&
        party->IsWaiting()) {
        ResetSelection();
        if (!TutorialEnded()) return true;
        PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        // An open item list is closed first, and the party choice itself stays.
        if (party->IsShowItemList()) {
            party->CloseItemList();
            return true;
        }
        party->FadeOut();
        if (StageListPanel* stages = m_pStageMng.get()) {
            stages->Reset();
            stages->StartMoveAnimation();
            stages->SetDisp(true);
        }
        m_eState = State::StageSelect;
        return true;
    }
    if (!party || !party->IsEnd()) return true;
    ResetSelection();
    // The box is checked again before the battle starts, this time from the dungeon list's answer.
    // When it is full, the question replaces the start request, and PartySelect is recorded as the
    // screen behind it.
    if (_dungeonListApiResponse && _dungeonListApiResponse->IsBoxFull()) {
        PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        ShowBoxFullQuestion(State::PartySelect);
        return false;
    }
    _SendDungeonStart();
    return true;
}

// --- The daily land's wallpaper ---

float Dungeon::WallpaperValue() const {
    return m_pBgAnim ? m_pBgAnim->GetNowValue() : 0.f;
}

// The first key's time is the length of the fade, and the last key needs none. Applying the start
// value at once keeps the widgets from showing the previous fade's alpha until the next step; a
// fade in goes from 0 to 1, a fade out from 1 to 0.
void Dungeon::WallpaperFade(float from, float to) {
    m_pBgAnim->Reset();
    m_pBgAnim->SetFrame(0, from, libdef::FADE_TIME);
    m_pBgAnim->SetFrame(1, to, 0);
    m_pBgAnim->SetForward();
    m_pBgAnim->Resume();
    ApplyWallpaper(from);
}

void Dungeon::ProcessWallpaper(float ms) {
    // A finished animation is left alone, so the last applied alpha stays on the widgets.
    if (!m_pBgAnim || m_pBgAnim->IsEndAnimation()) return;
    m_pBgAnim->Process(ms);
    ApplyWallpaper(m_pBgAnim->GetNowValue());
}

// Moves picture and mask together. The mask gets a fixed share of the value: at 0.5 the picture
// has alpha 0.5 and the mask half of kMaskShare.
void Dungeon::ApplyWallpaper(float value) {
    if (eng::ui::TextureWidget* texture = m_pBgTexture.Get()) texture->SetAlpha(value);
    if (eng::ui::Sprite* mask = m_pBgMask.Get()) mask->SetAlpha(value * kMaskShare);
}

}  // namespace Qel
