/*
 * Checks the tutorial manager's main state, sub-tutorial flags and update requests, then the log
 * level of a failed service lookup. The fixture replaces two outlets: requests go to a recorder
 * that holds their callbacks until a test calls Answer, and step events go into a list. State
 * therefore changes through direct calls or ApplyPlayerInfo, while the completion of a request is
 * driven by the order in which a test answers. The last test uses a bare engine harness instead,
 * because it needs the services to be absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "SharedUiFixture.h"
#include "TutorialTestSupport.h"
#include "api/records/LoginUserInfo.h"
#include "core/CoreHooks.h"
#include "core/savedata/GameSaveData.h"
#include "core/sound/SoundManager.h"
#include "domain/MonsterDef.h"
#include "engine/Log.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialUiComponents.h"

namespace qeltest {
namespace {

using Qel::MainTutorialState;
using Qel::TutorialManager;
using Qel::TutorialType;
using TutorialState = MainTutorialState;

class TutorialManagerTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        auto* go = eng::GameObject::Create("TutorialManager");
        tm = go->AddComponent<TutorialManager>();
        // The sender keeps a pointer to the recorder and reports success at once, so a request
        // stays open until a test answers it by index.
        tm->SetApiSender(requests.MakeSender<TutorialManager::ApiSender>());
        tm->SetStepSink([this](int step) { steps.push_back(step); });
        // One frame runs here, so the tests start with a manager past its first frame; the Fresh
        // test covers the time before that.
        h.Step();
    }
    static Qel::API::ResponseParam::LoginUserInfo Info(std::optional<std::string> main,
                                                       std::optional<std::string> sub) {
        Qel::API::ResponseParam::LoginUserInfo info;
        info.maintutorial = std::move(main);
        info.subtutorial = std::move(sub);
        return info;
    }

    // Owned by its game object, so destroying that object ends the manager and leaves this pointer
    // dangling.
    TutorialManager* tm = nullptr;
    RequestRecorder requests;
    std::vector<int> steps;
};

TEST_F(TutorialManagerTest, MainStateMovesOnlyForwardAndReportsEachStep) {
    tm->SetMainState(TutorialState::Puzzle02);
    // The reported step is one more than the state's value: Puzzle02 is 5 and arrives as 6.
    EXPECT_EQ(steps, (std::vector<int>{6}));
    tm->SetMainState(TutorialState::Puzzle01);  // lower: ignored, no event
    EXPECT_EQ(tm->GetMainState(), TutorialState::Puzzle02);
    tm->SetMainState(TutorialState::Puzzle02);  // again: allowed, event again
    EXPECT_EQ(steps, (std::vector<int>{6, 6}));
    tm->SetMainState(static_cast<TutorialState>(25));  // no such state: ignored
    EXPECT_EQ(tm->GetMainState(), TutorialState::Puzzle02);
    tm->SetMainState(TutorialState::MainTutorialEnd);  // the end sends no step event
    EXPECT_EQ(tm->GetMainState(), TutorialState::MainTutorialEnd);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_TRUE(tm->IsEndMainTutorial());
    // After the end there is no next state, so the next query gives None, and SetMainStateNext
    // must then leave the end state in place instead of storing None.
    EXPECT_EQ(tm->GetMainStateNext(), TutorialState::None);
    tm->SetMainStateNext();
    EXPECT_EQ(tm->GetMainState(), TutorialState::MainTutorialEnd);
}

// The stored state is the last one finished. With SelectDungeon01 stored, the check is true for
// Puzzle01, the state that follows it, and false for SelectDungeon01 itself.
TEST_F(TutorialManagerTest, NextAndCheckNameTheStateAboutToBePlayed) {
    tm->UpdateMainState(TutorialState::SelectDungeon01);
    EXPECT_TRUE(tm->IsMainStateCheck(TutorialState::Puzzle01));
    EXPECT_FALSE(tm->IsMainStateCheck(TutorialState::SelectDungeon01));
    EXPECT_EQ(tm->GetMainStateNext(), TutorialState::Puzzle01);
    tm->UpdateMainState(TutorialState::Gacha);
    tm->SetMainStateNext();
    EXPECT_EQ(tm->GetMainState(), TutorialState::MainTutorialEnd);
    tm->UpdateMainState(TutorialState::Puzzle01);
    EXPECT_FALSE(tm->IsMainStateCheck(TutorialState::Puzzle01));
}

TEST_F(TutorialManagerTest, PlayerStatusSetsStateAndFlagsAndIgnoresBadState) {
    struct Case {
        const char* main;
        TutorialState expected;
    };
    // The manager is not reset between cases, so order matters. The rejected values come first and
    // must leave Compose standing: 0 and 5 are lower, x and the empty text are no numbers, 25 and
    // -1 name no state. The two accepted ones follow in rising order, since Dig could not be
    // reached after the end.
    const Case cases[] = {{"0", TutorialState::Compose},  {"5", TutorialState::Compose},
                          {"x", TutorialState::Compose},  {"", TutorialState::Compose},
                          {"25", TutorialState::Compose}, {"-1", TutorialState::Compose},
                          {"9", TutorialState::Dig},      {"19", TutorialState::MainTutorialEnd}};
    tm->UpdateMainState(TutorialState::Compose);
    for (const Case& c : cases) {
        tm->ApplyPlayerInfo(Info(std::string(c.main), "00000000000101"));
        EXPECT_EQ(tm->GetMainState(), c.expected) << c.main;
    }
    // Flags read from the right: types 1 and 3 done, type 2 not.
    EXPECT_TRUE(tm->IsSubState(TutorialType::SubMonsterEdit));
    EXPECT_FALSE(tm->IsSubState(TutorialType::SubMonsterStrongly));
    EXPECT_TRUE(tm->IsSubState(TutorialType::SubMonsterEvolution));
    EXPECT_FALSE(tm->IsSubState(TutorialType::SubDeco));
    // The flag text has 14 digits and yields a list of 14 flags.
    EXPECT_EQ(tm->SubStateList().size(), 14u);
}

TEST_F(TutorialManagerTest, FlagsSetBeforeTheFirstFrameSurviveIt) {
    auto* fresh = eng::GameObject::Create("Fresh")->AddComponent<TutorialManager>();
    // No frame has run for this manager yet, so its first-frame setup must not clear what is
    // applied here. Read from the right, 10 leaves type 1 unset and sets type 2,
    // SubMonsterStrongly.
    fresh->ApplyPlayerInfo(Info("3", "10"));
    h.Step();
    EXPECT_TRUE(fresh->IsSubState(TutorialType::SubMonsterStrongly));
    EXPECT_EQ(fresh->GetMainState(), TutorialState::Puzzle01);
}

TEST_F(TutorialManagerTest, FlagsPastAShortListReadFalseAndGrowOnSet) {
    // An absent main value is accepted, and the single digit fills type 1 alone. SubShop is type
    // 9, past the end of that list, so reading it must give false and setting it must extend the
    // list.
    tm->ApplyPlayerInfo(Info(std::nullopt, "1"));
    EXPECT_TRUE(tm->IsSubState(TutorialType::SubMonsterEdit));
    EXPECT_FALSE(tm->IsSubState(TutorialType::SubShop));
    tm->SetSubState(TutorialType::SubShop, true);
    EXPECT_TRUE(tm->IsSubState(TutorialType::SubShop));
    EXPECT_FALSE(tm->IsSubState(TutorialType::SubGacha));
    tm->SetSubState(TutorialType::MainTutorial, true);  // no flag for the main tutorial
    EXPECT_FALSE(tm->IsSubState(TutorialType::MainTutorial));
}

TEST_F(TutorialManagerTest, RequestBodiesForMainAndSubTutorials) {
    // A main update sends the state's value plus one, so Compose, 6, goes out as 7. A sub-tutorial
    // sends its type number and an empty progress, whatever the main state is.
    tm->UpdateMainState(TutorialState::Compose);
    tm->SendTutorialUpdate(TutorialType::SubShop, nullptr);
    tm->SendTutorialUpdate(TutorialType::MainTutorial, nullptr);
    ASSERT_EQ(requests.sent.size(), 2u);
    EXPECT_EQ(requests.sent[0].kind, TutorialManager::ApiKind::No::TutorialUpdate);
    EXPECT_EQ(requests.sent[0].json, R"({"tutorialkind":"9","progress":""})");
    EXPECT_EQ(requests.sent[1].json, R"({"tutorialkind":"0","progress":"7"})");
}

TEST_F(TutorialManagerTest, FailureLeavesTheFlagUnsetAndTheCallbackUnrun) {
    int runs = 0;
    tm->SendTutorialUpdate(TutorialType::MainTutorial, [&] { ++runs; });
    // A failed answer reaches the callback as a null result. The request has to stay pending after
    // it, because the same callback is called again when the retry succeeds.
    requests.Answer(0, false);
    EXPECT_FALSE(tm->IsEndApiTutorialUpdate());
    EXPECT_EQ(runs, 0);
    requests.Answer(0, true);  // the error dialog's retry answered
    EXPECT_TRUE(tm->IsEndApiTutorialUpdate());
    EXPECT_EQ(runs, 1);
}

// Each send replaces the one before it. The first answer arrives late and is dropped along with
// its callback, so neither the done flag nor the first function is touched; the second answer
// completes the update once.
TEST_F(TutorialManagerTest, OnlyTheLatestSendsAnswerCompletes) {
    std::vector<std::string> ran;
    tm->SendTutorialUpdate(TutorialType::MainTutorial, [&] { ran.push_back("first"); });
    tm->SendTutorialUpdate(TutorialType::SubBox, [&] { ran.push_back("second"); });
    requests.Answer(0, true);  // the older answer must not confirm the newer progress
    EXPECT_FALSE(tm->IsEndApiTutorialUpdate());
    EXPECT_TRUE(ran.empty());
    requests.Answer(1, true);
    EXPECT_TRUE(tm->IsEndApiTutorialUpdate());
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    requests.Answer(1, true);  // a repeated answer runs nothing again
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(TutorialManagerTest, MessageWindowQueriesWithoutAWindowDoNotStall) {
    // True means there is no message left to wait for. Returning false without a window would hold
    // up a caller that polls until the text is done.
    EXPECT_TRUE(tm->ProcessMessage());
    EXPECT_FALSE(tm->IsShowMessageWindow());
    tm->SetMessageWindowFixed(true);  // nothing bound: nothing to do, no crash
}

TEST_F(TutorialManagerTest, CoreHookAnswersFromTheLiveManager) {
    Qel::InstallTutorialUiHooks();
    auto& hook = Qel::CoreHooks::Get().isEndMainTutorial;
    ASSERT_TRUE(hook);
    // The optional separates two answers: false is a live manager whose tutorial is still running,
    // and an empty value is no manager at all.
    EXPECT_EQ(hook(), std::optional<bool>(false));
    tm->SetMainState(TutorialState::MainTutorialEnd);
    EXPECT_EQ(hook(), std::optional<bool>(true));
    eng::Destroy(&tm->Owner());
    // The hook is asked again after a frame, once the destroyed manager is gone. It must look the
    // manager up on each call, since a pointer kept from the earlier calls would now dangle.
    h.Step();
    EXPECT_EQ(hook(), std::nullopt);
}

// Services that callers ask for where they may well be absent note it as an info line;
// the others as an error.
TEST(FoundByTypeInstance, AMissingServiceIsNullAndLoggedAtItsLevel) {
    // The harness is set up without the shared fixture, and nothing here creates the four
    // services, so each lookup has to fail.
    EngineHarness h;
    const struct {
        const char* line;
        std::function<bool()> missing;
        eng::LogLevel level;
    } cases[] = {
        {"TutorialManager Instance Error", [] { return !TutorialManager::Instance(); },
         eng::LogLevel::Info},
        {"MonsterDef Instance Error", [] { return !Qel::MonsterDef::Instance(); },
         eng::LogLevel::Info},
        {"GameSaveData Instance Error", [] { return !Qel::GameSaveData::Instance(); },
         eng::LogLevel::Info},
        {"SoundManager Instance Error", [] { return !Qel::SoundManager::Instance(); },
         eng::LogLevel::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture for each case keeps the entries of one lookup apart from those of the
        // lookup before it.
        eng::LogCapture log;
        EXPECT_TRUE(c.missing());
        const auto entries = log.Entries();
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const auto& e) { return e.text == c.line; });
        // Stops the test when the line was not logged, because the next check reads through the
        // iterator.
        ASSERT_NE(it, entries.end()) << log.Joined();
        EXPECT_EQ(it->level, c.level);
    }
}

}  // namespace
}  // namespace qeltest
