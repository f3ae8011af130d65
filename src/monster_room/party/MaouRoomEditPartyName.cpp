/*
 * Lets the player retype a party's name and store it by request, as a state machine stepped by
 * UpdateNameEntry. OnClickPartyName loads the present name into two buffers, one to edit and one
 * to fall back on. From None the entry goes to the keyboard, a refusal or a yes/no question, and a
 * yes goes on to PartyNameSet. A stored name and an abandoned entry both end in ReturnPartySelect,
 * which writes nameBuffer to the page, so a way out without a change must first restore nameBuffer
 * from nameBufferPrev.
 */
#include "monster_room/party/MaouRoomEditPartyName.h"

#include "api/ApiController.h"
#include "api/messages/BoxMessages.h"
#include "core/scenes/EscapeButtonManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextLayout.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/party/MaouRoomEdit.h"
#include "monster_room/party/MaouRoomEditScreen.h"
#include "monster_room/party/MaouRoomPartyWidgets.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"

namespace Qel::Room {

namespace {
using P = MaouRoomPhase;
using S = MaouRoomEditPartyName::NameEntryState;
using API::Controller::ApiController;
using API::Controller::ApiKind;
constexpr const char* kEditPartyNameOwner = "MaouRoomEditPartyName";
constexpr auto kPanel = MaouRoomPhasePanel::MaouRoomPhasePanelEditPartyName;

// Lets the back key stand in for the cancel button. The entry is made for one use, so it is made
// again when the keyboard closes.
void EntryCancelAsBackKey(MenuButton* cancel) {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryOnceMenuButton(cancel);
}

void ResetBackKey() {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->ResetOnceMenuButton();
}
}  // namespace

MaouRoomEditPartyName::MaouRoomEditPartyName(MaouRoom& room) : m_CmrParent(room) {
    partyNamePanel = room.PhasePanel(kPanel);
    eng::GameObject* base = partyNamePanel ? &partyNamePanel->Owner() : nullptr;
    nameLabel = ChildAt<eng::ui::Label>(base, "NameWindow/Label");
    nameWindow = ChildAt<MenuButton>(base, "NameWindow");
    decideBtn = ChildAt<MenuButton>(base, "DecideBtn");
    cancelBtn = ChildAt<MenuButton>(base, "CancelBtn");
    // The click callback holds a Ref to the room and looks the entry up each time instead of
    // keeping this, so a click that finds either one gone does nothing.
    eng::Ref<MaouRoom> self(&room);
    if (MenuButton* window = nameWindow.Get())
        window->Init([self] {
            if (MaouRoom* r = self.Get())
                if (MaouRoomEditPartyName* entry = Of(*r)) entry->OnClickNameWindow();
        });
    if (MenuButton* decide = decideBtn.Get()) {
        decide->Init();
        decide->SetText("決定");
    }
    if (MenuButton* cancel = cancelBtn.Get()) {
        cancel->Init();
        cancel->SetText("キャンセル");
    }
    // Without a panel there is no parent for the keyboard; m_pKeyboardMng then stays null and
    // OnClickNameWindow returns early.
    if (!base) return;
    if (eng::GameObject* keyboard = eng::Instantiate(kKeyboardTemplate, base)) {
        keyboard->SetName("Keyboard");
        keyboard->SetLocalPosition({0, 0, 0});
        keyboard->SetLocalScale({1, 1, 1});
        m_pKeyboardMng = keyboard->GetComponent<KeyboardManager>();
    }
}

MaouRoomEditPartyName::~MaouRoomEditPartyName() = default;

MaouRoomEditPartyName* MaouRoomEditPartyName::Of(const MaouRoom& room) {
    return room.FindScreen<MaouRoomEditPartyName>();
}

void MaouRoomEditPartyName::Register(MaouRoomPhaseTable& table) {
    table.Register(
        P::MaouRoomPhaseEditName, kEditPartyNameOwner, [this](float ms) { UpdateNameEntry(ms); },
        MaouRoomPhaseTable::Input::Takes);
    // The header's back abandons the entry, a refusal or a question on show with it; it
    // waits out the keyboard, which takes the key itself, and a running request, whose name
    // would otherwise be dropped as it lands.
    table.RegisterBack(P::MaouRoomPhaseEditName, kEditPartyNameOwner, [this] {
        // Turning both message states into None lets the test below leave within the same press.
        // ShowKeyboard, Check and End match neither test, so back has no effect in them.
        if (nameEntryState == S::MaouAngry || nameEntryState == S::MaouTalk) {
            if (PuzzleMessage* advice = Advice()) advice->CancelConfirm();
            nameEntryState = S::None;
        }
        if (nameEntryState == S::None) ExitEditNameData();
    });
}

void MaouRoomEditPartyName::Initialize() {
    if (KeyboardManager* keyboard = m_pKeyboardMng.Get()) {
        keyboard->Initialize(m_CmrParent.GetMenuInfoManager(), m_CmrParent.DialogBox());
        keyboard->Owner().SetActive(false);
    }
    SetPartyNamePanelActive(false);
}

void MaouRoomEditPartyName::OnClose() {
    // The room went back to its menu list: a late answer must not reopen the page.
    ++requestSerial_;
    // End is also the initial state, so closing a room whose name entry was never opened stops
    // here.
    if (nameEntryState == S::End) return;
    if (nameEntryState == S::MaouAngry || nameEntryState == S::MaouTalk)
        if (PuzzleMessage* advice = Advice()) advice->CancelConfirm();
    if (KeyboardManager* keyboard = m_pKeyboardMng.Get()) keyboard->Owner().SetActive(false);
    ResetBackKey();
    nameBuffer = nameBufferPrev;
    m_bNameChange = false;
    nameEntryState = S::End;
    SetPartyNamePanelActive(false);
}

PuzzleMessage* MaouRoomEditPartyName::Advice() const {
    return m_CmrParent.AdviceWindow();
}

void MaouRoomEditPartyName::ShowName(const std::string& name) {
    // The window shows a typed "[" as it stands, not as a colour code.
    if (eng::ui::Label* label = nameLabel.Get()) label->SetText(eng::EscapeColorCodes(name));
}

void MaouRoomEditPartyName::ClearMenuSelection() {
    if (MenuInfoManager* info = m_CmrParent.GetMenuInfoManager()) info->ResetSelectButton();
}

// --- Opening ---

void MaouRoomEditPartyName::OnClickPartyName(eng::ui::Label* name) {
    nameEntryLabel = name;
    // Both buffers start equal, which is how Decide later recognises an untouched name. A null
    // label gives an empty name, which Decide refuses.
    nameBufferPrev = nameBuffer = name ? name->Text() : std::string();
    ShowName(nameBuffer);
    // The pager is locked because the request and the page label go to the party that is current
    // when they run, not to the label tapped here. ReturnPartySelect unlocks it.
    if (MaouRoomEditScreen* edit = MaouRoomEditScreen::Of(m_CmrParent)) edit->SetPartyScroll(false);
    SetPartyNamePanelActive(true);
    UpdateNameWindowButton(true, true);
    EntryCancelAsBackKey(cancelBtn.Get());
    m_bNameChange = false;
    // None makes the first frame of the phase poll the buttons; left at End, UpdateNameEntry would
    // ignore them.
    nameEntryState = S::None;
    m_CmrParent.SetTargetPanelFade(kPanel, P::MaouRoomPhaseEditName, true);
}

void MaouRoomEditPartyName::SetPartyNamePanelActive(bool active) {
    if (eng::ui::Panel* panel = partyNamePanel.Get()) panel->Owner().SetActive(active);
}

// Callers pass reset when the entry opens or a button has just been acted on; coming back from the
// keyboard or a message only enables the buttons again.
void MaouRoomEditPartyName::UpdateNameWindowButton(bool enabled, bool reset) {
    for (MenuButton* button : {decideBtn.Get(), cancelBtn.Get()}) {
        if (!button) continue;
        button->setEnable(enabled);
        if (reset) button->Reset();
    }
}

// --- The keyboard ---

void MaouRoomEditPartyName::OnClickNameWindow() {
    KeyboardManager* keyboard = m_pKeyboardMng.Get();
    // Only None may open the keyboard, so a click during a message, a running request or the
    // closing fade is ignored.
    if (nameEntryState != S::None || !keyboard || keyboard->IsDisp()) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    // Initialize and OnClose leave the keyboard object inactive, so it has to be woken before it
    // is shown.
    keyboard->Owner().SetActive(true);
    keyboard->ShowKeyboard(KeyboardMode::PartyName, nameBuffer);
    nameEntryState = S::ShowKeyboard;
}

// --- Every frame of the entry ---

void MaouRoomEditPartyName::UpdateNameEntry(float /*elapsedMs*/) {
    if (PuzzleMessage* advice = Advice()) advice->Draw();
    // Runs in all states, since the state is already back at None in the frame the keyboard
    // reports its end.
    if (KeyboardManager* keyboard = m_pKeyboardMng.Get()) keyboard->PutAwayWhenClosed();
    switch (nameEntryState) {
        case S::None: {
            MenuButton* cancel = cancelBtn.Get();
            MenuButton* decide = decideBtn.Get();
            if (cancel) cancel->Process();
            if (decide) decide->Process();
            // Cancel is tested first, so it wins if both buttons are selected in one frame.
            if (cancel && cancel->IsSelect())
                Cancel();
            else if (decide && decide->IsSelect())
                Decide();
            break;
        }
        case S::ShowKeyboard: {
            KeyboardManager* keyboard = m_pKeyboardMng.Get();
            if (!keyboard) {
                nameEntryState = S::None;
                break;
            }
            // The window follows the typing, but nameBuffer keeps its old value until the keyboard
            // has ended.
            ShowName(keyboard->GetText());
            ClearMenuSelection();
            if (!keyboard->IsEnd()) break;
            EntryCancelAsBackKey(cancelBtn.Get());
            nameEntryState = S::None;
            UpdateNameWindowButton(true, false);
            nameBuffer = keyboard->GetText();
            ShowName(nameBuffer);
            break;
        }
        case S::MaouAngry: {
            PuzzleMessage* advice = Advice();
            // With no advice window the refusal passes at once, so the entry cannot hang in this
            // state.
            if (advice && !advice->IsEndMessageWindow()) break;
            BackToButtons();
            break;
        }
        case S::MaouTalk: {
            ClearMenuSelection();
            PuzzleMessage* advice = Advice();
            // A question that cannot be shown counts as a no: nothing is stored and the buttons
            // come back.
            if (!advice) {
                BackToButtons();
                break;
            }
            // Any result other than yes or no leaves the state alone, and the question is polled
            // again next frame.
            const PuzzleMsgResult result = advice->GetResult();
            if (result == PuzzleMsgResult_No) {
                BackToButtons();
                Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
            } else if (result == PuzzleMsgResult_Yes) {
                advice->ResetResult();
                advice->EndMessage();
                // Check must be set before PartyNameSet. The answer is accepted only in Check, and
                // for an unchanged name the call runs straight through to End, which a later
                // assignment would overwrite.
                nameEntryState = S::Check;
                ResetBackKey();
                PartyNameSet();
                Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            }
            break;
        }
        case S::Check:
            // Only a real request waits here; a yes to an unchanged name has left Check before the
            // next frame.
            if (m_bNameChange) Screen::UpdateWaitIcon();
            break;
        case S::Retry:
            ClearMenuSelection();
            nameEntryState = S::Check;
            PartyNameSet();
            break;
        case S::End:
            break;
    }
}

// Leaves nameBuffer as typed, so the player can correct a refused name instead of starting over.
void MaouRoomEditPartyName::BackToButtons() {
    if (PuzzleMessage* advice = Advice()) {
        advice->ResetResult();
        advice->EndMessage();
    }
    nameEntryState = S::None;
    UpdateNameWindowButton(true, false);
}

void MaouRoomEditPartyName::Cancel() {
    UpdateNameWindowButton(false, true);
    ResetBackKey();
    ExitEditNameData();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

void MaouRoomEditPartyName::Decide() {
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    UpdateNameWindowButton(false, true);
    m_bNameChange = true;
    // Refusal is the default outcome; confirm below replaces it with MaouTalk.
    nameEntryState = S::MaouAngry;
    PuzzleMessage* advice = Advice();
    // Counted as the keyboard counts its limit, so a name it typed is never too long here.
    const int length = KeyboardManager::Utf16Length(nameBuffer);
    const auto message = [&](TextID id) {
        if (advice)
            advice->BeginMessage(Screen::Text(id), PuzzleMessage::FaceTypeMaou1, false, kInterval,
                                 false);
    };
    const auto confirm = [&](TextID id, int face) {
        nameEntryState = S::MaouTalk;
        if (!advice) return;
        // Clears the answer to an earlier question, which the next frame's GetResult could
        // otherwise take for this one.
        advice->ResetResult();
        advice->BeginConfirm(Screen::Text(id), face, true, kInterval, false);
    };
    // The order matters: an empty or overlong name is refused even when it equals the old one. In
    // UTF-16 units ドラゴン counts 4, and an emoji outside the basic plane counts 2.
    if (length == 0) {
        message(TextID::ID_MENU_MAOUROOM_EDIT_NAME_NONE);
    } else if (length > KeyboardManager::PartyNameStringNum) {
        message(TextID::ID_MENU_MAOUROOM_EDIT_NAME_LONG);
    } else if (nameBuffer == nameBufferPrev) {
        // A yes to this question closes the entry without sending a request.
        m_bNameChange = false;
        confirm(TextID::ID_MENU_MAOUROOM_EDIT_NAME_BACK, PuzzleMessage::FaceTypeMaou4);
    } else {
        confirm(TextID::ID_MENU_MAOUROOM_EDIT_NAME_CHECK, PuzzleMessage::FaceTypeMaou2);
    }
}

// --- Storing the name ---

void MaouRoomEditPartyName::PartyNameSet() {
    // Nothing to store: the old name goes through the same ending as an answered request, which
    // rewrites the same text.
    if (!m_bNameChange) {
        nameBuffer = nameBufferPrev;
        EndApiPartyNameSet();
        return;
    }
    MaouRoomEditScreen* edit = MaouRoomEditScreen::Of(m_CmrParent);
    const auto* party = edit ? edit->CurrentParty() : nullptr;
    std::string partyno = party && party->partyno ? *party->partyno : std::string();
    // The callback keeps this number and compares it on arrival. If the first request takes 1 and
    // the room then closes, OnClose raises the count to 2 and the answer carrying 1 is dropped.
    const int serial = ++requestSerial_;
    // A failure waits behind the request layer's error dialog, the entry open with the typed
    // name: only the answer its Retry brings stores the name, and only once.
    ApiController::Send<ApiKind::No::PartyNameSet>(
        API::Request::Box::PartyNameSetApiRequest::Make(std::move(partyno), nameBuffer),
        [self = eng::Ref<MaouRoom>(&m_CmrParent), serial](auto&) {
            MaouRoom* room = self.Get();
            MaouRoomEditPartyName* entry = room ? Of(*room) : nullptr;
            if (entry && entry->requestSerial_ == serial && entry->nameEntryState == S::Check)
                entry->EndApiPartyNameSet();
        });
    m_CmrParent.SetPrevPhase(m_CmrParent.GetPhase());
}

void MaouRoomEditPartyName::EndApiPartyNameSet() {
    Screen::HideWaitIcon(0);
    // Updates the held party data; ReturnPartySelect then puts the same nameBuffer on the page, so
    // the two agree.
    if (MaouRoomEditScreen* edit = MaouRoomEditScreen::Of(m_CmrParent))
        edit->SetCurrentPartyName(nameBuffer);
    ReturnPartySelect();
}

// --- Closing ---

void MaouRoomEditPartyName::ReturnPartySelect() {
    // Makes the finished request stale as well, so a repeated answer cannot close the entry twice.
    ++requestSerial_;
    // End keeps the buttons from being polled while the panel fades out.
    nameEntryState = S::End;
    if (MaouRoomEditScreen* edit = MaouRoomEditScreen::Of(m_CmrParent)) {
        edit->SetPartyScroll(true);
        // Also runs for an abandoned entry, where nameBuffer holds the old name again and the
        // label keeps its text.
        if (MaouRoomEdit* pages = edit->Edit())
            pages->UpdatePartyLabel(pages->PartyIndex(), MaouRoomEdit::PartyLabel::Name,
                                    nameBuffer);
    }
    // The fade puts the panel away once it is clear.
    m_CmrParent.SetTargetPanelFade(kPanel, P::MaouRoomPhaseEdit, false);
}

void MaouRoomEditPartyName::ExitEditNameData() {
    ResetBackKey();
    m_bNameChange = false;
    nameEntryState = S::Check;
    // Must come before ReturnPartySelect, which shows nameBuffer on the page: if A was retyped as
    // B and then cancelled, A is written back. The Check set above lasts only until that call sets
    // End.
    nameBuffer = nameBufferPrev;
    ReturnPartySelect();
}

}  // namespace Qel::Room
