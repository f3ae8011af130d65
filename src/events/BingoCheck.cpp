/*
 * Works out which lines of a bingo card are complete or one square short, and which of them
 * contain newly cleared squares. Begin copies the statuses and resets the results, Step walks a
 * few lines per call, and Walk and AddReachOfBingoNum turn each line into square lists and line
 * counts. Results are final only after Step has returned true. A stored confirmation answer
 * permits one more full check, after which Begin refuses to run and the results stay as they are.
 */
#include "events/BingoCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"

namespace Qel::Bingo {

eng::Routine BingoCheck::StartCheck(const CardRecord& bingorecord, const CardResponse& bingoCard) {
    if (!Begin(bingorecord.cardId, bingorecord.massNum, bingoCard)) co_return;
    // Waits a frame before each Step, so a card of side 5 takes six frames: five for the lines and
    // one for the summary. When Begin refuses, the routine ends without a wait.
    do {
        co_await eng::NextFrame{};
    } while (!Step());
}

bool BingoCheck::Begin(int cardId, int massNum, const CardResponse& bingoCard) {
    // With no answer stored, each call runs a fresh check. With one stored, checks run until one
    // reaches its end, and later calls return false before touching any result.
    if (!IsUpdated()) {
        isSecondCheckEnd_ = false;
    } else if (isSecondCheckEnd_) {
        return false;
    }
    eng::Log::Info("BingoCheck StartCheck()");
    isCheckEnd_ = false;
    clearStatuses_.clear();
    reachIndexes_.clear();
    newBingoIndexes_.clear();
    newReachIndexes_.clear();
    reachLineNum_ = bingoLineNum_ = newBingoLineNum_ = 0;
    isExistNewClearSquare_ = false;
    checkCardId_ = cardId;
    isComplete_ = false;
    lineNum_ = massNum > 0 ? static_cast<int>(std::sqrt(static_cast<double>(massNum))) : 0;
    // Fix the floating square root for large perfect squares.
    while (lineNum_ > 0 && lineNum_ * lineNum_ > massNum) --lineNum_;
    while ((lineNum_ + 1) * (lineNum_ + 1) <= massNum) ++lineNum_;

    // Statuses are indexed by squareNo, so a square missing from the answer counts as not
    // cleared and the squares after it keep their places. Numbers past the card's size
    // (when it is larger than the list) are not read.
    static const std::vector<API::Response::Bingo::BingoSquareResponse> kNone;
    const auto& squares = bingoCard.bingoSquares ? *bingoCard.bingoSquares : kNone;
    int n = static_cast<int>(squares.size());
    for (const auto& sq : squares) {
        // Example: a card of 25 whose answer lacks square 7 lists 24 squares, but number 25 raises
        // n to 25. Index 6 then keeps its initial 0.
        if (sq.squareNo > n && sq.squareNo <= std::max(massNum, n)) n = sq.squareNo;
    }
    clearStatuses_.assign(static_cast<size_t>(n), 0);
    std::vector<bool> seen(static_cast<size_t>(n), false);
    for (const auto& sq : squares) {
        const int k = sq.squareNo - 1;
        if (k < 0 || k >= n || seen[static_cast<size_t>(k)]) continue;  // first one counts
        seen[static_cast<size_t>(k)] = true;
        clearStatuses_[static_cast<size_t>(k)] = sq.clearStatus;
    }
    isComplete_ = std::all_of(clearStatuses_.begin(), clearStatuses_.end(),
                              [](int s) { return s > 0; });
    nextLine_ = 0;
    return true;
}

bool BingoCheck::Step() {
    // Further calls after the end change nothing and write no second summary.
    if (isCheckEnd_) return true;
    if (nextLine_ < lineNum_) {
        const int i = nextLine_++;
        // Row i starts at index i * lineNum_ and column i at index i. On a card of side 5, row 2
        // starts at 10 and column 2 at 2.
        WalkLine(i * lineNum_, Dir::Right);
        WalkLine(i, Dir::Down);
        // Both diagonal directions are tried from each top corner. On a card of side 5, DownLeft
        // from index 0 stops after one square and is too short to count, while DownRight runs
        // through 0, 6, 12, 18 and 24.
        if (i == 0 || i == lineNum_ - 1) {
            WalkLine(i, Dir::DownLeft);
            WalkLine(i, Dir::DownRight);
        }
        return false;
    }
    LogSummary();
    isCheckEnd_ = true;
    // A check that ends with an answer stored counts as the second one, which makes the next Begin
    // refuse.
    if (IsUpdated()) isSecondCheckEnd_ = true;
    return true;
}

void BingoCheck::WalkLine(int k, Dir dir) {
    Line line;
    Walk(k, dir, line);
    AddReachOfBingoNum(line);
}

// Recurses to the end of the line before listing anything, since a square's list depends on the
// totals of the whole line. A line that runs past the statuses stays short and is not listed. Step
// calls this only while lineNum_ is above 0, so the divisions below are valid.
void BingoCheck::Walk(int k, Dir dir, Line& line) {
    if (k >= static_cast<int>(clearStatuses_.size()) || line.checkCount >= lineNum_) return;
    const int status = clearStatuses_[static_cast<size_t>(k)];
    // Any positive status is cleared; exactly 1 is also newly cleared.
    if (status > 0) ++line.clearCount;
    if (status == 1) ++line.newClearCount;
    ++line.checkCount;

    const bool lastRow = k / lineNum_ == lineNum_ - 1;
    const bool firstCol = k % lineNum_ == 0;
    const bool lastCol = k % lineNum_ == lineNum_ - 1;
    std::optional<int> next;
    switch (dir) {
        case Dir::Right:
            if (!lastCol) next = k + 1;
            break;
        case Dir::Down:
            if (!lastRow) next = k + lineNum_;
            break;
        case Dir::DownLeft:
            if (!lastRow && !firstCol) next = k + lineNum_ - 1;
            break;
        case Dir::DownRight:
            if (!lastRow && !lastCol) next = k + lineNum_ + 1;
            break;
    }
    if (next) Walk(*next, dir, line);

    // The counters now hold the whole line, so its squares are listed last to first.
    if (line.checkCount != lineNum_) return;
    // On a side of 5, four cleared squares put all five indexes in the reach list, and also in the
    // new one if any of the four has status 1. A square on two such lines is listed twice, so list
    // sizes are not counts of distinct squares.
    if (line.checkCount == line.clearCount + 1) {
        reachIndexes_.push_back(k);
        if (line.newClearCount > 0) newReachIndexes_.push_back(k);
    } else if (line.checkCount == line.clearCount && line.newClearCount > 0) {
        newBingoIndexes_.push_back(k);
    }
}

void BingoCheck::AddReachOfBingoNum(const Line& line) {
    if (line.checkCount == lineNum_) {
        if (line.checkCount == line.clearCount + 1) {
            ++reachLineNum_;
        } else if (line.checkCount == line.clearCount) {
            // A full line without new squares is an older bingo and has nothing new to report; one
            // with a new square counts as a new bingo instead.
            if (line.newClearCount == 0) {
                ++bingoLineNum_;
                return;
            }
            ++newBingoLineNum_;
        }
    }
    // Reached by unfinished and short lines too, so a new square is noticed even when it completes
    // nothing.
    if (line.newClearCount > 0) isExistNewClearSquare_ = true;
}

bool BingoCheck::IsNewBingoIndex(int index) const {
    return std::find(newBingoIndexes_.begin(), newBingoIndexes_.end(), index) !=
           newBingoIndexes_.end();
}

bool BingoCheck::IsReachIndex(int index) const {
    return std::find(reachIndexes_.begin(), reachIndexes_.end(), index) != reachIndexes_.end();
}

// Passing no value also removes an earlier answer, after which the next Begin starts again as a
// first check.
void BingoCheck::EndBingoUpdateApi(std::optional<UpdateResponse> response) {
    bingoUpdateResponse_ = std::move(response);
}

// The first three figures count lines and the rest are list sizes; the last one covers squares of
// new bingo lines only. The breakdowns print the list position followed by the zero-based square
// index, and empty lists are left out.
void BingoCheck::LogSummary() const {
    eng::Log::Info(fmt::format(
        "##### ビンゴのチェック結果\nリーチのライン数 : {}\nビンゴのライン数 : {}\n"
        "新規ビンゴのライン数 : {}\nリーチのマス数 : {}\n新規リーチのマス数 : {}\n"
        "ビンゴのマス数 : {}\n",
        reachLineNum_, bingoLineNum_, newBingoLineNum_, reachIndexes_.size(),
        newReachIndexes_.size(), newBingoIndexes_.size()));
    const auto breakdown = [](const char* heading, const std::vector<int>& list) {
        if (list.empty()) return;
        std::string text = heading;
        for (size_t i = 0; i < list.size(); ++i) text += fmt::format("{} ; {}\n", i, list[i]);
        eng::Log::Info(text);
    };
    breakdown("リーチマスの内訳\n", reachIndexes_);
    breakdown("新規リーチマスの内訳\n", newReachIndexes_);
    breakdown("ビンゴマスの内訳\n", newBingoIndexes_);
}

}  // namespace Qel::Bingo
