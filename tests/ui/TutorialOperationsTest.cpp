// The lesson operations the menu scenes share, each under its number in a scene's table:
// what it answers (still waiting, done, a timed wait, not shared) and what it leaves behind
// on the advice window, the footer, the step list and the saved progress.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "MessageWindowSupport.h"
#include "SharedUiFixture.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/ui/Sprite.h"
#include "platform/PreferenceStore.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialOperations.h"
#include "ui/TutorialStepRunner.h"

namespace qeltest {
namespace {

using Qel::MenuButtonType;
using Qel::TutorialOperationType;
using Qel::TutorialProgressManager;
using Ops = Qel::Screen::TutorialOperations;
using Result = Ops::Result;
using Op = TutorialOperationType;

// Builds in code what the step table writes as text: WaitTime with {1500} is the entry 6_1500.
Qel::TutorialProgressData Operation(Op op, std::vector<int32_t> params) {
    Qel::TutorialProgressData data;
    data.OperationType = op;
    data.Params = std::move(params);
    return data;
}

// State 3 is Puzzle01, the lesson the test loads before each row. The runner needs a step to
// deliver there, otherwise its Next call fails and the row never runs.
constexpr const char* kSteps =
    "state,progress,operationParam,nextProgressWait\n"
    "3,1,6_1500,100\n"
    "3,2,6_1500,100\n";

class TutorialOperationsTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        // Saved progress goes to memory and its key is built from the player id, so both are
        // replaced before anything can be saved.
        Qel::LocalStorage::SetStore(platform::PreferenceStore::OpenInMemory());
        Qel::LocalStorageKeys::SetPlayerIdSource([] { return std::string("P1"); });
        // This changes the shared instance, not one owned by the fixture, so the text would carry
        // over into later tests if TearDown did not remove it.
        TutorialProgressManager::Instance().SetTableTextForTests(kSteps);
        texts = eng::GameObject::Create("Texts")->AddComponent<Qel::PuzzleTextResource>();
        ASSERT_TRUE(texts->Read());
        tutorial = eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
        advice = Place("Prefab/UI/AdviceWindow")->GetComponent<Qel::PuzzleMessage>();
        advice->Initialize(Qel::PuzzleMessage::WindowTypeWorldMap);
        // The scene steps its advice window each frame.
        eng::GameObject::Create("Owner")->AddComponent<WindowDriver>()->window = advice;
        footer = eng::GameObject::Create("Footer", root)->AddComponent<Qel::MenuInfoManager>();
        // The same colour is what Lit compares against, so it must differ from the colour of a lit
        // button for the two to be told apart.
        footer->_disableButtonColor = kGrey;
        // Fills the Home and Dig slots through pointers to the footer's fields. The first pair
        // spells out its type so that the plain braces of the second can take it.
        for (auto [slot, x] :
             {std::pair{&footer->_buttonHome, -100.f}, {&footer->_buttonDig, 100.f}}) {
            *slot = Place("Prefab/UI/MenuButton", x, -500)->GetComponent<Qel::MenuButton>();
        }
        footer->Initialize(MenuButtonType::None, nullptr, true);
        h.Step();
    }
    void TearDown() override {
        // The shared table text and the player id source are global, so they are put back before
        // the base class takes down its part.
        TutorialProgressManager::Instance().SetTableTextForTests(std::nullopt);
        Qel::LocalStorageKeys::SetPlayerIdSource(nullptr);
        SharedUiTest::TearDown();
    }
    // Lit or greyed by the footer: the button's window takes the footer's grey when greyed.
    bool Lit(MenuButtonType type) {
        // Handles Home and Dig alone: every other type falls through to the Dig button, so a new
        // footer button needs its own case here.
        Qel::MenuButton* b =
            (type == MenuButtonType::Home ? footer->_buttonHome : footer->_buttonDig).Get();
        // Counts as lit whenever the colour is not exactly the grey.
        return b->WindowSprite()->GetColor() != kGrey.ToColor();
    }
    static constexpr Qel::Color32 kGrey{90, 90, 90, 255};

    Qel::PuzzleTextResource* texts = nullptr;
    Qel::TutorialManager* tutorial = nullptr;
    Qel::PuzzleMessage* advice = nullptr;
    Qel::MenuInfoManager* footer = nullptr;
};

// Each row runs one operation through Ops and checks its answer, then the marks it left. The table
// passed to Run decides which operation numbers are shared, so the same number can be handled with
// one table and refused with another.
TEST_F(TutorialOperationsTest, EachSharedOperationAnswersAndLeavesItsMark) {
    // A scene whose own number stands for the shared advice, beside the common table.
    const Ops::Row ownAdvice[] = {{Op::DungeonMaouAdvice, Ops::Shared::Advice}};
    // One case: before prepares the fixture or the Ops, result is the expected answer, and after
    // looks at the Ops and the step runner once Run has returned.
    struct Row {
        const char* name;
        std::span<const Ops::Row> table;
        Op op;
        std::vector<int32_t> params;
        std::function<void(Ops&)> before;
        Result result;
        std::function<void(const Ops&, const Qel::TutorialStepRunner&)> after;
    };
    const auto none = [](Ops&) {};
    const auto nothing = [](const Ops&, const Qel::TutorialStepRunner&) {};
    // Taken before the rows run, so the save row can expect exactly 4 more without repeating how
    // the number is composed.
    const int saveBase = TutorialProgressManager::Instance().SaveValue(tutorial->GetMainState(), 0);
    // Read from the text resource by number, so the check holds when the wording of the text
    // changes.
    const std::string hello = texts->Get(1346);
    const Row rows[] = {
        {"a wait of nothing goes on at once",
         Ops::kMenuScenes,
         Op::WaitTime,
         {0},
         none,
         Result::Advance,
         [](const Ops& ops, const Qel::TutorialStepRunner& steps) {
             // A wait of 0 leaves no time pending and keeps the current step, so the scene can go
             // straight on to the rest of it.
             EXPECT_EQ(ops.waitMs, 0.f);
             EXPECT_NE(steps.Current(), nullptr);
         }},
        {"a timed wait drops the step until it has run out",
         Ops::kMenuScenes,
         Op::WaitTime,
         {1500},
         none,
         Result::Wait,
         [](const Ops& ops, const Qel::TutorialStepRunner& steps) {
             // The 1500 arrives unchanged as the wait in milliseconds. The runner's current step
             // becomes null, which is how this case differs from a wait of 0.
             EXPECT_EQ(ops.waitMs, 1500.f);
             EXPECT_EQ(steps.Current(), nullptr);
         }},
        {"the advice is begun, to close on a touch",
         Ops::kMenuScenes,
         Op::BeginMaouMessage,
         {1346, 1, 1},
         none,
         Result::Advance,
         [&](const Ops& ops, const Qel::TutorialStepRunner&) {
             EXPECT_EQ(advice->GetText(), hello);
             EXPECT_FALSE(advice->Fixed);
             // The last parameter sets this: 1 closes the advice on a touch and leaves the window
             // unfixed, while the rows with 0 expect false.
             EXPECT_TRUE(ops.messageEndDelete);
         }},
        {"a scene's own number for the advice",
         ownAdvice,
         Op::DungeonMaouAdvice,
         {1346, 1, 0},
         none,
         Result::Advance,
         [&](const Ops& ops, const Qel::TutorialStepRunner&) {
             // DungeonMaouAdvice reaches the same advice code as BeginMaouMessage because
             // ownAdvice maps its number there.
             EXPECT_EQ(advice->GetText(), hello);
             EXPECT_FALSE(ops.messageEndDelete);
         }},
        {"the advice's end is waited for",
         Ops::kMenuScenes,
         Op::WaitingMaouMessageEnd,
         {},
         [&](Ops& ops) {
             // Starts the advice and runs no frame, so its text is still being shown when the wait
             // is checked and the answer must be Stay.
             ops.Run(Ops::kMenuScenes, Operation(Op::BeginMaouMessage, {1346, 1, 0}), {advice});
         },
         Result::Stay,
         nothing},
        {"a said advice stays fixed when no touch closes it",
         Ops::kMenuScenes,
         Op::WaitingMaouMessageEnd,
         {},
         [&](Ops& ops) {
             ops.Run(Ops::kMenuScenes, Operation(Op::BeginMaouMessage, {1346, 1, 0}), {advice});
             // Binds the window to the manager, so that ProcessMessage follows this advice.
             // Unbound, it would report done at once and the loop below would end before the text
             // had been said.
             tutorial->SetMessageWinodow(advice);
             // Steps frames until the text is done, up to a limit of 600.
             QEL_STEP_UNTIL(h, tutorial->ProcessMessage(), 600);
         },
         Result::Advance,
         [&](const Ops&, const Qel::TutorialStepRunner&) { EXPECT_TRUE(advice->Fixed); }},
        {"the progress is saved",
         Ops::kMenuScenes,
         Op::SaveProgress,
         {4},
         none,
         Result::Advance,
         [&](const Ops&, const Qel::TutorialStepRunner&) {
             EXPECT_EQ(TutorialProgressManager::LoadTutorialProgress(), saveBase + 4);
         }},
        {"the footer button is lit and the push forgotten",
         Ops::kMenuScenes,
         Op::GuideFooterMenuButton,
         {static_cast<int>(MenuButtonType::Dig)},
         [&](Ops& ops) {
             // Sets the opposite of both expected results. Each row begins with Dig lit and a
             // fresh Ops, so without these two lines the checks would pass even if the operation
             // did nothing.
             ops.footerPushed = true;
             footer->ChangeMenuButtonOff(MenuButtonType::Dig);
         },
         Result::Advance,
         [&](const Ops& ops, const Qel::TutorialStepRunner&) {
             EXPECT_TRUE(Lit(MenuButtonType::Dig));
             EXPECT_FALSE(ops.footerPushed);
         }},
        {"no footer touch: it waits",
         Ops::kMenuScenes,
         Op::WaitingPushFooterMenuButton,
         {static_cast<int>(MenuButtonType::Dig)},
         none,
         Result::Stay,
         nothing},
        {"another footer button: the touch is dropped and it waits",
         Ops::kMenuScenes,
         Op::WaitingPushFooterMenuButton,
         {static_cast<int>(MenuButtonType::Dig)},
         [&](Ops&) { footer->SetSelectButton(MenuButtonType::Home); },
         Result::Stay,
         [&](const Ops&, const Qel::TutorialStepRunner&) {
             // The wrong touch has to be consumed. Left in place, Home would still be the selected
             // button on the next poll and the player's next touch could be mistaken.
             EXPECT_EQ(footer->GetSelectButton(), MenuButtonType::None);
             EXPECT_TRUE(Lit(MenuButtonType::Dig));
         }},
        {"the guided button: it is greyed and the step goes on",
         Ops::kMenuScenes,
         Op::WaitingPushFooterMenuButton,
         {static_cast<int>(MenuButtonType::Dig)},
         [&](Ops&) { footer->SetSelectButton(MenuButtonType::Dig); },
         Result::Advance,
         [&](const Ops&, const Qel::TutorialStepRunner&) {
             EXPECT_EQ(footer->GetSelectButton(), MenuButtonType::None);
             // Greyed again after the right touch, which undoes what the guide step lit.
             EXPECT_FALSE(Lit(MenuButtonType::Dig));
         }},
        {"a scene's own operation is not shared",
         Ops::kMenuScenes,
         Op::GuideMiningSelect,
         {},
         none,
         Result::NotShared,
         nothing},
        {"a number the table does not name is not shared",
         ownAdvice,
         Op::BeginMaouMessage,
         {1346, 1, 0},
         none,
         Result::NotShared,
         nothing},
    };
    // The rows share one advice window, footer and progress manager, so the lines below bring
    // these back to a known state before every row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Ends an advice left open by the row before and gives it a frame to take effect.
        advice->EndMessage();
        h.Step();
        footer->ChangeMenuButtonOn(MenuButtonType::Dig);
        footer->ResetSelectButton();
        // Puts the counter back to step 1. The table has just two steps, so a counter carried over
        // from row to row would soon run out and Next would fail.
        TutorialProgressManager::Instance().Initialize(Qel::MainTutorialState::Puzzle01);
        Qel::TutorialStepRunner steps;
        ASSERT_TRUE(steps.Next("test"));
        // A new Ops for each row, so a wait, a push or the close-on-touch mark cannot leak into
        // the next one.
        Ops ops;
        row.before(ops);
        // The runner is passed by pointer because an operation may drop its current step, as the
        // timed wait does.
        EXPECT_EQ(ops.Run(row.table, Operation(row.op, row.params), {advice, footer, &steps}),
                  row.result);
        row.after(ops, steps);
    }
}

}  // namespace
}  // namespace qeltest
