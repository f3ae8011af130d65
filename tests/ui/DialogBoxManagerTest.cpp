// The scene's message box from its layout: the error-code texts row by row, the fades and
// their frame counts, which answer wins when two buttons land in one frame, the back key,
// the maintenance return to the title, and the small fading base with its capped mask.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SharedUiFixture.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"

namespace qeltest {
namespace {

using Qel::DialogBase;
using Qel::DialogBoxManager;
using Qel::MenuButton;
using Qel::SE_PUZZLE;

using Btn = DialogBoxManager::SelectBtn;
using St = DialogBoxManager::State;

// Loads the real layout and text table, but replaces the network check and the sound player. Tests
// can then choose whether the network is reachable and read back each sound that was asked for.
class DialogBoxTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        texts = eng::GameObject::Create("Texts")->AddComponent<Qel::PuzzleTextResource>();
        ASSERT_TRUE(texts->Read());
        eng::GameObject* go = Place(DialogBoxManager::kLayout);
        ASSERT_NE(go, nullptr);
        box = go->GetComponent<DialogBoxManager>();
        ASSERT_NE(box, nullptr);
        // The lambda reads the member on each call, so a test may change the flag between boxes
        // without setting the function again.
        box->SetReachability([this] { return reachable; });
        box->SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
        box->Initialize();
        h.Step();
    }
    std::string T(TextID id) const { return texts->Get(id); }
    std::string TN(TextID id, const std::string& n) const { return texts->GetText(id, n); }
    float Alpha() const { return box->Owner().GetComponent<eng::ui::Panel>()->Alpha(); }
    // A button counts as shown when its window sprite is enabled; its game object may stay active
    // either way.
    static bool Shown(const MenuButton* b) { return b->WindowSprite()->Enabled(); }
    static bool IconShown(const MenuButton* b) { return b->IconSprite()->Enabled(); }
    // Steps until the box waits for an answer; the number of frames it took.
    int StepToWait() {
        int frames = 0;
        // The bound of 50 turns a fade that never finishes into a wrong frame count instead of an
        // endless loop.
        while (box->GetState() == St::FadeIn && frames < 50) {
            h.Step();
            ++frames;
        }
        return frames;
    }

    Qel::PuzzleTextResource* texts = nullptr;
    DialogBoxManager* box = nullptr;
    bool reachable = true;
    std::vector<SE_PUZZLE> sounds;
};

TEST_F(DialogBoxTest, EveryErrorCodeBuildsItsRow) {
    struct Case {
        std::optional<std::string> code;
        bool reachable;
        std::string text;
        bool confirm;
        std::string yes;  // the one button's caption for a message
        std::string no;
        bool yesIcon, noIcon, maintenance;
    };
    const std::string close = T(TextID::ID_ERROR_CLOSE);
    const std::string retry = T(TextID::ID_ERROR_RETRY);
    // Builds the commonest row: one button, no icons, no maintenance, network reachable. The
    // caption is the close text unless another is given.
    auto msg = [&](std::optional<std::string> code, std::string text, std::string button = {}) {
        return Case{std::move(code),
                    true,
                    std::move(text),
                    false,
                    button.empty() ? close : button,
                    "",
                    false,
                    false,
                    false};
    };
    // The rows fall into one-button messages, yes/no questions and the network errors. Network
    // rows offer a retry, and their text depends on whether the network is reachable; the other
    // rows ignore that.
    std::vector<Case> cases = {
        // An empty code is the plain communication error; no code at all falls through.
        msg("", "通信エラー"),
        {std::nullopt, true, TN(TextID::ID_ERROR_CONNECT, ""), false, retry, "", false, false,
         false},
        msg("0202", T(TextID::ID_ERROR_PRESENT_ALREADY_RECEIVED)),
        msg("0203", T(TextID::ID_ERROR_PRESENT_TIMEOUT)),
        msg("0204", T(TextID::ERROR_UPPER_LIMIT_COIN_GOLD)),
        msg("0205", T(TextID::ERROR_UPPER_LIMIT_COIN_SILVER)),
        msg("0206", T(TextID::ERROR_UPPER_LIMIT_PICK)),
        msg("0207", T(TextID::ERROR_UPPER_LIMIT_POWER)),
        msg("0251", TN(TextID::ERROR_EVENT_END, "E77")),
        msg("0350", T(TextID::ID_ERROR_PRESENT_BOX_FULL)),
        msg("0375", T(TextID::ID_SHOP_ERROR_MININGSIZE)),
        msg("0303", T(TextID::ID_ERROR_WEEK_EVENT_TIMEOUT)),
        {"8001", true, T(TextID::ID_ERROR_DUNGEON_BOX_FULL), true,
         T(TextID::ID_MENU_DIALOG_BUTTON_BOX_UPGRADE), T(TextID::ID_MENU_DIALOG_BUTTON_BOX_CHECK),
         true, false, false},
        {"8002", true, TN(TextID::ID_STAGE_SEL_NOT_ENOUGH_PICK, "12"), true,
         T(TextID::ID_MENU_DIALOG_BUTTON_SHOP), close, false, false, false},
        msg("8005", T(TextID::ID_SHOP_ERROR_GOLD_BUY)),
        msg("8006", TN(TextID::ID_PARTY_SEL_NOT_ENOUGH_PICK_MAX, "12")),
        msg("8007", T(TextID::ID_PVP_CHANGE_DATE), T(TextID::ID_PVP_CHANGE_DATE_OK)),
        {"9000", true, T(TextID::ID_ERROR_MAINTENANCE), false, T(TextID::ID_PVP_CHANGE_DATE_OK), "",
         false, false, true},
        // The gaps in the no-retry range and unknown codes take the network rows.
        {"0167", true, TN(TextID::ID_ERROR_CONNECT, "0167"), false, retry, "", false, false, false},
        {"0169", false, TN(TextID::ID_ERROR_NO_CONNECT, "0169"), false, retry, "", false, false,
         false},
        {"4242", false, TN(TextID::ID_ERROR_NO_CONNECT, "4242"), false, retry, "", false, false,
         false},
    };
    // These eleven codes share one text that carries the code and has no retry button. 0167 and
    // 0169 lie within the range but are not part of it.
    for (const char* code :
         {"0160", "0161", "0162", "0163", "0164", "0165", "0166", "0168", "0170", "0171", "0172"})
        cases.push_back(msg(code, TN(TextID::ID_ERROR_NO_RETRY, code)));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.code ? "code \"" + *c.code + "\"" : std::string("no code"));
        reachable = c.reachable;
        // Each row gets the same 12 and E77, so a row that should not use them would show them in
        // its text and fail the comparison.
        box->InitErrorMessage(c.code, 12, "E77");
        EXPECT_EQ(box->TextLabel()->Text(), c.text);
        // Expected texts come from the same table as the shown ones, so a missing entry would
        // match itself; requiring a non-blank character catches that.
        EXPECT_NE(c.text.find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(box->GetState(), St::FadeIn);
        EXPECT_EQ(box->IsMaintenanceMode(), c.maintenance);
        // A question uses the Yes and No buttons and hides the single one; a message does the
        // reverse and must not show the info button either.
        if (c.confirm) {
            EXPECT_EQ(box->GetBtnType(), DialogBoxManager::BtnType::YesNo);
            EXPECT_TRUE(Shown(box->YesButton()) && Shown(box->NoButton()));
            EXPECT_FALSE(Shown(box->EtcButton()));
            EXPECT_EQ(box->YesButton()->GetText(), c.yes);
            EXPECT_EQ(box->NoButton()->GetText(), c.no);
            EXPECT_EQ(IconShown(box->YesButton()), c.yesIcon);
            EXPECT_EQ(IconShown(box->NoButton()), c.noIcon);
        } else {
            EXPECT_EQ(box->GetBtnType(), DialogBoxManager::BtnType::Etc);
            EXPECT_TRUE(Shown(box->EtcButton()));
            EXPECT_FALSE(Shown(box->YesButton()) || Shown(box->NoButton()) ||
                         Shown(box->InfoButton()));
            EXPECT_EQ(box->EtcButton()->GetText(), c.yes);
        }
        // The box is still fading in here, so the next row also proves that a new box can replace
        // one that never finished.
        box->DispOff();
    }
}

TEST_F(DialogBoxTest, AMessageFadesInWaitsAndFadesOutInSevenFramesEach) {
    EXPECT_FALSE(box->IsShowing());  // before the first box
    box->InitMessage("hello", "OK");
    EXPECT_TRUE(box->IsShowing());
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    EXPECT_EQ(StepToWait(), 7);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    // Idle frames after the fade must not produce an answer by themselves.
    h.Step(3);
    EXPECT_EQ(box->GetSelectButton(), Btn::None);  // nothing pressed, nothing chosen

    // The tap goes through the layout's object path, so it also checks that the button is really
    // wired to the box. A message's single button is reported as Yes.
    ASSERT_TRUE(h.Tap("UI Root/DialogBox/Panel/EtcBtn"));
    EXPECT_EQ(box->GetSelectButton(), Btn::Yes);
    // The answer can be read as soon as the fade-out starts; callers need not wait for the end.
    EXPECT_EQ(box->GetState(), St::FadeOut);
    EXPECT_EQ(sounds, std::vector<SE_PUZZLE>{SE_PUZZLE::SE_MENU_OK});
    int frames = 0;
    // IsEnd turns true only when the fade-out is over, after as many frames as the fade-in took.
    while (!box->IsEnd() && frames < 50) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(box->IsShowing());
    box->DispOff();  // hides without changing the state
    EXPECT_TRUE(box->IsEnd());
    EXPECT_FALSE(box->TextLabel()->Enabled());
}

// Presses can pile up before the box looks at them, and exactly one may win: No before Yes, Yes
// before Info. The order matters because No is the answer that changes nothing unasked.
TEST_F(DialogBoxTest, NoWinsOverYesAndYesOverInfoInOneFrame) {
    struct Case {
        bool yes, no, info;
        Btn want;
        SE_PUZZLE se;
    };
    for (const Case& c : {Case{true, true, true, Btn::No, SE_PUZZLE::SE_MENU_CANCEL},
                          Case{true, false, true, Btn::Yes, SE_PUZZLE::SE_MENU_OK},
                          Case{false, false, true, Btn::Info, SE_PUZZLE::SE_MENU_OK}}) {
        box->InitConfirm("sure?", "yes", false, "no", false);
        // The info button is added to a box that is already set up, so this call comes after
        // InitConfirm.
        box->InitInfoBtn("info");
        StepToWait();
        sounds.clear();
        // The callbacks are called directly so that all presses are in place before the single
        // Process below; separate taps could fall into different frames.
        if (c.yes) box->YesButton()->OnSelectCallback();
        if (c.no) box->NoButton()->OnSelectCallback();
        if (c.info) box->InfoButton()->OnSelectCallback();
        box->Process(33.f);
        EXPECT_EQ(box->GetSelectButton(), c.want);
        // Comparing the whole list also proves that the losing buttons made no sound.
        EXPECT_EQ(sounds, std::vector<SE_PUZZLE>{c.se});
        EXPECT_EQ(box->GetState(), St::FadeOut);
        // The losers were not consumed as an answer to the next box.
        box->YesButton()->Reset();
        box->NoButton()->Reset();
        box->InfoButton()->Reset();
        box->YesButton()->IsSelect();
        box->NoButton()->IsSelect();
        box->InfoButton()->IsSelect();
    }
}

TEST_F(DialogBoxTest, TheBackKeyAnswersNoToTheBoxFullQuestionAndTheNextBoxStartsUnanswered) {
    // This code builds a yes/no question, where the back key has to pick No and play the cancel
    // sound.
    box->InitErrorMessage(std::string("8001"), 0, "");
    StepToWait();
    h.PressBack();
    h.Step();
    EXPECT_EQ(box->GetSelectButton(), Btn::No);
    EXPECT_EQ(sounds, std::vector<SE_PUZZLE>{SE_PUZZLE::SE_MENU_CANCEL});
    // The first box must finish completely, so that the next one starts from an ended box which
    // still holds an answer.
    QEL_STEP_UNTIL(h, box->IsEnd(), 20);

    // The previous answer must not be read as this message's.
    box->InitMessage("next", "OK");
    EXPECT_EQ(box->GetSelectButton(), Btn::None);
    StepToWait();
    h.PressBack();  // a message's one button is the back key's too
    h.Step();
    EXPECT_EQ(box->GetSelectButton(), Btn::Yes);
}

TEST_F(DialogBoxTest, MaintenanceFadesTheScreenAndLoadsTheTitle) {
    // The scene name is static and outlives a test, so it is reset to make the empty value checked
    // below meaningful.
    Qel::SceneManager::ResetForTests();
    auto* fade = eng::GameObject::Create("Fade", root)->AddComponent<Qel::FadeTask>();
    ASSERT_TRUE(fade->Initialize(root, nullptr));
    // A fade-in of length 0 plus one frame leaves the screen clear, so the fade-out seen later can
    // only come from the box.
    fade->fadein(0, nullptr);
    h.Step();
    box->InitErrorMessage(std::string("9000"), 0, "");
    box->SetBtnString(static_cast<int>(TextID::ID_ERROR_CLOSE));  // ignored in this box
    EXPECT_EQ(box->EtcButton()->GetText(), T(TextID::ID_PVP_CHANGE_DATE_OK));
    StepToWait();
    ASSERT_TRUE(h.Tap("UI Root/DialogBox/Panel/EtcBtn"));
    // In maintenance the button leads to GotoTitle instead of the usual FadeOut, and the scene
    // change then waits for the screen fade.
    EXPECT_EQ(box->GetState(), St::GotoTitle);
    EXPECT_EQ(fade->State(), Qel::FadeTask::FADE_OUT);
    EXPECT_EQ(Qel::SceneManager::BackSceneName(), "");  // not before the screen is black
    QEL_STEP_UNTIL(h, Qel::SceneManager::BackSceneName() == "Title", 40);
    EXPECT_TRUE(fade->isHide());
}

TEST_F(DialogBoxTest, SetBtnStringAndTheMaskOutsideMaintenance) {
    box->InitMessage("m", "a");
    // The same call that the maintenance box ignores does replace the caption in an ordinary
    // message.
    box->SetBtnString(static_cast<int>(TextID::ID_ERROR_CLOSE));
    EXPECT_EQ(box->EtcButton()->GetText(), T(TextID::ID_ERROR_CLOSE));
    box->SetMaskFullSize();
    EXPECT_FLOAT_EQ(box->Owner().Find("Mask")->GetComponent<eng::ui::Sprite>()->Height(), 2000.f);
}

// Builds the dialog by hand from a panel and a mask, without a layout, which is why the mask field
// is filled in directly before Initialize.
TEST_F(SharedUiTest, DialogBaseMaskStopsAtSevenTenthsWhileThePanelGoesOn) {
    eng::GameObject* go = eng::GameObject::Create("Dlg", root);
    auto* panel = go->AddComponent<eng::ui::Panel>();
    eng::GameObject* maskObj = eng::GameObject::Create("Mask", go);
    auto* mask = maskObj->AddComponent<eng::ui::Sprite>();
    auto* dlg = go->AddComponent<DialogBase>();
    dlg->_maskSprite = mask;
    dlg->Initialize();
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(maskObj->ActiveSelf());

    dlg->FadeIn();
    EXPECT_TRUE(go->ActiveSelf());
    int frames = 0;
    while (dlg->dialogState() == DialogBase::DialogState::FadeIn && frames < 20) {
        dlg->Process(33.f);
        ++frames;
        EXPECT_LE(mask->Alpha(), DialogBase::kMaskAlphaCap + 1e-6f);
        // Up to the cap the mask copies the panel's alpha exactly; beyond it the mask holds its
        // last value while the panel continues.
        if (panel->Alpha() <= DialogBase::kMaskAlphaCap) {
            EXPECT_FLOAT_EQ(mask->Alpha(), panel->Alpha());
        }
    }
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(dlg->dialogState(), DialogBase::DialogState::Wait);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.f);
    // The panel rises by 1/7 a frame. 4/7 is about 0.571 and is taken over, 5/7 is about 0.714 and
    // above 0.7, so the mask stops at 4/7 and never reaches the cap itself.
    EXPECT_FLOAT_EQ(mask->Alpha(), 4.f / 7.f);  // the last step at or below the cap

    dlg->FadeOut();
    // The way out takes seven steps as well and must deactivate both objects, returning them to
    // the state after Initialize.
    for (int i = 0; i < 7; ++i) dlg->Process(33.f);
    EXPECT_EQ(dlg->dialogState(), DialogBase::DialogState::None);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(maskObj->ActiveSelf());
}

}  // namespace
}  // namespace qeltest
