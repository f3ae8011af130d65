/*
 * Parses literal JSON into event and mission records with JsonMapper and checks that values reach
 * the right member at every level tested. The dungeon records hold ids and flags as text, while
 * the bingo and mission records hold most of theirs as numbers. The literals therefore quote some
 * numbers and not others, and the quoting has to match the member's type for the read to succeed.
 */
#include <gtest/gtest.h>

#include "api/packing/JsonMapper.h"
#include "api/records/EventRecords.h"
#include "api/records/MissionRecords.h"

namespace {

using Qel::JsonMapper;

// The nested dungeon list and the bingo card come through with every level's keys.
TEST(EventRecords, DungeonListAndBingoCardRead) {
    auto dungeon = JsonMapper::ToObject<Qel::API::Response::Dungeon::ServerDungeonEventItem>(
        R"({"eventid":"102","dungeonid":"3","percent":"50","stagelist":[{"stageid":"2","clearrank":"Z",)"
        R"("herolist":[{"heroid":"19","bossflg":"1"}],"itemlist":[{"itemid":"7","itemkind":"3"}]}],)"
        R"("herolist":[{"heroid":"5","status":"1"}]})");
    ASSERT_TRUE(dungeon.ok()) << dungeon.error();
    EXPECT_EQ(*dungeon->dungeonid, "3");
    // Asserted rather than expected, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(dungeon->stagelist->size(), 1u);
    const auto& stage = dungeon->stagelist->front();
    EXPECT_EQ(*stage.stageid, "2");
    EXPECT_EQ(*stage.herolist->front().bossflg, "1");
    EXPECT_EQ(*stage.itemlist->front().itemkind, "3");
    EXPECT_EQ(*dungeon->herolist->front().status, "1");

    auto card = JsonMapper::ToObject<Qel::API::Response::Bingo::BingoCardResponse>(
        R"({"eventId":103,"cardId":2,"bingoSquares":[{"dataId":1,"squareNo":4,"no":1,"openKind":2,)"
        R"("value":"3","clearStatus":1}]})");
    ASSERT_TRUE(card.ok()) << card.error();
    EXPECT_EQ(card->cardId, 2);
    EXPECT_EQ(card->bingoSquares->front().squareNo, 4);
    // A text member among numeric ones: "3" stays a string, while squareNo beside it is compared
    // as a number.
    EXPECT_EQ(*card->bingoSquares->front().value, "3");
}

TEST(MissionRecords, StateAndRewardRead) {
    auto state = JsonMapper::ToObject<Qel::API::Response::Mission::MissionDataResponse>(
        R"({"missionid":12,"value":"3/5","clearflg":1,"receiveflg":0})");
    ASSERT_TRUE(state.ok()) << state.error();
    EXPECT_EQ(state->missionid, 12);
    // Progress such as 3/5 can only travel as text, unlike the flags next to it.
    EXPECT_EQ(*state->value, "3/5");
    EXPECT_EQ(state->clearflg, 1);
    auto reward = JsonMapper::ToObject<Qel::API::Response::Mission::MissionRewardResponse>(
        R"({"missionid":12,"itemid":7001,"itemkind":7,"itemnum":50,"newcollection":1,"plus":2})");
    ASSERT_TRUE(reward.ok()) << reward.error();
    EXPECT_EQ(reward->itemnum, 50);
    EXPECT_EQ(reward->plus, 2);
}

}  // namespace
