// The event tables: the event record and its pruning against the game clock, the guerrilla
// windows, the event texts and the three-level grouping of the hierarchy bonuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MasterCsvFixture.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvEventGuerrilla.h"
#include "masterdata/MasterCsvEventGuerrillaText.h"
#include "masterdata/MasterCsvEventHierarchySpecial.h"
#include "masterdata/MasterCsvEventHierarchyText.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {
namespace {

using test::DistinctRow;
using test::GameClockAt;

// Besides the mapping of columns this fixes which texts are unescaped: columns 6, 13 and 14 get
// real line breaks, while the event name in column 5 keeps its backslash.
TEST(MasterCsvEvent, EveryColumnLandsInItsFieldAndTheTextsTakeTheEscape) {
    MasterCsvEvent t;
    ASSERT_TRUE(t.Parse(
        "h\n" + DistinctRow(19, {{6, "a\\nb"}, {13, "c\\nd"}, {14, "e\\nf"}, {5, "名\\n前"}})));
    const auto* r = t.Find(100);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->eventKind, 101);
    EXPECT_EQ(r->dayType, 102);
    EXPECT_EQ(r->startTime, "103");
    EXPECT_EQ(r->endTime, "104");
    EXPECT_EQ(r->eventName, "名\\n前");  // not an escaped column
    EXPECT_EQ(r->eventText, "a\nb");
    EXPECT_EQ(r->publicFlag, 107);
    EXPECT_EQ(r->bannerFileName, "108");
    EXPECT_EQ(r->thumbnailFileName, "109");
    EXPECT_EQ(r->iconFileName, "110");
    EXPECT_EQ(r->transitionId, 111);
    EXPECT_EQ(r->rewardId, 112);
    EXPECT_EQ(r->rule, "c\nd");
    EXPECT_EQ(r->rewardCompensationText, "e\nf");
    EXPECT_EQ(r->rewardCompensationTime, "115");
    EXPECT_EQ(r->closeTime, "116");
    EXPECT_EQ(r->created, "117");
    EXPECT_EQ(r->updated, "118");
    // The event id is the key. Two identical rows fail the parse and leave no data behind, not
    // even the row loaded before.
    EXPECT_FALSE(t.Parse("h\n" + DistinctRow(19) + "\n" + DistinctRow(19)));
    EXPECT_EQ(t.GetDataNum(), 0);
}

// Only the id and the close time in column 16 matter to the pruning, so the rest keeps
// DistinctRow's numbers.
std::string EventLine(int id, const std::string& closeTime) {
    return DistinctRow(19, {{0, std::to_string(id)}, {16, closeTime}});
}

TEST(MasterCsvEvent, RemoveTimeOutDataDropsOnlyEventsClosedBeforeNow) {
    GameClockAt clock("2030/06/15 12:00:00");
    // One event for each case: closed a second ago, no close time, closing at this very second,
    // closed long ago, closing next year, and a close time that can't be read. The last counts as
    // never closing, so a bad entry doesn't remove its event.
    const std::string text =
        "h\n" + EventLine(1, "2030/06/15 11:59:59") + "\n" + EventLine(2, "") + "\n" +
        EventLine(3, "2030/06/15 12:00:00") + "\n" + EventLine(4, "2020/01/01 00:00:00") + "\n" +
        EventLine(5, "2031/01/01 00:00:00") + "\n" + EventLine(6, "not a time");
    MasterCsvManager m;
    ASSERT_TRUE(m.LoadMasterCsvEvent(text));
    // Taken before the pruning so that it can be checked afterwards that the old table is left
    // alone.
    auto before = m.MasterCsvEvent();
    // The clock now reads 12:00:00.4. Comparing whole seconds keeps event 3, while a comparison in
    // milliseconds would already drop it.
    clock.Advance(
        400);  // a fraction of a second past the close time of event 3 still counts as now

    // The capture has to exist before the pass, as its single log line is checked next.
    eng::LogCapture log;
    RemoveTimeOutEvents(m);
    // One line for the pass, naming what went, whatever the table's length.
    EXPECT_EQ(log.Count("RemoveTimeOutData"), 1) << log.Joined();
    EXPECT_TRUE(log.Contains("4 kept, removed [1, 4]")) << log.Joined();
    auto after = m.MasterCsvEvent();
    ASSERT_NE(after, nullptr);
    // The remaining ids are collected in table order, so the comparison also shows that pruning
    // keeps the order of the file.
    std::vector<int> ids;
    for (const auto& r : after->GetRecords()) ids.push_back(r.eventId);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 5, 6}));
    EXPECT_EQ(after->GetDataNum(), 4);
    EXPECT_EQ(after->Find(1), nullptr);
    EXPECT_EQ(after->Find(4), nullptr);
    ASSERT_NE(after->Find(5), nullptr);
    // Positions close up after the removal: event 2 moves from index 1 to 0 and event 6 from index
    // 5 to 3. An index must not be kept across a pruning.
    EXPECT_EQ(after->FindByIndex(0)->eventId, 2);
    EXPECT_EQ(after->FindByIndex(3)->eventId, 6);
    // Whoever held the table before the pruning keeps reading it whole.
    EXPECT_EQ(before->GetDataNum(), 6);
    EXPECT_NE(before->Find(1), nullptr);

    // One second later event 3 is past its close time too.
    clock.Advance(1000);
    RemoveTimeOutEvents(m);
    EXPECT_EQ(m.MasterCsvEvent()->Find(3), nullptr);
    EXPECT_EQ(m.MasterCsvEvent()->FindByIndex(1)->eventId, 5);

    MasterCsvManager empty;
    RemoveTimeOutEvents(empty);  // before the first load there is nothing to prune
    EXPECT_EQ(empty.MasterCsvEvent(), nullptr);
}

// Builds a whole table for one event from tuples of number, start and end. The lines keep the
// order given, so a test can list the numbers out of order, and an empty string leaves that bound
// open.
std::string Windows(int eventId, const std::vector<std::tuple<int, std::string, std::string>>& w) {
    std::string text = "eventId,no,startTime,endTime,createTime,updateTime";
    for (const auto& [no, start, end] : w) {
        text += "\n" + std::to_string(eventId) + "," + std::to_string(no) + "," + start + "," +
                end + ",c,u";
    }
    return text;
}

TEST(MasterCsvEventGuerrilla, WindowsAgainstTheGameClock) {
    GameClockAt clock("2030/06/15 12:00:00");
    const std::string past = "2030/06/01 00:00:00", pastEnd = "2030/06/02 00:00:00";
    const std::string future = "2030/07/01 00:00:00", futureEnd = "2030/07/02 00:00:00";
    // Here open and next are the expected window numbers, with -1 when there is none.
    struct Case {
        const char* what;
        std::vector<std::tuple<int, std::string, std::string>> windows;
        int open;
        int next;
    };
    // Windows are tried by rising number, not by line. The open one is the lowest number whose
    // bounds include now, and the next one is the lowest number whose start still lies ahead. A
    // window starting exactly now is already open and so is not next, which is why the case with
    // inclusive bounds expects -1.
    const std::vector<Case> cases = {
        {"past, running, future",
         {{1, past, pastEnd}, {2, past, futureEnd}, {3, future, futureEnd}},
         2,
         3},
        {"two overlapping open windows", {{1, past, futureEnd}, {2, past, futureEnd}}, 1, -1},
        {"all past", {{1, past, pastEnd}, {2, past, pastEnd}}, -1, -1},
        {"bounds are inclusive",
         {{1, "2030/06/15 12:00:00", futureEnd}, {2, past, "2030/06/15 12:00:00"}},
         1,
         -1},
        {"empty start: open since always, never next",
         {{1, "", futureEnd}, {2, "", pastEnd}},
         1,
         -1},
        {"empty end: open for ever", {{1, past, ""}}, 1, -1},
        {"lines out of order walk by number",
         {{3, future, futureEnd}, {1, past, pastEnd}, {2, future, futureEnd}},
         -1,
         2},
        {"a gap does not hide later windows",
         {{1, past, pastEnd}, {3, past, futureEnd}, {4, future, ""}},
         3,
         4},
    };
    // Each case has a table of its own, so no windows are left over from the case before.
    for (const auto& c : cases) {
        MasterCsvEventGuerrilla t;
        ASSERT_TRUE(t.Parse(Windows(7, c.windows))) << c.what;
        EXPECT_EQ(t.GetOpenNo(7), c.open) << c.what;
        EXPECT_EQ(t.IsOpenTime(7), c.open != -1) << c.what;
        EXPECT_EQ(t.GetNextTimeNo(7), c.next) << c.what;
        EXPECT_EQ(t.GetEventNum(7), static_cast<int>(c.windows.size())) << c.what;
        // An event without any rows answers like one whose windows are all past.
        EXPECT_EQ(t.GetOpenNo(8), -1);
        EXPECT_EQ(t.GetNextTimeNo(8), -1);
        EXPECT_FALSE(t.IsOpenTime(8));
    }
}

TEST(MasterCsvEventGuerrilla, TimeSpansToStartAndEnd) {
    GameClockAt clock("2030/06/15 12:00:00");
    MasterCsvEventGuerrilla t;
    // Window 1 is running, window 2 starts in a day and has no end, and window 3 has no start and
    // an end that can't be read. Between them they cover each way a span can be present or absent.
    ASSERT_TRUE(t.Parse(Windows(7, {{1, "2030/06/15 11:00:00", "2030/06/15 12:30:00"},
                                    {2, "2030/06/16 12:00:00", ""},
                                    {3, "", "bad"}})));
    EXPECT_EQ(MasterCsvEventGuerrilla::GetKey(7, 2), "7_2");
    ASSERT_NE(t.Find(7, 2), nullptr);
    EXPECT_EQ(t.Find(7, 2)->startTime, "2030/06/16 12:00:00");
    EXPECT_EQ(t.Find(7, 2)->createTime, "c");
    EXPECT_EQ(t.Find(7, 2)->updateTime, "u");
    // The span is measured from now and keeps its sign. Window 1 started an hour ago and gives
    // -3600 seconds, so callers must expect negative values.
    EXPECT_EQ(t.GetTimeOfNextStart(7, 1), TimeSpan::FromSeconds(-3600));
    EXPECT_EQ(t.GetTimeOfNextEnd(7, 1), TimeSpan::FromSeconds(1800));
    EXPECT_EQ(t.GetTimeOfNextStart(7, 2), TimeSpan::FromSeconds(86400));
    EXPECT_EQ(t.GetTimeOfNextEnd(7, 2), std::nullopt);    // open for ever
    EXPECT_EQ(t.GetTimeOfNextStart(7, 3), std::nullopt);  // open since always
    EXPECT_EQ(t.GetTimeOfNextEnd(7, 3), std::nullopt);    // no timestamp
    // A window that doesn't exist gives no value either, so an empty result alone doesn't tell an
    // open bound from a wrong number.
    EXPECT_EQ(t.GetTimeOfNextStart(7, 9), std::nullopt);
    // The span is computed from the clock at each call: after 60 seconds the 1800 left to the end
    // have become 1740.
    clock.Advance(60'000);
    EXPECT_EQ(t.GetTimeOfNextEnd(7, 1), TimeSpan::FromSeconds(1740));
    // The window number may appear only once in an event, even when the bounds are empty.
    EXPECT_FALSE(t.Parse(Windows(7, {{1, "", ""}, {1, "", ""}})));
}

TEST(MasterCsvEventTexts, GuerrillaAndHierarchyTextsShareTheirLayout) {
    MasterCsvEventGuerrillaText g;
    MasterCsvEventHierarchyText h;
    // One text feeds both tables, so a change of columns in just one of them fails here. The
    // address is kept as plain text.
    const std::string text = "h\n" + DistinctRow(5, {{2, "https://example.com/rule"}});
    ASSERT_TRUE(g.Parse(text));
    ASSERT_TRUE(h.Parse(text));
    ASSERT_NE(g.Find(100), nullptr);
    ASSERT_NE(h.Find(100), nullptr);
    EXPECT_EQ(g.Find(100)->dungeonName, "101");
    EXPECT_EQ(g.Find(100)->ruleUrl, "https://example.com/rule");
    EXPECT_EQ(g.Find(100)->createTime, "103");
    EXPECT_EQ(h.Find(100)->updateTime, "104");
    EXPECT_EQ(h.FindByIndex(0)->dungeonName, "101");
}

// Sets the three key columns, event, dungeon and monster. The effect columns keep DistinctRow's
// values from 103 up.
std::string Special(int eventId, int dungeonId, int monsterId) {
    return DistinctRow(9, {{0, std::to_string(eventId)},
                           {1, std::to_string(dungeonId)},
                           {2, std::to_string(monsterId)}});
}

TEST(MasterCsvEventHierarchySpecial, GroupsByEventDungeonAndMonsterInOrderOfAppearance) {
    MasterCsvEventHierarchySpecial t;
    // Event 5 names dungeon 2, then 1, then 2 again. The third row must join the existing group,
    // and dungeon 2 must stay first although its id is higher.
    ASSERT_TRUE(t.Parse("h\n" + Special(5, 2, 40) + "\n" + Special(5, 1, 78) + "\n" +
                        Special(5, 2, 193) + "\n" + Special(6, 1, 40)));
    // This counts events and not rows: four rows make two events.
    EXPECT_EQ(t.GetDataNum(), 2);
    EXPECT_EQ(t.GetDungeonDataNum(5), 2);
    EXPECT_EQ(t.GetDungeonIdByIndex(5, 0), 2);
    EXPECT_EQ(t.GetDungeonIdByIndex(5, 1), 1);
    // An index outside the list gives -1, and so does an unknown event, while the counts for
    // unknown groups are 0.
    EXPECT_EQ(t.GetDungeonIdByIndex(5, 2), -1);
    EXPECT_EQ(t.GetDungeonIdByIndex(5, -1), -1);
    EXPECT_EQ(t.GetDungeonDataNum(7), 0);
    EXPECT_EQ(t.GetDungeonIdByIndex(7, 0), -1);
    EXPECT_EQ(t.GetMonsterDataNum(5, 2), 2);
    EXPECT_EQ(t.GetMonsterDataNum(5, 3), 0);
    EXPECT_EQ(t.GetMonsterDataNum(7, 1), 0);
    EXPECT_EQ(t.FindByIndex(5, 2, 1)->monsterId, 193);
    EXPECT_EQ(t.FindByIndex(5, 2, 2), nullptr);
    // Monster 40 exists in dungeon 2 of event 5 and in event 6, but dungeon 1 of event 5 has only
    // 78. A match in a neighbouring group must not be returned.
    EXPECT_EQ(t.Find(5, 1, 40), nullptr);
    EXPECT_EQ(t.Find(9, 1, 40), nullptr);

    const MasterCsvEventSpecialRecordBase* r = t.Find(6, 1, 40);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->effectType1, 103);
    EXPECT_EQ(r->effectValue1, 104);
    EXPECT_EQ(r->effectType2, 105);
    EXPECT_EQ(r->effectValue2, 106);
    EXPECT_EQ(r->createTime, "107");
    EXPECT_EQ(r->updateTime, "108");
}

TEST(MasterCsvEventHierarchySpecial, LargeDungeonsStillFindEveryMonsterAndEveryRepeat) {
    // Small groups are scanned, large ones indexed: both sides of the switch must agree.
    std::string text = "h";
    // Forty monsters with the ids 10 to 400 in steps of ten. The gaps leave ids such as 15 that
    // lie inside the range and still must not be found.
    for (int monster = 1; monster <= 40; ++monster) text += "\n" + Special(5, 1, monster * 10);
    MasterCsvEventHierarchySpecial t;
    ASSERT_TRUE(t.Parse(text));
    EXPECT_EQ(t.GetMonsterDataNum(5, 1), 40);
    for (int monster = 1; monster <= 40; ++monster) {
        ASSERT_NE(t.Find(5, 1, monster * 10), nullptr) << monster;
        EXPECT_EQ(t.FindByIndex(5, 1, monster - 1)->monsterId, monster * 10);
    }
    EXPECT_EQ(t.Find(5, 1, 15), nullptr);
    // The repeats are of the first, the 33rd and the last monster, so a duplicate is caught
    // wherever the earlier row stands in the group. Each repeat is parsed into a fresh table.
    for (int repeated : {10, 330, 400}) {
        EXPECT_FALSE(MasterCsvEventHierarchySpecial().Parse(text + "\n" + Special(5, 1, repeated)))
            << repeated;
    }
}

TEST(MasterCsvEventHierarchySpecial, ARepeatedMonsterOfOneDungeonLogsAndFails) {
    MasterCsvManager m;
    // A good table is loaded first so that there is something to keep when the next load fails.
    ASSERT_TRUE(m.LoadMasterCsvEventHierarchySpecial("h\n" + Special(5, 1, 40)));
    auto before = m.MasterCsvEventHierarchySpecial();
    eng::LogCapture log;
    // The same monster in another dungeon or event is no duplicate.
    EXPECT_TRUE(MasterCsvEventHierarchySpecial().Parse(
        "h\n" + Special(5, 1, 40) + "\n" + Special(5, 2, 40) + "\n" + Special(6, 1, 40)));
    EXPECT_FALSE(m.LoadMasterCsvEventHierarchySpecial(
        "h\n" + Special(5, 1, 40) + "\n" + Special(5, 2, 78) + "\n" + Special(5, 1, 40)));
    EXPECT_TRUE(log.Contains("魔物ID[40]が重複しています")) << log.Joined();
    EXPECT_TRUE(log.Contains("line 4")) << log.Joined();
    // The failed load leaves the manager with the very table it had before, so readers go on with
    // the old data and not with an empty table.
    EXPECT_EQ(m.MasterCsvEventHierarchySpecial(), before);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
