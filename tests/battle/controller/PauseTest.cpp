// The battle's pause screen in process: what opens and closes it, what stands still while it
// is open, the return-to-title question, and the party skill list with its detail card.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/controller/EndlessMain.h"
#include "core/assets/PuzzleTextResource.h"
#include "domain/GlobalData.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterSkillEntity.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleFeverManager.h"
#include "puzzle/ui/PuzzlePauseSkillListUI.h"
#include "support/FrameCapture.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
using SkillListUI = Puzzle::PuzzlePauseSkillListUI;

// Scene paths are absolute from the UI root. The skill list hangs below the pause panel, so its
// path repeats the panel's as a prefix and has to change with it.
constexpr const char* kPause = "UI Root/Camera/Panel/PausePanel";
constexpr const char* kList = "UI Root/Camera/Panel/PausePanel/SkillList";
constexpr const char* kBoardFrame = "UI Root/Camera/Panel/Puzzle/BlockPanel/Frame";

// Turns a name below the pause panel into a full scene path; the child comes without a leading
// slash.
std::string Path(const std::string& child) {
    return std::string(kPause) + "/" + child;
}

class Pause : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the helpers below can count on a
    // started game.
    void SetUp() override { ASSERT_TRUE(h.StartGame()); }
    EndlessMain& Main() { return *h.Main(); }
    float PanelAlpha() { return h.Find(kPause)->GetComponent<eng::ui::Panel>()->Alpha(); }
    // The board is hidden through its panel's alpha: 0 while the pause is open, 1 once it has
    // closed.
    float BoardAlpha() {
        return h.Find("UI Root/Camera/Panel/Puzzle")->GetComponent<eng::ui::Panel>()->Alpha();
    }
    Puzzle::PuzzleFeverManager& Fever() { return *h.Task()->Registry()->GetFeverManager(); }
    SkillListUI& SkillList() { return *h.Find(kList)->GetComponent<SkillListUI>(); }
    // Back key, then the panel's one-second fade until it takes input.
    ::testing::AssertionResult OpenReady() {
        // The back key toggles, so the pause must be closed on entry. On an open one this press
        // would close it and the helper would report a failure.
        h.PressBack();
        if (!Main().IsPause()) return ::testing::AssertionFailure() << "the back key did not pause";
        return h.StepUntil([&] { return Main().IsPauseWait(); }, 40, "the panel fully shown");
    }
    BattleHarness h;
};

TEST_F(Pause, WhileOpenTheHeroClockAndFeverTimerStandAndTheBoardIsHidden) {
    h.PressBack();
    ASSERT_TRUE(Main().IsPause());
    EXPECT_TRUE(h.IsActive(kPause));
    // Read right after the key press: the board goes at once, while the panel over it is still
    // fading in.
    EXPECT_EQ(BoardAlpha(), 0.f);
    EXPECT_TRUE(Fever().IsFeverTimeStop());
    EXPECT_TRUE(h.Log().Contains("EndlessMain: pause opened"));
    // The panel fades in over a second; its buttons take no press before it is whole.
    EXPECT_LT(PanelAlpha(), 1.f);
    EXPECT_FALSE(Main().IsPauseWait());
    // The tap itself succeeds even during the fade; that the button ignored it shows in the pause
    // still being open.
    ASSERT_TRUE(h.Tap(Path("NoButton")));
    EXPECT_TRUE(Main().IsPause()) << "a press during the fade";

    // Both clocks are sampled with the pause already open and compared exactly after 40 steps,
    // since even one frame's advance would be wrong.
    const float heroClock = Main().Time();
    const float playTime = Main().GetTotalTime();
    h.Step(40);
    EXPECT_EQ(Main().Time(), heroClock);
    EXPECT_EQ(Main().GetTotalTime(), playTime);
    EXPECT_EQ(PanelAlpha(), 1.f);
    ASSERT_TRUE(Main().IsPauseWait());

    // The same button that was ignored during the fade closes the pause now that IsPauseWait
    // holds.
    ASSERT_TRUE(h.Tap(Path("NoButton")));
    EXPECT_FALSE(Main().IsPause());
    EXPECT_FALSE(h.IsActive(kPause));
    EXPECT_EQ(BoardAlpha(), 1.f);
    EXPECT_FALSE(Fever().IsFeverTimeStop());
    h.Step(3);
    // This clock counts upwards, so a few steps after closing it must have passed the value read
    // during the pause.
    EXPECT_GT(Main().Time(), heroClock);

    // The back key both opens and closes it, and opens it again after.
    h.PressBack();
    EXPECT_TRUE(Main().IsPause());
    // No wait for the fade here: the back key, unlike the panel's buttons, also closes a panel
    // that is not yet whole.
    h.PressBack();
    EXPECT_FALSE(Main().IsPause());
    h.PressBack();
    EXPECT_TRUE(Main().IsPause());
}

TEST_F(Pause, NeitherTheBackKeyNorTheButtonOpensItWhileTheGameIsHeldOrTheHeroHasFallen) {
    Main().SetGamePause(true);
    h.PressBack();
    EXPECT_FALSE(Main().IsPause()) << "held";
    // Released before the second half, so that the refusal after the hero's fall is not owed to
    // the hold.
    Main().SetGamePause(false);

    h.Field()->Defeat();
    h.Step();
    h.PressBack();
    EXPECT_FALSE(Main().IsPause()) << "fallen";
}

// No fixture here, because the tutorial state has to be in the harness options before the game
// starts. Each case builds its own harness, so a pause opened in the first cannot carry over into
// the second.
TEST(PauseApplication, GoingToTheBackgroundOpensItOnlyAfterTheMainTutorial) {
    struct Case {
        int mainTutorialState;
        bool opens;
    };
    for (const Case c : {Case{19, true}, Case{0, false}}) {
        BattleHarness h({.mainTutorialState = c.mainTutorialState});
        ASSERT_TRUE(h.StartGame());
        h.Engine().SetApplicationPaused(true);
        h.Step();
        EXPECT_EQ(h.Main()->IsPause(), c.opens) << "main tutorial state " << c.mainTutorialState;
        h.Engine().SetApplicationPaused(false);
    }
}

TEST_F(Pause, ReturnToTitleAsksFirstNoBringsTheButtonsBackYesFadesOutToTheWorldMap) {
    ASSERT_TRUE(OpenReady());
    PuzzleMessage* advice = Main().GetMessageWindow();
    // Two pairs of yes and no buttons are in play: the pause panel's, found by path, and the
    // message window's, reached through advice. This taps the panel's yes, then waits until the
    // window's yes is shown. Both returns deduce to AssertionResult, so callers can assert on it.
    auto ask = [&] {
        if (!h.Tap(Path("YesButton"))) return ::testing::AssertionFailure() << "no yes button";
        return h.StepUntil([&] { return advice->YesButton()->WindowSprite()->Enabled(); }, 200,
                           "the question's buttons");
    };
    ASSERT_TRUE(ask());
    EXPECT_EQ(advice->GetText(), PuzzleTextResource::Instance()->Get(444));
    EXPECT_FALSE(h.IsActive(kList)) << "the list hides behind the question";
    // With the question up the pause is out of its waiting state, the one in which its own buttons
    // take presses.
    EXPECT_FALSE(Main().IsPauseWait());

    h.TapAt(h.ScreenPointOf(*advice->NoButton()->gameObject()));
    // One step is enough to bring back the list and the buttons, but input may return later, hence
    // the wait for IsPauseWait before the next back key.
    h.Step();
    EXPECT_TRUE(Main().IsPause());
    EXPECT_TRUE(h.IsActive(kList));
    EXPECT_TRUE(h.IsActive(Path("YesButton")));
    EXPECT_TRUE(h.StepUntil([&] { return Main().IsPauseWait(); }, 30, "the question gone"));
    // The question gave the back key back to the pause.
    h.PressBack();
    EXPECT_FALSE(Main().IsPause());
    ASSERT_TRUE(OpenReady());

    ASSERT_TRUE(ask());
    h.TapAt(h.ScreenPointOf(*advice->YesButton()->gameObject()));
    EXPECT_TRUE(h.StepUntilSceneLoaded("WorldMapNew", 120));
}

TEST_F(Pause, TheCapturedFrameShowsTheWholePanelOverAHiddenBoard) {
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const auto boardBefore = frame.AtObject(kBoardFrame);
    ASSERT_TRUE(OpenReady());
    ASSERT_TRUE(frame.Capture());
    const auto paused = frame.AtObject(kBoardFrame);
    // Both samples are optionals, empty when the object gives no colour, so they are checked
    // before being dereferenced.
    ASSERT_TRUE(boardBefore && paused);
    EXPECT_NE(*paused, *boardBefore);
    // The same frame with the board shown differs: the panel alone does not hide it.
    Main().GetPuzzleBase()->SetDisp(true);
    // The test takes no step since the paused capture; the board's display is the one thing it
    // changed, so a different colour must come from the board.
    ASSERT_TRUE(frame.Capture());
    EXPECT_NE(*frame.AtObject(kBoardFrame), *paused);
    Main().GetPuzzleBase()->SetDisp(false);
    EXPECT_EQ(PanelAlpha(), 1.f);
}

// --- The skill list ---

class PauseSkillList : public Pause {
protected:
    void SetUp() override {
        Pause::SetUp();
        skills = Domain::Core::GlobalData::Instance().MonsterSkillEntity();
        ASSERT_NE(skills, nullptr);
        // Level 1: active 104 (10 digs) at skill level 1 and passive 202; level 2: neither.
        skills->InitializeBlockType({"1,104,202", "1,0,0", "1,104,0", "1,104,0", "1,104,0"});
        // The skill entity counts levels from 0, while the scene names its rows Level1 to Level5:
        // entity level 0 is row Level1.
        for (int level = 0; level < 5; ++level) skills->SetBlockTypeSkillLevel(level, 1);
        // Fills the list from the skills just set, so it has to come after both the skill ids and
        // their levels.
        SkillList().Initialize(h.Main());
    }
    std::string RowText(int level, const std::string& child) {
        return h.Text(std::string(kList) + "/Level" + std::to_string(level) + "/" + child)
            .value_or("<missing>");
    }
    std::string CardText(const std::string& child) {
        return h.Text(std::string(kList) + "/Detail/" + child).value_or("<missing>");
    }
    // The path is relative to the skill list, so it serves rows ("Level1/Pskill/Window") and the
    // card ("Detail/Info/Block") alike.
    eng::Color WidgetColor(const std::string& path) {
        return h.Find(std::string(kList) + "/" + path)->GetComponent<eng::ui::Sprite>()->GetColor();
    }
    // Borrowed from the GlobalData singleton; the fixture does not own it.
    Domain::Monster::MonsterSkillEntity* skills = nullptr;
};

TEST_F(PauseSkillList, RowsShowEachLevelsSkillsOrNoneInTheLevelColours) {
    const auto* passive = skills->GetBlockTypePassiveSkillInfo(0);
    const auto* active = skills->GetBlockTypeActiveSkillInfo(0);
    ASSERT_TRUE(passive && active);
    EXPECT_EQ(RowText(1, "Pskill/Name"), passive->GetName());
    EXPECT_EQ(RowText(1, "Askill/Name"), active->GetName());
    EXPECT_EQ(RowText(1, "Askill/Level/Num"), "1");
    EXPECT_EQ(RowText(1, "Askill/Turn/Num"), "10");
    // An absent sprite and an empty sprite name both become "" here, so either one fails the
    // check.
    EXPECT_NE(h.SpriteName(std::string(kList) + "/Level1/Pskill/Sprite0").value_or(""), "");

    EXPECT_EQ(RowText(2, "Pskill/Name"), "なし");
    EXPECT_EQ(RowText(2, "Askill/Name"), "なし");
    // Without a skill the numbers stay as labels with empty text, whereas their captions and the
    // passive icon are disabled.
    for (const char* emptied : {"Askill/Level/Num", "Askill/Turn/Num"})
        EXPECT_EQ(RowText(2, emptied), "") << emptied;
    for (const char* hidden : {"Askill/Level/Label", "Askill/Turn/Label"})
        EXPECT_FALSE(h.Find(std::string(kList) + "/Level2/" + hidden)
                         ->GetComponent<eng::ui::Label>()
                         ->Enabled())
            << hidden;
    EXPECT_FALSE(h.Find(std::string(kList) + "/Level2/Pskill/Sprite0")
                     ->GetComponent<eng::ui::Sprite>()
                     ->Enabled())
        << "no icon without a passive skill";

    struct Case {
        int level;
        eng::Color top, bottom;
    };
    // The first and last rows stand for the scale. Top is the passive window, bottom the active
    // one in a darker shade of the same hue: for level 1, 177 becomes 111 and 204 becomes 128,
    // about 0.63 of each. Alpha 153 of 255 is 0.6 in both.
    for (const Case& c : {Case{1, eng::Color::FromBytes(177, 204, 41, 153),
                               eng::Color::FromBytes(111, 128, 26, 153)},
                          Case{5, eng::Color::FromBytes(180, 61, 204, 153),
                               eng::Color::FromBytes(113, 38, 128, 153)}}) {
        const std::string row = "Level" + std::to_string(c.level);
        EXPECT_EQ(WidgetColor(row + "/Pskill/Window"), c.top) << row;
        EXPECT_EQ(WidgetColor(row + "/Askill/Window"), c.bottom) << row;
    }
}

// Follows the list's states round once: ListWait, FadeIn on a row tap, DetailWait, FadeOut on the
// next touch, then ListWait again. Seven steps cover either fade.
TEST_F(PauseSkillList, ARowTapFadesInTheCardAndTheNextTouchClosesItWithoutOpeningARow) {
    const std::string row1 = std::string(kList) + "/Level1";
    const std::string row2 = std::string(kList) + "/Level2";
    // The pause still fading in: the tap does nothing.
    h.PressBack();
    ASSERT_TRUE(h.Tap(row1));
    EXPECT_EQ(SkillList().GetState(), SkillListUI::State::ListWait);
    ASSERT_TRUE(h.StepUntil([&] { return Main().IsPauseWait(); }, 40, "the panel fully shown"));

    ASSERT_TRUE(h.Tap(row1));
    EXPECT_EQ(SkillList().GetState(), SkillListUI::State::FadeIn);
    EXPECT_FALSE(h.IsActive(Path("Title")));
    EXPECT_FALSE(h.IsActive(row2)) << "the rows hide behind the card";
    h.Step(7);
    EXPECT_EQ(SkillList().GetState(), SkillListUI::State::DetailWait);
    EXPECT_EQ(SkillList().Detail()->Alpha(), 1.f);
    // The card of level 1: the monster, its skills and the level's colours.
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    EXPECT_EQ(CardText("Info/Name"), monsters->GetMonsterName(Main().GetMonsterId(0)));
    EXPECT_EQ(CardText("Pskill/Bottom/Label"),
              skills->GetBlockTypePassiveSkillInfo(0)->GetSkillText());
    EXPECT_EQ(CardText("Askill/Top/Turn/Num"), "10");
    // The card reuses the row's red, green and blue, but without the row's 153 alpha.
    EXPECT_EQ(WidgetColor("Detail/Info/Block"), eng::Color::FromBytes(177, 204, 41));
    EXPECT_EQ(WidgetColor("Detail/Askill/Bottom/Window"), eng::Color::FromBytes(111, 128, 26));
    // The back button takes no press under the card.
    EXPECT_FALSE(h.IsActive(Path("NoButton")) &&
                 h.Find(Path("NoButton"))->GetComponent<PuzzleButton>()->WindowSprite()->Enabled());

    // A touch where row 2 stood closes the card and opens nothing.
    h.TapAt(*h.ScreenPointOf(row1));
    EXPECT_EQ(SkillList().GetState(), SkillListUI::State::FadeOut);
    h.Step(7);
    // Had the closing touch also reached a row, the list would be opening a card again instead of
    // waiting.
    EXPECT_EQ(SkillList().GetState(), SkillListUI::State::ListWait);
    EXPECT_EQ(SkillList().Detail()->Alpha(), 0.f);
    EXPECT_TRUE(h.IsActive(row2));
    EXPECT_TRUE(h.IsActive(Path("Title")));
    // The touch is spent on the card; the pause beneath it stays open.
    EXPECT_TRUE(Main().IsPause());

    // A level without skills: the card says so and shows no numbers.
    ASSERT_TRUE(h.Tap(row2));
    h.Step(7);
    EXPECT_EQ(CardText("Pskill/Bottom/Label"), "なし");
    EXPECT_EQ(CardText("Askill/Bottom/Label"), "なし");
    // Empty rather than "0", and the label itself must exist, since an absent one would read
    // "<missing>".
    EXPECT_EQ(CardText("Askill/Top/Level/Num"), "");
    EXPECT_EQ(CardText("Askill/Top/Turn/Num"), "");
}

}  // namespace
}  // namespace Qel::Battle
