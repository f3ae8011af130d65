// Reward texts read into kind, id and count, with the bad items logged.
#include <gtest/gtest.h>

#include "domain/RewardObject.h"
#include "engine/Log.h"

namespace {

using Qel::ItemKindID;
using Qel::Domain::Reward::RewardObject;
using Qel::Domain::Reward::RewardObjects;

TEST(RewardTest, ATextOfBarredItemsReadsInOrder) {
    // Bars enclose an item, so two of them meet between neighbours; the empty piece there is not
    // counted. Inside an item the parts are kind, id, count and one more.
    RewardObjects rewards("|3_12_1_0||5_1_3_1|");
    ASSERT_EQ(rewards.GetRewardNum(), 2);
    const RewardObject* bait = rewards.GetRewardObjectByIndex(0);
    const RewardObject* picks = rewards.GetRewardObjectByIndex(1);
    ASSERT_TRUE(bait && picks);
    EXPECT_EQ(bait->RewardKind(), ItemKindID::Item);
    EXPECT_EQ(bait->RewardId(), 12);
    EXPECT_EQ(bait->RewardNum(), 1);
    // Parts are handed out as text, and the fourth can be reached just by its index.
    EXPECT_EQ(bait->GetRewardInfoByIndex(3), "0");
    EXPECT_EQ(picks->RewardKind(), ItemKindID::Pick);
    EXPECT_EQ(picks->RewardNum(), 3);
    EXPECT_EQ(picks->GetRewardInfoByIndex(3), "1");
    EXPECT_EQ(rewards.GetRewardObjectByIndex(2), nullptr);
    EXPECT_EQ(rewards.GetRewardObjectByIndex(-1), nullptr);
    // A missing text and one made of bars alone both give an empty list.
    EXPECT_EQ(RewardObjects(std::optional<std::string>{}).GetRewardNum(), 0);
    EXPECT_EQ(RewardObjects("||").GetRewardNum(), 0);
}

TEST(RewardTest, PartIndexesOutsideTheItemGiveEmptyText) {
    RewardObject three("2_5_1");
    EXPECT_EQ(three.GetRewardInfoByIndex(2), "1");
    EXPECT_EQ(three.GetRewardInfoByIndex(3), "");
    EXPECT_EQ(three.GetRewardInfoByIndex(-1), "");
    // Built from numbers instead of a text, so there are no parts to hand out, not even the first.
    EXPECT_EQ(RewardObject(ItemKindID::Hero, 4, 1).GetRewardInfoByIndex(0), "");
}

TEST(RewardTest, MalformedItemsAreLoggedAndReadAsNothing) {
    // The capture has to exist before the rewards, because the text is read and logged while they
    // are constructed.
    eng::LogCapture log;
    RewardObject twoParts("3_12");
    // With two parts the item is dropped as a whole: even the readable 3 and 12 are not kept.
    EXPECT_EQ(twoParts.RewardKind(), ItemKindID::None);
    EXPECT_EQ(twoParts.RewardId(), 0);
    EXPECT_EQ(twoParts.RewardNum(), 0);
    EXPECT_TRUE(log.Contains("Reward String Is Not Reward Format ! : [3_12]")) << log.Joined();

    log.Clear();
    RewardObject notNumber("3_x_2");
    // A part that is no number costs just its own field, so kind and count are still read.
    EXPECT_EQ(notNumber.RewardKind(), ItemKindID::Item);
    EXPECT_EQ(notNumber.RewardId(), 0);
    EXPECT_EQ(notNumber.RewardNum(), 2);
    EXPECT_TRUE(log.Contains("[3_x_2]")) << log.Joined();
}

}  // namespace
