/*
 * Runs the room's dialog and the small buttons that move the room between phases. OpenDialog
 * stores the room's current phase, stops list scrolling and fades the dialog panel in; CloseDialog
 * undoes this and fades back to the stored phase. Clicks arrive through MaouRoomDialogButton,
 * whose dialog handlers act only while the dialog is in Wait, while the back key is polled from
 * Process. MaouRoomDialog::Initialize has to come first, because it finds the widgets and gives
 * each button its room and dialog.
 */
#include "monster_room/presentation/MaouRoomDialog.h"

#include <algorithm>

#include "api/messages/ShopMessages.h"
#include "core/TextID.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/common/RoomChildRefs.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;

void SetScroll(MaouRoom& room, bool enabled) {
    // The box's and the books' lists (each screen switches its own).
    for (const auto& screen : room.Screens()) screen->SetScrollEnabled(enabled);
}
}  // namespace

// --- MaouRoomDialog ---

void MaouRoomDialog::Initialize(MaouRoom& parent, eng::GameObject* obj) {
    m_CmrParent = &parent;
    // Without obj or its "Dialog" child the references stay empty, and the code that uses them
    // later tests each one.
    eng::GameObject* dialog = obj ? obj->Find("Dialog") : nullptr;
    if (auto background = At<MaouRoomDialogButton>(obj, "BG")) {
        background->Initialize(&parent, this);
        background->InitMainDialogClose();
    }
    // Object and button component are kept apart: the object is shown or hidden, the component
    // carries the click handler, and a layout may have the first without the second.
    auto keep = [&](const char* name, eng::Ref<eng::GameObject>& object,
                    eng::Ref<MaouRoomDialogButton>& button) {
        object = dialog ? dialog->Find(name) : nullptr;
        button = At<MaouRoomDialogButton>(dialog, name);
        if (button) button->Initialize(&parent, this);
    };
    keep("BtnL", m_goDialogLeft, m_CgmbDialogLeft);
    keep("BtnC", m_goDialogCenter, m_CgmbDialogCenter);
    keep("BtnR", m_goDialogRight, m_CgmbDialogRight);
    m_ulDialogExplain = At<eng::ui::Label>(dialog, "Label");
    m_ulDialogCenter = At<eng::ui::Label>(dialog, "BtnC/Label");
    m_ePhase = DialogPhase::None;
}

void MaouRoomDialog::SetDialogShop() {
    if (eng::ui::Label* text = m_ulDialogExplain.Get())
        text->SetText(Screen::Text(TextID::ID_MENU_DIALOG_SHOP));
    if (eng::ui::Label* caption = m_ulDialogCenter.Get())
        caption->SetText(Screen::Text(TextID::ID_MENU_DIALOG_BUTTON_CONFIRM));
    // The centre button gets its handler here at each opening, not in Initialize, which binds only
    // the background.
    if (MaouRoomDialogButton* center = m_CgmbDialogCenter.Get()) {
        center->InitMainDialogShop();
        // A home without a shop panel keeps the way there off, as its own buttons do.
        const MaouRoomPanelManager* host = m_CmrParent ? m_CmrParent->PanelManager() : nullptr;
        const MainMenu* home = host ? host->Home() : nullptr;
        // A missing room, panel manager or home also leaves the button disabled, since home is
        // then null.
        if (auto* button = center->Owner().GetComponent<eng::ui::Button>())
            button->SetEnabled(home && home->Shop());
    }
    if (eng::GameObject* o = m_goDialogLeft.Get()) o->SetActive(false);
    if (eng::GameObject* o = m_goDialogRight.Get()) o->SetActive(false);
    if (eng::GameObject* o = m_goDialogCenter.Get()) o->SetActive(true);
    m_ePhase = DialogPhase::Wait;
}

// Prepares the dialog without the fade, the scroll lock or the stored phase that OpenDialog adds.
void MaouRoomDialog::PhaseChangeInit(DialogType type) {
    if (type == DialogType::Shop) SetDialogShop();
    m_ePhase = DialogPhase::Wait;
}

void MaouRoomDialog::Process(float elapsedMs) {
    if (m_ePhase == DialogPhase::Wait) ButtonUpdate(elapsedMs);
}

void MaouRoomDialog::ButtonUpdate(float) {
    if (m_ePhase != DialogPhase::Wait || !m_CmrParent) return;
    MenuInfoManager* info = m_CmrParent->GetMenuInfoManager();
    if (!info || info->GetSelectButton() != MenuButtonType::Back) return;
    // Uses up the back press, so that the same press is not read again once the dialog has gone.
    info->ResetSelectButton();
    CallDialogClose();
}

void MaouRoomDialog::CallDialogClose() {
    // Leaving Wait before the fade starts makes a second click or back press fail its phase check,
    // so the dialog closes once.
    m_ePhase = DialogPhase::End;
    CloseDialog();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

// Leaves the room altogether, so it does not go through CloseDialog and its return to the stored
// phase. Without a panel manager the shop step is skipped, but the room still closes.
void MaouRoomDialog::CallShop() {
    if (!m_CmrParent) return;
    if (MaouRoomPanelManager* host = m_CmrParent->PanelManager()) {
        host->FadeOutShop(ShopMenuType::BoxSizeUp);
        host->ResetData();
    }
    m_CmrParent->Close();
    m_ePhase = DialogPhase::End;
}

void MaouRoomDialog::OpenDialog(DialogType type) {
    if (!m_CmrParent) return;
    SetScroll(*m_CmrParent, false);
    if (type == DialogType::Shop) SetDialogShop();
    m_ePhase = DialogPhase::Wait;
    // Stored before the fade below, which is given the dialog phase as its target. Opened from
    // MaouRoomPhaseBox, for example, the room keeps that phase here and CloseDialog passes it back
    // as the target.
    m_CmrParent->SetPrevPhase(m_CmrParent->GetPhase());
    m_CmrParent->SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelDialog,
                                    P::MaouRoomPhaseDialog, true);
}

void MaouRoomDialog::CloseDialog() {
    if (!m_CmrParent) return;
    SetScroll(*m_CmrParent, true);
    m_CmrParent->SetTargetPanelFade(MaouRoomPhasePanel::MaouRoomPhasePanelDialog,
                                    m_CmrParent->GetPrevPhase(), false);
}

// --- MaouRoomDialogButton ---

void MaouRoomDialogButton::Initialize(MaouRoom* granparent, MaouRoomDialog* parent) {
    m_CmrParent = granparent;
    m_CmdParent = parent;
}

// Gives the button exactly one action. Clearing first matters because the centre button is bound
// again at each opening, and handlers left over would run CallShop several times for one click.
void MaouRoomDialogButton::Bind(void (MaouRoomDialogButton::*handler)()) {
    auto* button = Owner().GetComponent<eng::ui::Button>();
    if (!button) return;
    eng::Ref<MaouRoomDialogButton> self(this);
    button->onClick.Clear();
    button->onClick.Add([self, handler] {
        // The reference is tested at the click, so a button component that has been destroyed is
        // not called.
        if (MaouRoomDialogButton* b = self.Get()) (b->*handler)();
    });
}

void MaouRoomDialogButton::InitOpenDialog(DialogType type) {
    // Only remembered here; OnClickOpenDialog reads it at the click.
    m_eType = type;
    Bind(&MaouRoomDialogButton::OnClickOpenDialog);
}

void MaouRoomDialogButton::InitMainDialogClose() {
    Bind(&MaouRoomDialogButton::OnClickMainDialogClose);
}

void MaouRoomDialogButton::InitMainDialogShop() {
    Bind(&MaouRoomDialogButton::OnClickMainDialogShop);
}

void MaouRoomDialogButton::OnClickOpenDialog() {
    MaouRoom* room = m_CmrParent.Get();
    if (!room || !m_CmdParent) return;
    // The dialog opens only from the two box phases in m_eOpenList. In other phases, the dialog's
    // own included, the click does nothing and makes no sound, so the stored phase cannot be
    // overwritten by the dialog phase.
    if (std::find(m_eOpenList.begin(), m_eOpenList.end(), room->GetPhase()) == m_eOpenList.end())
        return;
    m_CmdParent->OpenDialog(m_eType);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void MaouRoomDialogButton::OnClickMainDialogClose() {
    if (m_CmdParent && m_CmdParent->CheckPhase(MaouRoomDialog::DialogPhase::Wait))
        m_CmdParent->CallDialogClose();
}

void MaouRoomDialogButton::OnClickMainDialogShop() {
    if (m_CmdParent && m_CmdParent->CheckPhase(MaouRoomDialog::DialogPhase::Wait))
        m_CmdParent->CallShop();
}

// --- MaouRoomPhaseChange ---

void MaouRoomPhaseChange::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("Parent", &MaouRoomPhaseChange::Parent);
    t.Value("ChangePhase", &MaouRoomPhaseChange::ChangePhase);
}

void MaouRoomPhaseChange::Awake() {
    if (auto* button = Owner().GetComponent<eng::ui::Button>()) {
        eng::Ref<MaouRoomPhaseChange> self(this);
        button->onClick.Add([self] {
            if (self) self->OnClick();
        });
    }
}

void MaouRoomPhaseChange::OnClick() {
    MaouRoom* room = Parent.Get();
    // The layout stores the phase as a plain int, hence the cast. The test comes before the sound,
    // so a button without a target stays silent.
    if (!room || static_cast<P>(ChangePhase) == P::None) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    room->FadeOut(static_cast<P>(ChangePhase));
}

// --- MaouRoomClose ---

void MaouRoomClose::Init(MaouRoom* parent, std::function<void()> close) {
    m_CmrParent = parent;
    close_ = std::move(close);
}

void MaouRoomClose::OnClickParameter() {
    MaouRoom* room = m_CmrParent.Get();
    if (!room) return;
    if (std::find(m_eOpenList.begin(), m_eOpenList.end(), room->GetPhase()) == m_eOpenList.end())
        return;
    // With no close function set, an accepted click still plays the sound but closes nothing.
    if (close_) close_();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

}  // namespace Qel::Room
