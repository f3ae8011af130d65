// The paged message window driven frame by frame by an owner, with touches through the
// input service: typing speed, page completion, pages of display lines, the wait and
// cursor, empty lines, automatic mode and fixed windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageWindowSupport.h"
#include "SharedUiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/MessageWindow.h"

namespace Qel {
namespace {

using State = MessageWindow::MessageState;

// The window does not run by itself: a driver on a separate object passes it 30 ms each frame, so
// the frame counts in these tests are counts of 30 ms steps.
class MessageWindowTest : public qeltest::SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        eng::GameObject* w = eng::GameObject::Create("MessageWindow", root);
        w->AddComponent<eng::ui::Panel>();
        window = w->AddComponent<MessageWindow>();
        eng::GameObject::Create("Label", w)->AddComponent<eng::ui::Label>();
        eng::GameObject::Create("Window", w)->AddComponent<eng::ui::Sprite>();
        eng::GameObject::Create("Cursor", w)->AddComponent<eng::ui::Sprite>();
        // Initialize receives only numbers, so the window has to find its label, background and
        // cursor among its children. They must exist before this call.
        window->Initialize(0.f, -90.f, 720.f, 128.f);
        driver = eng::GameObject::Create("Owner")->AddComponent<qeltest::WindowDriver>();
        driver->window = window;
    }

    std::string LabelText() const { return window->GetLabel()->Text(); }
    bool CursorShown() const { return window->CursorSprite()->Enabled(); }
    // Steps until the window reaches the state; the frames it took.
    int StepUntilState(State s, int maxFrames = 200) {
        // A frame is stepped before the state is looked at, so the result is at least 1 even if
        // the window was already there. On failure the test is marked but goes on with -1.
        for (int i = 1; i <= maxFrames; ++i) {
            h.Step();
            if (window->GetState() == s) return i;
        }
        ADD_FAILURE() << "state " << s << " not reached; at " << window->GetState();
        return -1;
    }
    // A point well above the window, since a touch anywhere on the screen counts.
    void Touch() { h.TapAt(Screen(0, 300)); }

    MessageWindow* window = nullptr;
    qeltest::WindowDriver* driver = nullptr;
};

TEST_F(MessageWindowTest, TypesOneCharacterPerIntervalThenWaitsWithBlinkingCursor) {
    // The arguments after the text are the fixed-window flag, the milliseconds per character and
    // the automatic mode.
    window->BeginMessage("あい\nうえ", false, 5.f, false);
    EXPECT_EQ(window->GetState(), State::MessageStateFadeIn);
    EXPECT_EQ(window->DisplayLines(), (std::vector<std::string>{"あい", "うえ"}));
    // The opening phase lasts 15 animation frames; the first character comes with the end.
    const int opening = StepUntilState(State::MessageStateDisp);
    EXPECT_EQ(opening, 16);
    // 5 ms per character but 30 ms frames: still only one character a frame.
    std::vector<std::string> typed{LabelText()};
    // The size limit ends the loop if the window never leaves the typing state.
    while (window->GetState() == State::MessageStateDisp && typed.size() < 10) {
        h.Step();
        typed.push_back(LabelText());
    }
    // A line feed takes no frame of its own: it appears together with the first character after
    // it. The last text is there twice because the change to Wait comes one frame after the last
    // character.
    EXPECT_EQ(typed,
              (std::vector<std::string>{"あ", "あい", "あい\nう", "あい\nうえ", "あい\nうえ"}));
    EXPECT_EQ(window->GetState(), State::MessageStateWait);
    EXPECT_TRUE(window->IsEndMessage());

    // Blink: hidden for about 20 animation frames, then shown for 20, hidden again.
    std::string blink;
    for (int i = 0; i < 60; ++i) {
        h.Step();
        blink += CursorShown() ? '#' : '.';
    }
    const size_t shown = blink.find('#');
    // The first hidden stretch is checked with a tolerance, while the shown one must be exactly 20
    // frames. If the cursor never appears, find returns npos and the upper limit fails.
    EXPECT_GE(shown, 17u) << blink;
    EXPECT_LE(shown, 20u) << blink;
    EXPECT_EQ(blink.find('.', shown) - shown, 20u) << blink;

    Touch();
    EXPECT_EQ(window->GetState(), State::MessageStateFadeOut);
    EXPECT_FALSE(window->IsDisp());
    EXPECT_FALSE(window->GetLabel()->Enabled());
    StepUntilState(State::MessageStateNone, 20);
    EXPECT_TRUE(window->IsEndMessageWindow());
}

TEST_F(MessageWindowTest, SlowIntervalShowsCharactersEveryFewFrames) {
    window->BeginMessage("あいうえ", false, 90.f, false);
    StepUntilState(State::MessageStateDisp);
    std::vector<int> counts{window->ShownCount()};
    for (int i = 0; i < 9; ++i) {
        h.Step();
        counts.push_back(window->ShownCount());
    }
    // The first character comes at once; after it one every third 30 ms frame.
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4}));
}

// PageCount is the number of characters on the current page, not the number of pages: 3 for three
// lines of one character, then 1 for the remaining line. Line feeds are not counted.
TEST_F(MessageWindowTest, FourLinesMakeTwoPages) {
    window->BeginMessage("あ\nい\nう\nえ", false, 5.f, false);
    EXPECT_EQ(window->PageCount(), 3);
    StepUntilState(State::MessageStateWait);
    EXPECT_EQ(LabelText(), "あ\nい\nう");
    // Waiting alone does not mean the end: another page follows, so the touch turns the page
    // instead of closing the window.
    EXPECT_FALSE(window->IsEndMessage());
    Touch();
    EXPECT_EQ(window->PageCount(), 1);
    StepUntilState(State::MessageStateWait);
    EXPECT_EQ(LabelText(), "え");
    EXPECT_TRUE(window->IsEndMessage());
}

TEST_F(MessageWindowTest, TouchCompletesThePageWithTheSameColourCodesAsTyping) {
    const std::string text = "<@c=red>あい</@>う\n<@c=blue>え</@>お";
    // A code is written only where the colour changes, and the closer of the old colour stands
    // directly before the new code. For the blue run that puts it after the line feed, and the
    // last colour on the page gets no closer.
    const std::string coded = "[FF0000]あい[-][FFFFFF]う\n[-][0000FF]え[-][FFFFFF]お";
    window->BeginMessage(text, false, 5.f, false);
    StepUntilState(State::MessageStateWait);
    EXPECT_EQ(LabelText(), coded);
    // The label prints the characters only: no closer is left over as text.
    EXPECT_EQ(window->GetLabel()->PrintedLines(), (std::vector<std::string>{"あいう", "えお"}));

    // At 1000 ms per character only the first one is out when the touch comes, so the rest of the
    // page must come from the touch.
    window->BeginMessage(text, false, 1000.f, false);
    StepUntilState(State::MessageStateDisp);
    EXPECT_EQ(LabelText(), "[FF0000]あ");
    Touch();
    EXPECT_EQ(LabelText(), coded);
    EXPECT_EQ(window->ShownCount(), window->PageCount());
    // The touch fills the page but leaves the state alone; Wait follows with the next frame.
    h.Step();
    EXPECT_EQ(window->GetState(), State::MessageStateWait);
}

// The red run covers all four lines and so crosses the page break. The second page begins with its
// own code because nothing of the first page's text remains in the label.
TEST_F(MessageWindowTest, EachPageStartsWhiteSoARedRunIsCodedAgain) {
    window->BeginMessage("<@c=red>あ\nい\nう\nえ</@>", false, 5.f, false);
    StepUntilState(State::MessageStateWait);
    EXPECT_EQ(LabelText(), "[FF0000]あ\nい\nう");
    Touch();
    StepUntilState(State::MessageStateWait);
    EXPECT_EQ(LabelText(), "[FF0000]え");
}

TEST_F(MessageWindowTest, EmptyLinesAreTypedAndPassed) {
    window->BeginMessage("あ\n\nい", false, 5.f, false);
    EXPECT_EQ(window->DisplayLines(), (std::vector<std::string>{"あ", "", "い"}));
    StepUntilState(State::MessageStateWait);
    EXPECT_EQ(LabelText(), "あ\n\nい");
    // The index has passed all three lines, the empty one included; a window stuck on the empty
    // line would never reach the end.
    EXPECT_EQ(window->LineIndex(), 3);
    EXPECT_TRUE(window->IsEndMessage());

    // A text that opens with a line feed starts on its second line.
    window->BeginMessage("\nあい", false, 5.f, false);
    StepUntilState(State::MessageStateWait);
    EXPECT_EQ(LabelText(), "\nあい");
    EXPECT_TRUE(window->IsEndMessage());

    // A trailing line feed: one touch still ends the message.
    window->BeginMessage("あ\n", false, 5.f, false);
    StepUntilState(State::MessageStateWait);
    Touch();
    EXPECT_EQ(window->GetState(), State::MessageStateFadeOut);
}

TEST_F(MessageWindowTest, AutomaticModeTurnsPagesAndClosesAfter1500ms) {
    window->BeginMessage("1\n2\n3\n4\n5\n6\n7", false, 5.f, true);
    std::vector<std::string> pages;
    int lastCompleteFrame = -1, fadeOutFrame = -1;
    for (int frame = 0; frame < 200 && fadeOutFrame < 0; ++frame) {
        h.Step();
        const bool complete = window->ShownCount() == window->PageCount();
        // A finished page stays up for many frames; comparing with the last entry records it once.
        // lastCompleteFrame is overwritten for each page and ends up at the frame that completed
        // the last one.
        if (complete && (pages.empty() || pages.back() != LabelText())) {
            pages.push_back(LabelText());
            lastCompleteFrame = frame;
        }
        if (window->GetState() == State::MessageStateFadeOut) fadeOutFrame = frame;
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"1\n2\n3", "4\n5\n6", "7"}));
    // 1500 ms of 30 ms frames after the last character.
    EXPECT_EQ(fadeOutFrame - lastCompleteFrame, 50);
}

TEST_F(MessageWindowTest, FixedWindowNeverTurnsByTouchAndShowsNoCursor) {
    window->BeginMessage("あ\nい\nう\nえ", true, 5.f, false);
    StepUntilState(State::MessageStateDisp);
    EXPECT_TRUE(window->IsProcess());
    StepUntilState(State::MessageStateWait);
    h.Step();
    // IsProcess turns false once the page has been typed and the window is only waiting for its
    // owner.
    EXPECT_FALSE(window->IsProcess());
    // Longer than a hidden and a shown stretch of the cursor together, 20 + 20 frames, so a
    // blinking cursor would be seen. The nine touches must not turn the page either.
    for (int i = 0; i < 45; ++i) {
        if (i % 5 == 0) Touch();
        h.Step();
        EXPECT_FALSE(CursorShown());
    }
    EXPECT_EQ(LabelText(), "あ\nい\nう");
    // The owner turns it.
    window->ForceMessageNext();
    StepUntilState(State::MessageStateWait);
    EXPECT_EQ(LabelText(), "え");
}

TEST_F(MessageWindowTest, FinishedFadeOutMayBeginTheNextMessageWithoutOpening) {
    int finished = 0;
    window->SetFinishMessageDelegate([&] { ++finished; });
    window->SetFinishFadeOutDelegate([&] {
        // The delegate removes itself before it begins the next message; otherwise the end of that
        // message would start it again.
        window->SetFinishFadeOutDelegate(nullptr);
        window->BeginMessage("次", false, 5.f, false);
    });
    window->BeginMessage("前", false, 5.f, false);
    StepUntilState(State::MessageStateWait);
    window->ForceMessageFinish();
    // The finish delegate runs inside ForceMessageFinish, before any frame, while the fade-out
    // delegate comes only when the fade is over.
    EXPECT_EQ(finished, 1);
    StepUntilState(State::MessageStateDisp, 20);
    EXPECT_EQ(LabelText(), "次");
    EXPECT_EQ(window->GetText(), "次");
}

TEST_F(MessageWindowTest, ContinualKeepsTheWindowShownAfterTheEnd) {
    window->BeginMessage("あ", false, 5.f, false);
    // Set after BeginMessage, while the message is already running. Without it the same touch
    // hides the window and disables its label.
    window->SetContinual(true);
    StepUntilState(State::MessageStateWait);
    Touch();
    EXPECT_TRUE(window->IsDisp());
    EXPECT_TRUE(window->GetLabel()->Enabled());
}

TEST_F(MessageWindowTest, LongLineIsBrokenThroughTheLabelsOwnWidths) {
    std::string text;
    for (int i = 0; i < 21; ++i) text += "あ";
    text += "「かぎ」の字";
    window->BeginMessage(text, false, 5.f, false);
    // The text has 21 + 6 = 27 characters. The break falls before the opening bracket, so the
    // bracket starts the second line and is not left hanging at the end of the first.
    ASSERT_EQ(window->DisplayLines().size(), 2u);
    EXPECT_EQ(window->DisplayLines()[1], "「かぎ」の字");
    // Breaking leaves the label empty for typing.
    EXPECT_EQ(LabelText(), "");
}

}  // namespace
}  // namespace Qel
