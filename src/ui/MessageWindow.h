// The paged text window: a text with inline markup is broken into display lines and typed
// out character by character, three lines to a page, each character in its colour, with
// a blinking cursor on a full page, voice ticks while typing and opening/closing phases.
// The owner calls Process once per frame with the elapsed milliseconds; nothing else
// drives it. The advice window derives from it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng::ui {
class Label;
class Panel;
class Sprite;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;
class IntAnimation;
class MessageInfo;
struct MessageCharInfo;
class Hyphenation;

class MessageWindow : public eng::Component {
public:
    enum MessageState {
        MessageStateNone = 0,
        MessageStateFadeIn = 1,
        MessageStateDisp = 2,
        MessageStateWait = 3,
        MessageStateFadeOut = 4,
    };
    using OnFinishMessage = std::function<void()>;
    using OnFinishFadeOutMessageWindow = std::function<void()>;

    static constexpr int32_t fadeInterval = 15;  // animation frames of 30 ms
    static constexpr float fadeOffset = 300.f;
    static constexpr int32_t voiceInterval = 4;

    MessageWindow();
    // A clone carries the settings only; its owner initialises it as any new window.
    ~MessageWindow() override;

    // Takes the children "Label", "Window" and "Cursor"; the paths and size are unused.
    virtual void Initialize(const std::string& windowPath, const std::string& cursorPath, float x,
                            float y, float w, float h);
    virtual void Initialize(float x, float y, float w, float h);
    virtual void Process(float elapsedTime);
    virtual void UpdateMessage(float elapsedTime);
    virtual void Draw();
    virtual void DrawMessage() {}
    virtual void DrawCursor();
    virtual void PlaySound() {}
    virtual void NextMessage();
    virtual void EndMessage();
    virtual bool IsDisp() const;

    void BeginMessage(const std::string& text, bool fix, float _interval, bool autoMode);
    void ForceMessageSkip();
    void ForceMessageNext();
    void ForceMessageFinish() { EndMessage(); }
    void SetPosition(float x, float y);
    void SetPositionOffset(float x, float y);
    void SetSize(float w, float h);

    bool IsEndMessage() const;
    bool IsLastMessage() const { return IsEndMessage(); }
    bool IsEndMessageWindow() const { return IsEndMessage() && stat == MessageStateNone; }
    bool IsMessageWait() const { return stat == MessageStateWait; }
    bool IsProcess() const;
    void SetFinishFadeOutDelegate(OnFinishFadeOutMessageWindow proc) {
        onFinishFadeOut = std::move(proc);
    }
    void SetFinishMessageDelegate(OnFinishMessage proc) { onFinishMessage = std::move(proc); }
    const std::string& GetText() const { return m_pPlaneText; }
    bool Continual() const { return m_BContinual; }
    void SetContinual(bool value) { m_BContinual = value; }

    float getMsgPosX() const { return msgPos.x; }
    void setMsgPosX(float x) { msgPos.x = x; }
    float getMsgPosY() const { return msgPos.y; }
    void setMsgPosY(float y) { msgPos.y = y; }

    // Read-outs for owners and tests.
    MessageState GetState() const { return stat; }
    const std::vector<std::string>& DisplayLines() const { return message; }
    int32_t LineIndex() const { return msgLineIdx; }
    int32_t CurrentLineIndex() const { return curLineIdx; }
    int32_t ShownCount() const { return nowMsgCount; }
    int32_t PageCount() const { return curMsgCount; }
    int32_t LineMax() const { return lineMax; }
    eng::Vec2 SlideOffset() const { return ofs; }
    eng::ui::Label* GetLabel() const { return label.Get(); }
    eng::ui::Sprite* WindowSprite() const { return wndSp.Get(); }
    eng::ui::Sprite* CursorSprite() const { return curSp.Get(); }
    // The words beside the page cursor ("Cursor/TapCue"), when the layout gives them.
    eng::ui::Label* TapCueLabel() const { return tapCue.Get(); }
    const MessageInfo& Info() const { return *msgInfo; }

    int32_t AutoPage = 0;
    bool Fixed = false;

protected:
    // Sets the label to the text built so far.
    void AppendLabel(const std::string& text);
    void ClearLabel();
    int32_t LineLength(int32_t line) const;
    int32_t SumLines(int32_t from, int32_t count) const;
    // Shows the next character record; false when there is none.
    bool StepCharacter();
    void StartVoiceTicks();
    // A touch began this frame (the input service's Begin state).
    bool IsTouchBegan() const;

    eng::Ref<eng::ui::Panel> basePanel;
    eng::Ref<eng::ui::Label> label;
    eng::Ref<eng::ui::Sprite> wndSp;
    eng::Ref<eng::ui::Sprite> curSp;
    // Shown, steady, while a full page waits for a touch: a small blinking cursor alone
    // leaves a player staring at a line that will never go on by itself.
    eng::Ref<eng::ui::Label> tapCue;
    eng::Vec2 pos;
    eng::Vec2 ofs;
    std::unique_ptr<AnimationProc> moveAnim;
    std::unique_ptr<IntAnimation> cursorAnim;
    std::unique_ptr<AnimationProc> waitAnim;
    OnFinishFadeOutMessageWindow onFinishFadeOut;
    OnFinishMessage onFinishMessage;
    MessageState stat = MessageStateNone;
    std::string m_pPlaneText;
    std::vector<std::string> message;
    std::vector<int32_t> messageLengths_;  // code points of each display line
    std::unique_ptr<MessageInfo> msgInfo;
    int32_t msgIndex = 0;
    int32_t msgLineIdx = 0;
    int32_t msgFullIdx = 0;
    int32_t msgFullPageIdx = 0;
    int32_t curLineIdx = 0;
    int32_t curPage = 0;
    int32_t lineMax = 3;
    eng::Vec2 msgPos;
    std::unique_ptr<Hyphenation> hyphen;
    int32_t nowMsgCount = 0;
    int32_t curMsgCount = 0;
    float timer = 0.f;
    float interval = 5.f;
    eng::Color defaultColor = eng::Color::White();
    std::unique_ptr<AnimationProc> soundAnim;
    float automaticWait = 0.f;
    bool automatic = false;
    bool m_BContinual = false;
    eng::Color m_cNowColor = eng::Color::White();
    std::string labelText_;
    bool colourOpen_ = false;  // the label text has a colour code not yet closed
};

}  // namespace Qel
