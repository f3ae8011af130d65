/*
 * Feeds the event holder server-style answers and reads back what it keeps of them. The fixture
 * first loads a master table of six events, because a listed id is held only if that table knows
 * it. An open list then creates the event objects, and dungeon lists and bingo cards are handed to
 * objects that are already open. Event kinds and rule pages come from master tables, so they can
 * be asked for without an open list. The selection at the end is plain state on the entity,
 * independent of what is open.
 */
#include <gtest/gtest.h>

#include "HeroEventTables.h"
#include "core/savedata/ServerClass.h"
#include "domain/EventEntity.h"
#include "engine/Log.h"
#include "support/MasterFixture.h"

namespace {

using namespace domaintest;
using Qel::API::ResponseParam::OpenEventInfo;
using Qel::Domain::Event::EventEntity;
using Qel::Domain::Event::EventKind;
using Infos = std::optional<std::vector<OpenEventInfo>>;
using Dungeons = std::optional<std::vector<Qel::API::Response::Dungeon::ServerDungeonEventItem>>;
using Card = Qel::API::Response::Bingo::BingoCardResponse;

class EventEntityTest : public MasterFixture {
protected:
    // The base fixture runs first because Master() is used right after it. A failed load here is a
    // fatal assertion in SetUp, so GoogleTest does not run the test body on a half-filled table.
    void SetUp() override {
        MasterFixture::SetUp();
        // 1 collaboration, 2 daily, 3 and 5 bingo, 4 a guerrilla event kept private, 6 hierarchy.
        ASSERT_TRUE(Master().LoadMasterCsvEvent(
            Csv(kEventFields, {EventRow(1, 1), EventRow(2, 2), EventRow(3, 5), EventRow(4, 7, 0),
                               EventRow(5, 5), EventRow(6, 8)})));
    }
    // The holder hands out null until its entities have been made, so this dereference relies on
    // the base SetUp having run.
    EventEntity& Events() { return *Holder().EventEntity(); }
    // Ids stay text, as in the server's answer, while the lookups under test take integers; the
    // tests therefore cover the conversion too.
    static Qel::API::Response::Dungeon::ServerDungeonEventItem Dungeon(
        const char* eventId, const char* dungeonId, std::vector<const char*> stages) {
        Qel::API::Response::Dungeon::ServerDungeonEventItem d;
        d.eventid = eventId;
        d.dungeonid = dungeonId;
        // The stage list is optional. Creating it before the loop makes the push_back below valid
        // and turns an empty stages argument into a present but empty list, not an absent one.
        d.stagelist.emplace();
        for (const char* s : stages) {
            Qel::API::Response::Dungeon::ServerStageItem stage;
            stage.stageid = s;
            d.stagelist->push_back(stage);
        }
        return d;
    }
};

TEST_F(EventEntityTest, OpenListSkipsDailyAndUnknownEventsInServerOrder) {
    EXPECT_EQ(Events().GetEventNum(), 0);
    EXPECT_EQ(Events().GetEvent(1), nullptr);
    // Each pair is an event id and a clear mark. Event 2 drops out as daily and 99 because the
    // table lacks it, so four entries leave 3 at index 0 and 1 at index 1. A mark of 7 still reads
    // as cleared, so the mark is not compared with 1.
    Events().UpdateEvents(Infos{{{3, 0}, {2, 1}, {99, 0}, {1, 7}}});
    ASSERT_EQ(Events().GetEventNum(), 2);
    EXPECT_EQ(Events().GetEventByIndex(0)->EventId(), 3);
    EXPECT_EQ(Events().GetEventByIndex(1)->EventId(), 1);
    EXPECT_TRUE(Events().GetEvent(1)->IsClear);
    EXPECT_FALSE(Events().GetEvent(3)->IsClear);
    EXPECT_EQ(Events().GetEventByIndex(2), nullptr);

    // SetEvents replaces the list: a daily event alone leaves nothing open, and the two events
    // from before are gone.
    Events().SetEvents(Infos{{{2, 0}}});
    EXPECT_EQ(Events().GetEventNum(), 0);
}

TEST_F(EventEntityTest, LaterListKeepsNamedEventsAndDropsClosedOnes) {
    Events().UpdateEvents(Infos{{{1, 0}, {3, 0}}});
    // The raw pointer is kept across the next update on purpose, since comparing it afterwards
    // shows whether the object was reused or rebuilt.
    auto* collabo = Events().GetEvent(1);
    collabo->SetLandId(2);
    Events().SetDungeonEventList(Dungeons{{Dungeon("1", "4", {"1"})}});

    // The answer names 5 before 1, yet 5 ends up at index 1: events already held keep their place
    // in front and new ones are appended.
    Events().UpdateEvents(Infos{{{5, 0}, {1, 1}}});
    EXPECT_EQ(Events().GetEvent(1), collabo);  // the same object, state intact
    EXPECT_EQ(collabo->LandId, 2);
    EXPECT_TRUE(collabo->IsClear);
    // The dungeon list belongs to the event object, so it survives an update that does not repeat
    // it.
    EXPECT_NE(collabo->GetServerStageItem(4, 1), nullptr);
    EXPECT_EQ(Events().GetEvent(3), nullptr);  // closed: no longer in the server's list
    ASSERT_EQ(Events().GetEventNum(), 2);
    EXPECT_EQ(Events().GetEventByIndex(1)->EventId(), 5);

    Events().UpdateEvents(std::nullopt);  // an answer without the list says nothing
    EXPECT_EQ(Events().GetEventNum(), 2);
    // Here the list is present and empty, which does say that nothing is open. The vector type is
    // spelled out so that the optional holds a value; an absent list would leave both events in
    // place, as just above.
    Events().UpdateEvents(Infos{std::vector<OpenEventInfo>{}});
    EXPECT_EQ(Events().GetEventNum(), 0);
}

TEST_F(EventEntityTest, DungeonAndStageLookupsFollowTheSelection) {
    Events().UpdateEvents(Infos{{{6, 0}}});
    auto* ev = Events().GetEvent(6);
    EXPECT_EQ(ev->GetServerStageItem(1, 1), nullptr);  // no dungeon list yet
    EXPECT_EQ(ev->GetServerDungeonEventItemIndex(1), -1);

    // Both dungeons of event 6 arrive in one answer and are collected under it in order, so
    // dungeon 3 sits at index 1.
    Events().SetDungeonEventList(
        Dungeons{{Dungeon("6", "1", {"1", "2"}), Dungeon("6", "3", {"1", "5"})}});
    // Event 6 is not named here and keeps its two dungeons, which the index check below relies on.
    Events().SetDungeonEventList(Dungeons{{Dungeon("99", "1", {"9"})}});  // not an open event
    EXPECT_EQ(ev->GetServerDungeonEventItemIndex(3), 1);
    ASSERT_NE(ev->GetServerStageItem(3, 5), nullptr);
    EXPECT_EQ(*ev->GetServerStageItem(3, 5)->stageid, "5");
    // Stage 2 exists in dungeon 1 but not in dungeon 3: the search stays inside the dungeon asked
    // for.
    EXPECT_EQ(ev->GetServerStageItem(3, 2), nullptr);

    // The one-argument lookup works on the chosen dungeon. Dungeon 3 resolves to index 1, whose
    // stages are 1 and 5.
    ev->SetSelectDungeon(3);
    EXPECT_NE(ev->GetServerStageItem(5), nullptr);
    // An id that is not in the list clears the choice to -1; the earlier choice of dungeon 3 does
    // not linger.
    ev->SetSelectDungeon(7);
    EXPECT_EQ(ev->GetSelectDungeonIndex(), -1);
    EXPECT_EQ(ev->GetServerStageItem(5), nullptr);

    // A shorter list arriving after the choice must not be read past its end.
    ev->SetSelectDungeon(3);
    Events().SetDungeonEventList(Dungeons{{Dungeon("6", "1", {"1"})}});
    // The choice had resolved to index 1 and the new list has one entry, so the answer is null
    // even though dungeon 1, now at index 0, does have a stage 1.
    EXPECT_EQ(ev->GetServerStageItem(1), nullptr);
}

TEST_F(EventEntityTest, BingoStatesReplaceTheSameCardAndDropOtherEvents) {
    Events().UpdateEvents(Infos{{{3, 0}}});
    // A card is an event id, a card number and its squares. Event 5 is a bingo event in the table
    // but is not open, so its card has no object to go to.
    Events().SetBingoDataEventList(std::vector<Card>{{3, 1, {}}, {3, 2, {}}, {5, 1, {}}});
    // One default square is enough to tell the new card 2 from the first one, which came without
    // squares.
    Card updated{3, 2, std::vector<Qel::API::Response::Bingo::BingoSquareResponse>(1)};
    Events().SetBingoUpdateEventList(updated);
    const auto* ev = Events().GetEvent(3);
    ASSERT_NE(ev->GetBingoCardResponse(2), nullptr);
    EXPECT_EQ(ev->GetBingoCardResponse(2)->bingoSquares->size(), 1u);
    EXPECT_NE(ev->GetBingoCardResponse(1), nullptr);
    EXPECT_EQ(ev->GetBingoCardResponse(3), nullptr);
}

TEST_F(EventEntityTest, KindsAndLandEvents) {
    EXPECT_FALSE(Events().IsExistUseLandEvent());
    EXPECT_EQ(Events().GetEventKind(99), EventKind::None);
    EXPECT_EQ(Events().GetEventKind(4), EventKind::Guerrilla);  // open or not

    Events().UpdateEvents(Infos{{{4, 0}, {5, 0}, {3, 0}}});
    // Events 5 and 3 are both bingo; the first in the open list wins, not the lower id.
    EXPECT_EQ(Events().GetEventByEventKind(EventKind::Bingo)->EventId(), 5);
    EXPECT_EQ(Events().GetEventByEventKind(EventKind::Raid), nullptr);
    EXPECT_FALSE(Events().IsExistUseLandEvent());  // the only land event is not public
    // This overload judges the kind alone, whether or not such an event is open or public.
    EXPECT_TRUE(Events().IsUseLandEvent(EventKind::Hierarchy));
    EXPECT_FALSE(Events().IsUseLandEvent(EventKind::Bingo));
    Events().UpdateEvents(Infos{{{4, 0}, {6, 0}}});
    EXPECT_TRUE(Events().IsExistUseLandEvent());
}

TEST_F(EventEntityTest, RuleLinksAreHandedOutOnlyAsHttps) {
    // Column 0 is the event id and column 2 the rule page. Event 1 gets a row here although it is
    // a collaboration event, so its empty answer below shows that the kind decides, not the
    // presence of a row.
    ASSERT_TRUE(Master().LoadMasterCsvEventHierarchyText(Csv(
        5,
        {{{0, "6"}, {2, "https://rules.example/6"}}, {{0, "1"}, {2, "https://rules.example/1"}}})));
    ASSERT_TRUE(Master().LoadMasterCsvEventGuerrillaText(
        Csv(5, {{{0, "4"}, {2, "http://rules.example/4"}}})));
    // The capture has to exist before the calls whose lines it is asked about.
    eng::LogCapture log;
    EXPECT_EQ(Events().GetEventUrl(6), "https://rules.example/6");
    EXPECT_EQ(Events().GetEventUrl(1), "");  // a collaboration event has no rule page
    EXPECT_EQ(Events().GetEventUrl(4), "");  // plain http from downloaded data is refused
    EXPECT_TRUE(log.Contains("not an https address"));

    // Loading the table again replaces the row of event 6, so the next answer must come from the
    // new text and not from the address given before.
    ASSERT_TRUE(
        Master().LoadMasterCsvEventHierarchyText(Csv(5, {{{0, "6"}, {2, "javascript:alert(1)"}}})));
    EXPECT_EQ(Events().GetEventUrl(6), "");
    EXPECT_TRUE(log.Contains("eventId = 6: the rule page \"javascript:alert(1)\" is not opened"));
    // The tables' own form: a path under the API base address.
    ASSERT_TRUE(Master().LoadMasterCsvEventHierarchyText(Csv(5, {{{0, "6"}, {2, "rule/6.html"}}})));
    EXPECT_EQ(Events().GetEventUrl(6), Qel::ServerClass::SERVER_URL() + "rule/6.html");
}

TEST(EventRulePage, APathOpensUnderTheApiBaseAndAnythingElseIsRefusedWithItsReason) {
    struct Case {
        const char* page;
        const char* address;  // "" when refused
        const char* reason;   // part of the refusal, "" when opened or no page
    };
    const char* base = "https://dev.qel.invalid/api/";
    // A colon counts as a scheme mark only ahead of the query: "rule?at=12:00" opens,
    // "data:text/html,hi" does not. Percent escapes are judged as the characters they stand for,
    // so %2E%2E is a parent step and %2f a separator. "rule/.." is refused even though it would
    // end at the base folder itself.
    for (const Case& c : {
             Case{"rule/102.html", "https://dev.qel.invalid/api/rule/102.html", ""},
             Case{"/rule/102.html", "https://dev.qel.invalid/api/rule/102.html", ""},
             Case{"rule/index.html?event=102#top",
                  "https://dev.qel.invalid/api/rule/index.html?event=102#top", ""},
             Case{"rule?at=12:00", "https://dev.qel.invalid/api/rule?at=12:00", ""},
             Case{"https://rules.example/6", "https://rules.example/6", ""},
             Case{"", "", ""},
             Case{"http://rules.example/4", "", "not an https address"},
             Case{"ftp://rules.example/4", "", "not an https address"},
             Case{"javascript:alert(1)", "", "another scheme"},
             Case{"data:text/html,hi", "", "another scheme"},
             Case{"//evil.example/rule", "", "another host"},
             Case{"../admin", "", "climbs out"},
             Case{"rule/../../admin", "", "climbs out"},
             Case{"rule/%2E%2E/admin", "", "climbs out"},
             Case{"rule%2f..%2fadmin", "", "climbs out"},
             Case{"rule/..", "", "climbs out"},
             Case{"rule\\..\\admin", "", "backslash"},
             Case{"rule page.html", "", "space"},
         }) {
        SCOPED_TRACE(c.page);
        // Declared inside the loop so that it starts empty; the check for opened pages then sees
        // what this one call wrote.
        std::string refusal;
        EXPECT_EQ(EventEntity::RulePageAddress(c.page, base, refusal), c.address);
        // Searching for an empty text always succeeds, so cases without a reason need the separate
        // check for an empty refusal.
        if (*c.reason)
            EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
        else
            EXPECT_EQ(refusal, "");
    }
    // A base without its closing slash still puts the page inside the API's folder; a base
    // the client would not open opens nothing under it.
    std::string refusal;
    // Plain http is accepted for a base on the local machine, while the same scheme on another
    // host is refused in the next check.
    EXPECT_EQ(EventEntity::RulePageAddress("rule.html", "http://127.0.0.1:8080/api", refusal),
              "http://127.0.0.1:8080/api/rule.html");
    EXPECT_EQ(EventEntity::RulePageAddress("rule.html", "http://example.com/api/", refusal), "");
    EXPECT_NE(refusal.find("API base"), std::string::npos) << refusal;
}

TEST_F(EventEntityTest, SelectionIsLoggedAndCleared) {
    eng::LogCapture log;
    // The arguments are event, land and dungeon. No open list was sent in this test, so the
    // selection is stored without asking whether event 6 is open.
    Events().SetEventSelectData(6, 2, 3);
    EXPECT_TRUE(log.Contains("SetEventSelectData() eventId = 6, landId = 2, dungeonId = 3"));
    EXPECT_EQ(Events().SelectDungeonId, 3);
    Events().ClearEventSelectData();
    // -1 stands for no choice in all three fields.
    EXPECT_EQ(Events().SelectEventId, -1);
    EXPECT_EQ(Events().SelectLandId, -1);
    EXPECT_EQ(Events().SelectDungeonId, -1);
}

}  // namespace
