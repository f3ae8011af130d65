// A battle played through the standalone start in process, against the local game server:
// stage 1-1 from seed 1 with a built tape of digs, lost on time or won, reports its result to
// the server, and the score page shows what the server answered; a report whose answer could
// not be read is kept through the error dialog's Close and sent before the next stage start.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/ApiHooks.h"
#include "api/messages/StageMessages.h"
#include "api/view/ApiView.h"
#include "app/ClientFlowFixture.h"
#include "battle/controller/EndlessMain.h"
#include "battle/result/EndlessResult.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/PlayerSystemData.h"
#include "core/scenes/StandaloneSceneStartupPuzzleData.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroKinds.h"
#include "domain/HeroList.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Sprite.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/scene/PuzzleTask.h"
#include "stage_select/Dungeon.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/DungeonManager.h"
#include "stage_select/ReviewDialog.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "support/battle/TapeBuilder.h"
#include "title_home/home/FirstReward.h"
#include "ui/MessageWindow.h"
#include "ui/QelButton.h"

namespace {

using Qel::StandaloneSceneStartupManager;
using Qel::Battle::EndlessResult;
using S = Qel::Puzzle::PuzzleMain::PuzzleState;
constexpr const char* kResult = "UI Root/Camera/Panel/Result";
constexpr const char* kScore = "UI Root/Camera/Panel/Result/Score";

class BattleResultChainTest : public apptest::ClientFlowFixture {
protected:
    void TearDown() override {
        winTape.reset();  // its frame hook goes while the engine still runs
        Qel::Puzzle::PuzzleMain::SetGameStartListener({});
        StandaloneSceneStartupPuzzleData::ResetEntity();
        apptest::ClientFlowFixture::TearDown();
    }

    Qel::Battle::EndlessMain* Main() const {
        auto* task = eng::FindObjectOfType<Qel::Puzzle::PuzzleTask>();
        return task ? task->MainTask() : nullptr;
    }
    // A player reading along: a line of the demon lord that waits is paged on.
    void StepReading() {
        if (auto* main = Main(); main && !main->IsAdviceClosed())
            if (auto* window = main->GetMessageWindow()) window->ForceMessageFinish();
        h.Step();
    }

    // Through the start-up to the battle's first frame of play, from seed 1.
    ::testing::AssertionResult EnterBattle() {
        Qel::Puzzle::PuzzleMain::SetGameStartListener(
            [this] { anchor = eng::Time::FrameCount() + 1; });
        if (auto r = h.LoadScene(StandaloneSceneStartupManager::kSceneName); !r) return r;
        if (auto r = Await([] { return eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>(); },
                           "start scene");
            !r)
            return r;
        if (auto r = Await([&] { return h.IsActive("UI Root/SceneButtonCanvas/MainMenu"); },
                           "scene list");
            !r)
            return r;
        // Seeded once the start has drawn what it draws, so the battle alone reads from here.
        eng::Random::Seed(1);
        Qel::libdef::SeedRandom(1);
        eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>()->LoadScene("Puzzle");
        if (auto r = Await([] { return eng::Scenes::ActiveName() == "Puzzle"; }, "Puzzle"); !r)
            return r;
        for (int i = 0; i < 900 && anchor < 0; ++i) StepReading();
        if (anchor < 0) return ::testing::AssertionFailure() << "the battle did not start";
        return h.StepUntil(
            [&] {
                const auto* board = Main()->GetPuzzleBase();
                return board->MovingCount() == 0 && board->ShakingCount() == 0;
            },
            120, "the board landed");
    }

    // Plays on, touching past the end of the battle, until the result is being sent.
    ::testing::AssertionResult PlayToResult(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            EndlessResult* result = Main() ? Main()->GetResult() : nullptr;
            if (result && result->GetPhase() != EndlessResult::ResultPhaseNone)
                return ::testing::AssertionSuccess();
            if (Main() && Main()->State() == S::PuzzleStateGameOverInit2)
                h.TapAt({360, 900});
            else
                StepReading();
        }
        return ::testing::AssertionFailure() << "no result after " << maxFrames << " frames, state "
                                             << (Main() ? static_cast<int>(Main()->State()) : -1);
    }
    // On to the score page waiting for a touch, the server's answer applied.
    ::testing::AssertionResult PlayToScorePage(int maxFrames) {
        if (auto r = PlayToResult(maxFrames); !r) return r;
        EndlessResult* result = Main()->GetResult();
        return Await([&] { return result->GetPhase() == EndlessResult::ResultPhasePage1Wait; },
                     "the score page");
    }
    // Digs walking the bottom rows every fifth frame: the monsters they call up defeat the
    // short stages' three heroes within a minute.
    static void DigTheBottomRows(qeltest::TapeBuilder& tape) {
        for (int frame = 30; frame < 3000; frame += 5) {
            const int n = frame / 5;
            tape.DigSteered(frame, [n](const nlohmann::json&) -> std::optional<Qel::BlockPos> {
                return Qel::BlockPos{n % 7, n % 3};
            });
        }
    }
    // Seed 1's battle won by digging the bottom rows, on to the score page with the server's
    // log holding only the result's report; the tape stays for its errors.
    ::testing::AssertionResult WinToTheScorePage() {
        if (auto r = EnterBattle(); !r) return r;
        winTape = std::make_unique<qeltest::TapeBuilder>(h);
        DigTheBottomRows(*winTape);
        winTape->Play(anchor);
        server->ClearLog();
        return PlayToScorePage(3000);
    }
    // A player touching on through the result's pages until the battle leaves; the phases
    // the result went through, in order.
    // Touches on through the result's pages until the battle leaves; `onPhase` sees each phase
    // in the frame it is first reached, before that frame's touch.
    std::vector<int> TouchThroughThePages(const std::function<void(int)>& onPhase = {}) {
        std::vector<int> phases;
        for (int i = 0; i < 4000 && eng::Scenes::ActiveName() == "Puzzle"; ++i) {
            if (Main() && Main()->GetResult() &&
                (phases.empty() || phases.back() != Main()->GetResult()->GetPhase())) {
                phases.push_back(Main()->GetResult()->GetPhase());
                if (onPhase) onPhase(phases.back());
            }
            // Taps on the talk read it on; the score page goes on by its button alone.
            if (i % 40 == 0)
                h.TapAt({360, 300});
            else if (i % 40 == 20 && h.IsActive(std::string(kScore) + "/Button"))
                (void)h.Tap(std::string(kScore) + "/Button");
            else
                StepReading();
        }
        return phases;
    }
    bool ReportKept() {
        return Qel::LocalStorage::HasKeyPlayerPrefs(Qel::LocalStorageKeys::GetPuzzleGameEnd());
    }

    // The score page as drawn: the rank's plate in its colour, and every value label's text
    // inked in the label's colour inside its rectangle (a label faded out, covered or left
    // empty shows none).
    void ExpectThePageDrawn() {
        struct Plate {
            const char* sprite;
            int r, g, b;
        };
        static constexpr Plate kPlates[] = {
            {"clearrank_none", 70, 70, 80}, {"clearrank_d", 120, 140, 160},
            {"clearrank_c", 80, 170, 90},   {"clearrank_b", 60, 120, 220},
            {"clearrank_a", 220, 70, 60},   {"clearrank_s", 240, 190, 40},
            {"clearrank_ss", 250, 230, 120}};
        qeltest::FrameCapture frame(h);
        ASSERT_TRUE(frame.Capture());
        const std::string sprite = h.SpriteName(std::string(kScore) + "/RankSprite").value_or("");
        const auto* plate = std::find_if(std::begin(kPlates), std::end(kPlates),
                                         [&](const Plate& p) { return sprite == p.sprite; });
        ASSERT_NE(plate, std::end(kPlates)) << sprite;
        const auto rank =
            qeltest::UiProbe::ScreenRect(*h.Find(std::string(kScore) + "/RankSprite"));
        ASSERT_TRUE(rank);
        const eng::Color drawn = frame.At({rank->x + 10, rank->y + 10});
        EXPECT_TRUE(qeltest::Near(drawn, plate->r, plate->g, plate->b))
            << sprite << " drawn as " << qeltest::Rgb(drawn);
        // The dark mask stands behind the page: the title's bar keeps its own colour, and the
        // battle's board and skill buttons no longer show through.
        // Beside the bar's caption, which stands at its centre.
        const auto bar = qeltest::UiProbe::ScreenRect(*h.Find(std::string(kResult) + "/Title"));
        ASSERT_TRUE(bar);
        const eng::Color title = frame.At({bar->x + 8, bar->y + bar->h / 2});
        EXPECT_TRUE(qeltest::Near(title, 200, 160, 60, 24)) << "the title " << qeltest::Rgb(title);
        for (const char* covered : {"UI Root/Camera/Panel/Puzzle/BlockPanel/3/1",
                                    "UI Root/Camera/Panel/SkillIconPanel"}) {
            const auto at = h.ScreenPointOf(covered);
            ASSERT_TRUE(at) << covered;
            const eng::Color seen = frame.At(*at);
            EXPECT_TRUE(qeltest::Near(seen, 0, 0, 0, 30)) << covered << " shows through: " << qeltest::Rgb(seen);
        }
        for (const char* label : {"ScoreLabel", "TimeLabel", "ComboLabel", "MonsterLabel",
                                  "ExpLabel", "PowerLabel", "MonsterExpLabel"}) {
            const eng::GameObject* object = h.Find(std::string(kScore) + "/Values/" + label);
            ASSERT_NE(object, nullptr) << label;
            const auto rect = qeltest::UiProbe::ScreenRect(*object);
            const auto ink = qeltest::UiProbe::ColorOf(*object);
            ASSERT_TRUE(rect && ink) << label;
            int inked = 0;
            for (float x = rect->x; x < rect->x + rect->w; x += 1)
                for (float y = rect->y; y < rect->y + rect->h; y += 1)
                    inked += !qeltest::Differs(frame.At({x, y}), *ink, 24);
            EXPECT_GT(inked, 0) << label << " \""
                                << ScoreText((std::string("Values/") + label).c_str())
                                << "\" is not drawn";
        }
    }

    std::string ScoreText(const char* child) {
        return h.Text(std::string(kScore) + "/" + child).value_or("?");
    }

    // The experience page as drawn: each bar's fill reaches its value and no further, and the
    // level labels show the levels the answer gave.
    void CheckExperiencePageDrawn(const EndlessResult::ResultAnswer& answer) {
        qeltest::FrameCapture frame(h);
        ASSERT_TRUE(frame.Capture());
        const std::string exp = std::string(kResult) + "/Exp";
        std::vector<std::string> rows;
        for (int i = 1; i <= 5; ++i) rows.push_back(exp + "/MonsterList/Level" + std::to_string(i));
        rows.push_back(exp + "/Player");
        int checked = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(rows[r]);
            eng::GameObject* bar = h.Find(rows[r] + "/ExpObj");
            eng::GameObject* back = h.Find(rows[r] + "/ExpObj/Back");
            ASSERT_TRUE(bar && back);
            const float value = bar->GetComponent<eng::ui::Slider>()->Value();
            const auto rect = qeltest::UiProbe::ScreenRect(*back);
            ASSERT_TRUE(rect);
            const float y = rect->y + rect->h / 2;
            const float edge = rect->x + rect->w * value;
            // The fill's own colour up to its value, the bar's back after it.
            if (value > 0.05f) {
                EXPECT_TRUE(qeltest::Near(frame.At({edge - 4, y}), 0x40, 0xc0, 0x60, 24))
                    << qeltest::Rgb(frame.At({edge - 4, y})) << " at " << value;
                ++checked;
            }
            if (value < 0.95f) {
                EXPECT_TRUE(qeltest::Near(frame.At({edge + 4, y}), 0x30, 0x30, 0x30, 24))
                    << qeltest::Rgb(frame.At({edge + 4, y})) << " at " << value;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0);
        // Each monster row shows its monster's picture and name.
        for (size_t r = 0; r < 5; ++r) {
            eng::GameObject* picture = h.Find(rows[r] + "/Block/Monster");
            ASSERT_TRUE(picture);
            EXPECT_NE(picture->GetComponent<eng::ui::TextureWidget>()->GetTexture(), nullptr)
                << rows[r];
            EXPECT_FALSE(h.Text(rows[r] + "/Name").value_or("").empty()) << rows[r];
        }
        // Each row the answer named shows its level after the battle (highlighted when it rose).
        for (size_t i = 0; answer.monsterlist && i < answer.monsterlist->size() && i < 5; ++i) {
            const auto& m = (*answer.monsterlist)[i];
            if (!m.before || !m.after) continue;
            const std::string before = m.before->level.value_or(""), after = m.after->level.value_or("");
            const std::string shown = *h.Text(rows[i] + "/LevelLabel");
            EXPECT_EQ(shown, after == before ? before : "[28E664FF]" + after + "[-]") << rows[i];
        }
    }
    // The captured page's chests as drawn, closed: each shown chest's picture by its colour.
    void CheckChestsDrawn(const EndlessResult::ResultAnswer& answer) {
        qeltest::FrameCapture frame(h);
        ASSERT_TRUE(frame.Capture());
        // The closed chests' body colours as the art draws them.
        const std::map<int, std::array<int, 3>> body{
            {1, {0xe6, 0xd0, 0x3c}}, {2, {0xe6, 0x3c, 0x97}}, {3, {0x43, 0x3c, 0xe6}},
            {4, {0x3c, 0xe6, 0xa6}}};
        for (int i = 0; i < answer.GetTreasureNum(); ++i) {
            const std::string chest =
                std::string(kResult) + "/HeroCatch/Treasure/item" + std::to_string(i) + "/box";
            SCOPED_TRACE(chest);
            const int color = answer.GetTreasureItem(i)->GetBoxColor();
            EXPECT_EQ(*h.SpriteName(chest), "chest0" + std::to_string(color * 2 - 1));
            const auto rect = qeltest::UiProbe::ScreenRect(*h.Find(chest));
            ASSERT_TRUE(rect);
            const eng::Color c = frame.At({rect->x + rect->w * 0.25f, rect->y + rect->h * 0.75f});
            const auto& rgb = body.at(color);
            EXPECT_TRUE(qeltest::Near(c, rgb[0], rgb[1], rgb[2], 16)) << qeltest::Rgb(c);
        }
    }

    // Stage 1-1 lost on time with 5 picks and 1 bonus pick, on to the experience page's retry
    // window with its buttons ready.
    ::testing::AssertionResult LoseToTheRetryWindow() {
        if (auto r = EnterBattle(); !r) return r;
        // The start's own road passes the introduction; from here on it is where the retry
        // leads.
        StubScenes({"Introduction"});
        // Stage 1-1 costs 2 picks: the map's start hands that on, the scene list's does not.
        Qel::PuzzleStartData::s_iUsePickNum = 2;
        // The result's answer carries the account's picks, which the retry window then shows.
        if (!server->Control("POST", "account", {{"status", {{"axe", "5"}, {"axe_plus", "1"}}}})
                 .is_object())
            return ::testing::AssertionFailure() << "the account's picks not set";
        qeltest::TapeBuilder tape(h);
        tape.Dig(60, {1, 1}).Dig(240, {6, 2}).Dig(420, {3, 0}).Dig(540, {5, 1});
        tape.Play(anchor);
        if (auto r = PlayToScorePage(20000); !r) return r;
        EndlessResult* result = Main()->GetResult();
        if (result->GetRank() != Qel::Domain::Hero::ResultRank_Z)
            return ::testing::AssertionFailure() << "the battle was not lost";
        for (int i = 0; i < 5; ++i) StepReading();
        if (auto r = h.Tap(std::string(kScore) + "/Button"); !r) return r;
        if (auto r = Await(
                [&] { return result->GetPhase() == EndlessResult::ResultPhasePage2Wait; },
                "the experience page");
            !r)
            return r;
        for (int i = 0; i < 5; ++i) StepReading();
        return ::testing::AssertionSuccess();
    }
    int anchor = -1;
    std::unique_ptr<qeltest::TapeBuilder> winTape;
};

TEST_F(BattleResultChainTest, ABattleLostOnTimeReportsZAndShowsTheServersAnswer) {
    ASSERT_TRUE(EnterBattle());
    qeltest::TapeBuilder tape(h);
    // The first dig drops a Level1 between two others of its row: a union at once.
    tape.Dig(60, {1, 1}).Dig(240, {6, 2}).Dig(420, {3, 0}).Dig(540, {5, 1});
    ASSERT_TRUE(tape.Errors().empty()) << tape.Errors().front();
    tape.Play(anchor);
    server->ClearLog();
    ASSERT_TRUE(PlayToScorePage(20000));

    EndlessResult& result = *Main()->GetResult();
    EXPECT_EQ(result.GetRank(), Qel::Domain::Hero::ResultRank_Z);
    auto requests = server->Requests();
    // A fresh account is still in the main tutorial, but this battle has no lesson of its own:
    // it reports no tutorial step.
    ASSERT_EQ(server->Paths(), (std::vector<std::string>{"stage_result_reflect"}));
    EXPECT_EQ(requests[0]["code"], "0000");
    const std::string body = requests[0]["json"].get<std::string>();
    EXPECT_EQ(body, result.ReportBody());
    // Roster order (the stage's heroes 1, 19, 19), a loss's zero counts, 92 s of hero time.
    EXPECT_EQ(body, R"({"stageseq":"1000001","score":4,"combo":0,"rank":"Z","time":92,"herolist":")"
                    R"([{\"heroid\":1,\"getratio\":0.0,\"gettreasureratio\":0.0},)"
                    R"({\"heroid\":19,\"getratio\":0.0,\"gettreasureratio\":0.0},)"
                    R"({\"heroid\":19,\"getratio\":0.0,\"gettreasureratio\":0.0}]",)"
                    R"("spawnmonsternum":0,"skillusenum":0,"nutrientBreakNum":0})");
    EXPECT_FALSE(ReportKept()) << "an answered report is kept no longer";

    // The page as the server answered: its final score and no experience or power for a loss.
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"ScoreLabel", "4"}, {"TimeLabel", "01:32"}, {"ComboLabel", "0"},     {"MonsterLabel", "0"},
        {"ExpLabel", "0"},   {"PowerLabel", "0"},    {"MonsterExpLabel", "0"}};
    for (const auto& [label, text] : shown)
        EXPECT_EQ(ScoreText((std::string("Values/") + label).c_str()), text) << label;
    EXPECT_EQ(*h.SpriteName(std::string(kScore) + "/RankSprite"), "clearrank_none");
    ExpectThePageDrawn();
}

// Digs walking the bottom rows call up monsters enough to defeat the stage's three heroes;
// with captures set to "all" the server's answer brings every roster hero back captured.
TEST_F(BattleResultChainTest, ABattleWonByATapeCapturesEveryHeroAndWalksItsPagesToTheMap) {
    StubScenes({"WorldMapNew"});
    ASSERT_TRUE(server->Control("POST", "settings", {{"capture", "all"}, {"treasure", "all"}})
                    .is_object());
    ASSERT_TRUE(WinToTheScorePage());
    EXPECT_LT(eng::Time::FrameCount() - anchor, 1800) << "won within a minute of game time";
    EXPECT_TRUE(winTape->Errors().empty()) << winTape->Errors().front();

    EndlessResult& result = *Main()->GetResult();
    EXPECT_NE(result.GetRank(), Qel::Domain::Hero::ResultRank_Z);
    auto requests = server->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(server->Paths().front(), "stage_result_reflect");
    EXPECT_EQ(requests[0]["code"], "0000");
    const auto body = nlohmann::json::parse(requests[0]["json"].get<std::string>());
    EXPECT_NE(body["rank"], "Z");
    EXPECT_GT(body["spawnmonsternum"].get<int>(), 0) << "a win counts the monsters born";
    EXPECT_FALSE(ReportKept());
    // The page as the server answered: its final score and the rank it settled.
    EXPECT_EQ(ScoreText("Values/ScoreLabel"), std::to_string(body["score"].get<int>()));
    EXPECT_EQ(*h.SpriteName(std::string(kScore) + "/RankSprite"),
              EndlessResult::RankSpriteName(result.GetRank()));
    ExpectThePageDrawn();
    const auto* roster = Qel::Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    ASSERT_EQ(roster->GetNum(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(roster->IsHeroCatch(i)) << "roster hero " << i;

    const auto* answer = result.GetResultAnswer();
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->GetTreasureNum(), 3) << "a treasure for every roster hero";

    // A player touching on walks every page the result has and the battle leaves for the
    // map's next stage; the experience page and the captured page are looked at as drawn
    // as each is reached.
    bool expSeen = false, chestsSeen = false;
    const std::vector<int> phases = TouchThroughThePages([&](int phase) {
        if (phase == EndlessResult::ResultPhasePage2Wait && !expSeen) {
            expSeen = true;
            CheckExperiencePageDrawn(*answer);
        }
        if (phase == EndlessResult::ResultPhaseHeroCatch && !chestsSeen) {
            chestsSeen = true;
            CheckChestsDrawn(*answer);
        }
    });
    ASSERT_EQ(eng::Scenes::ActiveName(), "WorldMapNew") << fmt::format("{}", fmt::join(phases, ","));
    EXPECT_TRUE(expSeen && chestsSeen);
    for (int page :
         {EndlessResult::ResultPhaseExp, EndlessResult::ResultPhasePage2Wait,
          EndlessResult::ResultPhaseScoreFadeOut, EndlessResult::ResultPhaseHeroCatchFadeIn,
          EndlessResult::ResultPhaseHeroCatch, EndlessResult::ResultPhaseItemAnim,
          EndlessResult::ResultPhaseItemWait, EndlessResult::ResultPhaseAchievement,
          EndlessResult::ResultPhaseWait})
        EXPECT_NE(std::find(phases.begin(), phases.end(), page), phases.end()) << "phase " << page;
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispDungeonMenuMode(),
              Qel::DispDungeonMenuMode::NextStage);
}

// A battle lost on time retried from its experience page: the restart goes to the server with
// the battle's own body, the account pays with its bonus picks first, and the next battle's
// introduction loads.
TEST_F(BattleResultChainTest, ALostBattleRetriedPaysWithBonusPicksFirstAndLoadsTheIntroduction) {
    ASSERT_TRUE(LoseToTheRetryWindow());
    const std::string retry = std::string(kResult) + "/Exp/RetryObj";
    EXPECT_EQ(*h.Text(retry + "/RetryPickNowNum"), "6");
    EXPECT_EQ(*h.Text(retry + "/RetryPickUsedNum"), "[00ffff]4");
    {
        // Both buttons are drawn over the window they stand in.
        qeltest::FrameCapture frame(h);
        ASSERT_TRUE(frame.Capture());
        for (const char* button : {"/RetryDecideBtn/Window", "/RetryCanselBtn/Window"})
            EXPECT_TRUE(qeltest::Differs(frame.AtObject(retry + button),
                                         eng::Color::FromBytes(0x20, 0x18, 0x30)))
                << button << " is hidden by the retry window";
    }

    server->ClearLog();
    ASSERT_TRUE(h.Tap(retry + "/RetryDecideBtn"));
    ASSERT_TRUE(Await([] { return eng::Scenes::ActiveName() == "Introduction"; }, "the retry"));
    auto requests = server->Requests();
    ASSERT_EQ(server->Paths(), std::vector<std::string>{"stage_start"});
    EXPECT_EQ(requests[0]["code"], "0000");
    EXPECT_EQ(requests[0]["json"].get<std::string>(),
              R"({"landid":"1","dungeonid":"1","eventid":"0","stageid":"1",)"
              R"("darkstageflg":"0","partyno":"1"})");
    // The bonus pick went first, the other one from the picks.
    const auto account = server->Control("GET", "account");
    const auto& status = account["state"]["status"];
    EXPECT_EQ(status["axe_plus"], "0");
    EXPECT_EQ(status["axe"], "4");
}

struct EventRetry {
    int kind, eventId;
    const char* path;
};
class EventRetryTest : public BattleResultChainTest,
                       public ::testing::WithParamInterface<EventRetry> {};

// The retry of an event battle goes to its event's own start kind with the event in its body.
// The battle lost here is the campaign's first stage, which the server refuses as an event
// stage: the request log tells what was sent.
TEST_P(EventRetryTest, AnEventBattlesRetryUsesItsEventsStartKind) {
    const EventRetry& c = GetParam();
    ASSERT_TRUE(LoseToTheRetryWindow());
    Qel::GlobalVariable::Instance()->SetEventKind(c.kind);
    Qel::PuzzleStartData::EventId = c.eventId;
    server->ClearLog();
    ASSERT_TRUE(h.Tap(std::string(kResult) + "/Exp/RetryObj/RetryDecideBtn"));
    ASSERT_TRUE(Await([&] { return !server->Paths().empty(); }, "the retry's request"));
    auto requests = server->Requests();
    ASSERT_EQ(server->Paths(), std::vector<std::string>{c.path});
    EXPECT_EQ(requests[0]["json"].get<std::string>(),
              R"({"landid":"1","dungeonid":"1","eventid":")" + std::to_string(c.eventId) +
                  R"(","stageid":"1","darkstageflg":"0","partyno":"1"})");
}

INSTANTIATE_TEST_SUITE_P(Events, EventRetryTest,
                         ::testing::Values(EventRetry{7, 101, "guerrilla_start"},
                                           EventRetry{8, 102, "hierarchy_start"}),
                         [](const auto& info) { return std::string(info.param.path); });

// An unreadable answer leaves the report kept behind the error dialog: its Close reloads the
// battle, which goes to the world map, and the next battle's start sends the report first.
TEST_F(BattleResultChainTest, CloseOnAnUnreadableAnswerGoesToTheMapAndTheNextStartSendsFirst) {
    StubScenes({"WorldMapNew"});
    ASSERT_TRUE(
        server->Control("POST", "faults", {{"path", "stage_result_reflect"}, {"kind", "wrong_key"}})
            .is_object());
    ASSERT_TRUE(EnterBattle());
    ASSERT_TRUE(PlayToResult(20000));
    auto view = [] { return Qel::API::View::ApiView::Instance(); };
    ASSERT_TRUE(Await(
        [&] { return view() && view()->Dialog()->IsShown() && !view()->Dialog()->IsFading(); },
        "error dialog"));
    const std::string kept = Main()->GetResult()->ReportBody();
    ASSERT_TRUE(ReportKept());

    // The close the result installs, as the server's error table may offer it for this code.
    view()->Dialog()->OnButtonClose();
    ASSERT_TRUE(Await([] { return eng::Scenes::ActiveName() == "WorldMapNew"; }, "the map"));
    EXPECT_TRUE(ReportKept());

    server->ClearLog();
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    ASSERT_TRUE(
        Await([] { return eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>(); }, "start"));
    eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>()->LoadScene("Puzzle");
    ASSERT_TRUE(Await([] { return eng::Scenes::ActiveName() == "Puzzle"; }, "Puzzle"));
    auto requests = server->Requests();
    ASSERT_EQ(server->Paths(),
              (std::vector<std::string>{"party_list", "stage_result_reflect", "stage_start"}));
    EXPECT_EQ(requests[1]["json"].get<std::string>(), kept);
    EXPECT_EQ(requests[1]["code"], "0000") << "the report was granted before its answer was spoilt";
    EXPECT_FALSE(ReportKept());
}

// The first dungeon's last stage cleared for the first time in a real battle: the account has
// cleared stages 1 to 7, the tape of digs wins stage 8, the result reports it, and the battle
// leaves for the map's next stage, where the store's review question comes before the
// first-clear notices, one for each reward in the order the server gave them.
TEST_F(BattleResultChainTest, AFirstClearOfTheFirstDungeonsLastStageAsksForAReviewThenNotifies) {
    // A first start registers the account; then the server's record of it is moved on to
    // the tutorial's end with stages 1 to 7 cleared, and the client starts again.
    ASSERT_TRUE(h.LoadScene(StandaloneSceneStartupManager::kSceneName));
    ASSERT_TRUE(Await([&] { return h.IsActive("UI Root/SceneButtonCanvas/MainMenu"); }, "login"));
    nlohmann::json clears = nlohmann::json::object();
    for (int stage = 1; stage <= 7; ++stage)
        clears["1_1_" + std::to_string(stage)] = {{"hiscore", 1000}, {"rank", "A"}};
    ASSERT_TRUE(
        server
            ->Control("POST", "account", {{"clears", clears}, {"status", {{"maintutorial", "19"}}}})
            .is_object());
    StartAgain();
    StandaloneSceneStartupPuzzleData stage8;
    stage8.IsUse = true;
    stage8.EventId = 0;
    stage8.StageId = 8;
    StandaloneSceneStartupPuzzleData::SetEntityForTests(stage8);
    std::vector<std::string> opened;
    Qel::API::ApiHooks::Get().openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };

    ASSERT_TRUE(WinToTheScorePage());
    EXPECT_TRUE(winTape->Errors().empty()) << winTape->Errors().front();
    EXPECT_NE(Main()->GetResult()->GetRank(), Qel::Domain::Hero::ResultRank_Z);
    auto requests = server->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(server->Paths().front(), "stage_result_reflect");
    EXPECT_EQ(requests[0]["code"], "0000");
    EXPECT_NE(nlohmann::json::parse(requests[0]["json"].get<std::string>())["rank"], "Z");
    // The stage's first rewards as the server gave them, kept for the map's notice.
    Qel::GlobalVariable& global = *Qel::GlobalVariable::Instance();
    EXPECT_EQ(global.GetSystemData()->GetFirstRewards(), "|7_7002_5_0||3_1_1_0|");
    EXPECT_TRUE(global.CheckLastClearStoreReviewStage());
    // The server keeps the clear by the rank's letters.
    EXPECT_EQ("ResultRank_" + server->Control("GET", "account")["state"]["clears"]["1_1_8"]["rank"]
                                  .get<std::string>(),
              nlohmann::json::parse(requests[0]["json"].get<std::string>())["rank"]);

    TouchThroughThePages();
    ASSERT_EQ(eng::Scenes::ActiveName(), Qel::Dungeon::kSceneName);
    EXPECT_EQ(global.GetDispDungeonMenuMode(), Qel::DispDungeonMenuMode::NextStage);
    // The clear opened the next dungeon: the dungeon list, where the question comes up.
    auto* dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
    ASSERT_TRUE(Await(
        [&] {
            dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
            return dungeons && dungeons->GetState() == Qel::DungeonManager::State::StoreReview;
        },
        "the review question"));
    auto* root = eng::Scenes::ActiveRoot<Qel::Dungeon>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetState(), Qel::Dungeon::State::DungeonSelect);
    auto* notice = eng::FindObjectOfType<Qel::FirstRewardDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetPage(), Qel::FirstRewardDialog::Page::Hidden) << "the question first";
    auto* review = eng::FindObjectOfType<Qel::ReviewDialog>();
    ASSERT_NE(review, nullptr);
    // Yes to the first page, Yes to the store's: the server's store page, once.
    h.TapAt(h.ScreenPointOf(review->YesButton(Qel::ReviewDialog::PageNo1)->Owner()));
    ASSERT_TRUE(
        Await([&] { return review->GetPageCount() == Qel::ReviewDialog::PageNo3; }, "third page"));
    h.Step(2);
    h.TapAt(h.ScreenPointOf(review->YesButton(Qel::ReviewDialog::PageNo3)->Owner()));
    ASSERT_TRUE(Await([&] { return review->IsEnd(); }, "question closed"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], server->Api() + "page/store");

    // The notices follow, the bait first, then the monster.
    ASSERT_TRUE(Await([&] { return notice->GetPage() == Qel::FirstRewardDialog::Page::Get; },
                      "the first notice"));
    EXPECT_EQ(notice->GetNumLabel()->Text(), "×5");
    EXPECT_EQ(global.GetSystemData()->GetFirstRewards(), "") << "cleared as it showed";
    notice->OnClickGetDialogClose();
    ASSERT_TRUE(Await(
        [&] {
            return notice->GetPage() == Qel::FirstRewardDialog::Page::Get &&
                   notice->GetNumLabel()->Text() == "×1";
        },
        "the second notice"));
    notice->OnClickGetDialogClose();
    ASSERT_TRUE(Await([&] { return !notice->IsBusy(); }, "the notices closed"));
    // The next dungeon's entry is listed, marked new.
    ASSERT_FALSE(dungeons->Items().empty());
    EXPECT_EQ(dungeons->Items().front()->GetDungeonID(), "2");
    EXPECT_TRUE(dungeons->Items().front()->IsNew());
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
