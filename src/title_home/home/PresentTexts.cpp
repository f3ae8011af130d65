/*
 * Turns plain values and server answers into the present box's texts and result figures, keeping
 * no state. Item names and the server's number strings are escaped, so color codes in them show as
 * text.
 */
#include "title_home/home/PresentTexts.h"

#include <fmt/format.h>

#include "api/messages/HomeMessages.h"
#include "core/ConvertClass.h"
#include "domain/ItemKindUtility.h"
#include "engine/ui/TextLayout.h"

namespace Qel::PresentTexts {

// The offset is in seconds: with 32400, a limit of 15:00 UTC reads 00:00 of the next day. Seconds
// are cut off, not rounded.
std::string LimitText(const BinaryDateTime& limit, int localOffsetSeconds) {
    const CivilTime w =
        DateTimeOffset::FromUnixMillis(limit.UnixMillis(), localOffsetSeconds).WallClock();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", w.year, w.month, w.day, w.hour, w.minute);
}

// Shows only the largest unit, so 25 hours reads as 1 day. Exactly zero still gives 0 seconds;
// only a negative span gives nullopt.
std::optional<std::string> LeftTimeText(TimeSpan left) {
    if (left.millis < 0) return std::nullopt;
    if (left.Days() > 0) return fmt::format("あと {}日", left.Days());
    if (left.Hours() >= 1) return fmt::format("あと {}時間", left.Hours());
    if (left.Minutes() >= 1) return fmt::format("あと {}分", left.Minutes());
    return fmt::format("あと {}秒", left.Seconds());
}

std::string Title(bool held, std::string_view itemName, std::string_view itemNum) {
    std::string title = held ? std::string(kHoldMark) : std::string();
    title += eng::EscapeColorCodes(itemName);
    title += "×";
    title += eng::EscapeColorCodes(itemNum);
    return title;
}

// A full box is not over: 100 of 100 stays normal, 101 sets overMax.
CountLabel Count(std::string_view presentcnt, int boxMax, int held) {
    const int count = ConvertClass::TryParseInt(std::string(presentcnt));
    return {fmt::format("{}/{} ({})", count, boxMax, held), count > boxMax};
}

Result ResultOf(const API::Response::Home::PresentGetBaseApiResponse& answer, bool single) {
    using Qel::API::Response::Home::ServerPresentItem;
    Result result;
    const int count = answer.itemlist ? static_cast<int>(answer.itemlist->size()) : 0;
    auto name = [&](int i) { return eng::EscapeColorCodes(answer.GetItemName(i).value_or("")); };
    // A single receive with an empty list falls through to the rules for receiving all.
    if (single && count > 0) {
        result.rows.push_back({name(0), std::to_string(answer.GetItemNum(0))});
        const bool monster = answer.GetItemKind(0) == static_cast<int>(ItemKindID::Monster);
        result.received = monster ? answer.GetMonsterPlusValue(0) : answer.GetItemNum(0);
        return result;
    }
    result.notReceived = ConvertClass::TryParseInt(answer.unreceivecnt.value_or(""));
    for (int i = 0; i < count; ++i) {
        const ServerPresentItem& item = (*answer.itemlist)[static_cast<size_t>(i)];
        result.rows.push_back({name(i), "×" + eng::EscapeColorCodes(item.itemnum.value_or(""))});
    }
    result.received = count;
    // Presents left behind take precedence: with no rows and 3 not received, the box-full note is
    // set and the title stays.
    if (result.notReceived >= 1) {
        result.boxFullNote = true;
    } else if (count == 0) {
        result.noItemNote = true;
        result.showTitle = false;
    }
    return result;
}

}  // namespace Qel::PresentTexts
