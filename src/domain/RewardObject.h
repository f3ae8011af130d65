// Rewards written as text ("|kind_id_count[_flag]|" items, neighbours meeting as "||"), as
// the stage masters' first-reward column and the first-clear record carry them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/ItemKindUtility.h"

namespace Qel::Domain::Reward {

class RewardObject {
public:
    RewardObject(ItemKindID kind, int id, int num) : _kind(kind), _id(id), _num(num) {}
    // An item of fewer than three parts is logged and reads as kind None, id 0, count 0;
    // a part that is no decimal number reads 0 and is logged too.
    explicit RewardObject(std::string_view rewardString);

    void SetReward(ItemKindID kind, int id, int num) {
        _kind = kind;
        _id = id;
        _num = num;
    }
    ItemKindID RewardKind() const { return _kind; }
    int RewardId() const { return _id; }
    int RewardNum() const { return _num; }
    std::string GetRewardName() const;
    // Part index of the item text; "" outside the parts or for a reward made from values.
    std::string GetRewardInfoByIndex(int index) const;

private:
    ItemKindID _kind = ItemKindID::None;
    int _id = 0;
    int _num = 0;
    std::optional<std::vector<std::string>> _rewards;
};

class RewardObjects {
public:
    explicit RewardObjects(std::string_view rewards);
    explicit RewardObjects(const char* rewards)
        : RewardObjects(rewards ? std::string_view(rewards) : std::string_view()) {}
    explicit RewardObjects(const std::string& rewards) : RewardObjects(std::string_view(rewards)) {}
    // An absent text has no rewards.
    explicit RewardObjects(const std::optional<std::string>& rewards)
        : RewardObjects(rewards ? std::string_view(*rewards) : std::string_view()) {}

    int GetRewardNum() const { return static_cast<int>(_rewards.size()); }
    const RewardObject* GetRewardObjectByIndex(int index) const;

private:
    std::vector<RewardObject> _rewards;
};

}  // namespace Qel::Domain::Reward
