/*
 * Splits reward texts into their entries, for hierarchy and bingo rewards alike, and invokes the
 * parser macro once for each kind the header declares.
 */
#include "api/messages/MissionMessages.h"

namespace Qel::API::Response::Mission {

std::vector<std::string> SplitRewardEntries(std::string_view reward) {
    std::vector<std::string> entries;
    size_t start = 0;
    // The <= admits start == size, reached after a closing bar. "a||b|" gives "a" and "b": the
    // empty stretches at 2 and 5 add nothing, and the missing bar ends the loop.
    while (start <= reward.size()) {
        const size_t bar = reward.find('|', start);
        const size_t end = bar == std::string_view::npos ? reward.size() : bar;
        if (end > start) entries.emplace_back(reward.substr(start, end - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return entries;
}

}  // namespace Qel::API::Response::Mission

namespace Qel::API::Controller {

// The answer parsers of this family's kinds.
QEL_API_KIND_PARSER(MissionData);
QEL_API_KIND_PARSER(MissionGet);
QEL_API_KIND_PARSER(MissionGetAll);
QEL_API_KIND_PARSER(MissionGetElseall);
QEL_API_KIND_PARSER(HierarchyRankingNear);
QEL_API_KIND_PARSER(HierarchyRankingTop);
QEL_API_KIND_PARSER(HierarchyRankingPrev);
QEL_API_KIND_PARSER(HierarchyRankingNext);
QEL_API_KIND_PARSER(HierarchyRewardInfo);
QEL_API_KIND_PARSER(BingoData);
QEL_API_KIND_PARSER(BingoUpdate);

}  // namespace Qel::API::Controller
