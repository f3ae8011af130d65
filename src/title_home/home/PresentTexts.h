// The texts of a present row and of the count label, apart from the widgets so their rules
// (local-time limit, remaining time, held mark over server text) are testable alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"

namespace Qel::API::Response::Home {
struct PresentGetBaseApiResponse;
}

namespace Qel::PresentTexts {

// The held mark that starts a temporarily held present's title.
inline constexpr std::string_view kHoldMark = "[ff0000ff]【一時保持】[-]";

// The limit written "yyyy-MM-dd HH:mm" at the device's offset. Every kind holds UTC ticks
// (an unspecified one counts as UTC).
std::string LimitText(const BinaryDateTime& limit, int localOffsetSeconds);

// "あと 1日", "あと 5時間", "あと 59分", "あと 30秒"; nothing once the limit has passed.
// A negative span is tested first: an overdue present never reads "あと 0秒".
std::optional<std::string> LeftTimeText(TimeSpan left);

// The row title: the held mark when held, then the item name and count; the name comes from
// the tables or the server, so it is printed as typed, never as colour codes.
std::string Title(bool held, std::string_view itemName, std::string_view itemNum);

// "{presentcnt}/{presentBoxMax} ({held})"; red when the count is over the maximum.
struct CountLabel {
    std::string text;
    bool overMax = false;
};
CountLabel Count(std::string_view presentcnt, int boxMax, int held);

// What the result dialog shows for a receive answer.
struct ResultRow {
    std::string title, label;
};
struct Result {
    std::vector<ResultRow> rows;
    bool showTitle = true;
    bool boxFullNote = false;  // some presents were refused
    bool noItemNote = false;   // nothing received and nothing refused
    int received = 0;
    int notReceived = 0;
};
// single: the answer of one present, whose item shows its count as a plain number. A single
// answer without items (its present was refused) is shown as a receive-all answer is.
Result ResultOf(const API::Response::Home::PresentGetBaseApiResponse& answer, bool single);

}  // namespace Qel::PresentTexts
