// The bingo line check over a table of cards: every count and square list, the complete
// card, squares missing from the answer, the frames a check takes and the rule that only one
// check follows the confirmation answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/BingoCheck.h"

namespace {

using Qel::Bingo::BingoCheck;
using Card = BingoCheck::CardResponse;
using Square = Qel::API::Response::Bingo::BingoSquareResponse;

// Statuses of squareNo 1, 2, ... in order.
Card MakeCard(const std::vector<int>& statuses, int cardId = 7) {
    Card card;
    card.cardId = cardId;
    card.bingoSquares.emplace();
    for (size_t i = 0; i < statuses.size(); ++i) {
        Square sq;
        sq.squareNo = static_cast<int>(i) + 1;
        sq.clearStatus = statuses[i];
        card.bingoSquares->push_back(sq);
    }
    return card;
}

// Runs a whole check at once; returns the frames it takes, Begin included.
int RunCheck(BingoCheck& check, int massNum, const Card& card) {
    if (!check.Begin(card.cardId, massNum, card)) return 0;
    int steps = 1;
    do {
        ++steps;
    } while (!check.Step());
    return steps;
}

std::vector<int> Statuses(int n, std::vector<std::pair<int, int>> set) {
    std::vector<int> s(static_cast<size_t>(n), 0);
    for (auto [pos, status] : set) s[static_cast<size_t>(pos)] = status;
    return s;
}

struct CheckCase {
    std::string name;
    int massNum;
    std::vector<int> statuses;
    int reach, bingo, newBingo;
    std::vector<int> reachIndexes, newBingoIndexes, newReachIndexes;
    bool newClear, complete;
};

TEST(BingoCheckTest, CountsAndListsEveryKindOfLine) {
    const std::vector<CheckCase> cases = {
        {"first row with a new middle square", 25,
         Statuses(25, {{0, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 2}}), 0, 0, 1, {}, {4, 3, 2, 1, 0},
         {}, true, false},
        {"first row all old", 25, Statuses(25, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}), 0, 1,
         0, {}, {}, {}, false, false},
        {"old diagonal one short", 9, Statuses(9, {{0, 2}, {4, 2}}), 1, 0, 0, {8, 4, 0}, {}, {},
         false, false},
        // The centre closes both the middle row and the middle column.
        {"a square on two reach lines", 9, Statuses(9, {{3, 2}, {5, 2}, {1, 2}, {7, 1}}), 2, 0,
         0, {5, 4, 3, 7, 4, 1}, {}, {7, 4, 1}, true, false},
        {"ten squares: side three, square ten on no line", 10,
         Statuses(10, {{0, 2}, {1, 2}, {2, 2}, {9, 1}}), 0, 1, 0, {}, {}, {}, false, false},
        {"all cleared, none new", 9, std::vector<int>(9, 2), 0, 8, 0, {}, {}, {}, false, true},
        {"no squares", 9, {}, 0, 0, 0, {}, {}, {}, false, true},
        {"no card size", 0, {1, 1}, 0, 0, 0, {}, {}, {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BingoCheck check;
        const Card card = MakeCard(c.statuses);
        const Card before = card;
        RunCheck(check, c.massNum, card);
        EXPECT_TRUE(check.IsCheckEnd());
        EXPECT_EQ(check.CheckCardId(), 7);
        EXPECT_EQ(check.GetReachNum(), c.reach);
        EXPECT_EQ(check.GetBingoNum(), c.bingo);
        EXPECT_EQ(check.GetNewBingoNum(), c.newBingo);
        EXPECT_EQ(check.ReachIndexes(), c.reachIndexes);
        EXPECT_EQ(check.NewBingoIndexes(), c.newBingoIndexes);
        EXPECT_EQ(check.NewReachIndexes(), c.newReachIndexes);
        EXPECT_EQ(check.IsExistNewClearSquare(), c.newClear);
        EXPECT_EQ(check.IsComplete(), c.complete);
        EXPECT_EQ(check.ClearStatuses(), c.statuses);
        // The check reads the card and leaves it as it was.
        ASSERT_EQ(card.bingoSquares->size(), before.bingoSquares->size());
        for (size_t i = 0; i < card.bingoSquares->size(); ++i)
            EXPECT_EQ((*card.bingoSquares)[i].clearStatus, (*before.bingoSquares)[i].clearStatus);
    }
}

TEST(BingoCheckTest, MissingSquareCountsAsNotClearedAndLaterSquaresKeepTheirPlaces) {
    // A 3x3 card with every square cleared but square 5 (the centre) missing from the
    // answer: the statuses stay at their squareNo, so no line through the centre is complete.
    Card card = MakeCard(std::vector<int>(9, 2));
    card.bingoSquares->erase(card.bingoSquares->begin() + 4);
    BingoCheck check;
    RunCheck(check, 9, card);
    EXPECT_EQ(check.ClearStatuses(), (std::vector<int>{2, 2, 2, 2, 0, 2, 2, 2, 2}));
    EXPECT_FALSE(check.IsComplete());
    EXPECT_EQ(check.GetBingoNum(), 4);  // the outer rows and columns
    EXPECT_EQ(check.GetReachNum(), 4);  // the middle row and column, both diagonals

    // Duplicates: the first square with a number counts.
    Card dup = MakeCard({2, 0, 0, 0});
    Square extra;
    extra.squareNo = 1;
    extra.clearStatus = 0;
    dup.bingoSquares->push_back(extra);
    RunCheck(check, 4, dup);
    EXPECT_EQ(check.ClearStatuses().front(), 2);
}

TEST(BingoCheckTest, SpreadsOverFramesAndChecksOnceMoreAfterTheAnswer) {
    BingoCheck check;
    // Side 5: the statuses, five values of i and the summary.
    EXPECT_EQ(RunCheck(check, 25, MakeCard(std::vector<int>(25, 0))), 7);
    EXPECT_FALSE(check.IsSecondCheckEnd());

    // Before the answer every check runs afresh.
    const Card firstRowNew = MakeCard(Statuses(9, {{0, 1}, {1, 1}, {2, 1}}));
    RunCheck(check, 9, firstRowNew);
    EXPECT_EQ(check.GetNewBingoNum(), 1);
    EXPECT_FALSE(check.IsUpdated());

    BingoCheck::UpdateResponse answer;
    check.EndBingoUpdateApi(answer);
    EXPECT_TRUE(check.IsUpdated());
    const Card confirmed = MakeCard(Statuses(9, {{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(RunCheck(check, 9, confirmed), 5);
    EXPECT_TRUE(check.IsSecondCheckEnd());
    EXPECT_EQ(check.GetBingoNum(), 1);
    EXPECT_EQ(check.GetNewBingoNum(), 0);

    // Later checks end at once and keep the second check's results.
    EXPECT_FALSE(check.Begin(7, 9, firstRowNew));
    EXPECT_EQ(check.GetBingoNum(), 1);
    EXPECT_EQ(check.GetNewBingoNum(), 0);
    EXPECT_TRUE(check.IsCheckEnd());

    // A failed confirmation stores nothing: checks run afresh again.
    BingoCheck failed;
    failed.EndBingoUpdateApi(std::nullopt);
    EXPECT_FALSE(failed.IsUpdated());
    RunCheck(failed, 9, confirmed);
    RunCheck(failed, 9, firstRowNew);
    EXPECT_EQ(failed.GetNewBingoNum(), 1);
    EXPECT_FALSE(failed.IsSecondCheckEnd());
}

}  // namespace
