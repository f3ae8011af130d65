// The box sort on its own: groups and their order per screen, the seven sort types within
// each group, the tie-breaks, the filter's shown entries first, the cells renamed by their
// new positions, and a subclass that replaces the whole-list steps as the dig's box does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/HeroEventTables.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvManager.h"
#include "monster_room/common/MaouRoomBoxSort.h"
#include "ui/boxcell/BoxObjData.h"

namespace {

using domaintest::Cells;
using domaintest::Csv;
using Qel::Data::Master::Csv::MasterCsvManager;
using Qel::Domain::Box::BoxEntry;
using Qel::Room::MaouRoomBoxSort;
using Attr = Qel::Domain::Box::ItemAttribute;
using Order = MaouRoomBoxSort::OrderType;
using Type = MaouRoomBoxSort::SortType;

// monster.csv: id, block level (4), rarity (5), evolution max (6) and current (7), attack
// (9), cost (12), sort number (24).
Cells Monster(int id, int block, int rarity, int evoMax, int evoCur, int attack, int cost,
              int no) {
    // Builds one sparse row by column number, leaving the other columns to Csv. The sort number is
    // what separates monsters whose sort key is equal, so tests should give different species
    // different numbers.
    return {{0, std::to_string(id)}, {3, "m"},  {4, std::to_string(block)},
            {5, std::to_string(rarity)}, {6, std::to_string(evoMax)},
            {7, std::to_string(evoCur)}, {8, "1"}, {9, std::to_string(attack)},
            {12, std::to_string(cost)}, {21, "1"}, {24, std::to_string(no)}};
}
// bait.csv: id, kind (1), rank (5).
Cells Bait(int id, int kind, int rank, int block = 1) {
    // Column 7 takes the block level, 1 unless given. The kind in column 1 is what splits the
    // items into separate groups.
    return {{0, std::to_string(id)}, {1, std::to_string(kind)}, {2, "bait"},
            {5, std::to_string(rank)}, {7, std::to_string(block)}};
}

// One box entry in numbers; Fill turns the numbers into the text fields that an answer would
// carry. The kind is "2" for a monster, "1" for a hero, "3" for an item and "0" for none.
struct Row {
    const char* seq;
    const char* kind;
    int id;
    int lv;
    int date;
};

// Stands in for a cell's select handler and keeps what Init was given, so a test can read which
// position the sort assigned. A num of -1 means that Init was never called.
class Recorder final : public Qel::UI::BoxRoomSelectHandler {
public:
    void Init(eng::Component* room, int n) override {
        owner = room;
        num = n;
    }
    eng::Component* owner = nullptr;
    int num = -1;
};

// The room as the sort sees it: a flag for the compose selection and the component handed on to
// the cells' handlers.
class Parent final : public Qel::Room::MaouRoomBoxSortParent {
public:
    bool compose = false;
    eng::Component* owner = nullptr;
    bool IsComposeSelection() const override { return compose; }
    eng::Component* SelectOwner() override { return owner; }
};

// Hides one kind and shows the rest, the entry of no kind included.
class ShowFilter final : public Qel::Room::MaouRoomBoxSortFilter {
public:
    Attr hidden = Attr::ItemAttributeMonster;
    bool IsShow(Attr a) const override { return a != hidden; }
};

// Sorts plain entries and cells without a room. SetUp loads small tables, Fill adds the entries,
// Set stores the wanted setting and Sort runs the sort over the members, which the tests then read
// through Seqs.
class BoxSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both stores are single instances that outlive a test, so they are dropped first; rows
        // loaded by an earlier test could otherwise change a sort key.
        Qel::Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        auto& m = MasterCsvManager::Instance();
        // The three species rank differently by each key: block levels 3, 2, 1, rarities 1, 5, 3,
        // costs 5, 9, 2 and sort numbers 10, 30, 20. A sort by the wrong column therefore gives
        // another order.
        ASSERT_TRUE(m.LoadMasterCsvMonster(Csv(27, {Monster(1, 3, 1, 3, 1, 300, 5, 10),
                                                     Monster(2, 2, 5, 3, 2, 100, 9, 30),
                                                     Monster(3, 1, 3, 3, 3, 200, 2, 20)})));
        using H = domaintest::HeroCols;
        ASSERT_TRUE(m.LoadMasterCsvHero(
            Csv(H::fields, {domaintest::Hero(5, "SR", {{H::defense, "120"}, {H::hp, "300"}}),
                            domaintest::Hero(6, "R", {{H::defense, "50"}, {H::hp, "100"}})})));
        // Kinds 1 and 2 have one bait each, while 103 and 104 share kind 3, with ranks 4 and 1 and
        // block levels 1 and 2; that pair is where the order inside an item group can be seen.
        ASSERT_TRUE(m.LoadMasterCsvBait(Csv(
            12, {Bait(101, 1, 2), Bait(102, 2, 3), Bait(103, 3, 4), Bait(104, 3, 1, 2)})));
        // The sort reads the settings of the one live instance: one left by an earlier test in
        // this process would stand in for ours.
        if (Qel::GlobalVariable* left = Qel::GlobalVariable::Instance())
            eng::DestroyImmediate(left->gameObject());
        global_ = eng::GameObject::Create("Global")->AddComponent<Qel::GlobalVariable>();
        // The sort type and order are kept in the system data, so it must be there before Set or a
        // sort uses them.
        global_->SetSystemData(std::make_unique<Qel::PlayerSystemData>());
        parent_.owner = global_;
    }
    void TearDown() override {
        // An assertion that fails early in SetUp leaves global_ null, and TearDown still runs
        // then.
        if (global_) eng::DestroyImmediate(global_->gameObject());
        Qel::Domain::Core::GlobalData::DestroyInstance();
        MasterCsvManager::DestroyInstance();
    }

    // Four monsters (two of one species and level), two heroes, a bait of each
    // kind, a skill bait of another block level and an entry of no kind.
    void Fill(const std::vector<Row>& rows = {{"11", "2", 1, 5, 300},
                                              {"12", "2", 1, 5, 100},
                                              {"13", "2", 2, 3, 200},
                                              {"14", "2", 3, 9, 400},
                                              {"21", "1", 5, 2, 50},
                                              {"22", "1", 6, 7, 500},
                                              {"31", "3", 101, 1, 10},
                                              {"32", "3", 102, 1, 20},
                                              {"33", "3", 103, 1, 900},
                                              {"34", "3", 104, 1, 800},
                                              {"41", "0", 7, 1, 1}}) {
        // Appends to what is there, so a test that fills twice clears entries_ and ordered_ first.
        // A cell, its model and its recorder are added together in row order; recorders_ keeps
        // that order while the sort moves the others.
        for (const Row& r : rows) {
            auto entry = std::make_shared<BoxEntry>();
            entry->boxseq = r.seq;
            entry->boxkind = r.kind;
            entry->id = std::to_string(r.id);
            entry->lv = std::to_string(r.lv);
            entry->getdate = std::to_string(r.date);
            eng::GameObject* cell = eng::GameObject::Create("cell");
            recorders_.push_back(cell->AddComponent<Recorder>());
            auto model = std::make_unique<Qel::UI::BoxObjData>();
            model->Initialize(cell, std::move(entry), nullptr);
            ordered_.emplace_back(cell);
            entries_.push_back(std::move(model));
        }
    }
    // The order is a plain number because its meaning depends on the order type: 0 and 1 ascend, 2
    // and 3 descend, and under All the odd ones put the heroes first.
    void Set(Type type, int order) {
        global_->SetBoxSortType(static_cast<int>(type));
        global_->SetBoxSortOrder(order);
    }
    // Reads the entries as they stand after the last sort; with a kind given, the relative order
    // inside that kind is kept.
    std::vector<std::string> Seqs(std::optional<Attr> only = std::nullopt) const {
        std::vector<std::string> out;
        for (const auto& e : entries_)
            if (!only || e->GetItemAttribute() == *only) out.push_back(e->GetBoxSeq());
        return out;
    }
    void Sort(const Qel::Room::MaouRoomBoxSortFilter* filter = nullptr) {
        // Starts from an empty list, so that after the sort cells_[i] is the cell of entries_[i]
        // and not one from an earlier call.
        cells_.clear();
        sort_.SortDefaultWithFilter(cells_, entries_, ordered_, filter);
    }

    Qel::GlobalVariable* global_ = nullptr;
    Parent parent_;
    MaouRoomBoxSort sort_;
    MaouRoomBoxSort::OwnedEntries entries_;
    MaouRoomBoxSort::OrderedCells ordered_;
    MaouRoomBoxSort::Cells cells_;
    std::vector<Recorder*> recorders_;
};

using Seq = std::vector<std::string>;

// Each case reduces the sorted list to the first entry of each group, which shows both the order
// of the groups and the direction inside them.
TEST_F(BoxSortTest, GroupsFollowTheOrderTypeTheSortOrderAndTheComposeFlag) {
    struct Case {
        Order type;
        int order;
        bool compose;
        Seq groups;  // the first entry of each group in display order
    };
    // With dates ascending, the monsters start with 12 (100), the kind 1 and 2 baits stand alone
    // as 31 and 32, the kind 3 baits start with 34 (800 before 900), then hero 21 (50) and the
    // entry of no kind.
    const Seq monstersFirst{"12", "31", "32", "34", "21", "41"};
    // Under Other the setting 1 still puts the monsters first, where under All it puts the heroes
    // first. The compose flag changes one thing: the kind 2 bait, 32, moves ahead of the kind 1
    // bait, 31.
    for (const Case& c : {
             Case{Order::All, 0, false, monstersFirst},
             Case{Order::All, 1, false, {"21", "31", "32", "34", "12", "41"}},
             Case{Order::All, 2, false, {"14", "31", "32", "33", "22", "41"}},
             Case{Order::All, 3, false, {"22", "31", "32", "33", "14", "41"}},
             Case{Order::Other, 1, false, monstersFirst},
             Case{Order::Other, 3, false, {"14", "31", "32", "33", "22", "41"}},
             Case{Order::All, 0, true, {"12", "32", "31", "34", "21", "41"}},
             Case{Order::All, 1, true, {"21", "32", "31", "34", "12", "41"}},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << "/" << c.order << "/"
                                        << c.compose);
        // Filled anew for each case, so the outcome cannot depend on the order the case before
        // left behind.
        entries_.clear();
        ordered_.clear();
        Fill();
        parent_.compose = c.compose;
        // No labels are given here: the sort has to work without buttons to write on.
        sort_.Initialize(&parent_, nullptr, nullptr);
        sort_.SetOrderType(c.type);
        Set(Type::Date, c.order);
        Sort();
        Seq firsts;
        // A value no entry has, so the first entry always opens a group.
        Attr last = Attr::MAX;
        int lastKind = -1;
        for (const auto& e : entries_) {
            const int kind = e->GetItemAttribute() == Attr::ItemAttributeItem ? e->GetType() : -1;
            // A new group begins where the attribute changes or, among items, where the kind does.
            // Dates ascending give 31, 32, 34, 33: three groups, opened by 31, 32 and 34, while 33
            // shares the kind of 34.
            if (e->GetItemAttribute() != last || kind != lastKind) firsts.push_back(e->GetBoxSeq());
            last = e->GetItemAttribute();
            lastKind = kind;
        }
        EXPECT_EQ(firsts, c.groups);
        // Checked apart from the groups, since losing an entry from the middle of one would not
        // change the first ones.
        EXPECT_EQ(entries_.size(), 11u);  // the entry of no kind is kept, last
    }
}

// Filled once for all the types, so each sort starts from the order the last one left, and its
// result must not depend on that.
TEST_F(BoxSortTest, EachSortTypeOrdersMonstersHeroesAndItemsByItsKeyThenTieBreaks) {
    struct Case {
        Type type;
        Seq monsters, heroes, items;
    };
    // Monsters 11 and 12 are the same species and level, so in every type but Date they tie on the
    // key and on the sort number, and the box sequence puts 11 first.
    sort_.Initialize(&parent_, nullptr, nullptr);
    Fill();
    // Items: baits 31 and 32 stand alone in their groups; the skill baits 33 (rank 4, date
    // 900) and 34 (rank 1, date 800) share one, star 0 leaving the id order.
    for (const Case& c : {
             Case{Type::Date, {"12", "13", "11", "14"}, {"21", "22"}, {"31", "32", "34", "33"}},
             Case{Type::Level, {"13", "11", "12", "14"}, {"21", "22"}, {"31", "32", "33", "34"}},
             // Without the level table every monster's strength reads 0: the sort number
             // decides. A hero's is its defence plus hit points.
             Case{Type::Attack, {"11", "12", "14", "13"}, {"22", "21"}, {"31", "32", "34", "33"}},
             Case{Type::Cost, {"14", "11", "12", "13"}, {"22", "21"}, {"31", "32", "34", "33"}},
             Case{Type::Type, {"14", "13", "11", "12"}, {"21", "22"}, {"31", "32", "34", "33"}},
             Case{Type::Rarity, {"11", "12", "14", "13"}, {"22", "21"}, {"31", "32", "33", "34"}},
             Case{Type::Evolve, {"11", "12", "13", "14"}, {"21", "22"}, {"31", "32", "33", "34"}},
         }) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Set(c.type, 0);
        Sort();
        EXPECT_EQ(Seqs(Attr::ItemAttributeMonster), c.monsters);
        EXPECT_EQ(Seqs(Attr::ItemAttributeHero), c.heroes);
        EXPECT_EQ(Seqs(Attr::ItemAttributeItem), c.items);
        // Descending reverses every group, the tie-breaks too.
        Set(c.type, 2);
        Sort();
        // Level gives 13, 11, 12, 14 ascending and 14, 12, 11, 13 here: the tied pair turns round
        // too, so descending is the exact reverse and not a second sort that keeps ties in place.
        EXPECT_EQ(Seqs(Attr::ItemAttributeMonster), Seq(c.monsters.rbegin(), c.monsters.rend()));
        EXPECT_EQ(Seqs(Attr::ItemAttributeHero), Seq(c.heroes.rbegin(), c.heroes.rend()));
    }
}

// With one level for all, the key never decides and the tie-breaks show by themselves.
TEST_F(BoxSortTest, TiesFallToSortNumberInTheMonsterGroupAndToTheIdElsewhere) {
    sort_.Initialize(&parent_, nullptr, nullptr);
    // Same level everywhere: monsters by sort number (id 1 is 10, id 3 is 20, id 2 is 30,
    // unknown id 99 reads 0), heroes by id, then the box sequence.
    Fill({{"5", "2", 2, 4, 0},
          {"3", "2", 3, 4, 0},
          {"9", "2", 1, 4, 0},
          {"4", "2", 1, 4, 0},
          {"8", "2", 99, 4, 0},
          {"7", "1", 6, 4, 0},
          {"6", "1", 5, 4, 0}});
    Set(Type::Level, 0);
    Sort();
    // The sort numbers are 0 for 8, 10 for 4 and 9, 20 for 3 and 30 for 5. Entries 4 and 9 tie
    // again, and the sequence puts 4 first although 9 was filled in before it. Hero id 5 (entry 6)
    // then precedes id 6 (entry 7).
    EXPECT_EQ(Seqs(), (Seq{"8", "4", "9", "3", "5", "6", "7"}));
}

TEST_F(BoxSortTest, StoredSettingsOutOfRangeReadAsTheFirst) {
    // The pairs are one past the last valid value (types run 0 to 6, orders 0 to 3), below zero
    // and far above. The stored numbers may be anything, so the reading has to map them before
    // they choose a sort or a caption.
    for (auto [type, order] : {std::pair{7, 4}, std::pair{-1, -3}, std::pair{40, 9}}) {
        global_->SetBoxSortType(type);
        global_->SetBoxSortOrder(order);
        EXPECT_EQ(MaouRoomBoxSort::CurrentSortType(), Type::Date);
        EXPECT_EQ(MaouRoomBoxSort::CurrentSortOrder(),
                  MaouRoomBoxSort::SortOrder::AscendingMonster);
    }
}

TEST_F(BoxSortTest, AFilterPutsTheShownEntriesFirstAndEveryCellTakesItsPosition) {
    auto* typeLabel = eng::GameObject::Create("t")->AddComponent<eng::ui::Label>();
    auto* orderLabel = eng::GameObject::Create("o")->AddComponent<eng::ui::Label>();
    sort_.Initialize(&parent_, typeLabel, orderLabel);
    Fill();
    // A cell with no entry, like an empty slot of the grid. The sort must keep it in the ordered
    // list, behind the cells that have entries.
    eng::GameObject* spare = eng::GameObject::Create("spare");
    ordered_.emplace_back(spare);
    ShowFilter filter;
    filter.hidden = Attr::ItemAttributeMonster;
    Set(Type::Date, 1);
    Sort(&filter);
    // Ascending heroes gives 21, 22, then the items, the entry of no kind and the monsters hidden
    // by the filter last, still in date order: 12, 13, 11, 14.
    EXPECT_EQ(Seqs(), (Seq{"21", "22", "31", "32", "34", "33", "41", "12", "13", "11", "14"}));
    // Eleven cells with entries plus the spare one: none is dropped and none is listed twice.
    ASSERT_EQ(ordered_.size(), 12u);
    EXPECT_EQ(ordered_.back().Get(), spare);
    for (size_t i = 0; i < entries_.size(); ++i) {
        eng::GameObject* cell = entries_[i]->GetItemObj();
        EXPECT_EQ(cells_[i], cell);
        EXPECT_EQ(ordered_[i].Get(), cell);
        char name[24];  // room for any size_t
        // Names are the position with at least three digits: the first cell is "000" and the
        // eleventh "010".
        std::snprintf(name, sizeof name, "%03zu", i);
        EXPECT_EQ(cell->Name(), name);
        auto* recorder = cell->GetComponent<Recorder>();
        // The handler's number must match the position as well, because a tap reports that number
        // and the room looks the entry up by it.
        EXPECT_EQ(recorder->num, static_cast<int>(i));
        EXPECT_EQ(recorder->owner, parent_.owner);
    }
    EXPECT_EQ(typeLabel->Text(), "入手順");
    EXPECT_EQ(orderLabel->Text(), "昇順(勇者)");
    sort_.SetOrderType(Order::Other);
    Set(Type::Evolve, 3);
    Sort(&filter);
    EXPECT_EQ(typeLabel->Text(), "進化度順");
    // Setting 3 reads as plain descending under Other, with no group in the caption; the order
    // type set just before changes the text as well as the grouping.
    EXPECT_EQ(orderLabel->Text(), "降順");
}

// The dig's box replaces the whole-list sort, the per-list sort, the group order and the
// button texts, and has no room.
class DigLikeSort final : public MaouRoomBoxSort {
public:
    void SortDefault(Cells& cells, OwnedEntries& entries, OrderedCells& ordered) override {
        Entries list;
        // Works on plain pointers while entries keeps ownership. The objects must stay alive until
        // Reorder has put the owners in the same order.
        for (const auto& e : entries) list.push_back(e.get());
        ItemBoxListSort(list, 0);
        // Cleared before InsertSortData fills it again from the sorted list; otherwise the old
        // cells would stay in front of the new ones.
        ordered.clear();
        Entries placed;
        InsertSortData(cells, placed, ordered, list, 0);
        // Brings the owning list into line with the placed entries, so that entries, cells and
        // ordered cells share one index again.
        Reorder(entries, placed);
        UpdateButtonText();
    }
    // Splits the list into groups, sorts and arranges these through the override below, then
    // writes them back into the same list as one run.
    void ItemBoxListSort(Entries& list, int) override {
        Groups groups, sorted;
        BoxListDivision(groups, list);
        BoxListIntegration(sorted, groups, false);
        IntensiveSortList(list, sorted);
    }
    void BoxListIntegration(Groups& sorted, Groups& groups, bool) override {
        sorted[0] = IntegrateSortList(Attr::ItemAttributeHero, groups[0]);
        sorted[1] = IntegrateSortList(Attr::ItemAttributeMonster, groups[1]);
        // Groups 0 and 1 are the heroes and the monsters; whatever follows is sorted as items, so
        // the number of item kinds needs no fixed limit here.
        for (size_t i = 2; i < groups.size(); ++i)
            sorted[i] = IntegrateSortList(Attr::ItemAttributeItem, groups[i]);
    }
    void UpdateButtonText() override { ++texts; }
    int texts = 0;
};

// Shows that the shared entry point runs the replaced steps, and that these get by without
// Initialize, so with neither a parent nor labels.
TEST_F(BoxSortTest, ASubclassSortsThroughTheSharedStepsWithoutARoom) {
    DigLikeSort dig;
    Fill();
    Set(Type::Level, 2);
    cells_.clear();
    dig.SortDefaultWithFilter(cells_, entries_, ordered_, nullptr);
    // Descending level gives heroes 22 (7), 21 (2), then monsters 14 (9), 12 and 11 (5), 13 (3).
    // The heroes lead although the setting 2 would put the monsters first, because the replaced
    // group order ignores it.
    EXPECT_EQ(Seqs(), (Seq{"22", "21", "14", "12", "11", "13", "31", "32", "34", "33", "41"}));
    EXPECT_EQ(dig.texts, 1);
    EXPECT_EQ(dig.Parent(), nullptr);
    // The first recorder belongs to entry 11; its number is still the initial -1 because without a
    // parent no position is handed to the cells.
    EXPECT_EQ(recorders_[0]->num, -1);  // no handler given a number
}

}  // namespace
