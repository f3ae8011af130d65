// The room's tables on their own: phase registration refusing a second owner, the screen
// that a phase change reports, the connect flags over pairs of box answers, and the screen
// factories that are still missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "api/packing/JsonMapper.h"
#include "monster_room/MaouRoomConnect.h"
#include "monster_room/MaouRoomPhaseTable.h"
#include "monster_room/MaouRoomScreens.h"

namespace {

using P = Qel::MaouRoomPhase;
using Qel::AppLogScreenType;
using Qel::Room::ConnectData;
using Qel::Room::MaouRoomConnect;
using Qel::Room::MaouRoomPhaseTable;

// Each refusal both returns false and appends to Errors(), and the list keeps growing through the
// test: two entries from Register, then three more from RegisterBack, giving the final five.
TEST(MaouRoomPhaseTable, ASecondOwnerOfAPhaseIsRefusedAndTheFirstHandlerStays) {
    MaouRoomPhaseTable table;
    int ran = 0;
    EXPECT_TRUE(table.Register(P::MaouRoomPhaseEdit, "edit", [&](float) { ran = 1; }));
    EXPECT_FALSE(table.Register(P::MaouRoomPhaseEdit, "box", [&](float) { ran = 2; }));
    // 99 is cast in as a phase value that the table does not accept, so even with no earlier owner
    // it is refused and logged as the second error.
    EXPECT_FALSE(table.Register(static_cast<P>(99), "stray", [](float) {}));
    // Running the stored handler shows which registration won: ran would be 2 if the refused "box"
    // call had replaced the first one.
    table.Find(P::MaouRoomPhaseEdit)->handler(0.f);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(table.Find(P::MaouRoomPhaseEditInit), nullptr);
    ASSERT_EQ(table.Errors().size(), 2u);
    EXPECT_NE(table.Errors()[0].find("MaouRoomPhaseEdit"), std::string::npos);
    // The message has to name both owners, the first and the refused one, so that a clash can be
    // traced from the text alone.
    EXPECT_NE(table.Errors()[0].find("edit and again by box"), std::string::npos);

    // Back actions only where the back key forwards to a screen, once.
    EXPECT_TRUE(table.RegisterBack(P::MaouRoomPhaseEditStatus, "status", [] {}));
    EXPECT_FALSE(table.RegisterBack(P::MaouRoomPhaseEditStatus, "other", [] {}));
    EXPECT_FALSE(table.RegisterBack(P::MaouRoomPhaseEdit, "edit", [] {}));  // closes the room
    EXPECT_FALSE(table.RegisterBack(P::MaouRoomPhaseLoading, "box", [] {}));
    EXPECT_EQ(table.Errors().size(), 5u);
}

// Verify() lists the slots that hold no factory. Thirteen are empty at first, and filling compose
// leaves twelve, with edit at the front of the list.
TEST(MaouRoomScreenFactories, VerifyNamesEverySlotStillEmpty) {
    Qel::Room::MaouRoomScreenFactories factories;
    EXPECT_EQ(factories.Verify().Missing().size(), 13u);
    // The factory returns a null screen and still counts as present, because Verify() looks at
    // whether the slot is filled and not at what the factory would build.
    factories.compose = [](Qel::Room::MaouRoom&) { return nullptr; };
    const auto missing = factories.Verify().Missing();
    EXPECT_EQ(missing.size(), 12u);
    EXPECT_EQ(missing.front(), "MaouRoomScreenFactories.edit");
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "MaouRoomScreenFactories.compose"), 0);
}

TEST(MaouRoomScreenReport, EnteringAScreenReportsItOnceAndMovesInsideItReportNothing) {
    struct Case {
        // Phases are written as raw numbers and cast at the call, so renumbering MaouRoomPhase
        // changes what these rows test.
        int current, next;
        std::optional<AppLogScreenType> type;
    };
    // The same target can report or stay silent depending on where the move starts: 3 to 35 enters
    // the evolution screen and reports it, while 37 to 35 is a move inside it and expects nullopt.
    // Likewise 65 to 69 reports the hero book, but 71 to 69 does not.
    const Case cases[] = {
        {5, 0, AppLogScreenType::RoomTop},
        {79, 0, AppLogScreenType::RoomTop},
        {3, 35, AppLogScreenType::RoomEvolution},
        {37, 35, std::nullopt},
        {47, 35, std::nullopt},
        {9, 10, AppLogScreenType::RoomParty},
        {15, 10, std::nullopt},
        {20, 10, std::nullopt},
        {22, 23, AppLogScreenType::RoomPowerUp},
        {32, 23, std::nullopt},
        {49, 50, AppLogScreenType::RoomTakeover},
        {64, 65, AppLogScreenType::RoomMonsterbook},
        {70, 65, std::nullopt},
        {65, 69, AppLogScreenType::RoomHerobook},
        {71, 69, std::nullopt},
        {78, 79, AppLogScreenType::RoomBox},
        {91, 79, std::nullopt},
        {8, 9, std::nullopt},
        {9, 92, AppLogScreenType::RoomParty},  // the tutorial's next phase (10) stands in
    };
    for (const Case& c : cases)
        EXPECT_EQ(Qel::Room::ScreenTypeFor(static_cast<P>(c.current), static_cast<P>(c.next),
                                           P::MaouRoomPhaseEdit),
                  c.type)
            << c.current << " -> " << c.next;
}

// Builds the answer by way of JSON text and the mapper, with both numbers sent as strings. num is
// independent of the list length, which lets a case claim 3 entries while sending two rows. The
// check is EXPECT because ASSERT cannot be used in a function that returns a value.
Qel::Room::MaouRoomConnect::BoxDataApiResponse BoxAnswer(int num, int max, nlohmann::json list) {
    nlohmann::json j = {
        {"maxbox", std::to_string(max)}, {"num", std::to_string(num)}, {"boxlist", list}};
    auto r = Qel::JsonMapper::ToObject<Qel::Room::MaouRoomConnect::BoxDataApiResponse>(j.dump());
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : Qel::Room::MaouRoomConnect::BoxDataApiResponse{};
}
// Each inner pair starts with a string, so the json library makes an object of the row, and a
// braced list of rows becomes an array.
nlohmann::json BoxRow(const char* seq, const char* fav = "0", const char* id = "5",
                      const char* lv = "1") {
    return {{"boxseq", seq}, {"favoriteflg", fav}, {"id", id},
            {"lv", lv},      {"plus", "0"},        {"skilllv", "1"}};
}

TEST(MaouRoomConnect, FlagsAreSetExactlyWhenTheBoxAnswerDiffers) {
    const auto base = BoxAnswer(2, 100, {BoxRow("1"), BoxRow("2")});
    struct Case {
        const char* what;
        Qel::Room::MaouRoomConnect::BoxDataApiResponse next;
        bool set;
    };
    // The replaced entry keeps the count at 2 and changes just the sequence, so comparing counts
    // would miss it. In the last row the second "2" differs in favourite and id, yet nothing is
    // flagged: the first row of a sequence is the one compared.
    const Case cases[] = {
        {"unchanged", base, false},
        {"favourite toggled", BoxAnswer(2, 100, {BoxRow("1", "1"), BoxRow("2")}), true},
        {"entry replaced by a newer one", BoxAnswer(2, 100, {BoxRow("1"), BoxRow("3")}), true},
        {"capacity changed", BoxAnswer(2, 110, {BoxRow("1"), BoxRow("2")}), true},
        {"count changed", BoxAnswer(3, 100, {BoxRow("1"), BoxRow("2")}), true},
        {"evolved in place", BoxAnswer(2, 100, {BoxRow("1", "0", "6"), BoxRow("2")}), true},
        {"levelled in place", BoxAnswer(2, 100, {BoxRow("1", "0", "5", "9"), BoxRow("2")}), true},
        {"a sequence sent twice counts once",
         BoxAnswer(2, 100, {BoxRow("1"), BoxRow("2"), BoxRow("2", "1", "9")}), false},
    };
    for (const Case& c : cases) {
        MaouRoomConnect connect;
        EXPECT_TRUE(connect.ConnectFlagUpdate(base)) << "a new room takes its first answer";
        // The first answer counts as a change, so the flags are cleared here; what is set
        // afterwards can then come only from the second answer.
        for (int f = 0; f < static_cast<int>(ConnectData::Max); ++f)
            connect.Set(static_cast<ConnectData>(f), false);
        EXPECT_EQ(connect.ConnectFlagUpdate(c.next), c.set) << c.what;
        // All flags move together: one difference sets every one of them, and an equal answer sets
        // none.
        for (int f = 0; f < static_cast<int>(ConnectData::Max); ++f)
            EXPECT_EQ(connect.Get(static_cast<ConnectData>(f)), c.set) << c.what << " flag " << f;
    }
}

}  // namespace
