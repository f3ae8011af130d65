// The bingo card view in the scene's own layout on the screen harness: the card buttons and
// the squares' grid for sides 3, 4 and 5, what a square shows, the sequence's order, waits
// and taps, the confirmation (sent only for new squares, waited for at the end, held under
// the error dialog when it fails), the reward list and the reward dialog.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/InputGate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "events/BingoAnimationGroup.h"
#include "events/BingoCard.h"
#include "events/BingoRewards.h"
#include "events/BingoScene.h"
#include "events/BingoView.h"
#include "masterdata/MasterCsvManager.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "ui/QelButton.h"

namespace qeltest {
namespace {

using namespace Qel::Bingo;
using Kind = ScreenHarness::Kind;
constexpr const char* kView = "OverUIRoot/Camera/BingoPanel/BingoView";
// Turns counted frames into seconds, so the sequence's waits can be compared with the constants of
// BingoAnimationGroup.
constexpr float kFrame = 1.f / 30.f;

// A file that can't be opened gives an empty string, not an error; the failure then shows up where
// the text is used.
std::string ReadSample(const char* name) {
    std::ifstream in(std::string(QEL_SOURCE_DIR "/content/masterdata/") + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One card's state: squareNo 1.. with these statuses (and values, "0" when not given).
std::string CardJson(int cardId, int dataId, const std::vector<int>& statuses,
                     const std::vector<std::string>& values = {}) {
    std::string squares;
    for (size_t i = 0; i < statuses.size(); ++i) {
        if (!squares.empty()) squares += ",";
        // The doubled braces are how fmt writes a plain brace. Squares are numbered from 1, so the
        // status at index i belongs to squareNo i + 1. A value list shorter than the statuses is
        // filled up with "0".
        squares += fmt::format(
            R"({{"dataId":{},"squareNo":{},"no":1,"openKind":{},"value":"{}","clearStatus":{}}})",
            dataId, i + 1, 1, i < values.size() ? values[i] : "0", statuses[i]);
    }
    return fmt::format(R"({{"eventId":103,"cardId":{},"bingoSquares":[{}]}})", cardId, squares);
}

std::string Cards(const std::vector<std::string>& cards) {
    std::string joined;
    for (const auto& c : cards) joined += (joined.empty() ? "" : ",") + c;
    return R"({"bingoCards":[)" + joined + "]}";
}

// The answer to a confirmation: the card's new state and one object for each reward text. Without
// rewards the list is empty but still present.
std::string Update(const std::string& card, const std::vector<std::string>& rewards) {
    std::string list;
    for (const auto& r : rewards)
        list += (list.empty() ? "" : ",") + ("{\"reward\":\"" + r + "\"}");
    return R"({"bingoCard":)" + card + R"(,"bingoRewards":[)" + list + "]}";
}

// What the server makes of a card: each new square, status 1, becomes an old one, status 2. So {2,
// 2, 1, 0} comes back as {2, 2, 2, 0}. The list is taken by value, and the caller's statuses stay
// as they were for the first answer.
std::vector<int> Confirmed(std::vector<int> statuses) {
    for (int& s : statuses)
        if (s == 1) s = 2;
    return statuses;
}

class BingoViewTest : public ::testing::Test {
protected:
    // Fills the tables before a test opens the scene, because the card view is built from them. A
    // load that fails here is fatal, and the test's body is then not run.
    void SetUp() override {
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        auto& tables = Qel::Data::Master::Csv::MasterCsvManager::Instance();
        // A third card of side 5 (square set 9) beside the sample's 3 x 3 and 4 x 4 cards:
        // square 1 has a target of 0, square 3 has no master record, square 13 is free.
        std::string bingo = ReadSample("bingo.csv");
        // The row ties card 3 to event 103 and to square set 9, so the squares added below carry
        // the same 9 in front, and so does the dataId passed to CardJson for this card.
        bingo +=
            "3,103,五目のカード,25,2024/01/01 00:00:00,2035/12/31 23:59:59,9,"
            "2026/04/01 12:00:00,2026/04/01 12:00:00\n";
        std::string squares = ReadSample("bingo_square.csv");
        for (int no = 1; no <= 25; ++no) {
            if (no == 3) continue;
            // Square 13 is the centre of the 5 x 5 card and gets kind 0 with no parameter. The
            // others share kind 16 with a target of 10, apart from square 1 with its 0.
            const int kind = no == 13 ? 0 : 16;
            const std::string param1 = no == 1 ? "0" : "10";
            squares += fmt::format("9,{},1,{},{},,,100,2026/04/01 12:00:00,2026/04/01 12:00:00\n",
                                   no, kind, kind == 0 ? "" : param1);
        }
        std::string rewards = ReadSample("bingo_reward.csv");
        // Two reward rows for card 3. The first holds two entries parted by a bar, the second a
        // single monster, number 78; the reward list test reads both back.
        rewards +=
            "3,1,1,7_1_300|3_12_2,2026/04/01 12:00:00,2026/04/01 12:00:00\n"
            "3,2,12,2_78_1,2026/04/01 12:00:00,2026/04/01 12:00:00\n";
        ASSERT_TRUE(tables.LoadMasterCsvBingo(bingo));
        ASSERT_TRUE(tables.LoadMasterCsvBingoSquare(squares));
        ASSERT_TRUE(tables.LoadMasterCsvBingoReward(rewards));
        // The bingo is the sole open event, so the view can take its cards from no other.
        Events().SetEvents(Infos{{{103, 0}}});
    }
    using Infos = Qel::Domain::Event::EventList::EventInfos;
    static Qel::Domain::Event::EventEntity& Events() {
        return *Qel::Domain::Core::GlobalData::Instance().EventEntity();
    }

    ::testing::AssertionResult Open(const std::string& cards) {
        // The answer is set before the scene loads, so the request finds it. This is the scene
        // with its real view, and a card with something to show may already be playing when Open
        // returns.
        h.Answer(Kind::BingoData, cards);
        if (auto r = h.LoadScene(Qel::BingoScene::kSceneName); !r) return r;
        return h.StepUntil(
            [&] {
                auto* root = eng::Scenes::ActiveRoot<Qel::BingoScene>();
                return root && root->IsOpened();
            },
            300, "opened");
    }
    BingoView* View() {
        eng::GameObject* o = h.Find(kView);
        return o ? o->GetComponent<BingoView>() : nullptr;
    }
    // Dereferences the view, so it may be called only once View() is not null.
    BingoAnimationGroup* Group() { return View()->AnimationGroup(); }
    std::string CardPath(int cardId) {
        return fmt::format("{}/CardGroup/Row/BingoCardItem_{}", kView, cardId);
    }
    // Null while the card has not been built. Cards are found by their cardId, not by their place
    // in the row.
    BingoCardItem* Card(int cardId) {
        eng::GameObject* o = h.Find(CardPath(cardId));
        return o ? o->GetComponent<BingoCardItem>() : nullptr;
    }
    std::string SquarePath(int cardId, int squareNo) {
        return fmt::format("{}/BingoSquareItem_{}", CardPath(cardId), squareNo);
    }
    // Tells whether one named part of a square is active, for example its OpenAnim, BingoAnim or
    // ReachAnim look.
    bool Shown(int cardId, int squareNo, const char* part) {
        return h.IsActive(SquarePath(cardId, squareNo) + "/" + part);
    }
    std::string Parent() { return std::string(kView) + "/Animation/Parent"; }
    // Steps until the sequence has ended (bounded).
    ::testing::AssertionResult Finish() {
        // The sequence may be waiting for the confirmation's answer, so this wait has to let
        // answers come in as well.
        return h.StepUntilWithAnswers([&] { return !Group()->IsPlaying(); }, "sequence ended", 600);
    }
    ScreenHarness h;
};

TEST_F(BingoViewTest, CardButtonsAndTheGridOfEachSide) {
    ASSERT_TRUE(
        Open(Cards({CardJson(1, 1, std::vector<int>(9, 2)), CardJson(2, 2, std::vector<int>(16, 0)),
                    CardJson(3, 9, std::vector<int>(25, 0))})));
    BingoView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CardNum(), 3);
    EXPECT_FALSE(view->BackButton()->IsEnable());
    EXPECT_TRUE(view->NextButton()->IsEnable());

    // Squares of 110 fill the card's 550: scaled up on a card of three or four a side, their
    // own size on one of five.
    struct Row {
        int cardId;
        int side;
        float firstX, firstY;  // square 1, in pitches
        float scale;
    };
    // Side 3: 3 * 110 = 330, so the scale is 550 / 330 = 1.667 and square 1 sits at x = -1 * 110 *
    // 1.667 = -183.3. Side 4 has no centre square, so its first lies one and a half pitches out:
    // 1.5 * 110 * 1.25 = 206.25. Side 5 gives 220 at scale 1.
    for (const Row& row : {Row{1, 3, -1, 1, 550.f / 330.f}, Row{2, 4, -1.5f, 1.5f, 550.f / 440.f},
                           Row{3, 5, -2, 2, 1.f}}) {
        SCOPED_TRACE(row.cardId);
        BingoCardItem* card = Card(row.cardId);
        ASSERT_NE(card, nullptr);
        EXPECT_FLOAT_EQ(card->SquareScale(), row.scale);
        const eng::Vec3 first = card->GetSquarePos(1);
        EXPECT_FLOAT_EQ(first.x, row.firstX * 110.f * row.scale);
        EXPECT_FLOAT_EQ(first.y, row.firstY * 110.f * row.scale);
        // The grid is centred on the card, so the last square mirrors the first in both axes.
        const eng::Vec3 last = card->GetSquarePos(row.side * row.side);
        EXPECT_FLOAT_EQ(last.x, -first.x) << "the last square at the bottom right";
        EXPECT_FLOAT_EQ(last.y, -first.y);
        eng::GameObject* square1 = h.Find(SquarePath(row.cardId, 1));
        ASSERT_NE(square1, nullptr);
        EXPECT_FLOAT_EQ(square1->LocalPosition().x, first.x);
        EXPECT_FLOAT_EQ(square1->LocalScale().x, row.scale);
        EXPECT_EQ(card->SquareCount(), row.side * row.side);
    }
    EXPECT_TRUE(h.IsActive(CardPath(1)));
    EXPECT_FALSE(h.IsActive(CardPath(2))) << "only the shown card is active";

    // A touched square shows its frame and information; a card change resets both.
    const std::string info = std::string(kView) + "/CardGroup/Info";
    ASSERT_TRUE(h.Tap(SquarePath(1, 2)));
    h.Step(2);
    EXPECT_TRUE(view->CardGroup()->IsSquareSelectShown());
    EXPECT_TRUE(h.IsActive(info + "/Select"));
    // The square is cleared, so its target of 1 stands on both sides although its stored value is
    // "0".
    EXPECT_EQ(h.Find(info + "/Select/Progress")->GetComponent<eng::ui::Label>()->Text(), "1/1");

    ASSERT_TRUE(h.Tap(std::string(kView) + "/NextButton"));
    // Waits for both: the new card set up, and no sequence still running that would get in the way
    // of the next tap.
    ASSERT_TRUE(h.StepUntil([&] { return view->IsAnimationSetting() && !Group()->IsPlaying(); }, 60,
                            "second card"));
    EXPECT_EQ(view->CardIndex(), 1);
    EXPECT_FALSE(view->CardGroup()->IsSquareSelectShown());
    EXPECT_TRUE(h.IsActive(info + "/NonSelect"));
    EXPECT_TRUE(h.IsActive(CardPath(2)));
    EXPECT_FALSE(h.IsActive(CardPath(1)));
    EXPECT_TRUE(view->BackButton()->IsEnable());
    EXPECT_TRUE(view->NextButton()->IsEnable());

    ASSERT_TRUE(h.Tap(std::string(kView) + "/NextButton"));
    h.Step(3);
    EXPECT_EQ(view->CardIndex(), 2);
    EXPECT_FALSE(view->NextButton()->IsEnable()) << "the last card";
    // Calls the handler directly, since a disabled button would not pass a tap on. The limit must
    // hold in the handler itself, not just in the button's state.
    view->OnNextCardButton();
    h.Step(3);
    EXPECT_EQ(view->CardIndex(), 2) << "never past the last card";
    ASSERT_TRUE(h.Tap(std::string(kView) + "/BackButton"));
    h.Step(3);
    EXPECT_EQ(view->CardIndex(), 1);
    EXPECT_TRUE(view->NextButton()->IsEnable());
    // The three cards hold only statuses 0 and 2, and a confirmation goes out only for a 1.
    EXPECT_EQ(h.LastSent(Kind::BingoUpdate), std::nullopt) << "no card had a new square";
}

TEST_F(BingoViewTest, OneCardDisablesBothButtons) {
    auto& tables = Qel::Data::Master::Csv::MasterCsvManager::Instance();
    const std::string bingo = ReadSample("bingo.csv");
    // Keeps the table up to and including the line break before card 2. Loading it replaces the
    // three cards from SetUp, which leaves card 1 alone.
    ASSERT_TRUE(tables.LoadMasterCsvBingo(bingo.substr(0, bingo.find("\n2,103") + 1)));
    ASSERT_TRUE(Open(Cards({CardJson(1, 1, std::vector<int>(9, 0))})));
    EXPECT_EQ(View()->CardNum(), 1);
    EXPECT_FALSE(View()->BackButton()->IsEnable());
    EXPECT_FALSE(View()->NextButton()->IsEnable());
}

TEST_F(BingoViewTest, SquaresShowTheirStateAndAPlainOneForAMissingRecord) {
    // Indexes here are squareNo - 1, so index 12 is square 13.
    std::vector<int> statuses(25, 0);
    std::vector<std::string> values(25, "0");
    statuses[1] = 2;   // square 2: cleared
    values[0] = "5";   // square 1: target 0 with progress
    values[3] = "4";   // square 4: 4 of 10
    statuses[12] = 2;  // square 13: the free square
    // Cards 1 and 2 are complete with nothing new, so neither starts a confirmation on the way to
    // card 3.
    const std::string cards =
        Cards({CardJson(1, 1, std::vector<int>(9, 2)), CardJson(2, 2, std::vector<int>(16, 2)),
               CardJson(3, 9, statuses, values)});
    ASSERT_TRUE(Open(cards));
    // Two changes in a row with no step between them; the wait below accepts only the final card.
    View()->OnNextCardButton();
    View()->OnNextCardButton();
    ASSERT_TRUE(
        h.StepUntil([&] { return View()->IsAnimationSetting() && View()->CardIndex() == 2; }, 60,
                    "side-5 card"));
    h.Step(3);
    BingoCardItem* card = Card(3);
    ASSERT_NE(card, nullptr);
    struct Row {
        int squareNo;
        bool checked;
        bool gauge;
        float bar;
    };
    // Square 1 is full because it has progress on a target of 0, and square 2 because it is
    // cleared. Square 4 shows 4 / 10 = 0.4 and square 5 an empty gauge, which is still shown.
    // Square 3 has no record and so no gauge. Square 13 has status 2 and yet shows neither mark
    // nor gauge.
    const Row rows[] = {{1, false, true, 1.f},  {2, true, true, 1.f},  {3, false, false, 0.f},
                        {4, false, true, 0.4f}, {5, false, true, 0.f}, {13, false, false, 0.f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.squareNo);
        // The card's list counts from 0, the squares from 1.
        BingoSquareItem* square = card->Square(row.squareNo - 1);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->IsChecked(), row.checked);
        EXPECT_EQ(square->IsGaugeShown(), row.gauge);
        if (row.gauge) {
            EXPECT_NEAR(square->GaugeValue(), row.bar, 1e-5f);
        }
    }
    // Drawn: the check mark's green on square 2, none on square 4; the gauge's fill.
    FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    const auto check2 = shot.AtObject(SquarePath(3, 2) + "/Check");
    const auto check4 = shot.AtObject(SquarePath(3, 4) + "/Check");
    ASSERT_TRUE(check2);
    EXPECT_GT(check2->g, 0.6f);
    EXPECT_LT(check2->r, 0.4f);
    // The mark is hidden here, so the picture may give no colour at all or that of whatever lies
    // beneath. Either will do as long as it is not the mark's green.
    EXPECT_FALSE(check4 && check4->g > 0.6f && check4->r < 0.4f);
    const auto fill = shot.AtObject(SquarePath(3, 2) + "/Gauge/Fill");
    ASSERT_TRUE(fill);
    EXPECT_GT(fill->g, 0.6f);
    // The free square and the one without a record take no touch.
    const std::string info = std::string(kView) + "/CardGroup/Info";
    for (int no : {13, 3}) {
        ASSERT_TRUE(h.Tap(SquarePath(3, no)));
        h.Step(2);
        // Also holds after the second tap, since neither square may open the information.
        EXPECT_FALSE(h.IsActive(info + "/Select")) << no;
    }
    ASSERT_TRUE(h.Tap(SquarePath(3, 2)));
    h.Step(2);
    // Square 2 has the value "0" but is cleared, so the text shows its target of 10 twice. It also
    // proves that touches work here and that the two squares above refused theirs.
    EXPECT_EQ(h.Find(info + "/Select/Progress")->GetComponent<eng::ui::Label>()->Text(), "10/10");
}

TEST_F(BingoViewTest, SequencePlaysInOrderWithItsWaitsAndTaps) {
    // Square 3 new: row 1 becomes a line, column 3 (3, 6, 9) is one short.
    const std::vector<int> statuses{2, 2, 1, 0, 0, 2, 0, 0, 0};
    // Must be in place before the scene runs, because the sequence sends the confirmation by
    // itself. Its two rewards, 3_11_2 and 5_1_1, make the dialog show two entries.
    h.Answer(Kind::BingoUpdate, Update(CardJson(1, 1, Confirmed(statuses)), {"3_11_2|5_1_1"}));
    // A second holder of the same buttons. It shows at the end that the sequence gives back its
    // own hold and not those of others.
    eng::InputGate::Hold other = eng::InputGate::Take("someone else", eng::InputGate::kMenuButtons);
    h.Answer(Kind::BingoData,
             Cards({CardJson(1, 1, statuses), CardJson(2, 2, std::vector<int>(16, 0))}));
    // Loads the scene without Open, whose wait could run past the first frames of the sequence.
    // The count has to begin on the frame where it starts to play.
    ASSERT_TRUE(h.LoadScene(Qel::BingoScene::kSceneName));
    ASSERT_TRUE(h.StepUntil([&] { return View() && Group()->IsPlaying(); }, 300, "sequence"));
    const auto holders = eng::InputGate::Holders();
    EXPECT_NE(std::find(holders.begin(), holders.end(), BingoAnimationGroup::kHoldName),
              holders.end());
    EXPECT_FALSE(eng::InputGate::IsOpen(eng::InputGate::kMenuButtons));

    // Frame by frame: when each look first shows.
    int frame = 0, open = -1, bingo = -1, bingoScreen = -1, reach = -1, reachScreen = -1,
        reachEnd = -1;
    // Keeps the first frame on which a look is seen; -1 means not seen yet, and later calls change
    // nothing.
    auto mark = [&](int& at, bool now) {
        if (at < 0 && now) at = frame;
    };
    auto observe = [&] {
        mark(open, Shown(1, 3, "OpenAnim"));
        mark(bingo, Shown(1, 1, "BingoAnim") && Shown(1, 3, "BingoAnim"));
        mark(bingoScreen, h.IsActive(Parent() + "/Bingo"));
        mark(reach, Shown(1, 9, "ReachAnim") && Shown(1, 6, "ReachAnim"));
        mark(reachScreen, h.IsActive(Parent() + "/Reach"));
        // The reach screen is hidden before it appears too, so its end counts only once it has
        // been seen.
        if (reachScreen >= 0) mark(reachEnd, !h.IsActive(Parent() + "/Reach"));
    };
    // Looks before it steps, so frame 0 is the state in which the sequence was found playing. It
    // stops without a further step on the frame that shows the bingo screen.
    for (; frame < 200 && bingoScreen < 0; ++frame) {
        observe();
        if (bingoScreen < 0) h.Step(1);
    }
    ASSERT_GE(bingoScreen, 0);
    // The new square opens at once, on the first frame looked at.
    EXPECT_EQ(open, 0);
    // Squares 6 and 4 lie outside row 1, the one line completed here.
    EXPECT_FALSE(Shown(1, 6, "BingoAnim")) << "only the new line's squares";
    EXPECT_FALSE(Shown(1, 4, "BingoAnim"));
    h.Step(20);
    EXPECT_TRUE(Group()->IsWaitingTap()) << "the bingo screen waits for a tap";
    EXPECT_EQ(reach, -1);
    // The update went out as the squares opened; while its answer is out the request's input
    // hold swallows a tap, as it would a player's, and on a busy machine it can still be out.
    ASSERT_TRUE(h.StepUntilAnswered());
    ASSERT_TRUE(h.Tap(Parent() + "/Screen"));
    // Makes up for the 20 steps taken above without looking. Steps spent waiting for the answer
    // are not counted, which does no harm: each gap measured below lies wholly before or wholly
    // after this pause.
    frame += 20;
    for (; frame < 400 && reachEnd < 0; ++frame) {
        // Here the step comes first, so that the tap can take effect before the first look.
        h.Step(1);
        observe();
    }
    ASSERT_GE(reachEnd, 0);
    EXPECT_FALSE(h.IsActive(Parent() + "/Bingo"));
    // One line is a square short, column 3, so the single clip plays and not the multi one.
    EXPECT_EQ(Group()->ReachClip(), "ReachSingle");
    auto seconds = [](int frames) { return static_cast<float>(frames) * kFrame; };
    // The gaps are whole frames while the waits are seconds, so each may be off by a frame; the
    // half on top absorbs rounding.
    EXPECT_NEAR(seconds(bingo - open), BingoAnimationGroup::kOpenWait, 1.5f * kFrame);
    EXPECT_NEAR(seconds(bingoScreen - bingo), BingoAnimationGroup::kLineWait, 1.5f * kFrame);
    EXPECT_NEAR(seconds(reachScreen - reach), BingoAnimationGroup::kLineWait, 1.5f * kFrame);
    EXPECT_NEAR(seconds(reachEnd - reachScreen), BingoAnimationGroup::kReachScreenWait,
                1.5f * kFrame);
    EXPECT_TRUE(Shown(1, 9, "ReachAnim")) << "reach looks stay after the screen";

    // The update and the dialog: one entry per tap.
    const std::string dialog = Parent() + "/Dialog";
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return h.IsActive(dialog); }, "reward dialog", 300));
    const auto sent = h.LastSent(Kind::BingoUpdate);
    ASSERT_TRUE(sent.has_value());
    EXPECT_NE(sent->Json().find(R"("cardId":1)"), std::string::npos);
    auto* rewards = h.Find(dialog)->GetComponent<BingoRewardDialogGroup>();
    // The dialog is active before its first entry is ready for a tap, and a tap sent too early
    // might not count.
    ASSERT_TRUE(h.StepUntil([&] { return rewards->IsWaitingTap(); }, 30, "first entry"));
    EXPECT_EQ(rewards->Title(), "ビンゴ報酬");
    EXPECT_EQ(rewards->Num(), "× 2");
    {
        // Drawn over the card: the dialog's window, with no flash over it.
        FrameCapture shot(h);
        ASSERT_TRUE(shot.Capture());
        const auto window = shot.AtObject(dialog + "/Window");
        ASSERT_TRUE(window);
        EXPECT_TRUE(Near(*window, 0x2a, 0x2d, 0x3c, 24)) << Rgb(*window);
    }
    const auto* state = Events().GetEvent(103)->GetBingoCardResponse(1);
    // Index 2 is square 3, sent as 1 and now stored as 2 from the answer.
    EXPECT_EQ((*state->bingoSquares)[2].clearStatus, 2) << "the confirmed state";
    ASSERT_TRUE(h.Tap(dialog + "/Button"));
    // The first entry waits for a tap as well, so waiting alone would be true too soon. The count
    // "× 1" tells the second entry apart.
    ASSERT_TRUE(h.StepUntil([&] { return rewards->IsWaitingTap() && rewards->Num() == "× 1"; }, 60,
                            "second entry"));
    ASSERT_TRUE(h.Tap(dialog + "/Button"));
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(h.IsActive(dialog));
    EXPECT_FALSE(h.IsActive(Parent()));
    // One change of entry: five steps up to full white, then four steps down to 0. A flash before
    // the first entry or after the last would make the log longer than nine.
    const std::vector<float> flash{0.01f, 0.04f, 0.13f, 0.40f, 1.f, 0.7f, 0.4f, 0.1f, 0.f};
    ASSERT_EQ(rewards->FlashLog().size(), flash.size()) << "a flash only between the entries";
    for (size_t i = 0; i < flash.size(); ++i) EXPECT_NEAR(rewards->FlashLog()[i], flash[i], 1e-5f);
    const auto after = eng::InputGate::Holders();
    EXPECT_EQ(std::find(after.begin(), after.end(), BingoAnimationGroup::kHoldName), after.end());
    // The gate opens only when the last holder lets go, so it is still shut here and opens after
    // the release below.
    EXPECT_FALSE(eng::InputGate::IsOpen(eng::InputGate::kMenuButtons)) << "the other hold stays";
    other.Release();
    EXPECT_TRUE(eng::InputGate::IsOpen(eng::InputGate::kMenuButtons));

    // Back to the card later: its answer is stored, so nothing is sent again.
    const auto before = h.SentPaths();
    const auto updates = std::count(before.begin(), before.end(), "bingo_update");
    // Leaves for card 2, which has no new square and sends nothing, and comes back to card 1, now
    // stored with status 2 throughout its cleared squares.
    View()->OnNextCardButton();
    h.Step(5);
    View()->OnBackCardButton();
    ASSERT_TRUE(h.StepUntil([&] { return View()->IsAnimationSetting(); }, 60, "back"));
    ASSERT_TRUE(Finish());
    const auto paths = h.SentPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "bingo_update"), updates);
}

TEST_F(BingoViewTest, ReachScreensAndAnUpdateWithoutRewards) {
    struct Row {
        const char* name;
        std::vector<int> statuses;
        bool screen;
        const char* clip;
        const char* label;
        std::vector<int> reachSquares;
    };
    // In the first row squares 1 and 2 wait for 3, and squares 1 and 4 wait for 7, which gives the
    // five squares listed. The label counts both reach lines although only one is new. In the
    // second row nothing is new, so the clip stays empty and no label is read.
    const Row rows[] = {
        // Row 1 one short (old) and column 1 one short with square 4 new: "× 2".
        {"two reach lines, one new",
         {2, 2, 0, 1, 0, 0, 0, 0, 0},
         true,
         "ReachMulti",
         "× 2",
         {1, 2, 3, 4, 7}},
        // Nothing new: the squares animate, no screen, nothing sent.
        {"old reach only", {2, 2, 0, 0, 0, 0, 0, 0, 0}, false, "", "", {1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool news = std::count(row.statuses.begin(), row.statuses.end(), 1) > 0;
        if (news) h.Answer(Kind::BingoUpdate, Update(CardJson(1, 1, Confirmed(row.statuses)), {}));
        // The harness keeps its list of sent requests over both rows, so each row compares the
        // counts before and after its own run.
        const auto sentBefore = h.SentPaths();
        ASSERT_TRUE(Open(Cards({CardJson(1, 1, row.statuses)})));
        bool screenSeen = false, dialogSeen = false;
        ASSERT_TRUE(h.StepUntilWithAnswers(
            [&] {
                // The screens come and go while the sequence runs, so each step adds to the flags;
                // a look at the end would find both hidden.
                screenSeen = screenSeen || h.IsActive(Parent() + "/Reach");
                dialogSeen = dialogSeen || h.IsActive(Parent() + "/Dialog");
                return !Group()->IsPlaying();
            },
            "sequence ended", 600));
        EXPECT_EQ(screenSeen, row.screen);
        EXPECT_FALSE(dialogSeen) << "no rewards, no dialog";
        EXPECT_EQ(Group()->ReachClip(), row.clip);
        if (row.screen) {
            EXPECT_EQ(h.Find(Parent() + "/Reach/Num")->GetComponent<eng::ui::Label>()->Text(),
                      row.label);
        }
        for (int no : row.reachSquares) EXPECT_TRUE(Shown(1, no, "ReachAnim")) << no;
        // Square 5 is on neither line in either row.
        EXPECT_FALSE(Shown(1, 5, "ReachAnim"));
        const auto sentAfter = h.SentPaths();
        EXPECT_EQ(std::count(sentAfter.begin(), sentAfter.end(), "bingo_update") -
                      std::count(sentBefore.begin(), sentBefore.end(), "bingo_update"),
                  news ? 1 : 0);
        if (news) {
            const auto* state = Events().GetEvent(103)->GetBingoCardResponse(1);
            // Index 3 is square 4, the new one. Its state is stored even though there was no
            // reward to show.
            EXPECT_EQ((*state->bingoSquares)[3].clearStatus, 2) << "updated without a dialog";
        }
    }
}

TEST_F(BingoViewTest, FailedUpdateHoldsTheLastStepUnderTheErrorDialogUntilRetry) {
    // One new square and neither a bingo nor a reach line, so after the opening nothing but the
    // answer can hold the sequence.
    const std::vector<int> statuses{1, 0, 0, 0, 0, 0, 0, 0, 0};
    h.Lose(Kind::BingoUpdate);
    ASSERT_TRUE(Open(Cards({CardJson(1, 1, statuses)})));
    auto* api = Qel::API::View::ApiView::Instance();
    ASSERT_TRUE(h.StepUntilWithAnswers(
        [&] {
            // The checks run from left to right, so a dialog that does not exist yet is never
            // asked whether it is shown.
            return api && api->Dialog() && api->Dialog()->IsShown() && Group()->IsWaitingAnswer();
        },
        "error dialog over the waiting sequence", 300));
    // Thirty more frames, a second at 30 a frame count, show that the wait doesn't run out by
    // itself.
    h.Step(30);
    EXPECT_TRUE(Group()->IsPlaying());
    EXPECT_TRUE(h.IsActive(Parent()));
    // The dialog sits above the sequence's screen and takes the touches.
    const auto* parentPanel = h.Find(Parent())->GetComponent<eng::ui::Panel>();
    const auto* dialogPanel = api->Dialog()->Owner().GetComponentInChildren<eng::ui::Panel>(true);
    ASSERT_TRUE(parentPanel && dialogPanel);
    // The sequence's screen stays active during the wait. With a lower depth the error dialog
    // could not be tapped and the player would be stuck.
    EXPECT_GT(dialogPanel->Depth(), parentPanel->Depth());

    // The new answer has to be set before the tap, because the retry sends the same request again.
    h.Answer(Kind::BingoUpdate, Update(CardJson(1, 1, Confirmed(statuses)), {}));
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Finish());
    EXPECT_EQ((*Events().GetEvent(103)->GetBingoCardResponse(1)->bingoSquares)[0].clearStatus, 2);
}

TEST_F(BingoViewTest, RewardListRowsSlotsAndBlockColours) {
    // Card 1 (3 x 3) all cleared and confirmed: eight lines reach all three rows.
    ASSERT_TRUE(
        Open(Cards({CardJson(1, 1, std::vector<int>(9, 2)), CardJson(2, 2, std::vector<int>(16, 0)),
                    CardJson(3, 9, std::vector<int>(25, 0))})));
    ASSERT_TRUE(h.Tap(std::string(kView) + "/Reward/Button"));
    h.Step(2);
    ASSERT_TRUE(View()->IsRewardCheckDisplay());
    BingoRewardCheckView* list = View()->RewardCheckView();
    ASSERT_EQ(list->RowCount(), 3);
    // A 3 x 3 card has 3 rows, 3 columns and 2 diagonals; all eight are complete, so each reward
    // row counts as reached.
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(list->Row(j)->IsClose()) << j;
    View()->HideRewardCheck();
    EXPECT_FALSE(View()->IsRewardCheckDisplay());

    // The side-5 card, no line: two rows, neither reached, the third row left hidden.
    View()->OnNextCardButton();
    View()->OnNextCardButton();
    // Waits for the index as well, since the view may still report the card it is leaving as set
    // up.
    ASSERT_TRUE(
        h.StepUntil([&] { return View()->CardIndex() == 2 && View()->IsAnimationSetting(); }, 60,
                    "side-5 card"));
    ASSERT_TRUE(Finish());
    View()->OnRewardCheckButton();
    ASSERT_TRUE(View()->IsRewardCheckDisplay());
    // Card 3 has two reward rows in the table. The third object stays from card 1 and must be
    // hidden, or it would show that card's reward.
    EXPECT_FALSE(h.IsActive(std::string(kView) + "/RewardCheck/Rows/BingoRewardGroupItem_2"));
    EXPECT_FALSE(list->Row(0)->IsClose());
    BingoRewardGroupItem* row = list->Row(0);
    // A row always has its 12 slots here: two filled from 7_1_300 and 3_12_2, and ten left empty.
    ASSERT_EQ(row->ItemCount(), 12);
    EXPECT_EQ(row->Item(0)->InfoText(), "× 300");
    EXPECT_EQ(row->Item(1)->InfoText(), "× 2");
    EXPECT_EQ(row->Item(1)->ItemKind(), 3);
    // Empty slots are darkened and report kind -1, so nothing from an earlier card can linger in
    // them.
    for (int e = 2; e < 12; ++e) {
        const eng::Color c = row->Item(e)->WindowColor();
        EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}), (std::vector<float>{0, 0, 0, 0.4f}))
            << e;
        EXPECT_EQ(row->Item(e)->ItemKind(), -1);
    }
    // Monster 78 has block level 3; a slot without a monster shows no block.
    EXPECT_EQ(list->Row(1)->Item(0)->BlockSprite(), "name_Square_red");
    // An empty slot and, below, a filled one whose reward is no monster both give an empty name,
    // not the white fallback block.
    EXPECT_EQ(list->Row(1)->Item(1)->BlockSprite(), "");
    EXPECT_EQ(row->Item(0)->BlockSprite(), "");
}

}  // namespace
}  // namespace qeltest
