// The shipped sample master data (content/masterdata), which the tests, the local server and
// the default run all use: every file loads through its table, and every id one table gives
// another resolves there.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MasterCsvFixture.h"
#include "core/ConvertClass.h"
#include "engine/Resources.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvBingo.h"
#include "masterdata/MasterCsvBingoOpenKind.h"
#include "masterdata/MasterCsvBingoReward.h"
#include "masterdata/MasterCsvBingoSquare.h"
#include "masterdata/MasterCsvDeco.h"
#include "masterdata/MasterCsvDecoImage.h"
#include "masterdata/MasterCsvDigExpectation.h"
#include "masterdata/MasterCsvDigExpectationText.h"
#include "masterdata/MasterCsvDigGrade.h"
#include "masterdata/MasterCsvDigRecipeExpectationText.h"
#include "masterdata/MasterCsvDigShorteningStone.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvErrorCode.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvEventGuerrilla.h"
#include "masterdata/MasterCsvEventGuerrillaText.h"
#include "masterdata/MasterCsvEventHierarchySpecial.h"
#include "masterdata/MasterCsvEventHierarchyText.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroImage.h"
#include "masterdata/MasterCsvHeroText.h"
#include "masterdata/MasterCsvHeroType.h"
#include "masterdata/MasterCsvItem.h"
#include "masterdata/MasterCsvLand.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMission.h"
#include "masterdata/MasterCsvMissionText.h"
#include "masterdata/MasterCsvMonster.h"
#include "masterdata/MasterCsvMonsterEvolution.h"
#include "masterdata/MasterCsvMonsterImage.h"
#include "masterdata/MasterCsvMonsterLevel.h"
#include "masterdata/MasterCsvMonsterSkill.h"
#include "masterdata/MasterCsvMonsterType.h"
#include "masterdata/MasterCsvNewRecipe.h"
#include "masterdata/MasterCsvPlayerLevel.h"
#include "masterdata/MasterCsvPuzzleDailyStage.h"
#include "masterdata/MasterCsvPuzzleGuerrillaStage.h"
#include "masterdata/MasterCsvPuzzleHierarchyStage.h"
#include "masterdata/MasterCsvPuzzleStage.h"
#include "masterdata/MasterCsvRecipeHint.h"
#include "masterdata/MasterCsvSnackBar.h"
#include "masterdata/MasterCsvStage.h"

namespace Qel::Data::Master::Csv {
namespace {

// Cuts at each separator and keeps empty pieces, so "a||b" gives "a", "", "b" and an empty text
// gives one empty piece. Callers that allow gaps skip the empty ones themselves. The pieces are
// views into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // Running one step past the last character closes the final piece, which has no separator
    // after it. The size test comes first, so that extra step never reads a character.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// The suite loads the tables once into a shared manager and notes what failed. Each test that
// follows references between tables first requires that list to be empty, then walks one table's
// records and looks up their ids in the others through the Expect helpers, which add the record's
// label to the message.
class SampleData : public ::testing::Test {
protected:
    // One manager for the whole suite: loading 43 files once is enough.
    static void SetUpTestSuite() {
        m_ = std::make_unique<MasterCsvManager>();
        using Loader = bool (MasterCsvManager::*)(std::string_view);
        struct Entry {
            std::string_view file;
            Loader load;
        };
        // The shared table list expands here into pairs of file name and loader member, so a table
        // added to that list is loaded and checked without touching this test. The macro's
        // trailing "..." swallows the list's further columns.
        static const Entry kEntries[] = {
#define QEL_SAMPLE_ENTRY(cls, loader, file, ...) {file, &MasterCsvManager::loader},
            QEL_MASTER_CSV_TABLES(QEL_SAMPLE_ENTRY)
#undef QEL_SAMPLE_ENTRY
        };
        // A failed file is noted and the loop goes on, so one run names all the bad files instead
        // of stopping at the first.
        for (const Entry& e : kEntries) {
            const auto text = eng::Resources::ReadText("masterdata/" + std::string(e.file));
            if (!text) {
                failures_.push_back(std::string(e.file) + ": missing");
            } else if (!((*m_).*e.load)(*text)) {
                failures_.push_back(std::string(e.file) + ": does not load");
            }
        }
    }
    // Frees the tables once the suite's last test has run; M() must not be called after this.
    static void TearDownTestSuite() {
        m_.reset();
    }

    // Hands out a const reference, so no test can change the tables that the others read. It
    // dereferences the manager without a check, which relies on the suite setup having run.
    static const MasterCsvManager& M() {
        return *m_;
    }

    // Every "kind_id_count" entry of a reward list names something that exists.
    void ExpectRewards(std::string_view list, const std::string& where) const {
        for (std::string_view entry : Split(list, '|')) {
            // An empty list, or a stray separator, counts as no reward and passes.
            if (entry.empty()) continue;
            const auto parts = Split(entry, '_');
            // The parts are indexed below, so a malformed entry has to stop here. ASSERT returns
            // from this helper only: the rest of the list goes unchecked, but the calling test
            // carries on.
            ASSERT_EQ(parts.size(), 3u) << where << ": " << entry;
            const int kind = ConvertClass::TryParseInt(parts[0]);
            const int id = ConvertClass::TryParseInt(parts[1]);
            EXPECT_GT(ConvertClass::TryParseInt(parts[2]), 0) << where << ": " << entry;
            bool found = false;
            // The kind picks the table that the id is looked up in. For example, "3_12_5" asks for
            // five of bait 12, while kinds without a case of their own are looked up in the item
            // table.
            switch (kind) {
                case 1:
                    found = M().MasterCsvHero()->Find(id) != nullptr;
                    break;
                case 2:
                    found = M().MasterCsvMonster()->Find(id) != nullptr;
                    break;
                case 3:
                    found = M().MasterCsvBait()->Find(id) != nullptr;
                    break;
                case 9:
                    found = M().MasterCsvDeco()->Find(id) != nullptr;
                    break;
                default:
                    // Items are found by id and kind together, so a kind that no table knows also
                    // ends here and fails as a reward that names nothing.
                    found = M().MasterCsvItem()->Find(id, kind) != nullptr;
                    break;
            }
            EXPECT_TRUE(found) << where << ": reward " << entry << " names nothing";
        }
    }
    void ExpectHero(int heroId, const std::string& where) const {
        EXPECT_NE(M().MasterCsvHero()->Find(heroId), nullptr) << where << ": hero " << heroId;
    }
    void ExpectEventOfKind(int eventId, int kind, const std::string& where) const {
        const auto* e = M().MasterCsvEvent()->Find(eventId);
        // Must be fatal, because the next line reads through the pointer.
        ASSERT_NE(e, nullptr) << where << ": event " << eventId;
        EXPECT_EQ(e->eventKind, kind) << where << ": event " << eventId;
    }
    // The fields every stage shares: its land, dungeon, boss, encounter heroes and reward.
    // The world map's event island holds the guerrilla and hierarchy dungeons; it is no land
    // of the land table.
    static constexpr int kEventIsland = 5;
    void ExpectStage(const StageRecordBase& s, const std::string& encounter,
                     const std::string& where) const {
        // Event id 0 means the stage belongs to no event, so nothing is looked up and the pointer
        // stays null.
        const auto* event = s.eventId ? M().MasterCsvEvent()->Find(s.eventId) : nullptr;
        // The land check is waived only when both the land and the event kind fit. A stage on land
        // 5 with no event, or with an event of another kind, still needs a row in the land table.
        const bool onIsland =
            s.landId == kEventIsland && event && (event->eventKind == 7 || event->eventKind == 8);
        if (!onIsland) {
            EXPECT_NE(M().MasterCsvLand()->Find(s.landId), nullptr) << where;
        }
        // The event id is part of the dungeon key, so an event's stage needs a dungeon row for
        // that very event, not just one with the same land and dungeon numbers.
        EXPECT_NE(M().MasterCsvDungeon()->Find(s.landId, s.eventId, s.dungeonId), nullptr) << where;
        ExpectHero(s.bossHeroId, where);
        for (std::string_view id : Split(encounter, '|')) {
            if (!id.empty()) ExpectHero(ConvertClass::TryParseInt(id), where);
        }
        ExpectRewards(s.firstReward, where);
        // A lost battle's line that names a shaft (01 to 08; 09 and 10 name none) names the
        // one its opening line announced.
        const std::string start = s.heroStartTextId.str(), over = s.gameoverTextId.str();
        const std::string startStem = "ID_MAOU_HERO_START_", overStem = "ID_MAOU_GAMEOVER_";
        // rfind with position 0 is a starts-with test, and it has to pass before substr cuts the
        // stem off. The numbers compare as text, which works because they are two digits with a
        // leading zero: "03" is within "08", "09" is not. So a start line ending in 03 must go
        // with a game-over line ending in 03.
        if (start.rfind(startStem, 0) == 0 && over.rfind(overStem, 0) == 0 &&
            over.substr(overStem.size()) <= "08") {
            EXPECT_EQ(start.substr(startStem.size()), over.substr(overStem.size())) << where;
        }
    }
    // Labels a stage as event_land_dungeon_stage, so "stage 0_1_2_3" is event 0, land 1, dungeon
    // 2, stage 3.
    static std::string Where(std::string_view table, const StageRecordBase& s) {
        return std::string(table) + " " + std::to_string(s.eventId) + "_" +
               std::to_string(s.landId) + "_" + std::to_string(s.dungeonId) + "_" +
               std::to_string(s.stageId);
    }

    // Static because googletest builds a new fixture object for each test, while the loaded tables
    // have to last for the whole suite.
    static inline std::unique_ptr<MasterCsvManager> m_;
    // Filled during the suite setup and read by the tests. A nonempty list fails the first test
    // with one message per file and stops the reference tests before they look anything up.
    static inline std::vector<std::string> failures_;
};

TEST_F(SampleData, EveryFileLoadsThroughItsTable) {
    for (const auto& f : failures_) ADD_FAILURE() << f;
    // Checks against the table descriptions as well as the load results, so a described table that
    // ends up not loaded is reported by its file name.
    for (const auto& info : kMasterCsvTables) {
        EXPECT_TRUE(M().IsLoaded(info.id)) << info.fileName;
    }
}

TEST_F(SampleData, MonstersAndHeroesNameTheirSkillsImagesAndTexts) {
    ASSERT_TRUE(failures_.empty());
    for (const auto& mon : M().MasterCsvMonster()->GetRecords()) {
        const std::string w = "monster " + std::to_string(mon.monsterID);
        // Skill id 0 stands for no skill and is not looked up; the same goes for the passive
        // skill.
        if (mon.activeSkillID) {
            EXPECT_NE(M().MasterCsvMonsterSkill()->Find(mon.activeSkillID), nullptr) << w;
        }
        if (mon.passiveSkillID) {
            EXPECT_NE(M().MasterCsvMonsterSkill()->Find(mon.passiveSkillID), nullptr) << w;
        }
        // The texture id is stored as text but the image table is keyed by number, hence the
        // parse.
        EXPECT_NE(M().MasterCsvMonsterImage()->Find(ConvertClass::TryParseInt(mon.textureId)),
                  nullptr)
            << w;
        EXPECT_NE(M().MasterCsvMonsterEvolution()->Find(mon.monsterID), nullptr) << w;
    }
    for (const auto& hero : M().MasterCsvHero()->GetRecords()) {
        const std::string w = "hero " + std::to_string(hero.heroID);
        EXPECT_TRUE(M().MasterCsvDigSkill()->GetDigRank(hero.digSkillID).has_value()) << w;
        EXPECT_NE(M().MasterCsvHeroImage()->Find(ConvertClass::TryParseInt(hero.textureId)),
                  nullptr)
            << w;
        EXPECT_NE(M().MasterCsvHeroText()->Find(hero.heroID), nullptr) << w;
        EXPECT_NE(M().MasterCsvHeroType()->FindByType(hero.type), nullptr) << w;
    }
    // These ids are asked for directly, so their evolution rows are required even if the monster
    // table does not list them. Id 0 is among them.
    for (int monsterId : {0, 40, 78, 193, 147}) {
        const auto* evo = M().MasterCsvMonsterEvolution()->Find(monsterId);
        ASSERT_NE(evo, nullptr) << monsterId;
    }
}

TEST_F(SampleData, StagesNameExistingLandsDungeonsHeroesAndRewards) {
    ASSERT_TRUE(failures_.empty());
    for (int i = 0; i < M().MasterCsvPuzzleStage()->GetDataNum(); ++i) {
        const auto& s = *M().MasterCsvPuzzleStage()->FindByIndex(i);
        ExpectStage(s, s.encounterHeroIdText, Where("puzzle_stage", s));
        // Each puzzle stage also needs its counterpart in the general stage table, looked up with
        // 0 as the last argument.
        EXPECT_NE(M().MasterCsvStage()->Find(s.landId, s.dungeonId, s.stageId, 0), nullptr)
            << Where("puzzle_stage", s);
    }
    for (int i = 0; i < M().MasterCsvPuzzleDailyStage()->GetDataNum(); ++i) {
        const auto& s = *M().MasterCsvPuzzleDailyStage()->FindByIndex(i);
        ExpectStage(s, s.encounterHeroIdText, Where("puzzle_daily_stage", s));
        ExpectEventOfKind(s.eventId, 2, Where("puzzle_daily_stage", s));
    }
    for (const auto& s : M().MasterCsvPuzzleGuerrillaStage()->GetRecords()) {
        ExpectStage(s, s.encounterHeroIdText, Where("puzzle_guerrilla_stage", s));
        ExpectEventOfKind(s.eventId, 7, Where("puzzle_guerrilla_stage", s));
        // The stage count of the dungeon must reach this stage's own number: a stage 3 fails if
        // GetStageNum gives 2.
        EXPECT_GE(
            M().MasterCsvPuzzleGuerrillaStage()->GetStageNum(s.eventId, s.landId, s.dungeonId),
            s.stageId);
    }
    for (const auto& s : M().MasterCsvPuzzleHierarchyStage()->GetRecords()) {
        ExpectStage(s, s.encounterHeroIdText, Where("puzzle_hierarchy_stage", s));
        ExpectEventOfKind(s.eventId, 8, Where("puzzle_hierarchy_stage", s));
        // The same bound one level up: the dungeon number may not exceed the number of dungeons
        // counted for this event and land.
        EXPECT_GE(M().MasterCsvPuzzleHierarchyStage()->GetDungeonNum(s.eventId, s.landId),
                  s.dungeonId);
    }
    // The general table has no rewards; its event stages are of neither event-table kind.
    const auto& general = *M().MasterCsvStage();
    // Without this, an empty table would skip the loop below and pass unnoticed.
    ASSERT_GT(general.GetDataNum(), 0);
    for (const auto& s : general.GetRecords()) {
        const std::string w = Where("stage", s);
        // This table's heroes sit in separate columns, so the encounter list is passed empty and
        // the columns are checked below.
        ExpectStage(s, "", w);
        for (int h : {s.normalHeroId1, s.normalHeroId2, s.normalHeroId3, s.normalHeroId4,
                      s.rareHeroId, s.superRareHeroId}) {
            // A hero column of 0 is an unused slot.
            if (h) ExpectHero(h, w);
        }
        if (s.eventId) {
            const auto* e = M().MasterCsvEvent()->Find(s.eventId);
            ASSERT_NE(e, nullptr) << w;
            // Kinds 7 and 8 have stage tables of their own. They are also the kinds that let
            // ExpectStage waive the land check, so a stage here cannot pass by way of that
            // exception.
            EXPECT_NE(e->eventKind, 7) << w;
            EXPECT_NE(e->eventKind, 8) << w;
        }
    }
}

TEST_F(SampleData, EventDetailTablesBelongToEventsOfTheirKind) {
    ASSERT_TRUE(failures_.empty());
    // These three loops go from detail row to event; the end of the test goes the other way, from
    // event to detail rows.
    for (const auto& w : M().MasterCsvEventGuerrilla()->GetRecords())
        ExpectEventOfKind(w.eventId, 7, "guerrilla window");
    for (const auto& t : M().MasterCsvEventGuerrillaText()->GetRecords())
        ExpectEventOfKind(t.eventId, 7, "guerrilla text");
    for (const auto& t : M().MasterCsvEventHierarchyText()->GetRecords())
        ExpectEventOfKind(t.eventId, 8, "hierarchy text");
    const auto& special = *M().MasterCsvEventHierarchySpecial();
    const auto& hierarchyStages = *M().MasterCsvPuzzleHierarchyStage();
    for (const auto& e : M().MasterCsvEvent()->GetRecords()) {
        // The bonus table is read by event id, so the walk starts from the events. An event
        // without bonus dungeons gives a count of 0, and the kind 8 check inside never applies to
        // it.
        for (int d = 0; d < special.GetDungeonDataNum(e.eventId); ++d) {
            ExpectEventOfKind(e.eventId, 8, "hierarchy bonus");
            const int dungeonId = special.GetDungeonIdByIndex(e.eventId, d);
            // One matching stage anywhere in the table is enough. Only event and dungeon are
            // compared, so the land does not matter.
            bool staged = false;
            for (const auto& s : hierarchyStages.GetRecords())
                staged |= s.eventId == e.eventId && s.dungeonId == dungeonId;
            EXPECT_TRUE(staged) << "hierarchy bonus of event " << e.eventId << " dungeon "
                                << dungeonId;
            for (int i = 0; i < special.GetMonsterDataNum(e.eventId, dungeonId); ++i) {
                const int monsterId = special.FindByIndex(e.eventId, dungeonId, i)->monsterId;
                EXPECT_NE(M().MasterCsvMonster()->Find(monsterId), nullptr)
                    << "bonus monster " << monsterId;
            }
        }
        // A guerrilla event needs both its text and at least one time window.
        if (e.eventKind == 7) {
            EXPECT_NE(M().MasterCsvEventGuerrillaText()->Find(e.eventId), nullptr) << e.eventId;
            EXPECT_GT(M().MasterCsvEventGuerrilla()->GetEventNum(e.eventId), 0) << e.eventId;
        }
        if (e.eventKind == 8) {
            EXPECT_NE(M().MasterCsvEventHierarchyText()->Find(e.eventId), nullptr) << e.eventId;
        }
    }
}

TEST_F(SampleData, BingoCardsRewardsAndSquaresResolve) {
    ASSERT_TRUE(failures_.empty());
    // Collected while walking the events and used for the squares afterwards, so the event loop
    // has to run first.
    std::set<int> cardIds, dataIds;
    for (const auto& e : M().MasterCsvEvent()->GetRecords()) {
        const auto* cards = M().MasterCsvBingo()->FindCardInfo(e.eventId);
        // Events without bingo cards are fine; those with cards must be of kind 5.
        if (!cards) continue;
        EXPECT_EQ(e.eventKind, 5) << e.eventId;
        for (int i = 0; i < cards->GetCardNum(); ++i) {
            const auto* card = cards->FindByIndex(i);
            cardIds.insert(card->cardId);
            dataIds.insert(card->dataId);
            const int reward = M().MasterCsvBingoReward()->GetRewardNum(card->cardId);
            EXPECT_GT(reward, 0) << "card " << card->cardId;
            // Reward numbers must run from 1 without a gap. If GetRewardNum gives 3, rewards 1, 2
            // and 3 must all be found.
            for (int no = 1; no <= reward; ++no) {
                const auto* r = M().MasterCsvBingoReward()->Find(card->cardId, no);
                ASSERT_NE(r, nullptr) << "card " << card->cardId << " reward " << no;
                ExpectRewards(r->rewardText, "bingo reward " + std::to_string(card->cardId));
            }
        }
    }
    // Shows that the loop above met at least one card, so its checks did not pass on nothing.
    EXPECT_FALSE(cardIds.empty());
    for (const auto& sq : M().MasterCsvBingoSquare()->GetRecords()) {
        const std::string w = MasterCsvBingoSquare::GetRecordKey(sq.dataId, sq.squareNo, sq.no);
        // A square belongs to a data id rather than to a card, so it must match the data id of
        // some card found above.
        EXPECT_TRUE(dataIds.count(sq.dataId)) << w;
        EXPECT_NE(M().MasterCsvBingoOpenKind()->Find(sq.openKind), nullptr) << w;
        // Squares of open kind 0 need no progress target; the others need one above 0.
        if (sq.openKind != 0) {
            EXPECT_GT(
                M().MasterCsvBingoSquare()->GetProgressMaxValue(sq.dataId, sq.squareNo, sq.no), 0)
                << w;
        }
    }
}

TEST_F(SampleData, DigRecipeMissionDecorationAndLevelReferencesResolve) {
    ASSERT_TRUE(failures_.empty());
    for (const auto& row : M().MasterCsvDigExpectation()->GetRecords()) {
        EXPECT_NE(M().MasterCsvDigGrade()->Find(row.digGrade), nullptr) << "dig comment " << row.id;
        // Text id 0 means the row has no comment text. For other ids, an empty result counts as a
        // failure, since this Find is compared with a text and not with null.
        if (row.textId) {
            EXPECT_NE(M().MasterCsvDigExpectationText()->Find(row.textId), "") << row.id;
        }
    }
    for (const auto& r : M().MasterCsvNewRecipe()->GetRecords()) {
        const std::string w = "recipe " + std::to_string(r.recipeId);
        // A hero id of 0, the key hero's included, is an unfilled slot of the recipe.
        for (int h : {r.keyHeroId, r.heroId1, r.heroId2, r.heroId3}) {
            if (h) ExpectHero(h, w);
        }
        EXPECT_NE(M().MasterCsvMonster()->Find(r.monsterId), nullptr) << w;
        EXPECT_FALSE(M().MasterCsvRecipeHint()->FindList(r.recipeId).empty()) << w;
    }
    // The reverse of the hint check above: together they demand that every recipe has a hint and
    // every hint a recipe.
    for (const auto& h : M().MasterCsvRecipeHint()->GetRecords()) {
        EXPECT_NE(M().MasterCsvNewRecipe()->Find(h.recipeId), nullptr)
            << "hint of recipe " << h.recipeId;
    }
    for (const auto* mission : M().MasterCsvMission()->GetAll()) {
        const std::string w = "mission " + std::to_string(mission->missionId);
        // Puts the mission's three reward columns into the list form so that the same check covers
        // them: kind 3, id 12 and number 5 become "3_12_5".
        ExpectRewards(std::to_string(mission->itemKind) + "_" + std::to_string(mission->itemId) +
                          "_" + std::to_string(mission->itemNum),
                      w);
        // For condition 13 the first condition value is a recipe id; for other conditions it is
        // not looked up here.
        if (mission->conditionId == 13) {
            EXPECT_NE(M().MasterCsvNewRecipe()->Find(mission->conditionValue1), nullptr) << w;
        }
        // Only missions with effect flag 1 must have a clear text, but each clear text must belong
        // to a mission, as the next loop checks.
        if (mission->effectFlag == 1) {
            EXPECT_NE(M().MasterCsvMissionText()->Find(mission->missionId), nullptr) << w;
        }
    }
    for (const auto& t : M().MasterCsvMissionText()->GetRecords()) {
        EXPECT_NE(M().MasterCsvMission()->Find(t.missionId), nullptr)
            << "clear text " << t.missionId;
    }
    for (const auto& d : M().MasterCsvDeco()->GetRecords()) {
        EXPECT_NE(M().MasterCsvDecoImage()->Find(d.decoId), nullptr) << "deco " << d.decoId;
    }
    // The level ranges leave no total uncovered from level 1 to the top.
    const auto& levels = *M().MasterCsvPlayerLevel();
    // The loop bound below reads through this pointer.
    ASSERT_NE(levels.GetMaxLevel(), nullptr);
    for (int level = 1; level <= levels.GetMaxLevel()->level; ++level) {
        const auto* r = levels.Find(level);
        ASSERT_NE(r, nullptr) << level;
        // Both ends of a range must lead back to the same row. Comparing pointers shows it is this
        // very record, so an end claimed by a neighbouring level is caught.
        EXPECT_EQ(levels.FindByBetweenExp(r->expFrom), r) << level;
        EXPECT_EQ(levels.FindByBetweenExp(r->expTo), r) << level;
        if (level > 1) {
            // Ranges include both ends, so the next starts one above the last: if level 1 ends at
            // 99, level 2 must start at 100. The previous row can be read directly because the
            // round before asserted it.
            EXPECT_EQ(levels.Find(level - 1)->expTo + 1, r->expFrom) << level;
        }
    }
}

TEST_F(SampleData, PruningAfterLoginDropsOnlyTheClosedEvent) {
    ASSERT_TRUE(failures_.empty());
    // Pruning changes the event table, so this test loads its own manager and leaves the shared
    // one whole for the other tests.
    MasterCsvManager m;
    ASSERT_TRUE(
        m.LoadMasterCsvEvent(eng::Resources::ReadText("masterdata/event.csv").value_or("")));
    // The clock has to be set before pruning, which judges events by the time. It is a named
    // object so that it lasts to the end of the test and also covers the guerrilla lookups below.
    test::GameClockAt clock("2026/12/27 12:00:00");
    // Measured instead of written as a number, so events can be added to the sample as long as
    // exactly one has closed by the set time.
    const int before = m.MasterCsvEvent()->GetDataNum();
    RemoveTimeOutEvents(m);
    EXPECT_EQ(m.MasterCsvEvent()->GetDataNum(), before - 1);
    EXPECT_EQ(m.MasterCsvEvent()->Find(105), nullptr);
    EXPECT_NE(m.MasterCsvEvent()->Find(201), nullptr);  // no close time
    const auto guerrilla = M().MasterCsvEventGuerrilla();
    // These two numbers follow from event 101's windows in the sample file at the set time;
    // changing either the windows or the clock changes them.
    EXPECT_EQ(guerrilla->GetOpenNo(101), 2);
    EXPECT_EQ(guerrilla->GetNextTimeNo(101), 3);
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
