// The line check of one bingo card: from the squares' clear statuses it counts the rows,
// columns and both diagonals that are complete or one square short, keeps apart the lines
// that hold a newly cleared square, lists the squares of each kind of line and tells whether
// the card is complete. It never changes the card.
//
// The work is spread over frames: Begin reads the statuses, each Step walks one row and
// column (and the diagonals at the two ends), the last Step writes the summary. StartCheck
// is the same as a routine, for the card view.
#pragma once

#include <optional>
#include <vector>

#include "api/messages/MissionMessages.h"
#include "api/records/EventRecords.h"
#include "engine/Routine.h"
#include "masterdata/MasterCsvBingoRecord.h"

namespace Qel::Bingo {

class BingoCheck {
public:
    using CardRecord = Data::Master::Csv::MasterCsvBingoRecord;
    using CardResponse = API::Response::Bingo::BingoCardResponse;
    using UpdateResponse = API::Response::Bingo::BingoUpdateApiResponse;

    eng::Routine StartCheck(const CardRecord& bingorecord, const CardResponse& bingoCard);

    // Starts a check of a card of massNum squares; false when the second check after the
    // confirmation answer is already done, so the earlier results stand.
    bool Begin(int cardId, int massNum, const CardResponse& bingoCard);
    // One frame's work; true once the check has ended.
    bool Step();

    // Stores the confirmation answer; nothing (a failed request) leaves none stored.
    void EndBingoUpdateApi(std::optional<UpdateResponse> response);

    bool IsExistNewClearSquare() const { return isExistNewClearSquare_; }
    bool IsExistNewBingo() const { return newBingoLineNum_ > 0; }
    bool IsExistReach() const { return reachLineNum_ > 0; }
    bool IsExistNewReach() const { return !newReachIndexes_.empty(); }
    int GetReachNum() const { return reachLineNum_; }
    int GetBingoNum() const { return bingoLineNum_; }
    int GetNewBingoNum() const { return newBingoLineNum_; }
    bool IsNewBingoIndex(int index) const;
    bool IsReachIndex(int index) const;
    bool IsComplete() const { return isComplete_; }
    bool IsCheckEnd() const { return isCheckEnd_; }
    bool IsSecondCheckEnd() const { return isSecondCheckEnd_; }
    int CheckCardId() const { return checkCardId_; }
    bool IsUpdated() const { return bingoUpdateResponse_.has_value(); }
    const std::optional<UpdateResponse>& BingoUpdateResponse() const { return bingoUpdateResponse_; }

    const std::vector<int>& ClearStatuses() const { return clearStatuses_; }
    const std::vector<int>& ReachIndexes() const { return reachIndexes_; }
    const std::vector<int>& NewBingoIndexes() const { return newBingoIndexes_; }
    const std::vector<int>& NewReachIndexes() const { return newReachIndexes_; }

private:
    enum class Dir { Right, Down, DownLeft, DownRight };
    struct Line {
        int checkCount = 0;
        int clearCount = 0;
        int newClearCount = 0;
    };
    void Walk(int k, Dir dir, Line& line);
    void AddReachOfBingoNum(const Line& line);
    void WalkLine(int k, Dir dir);
    void LogSummary() const;

    std::vector<int> clearStatuses_;
    std::vector<int> reachIndexes_;
    std::vector<int> newBingoIndexes_;
    std::vector<int> newReachIndexes_;
    int reachLineNum_ = 0;
    int bingoLineNum_ = 0;
    int newBingoLineNum_ = 0;
    bool isExistNewClearSquare_ = false;
    std::optional<UpdateResponse> bingoUpdateResponse_;
    int checkCardId_ = 0;
    bool isCheckEnd_ = false;
    bool isSecondCheckEnd_ = false;
    bool isComplete_ = false;
    int lineNum_ = 0;
    int nextLine_ = 0;  // the next value of i to walk; lineNum_ means the summary is next
};

}  // namespace Qel::Bingo
