// The result report of the battle fixture's screen: the body the server gets for a win and a
// loss, the kind by event kind, the report kept beside the marker until it is answered, and
// how an answer built here changes the screen, the roster and the saved state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiResponse.h"
#include "api/StoredResultReport.h"
#include "api/messages/StageMessages.h"
#include "battle/result/EndlessResult.h"
#include "battle/result/PuzzleResultBase.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "support/battle/BattleHarness.h"
#include "ui/MenuInfoManager.h"

namespace Qel::Battle {
namespace {

using API::Controller::ApiKind;
using API::Controller::StoredResultReport;
using Domain::Hero::ResultRank;
using R = EndlessResult;
using Answer = R::ResultAnswer;
using API::Response::Common::FirstClearRewardResponse;
using API::Response::Common::ResultHeroInfo;
using API::Response::Common::ResultMonsterInfo;

// SetUp makes this the running battle's sequence. The expected bodies in the tests spell the same
// digits out as literals, so a change here has to be made in those texts too.
constexpr const char* kSeq = "1000007";

// Each test runs a started battle with a result screen whose sender only counts calls. No answer
// ever arrives by itself: the screen stays in its connecting phase until the test hands it one
// through the callback or ApplyResultAnswer.
class ResultReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here leaves SetUp and gtest skips the test body, which matters because
        // NewScreen and Registry use objects of the started battle.
        ASSERT_TRUE(h.StartGame());
        GlobalVariable::Instance()->SetPuzzleSEQ(kSeq);
        GlobalVariable::Instance()->SetEventKind(0);
        NewScreen();
    }
    void NewScreen() {
        // Only the screen is replaced; the battle, the roster and the global values stay as they
        // were. A test that loops over cases must therefore reset those itself.
        screen = std::make_unique<EndlessResult>(h.Main()->GetPuzzleBase(),
                                                 h.Main()->GetMessageWindow(), &Registry());
        screen->SetSePlayer([](SE_PUZZLE) {});
        // Back to zero with each screen, so a looping test can expect exactly one send per case.
        sends = 0;
        screen->SetResultSender([this](EndlessResult&, bool) { ++sends; });
    }
    // The kept rows live in LocalStorage rather than in the fixture, so they have to be removed by
    // hand. One test also calls this in the middle of a loop, so it must stay harmless when run
    // twice.
    void TearDown() override { StoredResultReport::Clear(); }
    // Looked up in the scene at each call and dereferenced at once, so it may be used only after
    // StartGame has succeeded.
    Puzzle::PuzzleSerializeFieldManager& Registry() {
        return *h.Find("UI Root")->GetComponent<Puzzle::PuzzleSerializeFieldManager>();
    }
    // Reached through the global data, not through the screen: capture marks and ratios outlast
    // NewScreen.
    static Domain::Hero::HeroList& Roster() {
        return *Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    }
    // A battle of the fixture's three heroes, each with its capture and treasure ratios.
    void FillBattle(int rank) {
        // The first argument is the roster index, counted from 0, while the report names the same
        // heroes by heroid 1 to 3. Filling the battle twice gives the same ratios in the body, so
        // these calls set a value and do not add to it.
        Roster().CatchHero(0, 0.3f);
        Roster().CatchTreasure(0, 0.5f);
        Roster().CatchHero(1, 0.25f);
        Roster().CatchTreasure(1, 0.125f);
        Roster().CatchHero(2, 1.5f);
        Roster().CatchTreasure(2, 0.75f);
        screen->SetMonsterNum(9);
        screen->SetMaxCombo(17);
        screen->SetScore(12345);
        // Milliseconds, chosen one short of a minute: the body must say 59, so whole seconds are
        // cut off and not rounded up to 60.
        screen->SetTime(59'999.f);
        screen->SetRank(rank, 0);
        screen->SetDeleteNutrientBlockNum(4);
        // The controller hands these over after a win only.
        if (rank != ResultRank::ResultRank_Z) {
            screen->SetSpawnMonsterNum(9);
            screen->SetItem(3);
        }
    }
    // An answer that changes nothing unless a case sets it.
    Answer PlainAnswer() const {
        // Copies the rank the screen has now, so call it after FillBattle. A finalScore of -1
        // means that the server leaves the score alone, whereas 0 is a real score.
        Answer a;
        a.finalScore = -1;
        a.finalRank = screen->GetRank();
        return a;
    }

    // Declared before the screen, so it is destroyed after it; the screen was built from objects
    // of this battle.
    qeltest::BattleHarness h;
    std::unique_ptr<EndlessResult> screen;
    int sends = 0;
};

// The list is JSON text inside a JSON string, hence the backslashes, which the raw literals keep
// as they are. 0.3f has no exact binary form and shows up as 0.300000011920929 once widened; the
// other ratios are exact. The trailing comma lets the rest of the body be appended directly.
constexpr const char* kHeroList =
    R"("herolist":"[{\"heroid\":1,\"getratio\":0.300000011920929,\"gettreasureratio\":0.5},)"
    R"({\"heroid\":2,\"getratio\":0.25,\"gettreasureratio\":0.125},)"
    R"({\"heroid\":3,\"getratio\":1.5,\"gettreasureratio\":0.75}]",)";

// The two bodies differ in three places: a win writes its rank as ResultRank_S but a loss as plain
// Z, and the loss has 0 for spawnmonsternum and skillusenum because FillBattle never sets them.
TEST_F(ResultReportTest, TheBodyOfAWinAndOfALoss) {
    struct Case {
        int rank;
        std::string body;
    };
    // Compared as whole strings, so the order of the fields and the way numbers are printed are
    // part of what is checked.
    const std::vector<Case> cases{
        {ResultRank::ResultRank_S,
         std::string(R"({"stageseq":"1000007","score":12345,"combo":17,"rank":"ResultRank_S",)"
                     R"("time":59,)") +
             kHeroList + R"("spawnmonsternum":9,"skillusenum":3,"nutrientBreakNum":4})"},
        {ResultRank::ResultRank_Z,
         std::string(R"({"stageseq":"1000007","score":12345,"combo":17,"rank":"Z","time":59,)") +
             kHeroList + R"("spawnmonsternum":0,"skillusenum":0,"nutrientBreakNum":4})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // A fresh screen keeps the win's 9 spawned monsters and 3 items out of the loss that
        // follows.
        NewScreen();
        FillBattle(c.rank);
        screen->SendResult(false);
        EXPECT_EQ(sends, 1);
        EXPECT_EQ(screen->ReportKind(), ApiKind::No::StageResultReflect);
        EXPECT_EQ(screen->ReportBody(), c.body);
        EXPECT_EQ(screen->GetPhase(), R::ResultPhaseConnecting);
        EXPECT_TRUE(screen->IsConnecting());
        // Kept beside the marker before it went out.
        EXPECT_EQ(LocalStorage::GetPlayerPrefsInt(LocalStorageKeys::GetPuzzleGameEnd()), 1);
        const auto stored = StoredResultReport::Load();
        // Fatal, because the next lines dereference the loaded report.
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->kind, ApiKind::No::StageResultReflect);
        EXPECT_EQ(stored->body, c.body);
        // Drops the win's rows, so the second case can only find a report that it stored itself.
        TearDown();
    }
}

// 8 and 7 have result kinds of their own; 0 and 3 both fall back to the stage result. The mapping
// is checked directly and then through a real send, which takes the event kind from
// GlobalVariable.
TEST_F(ResultReportTest, TheKindFollowsTheEventKind) {
    const std::vector<std::pair<int, ApiKind::No>> cases{
        {8, ApiKind::No::HierarchyResultReflect},
        {7, ApiKind::No::GuerrillaResultReflect},
        {0, ApiKind::No::StageResultReflect},
        {3, ApiKind::No::StageResultReflect},
    };
    for (const auto& [eventKind, kind] : cases) {
        SCOPED_TRACE(eventKind);
        EXPECT_EQ(R::ReportKindOf(eventKind), kind);
        GlobalVariable::Instance()->SetEventKind(eventKind);
        // The same screen sends four times with nothing cleared in between, so each send has to
        // overwrite the kind kept by the one before.
        screen->SendResult(false);
        EXPECT_EQ(screen->ReportKind(), kind);
        EXPECT_EQ(StoredResultReport::Load()->kind, kind);
    }
}

// A null answer stands for a failed request. Until a real answer comes, the kept report is the
// copy that can still be loaded, so only success may delete it.
TEST_F(ResultReportTest, ASuccessfulAnswerClearsTheKeptReportAnErrorKeepsIt) {
    FillBattle(ResultRank::ResultRank_A);
    screen->SendResult(false);
    // The fade is asked for while the request is still open. The phase stays at connecting through
    // the null answer and moves to the fade only with the real one.
    screen->FadeIn(nullptr);
    // The error dialog is up: touch comes back, the screen still waits, the report stays.
    screen->EndStageResultReflectApiCallback(nullptr);
    EXPECT_EQ(screen->GetPhase(), R::ResultPhaseConnecting);
    EXPECT_TRUE(StoredResultReport::Load());

    API::Response::ApiResponse<API::Response::Stage::StageResultReflectApiResponse> answer;
    answer.finalScore = -1;
    answer.finalRank = ResultRank::ResultRank_A;
    screen->EndStageResultReflectApiCallback(&answer);
    EXPECT_EQ(screen->GetPhase(), R::ResultPhaseFadeIn);
    EXPECT_FALSE(screen->IsConnecting());
    // The rows are checked directly instead of through Load, since Load may itself delete rows it
    // cannot use and would then hide a leftover.
    for (const std::string& key :
         {LocalStorageKeys::GetPuzzleGameEnd(), LocalStorageKeys::GetPuzzleGameEndKind(),
          LocalStorageKeys::GetPuzzleGameEndBody()})
        EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs(key)) << key;
}

// Load is more than a read: a kept kind that is not one of the accepted result kinds makes it
// return nothing and remove the marker as well.
TEST_F(ResultReportTest, AKeptReportOfAnotherKindIsDropped) {
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody(), "{}");
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndKind(), 2);
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd(), 1);
    EXPECT_FALSE(StoredResultReport::Load());
    EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd()));
}

TEST_F(ResultReportTest, EveryPartialStateOfTheKeptRowsIsReadSoundly) {
    // Rows an older build, writing and deleting them one by one, may have left. The battle
    // this process started is a guerrilla battle of kSeq.
    GlobalVariable::Instance()->SetEventKind(7);
    // Only stageseq is needed here: a body without a kept kind is matched to the running battle by
    // this value, so kSeq matches and 999 does not.
    const std::string running = std::string(R"({"stageseq":")") + kSeq + R"("})";
    const std::string another = R"({"stageseq":"999"})";
    using No = ApiKind::No;
    // Rows that have a kind store the hierarchy kind, while the running battle is a guerrilla one.
    // The loaded kind thus shows where it came from: the kept row or the running battle.
    const struct {
        bool marker, kind;
        // Null means that no body row is written; otherwise it points to one of the two strings
        // above, which outlive the table.
        const std::string* body;
        std::optional<No> loaded;
    } cases[] = {
        {false, false, nullptr, std::nullopt},
        {true, false, nullptr, std::nullopt},
        {false, true, nullptr, std::nullopt},
        {true, true, nullptr, std::nullopt},
        // Without its kind a body is the running battle's (never a stage result of an event
        // battle), or it cannot be sent.
        {false, false, &running, No::GuerrillaResultReflect},
        {true, false, &running, No::GuerrillaResultReflect},
        {false, false, &another, std::nullopt},
        {true, false, &another, std::nullopt},
        // A kept kind is the report's own; the marker does not matter.
        {false, true, &another, No::HierarchyResultReflect},
        {true, true, &running, No::HierarchyResultReflect},
    };
    // The order is marker, kind, body; the loop below writes the rows by these indexes.
    const std::string keys[] = {LocalStorageKeys::GetPuzzleGameEnd(),
                                LocalStorageKeys::GetPuzzleGameEndKind(),
                                LocalStorageKeys::GetPuzzleGameEndBody()};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marker << c.kind << (c.body ? *c.body : "-"));
        StoredResultReport::Clear();
        if (c.marker) LocalStorage::SetPlayerPrefs(keys[0], 1);
        if (c.kind)
            LocalStorage::SetPlayerPrefs(keys[1], static_cast<int32_t>(No::HierarchyResultReflect));
        if (c.body) LocalStorage::SetPlayerPrefs(keys[2], *c.body);
        const auto loaded = StoredResultReport::Load();
        ASSERT_EQ(loaded.has_value(), c.loaded.has_value());
        if (loaded) {
            EXPECT_EQ(loaded->kind, *c.loaded);
            EXPECT_EQ(loaded->body, *c.body);
        } else if (c.body) {
            // A body that cannot be sent goes whole, so it is not read again and again.
            for (const auto& key : keys) EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs(key)) << key;
        }
    }
}

// Each case edits a neutral answer, applies it to a screen that is waiting for one, and then
// checks the screen, the roster or the global values.
TEST_F(ResultReportTest, TheAnswerAppliedCaseByCase) {
    // Answers name heroes by id, but the roster is read by index, so the ids are fetched once to
    // build entries for known positions.
    const std::vector<int> ids{Roster().GetId(0), Roster().GetId(1), Roster().GetId(2)};
    auto heroes = [](std::vector<ResultHeroInfo> list) { return std::optional(list); };
    struct Case {
        const char* name;
        std::function<void(Answer&)> edit;
        std::function<void(EndlessResult&)> check;
    };
    const std::vector<Case> cases{
        {"finalScore -1 keeps the score", [](Answer&) {},
         [](EndlessResult& s) { EXPECT_EQ(s.GetScoreMax(R::ResultItem::Score), 12345); }},
        {"finalScore 0 counts up to 0", [](Answer& a) { a.finalScore = 0; },
         [](EndlessResult& s) { EXPECT_EQ(s.GetScoreMax(R::ResultItem::Score), 0); }},
        {"an equal finalRank changes nothing", [](Answer&) {},
         [this](EndlessResult& s) {
             EXPECT_EQ(s.GetRank(), ResultRank::ResultRank_A);
             EXPECT_EQ(Registry().GetPuzzleResultBase()->ResultScore->RankSprite->SpriteName(),
                       "clearrank_a");
         }},
        {"a different finalRank changes the sprite and the bonus",
         [](Answer& a) { a.finalRank = ResultRank::ResultRank_SS; },
         [this](EndlessResult& s) {
             EXPECT_EQ(s.GetRank(), ResultRank::ResultRank_SS);
             EXPECT_EQ(Registry().GetPuzzleResultBase()->ResultScore->RankSprite->SpriteName(),
                       "clearrank_ss");
             // The expected bonus is computed for SS with the game's own function, so the case
             // follows the bonus table. This case sets no player; where an answer brings getpower
             // 30, GetPower gives 30 instead.
             EXPECT_EQ(s.GetPower(),
                       Puzzle::PuzzleMain::GetPowerBonus(ResultRank::ResultRank_SS,
                                                         PuzzleStartData::DungeonNo, false));
         }},
        {"a hero outside the roster changes nothing",
         [&](Answer& a) {
             a.herolist = heroes({{9999, 1, 1, 1}});
         },
         [](EndlessResult&) {
             for (int i = 0; i < 3; ++i) EXPECT_TRUE(Roster().IsHeroCatch(i)) << i;
         }},
        {"no herolist: nobody captured", [](Answer& a) { a.herolist.reset(); },
         [](EndlessResult&) {
             // A missing list is a statement of its own and clears all three marks, unlike a list
             // that just does not name a hero.
             for (int i = 0; i < 3; ++i) EXPECT_FALSE(Roster().IsHeroCatch(i)) << i;
         }},
        {"a roster hero absent from the list keeps its mark",
         [&](Answer& a) {
             // All three start as captured. Hero 0 is listed with zeros and loses its mark, hero 1
             // is not listed and keeps it, and hero 2 is listed as captured.
             a.herolist = heroes({{ids[0], 0, 0, 1}, {ids[2], 1, 1, 2}});
         },
         [](EndlessResult&) {
             EXPECT_FALSE(Roster().IsHeroCatch(0));
             EXPECT_TRUE(Roster().IsHeroCatch(1));
             EXPECT_TRUE(Roster().IsHeroCatch(2));
             EXPECT_EQ(Roster().GetSkillLevel(2), 1);
         }},
        {"two first-clear rewards are stored and saved",
         [](Answer& a) {
             a.firstClearRewards =
                 std::vector<FirstClearRewardResponse>{{1, 2, 3, 1}, {5, 7, 1, 0}};
         },
         [](EndlessResult&) {
             // Each reward is its four numbers joined by underscores between two bars, so two in a
             // row meet in a double bar.
             EXPECT_EQ(GlobalVariable::Instance()->GetSystemData()->GetFirstRewards(),
                       "|1_2_3_1||5_7_1_0|");
         }},
        {"the last cleared stage counts from 1", [](Answer&) {},
         [](EndlessResult&) {
             const GlobalVariable& g = *GlobalVariable::Instance();
             // PuzzleStartData counts land, dungeon and stage from 0, so the stored values are
             // each one higher.
             EXPECT_TRUE(g.CheckLastClearStageInfos(PuzzleStartData::LandNo + 1,
                                                    PuzzleStartData::DungeonNo + 1,
                                                    PuzzleStartData::StageNo + 1));
         }},
        {"the player's status after the battle",
         [](Answer& a) {
             a.playerinfo.emplace();
             a.playerinfo->lv = "42";
         },
         [this](EndlessResult&) {
             const auto& info = GlobalVariable::Instance()->GetLoginUserInfo();
             ASSERT_TRUE(info);
             EXPECT_EQ(info->lv, "42");
             // The header bar shows it.
             ASSERT_TRUE(Registry().GetMenuInfoManager());
             EXPECT_EQ(Registry().GetMenuInfoManager()->GetUserRank(), 42u);
         }},
        {"experience and power count up from the answer",
         [](Answer& a) {
             ResultMonsterInfo monster;
             // The answer carries these amounts as text; the screen has to turn them into numbers
             // before it can count up to them.
             monster.getexp = "120";
             a.monsterlist = std::vector<ResultMonsterInfo>{monster};
             a.player.emplace();
             a.player->getexp = "45";
             a.player->getpower = "30";
         },
         [](EndlessResult& s) {
             EXPECT_EQ(s.GetScoreMax(R::ResultItem::MonsterExp), 120);
             EXPECT_EQ(s.GetScoreMax(R::ResultItem::Exp), 45);
             EXPECT_EQ(s.GetScoreMax(R::ResultItem::Power), 30);
             EXPECT_EQ(s.GetPower(), 30);
         }},
        {"no monsterlist, an empty one or no player count 0",
         [](Answer& a) {
             a.monsterlist = std::vector<ResultMonsterInfo>{};
             a.player.reset();
         },
         [](EndlessResult& s) {
             for (auto item : {R::ResultItem::MonsterExp, R::ResultItem::Exp, R::ResultItem::Power})
                 EXPECT_EQ(s.GetScoreMax(item), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScreen();
        // The marks outlast the screen and the case without a herolist clears them, so they are
        // set again for every case.
        for (int i = 0; i < 3; ++i) Roster().UpdateHeroCatch(i, true);
        FillBattle(ResultRank::ResultRank_A);
        screen->SendResult(false);
        screen->FadeIn(nullptr);
        Answer answer = PlainAnswer();
        // An empty list names nobody and so leaves the marks alone; a missing one would clear
        // them. It is set before the edit so that a case can still replace or remove it.
        answer.herolist = heroes({});
        c.edit(answer);
        screen->ApplyResultAnswer(answer);
        EXPECT_EQ(screen->GetPhase(), R::ResultPhaseFadeIn);
        c.check(*screen);
    }
}

#if defined(QEL_DEBUG_TOOLS)
// A static function builds this body without a screen, yet it has to write the rank as a battle
// does, ResultRank_SS, and take the sequence that SetUp stored.
TEST_F(ResultReportTest, TheDebugStageClearSendsTheBattlesRankEncoding) {
    EXPECT_EQ(R::DebugNormalResultBody(),
              R"({"stageseq":"1000007","score":0,"combo":0,"rank":"ResultRank_SS","time":1,)"
              R"("herolist":"[]","spawnmonsternum":0,"skillusenum":0,"nutrientBreakNum":0})");
}
#endif

}  // namespace
}  // namespace Qel::Battle
