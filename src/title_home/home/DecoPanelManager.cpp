/*
 * Runs the decoration panel as a state machine stepped by Update. ShowDecoBox clears the view and
 * requests the list; the answer passes through EndDecoData to BuildList, which fills the cells,
 * and the panel settles in Wait. From there a button, a long press or a pending detail id opens a
 * dialog, and cancelling it or closing the detail returns to Wait. A confirmed change sends a
 * second request, shows the result and ends with a fade-out and a scene load. Initialize must come
 * first, since it makes the fade that the dialogs and Update use.
 */
#include "title_home/home/DecoPanelManager.h"

#include "api/ApiController.h"
#include "core/scenes/SceneManager.h"
#include "domain/DecoData.h"
#include "domain/DecoEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Time.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/DecoCheckCase.h"
#include "title_home/home/DecoSkillStatus.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/PanelOf.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;
using Domain::Deco::DecoData;

constexpr int kReloadFadeMs = 500;

Domain::Deco::DecoEntity* PanelDecos() {
    return Domain::Core::GlobalData::Instance().DecoEntity();
}

using Screen::PlaySe;

// Adapter from the home's DecoPanel interface to the component. The calls look the component up
// anew, so once it is gone they do nothing, and IsShowDialog answers false.
class DecoPanelOf final : public PanelOf<DecoPanelManager, DecoPanel> {
public:
    using PanelOf::PanelOf;
    void ShowDecoBox() override {
        if (DecoPanelManager* d = Get()) d->ShowDecoBox();
    }
    void SetOpenDetailDisplayDecoId(int decoId) override {
        if (DecoPanelManager* d = Get()) d->SetOpenDetailDisplayDecoId(decoId);
    }
    bool IsShowDialog() const override {
        const DecoPanelManager* d = Get();
        return d && d->IsShowDialog();
    }
    void EscapeDialog() override {
        if (DecoPanelManager* d = Get()) d->EscapeDialog();
    }
};

}  // namespace

DecoPanelManager::DecoPanelManager() = default;
DecoPanelManager::~DecoPanelManager() = default;

// Returns null when host is null or carries no DecoPanelManager. Initialize runs before the
// wrapper is made, so the home can't reach a panel that isn't set up through it.
std::unique_ptr<DecoPanel> DecoPanelManager::MakePanel(eng::GameObject* host, MainMenu& home) {
    DecoPanelManager* deco = host ? host->GetComponent<DecoPanelManager>() : nullptr;
    if (!deco) return nullptr;
    deco->Initialize(home.DialogBox(), home.MenuInfo(), &home);
    return std::make_unique<DecoPanelOf>(deco);
}

// The strings are keys in the layout, some shorter than the field they fill, such as checkDialog
// for _panelDecoCheckDialog. A reference may stay null, which is why the methods test them before
// use.
void DecoPanelManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("scrollView", &DecoPanelManager::_scrollView);
    t.Ref("scrollViewPanel", &DecoPanelManager::_scrollViewPanel);
    t.Ref("parentGrid", &DecoPanelManager::_parentGrid);
    t.Ref("scrollBar", &DecoPanelManager::_scrollBar);
    t.Ref("noDecoObject", &DecoPanelManager::_noDecoObject);
    t.Ref("checkDialog", &DecoPanelManager::_panelDecoCheckDialog);
    t.Ref("settingDialog", &DecoPanelManager::_panelDecoSettingDialog);
    t.Ref("maskSprite", &DecoPanelManager::_maskSprite);
    t.Ref("decoSkillStatus", &DecoPanelManager::_decoSkillStatus);
    t.Ref("decoDetail", &DecoPanelManager::_decoDetail);
    t.Ref("decoSettingButton", &DecoPanelManager::_decoSettingButton);
    t.Ref("decoSortButton", &DecoPanelManager::_decoSortButton);
}

void DecoPanelManager::Initialize(DialogBoxManager* dialog, MenuInfoManager* menuInfo,
                                  MainMenu* mainMenu) {
    _dialogBoxManager = dialog;
    _menuInfoManager = menuInfo;
    _mainMenu = mainMenu;
    _mainPanel = GetComponent<eng::ui::Panel>();
    // The dialogs are activated for their own Initialize and then hidden through their alpha; a
    // later FadeIn brings them up.
    if (DecoCheckDialog* check = _panelDecoCheckDialog.Get()) {
        check->Owner().SetActive(true);
        check->Initialize();
        check->SetAlpha(0.f);
    }
    if (DecoSettingDialog* result = _panelDecoSettingDialog.Get()) {
        result->Owner().SetActive(true);
        result->Initialize();
        result->SetAlpha(0.f);
    }
    if (DecoDetail* detail = _decoDetail.Get()) {
        detail->Owner().SetActive(true);
        detail->Initialize();
        detail->SetAlpha(0.f);
    }
    if (DecoSkillStatus* status = _decoSkillStatus.Get()) status->Owner().SetActive(false);
    ShowMask(false);
    _fadeAnim = MakePanelFade();
    _fadeRunning = false;
    InitPanelButton(_decoSettingButton.Get(), "設置する");
    // Both buttons start disabled. Select enables this one once there is a cell to act on, and
    // Update enables sorting once the images are loaded.
    EnablePanelButton(_decoSettingButton.Get(), false);
    InitPanelButton(_decoSortButton.Get(), Domain::Deco::DecoItemSort::kLabelNewest);
    EnablePanelButton(_decoSortButton.Get(), false);
    _cells.Clear();
    _cells.SetMode(ui::CellMode::Pool);
    SetAlpha(0.f);
    _state = State::None;
}

void DecoPanelManager::SetDisp(bool disp) {
    SetAlpha(disp ? 1.f : 0.f);
}

void DecoPanelManager::SetAlpha(float alpha) {
    if (eng::ui::Panel* panel = _mainPanel.Get()) panel->SetAlpha(alpha);
    // A panel faded out takes no taps over the mine; once ended it stays for its reload.
    const bool active = alpha > 0.f || _state == State::End;
    if (Owner().ActiveSelf() != active) Owner().SetActive(active);
}

// Alpha starts at 0 when switching on too, so the mask appears clear and the dimming darkens it
// step by step.
void DecoPanelManager::ShowMask(bool on) {
    eng::ui::Sprite* mask = _maskSprite.Get();
    if (!mask) return;
    mask->Owner().SetActive(on);
    mask->SetAlpha(0.f);
}

// Of the states the panel passes through, ListDownload alone gives false, and that state covers
// both the list request and the set request.
bool DecoPanelManager::IsWaiting() const {
    switch (_state) {
        case State::None:
        case State::Wait:
        case State::CheckDialog:
        case State::DetailDialog:
        case State::ResultDialog:
        case State::End:
            return true;
        default:
            return false;
    }
}

bool DecoPanelManager::IsShowDialog() const {
    return _state == State::CheckDialog || _state == State::DetailDialog ||
           _state == State::ResultDialog;
}

// Takes the same path as the dialog's own button, so escaping from the result also starts the
// reload. Without a dialog it does nothing.
void DecoPanelManager::EscapeDialog() {
    if (_state == State::CheckDialog)
        CancelCheckDialog();
    else if (_state == State::DetailDialog)
        CloseDetail();
    else if (_state == State::ResultDialog)
        CloseResult();
}

// The first SetAlpha also switches the object off, so the caller raises the alpha afterwards. The
// list still arrives meanwhile, because the answer comes by callback and not through Update.
void DecoPanelManager::ShowDecoBox() {
    SetAlpha(0.f);
    if (eng::ui::Panel* list = _scrollViewPanel.Get()) list->SetAlpha(1.f);
    ShowMask(false);
    _fadeRunning = false;
    for (FadeDialog* d : std::initializer_list<FadeDialog*>{
             _panelDecoCheckDialog.Get(), _panelDecoSettingDialog.Get(), _decoDetail.Get()})
        if (d) d->SetAlpha(0.f);
    if (eng::GameObject* none = _noDecoObject.Get()) none->SetActive(false);
    if (DecoSkillStatus* status = _decoSkillStatus.Get()) status->Owner().SetActive(false);
    EnablePanelButton(_decoSettingButton.Get(), false);
    ListDownload();
}

void DecoPanelManager::ListDownload() {
    ReleaseList();
    // Set before Send, so that an answer arriving during the call would not have its Wait
    // overwritten.
    _state = State::ListDownload;
    // A failure stays in ListDownload behind the error dialog, whose Retry answers here.
    ApiController::Send<ApiKind::No::DecoData>(
        API::Request::Home::DecoDataApiRequest{},
        [self = eng::Ref<DecoPanelManager>(this)](auto& response) {
            // The callback holds a Ref instead of this, so an answer that comes after the panel is
            // gone is dropped.
            if (DecoPanelManager* d = self.Get()) d->EndDecoData(response);
        });
    Screen::UpdateWaitIcon();
}

// ListDownload calls this before the new records arrive, so no cell is left showing an outdated
// one during the request.
void DecoPanelManager::ReleaseList() {
    _cells.Rebuild(0, nullptr);
    if (eng::GameObject* none = _noDecoObject.Get()) none->SetActive(false);
    if (eng::ui::ScrollBar* bar = _scrollBar.Get()) bar->Owner().SetActive(false);
}

// The records are updated before BuildList reads them. Wait is set last, because the cell
// callbacks require it and so ignore presses until the list is complete.
void DecoPanelManager::EndDecoData(const API::Response::DecoDataResponse& response) {
    Screen::HideWaitIcon();
    if (Domain::Deco::DecoEntity* decos = PanelDecos()) decos->UpdateDecos(response.decoDetails);
    BuildList();
    _state = State::Wait;
}

void DecoPanelManager::BuildList() {
    ReleaseList();
    Domain::Deco::DecoEntity* decos = PanelDecos();
    const int n = decos ? decos->Decos().GetDecoNum() : 0;
    // The cells' template waits hidden beside the grid, out of the grid's layout.
    if (!_cellBase)
        if (eng::GameObject* base = eng::Instantiate(kCellTemplate, &Owner())) {
            base->SetActive(false);
            // Kept for later rebuilds, so the prefab isn't instantiated again each time the list
            // is built.
            _cellBase = base;
        }
    _cells.SetTemplate(_cellBase.Get());
    _cells.SetParent(_parentGrid ? &_parentGrid->Owner() : nullptr);
    const eng::Ref<DecoPanelManager> self(this);
    _cells.Rebuild(n, [self](DecoItemData& cell, int i) {
        cell.Initialize();
        // The callbacks capture the position and not the decoration, because Sort moves
        // decorations between cells: a tap on cell 2 selects whatever cell 2 shows at that moment.
        cell.SetButtonPressCallback([self, i] {
            DecoPanelManager* d = self.Get();
            // Presses are ignored while a dialog is up and also while the mask is still clearing
            // after one, when the state is already Wait.
            if (!d || d->_state != State::Wait || d->_fadeRunning) return;
            PlaySe(SE_PUZZLE::SE_MENU_OK);
            d->Select(i);
        });
        cell.SetLongPressCallback([self, i] {
            DecoPanelManager* d = self.Get();
            if (!d || d->_state != State::Wait || d->_fadeRunning) return;
            const DecoItemData* c = d->_cells.At(i);
            if (!c || !c->Deco()) return;
            PlaySe(SE_PUZZLE::SE_MENU_OK);
            d->OpenDetail(*c->Deco());
        });
    });
    // The loop uses the number of cells made, not n. One cell or more means n was above 0, so
    // decos can't be null inside it.
    const int shown = _cells.Size();
    for (int i = 0; i < shown; ++i) _decoItemSort.AddDecoData(decos->Decos().Share(i));
    _decoItemSort.ResetSort();
    // Until this call the cells have no decoration from this list: Sort hands them out and then
    // renews the selection.
    Sort();
    if (shown == 0) {
        if (eng::GameObject* none = _noDecoObject.Get()) none->SetActive(true);
    } else {
        // The grid places the cells first, so that the scroll view goes back to the start of the
        // finished layout.
        if (eng::ui::Grid* g = _parentGrid.Get()) g->Reposition();
        if (eng::ui::ScrollView* view = _scrollView.Get()) view->ResetPosition();
        if (eng::ui::ScrollBar* bar = _scrollBar.Get()) bar->Owner().SetActive(true);
    }
    // With five cells the list stands still; the sixth makes it draggable.
    if (eng::ui::ScrollView* view = _scrollView.Get()) view->SetDragEnabled(shown > 5);
    // Cleared before the home is told, so its badge update can't pick up the old number.
    _badgeNum = 0;
    if (MainMenu* home = _mainMenu.Get()) home->UpdateHomeBadge();
}

// Cells and dialogs load their images through this one panel-owned loader, so the IsAllLoaded test
// in Update covers them all. Once the panel is gone the returned function does nothing and loaded
// isn't called.
DecoImageLoader DecoPanelManager::ImageLoader() {
    eng::Ref<DecoPanelManager> self(this);
    return [self](int decoId, eng::ui::TextureWidget* widget, bool isResetScale,
                  std::function<void()> loaded) {
        DecoPanelManager* d = self.Get();
        if (!d) return;
        d->_localLoadTexture.LoadDecoTextureAsync(
            decoId, widget, isResetScale, [loaded = std::move(loaded)](Domain::Core::TexturePtr) {
                if (loaded) loaded();
            });
    };
}

// Cells stay where they are and get new contents by position, up to the shorter of the two lists.
// The selection keeps its position, not its decoration: if A, B, C becomes C, B, A with index 2
// selected, the choice moves from C to A, so Select runs again to refresh the skills and the
// caption.
void DecoPanelManager::Sort() {
    _decoItemSort.SortDecoItem();
    const auto& sorted = _decoItemSort.GetSortDecos();
    const DecoImageLoader loader = ImageLoader();
    for (int i = 0; i < _cells.Size() && i < static_cast<int>(sorted.size()); ++i)
        if (DecoItemData* cell = _cells.At(i)) {
            const DecoData* deco = sorted[static_cast<size_t>(i)].get();
            cell->SetDecoData(deco, loader, _decoImageUtility.GetDecoImageScale(deco->DecoId()).x);
        }
    if (MenuButton* sort = _decoSortButton.Get()) sort->SetText(_decoItemSort.GetSortLabelText());
    Select(_selectItemIndex);
}

// A position without a cell changes nothing, so an empty list leaves the set button disabled.
void DecoPanelManager::Select(int k) {
    DecoItemData* cell = _cells.At(k);
    if (!cell) return;
    if (DecoSkillStatus* status = _decoSkillStatus.Get()) {
        status->Owner().SetActive(true);
        status->SetDecoData(cell->Deco());
    }
    // Unchecking comes before checking, so choosing the same cell again leaves it checked.
    if (DecoItemData* old = _cells.At(_selectItemIndex)) old->SetCheck(false);
    _selectItemIndex = k;
    cell->SetCheck(true);
    const bool set = cell->Deco() && cell->Deco()->IsSettingDeco();
    EnablePanelButton(_decoSettingButton.Get(), true);
    if (MenuButton* b = _decoSettingButton.Get()) b->SetText(set ? "はずす" : "設置する");
}

// Null when the list is empty or the cell has no decoration. The caller doesn't own the result and
// should not keep it across a rebuild.
const DecoData* DecoPanelManager::SelectedDeco() const {
    const DecoItemData* cell = _cells.At(_selectItemIndex);
    return cell ? cell->Deco() : nullptr;
}

// --- The dimming ---

void DecoPanelManager::StartFade(float from, float to) {
    StartPanelFade(*_fadeAnim, from, to);
    _fadeRunning = true;
}

// Update reads true as still dimming and holds back the dialog's buttons until it turns false.
bool DecoPanelManager::StepFade(float elapsedMs) {
    return StepDimming(*_fadeAnim, _fadeRunning, elapsedMs, _maskSprite.Get(),
                       _scrollViewPanel.Get());
}

// --- Dialogs ---

void DecoPanelManager::OpenCheckDialog() {
    const DecoData* deco = SelectedDeco();
    Domain::Deco::DecoEntity* decos = PanelDecos();
    // Leaves before anything has changed, so the panel simply stays in Wait.
    if (!deco || !decos) return;
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (DecoCheckDialog* check = _panelDecoCheckDialog.Get()) {
        check->SetData(decos->Decos(), deco->DecoId(), ImageLoader());
        check->FadeIn();
    }
    _state = State::CheckDialog;
    ShowMask(true);
    StartFade(0.f, kMaskAlpha);
}

void DecoPanelManager::CancelCheckDialog() {
    if (DecoCheckDialog* check = _panelDecoCheckDialog.Get()) {
        check->ResetBtn();
        check->FadeOut();
    }
    // The mask stays on while it clears; the Wait branch of Update switches it off when the
    // dimming ends.
    StartFade(kMaskAlpha, 0.f);
    PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    _state = State::Wait;
}

// Serves both setting and removing. The mask is left dark on purpose of the flow: the result
// dialog follows over it.
void DecoPanelManager::SendDecoSet() {
    if (DecoCheckDialog* check = _panelDecoCheckDialog.Get()) {
        check->ResetBtn();
        check->FadeOut();
    }
    const DecoData* deco = SelectedDeco();
    Domain::Deco::DecoEntity* decos = PanelDecos();
    // With decoration 7 set and chosen this gives the removal message; with 3 set and 7 chosen,
    // the message for a new one.
    const DecoCheckCase c = DecoCheckCase::For(
        decos ? decos->Decos() : Domain::Deco::DecoDataList{}, deco ? deco->DecoId() : 0);
    // The local records stay as they are until the reload: the status before the request
    // decides the message.
    _resultText = std::string(c.resultText);
    API::Request::Home::DecoSetApiRequest request;
    request.decoId = c.requestDecoId;
    // Sharing the list request's state keeps the wait icon updated and makes IsWaiting false until
    // the answer comes.
    _state = State::ListDownload;
    ApiController::Send<ApiKind::No::DecoSet>(request,
                                              [self = eng::Ref<DecoPanelManager>(this)](auto&) {
                                                  if (DecoPanelManager* d = self.Get())
                                                      d->EndDecoSet();
                                              });
    Screen::UpdateWaitIcon();
    PlaySe(SE_PUZZLE::SE_MENU_OK);
}

// The answer's content isn't used, since the message was settled before sending. No new dimming
// starts, as the mask is still dark from the check dialog.
void DecoPanelManager::EndDecoSet() {
    Screen::HideWaitIcon();
    if (DecoSettingDialog* result = _panelDecoSettingDialog.Get()) {
        result->SetText(_resultText);
        result->FadeIn();
    }
    _state = State::ResultDialog;
}

// Plays no sound itself: the long press plays one before calling, while a detail opened through a
// pending id has none.
void DecoPanelManager::OpenDetail(const DecoData& deco) {
    if (DecoDetail* detail = _decoDetail.Get()) {
        detail->SetData(deco, ImageLoader());
        detail->FadeIn();
    }
    _state = State::DetailDialog;
    ShowMask(true);
    StartFade(0.f, kMaskAlpha);
}

void DecoPanelManager::CloseDetail() {
    if (DecoDetail* detail = _decoDetail.Get()) detail->FadeOut();
    StartFade(kMaskAlpha, 0.f);
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    _state = State::Wait;
}

// There is no way back to Wait from here. The list isn't patched after a change; the whole home is
// loaded again.
void DecoPanelManager::CloseResult() {
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    Screen::FadeOut(kReloadFadeMs);
    StartRoutine(ReloadHome());
    _state = State::End;
}

eng::Routine DecoPanelManager::ReloadHome() {
    // The load waits for the end of the fade, so the scene changes behind a covered screen.
    co_await eng::WaitUntil{[] { return Screen::FadedOut(); }};
    SceneManager::LoadScene("MainMenu");
}

// --- The state machine ---

void DecoPanelManager::Update() {
    // Without a fade Initialize hasn't run yet, and there is nothing to step.
    if (!_fadeAnim) return;
    // Seconds to milliseconds: a frame of 0.016 s gives 16.
    const float ms = eng::Time::DeltaTime() * 1000.f;
    switch (_state) {
        case State::ListDownload:
            Screen::UpdateWaitIcon();
            break;
        case State::Wait:
            if (_fadeRunning) {
                StepFade(ms);
                if (!_fadeRunning) ShowMask(false);
                break;
            }
            // Sorting hands the cells new images, so the button waits until the loads already
            // started are done.
            if (MenuButton* sort = _decoSortButton.Get();
                sort && !sort->IsEnable() && _localLoadTexture.IsAllLoaded())
                EnablePanelButton(sort, true);
            if (_initialDetailDisplayDecoId >= 1) {
                Domain::Deco::DecoEntity* decos = PanelDecos();
                const DecoData* deco =
                    decos ? decos->Decos().Find(_initialDetailDisplayDecoId) : nullptr;
                // Cleared before the result is looked at, so an id is tried once: one that isn't
                // owned is dropped instead of being searched for every frame.
                _initialDetailDisplayDecoId = 0;
                if (deco) {
                    OpenDetail(*deco);
                    break;
                }
            }
            StepButton(_decoSortButton);
            StepButton(_decoSettingButton);
            // At most one button is answered per frame, and sorting goes first if both are
            // selected.
            if (IsButtonSelected(_decoSortButton)) {
                ResetButton(_decoSortButton);
                PlaySe(SE_PUZZLE::SE_MENU_OK);
                Sort();
            } else if (IsButtonSelected(_decoSettingButton)) {
                ResetButton(_decoSettingButton);
                OpenCheckDialog();
            }
            break;
        case State::CheckDialog:
            if (StepFade(ms)) break;
            if (DecoCheckDialog* check = _panelDecoCheckDialog.Get()) {
                if (check->IsCanselBtn())
                    CancelCheckDialog();
                else if (check->IsDecideBtn())
                    SendDecoSet();
            }
            break;
        case State::DetailDialog:
            if (StepFade(ms)) break;
            if (DecoDetail* detail = _decoDetail.Get(); detail && detail->IsClose()) CloseDetail();
            break;
        case State::ResultDialog:
            if (StepFade(ms)) break;
            if (DecoSettingDialog* result = _panelDecoSettingDialog.Get();
                result && result->IsCloseBtn())
                CloseResult();
            break;
        // None waits for ShowDecoBox and End for the reload routine, so neither needs a step here.
        default:
            break;
    }
}

}  // namespace Qel
