/*
 * Runs the conversion of box entries into power and player experience, from the box's convert
 * button to the result panel. Taps in the box change selection_, and each change passes through
 * the estimate phases, which redraw the totals and the rank preview. The decision button fills the
 * confirmation, whose Yes leads to the request. The answer removes the sent entries and prepares
 * the menu's bar and the level-up dialog, then the result phases rebuild the box and show the
 * gain. Button handlers and phase handlers meet through the room's phase and its decision flag,
 * and selection_ must keep its totals until the result has been written.
 */
#include "monster_growth/convert/MaouRoomConvert.h"

#include <algorithm>

#include "api/ApiController.h"
#include "api/messages/MessageGetters.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/PlayerLevel.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxScreen.h"
#include "monster_room/box/MaouRoomBoxSelect.h"
#include "monster_room/common/RoomChildRefs.h"
#include "monster_room/presentation/MaouRoomTemplates.h"
#include "ui/CellList.h"
#include "ui/LevelUpDialog.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/TextColor.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
using API::Controller::ApiController;
using API::Controller::ApiKind;
using Room::MaouRoom;
constexpr const char* kConvertOwner = "MaouRoomConvert";
constexpr auto kPanel = Room::MaouRoomPhasePanel::MaouRoomPhasePanelConvertCheck;

// A null label is skipped, so a template without one of the nodes just leaves that text out.
void SetLabel(eng::ui::Label* label, const std::string& text, eng::Color color) {
    if (!label) return;
    label->SetText(text);
    label->SetColor(color);
}

int ToInt(const std::optional<std::string>& text) {
    return API::Get::Int(text);
}

int64_t ToInt64(const std::optional<std::string>& text) {
    return API::Get::Long(text);
}
}  // namespace

// --- The buttons ---

void MaouRoomConvertButton::Init(eng::GameObject* object) {
    m_UButton = object ? object->GetComponent<eng::ui::Button>() : nullptr;
}

// Besides storing the four colours, this paints the face with the colour of the button's current
// state, so a change of look shows at once without waiting for the next hover or press.
void MaouRoomConvertButton::SetColors(eng::Color normal, eng::Color hover, eng::Color pressed,
                                      eng::Color disabled) {
    eng::ui::Button* b = m_UButton.Get();
    if (!b) return;
    b->normal = normal;
    b->hover = hover;
    b->pressed = pressed;
    b->disabled = disabled;
    if (auto* face = b->Owner().GetComponent<eng::ui::Widget>()) face->SetColor(b->StateColor());
}

void MaouRoomConvertButton::SetEvent(std::function<void()> click) {
    if (eng::ui::Button* b = m_UButton.Get()) b->onClick.Set(std::move(click));
}

void MaouRoomConvertButton::EventClear() {
    if (eng::ui::Button* b = m_UButton.Get()) b->onClick.Clear();
}

// The light look means the button starts the conversion. SetEventChangePower turns the scheme
// round, dark at rest and light when pressed, to show that the mode is on.
void MaouRoomConvertButton::EventInitBox(std::function<void()> click) {
    SetEvent(std::move(click));
    SetColors(colorLight, colorMiddle, colorDark, colorDark);
}

void MaouRoomConvertButton::SetEventChangePower(std::function<void()> click) {
    SetEvent(std::move(click));
    SetColors(colorDark, colorMiddle, colorLight, colorLight);
}

// --- Building ---

MaouRoomConvert::MaouRoomConvert(MaouRoom& room) : m_CmrParent(room) {}

MaouRoomConvert::~MaouRoomConvert() = default;

MaouRoomConvert* MaouRoomConvert::Of(const MaouRoom& room) {
    return room.FindScreen<MaouRoomConvert>();
}

// Null when the room has no box cells or they are of another type, so callers test the result
// before use.
Room::MaouRoomBox* MaouRoomConvert::Box() const {
    return dynamic_cast<Room::MaouRoomBox*>(m_CmrParent.BoxCells());
}

namespace {
Room::MaouRoomBoxScreen* BoxScreenOf(const MaouRoom& room) {
    return room.FindScreen<Room::MaouRoomBoxScreen>();
}
}  // namespace

void MaouRoomConvert::Initialize() {
    // Build has to come first: BindButtons looks up its buttons through the data panel, the check
    // and result nodes and the Yes button that Build stores. InitializeData comes last because it
    // writes to the labels and the dialog found there.
    Build();
    BindButtons();
    if (Room::MaouRoomBox* box = Box())
        box->SetSelectionRule(P::MaouRoomPhaseBoxChangePower, [this] { InitBoxDataChangePower(); });
    if (Room::MaouRoomBoxScreen* boxScreen = BoxScreenOf(m_CmrParent))
        boxScreen->SetResetHook([this] { ChangePowerClear(); });
    InitializeData();
}

void MaouRoomConvert::Build() {
    eng::ui::Panel* panel = m_CmrParent.PhasePanel(kPanel);
    eng::GameObject* base = panel ? &panel->Owner() : nullptr;
    Room::FillPhasePanel(base, kCheckTemplate);
    m_goConvertCheck = base ? base->Find("Check") : nullptr;
    m_goConvertResult = base ? base->Find("Result") : nullptr;
    eng::GameObject* check = m_goConvertCheck.Get();
    eng::GameObject* result = m_goConvertResult.Get();

    eng::ui::Panel* boxPanel =
        m_CmrParent.PhasePanel(Room::MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    eng::GameObject* boxBase = boxPanel ? &boxPanel->Owner() : nullptr;
    m_goDataPanel = boxBase ? boxBase->Find("ConvertDataPanel") : nullptr;
    eng::GameObject* data = m_goDataPanel.Get();
    Room::FillPhasePanel(data, kDataTemplate);

    const auto convert = static_cast<int>(ConvertType::Convert);
    const auto checked = static_cast<int>(ConvertType::Check);
    const auto shown = static_cast<int>(ConvertType::Result);
    // The first index is the place shown (data panel, confirmation, result) and the second is
    // power, experience or the question's text. Just the confirmation has a third label. The slots
    // left unset stay null, which SetLabel accepts.
    m_ulConvertList[convert][0] = Room::At<eng::ui::Label>(data, "Text/Power/Value");
    m_ulConvertList[convert][1] = Room::At<eng::ui::Label>(data, "Text/Exp/Value");
    m_ulConvertList[checked][0] = Room::At<eng::ui::Label>(check, "Power/Value");
    m_ulConvertList[checked][1] = Room::At<eng::ui::Label>(check, "Exp/Value");
    m_ulConvertList[checked][2] = Room::At<eng::ui::Label>(check, "Fix2");
    m_ulConvertList[shown][0] = Room::At<eng::ui::Label>(result, "Power");
    m_ulConvertList[shown][1] = Room::At<eng::ui::Label>(result, "Exp");
    m_ulConvertNum = Room::At<eng::ui::Label>(data, "Text/Num/Value");
    m_ulRankNow = Room::At<eng::ui::Label>(data, "Text/Rank/Now");
    m_ulRankNext = Room::At<eng::ui::Label>(data, "Text/Rank/Next");
    m_usbBar = Room::At<eng::ui::ProgressBar>(data, "Text/Rank/Bar");

    m_CbdConvert.btn = Room::At<eng::ui::Button>(check, "ButtonYes");
    m_CbdConvert.text = Room::At<eng::ui::Label>(check, "ButtonYes/Label");
    // Yes starts disabled, and it is switched on and off with the selection from then on.
    m_CbdConvert.SetEnabled(false);

    m_goItemGrid = check ? check->Find("ItemGrid") : nullptr;
    if (eng::GameObject* grid = m_goItemGrid.Get()) {
        for (int i = 0; i < m_ciConvertItemMax; ++i) {
            eng::GameObject* cell = ui::MakeCell(kCellTemplate, grid, std::to_string(i));
            // The loop stops at the first cell that cannot be made, so cells_ may hold fewer than
            // ten. Code that walks the cells must go by cells_.size().
            if (!cell) break;
            // The confirmation's cells only show: no tap of the box reaches them.
            if (auto* select = cell->GetComponent<Room::MaouRoomBoxSelect>())
                select->SetEnabled(false);
            if (auto* button = cell->GetComponent<eng::ui::Button>()) button->SetEnabled(false);
            cell->SetActive(false);
            cells_.emplace_back(cell);
        }
    }
    if (base) m_pLevelupDlg = Room::At<LevelUpDialog>(base, "LevelUpDialog");
    if (LevelUpDialog* dialog = m_pLevelupDlg.Get()) {
        dialog->Initialize();
        // The dialog gets its sounds through this callback, which captures nothing and so does not
        // depend on the life of this screen.
        dialog->SetSePlayer([](SE_PUZZLE se) { Screen::PlaySe(se); });
    }
}

void MaouRoomConvert::BindButtons() {
    eng::ui::Panel* boxPanel =
        m_CmrParent.PhasePanel(Room::MaouRoomPhasePanel::MaouRoomPhasePanelBox);
    eng::GameObject* boxBase = boxPanel ? &boxPanel->Owner() : nullptr;
    m_CmrcConvert.Init(boxBase ? boxBase->Find("Buttons/ConvertButton") : nullptr);
    // The handlers bound here begin by checking the phase, directly or in the method they call, so
    // a tap that arrives in another phase has no effect and makes no sound.
    m_CmrcConvert.EventInitBox([this] { OnClickBox(); });

    eng::GameObject* data = m_goDataPanel.Get();
    clearButton_.Init(data ? data->Find("ClearButton") : nullptr);
    clearButton_.SetEvent([this] {
        if (!m_CmrParent.CheckPhase(P::MaouRoomPhaseBoxChangePower)) return;
        ChangePowerClear();
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    });
    decisionButton_.Init(data ? data->Find("DecisionButton") : nullptr);
    decisionButton_.SetEvent([this] {
        if (!m_CmrParent.CheckPhase(P::MaouRoomPhaseBoxChangePower)) return;
        // With nothing selected this returns false, and the tap ends here without a fade, a phase
        // change or a sound.
        if (!ChangePowerDesicion()) return;
        if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(false);
        m_CmrParent.SetTargetPanelFade(kPanel, P::MaouRoomPhaseBoxChangePowerCheck, true);
        m_CmrParent.SetPrevPhase(P::MaouRoomPhaseBox);
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    });

    // The wrapper can be a local because the click is stored in the button itself, and the lambda
    // captures the screen, not the wrapper.
    MaouRoomConvertButton yes;
    yes.Init(m_CbdConvert.btn.Get() ? &m_CbdConvert.btn->Owner() : nullptr);
    yes.SetEvent([this] {
        if (!m_CmrParent.CheckPhase(P::MaouRoomPhaseBoxChangePowerCheck)) return;
        if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(false);
        m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerSend);
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    });
    eng::GameObject* check = m_goConvertCheck.Get();
    noButton_.Init(check ? check->Find("ButtonNo") : nullptr);
    noButton_.SetEvent([this] {
        if (!m_CmrParent.CheckPhase(P::MaouRoomPhaseBoxChangePowerCheck)) return;
        ConvertCancel();
        Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    });
    eng::GameObject* result = m_goConvertResult.Get();
    resultButton_.Init(result ? result->Find("Button") : nullptr);
    resultButton_.SetEvent([this] {
        if (!m_CmrParent.CheckPhase(P::MaouRoomPhaseBoxChangePowerResult)) return;
        // The button just raises the decision flag. The result phase picks it up and starts the
        // fade, and the back key takes the same way, so there is one exit to maintain.
        m_CmrParent.SetDecision(true);
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    });
}

eng::GameObject* MaouRoomConvert::Cell(int i) const {
    return i >= 0 && static_cast<size_t>(i) < cells_.size() ? cells_[i].Get() : nullptr;
}

eng::ui::Label* MaouRoomConvert::GetConvertLabel(ConvertType type, ConvertData data) const {
    const auto t = static_cast<int>(type);
    const auto d = static_cast<int>(data);
    // The bounds match the three by three label table, and anything outside gives null instead of
    // reading past it.
    if (t < 0 || t >= 3 || d < 0 || d >= 3) return nullptr;
    return m_ulConvertList[t][d].Get();
}

// --- The phases ---

void MaouRoomConvert::Register(Room::MaouRoomPhaseTable& table) {
    using Input = Room::MaouRoomPhaseTable::Input;
    table.Register(P::MaouRoomPhaseBoxChangePowerInit, kConvertOwner,
                   [this](float) { EnterConvert(); });
    table.Register(
        P::MaouRoomPhaseBoxChangePower, kConvertOwner, [this](float ms) { ProcessChangePower(ms); },
        Input::Takes);
    // Back does the same as a tap on the button in its dark look, without the phase check and the
    // sound: the box is reset and the button returns to its starting handler.
    table.RegisterBack(P::MaouRoomPhaseBoxChangePower, kConvertOwner, [this] {
        if (Room::MaouRoomBoxScreen* boxScreen = BoxScreenOf(m_CmrParent)) boxScreen->ResetBox();
        ResetConvertButton();
    });
    table.Register(P::MaouRoomPhaseBoxChangePowerStatusBack, kConvertOwner, [this](float) {
        // The entry looked at may have changed meanwhile, for example become a favourite. It is
        // checked again first, so that the estimate that follows counts the corrected selection.
        RejectConvertData(m_CmrParent.GetListNum());
        // The next phase has to be set before the estimate starts, since the loading step ends by
        // going to whatever GetNextPhase returns.
        m_CmrParent.SetNextPhase(P::MaouRoomPhaseBoxChangePower);
        m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerEstimateInit);
    });
    table.Register(P::MaouRoomPhaseBoxChangePowerEstimateInit, kConvertOwner, [this](float) {
        // The flag is true when nothing is selected. The loading step then skips the level
        // calculation and passes no level, which makes UpdateRankData show the player's present
        // rank and bar.
        m_bEstimate = selection_.Count() == 0;
        m_CmrParent.SetPrevPhase(P::MaouRoomPhaseBoxChangePowerEstimateInit);
        m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerEstimateLoading);
    });
    table.Register(P::MaouRoomPhaseBoxChangePowerEstimateLoading, kConvertOwner, [this](float) {
        std::optional<Domain::Player::PlayerLevel> level;
        MenuInfoManager* info = m_CmrParent.GetMenuInfoManager();
        // The preview adds the selection's experience to what the player has now and asks for the
        // level that sum reaches. Nothing is sent for it, so it can run again after each tap.
        if (!m_bEstimate && info)
            level = Domain::Player::PlayerLevelEntity().GetPlayerLevelOnAddExp(
                info->GetUserExp(), selection_.TotalExp());
        UpdateRankData(level);
        m_CmrParent.SetPhase(m_CmrParent.GetNextPhase());
    });
    // Nothing runs per frame here. The phase waits for Yes, which moves on to sending, or for No
    // and the back key, which both go through ConvertCancel.
    table.Register(
        P::MaouRoomPhaseBoxChangePowerCheck, kConvertOwner, [](float) {}, Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseBoxChangePowerCheck, kConvertOwner,
                       [this] { ConvertCancel(); });
    table.Register(P::MaouRoomPhaseBoxChangePowerSend, kConvertOwner, [this](float) {
        // The phase is changed in the same call, so the request goes out once. The waiting is done
        // by the loading phase, which polls for the answer.
        SendConvertData();
        m_CmrParent.SetPrevPhase(P::MaouRoomPhaseBoxChangePowerSend);
        m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerSendLoading);
    });
    table.Register(P::MaouRoomPhaseBoxChangePowerSendLoading, kConvertOwner, [this](float) {
        if (!IsEndApiBoxItemExchange()) return;
        // ProcessResultLoading counts its calls in this field, so it has to start from 0 for each
        // conversion.
        resultStep_ = 0;
        m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerResultLoading);
    });
    table.Register(P::MaouRoomPhaseBoxChangePowerResultLoading, kConvertOwner,
                   [this](float) { ProcessResultLoading(); });
    table.Register(P::MaouRoomPhaseBoxChangePowerResultAnime, kConvertOwner, [this](float) {
        MenuInfoManager* info = m_CmrParent.GetMenuInfoManager();
        // The result waits for the menu's bar to finish moving. Without a menu there is nothing to
        // wait for and the phase goes straight on.
        if (info && !info->IsEndAnimation()) return;
        // The menu must receive the answer's player data before ChangeDisplayResult runs, because
        // that method reads the power it prints from the menu.
        UpdateMenu();
        ChangeDisplayResult();
        m_CmrParent.SetPhase(m_bLevelup ? P::MaouRoomPhaseBoxChangePowerResultLevelup
                                        : P::MaouRoomPhaseBoxChangePowerResult);
    });
    table.Register(P::MaouRoomPhaseBoxChangePowerResultLevelup, kConvertOwner, [this](float) {
        if (IsLevelupDisplay()) return;
        // Fading out, the dialog's button stands over the result's own: it takes no more
        // touches from here, so a tap on the result's button is not lost to it.
        if (LevelUpDialog* dialog = m_pLevelupDlg.Get())
            if (MenuButton* close = dialog->CloseButton()) close->setEnable(false);
        m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerResult);
    });
    table.Register(
        P::MaouRoomPhaseBoxChangePowerResult, kConvertOwner,
        [this](float) {
            if (!m_CmrParent.GetDecision()) return;
            // The flag is lowered as soon as it is read. Left up, it would start the fade again on
            // the next call and could be taken as an answer by a later phase that reads it.
            m_CmrParent.SetDecision(false);
            if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(true);
            m_CmrParent.SetTargetPanelFade(kPanel, P::MaouRoomPhaseBox, false);
        },
        Input::Takes);
    table.RegisterBack(P::MaouRoomPhaseBoxChangePowerResult, kConvertOwner,
                       [this] { m_CmrParent.SetDecision(true); });
}

void MaouRoomConvert::OnClose() {
    // A new serial makes a request still under way stale: its callback compares numbers, finds
    // them different and leaves this screen alone.
    ++requestSerial_;
    ChangePowerClear();
    ResetConvertButton();
    if (eng::GameObject* data = m_goDataPanel.Get()) data->SetActive(false);
}

void MaouRoomConvert::OnClickBox() {
    if (!m_CmrParent.CheckPhase(P::MaouRoomPhaseBox)) return;
    m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerInit);
    // The same button serves both ways. From here a tap leaves the conversion, until
    // ResetConvertButton gives it back this handler.
    m_CmrcConvert.SetEventChangePower([this] { OnClickBoxChangePower(); });
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomConvert::OnClickBoxChangePower() {
    if (!m_CmrParent.CheckPhase(P::MaouRoomPhaseBoxChangePower)) return;
    if (Room::MaouRoomBoxScreen* boxScreen = BoxScreenOf(m_CmrParent)) boxScreen->ResetBox();
    ResetConvertButton();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomConvert::ResetConvertButton() {
    m_CmrcConvert.EventInitBox([this] { OnClickBox(); });
}

void MaouRoomConvert::EnterConvert() {
    if (Room::MaouRoomBox* box = Box()) box->SetBoxSizeCompose(Room::BoxListSize::Convert);
    if (eng::GameObject* data = m_goDataPanel.Get()) data->SetActive(true);
    InitBoxDataChangePower();
    InitializeData();
    // A decision left over from an earlier phase would make ProcessChangePower leave the
    // conversion on its first call.
    m_CmrParent.SetDecision(false);
    m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePower);
}

void MaouRoomConvert::ProcessChangePower(float elapsedMs) {
    Room::MaouRoomBox* box = Box();
    if (box) {
        box->UpdateBoxCollider();
        box->UpdateBoxParameterColor(elapsedMs);
    }
    // A raised decision means leaving: the list goes back to its normal size and the room to the
    // plain box phase. Until then this handler just keeps colliders and cell colours up to date.
    if (!m_CmrParent.GetDecision()) return;
    if (box) box->SetBoxSizeCompose(Room::BoxListSize::Normal);
    m_CmrParent.SetPhase(P::MaouRoomPhaseBox);
    m_CmrParent.SetDecision(false);
}

// --- Selection ---

void MaouRoomConvert::InitializeData() {
    // Unlike ChangePowerClear, this leaves the cells' check marks and the Yes button as they are.
    // It resets the numbers, the rank shown and the dialog.
    selection_.Clear();
    UpdateRankData(std::nullopt);
    if (MenuInfoManager* info = m_CmrParent.GetMenuInfoManager())
        SetLabel(m_ulRankNow.Get(), std::to_string(info->GetUserRank()), eng::Color::White());
    if (LevelUpDialog* dialog = m_pLevelupDlg.Get()) dialog->SetDisp(false);
}

void MaouRoomConvert::InitBoxDataChangePower() {
    Room::MaouRoomBox* box = Box();
    if (!box) return;
    for (const auto& entry : box->GetBoxObjData()) {
        // Selectability is worked out from the entry as it is now, and the mark from its box
        // sequence, not its cell index. Marks therefore stay with the right entry when the cells
        // are sorted or bound anew.
        const bool selectable = ConvertSelection::IsSelectable(*entry, entry->IsDefaultBgSprite());
        entry->SetButtonEnabled(selectable);
        entry->SetCheckActive(selectable && selection_.IsCheckMarkOn(entry->GetBoxSeq()));
        if (auto* select = dynamic_cast<Room::MaouRoomBoxSelect*>(entry->GetMonsterChange()))
            select->SetEvent(Room::MaouRoomBoxSelect::Binding::ChangePower,
                             [this](int index) { ChangePowerSelect(index); });
    }
}

void MaouRoomConvert::ChangePowerSelect(int index) {
    Room::MaouRoomBox* box = Box();
    UI::BoxObjData* entry = box ? box->GetBoxData(index) : nullptr;
    // The rule is tested again at the tap, not just when the cell was set up. Toggle returns false
    // for an eleventh entry, and then neither the mark nor the Yes button changes.
    if (entry && ConvertSelection::IsSelectable(*entry, entry->IsDefaultBgSprite()) &&
        selection_.Toggle(*entry)) {
        entry->SetCheckActive(selection_.IsCheckMarkOn(entry->GetBoxSeq()));
        m_CbdConvert.SetEnabled(selection_.Count() > 0);
    }
    // The estimate runs even when the tap changed nothing. It then redraws the same numbers and
    // comes back to this phase.
    m_CmrParent.SetNextPhase(P::MaouRoomPhaseBoxChangePower);
    m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerEstimateInit);
}

void MaouRoomConvert::RejectConvertData(int index) {
    Room::MaouRoomBox* box = Box();
    UI::BoxObjData* entry = box ? box->GetBoxData(index) : nullptr;
    if (!entry) return;
    entry->SetButtonEnabled(!entry->IsFavorite() && !entry->IsParty());
    // Becoming a favourite is what takes an entry out of the selection here. Its mark goes and its
    // position is freed, and Yes is disabled if it was the last one.
    if (!entry->IsFavorite()) return;
    entry->SetCheckActive(false);
    if (selection_.Release(*entry)) m_CbdConvert.SetEnabled(selection_.Count() > 0);
}

// Gives how far a level's experience range is filled: kept 150 in a range from 100 to 300 gives 50
// / 200 = 0.25. An empty or reversed range gives 0, which avoids a division by zero, and values
// outside the range are held at 0 or 1.
float MaouRoomConvert::Fraction(int64_t kept, int64_t from, int64_t to) {
    const int64_t span = to - from;
    if (span <= 0) return 0.f;
    const double f = static_cast<double>(kept - from) / static_cast<double>(span);
    return static_cast<float>(std::clamp(f, 0.0, 1.0));
}

void MaouRoomConvert::UpdateRankData(const std::optional<Domain::Player::PlayerLevel>& level) {
    // The totals are written on both paths, so a caller that changes the selection needs just this
    // one call to refresh the whole data panel.
    UpdateConvertText();
    MenuInfoManager* info = m_CmrParent.GetMenuInfoManager();
    const int rank = info ? static_cast<int>(info->GetUserRank()) : 0;
    eng::ui::ProgressBar* bar = m_usbBar.Get();
    // With a level, the bar shows the estimated progress inside that level, and the rank is
    // coloured when it exceeds the present one. Without a level, both fall back to the player's
    // current state.
    if (level) {
        SetLabel(m_ulRankNext.Get(), std::to_string(level->Level()),
                 level->Level() > rank ? TextColor::Plus() : eng::Color::White());
        if (bar) bar->SetValue(Fraction(level->KeepExp(), level->ExpFrom(), level->ExpTo()));
        return;
    }
    SetLabel(m_ulRankNext.Get(), std::to_string(rank), eng::Color::White());
    if (bar) bar->SetValue(info ? info->GetExpPercent() : 0.f);
}

// A value of 120 with the sign asked for becomes "+120" in the gain colour, while 0 stays a white
// "0". The confirmation passes false and shows the bare number.
void MaouRoomConvert::SetValue(eng::ui::Label* label, int64_t value, bool plusSign) {
    const bool gain = value >= 1;
    SetLabel(label, (gain && plusSign ? "+" : "") + std::to_string(value),
             gain ? TextColor::Plus() : eng::Color::White());
}

void MaouRoomConvert::UpdateConvertText() {
    SetValue(GetConvertLabel(ConvertType::Convert, ConvertData::Power), selection_.TotalPower(),
             true);
    SetValue(GetConvertLabel(ConvertType::Convert, ConvertData::Exp), selection_.TotalExp(), true);
    if (eng::ui::Label* count = m_ulConvertNum.Get())
        count->SetText(std::to_string(selection_.Count()) + "/" +
                       std::to_string(m_ciConvertItemMax));
}

bool MaouRoomConvert::ChangePowerDesicion() {
    if (selection_.SelectedInOrder().empty()) return false;
    // The confirmation is filled completely before the caller starts the fade: cells, totals, then
    // the question, which is in the warning colour when a valuable kind is among the entries.
    SortConvertItems();
    SetValue(GetConvertLabel(ConvertType::Check, ConvertData::Power), selection_.TotalPower(),
             false);
    SetValue(GetConvertLabel(ConvertType::Check, ConvertData::Exp), selection_.TotalExp(), false);
    SetLabel(GetConvertLabel(ConvertType::Check, ConvertData::Check), selection_.GetCheckText(),
             selection_.IsSelectHighRarity() ? kWarningColor : eng::Color::White());
    m_CbdConvert.SetEnabled(true);
    if (eng::GameObject* check = m_goConvertCheck.Get()) check->SetActive(true);
    // Check and result share one panel, so the result of an earlier conversion has to be hidden
    // before the panel fades in again.
    if (eng::GameObject* result = m_goConvertResult.Get()) result->SetActive(false);
    return true;
}

void MaouRoomConvert::SortConvertItems() {
    // The list has no gaps, unlike the positions: entries in positions 0, 2 and 3 fill cells 0, 1
    // and 2.
    const std::vector<std::string> list = selection_.SelectedInOrder();
    const int count = static_cast<int>(list.size());
    Room::MaouRoomBox* box = Box();
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
        eng::GameObject* cell = cells_[i].Get();
        if (!cell) continue;
        // Cells beyond the count get no entry and are switched off, which also clears what a
        // larger, earlier selection had left visible. An entry the box no longer finds is hidden
        // in the same way.
        UI::BoxObjData* entry = i < count && box ? box->GetBoxData(list[i]) : nullptr;
        cell->SetActive(entry != nullptr);
        if (!entry) continue;
        // The view lasts for one turn of the loop and just paints the confirmation's cell from the
        // entry's data. The box's own object stays bound to its cell in the list.
        UI::BoxObjData view;
        view.Initialize(cell, entry->GetEntry());
        view.ChangePowerDesicionInit();
        const eng::Vec2 at = ConvertSelection::CellPosition(i, count);
        cell->SetLocalPosition({at.x, at.y, 0.f});
    }
}

void MaouRoomConvert::ChangePowerClear() {
    // The selection goes first because UpdateRankData prints its totals. The marks are then taken
    // off the whole box, whether or not a cell was selected.
    selection_.Clear();
    UpdateRankData(std::nullopt);
    m_CbdConvert.SetEnabled(false);
    if (Room::MaouRoomBox* box = Box())
        for (const auto& entry : box->GetBoxObjData()) entry->SetCheckActive(false);
}

void MaouRoomConvert::ConvertCancel() {
    // The selection itself is kept, so the player returns to the box with the same entries marked.
    // The cells hidden here are shown again by SortConvertItems at the next decision.
    for (auto& cell : cells_)
        if (eng::GameObject* c = cell.Get()) c->SetActive(false);
    if (Room::MaouRoomBox* box = Box()) box->SetBoxScroll(true);
    m_CmrParent.SetTargetPanelFade(kPanel, P::MaouRoomPhaseBoxChangePower, false);
}

// --- Request and result ---

void MaouRoomConvert::SendConvertData() {
    // The sequences sent are kept apart from the selection, so that the answer removes from the
    // box exactly what the request named.
    sentList_ = selection_.SelectedInOrder();
    // Dropping the previous answer keeps UpdateMenu from applying an earlier conversion's player
    // data.
    m_pResultBoxExchangeData.reset();
    const int serial = ++requestSerial_;
    ApiController::Send<ApiKind::No::BoxItemExchange>(
        API::Request::Box::BoxItemExchangeApiRequest::Make(sentList_),
        [self = eng::Ref<MaouRoom>(&m_CmrParent), serial](auto& answer) {
            MaouRoom* room = self.Get();
            MaouRoomConvert* convert = room ? Of(*room) : nullptr;
            if (convert && convert->requestSerial_ == serial)
                convert->EndApiBoxItemExchange(answer);
        });
}

void MaouRoomConvert::EndApiBoxItemExchange(const Response& answer) {
    Screen::HideWaitIcon(0);
    // The entries leave the room's list here, while the cells are rebuilt later, step by step, in
    // ProcessResultLoading.
    ResultSendConvertData();
    UpdateLevelupDialog(answer);
    m_pResultBoxExchangeData = answer;
}

void MaouRoomConvert::ResultSendConvertData() {
    m_CmrParent.RemoveBoxEntries(sentList_);
    // The menu's box is downloaded again on the way back.
    m_CmrParent.Connect().Set(Room::ConnectData::BoxUpdate, true);
}

void MaouRoomConvert::UpdateLevelupDialog(const Response& answer) {
    resultFraction_.reset();
    m_bLevelup = false;
    // A conversion that gave power alone, without heroes, cannot move the rank, so there is no
    // dialog and the menu's bar is not animated.
    if (selection_.TotalExp() == 0) return;
    const auto* player = answer.player ? &*answer.player : nullptr;
    const auto* before = player && player->before ? &*player->before : nullptr;
    const auto* after = player && player->after ? &*player->after : nullptr;
    float fraction = 0.f;
    // The levels arrive as texts and are compared as numbers: 9 is below 10, though as text it
    // would sort after it. If either side is missing, it counts as no level-up.
    m_bLevelup = before && after && ToInt(before->level) < ToInt(after->level);
    if (m_bLevelup) {
        if (LevelUpDialog* dialog = m_pLevelupDlg.Get())
            dialog->SetData(ToInt(before->level), ToInt(before->axe), ToInt(before->cost),
                            ToInt(after->level), ToInt(after->axe), ToInt(after->cost));
        // After a level-up the bar's target is the full bar. The new level's own progress comes
        // with the player data that UpdateMenu hands over once the animation has ended.
        fraction = 1.f;
    } else if (after) {
        const int64_t exp = answer.playerinfo ? ToInt64(answer.playerinfo->exp) : 0;
        // Within the same level the target is the new progress: experience 1300 between 1000 and
        // 2000 gives 0.3. With no player info the experience counts as 0.
        fraction = Fraction(exp, ToInt64(after->exp_prev), ToInt64(after->exp_next));
    }
    resultFraction_ = fraction;
    if (MenuInfoManager* info = m_CmrParent.GetMenuInfoManager())
        info->SetConvertAnimation(fraction);
}

void MaouRoomConvert::ProcessResultLoading() {
    Room::MaouRoomBox* box = Box();
    Room::MaouRoomBoxScreen* boxScreen = BoxScreenOf(m_CmrParent);
    // The rebuild takes one step per call: refresh the cell objects, set up the entries, sort. The
    // fourth call falls through to the default, finishes the list and moves on. The steps build on
    // one another, so their order matters.
    switch (++resultStep_) {
        case 1:
            if (box) box->UpdateBoxObjectData();
            return;
        case 2:
            if (boxScreen) boxScreen->BoxInitEntries();
            return;
        case 3:
            if (box) box->ItemBoxSort();
            return;
        default:
            break;
    }
    if (box) {
        box->SetBoxVolume(std::to_string(MaouRoom::BoxNum) + "/" +
                          std::to_string(MaouRoom::BoxLimit));
        box->SetBoxSizeCompose(Room::BoxListSize::Normal);
    }
    // The button gets its starting handler back before the box can be used again. Otherwise its
    // next tap would go to the handler for leaving, which ignores the box phase.
    ResetConvertButton();
    if (boxScreen) boxScreen->ResetBoxMultipleWindow();
    m_CmrParent.SetPhase(P::MaouRoomPhaseBoxChangePowerResultAnime);
}

void MaouRoomConvert::UpdateMenu() {
    // The conditional makes a temporary copy, and binding it to the reference keeps it alive to
    // the end of the method. Without an answer or without player info, nothing is updated.
    const auto& info =
        m_pResultBoxExchangeData ? m_pResultBoxExchangeData->playerinfo : std::nullopt;
    if (!info) return;
    if (GlobalVariable* global = GlobalVariable::Instance()) global->SetLoginUserInfo(*info);
    if (MenuInfoManager* menu = m_CmrParent.GetMenuInfoManager()) menu->InitPlayerInfo(*info);
}

void MaouRoomConvert::ChangeDisplayResult() {
    if (eng::GameObject* check = m_goConvertCheck.Get()) check->SetActive(false);
    if (eng::GameObject* result = m_goConvertResult.Get()) result->SetActive(true);
    MenuInfoManager* info = m_CmrParent.GetMenuInfoManager();
    std::string power = std::to_string(info ? info->GetPower() : 0);
    // The gain is appended in colour markup, closed by [-], so one white label carries both
    // colours. A total of 5000 with 320 gained reads 5000(+320), with +320 in the gain colour.
    if (selection_.TotalPower() > 0)
        power += "([" + TextColor::Hexadecimal(TextColor::Plus()) + "]+" +
                 std::to_string(selection_.TotalPower()) + "[-])";
    SetLabel(GetConvertLabel(ConvertType::Result, ConvertData::Power), power, eng::Color::White());
    SetLabel(GetConvertLabel(ConvertType::Result, ConvertData::Exp),
             std::to_string(selection_.TotalExp()),
             selection_.TotalExp() != 0 ? TextColor::Plus() : eng::Color::White());
    if (m_bLevelup)
        if (LevelUpDialog* dialog = m_pLevelupDlg.Get()) dialog->Show();
    // Cleared last, since the lines above still print its totals. The entries it named have
    // already left the box.
    selection_.Clear();
}

bool MaouRoomConvert::IsLevelupDisplay() const {
    const LevelUpDialog* dialog = m_pLevelupDlg.Get();
    // A missing dialog counts as not shown, so the level-up phase moves on to the result instead
    // of waiting forever.
    return dialog && dialog->IsDisp();
}

}  // namespace Qel::Growth
