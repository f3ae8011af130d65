/*
 * Types a marked-up text into a label page by page, as a state machine that Process advances.
 * BeginMessage turns the text into character records and display lines, which StepCharacter walks
 * in step: msgFullIdx moves over the records, msgLineIdx and msgIndex over the lines, while
 * nowMsgCount climbs to curMsgCount, the size of the page. A full page goes from Disp to Wait;
 * from there NextMessage goes back to Disp or EndMessage starts FadeOut.
 */
#include "ui/MessageWindow.h"

#include <algorithm>
#include <cstdio>

#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "ui/Hyphenation.h"
#include "ui/MessageInfo.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

// Without a label nothing can be measured: every line fits.
class NoMeasure final : public ITextMeasure {
public:
    int32_t GetTextWidth(const std::string&) override { return 0; }
};

std::string ColourCode(const eng::Color& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "[%02X%02X%02X]", eng::Color::ToByte(c.r),
                  eng::Color::ToByte(c.g), eng::Color::ToByte(c.b));
    return buf;
}

template <class W>
void SetWidgetEnabled(const eng::Ref<W>& w, bool on) {
    if (W* p = w.Get()) p->SetEnabled(on);
}

}  // namespace

// Defined here because the classes held by the unique_ptr members are complete only in this file;
// the header just declares them, so it could not destroy them.
MessageWindow::MessageWindow() = default;
MessageWindow::~MessageWindow() = default;

void MessageWindow::Initialize(const std::string& /*windowPath*/, const std::string& /*cursorPath*/,
                               float x, float y, float /*w*/, float /*h*/) {
    eng::GameObject& owner = Owner();
    basePanel = owner.GetComponent<eng::ui::Panel>();
    auto child = [&owner](const char* name) -> eng::GameObject* { return owner.Find(name); };
    label = child("Label") ? child("Label")->GetComponent<eng::ui::Label>() : nullptr;
    wndSp = child("Window") ? child("Window")->GetComponent<eng::ui::Sprite>() : nullptr;
    curSp = child("Cursor") ? child("Cursor")->GetComponent<eng::ui::Sprite>() : nullptr;
    tapCue =
        child("Cursor/TapCue") ? child("Cursor/TapCue")->GetComponent<eng::ui::Label>() : nullptr;
    if (eng::ui::Label* cue = tapCue.Get()) cue->SetEnabled(false);

    // Both delegates, AutoPage and Fixed are wiped, so an owner sets them after this call.
    // BeginMessage later overwrites Fixed but keeps AutoPage and the delegates.
    onFinishFadeOut = nullptr;
    onFinishMessage = nullptr;
    AutoPage = 0;
    Fixed = false;
    message.clear();
    messageLengths_.clear();
    msgIndex = msgLineIdx = msgFullIdx = msgFullPageIdx = curLineIdx = curPage = 0;
    nowMsgCount = curMsgCount = 0;
    lineMax = 3;
    timer = 0.f;
    interval = 5.f;
    defaultColor = eng::Color::White();

    stat = MessageStateNone;
    pos = {x, y};
    ofs = {0.f, 150.f};

    moveAnim = std::make_unique<AnimationProc>(2, true, false, -2);
    cursorAnim = std::make_unique<IntAnimation>(3, true, 0);
    cursorAnim->Suspend();
    waitAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    msgInfo = std::make_unique<MessageInfo>();
    hyphen = std::make_unique<Hyphenation>(24, 528);

    owner.SetLocalPosition({x, y, 0.f});
    if (auto* l = label.Get()) Hyphenation::InstallLineBreakRule(*l);
    ClearLabel();
    soundAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    soundAnim->Suspend();
}

void MessageWindow::Initialize(float x, float y, float w, float h) {
    Initialize("", "", x, y, w, h);
}

void MessageWindow::AppendLabel(const std::string& text) {
    labelText_ += text;
    if (auto* l = label.Get()) l->SetText(labelText_);
}

// The open-colour flag describes the label text, so the two are reset together. Callers starting a
// page also set m_cNowColor back to white; otherwise a page starting in the last colour used would
// get no code for it.
void MessageWindow::ClearLabel() {
    labelText_.clear();
    colourOpen_ = false;
    if (auto* l = label.Get()) l->SetText("");
}

// Out of range gives 0, the same as an empty line, so callers that skip empty lines also test
// msgLineIdx against the line count.
int32_t MessageWindow::LineLength(int32_t line) const {
    if (line < 0 || static_cast<size_t>(line) >= messageLengths_.size()) return 0;
    return messageLengths_[static_cast<size_t>(line)];
}

int32_t MessageWindow::SumLines(int32_t from, int32_t count) const {
    int32_t sum = 0;
    for (int32_t i = 0; i < count; ++i) sum += LineLength(from + i);
    return sum;
}

void MessageWindow::BeginMessage(const std::string& text, bool fix, float _interval,
                                 bool autoMode) {
    // This late set-up places the window at the origin and drops delegates set earlier.
    if (!msgInfo) Initialize(0.f, 0.f, 0.f, 0.f);
    stat = MessageStateFadeIn;
    // Keeps the text with its markup, in spite of the name; the tag-free text is the local below.
    m_pPlaneText = text;
    const std::string plain = msgInfo->Analyze(text);

    ClearLabel();
    if (auto* l = label.Get()) {
        l->SetFontSize(24);
        hyphen->DoHyphenation(*l, plain, message);
    } else {
        NoMeasure none;
        hyphen->DoHyphenation(none, plain, message);
    }
    // Lengths are in code points because StepCharacter advances one record, hence one code point,
    // at a time. Byte lengths would move the line ends after the first non-ASCII character.
    messageLengths_.clear();
    for (const std::string& line : message)
        messageLengths_.push_back(static_cast<int32_t>(eng::DecodeUtf8(line).size()));

    ClearLabel();
    interval = _interval;
    automaticWait = 1500.f;
    automatic = autoMode;
    Fixed = fix;
    m_BContinual = false;
    nowMsgCount = curMsgCount = 0;
    msgIndex = msgLineIdx = msgFullIdx = msgFullPageIdx = curLineIdx = curPage = 0;
    m_cNowColor = eng::Color::White();

    const int32_t lines = static_cast<int32_t>(message.size());
    // With line lengths 10, 8, 12 and 5 the first page holds 30 characters and the second 5.
    curMsgCount = SumLines(0, std::min(lineMax, lines));

    SetWidgetEnabled(label, true);
    SetWidgetEnabled(wndSp, true);
    SetWidgetEnabled(curSp, false);

    // The value runs from fadeOffset to 0 over 15 frames of 30 ms, 450 ms in all; Process copies
    // it to ofs.y, which SlideOffset hands out.
    moveAnim->Reset();
    moveAnim->SetFrame(0, fadeOffset, fadeInterval, -2);
    moveAnim->SetFrame(1, 0.f, 0);
    moveAnim->SetForward();
    cursorAnim->Suspend();
}

// One tick lasts voiceInterval frames, 4 x 30 = 120 ms. UpdateMessage plays the sound and calls
// this again whenever a tick has run out.
void MessageWindow::StartVoiceTicks() {
    soundAnim->Resume();
    soundAnim->Reset();
    soundAnim->SetFrame(0, 0.f, voiceInterval, 0);
    soundAnim->SetFrame(1, 0.f, 0, 0);
    soundAnim->SetForward();
}

void MessageWindow::Process(float elapsedTime) {
    if (stat == MessageStateNone || !moveAnim) return;
    if (stat == MessageStateFadeIn || stat == MessageStateFadeOut) {
        // The end is tested before the animation advances, so the phase closes one call after the
        // last value has reached ofs.y.
        if (moveAnim->IsEndAnimation()) {
            if (stat == MessageStateFadeOut) {
                if (!onFinishFadeOut) {
                    stat = MessageStateNone;
                    Draw();
                    return;
                }
                // The callback may begin the next message; it then shows at once.
                OnFinishFadeOutMessageWindow callback = onFinishFadeOut;
                // Called through a copy, since the callback may replace onFinishFadeOut, which
                // would destroy the function while it runs.
                callback();
            }
            // Tested afresh because BeginMessage inside the callback changes stat from FadeOut to
            // FadeIn.
            if (stat == MessageStateFadeIn) {
                stat = MessageStateDisp;
                StartVoiceTicks();
                PlaySound();
            } else {
                stat = MessageStateNone;
            }
        } else {
            moveAnim->Process(elapsedTime);
            ofs.y = moveAnim->GetNowValue();
        }
    }
    if (stat == MessageStateDisp || stat == MessageStateWait) UpdateMessage(elapsedTime);
    Draw();
}

void MessageWindow::UpdateMessage(float elapsedTime) {
    // Entered once per page, as stat then stays Wait. The Wait block below already runs in this
    // same call.
    if (nowMsgCount >= curMsgCount && stat != MessageStateWait) {
        stat = MessageStateWait;
        cursorAnim->Resume();
        cursorAnim->Reset();
        cursorAnim->SetFrame(0, 0, 20, 0);
        cursorAnim->SetFrame(1, 1, 20, 0);
        cursorAnim->SetFrame(2, 2, 0, 0);
        cursorAnim->SetForward();
        waitAnim->Reset();
        waitAnim->SetFrame(0, 0.f, AutoPage, 0);
        waitAnim->SetFrame(1, 0.f, 0, 0);
        waitAnim->SetForward();
        soundAnim->Suspend();
    }

    timer -= elapsedTime;
    if (timer <= 0.f) {
        // At most one character is typed per call, however long the frame. With interval 5 and 16
        // ms frames, the timer goes from 0 to -16, types, and becomes -11; the debt carries over,
        // so each later call types one too.
        if (nowMsgCount < curMsgCount && !StepCharacter()) {
            nowMsgCount = curMsgCount;
            return;
        }
        timer += interval;
    }

    if (stat == MessageStateWait) {
        cursorAnim->Process(elapsedTime);
        waitAnim->Process(elapsedTime);
        bool mayTurn = false;
        // A fixed window ignores both touch and AutoPage, but automatic mode still turns its
        // pages.
        if (!Fixed)
            mayTurn =
                (AutoPage >= 1 && waitAnim->IsEndAnimation()) || (IsTouchBegan() && !automatic);
        if (automatic) mayTurn = true;
        if (mayTurn) {
            if (IsEndMessage()) {
                // The 1500 ms hold applies to the last page only. At 100 ms per call the message
                // ends on the 15th call.
                if (automatic) {
                    automaticWait -= elapsedTime;
                    if (automaticWait > 0.f) return;
                }
                EndMessage();
            } else {
                ForceMessageNext();
            }
        }
        return;
    }

    if (stat == MessageStateDisp) {
        soundAnim->Process(elapsedTime);
        if (!soundAnim->IsSuspend() && soundAnim->IsEndAnimation()) {
            PlaySound();
            StartVoiceTicks();
        }
        // Skipping leaves stat at Disp; the next call finds the page full and enters Wait, so one
        // touch cannot both fill the page and turn it.
        if (IsTouchBegan()) ForceMessageSkip();
    }
}

bool MessageWindow::StepCharacter() {
    const MessageCharInfo* r = msgInfo->GetInfo(msgFullIdx);
    if (!r) return false;
    const int32_t lines = static_cast<int32_t>(message.size());
    // Breaks are not counted in nowMsgCount. With line lengths 2, 0, 2 and two breaks between the
    // texts, the first line's end moves msgLineIdx to 1, the first break moves it to 2, and the
    // second leaves it there.
    while (r && r->IsLineBreak()) {
        AppendLabel(r->Char);
        ++msgFullIdx;
        // A break passes an empty display line; after a full line the end of that line
        // has already moved on.
        if (msgLineIdx < lines && LineLength(msgLineIdx) == 0) ++msgLineIdx;
        r = msgInfo->GetInfo(msgFullIdx);
    }
    if (!r) return false;

    // From white to red and back, the label receives "[FF0000]" and later "[-][FFFFFF]"; leading
    // white characters need no code.
    if (!(r->color == m_cNowColor)) {
        // Close only a code that is open: the label prints a closer with nothing open as
        // typed, which would show "[-]" and push the line past its measured width.
        AppendLabel(colourOpen_ ? "[-]" + ColourCode(r->color) : ColourCode(r->color));
        colourOpen_ = true;
        m_cNowColor = r->color;
    }
    AppendLabel(r->Char);
    ++msgIndex;
    ++msgFullIdx;
    ++nowMsgCount;

    if (msgIndex >= LineLength(msgLineIdx)) {
        const MessageCharInfo* next = msgInfo->GetInfo(msgFullIdx);
        // A break made by line breaking rather than by the text.
        if (next && !next->IsLineBreak()) AppendLabel("\n");
        msgIndex = 0;
        ++msgLineIdx;
    }
    return true;
}

// Replays the page from its saved start through StepCharacter, so the label gets the same colour
// codes and breaks as when typed slowly.
void MessageWindow::ForceMessageSkip() {
    if (!msgInfo) return;
    msgIndex = 0;
    msgLineIdx = curLineIdx;
    msgFullIdx = msgFullPageIdx;
    nowMsgCount = 0;
    ClearLabel();
    m_cNowColor = eng::Color::White();
    for (int32_t i = 0; i < curMsgCount; ++i)
        if (!StepCharacter()) break;
}

void MessageWindow::NextMessage() {
    if (!msgInfo) return;
    ClearLabel();
    m_cNowColor = eng::Color::White();
    msgIndex = 0;
    // This pair marks the page start for ForceMessageSkip. It is saved again below once leading
    // breaks are passed, so that a replay does not print them.
    curLineIdx = msgLineIdx;
    msgFullPageIdx = msgFullIdx;
    // Counts lines, not pages: 3 after the first turn, 6 after the second.
    curPage += lineMax;
    nowMsgCount = curMsgCount = 0;
    timer = 0.f;

    const int32_t lines = static_cast<int32_t>(message.size());
    while (msgLineIdx < lines && LineLength(msgLineIdx) == 0) ++msgLineIdx;
    curMsgCount = SumLines(msgLineIdx, std::min(lineMax, lines - msgLineIdx));

    const MessageCharInfo* r = msgInfo->GetInfo(msgFullIdx);
    while (r && r->IsLineBreak()) {
        ++msgFullIdx;
        if (msgLineIdx < lines && LineLength(msgLineIdx) == 0) ++msgLineIdx;
        r = msgInfo->GetInfo(msgFullIdx);
    }
    if (r) {
        curLineIdx = msgLineIdx;
        msgFullPageIdx = msgFullIdx;
        stat = MessageStateDisp;
        return;
    }
    // Only line breaks (or nothing) are left: the message is over, and says so, so that
    // an owner waiting for its end (a confirmation's buttons) is not left waiting.
    msgLineIdx = lines;
    // Together with msgLineIdx at the line count, this makes IsEndMessage true before the finish
    // callback runs.
    nowMsgCount = curMsgCount;
    EndMessage();
}

void MessageWindow::ForceMessageNext() {
    NextMessage();
    if (!soundAnim) return;
    StartVoiceTicks();
    cursorAnim->Suspend();
}

void MessageWindow::EndMessage() {
    if (!moveAnim) return;
    stat = MessageStateFadeOut;
    moveAnim->Reset();
    moveAnim->SetFrame(0, 0.f, fadeInterval, -2);
    moveAnim->SetFrame(1, fadeOffset, 0);
    moveAnim->SetForward();
    if (onFinishMessage) {
        // Copied for the same reason as in Process: the callback may install another delegate.
        OnFinishMessage callback = onFinishMessage;
        callback();
        // A callback that began the next message keeps that message's widgets.
        if (stat != MessageStateFadeOut) return;
    }
    cursorAnim->Suspend();
    SetWidgetEnabled(tapCue, false);
    // Read after the callback, so SetContinual called from there still keeps the widgets on.
    // BeginMessage clears the flag, so it must be set again for each message.
    if (!m_BContinual) {
        SetWidgetEnabled(label, false);
        SetWidgetEnabled(wndSp, false);
        SetWidgetEnabled(curSp, false);
    }
}

void MessageWindow::Draw() {
    if (stat == MessageStateNone) return;
    DrawCursor();
    if (stat == MessageStateDisp || stat == MessageStateWait) DrawMessage();
}

void MessageWindow::DrawCursor() {
    eng::ui::Sprite* cursor = curSp.Get();
    if (!cursor || !cursorAnim) return;
    cursor->SetEnabled(false);
    // The cursor blinks by showing only while the animation value is 1; the cue stays on, but only
    // where a touch is what turns the page.
    if (!cursorAnim->IsSuspend() && cursorAnim->GetNowValue() == 1 && !Fixed)
        cursor->SetEnabled(true);
    if (eng::ui::Label* cue = tapCue.Get())
        cue->SetEnabled(!cursorAnim->IsSuspend() && !Fixed && !automatic && AutoPage == 0);
}

bool MessageWindow::IsDisp() const {
    const eng::ui::Sprite* w = wndSp.Get();
    return w && w->Enabled();
}

void MessageWindow::SetPosition(float x, float y) {
    pos = {x, y};
    Owner().SetLocalPosition({x, y, 0.f});
}

// Offsets are taken from pos and do not add up: an x offset of 5 applied twice to 100 gives 105.
void MessageWindow::SetPositionOffset(float x, float y) {
    Owner().SetLocalPosition({pos.x + x, pos.y + y, 0.f});
}

// A zero or negative size leaves that side unchanged, so (400, 0) sets the width alone.
void MessageWindow::SetSize(float w, float h) {
    eng::ui::Sprite* sprite = wndSp.Get();
    if (!sprite) return;
    if (w > 0.f) sprite->width = w;
    if (h > 0.f) sprite->height = h;
}

bool MessageWindow::IsEndMessage() const {
    return msgLineIdx >= static_cast<int32_t>(message.size()) && nowMsgCount >= curMsgCount;
}

// A fixed window stays in Wait, so it counts as done once the page is typed and the wait animation
// has ended.
bool MessageWindow::IsProcess() const {
    if (Fixed) return nowMsgCount < curMsgCount || (waitAnim && !waitAnim->IsEndAnimation());
    return stat != MessageStateNone;
}

bool MessageWindow::IsTouchBegan() const {
    InputManager* input = InputManager::Instance();
    return input && input->IsTouch(TouchState::Begin);
}

}  // namespace Qel
