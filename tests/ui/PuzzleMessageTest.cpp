// The advice window from its layout: faces and voices chosen by tags, the large-text
// switch, plain messages that end at once, and the yes/no question with its buttons and
// the back key, including an owner that leaves while the question is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MessageWindowSupport.h"
#include "SharedUiFixture.h"
#include "core/libdef.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/UiProbe.h"
#include "ui/PuzzleButton.h"
#include "ui/PuzzleMessage.h"

namespace Qel {
namespace {

using State = MessageWindow::MessageState;

// Places the real window prefab, records each voice it asks for, and has a separate owner object
// hold the window while a test steps frames.
class PuzzleMessageTest : public qeltest::SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        eng::GameObject* go = Place("Prefab/UI/AdviceWindow");
        ASSERT_NE(go, nullptr);
        advice = go->GetComponent<PuzzleMessage>();
        ASSERT_NE(advice, nullptr);
        advice->Initialize(PuzzleMessage::WindowTypeGame);
        advice->SetVoicePlayer([this](SE_PUZZLE se) { voices.push_back(se); });
        driver = eng::GameObject::Create("Owner")->AddComponent<qeltest::WindowDriver>();
        driver->window = advice;
        // The generator is global. A fixed seed makes the voice picks repeatable, and TearDown
        // restores the default so that later tests do not inherit this one.
        libdef::g_random.SetSeed(12345);
    }
    void TearDown() override {
        libdef::g_random.SetSeed(CRandom::kDefaultSeed);
        SharedUiTest::TearDown();
    }

    // Goes by the enabled flag of the window sprite, so a button without a sprite counts as
    // hidden.
    bool Shown(PuzzleButton* b) const { return b->WindowSprite() && b->WindowSprite()->Enabled(); }
    // Steps before it looks, so the result is the number of frames taken, from 1 up. On a timeout
    // it records a failure and returns -1 without stopping the test.
    int StepUntilState(State s, int maxFrames = 200) {
        for (int i = 1; i <= maxFrames; ++i) {
            h.Step();
            if (advice->GetState() == s) return i;
        }
        ADD_FAILURE() << "state " << s << " not reached; at " << advice->GetState();
        return -1;
    }
    // Waiting alone is also true on earlier pages; IsEndMessage narrows it to the last one.
    void StepUntilLastPageWaits() {
        QEL_STEP_UNTIL(h, advice->IsMessageWait() && advice->IsEndMessage(), 300);
    }
    // Used for touches that are meant to miss both buttons.
    eng::Vec2 Elsewhere() const { return Screen(0, 400); }

    PuzzleMessage* advice = nullptr;
    qeltest::WindowDriver* driver = nullptr;
    std::vector<SE_PUZZLE> voices;
};

// A message that is not a question closes without a fade, so the finish callback runs once and the
// fade-out callback does not run.
TEST_F(PuzzleMessageTest, PlainMessageEndsInTheFrameOfTheTouch) {
    int finished = 0, fadedOut = 0;
    advice->SetFinishMessageDelegate([&] { ++finished; });
    advice->SetFinishFadeOutDelegate([&] { ++fadedOut; });
    advice->BeginMessage("魔王様、ご指示を。", PuzzleMessage::FaceTypeMaou1, false, 5.f, false);
    EXPECT_TRUE(advice->FaceSprite()->Enabled());
    StepUntilState(State::MessageStateWait);
    EXPECT_FALSE(voices.empty());

    h.PressAt(Elsewhere());
    // Checked before the release: the press itself ends the message, and everything the window
    // draws is switched off in that same frame.
    EXPECT_EQ(advice->GetState(), State::MessageStateNone);
    EXPECT_TRUE(advice->IsEndMessageWindow());
    EXPECT_FALSE(advice->IsDisp());
    EXPECT_FALSE(advice->GetLabel()->Enabled());
    EXPECT_FALSE(advice->FaceSprite()->Enabled());
    EXPECT_FALSE(Shown(advice->YesButton()));
    EXPECT_FALSE(Shown(advice->NoButton()));
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_None);
    EXPECT_EQ(advice->GetMsgStat(), PuzzleMessage::PuzzleMsgStatNone);
    h.Release();
    // Twenty frames are more than the 14 to 16 that a fade takes in the question test below, so a
    // late fade-out callback would be caught.
    h.Step(20);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fadedOut, 0);
}

// A line that waits for a touch says so, inside the window; a fixed or self-turning line,
// or one still typing, shows no cue.
TEST_F(PuzzleMessageTest, TheTapCueShowsOnlyWhileAPageWaitsForATouch) {
    eng::ui::Label* cue = advice->TapCueLabel();
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->Text(), "タップで次へ");
    // Only the line that is neither fixed nor self-turning waits for a touch, so only the first
    // case expects the cue.
    const struct {
        bool fix, autoMode, shown;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fix " << c.fix << " auto " << c.autoMode);
        advice->BeginMessage("第3の坑道に勇者じゃ！", PuzzleMessage::FaceTypeMaou1, c.fix, 5.f,
                             c.autoMode);
        h.Step();
        EXPECT_FALSE(cue->Enabled()) << "not while typing";
        StepUntilState(State::MessageStateWait);
        // One more frame lets the cue follow the change of state.
        h.Step();
        EXPECT_EQ(cue->Enabled(), c.shown);
        if (c.shown) {
            const auto window = qeltest::UiProbe::ScreenRect(advice->WindowSprite()->Owner());
            const auto words = qeltest::UiProbe::ScreenRect(cue->Owner());
            // Either rectangle may come back empty, so both are tested before they are read.
            ASSERT_TRUE(window && words);
            EXPECT_GE(words->x, window->x);
            EXPECT_LE(words->x + words->w, window->x + window->w);
            EXPECT_GE(words->y, window->y);
            EXPECT_LE(words->y + words->h, window->y + window->h);
            h.PressAt(Elsewhere());
            h.Release();
            h.Step();
            EXPECT_FALSE(cue->Enabled()) << "gone with the line";
        }
        // The fixed and the self-turning line were not closed by a touch. Ending them here, and
        // letting frames pass, gives the next case a closed window.
        advice->EndMessage();
        h.Step(20);
    }
}

TEST_F(PuzzleMessageTest, QuestionShowsButtonsOnlyOnItsLastPageAndBackKeyAnswersNo) {
    // A page holds three lines, so the three short ones fill the first page and the question
    // itself lands alone on the second.
    advice->BeginConfirm("一\n二\n三\nこの名前にするのですな？", PuzzleMessage::FaceTypeMaou1,
                         false, 5.f, false);
    EXPECT_TRUE(advice->IsConfirm());
    StepUntilState(State::MessageStateWait);
    EXPECT_FALSE(advice->IsEndMessage());
    // Some frames go by so that buttons appearing late on the first page would be noticed.
    h.Step(3);
    EXPECT_FALSE(Shown(advice->YesButton()));
    EXPECT_FALSE(Shown(advice->NoButton()));
    h.TapAt(Elsewhere());  // next page

    StepUntilLastPageWaits();
    h.Step();
    EXPECT_TRUE(Shown(advice->YesButton()));
    EXPECT_TRUE(Shown(advice->NoButton()));
    // Neither a touch nor the owner's finish ends an unanswered question.
    h.TapAt(Elsewhere());
    advice->ForceMessageFinish();
    h.Step();
    EXPECT_EQ(advice->GetState(), State::MessageStateWait);
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_None);

    h.PressBack();
    // The answer is available at once, while the window is still fading. The buttons and the
    // back-key callback are given up at the start of the fade, so a second press cannot answer
    // again.
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_No);
    EXPECT_FALSE(advice->IsConfirm());
    EXPECT_FALSE(Shown(advice->YesButton()));
    EXPECT_FALSE(escape->IsExistCallback());
    EXPECT_EQ(advice->GetState(), State::MessageStateFadeOut);
    // A timeout returns -1, which also fails the lower bound. The one frame either side of 15
    // allows for rounding in the fade time.
    const int closing = StepUntilState(State::MessageStateNone, 30);
    EXPECT_GE(closing, 14);
    EXPECT_LE(closing, 16);
    // The result outlives the fade, and the owner has to clear it with ResetResult once it has
    // been read.
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_No);
    advice->ResetResult();
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_None);
}

TEST_F(PuzzleMessageTest, TappingTheYesButtonAnswersYes) {
    advice->BeginConfirm("よろしいですか？", PuzzleMessage::FaceTypeDaughter1, false, 5.f, false);
    // The text fits on one page, so the first wait is already the last and the buttons may appear.
    StepUntilLastPageWaits();
    h.Step();
    // Button1 is the yes button, reached here through real input at its place in the hierarchy.
    ASSERT_TRUE(h.Tap("UI Root/AdviceWindow/Button1"));
    h.Step();
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_Yes);
}

// With a single button the back key gives that button's answer, Yes, and not the No it gives when
// both are shown.
TEST_F(PuzzleMessageTest, SingleYesQuestionShowsOneButtonAndBackKeyAnswersYes) {
    advice->BeginSingleConfirm("了解しました", PuzzleMessage::FaceTypeMaou1,
                               PuzzleMessage::SingleButtonType::Yes, false, 5.f, false);
    StepUntilLastPageWaits();
    h.Step();
    EXPECT_TRUE(Shown(advice->YesButton()));
    EXPECT_FALSE(Shown(advice->NoButton()));
    // A hidden button that somehow reports a click answers nothing.
    advice->NoButton()->OnClick();
    // Gives the window a frame to see the click, so that an empty result means it was ignored and
    // not merely unread.
    h.Step();
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_None);
    h.PressBack();
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_Yes);
}

// Cancelling differs from answering: the window goes straight to None with no fade, no result and
// no finish callback, and the back key is released at once.
TEST_F(PuzzleMessageTest, OwnerLeavingCancelsAnOpenQuestion) {
    int finished = 0;
    advice->SetFinishMessageDelegate([&] { ++finished; });
    advice->BeginConfirm("本当に？", PuzzleMessage::FaceTypeMaou1, false, 5.f, false);
    StepUntilLastPageWaits();
    h.Step();
    ASSERT_TRUE(escape->IsExistCallback());

    advice->CancelConfirm();
    EXPECT_EQ(advice->GetState(), State::MessageStateNone);
    EXPECT_TRUE(advice->IsEndMessageWindow());
    EXPECT_FALSE(advice->IsDisp());
    EXPECT_FALSE(Shown(advice->YesButton()));
    EXPECT_FALSE(escape->IsExistCallback());
    EXPECT_EQ(advice->GetResult(), PuzzleMsgResult_None);
    EXPECT_EQ(finished, 0);
    // Later frames must not bring the buttons back.
    h.Step(5);
    EXPECT_FALSE(Shown(advice->NoButton()));

    // Destroyed with a question open: the back key is given back too.
    advice->BeginConfirm("本当に？", PuzzleMessage::FaceTypeMaou1, false, 5.f, false);
    StepUntilLastPageWaits();
    h.Step();
    ASSERT_TRUE(escape->IsExistCallback());
    eng::Destroy(advice->gameObject());
    // The owner object outlives the window, so its reference is dropped before the next step runs.
    driver->window = nullptr;
    h.Step();
    EXPECT_FALSE(escape->IsExistCallback());
}

// One row for the face tests: begin is the face passed to BeginMessage and face the number
// expected after the tags are read. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct FaceCase {
    const char* name;
    std::string text;
    int begin;
    int face;
};

class FaceTags : public PuzzleMessageTest, public ::testing::WithParamInterface<FaceCase> {};

// No frame is stepped: the face is settled inside BeginMessage, before any typing. The sprite name
// ends in the same number, such as maou_face8.
TEST_P(FaceTags, FirstCharacterChoosesTheFace) {
    const FaceCase& c = GetParam();
    advice->BeginMessage(c.text, c.begin, false, 5.f, false);
    EXPECT_EQ(advice->GetFaceType(), c.face);
    EXPECT_EQ(advice->FaceSprite()->SpriteName(), "maou_face" + std::to_string(c.face));
}

// An fd value counts up from 5, so 0 gives 5 and 3 gives 8, while fm gives its value as it stands,
// 4 for 4. The fb tag gives 10 even with the value x. When no usable tag precedes the first
// character, the face passed in is kept.
INSTANTIATE_TEST_SUITE_P(
    Advice, FaceTags,
    ::testing::Values(FaceCase{"DaughterThree", "<@fd=3>あ</@>い", PuzzleMessage::FaceTypeMaou1, 8},
                      FaceCase{"MaouFour", "<@fm=4>あ</@>", PuzzleMessage::FaceTypeDaughter1, 4},
                      FaceCase{"Both", "<@fb=x>あ</@>", PuzzleMessage::FaceTypeMaou1, 10},
                      // A bad face value stops the search before the later "fb".
                      FaceCase{"BadValueStopsTheWalk", "<@fm=7></@><@fb=1>あ</@>",
                               PuzzleMessage::FaceTypeMaou3, 2},
                      FaceCase{"OtherTagsAreSkipped", "<@c=red></@><@fd=0>あ</@>",
                               PuzzleMessage::FaceTypeMaou1, 5},
                      FaceCase{"OnlyTheFirstCharacterCounts", "あ<@fd=1>い</@>",
                               PuzzleMessage::FaceTypeMaou2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The tag turns the face into 8, so each voice must come from the excited daughter list although
// the message began with a Maou face.
TEST_F(PuzzleMessageTest, VoicesFollowTheFace) {
    advice->BeginMessage("<@fd=3>あいうえおかきくけこ</@>", PuzzleMessage::FaceTypeMaou1, false,
                         5.f, false);
    StepUntilState(State::MessageStateWait);
    ASSERT_GE(voices.size(), 2u);  // at the start and every 4 frames of typing
    for (SE_PUZZLE se : voices) {
        const auto& list = PuzzleMessage::sound_daughter_excite;
        EXPECT_NE(std::find(list.begin(), list.end(), se), list.end()) << static_cast<int>(se);
    }

    // Both speakers: about half from each normal list.
    voices.clear();
    advice->SetFaceType(PuzzleMessage::FaceTypeBoth);
    // Calls PlaySound directly, so the picks can be counted without typing any text.
    for (int i = 0; i < 2000; ++i) advice->PlaySound();
    int maou = 0, daughter = 0;
    for (SE_PUZZLE se : voices) {
        const auto& m = PuzzleMessage::sound_maou_normal;
        const auto& d = PuzzleMessage::sound_daughter_normal;
        if (std::find(m.begin(), m.end(), se) != m.end()) ++maou;
        if (std::find(d.begin(), d.end(), se) != d.end()) ++daughter;
    }
    // A voice found in neither list adds nothing and one found in both adds two, so the sum also
    // shows that the lists are kept apart.
    EXPECT_EQ(maou + daughter, 2000);
    // An even split of 2000 gives about 1000 each with a spread of about 22, so 850 lies far
    // outside chance, and the fixed seed makes the outcome repeat.
    EXPECT_GT(maou, 850);
    EXPECT_GT(daughter, 850);

    voices.clear();
    advice->SetFaceType(11);
    // Face 11 must be accepted quietly, without a call to the voice player.
    advice->PlaySound();
    EXPECT_TRUE(voices.empty());
}

// The s tag affects only the page it stands on: large type and a lower label first, then normal
// size and position for the rest.
TEST_F(PuzzleMessageTest, ScaleTagShowsOneLargeLinePerPage) {
    advice->BeginMessage("<@s=red>大きな字</@>\n二行目\n三行目\n四行目",
                         PuzzleMessage::FaceTypeMaou1, false, 5.f, false);
    eng::ui::Label* label = advice->GetLabel();
    EXPECT_EQ(label->FontSize(), 40);
    EXPECT_EQ(label->Owner().LocalPosition().y, 22.f);
    // While the type is large a page holds one line, so four lines count as 4 pages.
    EXPECT_EQ(advice->PageCount(), 4);
    StepUntilState(State::MessageStateWait);
    // The tag's colour name is turned into a colour code at the front of the text.
    EXPECT_EQ(label->Text(), "[FF0000]大きな字");

    h.TapAt(Elsewhere());
    // Size and position change as the page turns, before its text has been typed out.
    EXPECT_EQ(label->FontSize(), 24);
    EXPECT_EQ(label->Owner().LocalPosition().y, 48.f);
    StepUntilState(State::MessageStateWait);
    // The three lines left now share one page, and no colour code is carried over.
    EXPECT_EQ(label->Text(), "二行目\n三行目\n四行目");
}

TEST_F(PuzzleMessageTest, WindowTypesPlaceAndSizeTheWindow) {
    advice->Initialize(PuzzleMessage::WindowTypeResult);
    EXPECT_EQ(advice->Owner().LocalPosition().x, 0.f);
    EXPECT_EQ(advice->Owner().LocalPosition().y, -570.f);
    // Spoils the size on purpose, so that 720 by 128 below can only come from ChangeWindowType and
    // not from the prefab.
    advice->WindowSprite()->SetSize(10, 10);
    advice->ChangeWindowType(PuzzleMessage::WindowTypeViewer);
    EXPECT_EQ(advice->Owner().LocalPosition().y, 150.f);
    EXPECT_EQ(advice->WindowSprite()->width, 720.f);
    EXPECT_EQ(advice->WindowSprite()->height, 128.f);
}

}  // namespace
}  // namespace Qel
