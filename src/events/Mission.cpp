/*
 * Runs the mission scene as a state machine that Update steps once a frame. The first frame builds
 * the screen and sends the list request; its answer moves the state on through the fade to
 * Waiting, where footer presses are read. A receive request leaves Waiting until its answer has
 * been applied, and an open recipe dialog holds it back further. Every exit goes through Leave,
 * then FadeOut until the screen is covered, then End. Touches are held from each request until its
 * callback, whether it succeeded or not.
 */
#include "events/Mission.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/ApiController.h"
#include "core/CRandom.h"
#include "core/TextID.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/sound/SoundManager.h"
#include "domain/GlobalData.h"
#include "domain/MissionEntity.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "events/MissionPanelManager.h"
#include "title_home/home/FadeDialog.h"
#include "title_home/home/MinePanelManager.h"
#include "title_home/title/TitleScene.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/RecipeReleaseDialog.h"
#include "ui/SceneRoot.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;
using Screen::PlaySe;

// The page stored with home modes that have no shop page of their own.
enum class ShopPage : int { None = 0 };

// Stores which home mode the next scene opens in. Leave runs this before it starts the scene
// change.
void SetHomeEntry(DispMenuMode mode, int shopPage) {
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispMenuMode(mode, shopPage);
}

// A text of the advice window: double quotes dropped, "\n" as typed in the tables a break.
std::string Cleaned(std::string text) {
    // Quotes go first, so a backslash and an n that a quote kept apart count as a break in the
    // loop below.
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    // Each typed pair of characters shrinks to one, so the search goes on one past the new break.
    // In a\nb\nc the first pair is found at 1 and the second, after the shift, at 3.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

// Defined here and not in the header, because the unique_ptr member needs the full AnimationProc
// type to destroy it and the header only declares that class.
Mission::Mission() = default;
Mission::~Mission() = default;

void Mission::DescribeProperties(eng::PropertyTable& t) {
    // These three references come from the layout. The header, advice window and dialog box are
    // filled in by Start0 instead.
    t.Ref("missionPanelManager", &Mission::_missionPanelManager);
    t.Ref("minePanelManager", &Mission::_minePanelManager);
    t.Ref("recipeReleaseDialogTemplate", &Mission::_recipeReleaseDialogTemplate);
}

// Update tests this flag before anything else, so a detoured scene never reaches Start0 and sends
// no request.
void Mission::Awake() {
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

namespace {
// The mission list's ways out; the other home modes are stored as it leaves.
constexpr Screen::ExitRow<Mission::EndType> kExits[] = {
    {Mission::EndType::GotoMainMenu, Screen::Exits::kHome},
    {Mission::EndType::GotoPuzzle, Screen::Exits::kWorldMap},
    {Mission::EndType::GotoMaouRoom, Screen::Exits::kHomeAsSet},
    {Mission::EndType::GotoDig, Screen::Exits::kDig},
    {Mission::EndType::GotoGacha, Screen::Exits::kGacha},
    {Mission::EndType::GotoShop, Screen::Exits::kHomeAsSet},
    {Mission::EndType::GotoMenu, Screen::Exits::kHomeAsSet},
    {Mission::EndType::GotoPresent, Screen::Exits::kHomeAsSet},
};
// The footer's ways out; the stages and the shop have their own leaving steps.
constexpr Screen::FooterExit<Mission::EndType> kFooterExits[] = {
    {MenuButtonType::Back, Mission::EndType::GotoMainMenu, DispMenuMode::Mine, false},
    {MenuButtonType::Home, Mission::EndType::GotoMainMenu, DispMenuMode::Mine},
    {MenuButtonType::MaouRoom, Mission::EndType::GotoMaouRoom, DispMenuMode::MaouRoom},
    {MenuButtonType::Dig, Mission::EndType::GotoDig, DispMenuMode::Dig},
    {MenuButtonType::Gacha, Mission::EndType::GotoGacha, DispMenuMode::Gacha},
};
}  // namespace

std::string_view Mission::SceneOf(EndType type) {
    // Reads the same table as Leave, so the name given here cannot drift from the exit taken.
    return Screen::ExitOf(kExits, type).scene;
}

void Mission::Update() {
    if (detoured_) return;
    const float ms = eng::Time::DeltaTime() * 1000.f;
    FadeTask* fade = _fadeTask.Get();
    switch (_state) {
        // Start0 ends by setting Download, so this case runs for one frame only. Download itself
        // has no case: it falls to default and waits for the answer.
        case State::None:
            Start0();
            break;
        case State::MissionLoading:
        case State::MissionGetLoading:
            if (fade) fade->UpdateShowIcon();
            break;
        // Lasts a single frame: the mine map is blurred and the music started while the screen is
        // still covered, then the fade in begins.
        case State::Lording:
            if (MinePanelManager* mine = _minePanelManager.Get()) mine->SetBlur(true);
            if (SoundManager* sound = SoundManager::Instance())
                sound->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_MAOUROOM, true, false, 0.f);
            _state = State::MenuFadeIn;
            if (fade) fade->fadein(kSceneFadeMs, nullptr);
            break;
        case State::Waiting:
            UpdateWaiting(ms);
            break;
        case State::MenuFadeIn:
        case State::MenuFadeOut:
            UpdateMenuFade(ms);
            break;
        case State::FadeIn:
            if (!Screen::IsFading()) _state = State::Waiting;
            break;
        // The scene change must wait for full cover, or the switch would be visible.
        case State::FadeOut:
            if (root_.Covered()) _state = State::End;
            break;
        // A dialog that no longer exists counts as closed; otherwise the scene would stay in this
        // state for good.
        case State::RecipeReleaseWait:
            if (auto* dialog = _recipeReleaseDialog.Get(); !dialog || dialog->IsEndClose())
                _state = State::Waiting;
            break;
        case State::Error:
            // A missing dialog box counts as ended, for the same reason. The panel's load state is
            // cleared together with the scene's own state.
            if (DialogBoxManager* box = _dialogBoxManager.Get(); !box || box->IsEnd()) {
                if (box) box->DispOff();
                _state = State::Waiting;
                if (MissionPanelManager* panel = _missionPanelManager.Get())
                    panel->SetLoadState(MissionPanelManager::MissionLoadState::None);
            }
            break;
        case State::End:
            UpdateEnd();
            break;
        default:
            break;
    }
}

// --- Start ---

void Mission::Start0() {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    _fadeTask = FadeTask::Instance();
    if (FadeTask* fade = _fadeTask.Get()) {
        fade->Initialize("OverUIRoot/Camera");
        // Zero duration covers the screen at once, so the building below is not seen. The matching
        // fadein comes in Lording, after the answer.
        fade->fadeout(0, nullptr);
    }
    // Must come before SetMissionText below: BeginAdvice silently drops its text while the advice
    // window reference is empty.
    SceneFrame frame = SetUpSceneFrame();
    _adviceWindowMessage = frame.advice;
    _menuInfoManager = frame.header;
    _dialogBoxManager = frame.dialog;
    _fadeAnimationProc = MakePanelFade();
    // Set up here but advanced only by UpdateMenuFade, so the panel's fade makes no progress while
    // the list is being loaded.
    StartPanelFade(*_fadeAnimationProc, 0.f, 1.f);
    if (BlurManager* blur = BlurManager::Instance()) {
        blur->Initialize();
        blur->SetCameraBlur("UI Root/Camera");
        blur->SetMaskPanel("UI Root/Camera/MinePanel/MaskPanel");
        blur->BlurFadeIn(libdef::FADE_TIME);
    }
    SetMissionText();
    if (FadeTask* fade = _fadeTask.Get()) fade->ShowCircleSprite(true);
    if (MinePanelManager* mine = _minePanelManager.Get()) mine->Initialize(nullptr);
    if (FadeTask* fade = _fadeTask.Get()) {
        fade->UpdateShowIcon();
        fade->DisableWaitSprite(0);
    }
    // The callbacks hold a Ref and test it, so an answer that arrives after this component is gone
    // is ignored.
    auto ref = eng::Ref<Mission>(this);
    ApiController::Send<ApiKind::No::MissionData>(
        [ref](MissionDataAnswer& answer) {
            if (Mission* self = ref.Get()) self->EndApiMissionData(&answer);
        },
        [ref] {
            if (Mission* self = ref.Get()) self->EndApiMissionData(nullptr);
        });
    _touchHold.Take();
    // The list shows only after the answer; a failure waits here for the error dialog's Retry.
    _state = State::Download;
}

// Called with null on failure. That path only gives touches back, and the state stays Download so
// that a later successful answer can still carry on from there.
void Mission::EndApiMissionData(const MissionDataAnswer* answer) {
    _touchHold.Release();
    if (!answer) return;
    if (FadeTask* fade = _fadeTask.Get()) fade->DisableWaitSprite(0);
    // The entity is filled before the panel is initialized below, so the panel finds the missions
    // in place when it is built.
    if (auto* entity = Domain::Core::GlobalData::Instance().MissionEntity()) {
        entity->SetMissions(answer->dataMissions);
        entity->SetMasterMissions();
    }
    // The panel is initialized once; a further answer renews the entity's missions but does not
    // build the panel again.
    if (MissionPanelManager* panel = _missionPanelManager.Get(); !panel)
        eng::Log::Error("Mission: no mission panel in the layout");
    else if (!panel->IsInitialized())
        panel->Initialize(this);
    if (MinePanelManager* mine = _minePanelManager.Get()) {
        mine->MonsterMake();
        mine->SetGachaScene(true);
    }
    // Only a scene still waiting for its list moves on, so an answer in another state cannot throw
    // it back to the opening fade.
    if (_state == State::Download) _state = State::Lording;
}

void Mission::UpdateMenuFade(float ms) {
    if (_fadeAnimationProc) _fadeAnimationProc->Process(ms);
    BlurManager* blur = BlurManager::Instance();
    // The screen fade, the blur and the panel fade must all have ended before the screen becomes
    // usable. A missing blur manager or animation counts as finished.
    if (Screen::IsFading() || (blur && !blur->IsBlurAnimEnd()) ||
        (_fadeAnimationProc && !_fadeAnimationProc->IsEndAnimation()))
        return;
    // Drops a footer press made during the fade, which UpdateWaiting would otherwise act on in its
    // first frame.
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
    if (MinePanelManager* mine = _minePanelManager.Get()) mine->SetBlur(false);
    _state = State::Waiting;
    eng::Log::Info("Mission: list shown");
}

// --- The idle screen and the footer ---

void Mission::UpdateWaiting(float ms) {
    // Mission advances the advice text and the mine map in this state only, so they stand still
    // during fades and requests.
    if (PuzzleMessage* advice = _adviceWindowMessage.Get()) advice->Process(ms);
    if (MinePanelManager* mine = _minePanelManager.Get()) mine->Process(ms);
    MenuInfoManager* info = _menuInfoManager.Get();
    const MenuButtonType button = info ? info->GetSelectButton() : MenuButtonType::None;
    // A missing header reads as None and returns here, so info is not null below.
    if (button == MenuButtonType::None) return;
    // Cleared before acting, so one press is handled once.
    info->ResetSelectButton();
    Screen::HideWaitIcon(0);
    if (DialogBoxManager* box = _dialogBoxManager.Get(); box && box->IsShowing()) box->DispOff();
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    // The dungeon and shop buttons have no row in kFooterExits and are handled first. A button in
    // neither place is used up and the scene stays in Waiting.
    if (button == MenuButtonType::Dungeon)
        FadeOutToDungeon();
    else if (button == MenuButtonType::Shop)
        FadeOutToShop(static_cast<int>(ShopPage::None));
    else if (const auto* exit = Screen::FooterExitOf(kFooterExits, button))
        FadeOut(exit->end, exit->mode, exit->ok);
}

void Mission::Leave(EndType endType, bool isPlaySeOk, const std::function<void()>& before) {
    if (MenuInfoManager* info = _menuInfoManager.Get()) info->ResetSelectButton();
    if (PuzzleMessage* advice = _adviceWindowMessage.Get()) advice->EndMessage();
    PlaySe(isPlaySeOk ? SE_PUZZLE::SE_MENU_OK : SE_PUZZLE::SE_MENU_CANCEL);
    // Runs before root_.Leave, so the home mode is already stored when the scene change begins. An
    // empty function is allowed.
    if (before) before();
    _endType = endType;
    // Hands over the destination and starts covering the screen. Nothing is switched yet: Update
    // watches Covered and calls UpdateEnd later.
    root_.Leave(Screen::ExitOf(kExits, endType), kSceneFadeMs);
    _state = State::FadeOut;
}

void Mission::FadeOut(EndType endType, DispMenuMode dispMenuMode, bool isPlaySeOk) {
    Leave(endType, isPlaySeOk,
          [dispMenuMode] { SetHomeEntry(dispMenuMode, static_cast<int>(ShopPage::None)); });
}

void Mission::FadeOutToDungeon() {
    // Stores no home mode, since this exit leads to the world map; its own step is to stop the
    // music.
    Leave(EndType::GotoPuzzle, true, [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(1.f);
    });
}

void Mission::FadeOutToShop(int shopMenuType) {
    // The page is both kept in the member and captured by the lambda for the home entry. The
    // footer passes 0, while other callers may name a page.
    _shopMenuType = shopMenuType;
    Leave(EndType::GotoShop, true,
          [shopMenuType] { SetHomeEntry(DispMenuMode::Shop, shopMenuType); });
}

void Mission::UpdateEnd() {
    // From here GetEndType no longer tells the destination. The change does not depend on it,
    // because root_ received its exit row in Leave.
    _endType = EndType::End;
    root_.Go();
}

// --- Receiving ---

void Mission::SendGet(int kind, int value) {
    // All three receive kinds share one answer handler, so results are applied alike. The value is
    // a mission id for the single kind and a mission type for the other two; any unlisted kind is
    // sent as the last one.
    auto ref = eng::Ref<Mission>(this);
    auto onAnswer = [ref](MissionGetAnswer& answer) {
        if (Mission* self = ref.Get()) self->EndApiMissionGet(&answer);
    };
    auto onFailure = [ref] {
        if (Mission* self = ref.Get()) self->EndApiMissionGet(nullptr);
    };
    using Req = API::Request::Mission::MissionGetRequestParam;
    using ReqAll = API::Request::Mission::MissionGetAllRequestParam;
    using ReqElse = API::Request::Mission::MissionGetElseAllRequestParam;
    if (kind == static_cast<int>(ApiKind::No::MissionGet))
        ApiController::Send<ApiKind::No::MissionGet>(Req{value}, onAnswer, onFailure);
    else if (kind == static_cast<int>(ApiKind::No::MissionGetAll))
        ApiController::Send<ApiKind::No::MissionGetAll>(ReqAll{value}, onAnswer, onFailure);
    else
        ApiController::Send<ApiKind::No::MissionGetElseall>(ReqElse{value}, onAnswer, onFailure);
    _touchHold.Take();
    // While this state lasts Update only refreshes the wait icon, so footer presses are not acted
    // on until the answer is handled.
    _state = State::MissionGetLoading;
}

void Mission::MissionGetLoading(int missionId) {
    SendGet(static_cast<int>(ApiKind::No::MissionGet), missionId);
}

void Mission::MissionGetAllLoading(int missionType) {
    SendGet(static_cast<int>(ApiKind::No::MissionGetAll), missionType);
}

void Mission::MissionGetElseAllLoading(int missionType) {
    SendGet(static_cast<int>(ApiKind::No::MissionGetElseall), missionType);
}

// The touch hold and the panel's load state are undone before the null test, so a failed request
// releases both as well.
void Mission::EndApiMissionGet(const MissionGetAnswer* answer) {
    _touchHold.Release();
    MissionPanelManager* panel = _missionPanelManager.Get();
    if (panel) panel->SetLoadState(MissionPanelManager::MissionLoadState::None);
    if (!answer) return;
    if (FadeTask* fade = _fadeTask.Get()) fade->DisableWaitSprite(0);
    auto* entity = Domain::Core::GlobalData::Instance().MissionEntity();
    // A missing list and an empty one both mean that nothing was received. The note blames a full
    // box only if the login user's data is there to prove it; otherwise it says there was nothing.
    if (!answer->itemlist || answer->itemlist->empty()) {
        GlobalVariable* global = GlobalVariable::Instance();
        const bool boxFull =
            global && global->GetLoginUserInfo() && global->GetLoginUserInfo()->IsBoxFull();
        if (panel)
            panel->ShowResultErrorDialog(boxFull ? MissionPanelManager::ErrorType::boxLimit
                                                 : MissionPanelManager::ErrorType::nothing);
        _state = State::Waiting;
    } else if (entity && panel) {
        // The rewards must be stored first, because GetMissionRewardListAll below reads them back
        // from the entity for the dialogs. The list page and tab badges are refreshed before a
        // dialog opens.
        entity->SetMissionRewards(answer->itemlist);
        panel->SetMissionListPage();
        panel->SetTabBadges(panel->GetNowSelectMissionType());
        const auto rewards = entity->GetMissionRewardListAll();
        // Any special mission among the rewards selects the special dialog, which also receives
        // the full reward list. Without one the plain result dialog opens.
        const auto specials = panel->GetSpecialMissionList(rewards);
        if (specials.empty())
            panel->ShowResultDialog(rewards);
        else
            panel->ShowSpecialMissionDialog(specials, rewards);
        _state = State::Waiting;
    }
    // Checked after both branches above, so recipes are announced even when no item came. It then
    // replaces the Waiting they set.
    if (answer->IsExistRecipeRelease()) {
        // The dialog is cloned and initialized on first need and reused afterwards; only Setup and
        // Display run for each release.
        if (!_recipeReleaseDialog)
            if (eng::GameObject* templ = _recipeReleaseDialogTemplate.Get()) {
                // The clone goes under the panel's object, or beside the template when there is no
                // panel.
                eng::GameObject* parent = panel ? &panel->Owner() : templ->Parent();
                if (eng::GameObject* copy = eng::Instantiate(*templ, parent)) {
                    _recipeReleaseDialog = copy->GetComponent<Ui::Dialog::RecipeReleaseDialog>();
                    if (auto* dialog = _recipeReleaseDialog.Get()) dialog->Initialize(parent);
                }
            }
        // Without a template or its dialog component the state is left as it was, so the scene
        // does not wait for a dialog that never opened.
        if (auto* dialog = _recipeReleaseDialog.Get()) {
            dialog->Setup(*answer->recipeReleaseResponseParams);
            dialog->Display();
            _state = State::RecipeReleaseWait;
        }
    }
}

// --- The demon lord's words ---

void Mission::BeginAdvice(const std::string& text, int faceType, bool fix) {
    PuzzleMessage* advice = _adviceWindowMessage.Get();
    if (!advice) return;
    // Ends the running message first, so a new text replaces the old one instead of waiting for
    // it.
    advice->EndMessage();
    advice->BeginMessage(text, faceType, fix, 30.f, false);
}

void Mission::SetMissionText() {
    const int n = libdef::g_random.GetI();
    // An odd number picks the second greeting, an even one the first: 7 gives ID_MAOU_MISSION_2, 8
    // gives ID_MAOU_MISSION_1.
    BeginAdvice(Screen::Text(n % 2 == 1 ? TextID::ID_MAOU_MISSION_2 : TextID::ID_MAOU_MISSION_1),
                PuzzleMessage::FaceTypeMaou1, true);
}

void Mission::SetRecipeHint(int recipeId) {
    auto* entity = Domain::Core::GlobalData::Instance().MissionEntity();
    // The decltype operand is never evaluated, so the null entity is not used there; it only names
    // the type of an empty list.
    const auto hints = entity ? entity->FindHintListFromMaster(recipeId)
                              : decltype(entity->FindHintListFromMaster(0)){};
    // Also keeps the modulo below from dividing by zero. With three hints, a random 7 picks index
    // 1.
    if (hints.empty()) return;
    const int n = libdef::g_random.GetI();
    const auto* row = hints[static_cast<size_t>(n % static_cast<int>(hints.size()))];
    BeginAdvice(Cleaned(row->hintText.str()), PuzzleMessage::FaceTypeMaou1, true);
}

// Passes false for fix, unlike the greetings and hints, and lets the caller choose the face.
void Mission::SetClearMessage(const std::string& text, int faceType) {
    BeginAdvice(Cleaned(text), faceType, false);
}

}  // namespace Qel
