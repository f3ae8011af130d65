/*
 * Adds a speaker's face, voices and a yes/no question to the base message window. Initialize binds
 * the widgets and must come first. BeginMessage resets the state and starts the text; the tags on
 * the first character of the text and of each later page then set face and size. A question is the
 * same message with isConfirm raised: Process waits for the end of the text, offers the buttons
 * and the back key, and the answer lands in result with msgStat at finish. Counters, label and
 * stat are shared with the base window.
 */
#include "ui/PuzzleMessage.h"

#include <algorithm>

#include "core/libdef.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/MessageInfo.h"
#include "ui/PuzzleButton.h"

namespace Qel {

using S = SE_PUZZLE;

// Each voice list holds ten entries because PlaySound draws its index with % 10; a change of
// length must be made in both places.
const std::array<SE_PUZZLE, 10> PuzzleMessage::sound_maou_normal{
    S::SE_MSG_MAOU_NORMAL_01, S::SE_MSG_MAOU_NORMAL_02, S::SE_MSG_MAOU_NORMAL_03,
    S::SE_MSG_MAOU_NORMAL_04, S::SE_MSG_MAOU_NORMAL_05, S::SE_MSG_MAOU_NORMAL_06,
    S::SE_MSG_MAOU_NORMAL_07, S::SE_MSG_MAOU_NORMAL_08, S::SE_MSG_MAOU_NORMAL_09,
    S::SE_MSG_MAOU_NORMAL_10};
const std::array<SE_PUZZLE, 10> PuzzleMessage::sound_maou_excite{
    S::SE_MSG_MAOU_EXCITE_01, S::SE_MSG_MAOU_EXCITE_02, S::SE_MSG_MAOU_EXCITE_03,
    S::SE_MSG_MAOU_EXCITE_04, S::SE_MSG_MAOU_EXCITE_05, S::SE_MSG_MAOU_EXCITE_06,
    S::SE_MSG_MAOU_EXCITE_07, S::SE_MSG_MAOU_EXCITE_08, S::SE_MSG_MAOU_EXCITE_09,
    S::SE_MSG_MAOU_EXCITE_10};
const std::array<SE_PUZZLE, 10> PuzzleMessage::sound_maou_blue{
    S::SE_MSG_MAOU_BLUE_01, S::SE_MSG_MAOU_BLUE_02, S::SE_MSG_MAOU_BLUE_03, S::SE_MSG_MAOU_BLUE_04,
    S::SE_MSG_MAOU_BLUE_05, S::SE_MSG_MAOU_BLUE_06, S::SE_MSG_MAOU_BLUE_07, S::SE_MSG_MAOU_BLUE_08,
    S::SE_MSG_MAOU_BLUE_09, S::SE_MSG_MAOU_BLUE_10};
const std::array<SE_PUZZLE, 10> PuzzleMessage::sound_daughter_normal{
    S::SE_MSG_DAUGHTER_01, S::SE_MSG_DAUGHTER_02, S::SE_MSG_DAUGHTER_03, S::SE_MSG_DAUGHTER_04,
    S::SE_MSG_DAUGHTER_05, S::SE_MSG_DAUGHTER_06, S::SE_MSG_DAUGHTER_07, S::SE_MSG_DAUGHTER_08,
    S::SE_MSG_DAUGHTER_09, S::SE_MSG_DAUGHTER_10};
// Mostly the normal list in another order, with voices 11 and 12 in place of 08 and 10.
const std::array<SE_PUZZLE, 10> PuzzleMessage::sound_daughter_excite{
    S::SE_MSG_DAUGHTER_02, S::SE_MSG_DAUGHTER_01, S::SE_MSG_DAUGHTER_04, S::SE_MSG_DAUGHTER_03,
    S::SE_MSG_DAUGHTER_06, S::SE_MSG_DAUGHTER_05, S::SE_MSG_DAUGHTER_11, S::SE_MSG_DAUGHTER_07,
    S::SE_MSG_DAUGHTER_12, S::SE_MSG_DAUGHTER_09};
const std::array<SE_PUZZLE, 10> PuzzleMessage::sound_daughter_blue{
    S::SE_MSG_DAUGHTER_08, S::SE_MSG_DAUGHTER_01, S::SE_MSG_DAUGHTER_10, S::SE_MSG_DAUGHTER_03,
    S::SE_MSG_DAUGHTER_13, S::SE_MSG_DAUGHTER_05, S::SE_MSG_DAUGHTER_14, S::SE_MSG_DAUGHTER_07,
    S::SE_MSG_DAUGHTER_15, S::SE_MSG_DAUGHTER_09};

namespace {

// Face value of a tag value "0" to "4"; -1 for anything else.
int FaceDigit(const std::string& value) {
    if (value.size() != 1 || value[0] < '0' || value[0] > '4') return -1;
    return value[0] - '0';
}

// Null when the child or its button is missing; callers test for it, so a window without buttons
// works.
PuzzleButton* ButtonOf(eng::GameObject& owner, const char* name) {
    eng::GameObject* child = owner.Find(name);
    return child ? child->GetComponent<PuzzleButton>() : nullptr;
}

}  // namespace

PuzzleMessage::PuzzleMessage() = default;
// Copies the base window only. What Init binds here is not carried over, so a copy needs
// Initialize.
PuzzleMessage::PuzzleMessage(const PuzzleMessage& other) : MessageWindow(other) {}
PuzzleMessage::~PuzzleMessage() = default;

void PuzzleMessage::Initialize(float x, float y, float w, float h) {
    MessageWindow::Initialize("puz_window", "puz_window_cursor", x, y, w, h);
    Init(x, y, w, h);
}

// A type outside the range takes the nearest valid one, so -1 uses entry 0 of the position and
// size tables.
void PuzzleMessage::Initialize(WindowType type) {
    const size_t t = static_cast<size_t>(std::clamp(static_cast<int>(type), 0, WindowTypeMax - 1));
    MessageWindow::Initialize("puz_window", "puz_window_cursor", windowPosX[t], windowPosY[t],
                              windowSizeW[t], windowSizeH[t]);
    Init();
}

// The rectangle goes unused, as the base Initialize has already taken it.
void PuzzleMessage::Init(float /*x*/, float /*y*/, float /*w*/, float /*h*/) {
    m_pSoundMng = SoundManager::Instance();
    eng::GameObject& owner = Owner();
    eng::GameObject* face = owner.Find("Maou");
    faceSp = face ? face->GetComponent<eng::ui::Sprite>() : nullptr;
    msgStat = PuzzleMsgStatNone;
    SetFaceType(FaceTypeMaou1);
    bEnglish = false;
    yesButton = ButtonOf(owner, "Button1");
    noButton = ButtonOf(owner, "Button2");
    for (PuzzleButton* b : {yesButton.Get(), noButton.Get()}) {
        if (!b) continue;
        // Init comes first: it binds the sprite, label and collider that setEnable(false) then
        // switches off. The button itself stays enabled and goes on reporting its state.
        b->Init(true);
        b->setEnable(false);
    }
    // Must match the hidden buttons, since ShowButtons acts only where its flag changes.
    yesShown_ = noShown_ = false;
    isConfirm = false;
    lineMax = 3;
    msgPos = {154.f, -18.f};
}

void PuzzleMessage::ChangeWindowType(WindowType type) {
    const size_t t = static_cast<size_t>(std::clamp(static_cast<int>(type), 0, WindowTypeMax - 1));
    SetPosition(windowPosX[t], windowPosY[t]);
    SetSize(windowSizeW[t], windowSizeH[t]);
}

// For depth 10 the panel gets 10, the window 11, and face, text and cursor 12. Each button puts
// its own window at 10 and its label at 11.
void PuzzleMessage::SetDepth(float depth) {
    if (auto* p = basePanel.Get()) p->SetDepth(depth);
    if (auto* w = wndSp.Get()) w->SetDepth(depth + 1);
    if (auto* f = faceSp.Get()) f->SetDepth(depth + 2);
    if (auto* l = label.Get()) l->SetDepth(depth + 2);
    if (auto* c = curSp.Get()) c->SetDepth(depth + 2);
    if (auto* b = yesButton.Get()) b->SetDepth(depth);
    if (auto* b = noButton.Get()) b->SetDepth(depth);
}

// The type is kept even when there is no sprite for it, because PlaySound chooses the voice list
// by it.
void PuzzleMessage::SetFaceType(int type) {
    faceType = type;
    SetTextureUV(type);
}

// Outside the range the sprite keeps its last face; type 3 shows "maou_face3".
void PuzzleMessage::SetTextureUV(int type) {
    if (type < 0 || type > FaceTypeBoth) return;
    if (auto* f = faceSp.Get()) f->SetSpriteName("maou_face" + std::to_string(type));
}

// The first face tag decides and the rest are ignored. "fm" with "3" gives face 3, "fd" with "3"
// gives FaceTypeDaughter1 + 3, and "fb" needs no valid value.
void PuzzleMessage::SetFaceTag(const MessageCharInfo& info) {
    // Tags and values pair up by index; a tag without a value is left out.
    const size_t n = std::min(info.Tags.size(), info.Values.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string& tag = info.Tags[i];
        int face = -1;
        if (tag == "fm" || tag == "fd") {
            const int digit = FaceDigit(info.Values[i]);
            if (digit < 0) return;  // a bad face value ends the search without a change
            face = tag == "fm" ? digit : FaceTypeDaughter1 + digit;
        } else if (tag == "fb") {
            face = FaceTypeBoth;
        } else {
            continue;
        }
        SetFaceType(face);
        return;
    }
}

void PuzzleMessage::SetScale(const MessageCharInfo& info) {
    // Normal size is restored first, so a page after a large one does not stay large.
    eng::ui::Label* l = label.Get();
    if (l) {
        l->Owner().SetLocalPosition({-192.f, 48.f, 0.f});
        l->SetFontSize(24);
    }
    if (info.ScaleX > 1.f) {
        // Lines were broken at size 24; a large page holds only the line it starts with.
        if (l) {
            l->Owner().SetLocalPosition({-192.f, 22.f, 0.f});
            l->SetFontSize(40);
        }
        // Relies on msgLineIdx standing at the page's first line, so callers run the base step
        // before this.
        curMsgCount = LineLength(msgLineIdx);
    }
}

void PuzzleMessage::BeginMessage(const std::string& text, int type, bool fix, float _interval,
                                 bool autoMode) {
    msgStat = PuzzleMsgStatRun;
    isConfirm = false;
    result = PuzzleMsgResult_None;
    // The face given by the caller is the starting one; a tag on the first character replaces it
    // below.
    SetFaceType(type);
    if (auto* f = faceSp.Get()) f->SetEnabled(true);
    m_cNowColor = eng::Color::White();
    ShowButtons(false, false);
    // A click stays reported until reset, and an old one would answer the next question as soon as
    // its buttons appear.
    for (PuzzleButton* b : {yesButton.Get(), noButton.Get()})
        if (b) b->Reset();
    MessageWindow::BeginMessage(text, fix, _interval, autoMode);
    // Read only after the base call, which prepares msgInfo for the new text.
    if (const MessageCharInfo* first = msgInfo->GetInfo(0)) {
        SetFaceTag(*first);
        SetScale(*first);
    }
}

void PuzzleMessage::BeginConfirm(const std::string& text, int type, bool fix, float _interval,
                                 bool autoMode) {
    BeginMessage(text, type, fix, _interval, autoMode);
    // Set last, because BeginMessage clears it.
    isConfirm = true;
}

void PuzzleMessage::BeginSingleConfirm(const std::string& text, int type, SingleButtonType single,
                                       bool fix, float _interval, bool autoMode) {
    BeginMessage(text, type, fix, _interval, autoMode);
    singleType = single;
    isConfirm = true;
}

void PuzzleMessage::Process(float elapsedTime) {
    if (isConfirm && msgStat == PuzzleMsgStatRun) {
        // True on every step while the question waits, so this block repeats; ShowButtons then
        // changes nothing.
        if (IsMessageWait() && IsEndMessage()) {
            const bool yesOnly = singleType == SingleButtonType::Yes;
            const bool noOnly = singleType == SingleButtonType::No;
            // A Yes-only question gives (true, false), a No-only one (false, true), and any other
            // shows both.
            ShowButtons(!noOnly, !yesOnly);
            if (EscapeButtonManager* esc = EscapeButtonManager::Instance()) {
                eng::Ref<PuzzleMessage> self(this);
                // The back key means No, except where Yes is the only answer on offer.
                const PuzzleMsgResult answer = yesOnly ? PuzzleMsgResult_Yes : PuzzleMsgResult_No;
                esc->EntryClickCallback([self, answer] {
                    if (!self) return;
                    if (answer == PuzzleMsgResult_Yes)
                        self->OnSelectYesButton();
                    else
                        self->OnSelectNoButton();
                });
                // Remembered so that only a window that took the back key gives it up again.
                backKeyHeld_ = true;
            }
        }
        PuzzleButton* yes = yesButton.Get();
        PuzzleButton* no = noButton.Get();
        // The timed step moves the button; the polled step below reads its state.
        if (yes) yes->Process(elapsedTime);
        if (no) no->Process(elapsedTime);
        // A hidden button cannot answer, whatever state it was left in.
        const bool yesOk = yes && yes->Process() == ButtonState::ButtonStateOK && yesShown_;
        const bool noOk = no && no->Process() == ButtonState::ButtonStateOK && noShown_;
        // If both were clicked in the same step, Yes wins.
        if (yesOk)
            OnSelectYesButton();
        else if (noOk)
            OnSelectNoButton();
    }
    MessageWindow::Process(elapsedTime);
}

void PuzzleMessage::Draw() {
    if (stat != MessageStateNone) MessageWindow::Draw();
}

void PuzzleMessage::PlaySound() {
    const std::array<SE_PUZZLE, 10>* list = nullptr;
    switch (faceType) {
        case FaceTypeMaou1:
            list = &sound_maou_normal;
            break;
        case FaceTypeMaou2:
        case FaceTypeMaou4:
            list = &sound_maou_excite;
            break;
        case FaceTypeMaou3:
        case FaceTypeMaou5:
            list = &sound_maou_blue;
            break;
        case FaceTypeDaughter1:
            list = &sound_daughter_normal;
            break;
        case FaceTypeDaughter2:
        case FaceTypeDaughter4:
            list = &sound_daughter_excite;
            break;
        case FaceTypeDaughter3:
        case FaceTypeDaughter5:
            list = &sound_daughter_blue;
            break;
        case FaceTypeBoth:
            // With both speakers shown, an even draw picks the first voice and an odd one the
            // other; a second draw picks the entry.
            list = (libdef::g_random.GetI() % 2 == 0) ? &sound_maou_normal : &sound_daughter_normal;
            break;
        default:
            // A face without a voice list stays silent.
            return;
    }
    const SE_PUZZLE se = (*list)[static_cast<size_t>(libdef::g_random.GetI() % 10)];
    // A player that has been set takes the place of the sound manager.
    if (voicePlayer_) {
        voicePlayer_(se);
    } else if (SoundManager* sound = m_pSoundMng.Get()) {
        sound->PlaySE(se, false);
    }
}

void PuzzleMessage::NextMessage() {
    // The base step moves msgFullIdx to the new page, so its tags can be read only afterwards.
    MessageWindow::NextMessage();
    if (const MessageCharInfo* first = msgInfo ? msgInfo->GetInfo(msgFullIdx) : nullptr) {
        SetFaceTag(*first);
        SetScale(*first);
    }
}

void PuzzleMessage::EndMessage() {
    // A question ends only by its answer (or an owner's explicit cancel).
    if (isConfirm) return;
    for (PuzzleButton* b : {yesButton.Get(), noButton.Get()})
        if (b) b->Reset();
    MessageWindow::EndMessage();
    HideAdditions();
    // Marks the text as fully shown, with the line index past the last line.
    nowMsgCount = curMsgCount;
    msgLineIdx = static_cast<int32_t>(message.size());
    // Written after the base call, so both states end at none whatever it left in them.
    stat = MessageStateNone;
    msgStat = PuzzleMsgStatNone;
}

// The back key callback can come at any moment, so the end of the text is tested here as well as
// in Process.
void PuzzleMessage::OnSelectYesButton() {
    if (IsMessageWait() && IsEndMessage()) OnSelectButton(PuzzleMsgResult_Yes);
}

void PuzzleMessage::OnSelectNoButton() {
    if (IsMessageWait() && IsEndMessage()) OnSelectButton(PuzzleMsgResult_No);
}

void PuzzleMessage::OnSelectButton(PuzzleMsgResult rst) {
    result = rst;
    msgStat = PuzzleMsgStatFinish;
    HideAdditions();
    ReleaseBackKey();
    // Calls the base version directly. This class's EndMessage would return at once while
    // isConfirm is set, and otherwise would overwrite the finish state that the owner reads.
    MessageWindow::EndMessage();
}

void PuzzleMessage::CancelConfirm() {
    // Nothing is running and the window is closed, so result keeps its last answer.
    if (msgStat != PuzzleMsgStatRun && stat == MessageStateNone) return;
    result = PuzzleMsgResult_None;
    // Must be cleared before EndMessage, which refuses to close an open question.
    isConfirm = false;
    ReleaseBackKey();
    onFinishMessage = nullptr;  // leaving is not finishing: no continuation runs
    EndMessage();
}

// Switches a button only when its flag changes, so calling it on every step is cheap. The flags
// are stored even for a missing button.
void PuzzleMessage::ShowButtons(bool yes, bool no) {
    if (auto* b = yesButton.Get(); b && yesShown_ != yes) b->setEnable(yes);
    if (auto* b = noButton.Get(); b && noShown_ != no) b->setEnable(no);
    yesShown_ = yes;
    noShown_ = no;
}

void PuzzleMessage::HideAdditions() {
    ShowButtons(false, false);
    if (auto* f = faceSp.Get()) f->SetEnabled(false);
}

void PuzzleMessage::ReleaseBackKey() {
    // ResetCallback names no owner, so without this test a window that never took the back key
    // could clear another's callback.
    if (!backKeyHeld_) return;
    backKeyHeld_ = false;
    if (EscapeButtonManager* esc = EscapeButtonManager::Instance()) esc->ResetCallback();
}

void PuzzleMessage::OnDestroy() {
    // A question left open must not keep the back key after its window is gone.
    ReleaseBackKey();
}

void RegisterMessageWindowComponents() {
    // The window's own layout needs its buttons' type too.
    eng::ComponentRegistry::Register<PuzzleButton>("PuzzleButton");
    eng::ComponentRegistry::Register<MessageWindow>("MessageWindow");
    eng::ComponentRegistry::Register<PuzzleMessage>("PuzzleMessage");
}

}  // namespace Qel
