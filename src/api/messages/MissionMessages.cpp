#include "api/messages/MissionMessages.h"

namespace Qel::API::Response::Mission {

std::vector<std::string> SplitRewardEntries(std::string_view reward) {
    std::vector<std::string> entries;
    size_t start = 0;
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
