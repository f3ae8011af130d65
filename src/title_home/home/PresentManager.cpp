/*
 * Runs the present box as a state machine: taps and fades move _state from Update, while server
 * answers move it from their callbacks. A list answer is kept whole and turned into rows, and the
 * history view is later built from that same answer. A receive answer fills the result dialog,
 * which Update then opens, and closing it asks for the list again. The single animation _fadeAnim
 * serves both the list's cross-fade and the dimming mask, so no list switch may start while
 * _fadeRunning is set. Initialize has to come first, as it makes that animation and the row
 * template.
 */
#include "title_home/home/PresentManager.h"

#include <fmt/format.h>

#include "api/ApiController.h"
#include "core/FoodItemClass.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/FadeDialog.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/PanelOf.h"
#include "title_home/home/PresentDialogs.h"
#include "title_home/home/PresentItem.h"
#include "title_home/home/PresentTexts.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/RecipeReleaseDialog.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

using Screen::HideWaitIcon;
using Screen::PlaySe;
using Screen::UpdateWaitIcon;

// Processes the button before reading its tap; a missing button counts as not tapped. A caller
// that returns after one hit leaves the buttons after it unprocessed for that frame.
bool Selected(const eng::Ref<MenuButton>& button) {
    MenuButton* b = button.Get();
    if (!b) return false;
    b->Process();
    return b->IsSelect();
}

// Forwards the home's panel calls to the manager, fetched anew on each call. Without a manager the
// calls do nothing and IsShowDialog answers false.
class PresentPanelOf final : public PanelOf<PresentManager, PresentPanel> {
public:
    using PanelOf::PanelOf;
    void ShowPresentBox() override {
        if (PresentManager* p = Get()) p->ShowPresentBox();
    }
    bool IsShowDialog() const override {
        const PresentManager* p = Get();
        return p && p->IsShowDialog();
    }
    void CloseDialog() override {
        if (PresentManager* p = Get()) p->CloseDialog();
    }
};

}  // namespace

// Defined here because the header only forward-declares AnimationProc, and the unique_ptr to it
// needs the full type to be destroyed.
PresentManager::PresentManager() = default;
PresentManager::~PresentManager() = default;

// The manager is initialized before its panel is handed out. A null host, or one without a
// PresentManager, gives nullptr, so the home must be ready to go without this panel.
std::unique_ptr<PresentPanel> PresentManager::MakePanel(eng::GameObject* host, MainMenu& home) {
    PresentManager* present = host ? host->GetComponent<PresentManager>() : nullptr;
    if (!present) return nullptr;
    present->Initialize(home.DialogBox(), home.MenuInfo(), home.AdviceWindow(), &home);
    return std::make_unique<PresentPanelOf>(present);
}

// The property names are independent of the fields: checkDialog fills
// _checkPanelPresentCheckDialog. A field can be renamed freely, but a changed string no longer
// matches the data that is bound by it.
void PresentManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("titleLabel", &PresentManager::_titleLabel);
    t.Ref("itemNumLabel", &PresentManager::_itemNumLabel);
    t.Ref("scrollView", &PresentManager::_scrollView);
    t.Ref("scrollViewPanel", &PresentManager::_scrollViewPanel);
    t.Ref("scrollBar", &PresentManager::_scrollBar);
    t.Ref("scrollBarWindowSprite", &PresentManager::_scrollBarWindowSprite);
    t.Ref("scrollBarItemSprite", &PresentManager::_scrollBarItemSprite);
    t.Ref("noPresentObject", &PresentManager::_noPresentObject);
    t.Ref("noPresentLabel", &PresentManager::_noPresentLabel);
    t.Ref("historyButton", &PresentManager::_historyButton);
    t.Ref("allGetButton", &PresentManager::_allGetButton);
    t.Ref("etcGetButton", &PresentManager::_etcGetButton);
    t.Ref("checkDialog", &PresentManager::_checkPanelPresentCheckDialog);
    t.Ref("getDialog", &PresentManager::_getPanelPresentGetDialog);
    t.Ref("maskSprite", &PresentManager::_maskSprite);
    t.Ref("recipeReleaseDialogTemplate", &PresentManager::_recipeReleaseDialogTemplate);
}

// Leaves the box hidden, empty and in None; nothing is requested until ShowPresentBox or
// ListDownload is called.
void PresentManager::Initialize(DialogBoxManager* pDialog, MenuInfoManager* pMenuInfo,
                                PuzzleMessage* pAdvWnd, MainMenu* pMainMenu) {
    _dialogBoxManager = pDialog;
    _menuInfoManager = pMenuInfo;
    _adviceWindow = pAdvWnd;
    _mainMenu = pMainMenu;
    _mainPanel = GetComponent<eng::ui::Panel>();
    // The row template is made once and kept inactive, so a second Initialize reuses it. Without a
    // scroll view there is nowhere to put it and none is made.
    if (!_baseItem && _scrollView)
        if (eng::GameObject* row = eng::Instantiate(kItemTemplate, &_scrollView->Owner())) {
            row->SetActive(false);
            _baseItem = row;
        }
    InitPanelButton(_historyButton.Get(), Screen::Text(TextID::ID_MENU_PRESENT_HISTORY_BUTTON));
    InitPanelButton(_allGetButton.Get(), Screen::Text(TextID::ID_MENU_PRESENT_GET_ALL));
    InitPanelButton(_etcGetButton.Get(), Screen::Text(TextID::ID_MENU_PRESENT_GET_ELSEALL));
    // The dialog's object is switched on before its Initialize and then hidden by alpha; the
    // result dialog below goes the same way.
    if (PresentCheckDlg* check = _checkPanelPresentCheckDialog.Get()) {
        check->Owner().SetActive(true);
        check->Initialize();
        check->SetAlpha(0.f);
    }
    if (PresentGetDlg* get = _getPanelPresentGetDialog.Get()) {
        get->Owner().SetActive(true);
        get->Initialize();
        get->SetAlpha(0.f);
    }
    if (eng::ui::Sprite* mask = _maskSprite.Get()) mask->Owner().SetActive(false);
    // Update does nothing until this animation exists.
    _fadeAnim = MakePanelFade();
    _fadeRunning = false;
    if (eng::ui::Label* count = _itemNumLabel.Get()) count->SetText("");
    _items.clear();
    SetAlpha(0.f);
    _state = State::None;
}

// Clears whatever an earlier showing left behind, then asks for a fresh list. The box itself stays
// at alpha 0; making it visible is left to SetAlpha or SetDisp.
void PresentManager::ShowPresentBox() {
    SetAlpha(0.f);
    // The last showing may have ended in the middle of a list switch, with the list partly or
    // wholly faded out.
    SetListAlpha(1.f);
    if (eng::ui::Sprite* mask = _maskSprite.Get()) mask->Owner().SetActive(false);
    // A mask fade left unfinished would hold back every tap in UpdateWait until it had run out.
    _fadeRunning = false;
    for (FadeDialog* dialog : std::initializer_list<FadeDialog*>{
             _checkPanelPresentCheckDialog.Get(), _getPanelPresentGetDialog.Get()})
        if (dialog) dialog->SetAlpha(0.f);
    if (eng::GameObject* none = _noPresentObject.Get()) none->SetActive(false);
    SetListMode(false);
    if (eng::ui::Label* count = _itemNumLabel.Get()) count->SetText("");
    ListDownload();
    StartMaouMessage();
}

// The old rows go before the request is sent, so none of them can be picked while the answer is on
// its way.
void PresentManager::ListDownload() {
    ReleaseItems();
    StartListRequest();
}

void PresentManager::StartListRequest() {
    // Set before Send, so that an answer that comes at once is not overwritten by this state after
    // it has moved on to Wait.
    _state = State::ListDownload;
    // A failure stays in ListDownload behind the error dialog, whose Retry answers here.
    ApiController::Send<ApiKind::No::PresentData>(
        [self = eng::Ref<PresentManager>(this)](auto& response) {
            // The callback holds a Ref instead of a bare this; if the manager is gone when the
            // answer arrives, the answer is dropped.
            if (PresentManager* p = self.Get()) p->EndPresentData(response);
        });
}

// Keeps the whole answer, since the history switch and the count label read it later. The box
// lands in the present view, whichever view was open before.
void PresentManager::EndPresentData(const PresentDataApiResponse& response) {
    HideWaitIcon();
    _presentData = response;
    _isHistory = false;
    _CreatePresentItem(false);
    _state = State::Wait;
}

void PresentManager::SetDisp(bool bVal) {
    SetAlpha(bVal ? 1.f : 0.f);
}

void PresentManager::SetAlpha(float fVal) {
    if (eng::ui::Panel* panel = _mainPanel.Get()) panel->SetAlpha(fVal);
    // A box faded out takes no taps over the mine.
    if (Owner().ActiveSelf() != (fVal > 0.f)) Owner().SetActive(fVal > 0.f);
}

void PresentManager::SetListAlpha(float alpha) {
    if (eng::ui::Panel* panel = _scrollViewPanel.Get()) panel->SetAlpha(alpha);
}

// False while a request or a list switch is under way. A mask fade still playing in Wait counts as
// waiting, although UpdateWait takes no taps until it ends.
bool PresentManager::IsWaiting() const {
    switch (_state) {
        case State::None:
        case State::Wait:
        case State::HistoryWait:
        case State::CheckDialog:
        case State::ResultDialog:
        case State::End:
            return true;
        default:
            return false;
    }
}

// True from the moment a dialog starts to fade in, because the state is set together with the
// fade. It turns false as soon as closing begins, before the dialog has faded out.
bool PresentManager::IsShowDialog() const {
    return _state == State::CheckDialog || _state == State::ResultDialog || _state == State::Error;
}

// Closing the confirmation this way counts as cancel, so no present is received. Outside the two
// dialog states nothing happens.
void PresentManager::CloseDialog() {
    if (_state == State::CheckDialog)
        CanselCheckDialog();
    else if (_state == State::ResultDialog)
        CloseGetDialog();
}

// The login user info is the source of the count; _badgeNum serves as the last known value while
// there is no user info.
int PresentManager::GetBadgeNum() {
    GlobalVariable* global = GlobalVariable::Instance();
    if (global && global->GetLoginUserInfo()) {
        const int count = global->GetLoginUserInfo()->GetPresentNum();
        if (count != _badgeNum) _badgeNum = count;
    }
    return _badgeNum;
}

// A row that runs out in the history, under a dialog or during a request does not restart the
// message.
void PresentManager::PresentItemTimeOutCallback() {
    if (_state == State::Wait) StartMaouMessage();
}

void PresentManager::StartMaouMessage() {
    if (PuzzleMessage* advice = _adviceWindow.Get())
        advice->BeginMessage(Screen::Text(TextID::ID_MENU_PRESENT_MAOU_MSG),
                             PuzzleMessage::FaceTypeMaou1, true, 30.f, false);
}

// --- The list ---

void PresentManager::ReleaseItems() {
    // _items and _selectItem only refer to rows made by _cells, so they are dropped with them. A
    // selection kept across a rebuild could refer to a row that is gone or shows another present.
    _cells.Clear();
    _items.clear();
    _selectItem = nullptr;
    if (eng::GameObject* none = _noPresentObject.Get()) none->SetActive(false);
    if (eng::ui::ScrollBar* bar = _scrollBar.Get()) bar->Owner().SetActive(false);
}

// Rebuilds the rows of one view from the kept answer, without a request. Only the present view
// goes on to update the count label and the badge.
void PresentManager::_CreatePresentItem(bool bHistory) {
    ReleaseItems();
    if (eng::ui::Panel* list = _scrollViewPanel.Get()) {
        // Position and clip offset go back to zero together, so a list left scrolled down does not
        // carry its shift into the new rows.
        list->Owner().SetLocalPosition({0.f, 0.f, 0.f});
        list->SetClipOffset({0.f, 0.f});
        // With the receive buttons hidden, the history gets a taller window, 830 instead of 740,
        // and a longer scroll bar, 800 instead of 700.
        list->SetClipRegion(bHistory ? eng::Vec2{0.f, 38.f} : eng::Vec2{0.f, 90.f},
                            bHistory ? eng::Vec2{720.f, 830.f} : eng::Vec2{720.f, 740.f});
    }
    const float barHeight = bHistory ? 800.f : 700.f;
    for (eng::ui::Sprite* sprite : {_scrollBarWindowSprite.Get(), _scrollBarItemSprite.Get()})
        if (sprite) sprite->SetSize(sprite->Width(), barHeight);
    if (eng::ui::ScrollBar* bar = _scrollBar.Get()) bar->trackLength = barHeight;

    // Before the first answer the count is 0, which ends in the empty note.
    const int count = _presentData ? _presentData->GetPresentCount(bHistory) : 0;
    _cells.SetTemplate(_baseItem.Get());
    _cells.SetParent(_scrollView ? &_scrollView->Owner() : nullptr);
    // One column with rows 146 apart going down: in the present view the first stands at 382 and
    // the third at 382 - 2 * 146 = 90.
    _cells.SetGrid({1, {0.f, -146.f}, {0.f, bHistory ? 390.f : 382.f}});
    _cells.SetCap(kListCap);
    _cells.SetScrollView(_scrollView.Get());
    _cells.Rebuild(count, [&](PresentItem& item, int i) {
        // The item is dereferenced unchecked, which relies on count coming from GetPresentCount
        // with the same bHistory. The row gets this manager as its parent, to report its time-out
        // to.
        item.Initialize(this, *_presentData->GetPresentItem(i, bHistory), bHistory);
        _items.emplace_back(&item);
    });
    const bool empty = _items.empty();
    if (empty) {
        if (eng::GameObject* none = _noPresentObject.Get()) none->SetActive(true);
        if (eng::ui::Label* note = _noPresentLabel.Get())
            note->SetText(Screen::Text(bHistory ? TextID::ID_MENU_PRESENT_NO_HISTORY
                                                : TextID::ID_MENU_PRESENT_NO_PRESENT));
        if (eng::ui::Label* label = _itemNumLabel.Get()) label->SetText("");
    } else {
        if (eng::ui::ScrollView* view = _scrollView.Get()) view->ResetPosition();
        if (eng::ui::ScrollBar* bar = _scrollBar.Get()) bar->Owner().SetActive(true);
    }
    // The history has no receive buttons; on an empty box they stay captioned but dimmed and
    // deaf, where a hidden plate would leave its black mask without a word on it.
    for (MenuButton* b : {_allGetButton.Get(), _etcGetButton.Get()})
        ShowReceiveButton(b, !bHistory, !empty);
    if (!empty && !bHistory) SetPresentNumLabel();
    // Five rows take 5 * 146 = 730 and fit the present view's window of 740, so dragging starts
    // with the sixth.
    if (eng::ui::ScrollView* view = _scrollView.Get()) view->SetDragEnabled(_items.size() > 5);
    // History rows are no longer waiting to be received, so they must not reach the badge.
    if (bHistory) return;
    // The badge counts the rows built, which kListCap limits: an answer with 130 presents gives
    // 100.
    _badgeNum = static_cast<int>(_items.size());
    if (GlobalVariable* global = GlobalVariable::Instance(); global && global->GetLoginUserInfo()) {
        // GetBadgeNum prefers the login info over _badgeNum, so the new count has to be written
        // there too, or the old number would come back on its next call.
        auto info = global->GetLoginUserInfo();
        info->SetPresentNum(_badgeNum);
        global->SetLoginUserInfo(std::move(info));
    }
    if (MainMenu* home = _mainMenu.Get()) home->UpdateHomeBadge();
}

// The first number comes from the server's presentcnt, not from the rows, so it can exceed what
// the list shows. The label turns red only above the maximum.
void PresentManager::SetPresentNumLabel() {
    eng::ui::Label* label = _itemNumLabel.Get();
    if (!label || !_presentData) return;
    const PresentTexts::CountLabel count =
        PresentTexts::Count(_presentData->presentcnt.value_or(""), _presentData->presentBoxMax,
                            _presentData->GetHoldPresentCount());
    label->SetText(count.text);
    label->SetColor(count.overMax ? eng::Color{1.f, 0.f, 0.f, 1.f} : eng::Color::White());
}

// The button names the view it leads to and the title names the one on screen, so their texts are
// always opposite.
void PresentManager::SetListMode(bool bHistory) {
    if (MenuButton* history = _historyButton.Get())
        history->SetText(Screen::Text(bHistory ? TextID::ID_MENU_PRESENT_PRESENT_BUTTON
                                               : TextID::ID_MENU_PRESENT_HISTORY_BUTTON));
    if (eng::ui::Label* title = _titleLabel.Get())
        title->SetText(Screen::Text(bHistory ? TextID::ID_MENU_PRESENT_HISTORY
                                             : TextID::ID_MENU_PRESENT_PRESENT));
    for (MenuButton* b : {_allGetButton.Get(), _etcGetButton.Get()})
        ShowReceiveButton(b, !bHistory, !bHistory);
}

// The object is activated before the button is enabled and deactivated last, so the button is set
// up while active. Touch is taken away after EnablePanelButton, which would otherwise have the
// last word; touchable has no effect on a hidden button.
void PresentManager::ShowReceiveButton(MenuButton* button, bool shown, bool touchable) {
    if (!button) return;
    if (shown) button->Owner().SetActive(true);
    EnablePanelButton(button, shown);
    if (shown && !touchable) button->SetEnableTouch(false);
    if (!shown) button->Owner().SetActive(false);
}

// --- The shared fade ---

void PresentManager::StartMaskFade(float from, float to) {
    StartPanelFade(*_fadeAnim, from, to);
    // Marks the shared animation as driving the mask; UpdateWait takes no taps while this is set.
    _fadeRunning = true;
}

// True means the fade is still playing, and the dialog states then skip their buttons for the
// frame. The end of the fade shows in _fadeRunning, which UpdateWait checks after the step.
bool PresentManager::StepMaskFade(float elapsedMs) {
    return StepDimming(*_fadeAnim, _fadeRunning, elapsedMs, _maskSprite.Get(),
                       _scrollViewPanel.Get());
}

// --- The state machine ---

void PresentManager::Update() {
    if (!_fadeAnim) return;
    // The animations count in milliseconds: a frame of 0.016 s passes 16.
    const float ms = eng::Time::DeltaTime() * 1000.f;
    switch (_state) {
        // Nothing here leaves these states; the answer callbacks do.
        case State::ListDownload:
        case State::ItemDownload:
        case State::AllItemDownload:
            UpdateWaitIcon();
            break;
        case State::Wait:
        case State::HistoryWait:
            UpdateWait(ms);
            break;
        // A switch between the views takes two passes through this case: the old list fades from 1
        // to 0, the rows are swapped while invisible, and the new list fades from 0 to 1.
        case State::ScrollFadeOut:
        case State::ScrollFadeIn:
            _fadeAnim->Process(ms);
            SetListAlpha(_fadeAnim->GetNowValue());
            if (!_fadeAnim->IsEndAnimation()) break;
            // Only now does the target view become the state, so taps are not read during either
            // fade.
            if (_state == State::ScrollFadeIn) {
                _state = _nextState;
                break;
            }
            _isHistory = _nextState == State::HistoryWait;
            _CreatePresentItem(_isHistory);
            SetListMode(_isHistory);
            // A history with rows leaves the count label untouched in _CreatePresentItem, so the
            // number of waiting presents would stay on screen.
            if (_isHistory)
                if (eng::ui::Label* count = _itemNumLabel.Get()) count->SetText("");
            StartPanelFade(*_fadeAnim, 0.f, 1.f);
            _state = State::ScrollFadeIn;
            break;
        case State::CheckDialog:
            // The dialog's buttons are not read until the mask has finished dimming. If both
            // report a tap in one frame, cancel wins.
            if (StepMaskFade(ms)) break;
            if (PresentCheckDlg* check = _checkPanelPresentCheckDialog.Get()) {
                if (check->IsCanselBtn())
                    CanselCheckDialog();
                else if (check->IsDecideBtn())
                    DecideCheckDialog();
            }
            break;
        // Lasts a single Update: EndGet has already filled the result dialog, and here it starts
        // to fade in along with the mask. After a receive-all the mask was off, so it has to be
        // activated here.
        case State::SendAchievement:
            if (eng::ui::Sprite* mask = _maskSprite.Get()) {
                mask->Owner().SetActive(true);
                mask->SetAlpha(0.f);
            }
            StartMaskFade(0.f, kMaskAlpha);
            if (PresentGetDlg* get = _getPanelPresentGetDialog.Get()) get->FadeIn();
            _state = State::ResultDialog;
            break;
        case State::ResultDialog:
            UpdateResultDialog(ms);
            break;
        default:
            break;
    }
}

// Takes at most one action per frame, in the order history, all but the held, all, then the rows
// from the top.
void PresentManager::UpdateWait(float elapsedMs) {
    // The fade of a dialog just closed plays out here. The mask is deactivated only when it ends,
    // and the frame that ends it still takes no taps.
    if (_fadeRunning) {
        StepMaskFade(elapsedMs);
        if (!_fadeRunning)
            if (eng::ui::Sprite* mask = _maskSprite.Get()) mask->Owner().SetActive(false);
        return;
    }
    if (Selected(_historyButton)) {
        StartHistorySwitch();
        return;
    }
    // In the history only the switch button is live.
    if (_state == State::HistoryWait) return;
    if (Selected(_etcGetButton)) {
        SendGetAll(true);
        return;
    }
    if (Selected(_allGetButton)) {
        SendGetAll(false);
        return;
    }
    for (const eng::Ref<PresentItem>& item : _items) {
        PresentItem* row = item.Get();
        if (row && row->IsSelect()) {
            OpenCheckDialog(*row);
            return;
        }
    }
}

void PresentManager::StartHistorySwitch() {
    if (MenuButton* history = _historyButton.Get()) history->Reset();
    // Has to read _state before it is set to ScrollFadeOut below. Update takes both the view to
    // build and the final state from _nextState.
    _nextState = _state == State::Wait ? State::HistoryWait : State::Wait;
    StartPanelFade(*_fadeAnim, 1.f, 0.f);
    _state = State::ScrollFadeOut;
    PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// --- Receiving ---

void PresentManager::OpenCheckDialog(PresentItem& item) {
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    // DecideCheckDialog takes the sequence to request from this row.
    _selectItem = &item;
    // Clears the row's tap; left set, it would open the dialog again once a cancel returned to
    // Wait.
    item.Reset();
    if (PresentCheckDlg* check = _checkPanelPresentCheckDialog.Get()) {
        check->SetData(item);
        check->FadeIn();
    }
    if (eng::ui::Sprite* mask = _maskSprite.Get()) {
        mask->Owner().SetActive(true);
        mask->SetAlpha(0.f);
    }
    StartMaskFade(0.f, kMaskAlpha);
    _state = State::CheckDialog;
}

void PresentManager::CanselCheckDialog() {
    _selectItem = nullptr;
    if (PresentCheckDlg* check = _checkPanelPresentCheckDialog.Get()) {
        check->ResetBtn();
        check->FadeOut();
    }
    StartMaskFade(kMaskAlpha, 0.f);
    PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    // The state changes at once, while the fade started above is still to be played by UpdateWait.
    _state = State::Wait;
}

// Only the dialog fades out; the mask stays up over the list while the request runs.
void PresentManager::DecideCheckDialog() {
    if (PresentCheckDlg* check = _checkPanelPresentCheckDialog.Get()) {
        check->ResetBtn();
        check->FadeOut();
    }
    PresentItem* item = _selectItem.Get();
    API::Request::Home::PresentGetApiRequest request;
    request.presentseq = item ? item->GetPresentSEQ() : std::string();
    // Both outcomes must let this go: EndGet on an answer, EndGetFailed on a failure.
    _touchHold.Take();
    _state = State::ItemDownload;
    eng::Ref<PresentManager> self(this);
    ApiController::Send<ApiKind::No::PresentGet>(
        request,
        [self](auto& response) {
            if (PresentManager* p = self.Get()) p->EndGet(response, true);
        },
        [self] {
            if (PresentManager* p = self.Get()) p->EndGetFailed();
        });
    PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// With elseAll the held presents are left in the box. Both requests end in EndGet with single off,
// so the result dialog lists every row.
void PresentManager::SendGetAll(bool elseAll) {
    if (MenuButton* b = (elseAll ? _etcGetButton : _allGetButton).Get()) b->Reset();
    _touchHold.Take();
    _state = State::AllItemDownload;
    eng::Ref<PresentManager> self(this);
    // The auto parameter lets one callback serve both requests, whatever response type each of
    // them passes.
    auto onAnswer = [self](auto& response) {
        if (PresentManager* p = self.Get()) p->EndGet(response, false);
    };
    auto onFailure = [self] {
        if (PresentManager* p = self.Get()) p->EndGetFailed();
    };
    if (elseAll)
        ApiController::Send<ApiKind::No::PresentGetElseall>(onAnswer, onFailure);
    else
        ApiController::Send<ApiKind::No::PresentGetAll>(onAnswer, onFailure);
    PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void PresentManager::EndGetFailed() {
    // The box waits behind the error dialog; its Retry answers EndGet.
    _touchHold.Release();
}

void PresentManager::EndGet(const PresentGetBaseApiResponse& response, bool single) {
    // When a retry succeeds, EndGetFailed has already released the hold, so this can be a second
    // Release.
    _touchHold.Release();
    HideWaitIcon();
    // An answer without player info leaves the stored user and the menu's figures as they were.
    if (response.playerinfo) {
        if (GlobalVariable* global = GlobalVariable::Instance())
            global->SetLoginUserInfo(response.playerinfo);
        if (MenuInfoManager* info = _menuInfoManager.Get())
            info->InitPlayerInfo(*response.playerinfo);
    }
    if (PresentGetDlg* get = _getPanelPresentGetDialog.Get()) get->SetData(response, single);
    ReportReceived(response);
    if (response.IsExistRecipeRelease()) {
        // Made from the template on the first recipe release and reused after that. Setup only
        // hands it the data; UpdateResultDialog puts it on screen.
        if (!_recipeReleaseDialog)
            if (eng::GameObject* templ = _recipeReleaseDialogTemplate.Get())
                if (eng::GameObject* copy = eng::Instantiate(*templ, &Owner())) {
                    _recipeReleaseDialog = copy->GetComponent<Ui::Dialog::RecipeReleaseDialog>();
                    if (auto* dialog = _recipeReleaseDialog.Get()) dialog->Initialize(&Owner());
                }
        if (auto* dialog = _recipeReleaseDialog.Get())
            dialog->Setup(*response.recipeReleaseResponseParams);
    }
    _state = State::SendAchievement;
}

void PresentManager::ReportReceived(const PresentGetBaseApiResponse& response) {
    AppLogManager* log = AppLogManager::Instance();
    if (!log || !response.itemlist) return;
    for (int i = 0; i < static_cast<int>(response.itemlist->size()); ++i) {
        const int kind = response.GetItemKind(i);
        // A monster counts its plus value, as the result dialog does.
        const int amount = kind == static_cast<int>(ItemKindID::Monster)
                               ? response.GetMonsterPlusValue(i)
                               : response.GetItemNum(i);
        log->SendItemAcquire(FoodItemClass::GetItemLogString(kind, response.GetItemID(i)),
                             AppLogGameID::None, AppLogScreenType::Present, amount,
                             AppLogItemReasonID::Present, "");
    }
}

// The recipe notice is displayed without waiting for the mask. The result dialog's close button is
// read only when the mask has settled, no notice covers it and its own fade-in is over.
void PresentManager::UpdateResultDialog(float elapsedMs) {
    Ui::Dialog::RecipeReleaseDialog* recipe = _recipeReleaseDialog.Get();
    if (recipe && recipe->IsExistData() && !recipe->IsDisplay()) recipe->Display();
    if (StepMaskFade(elapsedMs)) return;
    if (recipe && recipe->IsDisplay()) return;
    PresentGetDlg* get = _getPanelPresentGetDialog.Get();
    if (get && get->GetState() == FadeDialog::State::Wait && get->IsCloseBtn()) CloseGetDialog();
}

// Reached from the close button and from CloseDialog, so it checks for the recipe notice itself.
void PresentManager::CloseGetDialog() {
    // The recipe notice is closed first; Back over it is the notice's own.
    if (auto* recipe = _recipeReleaseDialog.Get(); recipe && recipe->IsDisplay()) return;
    _selectItem = nullptr;
    if (PresentGetDlg* get = _getPanelPresentGetDialog.Get()) {
        get->ResetBtn();
        get->FadeOut();
    }
    // Played in Wait once the list is back.
    StartPanelFade(*_fadeAnim, kMaskAlpha, 0.f);
    _fadeRunning = true;
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    // The list is asked for again instead of removing the received rows here, so rows, count label
    // and badge all come from one fresh answer.
    ListDownload();
}

}  // namespace Qel
