/*
 * Parses reward text in two stages: RewardObjects cuts the list at '|', and RewardObject cuts one
 * item at '_' and reads its first three parts as numbers. Bad input is logged and yields a neutral
 * reward instead of failing.
 */
#include "domain/RewardObject.h"

#include "core/ConvertClass.h"
#include "engine/Log.h"

namespace Qel::Domain::Reward {

namespace {

// Keeps empty parts and returns at least one part even for empty text: "|1_2_3|" split at '|'
// gives "", "1_2_3" and "".
std::vector<std::string> Split(std::string_view text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

int ParsePart(const std::string& part, std::string_view whole) {
    int32_t value = 0;
    if (!ConvertClass::ParseInt(part, value)) {
        eng::Log::Warning("Reward String Part Is Not A Number : [" + std::string(whole) + "]");
        return 0;
    }
    return value;
}

}  // namespace

RewardObject::RewardObject(std::string_view rewardString) {
    auto parts = Split(rewardString, '_');
    if (parts.size() < 3) {
        eng::Log::Error("Reward String Is Not Reward Format ! : [" + std::string(rewardString) +
                        "]");
    } else {
        _kind = static_cast<ItemKindID>(ParsePart(parts[0], rewardString));
        _id = ParsePart(parts[1], rewardString);
        _num = ParsePart(parts[2], rewardString);
    }
    // Stored for malformed items too, and after the parsing because the move empties parts.
    // Anything past the third part, such as the flag, can be read only through
    // GetRewardInfoByIndex.
    _rewards = std::move(parts);
}

std::string RewardObject::GetRewardName() const {
    return Scripts::Domain::ItemKind::ItemKindUtility::GetItemName(_kind, _id);
}

std::string RewardObject::GetRewardInfoByIndex(int index) const {
    if (!_rewards || index < 0 || index >= static_cast<int>(_rewards->size())) return {};
    return (*_rewards)[static_cast<size_t>(index)];
}

RewardObjects::RewardObjects(std::string_view rewards) {
    for (const std::string& part : Split(rewards, '|')) {
        // Skips the empty parts that the outer and doubled separators produce. A malformed item is
        // not empty, so it still takes an index and counts in GetRewardNum.
        if (!part.empty()) _rewards.emplace_back(part);
    }
}

const RewardObject* RewardObjects::GetRewardObjectByIndex(int index) const {
    // The pointer refers into this object's own list and must not outlive it.
    return index >= 0 && index < GetRewardNum() ? &_rewards[static_cast<size_t>(index)] : nullptr;
}

}  // namespace Qel::Domain::Reward
