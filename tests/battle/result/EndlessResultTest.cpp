// The result screen after a battle of the battle fixture: the wait for the answer, the
// score page's fade, count-ups and sounds, the rank, the advice before the page button,
// the event-special line, and what the player sees; the report itself is stood in for by
// a sender that only records, and the answer is delivered by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/messages/StageMessages.h"
#include "api/packing/JsonMapper.h"
#include "api/records/LoginUserInfo.h"
#include "battle/result/AxeLevelUpDialog.h"
#include "battle/result/EndlessResult.h"
#include "battle/result/PuzzleResultBase.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/MonsterEntity.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "events/special/PuzzleResultEventSpecialView.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "support/ButtonFaces.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "support/battle/BattleHarness.h"
#include "ui/MenuInfoManager.h"
#include "ui/MessageWindow.h"
#include "ui/PuzzleMessage.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
using S = Puzzle::PuzzleMain::PuzzleState;
using R = EndlessResult;
constexpr float kResultFrameMs = 1000.f / 30.f;
constexpr const char* kResultPanel = "UI Root/Camera/Panel/Result";
const std::string kScore = std::string(kResultPanel) + "/Score";

class ResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.StartGame());
        Result().SetResultSender([this](EndlessResult&, bool retry) { sends.push_back(retry); });
        Result().SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
    }
    EndlessMain& Main() { return *h.Main(); }
    EndlessResult& Result() { return *h.Main()->GetResult(); }
    Puzzle::PuzzleSerializeFieldManager& Registry() {
        return *h.Find("UI Root")->GetComponent<Puzzle::PuzzleSerializeFieldManager>();
    }
    PuzzleResultScore& Score() { return *Registry().GetPuzzleResultBase()->ResultScore; }
    void CheckScorePageDrawn(bool win, eng::Color plate);
    void CheckScorePageWayOn(bool win, const char* title);
    void SetParty(const std::vector<int>& ids) {
        for (int level = 0; level < static_cast<int>(ids.size()); ++level)
            Main().GetPuzzleBase()->AddMonster(level, ids[static_cast<size_t>(level)]);
    }

    ::testing::AssertionResult Win() {
        for (int hero = 0; hero < 3; ++hero) {
            h.Field()->Defeat();
            for (int i = 0; i < 600; ++i) {
                h.StepReading();
                const S now = Main().State();
                if (now == S::PuzzleStateResult) return ::testing::AssertionSuccess();
                if (now == S::PuzzleStateGame && i > 0) break;
            }
        }
        return ::testing::AssertionFailure() << "no result, state " << Main().State();
    }
    ::testing::AssertionResult Lose() {
        Main().SetGameOver();
        for (int i = 0; i < 900; ++i) {
            if (Main().State() == S::PuzzleStateGameOverInit2)
                h.TapAt({360, 900});
            else
                h.StepReading();
            if (Result().GetPhase() != R::ResultPhaseNone) return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no result, state " << Main().State();
    }
    // The answer with its experience and power.
    void Answer() {
        Result().SetEtcExp(120, 45, 30);
        Result().OnResultAnswered();
    }
    // Steps without reading the advice until the phase, at most frames.
    ::testing::AssertionResult StepToPhase(R::ResultPhase phase, int frames = 400) {
        return h.StepUntil([&] { return Result().GetPhase() == phase; }, frames,
                           "result phase " + std::to_string(phase));
    }
    std::string ScoreText(const char* child) { return *h.Text(kScore + "/" + child); }
    int Count(SE_PUZZLE se) const {
        int n = 0;
        for (SE_PUZZLE s : sounds) n += s == se ? 1 : 0;
        return n;
    }

    // A lost battle's experience page, reached with the picks given.
    ::testing::AssertionResult LostExpPage(int picks, int bonusPicks, int cost) {
        PuzzleStartData::s_iUsePickNum = cost;
        API::ResponseParam::LoginUserInfo info;
        info.axe = std::to_string(picks);
        info.axe_plus = std::to_string(bonusPicks);
        Registry().GetMenuInfoManager()->InitPlayerInfo(info);
        if (auto r = Lose(); !r) return r;
        if (auto r = h.StepUntil([&] { return Result().GetPhase() == R::ResultPhaseConnecting; },
                                 600, "the result sent");
            !r)
            return r;
        Answer();
        if (auto r = StepToPhase(R::ResultPhasePage1Wait); !r) return r;
        h.StepReading(5);
        if (auto r = h.Tap(kScore + "/Button"); !r) return r;
        if (auto r = StepToPhase(R::ResultPhasePage2Wait, 120); !r) return r;
        h.StepReading(3);  // the buttons count once the advice has been read
        return ::testing::AssertionSuccess();
    }

    BattleHarness h;
    std::vector<bool> sends;
    std::vector<SE_PUZZLE> sounds;
};

TEST_F(ResultTest, TheAnswerStartsTheFadeAndTheCountUpsWalkTheScorePage) {
    ASSERT_TRUE(Win());
    EXPECT_EQ(sends, std::vector<bool>{false});
    // Faded in while the request is in flight: the page waits for the answer.
    h.Step(40);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseConnecting);
    EXPECT_NEAR(*qeltest::UiProbe::FinalAlpha(*h.Find(kScore + "/MonsterTitle")), 0.f, 1e-6);
    Result().SetRank(Domain::Hero::ResultRank_A, 0);
    Answer();
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseFadeIn);

    h.Step(29);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseFadeIn);
    h.Step();
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseMonsterNum);
    EXPECT_NEAR(Score().MonsterTitle->Alpha(), R::kFadeInAlpha, 1e-4);
    EXPECT_TRUE(sounds.empty());

    // Each count-up: 30 frames, the count sound on every frame but the last, which stops.
    const int monsters = Result().GetScoreMax(R::ResultItem::Monster);
    for (R::ResultPhase phase :
         {R::ResultPhaseMonsterNum, R::ResultPhaseCombo, R::ResultPhaseScore, R::ResultPhaseTime}) {
        SCOPED_TRACE(phase);
        sounds.clear();
        h.Step(29);
        EXPECT_EQ(Result().GetPhase(), phase);
        h.Step();
        EXPECT_EQ(Result().GetPhase(), phase + 1);
        EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT), 29);
        ASSERT_EQ(sounds.size(), 30u);
        EXPECT_EQ(sounds.back(), SE_PUZZLE::SE_PUZZLE_RESULT_STOP);
    }
    EXPECT_EQ(ScoreText("Values/MonsterLabel"), std::to_string(monsters));
    EXPECT_EQ(ScoreText("Values/TimeLabel").size(), 5u);  // minutes and seconds

    // The rank: shown from its phase on, a pause of eleven frames.
    EXPECT_EQ(*h.SpriteName(kScore + "/RankSprite"), "clearrank_a");
    EXPECT_FLOAT_EQ(Score().RankSprite->Alpha(), 1.f);
    h.Step(10);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseRank);
    h.Step();
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseEtcExp);
    h.Step(30);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhasePage1Wait);
    EXPECT_EQ(ScoreText("Values/MonsterExpLabel"), "120");
    EXPECT_EQ(ScoreText("Values/ExpLabel"), "45");
    EXPECT_EQ(ScoreText("Values/PowerLabel"), "30");
    EXPECT_EQ(*h.SpriteName(kScore + "/RankSprite"), "clearrank_a");
    EXPECT_EQ(Result().ToClearRankString(), "A");
}

TEST_F(ResultTest, AWonBattleLeavesTheScorePageOnlyAfterItsAdvice) {
    ASSERT_TRUE(Win());
    Answer();
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage1Wait));
    PuzzleMessage* advice = Main().GetMessageWindow();
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    const int rank = Result().GetRank();
    std::string expected = texts->Get(EndlessMain::ClearAdviceText(rank));
    if (const size_t at = expected.find("%d"); at != std::string::npos)
        expected.replace(at, 2, "30");
    EXPECT_EQ(advice->GetText(), expected);
    EXPECT_NE(expected.find("ランク" + Result().ToClearRankString()), std::string::npos)
        << expected;
    EXPECT_FALSE(advice->Fixed);
    // Unread, the page holds and its button stays hidden.
    h.Step(20);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhasePage1Wait);
    EXPECT_FALSE(Score().Button->IsEnable());

    h.StepReading(5);
    ASSERT_TRUE(Score().Button->IsEnable());
    ASSERT_TRUE(h.Tap(kScore + "/Button"));
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage2Wait, 60));
    EXPECT_EQ(Result().GetPageIndex(), 1);
    EXPECT_NEAR(Score().BasePanel->Alpha(), 0.f, 1e-4);

    // The experience page's button leads to the end, and the battle closes.
    h.StepReading(5);
    ASSERT_TRUE(h.Tap(std::string(kResultPanel) + "/Exp/Button"));
    ASSERT_TRUE(StepToPhase(R::ResultPhaseWait, 240)) << Result().GetPhase();
    ASSERT_TRUE(h.StepUntil([&] { return eng::Scenes::ActiveName() == "WorldMapNew"; }, 120,
                            "the battle ends"));
}

// The answer of a won battle where the first monster (level 10 of 50 at 950, bounds 900
// and 999) gains 100 and the player rises from rank 3 (200 to 300) at 250 to 350.
EndlessResult::ResultAnswer RisingAnswer(int rank) {
    using API::Response::Common::ResultCharaInfo;
    using API::Response::Common::ResultMonsterInfo;
    EndlessResult::ResultAnswer a;
    a.finalScore = -1;
    a.finalRank = rank;
    ResultMonsterInfo m;
    m.getexp = "100";
    m.maxlevel = "50";
    m.before = ResultCharaInfo{"10", "950", "900", "999", "12.2"};
    m.after = ResultCharaInfo{"11", "1050", "1000", "1199", "13.1"};
    a.monsterlist = std::vector<ResultMonsterInfo>{m};
    a.player.emplace();
    a.player->getexp = "100";
    a.player->before =
        API::ResponseParam::ResultPlayerExpInfo{"3", "0", "250", "200", "300", "10", "20"};
    a.player->after =
        API::ResponseParam::ResultPlayerExpInfo{"4", "0", "350", "300", "500", "11", "22"};
    return a;
}

TEST_F(ResultTest, AnAnswerRankOutsideTheRanksAndHugeFiguresLeaveTheScreenSound) {
    ASSERT_TRUE(Win());
    const int rank = Result().GetRank();
    for (const int32_t bad : {-1, INT32_MIN, 7, INT32_MAX}) {
        EndlessResult::ResultAnswer a = RisingAnswer(bad);
        // Figures whose differences would overflow read as none.
        a.player->after->exp_next = "9223372036854775807";
        a.player->after->exp_prev = "-9223372036854775808";
        a.monsterlist->front().after->maxexp = "-9223372036854775808";
        Result().ApplyResultAnswer(a);
        EXPECT_EQ(Result().GetRank(), rank) << bad;
    }
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage1Wait));
}

TEST_F(ResultTest, TheExperiencePageRaisesALevelInTwoStagesAndOffersTheRankUpFirst) {
    ASSERT_TRUE(Win());
    Result().ApplyResultAnswer(RisingAnswer(Result().GetRank()));
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage1Wait));
    h.StepReading(5);
    ASSERT_TRUE(h.Tap(kScore + "/Button"));
    ASSERT_TRUE(StepToPhase(R::ResultPhaseExp, 60));
    const std::string row = std::string(kResultPanel) + "/Exp/MonsterList/Level1";
    const std::string player = std::string(kResultPanel) + "/Exp/Player";
    auto* exp = Registry().GetPuzzleResultBase()->ResultExp.Get();
    auto* level1 = exp->MonsterListLevelArray[0].Get();
    // A row the answer does not name keeps its start.
    EXPECT_EQ(*h.Text(std::string(kResultPanel) + "/Exp/MonsterList/Level2/ExpObj/ExpLabel"), "0");
    EXPECT_EQ(*h.Text(row + "/ExpObj/ExpLabel"), "50");
    EXPECT_EQ(*h.Text(row + "/LevelLabel"), "10");
    EXPECT_EQ(*h.Text(row + "/Power/PowerLabel"), "13");  // rounded up

    sounds.clear();
    h.Step(14);
    EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_ITEM), 0);
    h.Step();  // the old level full: the new level's stage begins in the same frame
    EXPECT_EQ(*h.Text(row + "/ExpObj/ExpLabel"), "0");
    EXPECT_FLOAT_EQ(level1->ExpObj->Value(), 1.f);
    EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_ITEM), 1);
    EXPECT_EQ(*h.Text(row + "/LevelLabel"), "[28E664FF]11[-]");
    EXPECT_EQ(*h.Text(row + "/LevelMaxLabel"), "/50");
    EXPECT_FLOAT_EQ(level1->ExpObjUpIcon->Alpha(), 1.f);
    EXPECT_TRUE(level1->PowerNextLabel->Owner().ActiveSelf());
    EXPECT_EQ(*h.Text(row + "/Power/PowerNextLabel"), "14");
    EXPECT_EQ(*h.Text(player + "/LevelLabel"), "[28E664FF]4[-]");
    h.Step();
    EXPECT_EQ(*h.Text(row + "/ExpObj/ExpLabel"), "197");  // 200 down from the level's start
    h.Step(13);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseExp);
    h.Step();
    EXPECT_EQ(*h.Text(row + "/ExpObj/ExpLabel"), "150");
    EXPECT_NEAR(level1->ExpObj->Value(), 0.25f, 1e-5);
    EXPECT_EQ(*h.Text(player + "/ExpObj/ExpLabel"), "150");
    // The phase ends with the player's second stage.
    EXPECT_EQ(Result().GetPhase(), R::ResultPhasePage2Wait);
    EXPECT_EQ(sounds.back(), SE_PUZZLE::SE_PUZZLE_RESULT_STOP);
    EXPECT_TRUE(Result().IsShowLevelUpDialog());

    // The back key opens the rank-up dialog first; nothing is chosen meanwhile.
    h.PressBack();
    EXPECT_FALSE(Result().IsShowLevelUpDialog());
    EXPECT_TRUE(exp->UpDialog->IsDisp());
    h.Step(10);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhasePage2Wait);
}

// Before any answer each row shows its block level's monster: name and the equipped level
// (the pictures come from the bundles, which the end-to-end walk has); the player's row the
// player's name, pick-axe and its first value.
TEST_F(ResultTest, TheExperienceRowsStartWithTheirMonstersAndThePlayersName) {
    SetParty({40, 78, 1, 2, 3});
    API::ResponseParam::LoginUserInfo status;
    status.name = GlobalVariable::ConvertStringToBase64("まおう");
    status.axelv = "3";
    GlobalVariable::Instance()->SetLoginUserInfo(status);
    GameSaveData* save = GameSaveData::Instance();
    save->SetMonsterIDFromEquippedMonsterLevel(1, 6);
    // A screen of its own, made after the party and the status are in place.
    EndlessResult screen(Main().GetPuzzleBase(), Main().GetMessageWindow(), &Registry());
    auto* exp = Registry().GetPuzzleResultBase()->ResultExp.Get();
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        const auto* row = exp->MonsterListLevelArray[static_cast<size_t>(level)].Get();
        const int id = Main().GetPuzzleBase()->Monster(level);
        EXPECT_EQ(row->MonsterName->Text(), monsters->GetMonsterName(id));
        EXPECT_FALSE(row->MonsterName->Text().empty());
        EXPECT_EQ(row->LevelLabel->Text(),
                  std::to_string(save->GetMonsterIDFromEquippedMonsterLevel(level) + 1));
        EXPECT_EQ(row->ExpObjExpLabel->Text(), "0");
    }
    EXPECT_EQ(exp->MonsterListLevelArray[1]->LevelLabel->Text(), "7");
    const auto* player = exp->GetPower.Get();
    EXPECT_EQ(player->ExpObjExpLabel->Text(), "0/2000");
    EXPECT_EQ(player->NameLabel->Text(), "まおう");
    EXPECT_EQ(player->AxeIcon->SpriteName(), "pickel_03");
}

TEST_F(ResultTest, ATouchDuringTheFirstCountUpsShowsEveryFinalFigureOnce) {
    ASSERT_TRUE(Win());
    Result().SetRank(Domain::Hero::ResultRank_A, 0);
    Answer();
    ASSERT_TRUE(StepToPhase(R::ResultPhaseMonsterNum));
    sounds.clear();
    h.PressAt({360, 300});
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseEtcExp);
    EXPECT_EQ(ScoreText("Values/MonsterExpLabel"), "120");
    EXPECT_EQ(ScoreText("Values/ExpLabel"), "45");
    EXPECT_EQ(ScoreText("Values/PowerLabel"), "30");
    EXPECT_EQ(ScoreText("Values/MonsterLabel"),
              std::to_string(Result().GetScoreMax(R::ResultItem::Monster)));
    EXPECT_EQ(ScoreText("Values/ScoreLabel"),
              std::to_string(Result().GetScoreMax(R::ResultItem::Score)));
    EXPECT_EQ(ScoreText("Values/TimeLabel").size(), 5u);
    EXPECT_FLOAT_EQ(Score().RankSprite->Alpha(), 1.f);
    EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_RESULT_STOP), 1);
    h.Release();
    h.Step();
    EXPECT_EQ(Result().GetPhase(), R::ResultPhasePage1Wait);
}

TEST_F(ResultTest, NoSkipOnceTheRankShows) {
    ASSERT_TRUE(Win());
    Answer();
    ASSERT_TRUE(StepToPhase(R::ResultPhaseRank, 200));
    h.PressAt({360, 300});
    h.Release();
    // The rank's pause runs on as without the touch: eleven frames in all.
    h.Step(8);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseRank);
    h.Step();
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseEtcExp);
}

struct RetryCase {
    int picks, bonus, cost;
    const char* now;
    const char* left;
    R::ResultPhase after;
};
class RetryPicksTest : public ResultTest, public ::testing::WithParamInterface<RetryCase> {
protected:
    void TearDown() override { PuzzleStartData::s_iUsePickNum = usual_; }
    int usual_ = PuzzleStartData::s_iUsePickNum;
};

TEST_P(RetryPicksTest, ALostBattleOffersTheRetryByPicksAndBonusPicksTogether) {
    const RetryCase& c = GetParam();
    const std::string retry = std::string(kResultPanel) + "/Exp/RetryObj";
    ASSERT_TRUE(LostExpPage(c.picks, c.bonus, c.cost));
    EXPECT_TRUE(h.IsActive(retry));
    EXPECT_FALSE(h.IsActive(std::string(kResultPanel) + "/Exp/Button"));
    EXPECT_EQ(*h.Text(retry + "/RetryPickNowNum"), c.now);
    EXPECT_EQ(*h.Text(retry + "/RetryPickUsedNum"), c.left);
    ASSERT_TRUE(h.Tap(retry + "/RetryDecideBtn"));
    EXPECT_TRUE(StepToPhase(c.after, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Picks, RetryPicksTest,
    ::testing::Values(RetryCase{5, 2, 10, "7", "[ff0000]-3", R::ResultRetryPickErrorDialog},
                      RetryCase{5, 2, 5, "7", "[00ffff]2", R::ResultRetrySend},
                      // The server takes the bonus picks too, so a start the labels show as
                      // paid is one it grants.
                      RetryCase{3, 4, 5, "7", "[00ffff]2", R::ResultRetrySend}));

TEST_F(ResultTest, TheRetryBodyNamesTheBattleJustPlayed) {
    const auto land = PuzzleStartData::LandNo, dungeon = PuzzleStartData::DungeonNo,
               stage = PuzzleStartData::StageNo, event = PuzzleStartData::EventId,
               difficulty = PuzzleStartData::s_difficulty;
    PuzzleStartData::LandNo = 0;
    PuzzleStartData::DungeonNo = 1;
    PuzzleStartData::StageNo = 2;
    PuzzleStartData::EventId = 0;
    PuzzleStartData::s_difficulty = 1;
    GlobalVariable::Instance()->SetPartyIndex(2);
    EXPECT_EQ(JsonMapper::ToJson(R::RetryStartInfo()),
              R"({"landid":"1","dungeonid":"2","eventid":"0","stageid":"3",)"
              R"("darkstageflg":"1","partyno":"3"})");
    EXPECT_EQ(R::RetryKindOf(0), API::Controller::ApiKind::No::StageStart);
    EXPECT_EQ(R::RetryKindOf(7), API::Controller::ApiKind::No::GuerrillaStart);
    EXPECT_EQ(R::RetryKindOf(8), API::Controller::ApiKind::No::HierarchyStart);
    PuzzleStartData::LandNo = land;
    PuzzleStartData::DungeonNo = dungeon;
    PuzzleStartData::StageNo = stage;
    PuzzleStartData::EventId = event;
    PuzzleStartData::s_difficulty = difficulty;
}

TEST_F(ResultTest, AGrantedRetryPreparesTheNextBattleAndLoadsTheIntroduction) {
    ASSERT_TRUE(LostExpPage(9, 0, 1));
    ASSERT_TRUE(h.Tap(std::string(kResultPanel) + "/Exp/RetryObj/RetryDecideBtn"));
    ASSERT_TRUE(StepToPhase(R::ResultRetrySend, 3));
    API::Response::Stage::StageStartApiResponse answer;
    answer.stageseq = "1000042";
    answer.herolist = std::vector<API::Response::Stage::ServerHeroData>(3);
    for (int i = 0; i < 3; ++i) (*answer.herolist)[static_cast<size_t>(i)].heroid = "2";
    Result().StartApiCallback(answer);
    EXPECT_TRUE(Result().IsRetryMode());
    EXPECT_EQ(*GlobalVariable::Instance()->GetPuzzleSEQ(), "1000042");
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseScoreFadeOut);
    const auto* roster = Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    ASSERT_GE(roster->GetNum(), 1);
    EXPECT_EQ(roster->GetId(0), 2);
    ASSERT_TRUE(StepToPhase(R::ResultPhaseWait, 60));
    ASSERT_TRUE(h.StepUntil([&] { return eng::Scenes::ActiveName() == "Introduction"; }, 120,
                            "the retry's introduction"));
}

class BoxFullTest : public ResultTest, public ::testing::WithParamInterface<bool> {};

// A lost battle never shows the captured page but still asks about a full box; the answer
// chooses where the battle leads.
TEST_P(BoxFullTest, AFullBoxAsksAfterTheAdviceAndTheAnswerChoosesTheWay) {
    const bool yes = GetParam();
    ASSERT_TRUE(LostExpPage(9, 0, 1));
    API::ResponseParam::LoginUserInfo status;
    status.boxfull = "1";
    GlobalVariable::Instance()->SetLoginUserInfo(status);
    ASSERT_TRUE(h.Tap(std::string(kResultPanel) + "/Exp/RetryObj/RetryCanselBtn"));
    ASSERT_TRUE(StepToPhase(R::ResultBoxFullMessage, 60));
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    EXPECT_EQ(Main().GetMessageWindow()->GetText(), texts->Get(R::kBoxFullTextId));
    h.StepReading(5);
    ASSERT_TRUE(StepToPhase(R::ResultBoxFullDialog, 30));
    h.Step(20);
    ASSERT_TRUE(h.Tap(std::string(kResultPanel) +
                      (yes ? "/DialogBox/Panel/YesBtn" : "/DialogBox/Panel/NoBtn")));
    ASSERT_TRUE(StepToPhase(R::ResultPhaseWait, 60));
    EXPECT_EQ(Result().IsGotoShop(), yes);
    EXPECT_EQ(Result().IsGotoMaouRoom(), !yes);
    if (yes) {
        EXPECT_EQ(Result().GetGotoShopMenuType(), ShopMenuType::BoxSizeUp);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, BoxFullTest, ::testing::Bool());

using API::Response::Common::AxeLevelBeforeAfterInfo;
using API::Response::Common::AxeLevelInfoData;

std::string B64(const std::string& text) {
    return text.empty() ? std::string() : GlobalVariable::ConvertStringToBase64(text);
}

TEST_F(ResultTest, ThePickAxeDialogShowsBothHalvesAndHighlightsWhatWentUp) {
    AxeLevelUpDialog* dialog = Result().GetAxeLevelUpDialog();
    ASSERT_TRUE(dialog);
    const eng::Color up{20 / 255.f, 200 / 255.f, 20 / 255.f, 1.f}, plain{1, 1, 1, 1};
    struct Side {
        const char* sprite;
        const char* name;
        const char* level;
    };
    struct Case {
        const char* what;
        AxeLevelInfoData before, after;
        Side shownBefore, shownAfter;
        bool nameUp, levelUp, maxUp, recoveryUp;
    };
    const Case cases[] = {
        {"levels 2 and 3",
         {"2", B64("鉄"), "10", "1"},
         {"3", B64("鉄"), "10", "1"},
         {"pickel_02", "鉄", "3"},
         {"pickel_03", "鉄", "4"},
         false,
         true,
         false,
         false},
        {"texts compared as they came",
         {"3", "", "10", "2"},
         {"3", "", "010", "3"},
         {"pickel_03", "ツルハシ+3", "4"},
         {"pickel_03", "ツルハシ+3", "4"},
         false,
         false,
         true,
         true},
        {"empty names by level",
         {"0", "", "5", "1"},
         {"2", "", "5", "1"},
         {"pickel_00", "ツルハシ", "1"},
         {"pickel_02", "ツルハシ+2", "3"},
         true,
         true,
         false,
         false},
        {"a level that is no number",
         {"x", "", "5", "1"},
         {"x", "", "5", "1"},
         {"pickel_00", "ツルハシ", "1"},
         {"pickel_00", "ツルハシ", "1"},
         false,
         false,
         false,
         false},
        {"levels outside their range read 0",
         {"-2147483648", "", "5", "1"},
         {"2147483647", "", "5", "1"},
         {"pickel_00", "ツルハシ", "1"},
         {"pickel_00", "ツルハシ", "1"},
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog->SetData(AxeLevelBeforeAfterInfo{"9", c.before, c.after});
        EXPECT_TRUE(dialog->IsLevelUp);
        for (const auto& [half, side] : {std::pair{dialog->_before.Get(), c.shownBefore},
                                         {dialog->_after.Get(), c.shownAfter}}) {
            EXPECT_EQ(half->_axeSprite->SpriteName(), side.sprite);
            EXPECT_EQ(half->_axeName->Text(), side.name);
            EXPECT_EQ(half->_lvValueLabel->Text(), side.level);
        }
        const auto* after = dialog->_after.Get();
        EXPECT_EQ(after->_axeName->GetColor(), c.nameUp ? up : plain);
        EXPECT_EQ(after->_lvValueLabel->GetColor(), c.levelUp ? up : plain);
        EXPECT_EQ(after->_maxNumValueLabel->GetColor(), c.maxUp ? up : plain);
        EXPECT_EQ(after->_recoveryValueLabel->GetColor(), c.recoveryUp ? up : plain);
    }
    // A server's name is text: a colour code in it is shown as typed.
    dialog->SetData(AxeLevelBeforeAfterInfo{"9", AxeLevelInfoData{"1", B64("[ff0000]赤"), "5", "1"},
                                            AxeLevelInfoData{"1", "", "5", "1"}});
    EXPECT_EQ(eng::StripColorCodes(dialog->_before->_axeName->Text()), "[ff0000]赤");
}

TEST_F(ResultTest, ThePickAxeDialogOpensOnATouchAndASecondCloseRestartsItsFade) {
    ASSERT_TRUE(Win());
    EndlessResult::ResultAnswer answer = RisingAnswer(Result().GetRank());
    answer.player.reset();  // no rank-up dialog first
    answer.axelevelinfo = AxeLevelBeforeAfterInfo{"9", AxeLevelInfoData{"2", "", "10", "1"},
                                                  AxeLevelInfoData{"3", "", "12", "1"}};
    Result().ApplyResultAnswer(answer);
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage1Wait));
    h.StepReading(5);
    ASSERT_TRUE(h.Tap(kScore + "/Button"));
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage2Wait, 120));
    AxeLevelUpDialog* dialog = Result().GetAxeLevelUpDialog();
    EXPECT_FALSE(dialog->IsDisplay());
    // The page button is not chosen while the dialog is due.
    h.StepReading(3);
    ASSERT_TRUE(h.Tap(std::string(kResultPanel) + "/Exp/Button"));
    EXPECT_TRUE(dialog->IsDisplay());
    EXPECT_EQ(Result().GetPhase(), R::ResultPhasePage2Wait);

    const std::string button = std::string(kResultPanel) + "/Exp/AxeLevelUpDialog/Button";
    h.Step(2);
    ASSERT_TRUE(h.Tap(button));
    EXPECT_TRUE(dialog->IsClosing());
    h.Step(3);
    ASSERT_TRUE(h.Tap(button));  // the fade starts again from the full dialog
    h.Step(AxeLevelUpDialog::kFadeFrames - 3);
    EXPECT_TRUE(dialog->IsDisplay());
    ASSERT_TRUE(h.StepUntil([&] { return !dialog->IsDisplay(); }, 10, "the dialog closed"));
    EXPECT_FALSE(dialog->IsLevelUp);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhasePage2Wait);
}

TEST_F(ResultTest, ALostBattleShowsNoRankAndTheLoseAdviceBeforeTheButton) {
    ASSERT_TRUE(Lose());
    ASSERT_TRUE(h.StepUntil([&] { return Result().GetPhase() == R::ResultPhaseConnecting; }, 600,
                            "the result sent"));
    Answer();
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage1Wait));
    EXPECT_EQ(Result().GetRank(), Domain::Hero::ResultRank_Z);
    EXPECT_EQ(*h.SpriteName(kScore + "/RankSprite"), "clearrank_none");
    PuzzleMessage* advice = Main().GetMessageWindow();
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    const std::string& text = advice->GetText();
    EXPECT_TRUE(text.rfind(texts->Get(EndlessMain::kLoseNoTimeTextId), 0) == 0 ||
                text.rfind(texts->Get(EndlessMain::kLoseTimeLeftTextId), 0) == 0)
        << text;
    h.Step(20);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhasePage1Wait);
    EXPECT_FALSE(Score().Button->IsEnable());
    h.StepReading(5);
    ASSERT_TRUE(h.Tap(kScore + "/Button"));
    EXPECT_TRUE(StepToPhase(R::ResultPhasePage1FadeOut, 5));
}

TEST_F(ResultTest, WithoutAdviceThePageButtonWorksAtOnce) {
    // A screen of its own on the scene's widgets, with no controller to begin an advice.
    PuzzleMessage* advice = Main().GetMessageWindow();
    advice->ForceMessageFinish();
    h.StepReading(30);
    ASSERT_TRUE(advice->IsEndMessageWindow());
    EndlessResult screen(Main().GetPuzzleBase(), advice, &Registry());
    screen.SetSePlayer([](SE_PUZZLE) {});
    screen.SetResultSender([](EndlessResult&, bool) {});
    screen.SetRank(Domain::Hero::ResultRank_B, 0);
    screen.SendResult(false);
    screen.FadeIn(nullptr);
    screen.OnResultAnswered();
    for (int i = 0; i < 400 && screen.GetPhase() != R::ResultPhasePage1Wait; ++i)
        screen.Process(kResultFrameMs);
    ASSERT_EQ(screen.GetPhase(), R::ResultPhasePage1Wait);
    screen.Process(kResultFrameMs);
    EXPECT_TRUE(Score().Button->IsEnable());
    Score().Button->OnSelectCallback();
    screen.Process(kResultFrameMs);
    EXPECT_EQ(screen.GetPhase(), R::ResultPhasePage1FadeOut);
}

TEST_F(ResultTest, AnAnswerBeforeTheFadeInStartsTheFadeAtOnce) {
    EndlessResult screen(Main().GetPuzzleBase(), Main().GetMessageWindow(), &Registry());
    screen.FadeIn(nullptr);  // no report installed: nothing to wait for, the end at once
    EXPECT_EQ(screen.GetPhase(), R::ResultPhaseWait);

    EndlessResult sent(Main().GetPuzzleBase(), Main().GetMessageWindow(), &Registry());
    sent.SetResultSender([](EndlessResult& result, bool) { result.OnResultAnswered(); });
    sent.SendResult(false);
    EXPECT_EQ(sent.GetPhase(), R::ResultPhaseNone);  // answered before the screen was asked for
    sent.FadeIn(nullptr);
    EXPECT_EQ(sent.GetPhase(), R::ResultPhaseFadeIn);
}

TEST_F(ResultTest, PartyBonusMonstersOfTheEventDungeonAddTheLineAndColourTheScore) {
    PuzzleStartData::EventId = 102;  // the sample hierarchy event
    PuzzleStartData::DungeonNo = 1;  // its second dungeon
    SetParty({193, 81, 1, 2, 3});    // +5000 points, 10 %, and three without a bonus there
    ASSERT_TRUE(Win());
    EXPECT_EQ(Result().EventSpecialPlusScore(), 5000);
    EXPECT_EQ(Result().EventSpecialRateScore(), 10);
    Answer();
    ASSERT_TRUE(StepToPhase(R::ResultPhaseCombo, 60));
    EXPECT_EQ(Result().EventSpecialView(), nullptr);
    EXPECT_EQ(qeltest::UiProbe::Hex(Score().ScoreLabel->GetColor()), "ffffffff");
    ASSERT_TRUE(StepToPhase(R::ResultPhaseScore, 40));
    h.Step();
    Event::PuzzleResultEventSpecialView* line = Result().EventSpecialView();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->Owner().ActiveInHierarchy());
    EXPECT_EQ(line->Owner().Parent(), Score().ScoreLabel->Owner().Parent());
    EXPECT_EQ(line->_paramlabel->Text(), "10% & +5000点");
    const eng::Color special = Registry().GetEventSpecialScoreColor();
    EXPECT_EQ(qeltest::UiProbe::Hex(Score().ScoreLabel->GetColor()),
              qeltest::UiProbe::Hex(special));
    PuzzleStartData::EventId = 0;
}

TEST_F(ResultTest, NoBonusMonsterNoLine) {
    PuzzleStartData::EventId = 102;
    PuzzleStartData::DungeonNo = 1;
    SetParty({40, 78, 1, 2, 3});  // bonus monsters of the first dungeon only
    ASSERT_TRUE(Win());
    EXPECT_FALSE(Result().IsExistEventSpecialScore());
    Answer();
    ASSERT_TRUE(StepToPhase(R::ResultPhaseTime, 200));
    EXPECT_EQ(Result().EventSpecialView(), nullptr);
    EXPECT_EQ(qeltest::UiProbe::Hex(Score().ScoreLabel->GetColor()), "ffffffff");
    PuzzleStartData::EventId = 0;
}

// Bright text pixels inside an object's screen rectangle.
int BrightPixels(const qeltest::FrameCapture& frame, const eng::GameObject& object) {
    const auto rect = qeltest::UiProbe::ScreenRect(object);
    if (!rect) return -1;
    int n = 0;
    for (float x = rect->x; x < rect->x + rect->w; x += 1.f)
        for (float y = rect->y; y < rect->y + rect->h; y += 1.f) {
            const eng::Color c = frame.At({x, y});
            n += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f ? 1 : 0;
        }
    return n;
}

// The score page as drawn: the rank picture's plate and text in every value label.
void ResultTest::CheckScorePageDrawn(bool win, eng::Color plateColor) {
    ASSERT_TRUE(win ? Win() : Lose());
    if (win) Result().SetRank(Domain::Hero::ResultRank_A, 0);
    ASSERT_TRUE(h.StepUntil([&] { return Result().GetPhase() == R::ResultPhaseConnecting; }, 600,
                            "the result sent"));
    Answer();
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage1Wait));
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const auto rank = qeltest::UiProbe::ScreenRect(*h.Find(kScore + "/RankSprite"));
    ASSERT_TRUE(rank);
    const eng::Color plate = frame.At({rank->x + 10, rank->y + 10});
    EXPECT_NEAR(plate.r, plateColor.r, 0.03f);
    EXPECT_NEAR(plate.g, plateColor.g, 0.03f);
    EXPECT_NEAR(plate.b, plateColor.b, 0.03f);
    for (const char* value : {"MonsterLabel", "ComboLabel", "ScoreLabel", "TimeLabel",
                              "MonsterExpLabel", "ExpLabel", "PowerLabel"})
        EXPECT_GT(BrightPixels(frame, *h.Find(kScore + "/Values/" + value)), 0) << value;
}

TEST_F(ResultTest, TheScorePageAsDrawnAfterAClear) {
    CheckScorePageDrawn(true, {220 / 255.f, 70 / 255.f, 60 / 255.f, 1});  // "clearrank_a"
}

TEST_F(ResultTest, TheScorePageAsDrawnAfterALoss) {
    CheckScorePageDrawn(false, {70 / 255.f, 70 / 255.f, 80 / 255.f, 1});  // "clearrank_none"
}

TEST(ResultRankTextTest, LettersAndNames) {
    using Domain::Hero::ResultRank;
    struct Case {
        std::optional<std::string> text;
        ResultRank rank;
    };
    for (const Case& c : std::vector<Case>{{"SS", ResultRank::ResultRank_SS},
                                           {"S", ResultRank::ResultRank_S},
                                           {"A", ResultRank::ResultRank_A},
                                           {"D", ResultRank::ResultRank_D},
                                           {"s", ResultRank::ResultRank_Z},
                                           {"Z", ResultRank::ResultRank_Z},
                                           {"", ResultRank::ResultRank_Z},
                                           {std::nullopt, ResultRank::ResultRank_Z}})
        EXPECT_EQ(EndlessResult::ToClearRankEnum(c.text), c.rank) << c.text.value_or("null");
    EndlessResult screen(nullptr, nullptr, nullptr);
    EXPECT_EQ(screen.ToClearRankString(), "none");
    screen.SetRank(6, 0);
    EXPECT_EQ(screen.ToClearRankString(), "SS");
    screen.SetRank(9, 0);
    EXPECT_EQ(screen.ToClearRankString(), "none");
    EXPECT_STREQ(EndlessResult::RankSpriteName(9), "clearrank_ss");
}

// The score page names its outcome in the title bar, and its one way on is a captioned plate
// above the advice window, shown once the advice has been read.
void ResultTest::CheckScorePageWayOn(bool win, const char* title) {
    ASSERT_TRUE(win ? Win() : Lose());
    ASSERT_TRUE(h.StepUntil([&] { return Result().GetPhase() == R::ResultPhaseConnecting; }, 600,
                            "the result sent"));
    Answer();
    ASSERT_TRUE(StepToPhase(R::ResultPhasePage1Wait));
    h.StepReading(5);
    EXPECT_EQ(h.Text(std::string(kResultPanel) + "/Title/Label"), title);
    const std::string button = kScore + "/Button";
    ASSERT_TRUE(Score().Button->IsEnable());
    EXPECT_EQ(Score().Button->GetText(), "次へ");
    EXPECT_FALSE(h.Find(button + "/Icon")->GetComponent<eng::ui::Sprite>()->Enabled());
    for (const std::string& bare : qeltest::UncaptionedButtons())
        EXPECT_EQ(bare.find("/Score/Button"), std::string::npos) << bare;
    const auto plate = qeltest::UiProbe::ScreenRect(*h.Find(button + "/Window"));
    const auto window =
        qeltest::UiProbe::ScreenRect(*Main().GetMessageWindow()->Owner().Find("Window"));
    ASSERT_TRUE(plate && window);
    // Bottom-left origin: the plate's foot clears the window's top.
    EXPECT_GE(plate->y, window->y + window->h);
}

TEST_F(ResultTest, AWonScorePageSaysSoAndShowsItsWayOnAboveTheAdvice) {
    CheckScorePageWayOn(true, "ステージクリア");
}

TEST_F(ResultTest, ALostScorePageSaysSoAndShowsItsWayOnAboveTheAdvice) {
    CheckScorePageWayOn(false, "ゲームオーバー");
}

}  // namespace
}  // namespace Qel::Battle
