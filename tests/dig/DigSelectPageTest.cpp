// The hero-team selection on the dig scene with a scripted server: a free slot opens it, the
// box answer becomes cells (heroes first, the empty places greyed, reused when unchanged),
// card and cell taps change the team with the estimate request each change sends, a hold
// opens the status phase only for a hero, the sort buttons step the saved sort and re-sort the
// box, and the cards' colours in a captured frame.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/TimeUtility.h"
#include "core/notifications/LocalNotificationManager.h"
#include "core/savedata/GlobalVariable.h"
#include "dig/Dig.h"
#include "dig/DigMain.h"
#include "dig/DigMainData.h"
#include "dig/DigPanelManager.h"
#include "dig/DigScreenTestSupport.h"
#include "dig/DigSelectButton.h"
#include "dig/DigSelectPage.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvManager.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "support/UiProbe.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace qeltest {
namespace {

using dig::At;
using Qel::Dig;
using Qel::DigPanelManager;
using Qel::DigSelectPage;
using Kind = ScreenHarness::Kind;
using SelectPhase = Qel::DigSelect::DigSelectPhase;

// Ends with a slash, so a page-relative path such as MainPage/Heros/0 is appended directly. A
// second slash in the appended part would change the path that is looked up.
constexpr const char* kSelect = "OverUIRoot/Camera/DigPanel/SelectPanel/";

// One box entry as box_data writes it: kind "1" hero, "2" monster, "3" item.
struct Row {
    // The rows are filled by position, so a row that sets a level must also spell out its
    // favourite flag: {50, "2", 1, "0", 20} is level 20, while {14, "1", 4, "1"} is a locked hero
    // at the default level 5.
    int seq;
    const char* kind;
    int id;
    const char* favorite = "0";
    int lv = 5;
};

// Builds the answer body with every number as a quoted string. The entry count in num comes from
// the rows and may be larger than capacity, which the box-listing test uses with 23 rows for a
// capacity of 20.
std::string BoxJson(const std::vector<Row>& rows, int capacity) {
    // The comma goes before each row except the first, so an empty row list still gives a valid
    // empty array. Doubled braces in the formats are fmt's escape for a literal brace.
    std::string list;
    for (size_t i = 0; i < rows.size(); ++i)
        list +=
            fmt::format(R"({}{{"boxseq":"{}","boxkind":"{}","id":"{}","lv":"{}","favoriteflg":"{}",)"
                        R"("partyflg":"0","getdate":"0"}})",
                        i ? "," : "", rows[i].seq, rows[i].kind, rows[i].id, rows[i].lv,
                        rows[i].favorite);
    return fmt::format(R"({{"maxbox":"{}","num":"{}","boxlist":[{}]}})", capacity, rows.size(),
                       list);
}

class DigSelectPageTest : public ::testing::Test {
protected:
    // The sort type and order live in the GlobalVariable singleton, which outlasts a single test.
    // They are put back to 0 here so that a sort saved by an earlier test cannot reorder the cells
    // that later tests address by number.
    void SetUp() override {
        // The player captures this fixture and appends to its sounds vector. TearDown must replace
        // it with null, or a sound played after the test would write into a destroyed object.
        Qel::Screen::SetSePlayer([this](Qel::SE_PUZZLE se) { sounds.push_back(se); });
        auto* global = Qel::GlobalVariable::Instance();
        global->SetLoginUserInfo(dig::Player(19));
        dig::StartClocks();
        global->SetBoxSortType(0);
        global->SetBoxSortOrder(0);
    }
    void TearDown() override { Qel::Screen::SetSePlayer(nullptr); }

    // The dig scene with free slots, the first tapped with this box as the answer.
    void OpenSelection(const std::string& box, int slots = 1) {
        // The shop and slot answers are queued before LoadScene, so they are ready when the scene
        // asks for them. The body has to return void because the ASSERT macros return from it. A
        // failure here ends this helper but does not by itself stop the calling test.
        h.Answer(Kind::ShopData, "{}");
        std::string list;
        // Grid ids count from 1 while the slot objects in the scene's grid count from 0, so gridid
        // 3 is the slot tapped as number 2.
        for (int g = 1; g <= slots; ++g)
            list += fmt::format(R"({}{{"gridid":"{}","digstatus":"0","enddate":"0",)"
                                R"("digexpandtype":1,"timeitem":"0"}})",
                                g > 1 ? "," : "", g);
        h.Answer(Kind::GachaInfo,
                 fmt::format(R"({{"boxfullflg":"0","maxnormallist":"{}","normallist":[{}]}})",
                             slots, list));
        ASSERT_TRUE(h.LoadScene("Dig"));
        root = eng::Scenes::ActiveRoot<Dig>();
        ASSERT_NE(root, nullptr);
        // Three conditions are needed together: the scene itself waits, the panel manager is on
        // its main phase, and the slot page accepts input. A tap sent earlier could reach a page
        // that is still opening.
        ASSERT_TRUE(h.StepUntilWithAnswers(
            [&] {
                return root->GetState() == Dig::State::Waiting &&
                       root->Page()->CurrentDigPhase() == DigPanelManager::DigPhase::Main &&
                       root->Page()->MainPage()->CheckPhase(Qel::DigMain::MainPhase::Wait);
            },
            "slots waiting"));
        // The first opening is the same as a later one on slot 0, so a test that wants another
        // slot must go back and call Reopen itself.
        Reopen(box);
    }
    // Taps the free slot with the zero-based number slot and waits until the team page is up. The
    // slot page must already be in its Wait phase, so callers that come back from the selection
    // step until then first.
    void Reopen(const std::string& box, int slot = 0) {
        h.Answer(Kind::BoxData, box);
        ASSERT_TRUE(
            h.Tap(fmt::format("OverUIRoot/Camera/DigPanel/MainPanel/Scroll/Grid/{}/Right", slot)));
        ASSERT_TRUE(WaitPhase(SelectPhase::Main));
    }
    DigSelectPage* Page() const { return root->Page()->SelectPage(); }
    ::testing::AssertionResult WaitPhase(SelectPhase phase) {
        return h.StepUntilWithAnswers([&] { return Page()->Flow().Phase() == phase; },
                                      fmt::format("phase {}", static_cast<int>(phase)));
    }
    // A card tap, then a cell tap answered by an estimate; back on the main page.
    void Choose(int card, int cell, const std::string& estimate = R"({"rank":"B","grade":"2"})") {
        ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Heros/{}", kSelect, card)));
        ASSERT_TRUE(WaitPhase(SelectPhase::Box));
        h.Answer(Kind::GachaEstimate, estimate);
        // Cells are named with three digits, so cell 3 is found as Grid/003. The number is the
        // place after sorting, not the place in the box answer.
        ASSERT_TRUE(h.Tap(fmt::format("{}BoxPage/ItemListPanel/Grid/{:03d}", kSelect, cell)));
        ASSERT_TRUE(WaitPhase(SelectPhase::Main));
    }
    // The request carries herolist as a string that itself holds JSON, so the tests compare its
    // exact text, including the order of the heroes. The two marker results tell a request that
    // was not sent from one sent without the key, and neither can equal a real list.
    std::string LastHerolist() {
        const auto sent = h.LastSent(Kind::GachaEstimate);
        if (!sent) return "<none>";
        const auto json = nlohmann::json::parse(sent->Json());
        return json.value("herolist", "<absent>");
    }
    // One string per card in card order, with an empty string for a card without a hero. This
    // keeps gaps visible that the herolist of the request leaves out.
    std::vector<std::string> Cards() const {
        std::vector<std::string> out;
        for (const auto* e : Page()->Flow().SelectList()) out.push_back(e ? e->GetBoxSeq() : "");
        return out;
    }
    // Counts over all paths the harness has recorded, so a test that wants to show that nothing
    // was sent takes the count before the action and compares it afterwards.
    int EstimatesSent() {
        int n = 0;
        for (const auto& p : h.SentPaths()) n += p == "gacha_estimate";
        return n;
    }

    // The harness is a member, so every test starts with a new one. A test with several cases
    // loads the scene again on the same harness, and root is then set to the new scene's object.
    ScreenHarness h;
    Dig* root = nullptr;
    std::vector<Qel::SE_PUZZLE> sounds;
};

// Heroes 1-3 (seq 11-13), a monster and an item between them.
const std::vector<Row> kBox = {{20, "2", 1}, {11, "1", 1}, {30, "3", 1},
                               {12, "1", 2}, {13, "1", 3}, {14, "1", 4, "1"}};

TEST_F(DigSelectPageTest, TheBoxListsHeroesFirstAndGreysThePlacesUpToTheCapacity) {
    // With 23 entries and capacity 30 all 30 places are active and 7 of them are greyed. With
    // capacity 20 the entries overflow: 25 cells exist, places 20 to 24 are inactive, and nothing
    // is left to grey.
    const struct {
        int entries, capacity, cells, activeUpTo;
    } cases[] = {{23, 30, 30, 30}, {23, 20, 25, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        std::vector<Row> rows;
        // The kinds rotate hero, monster, item, so the answer arrives unsorted. Indexes 0, 3, up
        // to 21 are heroes, which gives the 8 that HeroCount must report below.
        for (int i = 0; i < c.entries; ++i)
            rows.push_back({100 + i, i % 3 == 0 ? "1" : (i % 3 == 1 ? "2" : "3"), 1});
        OpenSelection(BoxJson(rows, c.capacity));
        // The box request is the last one sent at this point, so reaching the main page asked the
        // server for nothing further.
        EXPECT_EQ(h.SentPaths().back(), "box_data");
        ASSERT_EQ(Page()->CellCount(), c.cells);
        int disabled = 0;
        for (int i = 0; i < c.cells; ++i) {
            const auto* cell = Page()->CellObject(i);
            // Places beyond the capacity must have their object switched off, even where an entry
            // exists for them, as for entries 20 to 22 in the second case.
            if (i >= c.activeUpTo) {
                EXPECT_FALSE(cell->ActiveSelf()) << i;
            }
            if (i >= c.entries && i < c.activeUpTo &&
                cell->GetComponent<eng::ui::Sprite>()->GetColor() ==
                    DigSelectPage::kDisabledCellColor)
                ++disabled;
        }
        // The smaller of entries and capacity is the number of active places that hold an entry:
        // 30 - 23 = 7 in the first case and 20 - 20 = 0 in the second.
        EXPECT_EQ(disabled, c.activeUpTo - std::min(c.entries, c.activeUpTo));
        // Heroes, then monsters, then items.
        std::string kinds;
        // The kinds are the digits 1, 2 and 3, so joining them into one string and testing that
        // its characters are sorted proves the order of the groups without fixing the order inside
        // a group.
        for (int i = 0; i < Page()->EntryCount(); ++i) kinds += Page()->BoxEntry(i)->GetBoxKind();
        EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end())) << kinds;
        EXPECT_EQ(Page()->HeroCount(), 8);
    }
}

TEST_F(DigSelectPageTest, EachTeamChangeSendsTheEstimateOfTheTeamItMakes) {
    OpenSelection(BoxJson(kBox, 30));
    // Cells after the sort: 0..3 the heroes 11, 12, 13, 14 (14 locked), then 20 and 30.
    const struct {
        // The steps build on each other, so their order matters. The herolist follows the cards
        // from left to right and skips empty ones: after hero 11 moves from card 0 to card 2, hero
        // 12 on card 1 comes first.
        int card, cell;
        const char* herolist;  // "" for no request
        std::vector<std::string> cards;
    } steps[] = {
        {0, 0, R"([{"boxseq":"11"}])", {"11", "", "", ""}},
        {1, 1, R"([{"boxseq":"11"},{"boxseq":"12"}])", {"11", "12", "", ""}},
        // The hero of card 0 moves to card 2.
        {2, 0, R"([{"boxseq":"12"},{"boxseq":"11"}])", {"", "12", "11", ""}},
        {3, 2, R"([{"boxseq":"12"},{"boxseq":"11"},{"boxseq":"13"}])", {"", "12", "11", "13"}},
        // The same hero again empties its card.
        {3, 2, R"([{"boxseq":"12"},{"boxseq":"11"}])", {"", "12", "11", ""}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(fmt::format("card {} cell {}", s.card, s.cell));
        // Choose waits for the main page again, so the request has been answered and the cards
        // updated before the two comparisons.
        Choose(s.card, s.cell);
        EXPECT_EQ(LastHerolist(), s.herolist);
        EXPECT_EQ(Cards(), s.cards);
    }
    EXPECT_EQ(Page()->RankLabel()->Text(), "B");
    EXPECT_EQ(Page()->GradeLabel()->Text(), "2");
    EXPECT_TRUE(Page()->IsStartEnabled());
    // A locked hero's cell chooses nothing.
    const int sent = EstimatesSent();
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Heros/0", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Box));
    // The tap's result is not asserted, because the cell of a locked hero is disabled. What counts
    // is that after five frames the box is still open and no further estimate went out.
    h.Tap(fmt::format("{}BoxPage/ItemListPanel/Grid/003", kSelect));
    h.Step(5);
    EXPECT_EQ(Page()->Flow().Phase(), SelectPhase::Box);
    EXPECT_EQ(EstimatesSent(), sent);
    // Back in the box, then on the main page: the slots again, the scene kept.
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    // The first Back leads from the box to the team page and the second from the team page to the
    // slots, so the wait between them is needed for the second press to be read on the right page.
    ASSERT_TRUE(WaitPhase(SelectPhase::Main));
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(h.StepUntil(
        [&] { return root->Page()->CurrentDigPhase() == DigPanelManager::DigPhase::Main; }, 120));
    EXPECT_EQ(root->GetState(), Dig::State::Waiting);
}

TEST_F(DigSelectPageTest, RemovingTheLastHeroSendsNothingAndClearsTheEstimate) {
    OpenSelection(BoxJson(kBox, 30));
    Choose(0, 0);
    // One estimate has been sent for the hero just placed. The count must stay there, which shows
    // that the removal reaches the main page without asking the server.
    const int sent = EstimatesSent();
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Heros/0", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Box));
    // Cell 0 holds the hero already on card 0, so this tap takes it off again. No answer is queued
    // for it, unlike in Choose.
    ASSERT_TRUE(h.Tap(fmt::format("{}BoxPage/ItemListPanel/Grid/000", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Main));
    EXPECT_EQ(EstimatesSent(), sent);
    // The rank of the former team must not stay on the page once the team is empty, and an empty
    // team cannot be started.
    EXPECT_EQ(Page()->RankLabel()->Text(), "");
    EXPECT_FALSE(Page()->IsStartEnabled());
}

TEST_F(DigSelectPageTest, AnUnchangedBoxKeepsItsCellsAndOneChangedLockRebuildsThem) {
    OpenSelection(BoxJson(kBox, 30));
    // BoxBuilds counts how often the cells were built. It stays at 1 when the same box arrives
    // again and goes to 2 when a single favourite flag differs.
    EXPECT_EQ(Page()->BoxBuilds(), 1);
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    // The slot page has to be waiting again before Reopen taps it.
    ASSERT_TRUE(h.StepUntil(
        [&] { return root->Page()->MainPage()->CheckPhase(Qel::DigMain::MainPhase::Wait); }, 120));
    Reopen(BoxJson(kBox, 30));
    EXPECT_EQ(Page()->BoxBuilds(), 1);
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(h.StepUntil(
        [&] { return root->Page()->MainPage()->CheckPhase(Qel::DigMain::MainPhase::Wait); }, 120));
    auto changed = kBox;
    // Row 1 of the list is hero 11, which sorts to cell 0 because the monster before it goes
    // behind the heroes. That is why the lock is checked on entry 0 below.
    changed[1].favorite = "1";
    Reopen(BoxJson(changed, 30));
    EXPECT_EQ(Page()->BoxBuilds(), 2);
    EXPECT_TRUE(Page()->BoxEntry(0)->IsFavorite());
}

TEST_F(DigSelectPageTest, TheSortButtonsStepTheSavedSortAndResortTheCellsHeroesFirst) {
    auto* global = Qel::GlobalVariable::Instance();
    // The stored setting sorts the first opening: level, descending (hero variant).
    global->SetBoxSortType(1);
    // Both values are set before the selection opens and replace the zeros from SetUp, so the
    // first build of the cells already has to use them.
    global->SetBoxSortOrder(3);
    // The monster has the highest level, 20, and still has to come after the level 1 hero, which
    // shows that the kind is compared before the level. Among the heroes, levels 9, 5 and 1 give
    // 42, 43, 41.
    OpenSelection(BoxJson({{50, "2", 1, "0", 20},
                           {41, "1", 3, "0", 1},
                           {60, "3", 1},
                           {42, "1", 1, "0", 9},
                           {43, "1", 2, "0", 5}},
                          30));
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Heros/0", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Box));
    const std::string buttons = fmt::format("{}BoxPage/Buttons/", kSelect);
    const auto label = [&](const char* button) {
        return h.Find(buttons + button + "/Label")->GetComponent<eng::ui::Label>()->Text();
    };
    // Returns the box sequence numbers in entry order and, on the way, checks that entry, cell
    // object and cell name agree. A sort that moved the entries but not their cells would fail
    // here even if the sequence were right.
    const auto order = [&] {
        std::string seqs;
        for (int i = 0; i < Page()->EntryCount(); ++i) {
            const auto* entry = Page()->BoxEntry(i);
            // Entry i's cell sits at grid place i under its name.
            EXPECT_EQ(entry->GetItemObj(), Page()->CellObject(i)) << i;
            EXPECT_EQ(entry->GetItemObj()->Name(), fmt::format("{:03d}", i));
            seqs += entry->GetBoxSeq() + " ";
        }
        return seqs;
    };
    EXPECT_EQ(order(), "42 43 41 50 60 ");
    EXPECT_EQ(label("Type"), "レベル順");
    EXPECT_EQ(label("Order"), "降順");

    const struct {
        const char* button;
        // The type is written to the saved setting before the tap, so the wrap from 6 to 0 is
        // reached in one tap instead of stepping through the types between.
        int typeBefore;
        // The order button takes 3 to 1 and leaves the type alone. The type button leaves the
        // order at 1. In the second row every getdate is 0, and the expected sequence 42, 43, 41
        // runs by ascending id 1, 2, 3.
        int type, sortOrder;
        const char* seqs;
        const char* typeText;
        const char* orderText;
    } taps[] = {
        // Descending to ascending, the hero variant kept.
        {"Order", 1, 1, 1, "41 43 42 50 60 ", "レベル順", "昇順"},
        // The last type wraps to the date.
        {"Type", 6, 0, 1, "42 43 41 50 60 ", "入手順", "昇順"},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.button);
        global->SetBoxSortType(t.typeBefore);
        // Cleared for each tap so that the comparison at the end of the loop proves exactly one
        // sound per tap.
        sounds.clear();
        ASSERT_TRUE(h.Tap(buttons + t.button));
        EXPECT_EQ(global->GetBoxSortType(), t.type);
        EXPECT_EQ(global->GetBoxSortOrder(), t.sortOrder);
        EXPECT_EQ(order(), t.seqs);
        EXPECT_EQ(label("Type"), t.typeText);
        EXPECT_EQ(label("Order"), t.orderText);
        EXPECT_EQ(sounds, std::vector{Qel::SE_PUZZLE::SE_MENU_OK});
    }
    // A cell tap reaches the entry now at that place.
    h.Answer(Kind::GachaEstimate, R"({"rank":"B","grade":"2"})");
    // Under ascending level cell 000 held hero 41, and after the second tap it holds 42. Card 0
    // must receive 42, so the tap has to resolve its entry after the re-sort.
    ASSERT_TRUE(h.Tap(fmt::format("{}BoxPage/ItemListPanel/Grid/000", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Main));
    EXPECT_EQ(Cards()[0], "42");
}

TEST_F(DigSelectPageTest, HoldingAHeroPastHalfASecondOpensTheStatusPhaseAndChoosesNothing) {
    OpenSelection(BoxJson(kBox, 30));
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Heros/0", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Box));
    const struct {
        int cell;
        // At 30 frames a second 12 frames are 0.4 s and 18 frames are 0.6 s, one on each side of
        // the half second. Cells 4 and 5 hold the monster and the item, which do not open the
        // sheet however long this hold is.
        int frames;  // at 30 a second
        bool opens;
    } cases[] = {{0, 12, false}, {0, 18, true}, {4, 18, false}, {5, 18, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("cell {} frames {}", c.cell, c.frames));
        auto* button = Page()->CellObject(c.cell)->GetComponent<Qel::DigSelectButton>();
        ASSERT_NE(button, nullptr);
        sounds.clear();
        // The press and release are called on the button directly, so the number of frames between
        // them is exactly the length of the hold.
        button->OnPress(true);
        h.Step(c.frames);
        button->OnPress(false);
        h.Step(2);
        // The empty check has to come first, because front on an empty vector is undefined. The
        // sound is what shows that the hold fired.
        EXPECT_EQ(!sounds.empty() && sounds.front() == Qel::SE_PUZZLE::SE_MENU_OK, c.opens);
        if (c.opens) {
            // The sheet opens; the click of that release chooses nothing.
            ASSERT_TRUE(WaitPhase(SelectPhase::Status));
            // Releasing the button after a hold can still deliver a click, so it is sent by hand.
            // No estimate may follow from it.
            button->OnClick();
            h.Step(2);
            EXPECT_EQ(EstimatesSent(), 0);
            // The sheet must be closed again, since the next case presses a cell in the box.
            ASSERT_TRUE(h.Tap(fmt::format("{}StatusPage/Close", kSelect)));
            ASSERT_TRUE(WaitPhase(SelectPhase::Box));
        }
    }
    // A drag ends the hold.
    auto* button = Page()->CellObject(0)->GetComponent<Qel::DigSelectButton>();
    sounds.clear();
    button->OnPress(true);
    // 6 frames before the drag and 18 after it make 0.8 s with the button still down. Without the
    // drag that would be long enough to open the sheet, so the silence shows that the drag
    // cancelled the hold for good.
    h.Step(6);
    button->OnDragStart();
    h.Step(18);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(DigSelectPageTest, AHeldHerosSheetSendsItsLockBothWaysAndTheCellFollows) {
    OpenSelection(BoxJson(kBox, 30));
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Heros/0", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Box));
    auto* cell = Page()->CellObject(0)->GetComponent<Qel::DigSelectButton>();
    cell->OnPress(true);
    h.Step(18);
    cell->OnPress(false);
    ASSERT_TRUE(WaitPhase(SelectPhase::Status));
    // Held by reference, so the later checks read the sheet's current state after each lock
    // request instead of a copy from this moment.
    const Qel::DigSelectStatus& sheet = Page()->StatusSheet();
    using Type = Qel::DigSelectStatus::DigSelectStatusType;
    EXPECT_EQ(sheet.StatusType(), Type::Hero);
    EXPECT_TRUE(sheet.StatusObject(Type::Hero)->ActiveSelf());
    EXPECT_FALSE(sheet.StatusObject(Type::Mosnter)->ActiveSelf());
    // The hero in cell 0 has box sequence 11 and id 1. The sheet shows the id, padded to three
    // digits.
    EXPECT_EQ(sheet.HeroView().id.Get()->Text(), "No.001");
    EXPECT_EQ(sheet.FavoriteSprite(), sheet.HeroView().favorite.Get());
    EXPECT_EQ(sheet.FavoriteSprite()->SpriteName(), "icon_lock_off");
    EXPECT_EQ(sheet.FavoriteSprite()->Owner().LocalScale().x, 2.f);
    const std::string lock = fmt::format("{}StatusPage/Hero/Center/Left/BG", kSelect);
    auto* cellButton = Page()->CellObject(0)->GetComponent<eng::ui::Button>();
    // The two passes run in order on the same hero: the first locks it and the second unlocks it.
    // The request names the hero by its box sequence, 11, under the key monsterseq.
    for (const auto& [sent, sprite, locked] :
         {std::tuple{R"({"monsterseq":"11","favorite":"1"})", "icon_lock_on", true},
          std::tuple{R"({"monsterseq":"11","favorite":"0"})", "icon_lock_off", false}}) {
        SCOPED_TRACE(sent);
        h.Answer(Kind::BoxFavoriteSet, "{}");
        ASSERT_TRUE(h.Tap(lock));
        ASSERT_TRUE(h.StepUntilWithAnswers(
            [&] {
                // The phase alone is not enough, because it could read Complete before the first
                // tap has sent anything. Waiting for a sent request as well ties the check to the
                // tap.
                return sheet.Phase() ==
                           Qel::DigSelectStatus::DigSelectPreparationPhase::Complete &&
                       h.LastSent(Kind::BoxFavoriteSet).has_value();
            },
            "the lock's answer"));
        // One more frame lets the page and the cell take over the new lock state before they are
        // read.
        h.Step();
        EXPECT_EQ(h.LastSent(Kind::BoxFavoriteSet)->Json(), sent);
        EXPECT_EQ(sheet.FavoriteSprite()->SpriteName(), sprite);
        EXPECT_EQ(Page()->BoxEntry(0)->IsFavorite(), locked);
        // A locked hero's cell takes no tap.
        ASSERT_NE(cellButton, nullptr);
        // The button must be enabled again after the unlock, so the state has to be carried to the
        // cell in both directions.
        EXPECT_EQ(cellButton->IsEnabled(), !locked);
    }
    // Back returns to the box.
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(WaitPhase(SelectPhase::Box));
}

TEST_F(DigSelectPageTest, TheLessonGuidesItsHeroesAndHoldsStartUntilItsCount) {
    OpenSelection(BoxJson(kBox, 30));
    // The guide takes hero ids, not box sequences or cell numbers. Id 2 is sequence 12 in cell 1,
    // so among the first three cells just the middle one is enabled.
    Page()->SetGuideHeroSelect({2});
    const auto enabled = [&](int cell) {
        return Page()->CellObject(cell)->GetComponent<eng::ui::Button>()->IsEnabled();
    };
    EXPECT_EQ((std::vector<bool>{enabled(0), enabled(1), enabled(2)}),
              (std::vector<bool>{false, true, false}));
    // From here one or two heroes are not enough to start. The third, placed on card 2 further
    // down, is the one that switches the button on.
    Page()->SetRequiredHeroCount(3);
    Choose(0, 1);
    // A cell the lesson does not name chooses nothing.
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Heros/1", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Box));
    // Hero 1 in cell 0 is outside the guide, so the tap's result is not asserted and the box must
    // still be open after five frames.
    h.Tap(fmt::format("{}BoxPage/ItemListPanel/Grid/000", kSelect));
    h.Step(5);
    EXPECT_EQ(Page()->Flow().Phase(), SelectPhase::Box);
    // Widening the guide while the box is open has to take effect on the existing cells, as Choose
    // taps cells 0 and 2 afterwards.
    Page()->SetGuideHeroSelect({1, 2, 3});
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(WaitPhase(SelectPhase::Main));
    Choose(1, 0);
    EXPECT_FALSE(Page()->IsStartEnabled());
    Choose(2, 2);
    EXPECT_TRUE(Page()->IsStartEnabled());
    // Switching the decision button off wins over a team that already has its required three
    // heroes, and the mask is shown over the button.
    Page()->SetActiveDecisionButton(false);
    EXPECT_FALSE(Page()->IsStartEnabled());
    EXPECT_TRUE(h.IsActive(fmt::format("{}MainPage/BtnMask", kSelect)));
}

TEST_F(DigSelectPageTest, TheConfirmationShowsTheTeamCountsDownAndStartsTheDig) {
    // The launch starts the notifications' manager with one entry per kind.
    Qel::LocalNotificationManager::Instance()->Initialize();
    OpenSelection(BoxJson(kBox, 30));
    // The item name travels as Base64. The confirmation shows it without the part in brackets,
    // while the dialog for an expired item shows it in full.
    const std::string name = Qel::GlobalVariable::ConvertStringToBase64("時短ドリル（30分）");
    // The item ends at 90 seconds, which the page shows as one minute thirty. The digtime of 3750
    // seconds is 3600 + 120 + 30, shown as one hour, two minutes and thirty seconds.
    const std::string estimate = fmt::format(
        R"({{"rank":"B","grade":"2","shortening_endtime":"{}","shortening_name":"{}",)"
        R"("digtime":"3750"}})",
        At(90), name);
    Choose(0, 0, estimate);
    Choose(1, 1, estimate);
    const std::string check = std::string(kSelect) + "CheckPage/Check/";
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Btn", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Check));
    // Two heroes are centred around x = 0, 110 apart. The places for further heroes are hidden
    // instead of shown empty.
    EXPECT_EQ(h.Find(check + "Heros/0")->LocalPosition().x, -55.f);
    EXPECT_EQ(h.Find(check + "Heros/1")->LocalPosition().x, 55.f);
    EXPECT_FALSE(h.IsActive(check + "Heros/2"));
    EXPECT_EQ(h.Text(check + "Rank/Value"), "B");
    EXPECT_EQ(h.Text(check + "Items/0"), "時短ドリル");
    EXPECT_EQ(h.Text(check + "Items/0/Value"), "00：01：30");
    // No decoration placed: the reward row has nothing to add.
    EXPECT_EQ(h.Text(check + "Items/1/Value"), "なし");
    // How long the dig takes, as the server told it, on its own row above the buttons.
    EXPECT_EQ(h.Text(check + "DigTime"), "採掘時間");
    EXPECT_EQ(h.Text(check + "DigTime/Value"), "01：02：30");
    {
        // Gives no value for a missing object, so the ASSERT before the comparisons reports it
        // instead of a null being dereferenced.
        auto rect = [&](const std::string& path) -> std::optional<eng::RectF> {
            const eng::GameObject* o = h.Find(path);
            return o ? qeltest::UiProbe::ScreenRect(*o) : std::nullopt;
        };
        // Lines of 24 px text: their middles 24 apart clear each other.
        const float rowY = h.ScreenPointOf(check + "DigTime")->y;
        const float aboveY = h.ScreenPointOf(check + "Items/1")->y;
        const auto yes = rect(check + "BtnYes");
        const auto window = rect(check + "Window");
        ASSERT_TRUE(yes && window);
        // Screen y grows upwards here, so the row above has the larger y. Half a 24 px line, 12,
        // is taken off the row's middle to get its lower edge, which must not fall below the top
        // of the button.
        EXPECT_GE(aboveY - rowY, 24.f) << "under the reward row";
        EXPECT_GE(rowY - 12.f, yes->y + yes->h) << "over the buttons";
        EXPECT_GE(yes->y, window->y) << "the buttons still inside the window";
    }
    // Back shows the main page with the team as it was.
    root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(WaitPhase(SelectPhase::Main));
    // Leaving the confirmation must hide its page and keep the team, because the next tap opens it
    // again without choosing the heroes anew.
    EXPECT_FALSE(h.IsActive(std::string(kSelect) + "CheckPage"));
    EXPECT_EQ(Cards(), (std::vector<std::string>{"11", "12", "", ""}));

    // The item runs out on the open page: the first Yes names it, the second sends.
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Btn", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::Check));
    // 91 seconds is one past the item's 90, so it runs out while the confirmation is open. The two
    // frames after it let the countdown notice.
    h.Device().Advance(91'000);
    h.Step(2);
    EXPECT_EQ(h.Text(check + "Items/0/Value"), "なし");
    ASSERT_TRUE(h.Tap(check + "BtnYes"));
    ASSERT_TRUE(WaitPhase(SelectPhase::Check));
    EXPECT_EQ(h.Text(std::string(kSelect) + "CheckPage/Dialog/ItemName"), "時短ドリル（30分）\n");
    // The first Yes must have sent no start request. The answer for it is queued after this check,
    // and the Yes inside the dialog then sends it.
    EXPECT_FALSE(h.LastSent(Kind::GachaStart).has_value());
    h.Answer(Kind::GachaStart,
             fmt::format(R"({{"enddate":"{}","skillid":"1","digseq":"5",)"
                         R"("shortening_effectnum":"0","rewardup_effectnum":"0"}})",
                         At(300)));
    ASSERT_TRUE(h.Tap(std::string(kSelect) + "CheckPage/Dialog/BtnYes"));
    ASSERT_TRUE(h.StepUntilWithAnswers(
        [&] { return root->Page()->CurrentDigPhase() == DigPanelManager::DigPhase::Main; },
        "the slots again"));
    const auto sent = nlohmann::json::parse(h.LastSent(Kind::GachaStart)->Json());
    // The grid id is sent as a string and the recipe as a number, and the herolist again as a
    // string of JSON. A change of any of these types would fail the comparison.
    EXPECT_EQ(sent["gridid"], "1");
    EXPECT_EQ(sent["herolist"], R"([{"boxseq":"11"},{"boxseq":"12"}])");
    EXPECT_EQ(sent["recipeID"], 0);
    EXPECT_EQ(root->Page()->MainPage()->Slot(0)->GetColorType(), Qel::DigMainData::ColorType::Dig);
    // The slot holds hero ids 1 and 2, whereas the request named the same heroes by box sequence
    // 11 and 12.
    EXPECT_EQ(root->Page()->MainPage()->Slot(0)->HeroIds(), (std::vector<int>{1, 2}));
    const auto* booked = Qel::LocalNotificationManager::Instance()->Find(
        Qel::LocalNotificationUtility::Kind::DigEnd1);
    ASSERT_NE(booked, nullptr);
    // Grid 1 belongs to the kind DigEnd1, and the leader is the hero on card 0, given by id.
    EXPECT_EQ(booked->DigGridId, 1);
    EXPECT_EQ(booked->DigLeaderHeroId, 1);
}

TEST_F(DigSelectPageTest, AStartOnGridThreeBooksItsEndAndGridSixBooksNothing) {
    auto* notes = Qel::LocalNotificationManager::Instance();
    ASSERT_NE(notes, nullptr);
    const struct {
        // Slot 2 is grid 3, which has a notification kind of its own. Slot 5 is grid 6, beyond the
        // five kinds checked below, so its start must leave all of them unbooked.
        int slot;
        bool booked;
    } cases[] = {{2, true}, {5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot + 1);
        // Run for each case, so that the booking made for grid 3 is not still there when grid 6 is
        // checked.
        notes->Initialize();
        // This opens slot 0 first. The Back and the Reopen that follow lead to the slot the case
        // is about.
        OpenSelection(BoxJson(kBox, 30), 6);
        root->Header()->SetSelectButton(Qel::MenuButtonType::Back);
        ASSERT_TRUE(h.StepUntil(
            [&] { return root->Page()->MainPage()->CheckPhase(Qel::DigMain::MainPhase::Wait); },
            120));
        Reopen(BoxJson(kBox, 30), c.slot);
        Choose(0, 2);
        ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Btn", kSelect)));
        ASSERT_TRUE(WaitPhase(SelectPhase::Check));
        h.Answer(Kind::GachaStart,
                 fmt::format(R"({{"enddate":"{}","skillid":"0","digseq":"5"}})", At(300)));
        ASSERT_TRUE(h.Tap(std::string(kSelect) + "CheckPage/Check/BtnYes"));
        ASSERT_TRUE(h.StepUntilWithAnswers(
            [&] { return root->Page()->CurrentDigPhase() == DigPanelManager::DigPhase::Main; },
            "the slots again"));
        for (int k = 1; k <= 5; ++k) {
            const auto* entry = notes->Find(static_cast<Qel::LocalNotificationUtility::Kind>(k));
            const bool here = k == c.slot + 1;
            // An entry that exists is not yet a booking, since Initialize already makes one per
            // kind. It counts as booked when it carries its own grid id.
            EXPECT_EQ(entry != nullptr && entry->DigGridId == k, here && c.booked) << k;
            if (here && entry) {
                // Choose(0, 2) put sequence 13 on card 0, and that hero has id 3.
                EXPECT_EQ(entry->DigLeaderHeroId, 3);
            }
        }
    }
}

TEST_F(DigSelectPageTest, PartOfThePreRegistrationTeamOpensItsNoticeInsteadOfTheConfirmation) {
    // Recipe 24 keys hero 1 with partners 2, 3 and 4.
    ASSERT_TRUE(Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvNewRecipe(
        "header\n24,1,2,3,4,0,0,10,10,10,10,x,x\n"));
    OpenSelection(BoxJson(kBox, 30));
    Choose(0, 0);
    ASSERT_TRUE(h.Tap(fmt::format("{}MainPage/Btn", kSelect)));
    ASSERT_TRUE(WaitPhase(SelectPhase::PreRegisterCheck));
    const std::string page = std::string(kSelect) + "PreRegisterPage/";
    // The notice shows the recipe's heroes and not the team: card 3 has a name although the team
    // holds one hero.
    EXPECT_EQ(h.Text(page + "Heros/0/Name"), "見習い剣士ポルカ");
    EXPECT_EQ(h.Text(page + "Heros/3/Name"), "新米魔法使いリコ");
    ASSERT_TRUE(h.Tap(page + "BtnNo"));
    ASSERT_TRUE(WaitPhase(SelectPhase::Main));
    EXPECT_FALSE(h.IsActive(page));
    // Refusing the notice returns to the team page with the hero still on its card, and no dig is
    // started.
    EXPECT_EQ(Cards(), (std::vector<std::string>{"11", "", "", ""}));
    EXPECT_FALSE(h.LastSent(Kind::GachaStart).has_value());
}

TEST_F(DigSelectPageTest, TheCardsShowTheirFilledAndEmptyColours) {
    OpenSelection(BoxJson(kBox, 30));
    Choose(0, 0);
    Choose(1, 1);
    Choose(2, 2);
    // A second of frames passes before the capture, so that the page has come to rest after the
    // last choice.
    h.Step(30);
    FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    for (int card = 0; card < 4; ++card) {
        SCOPED_TRACE(card);
        const bool set = card < 3;
        // Right of the labels: the top plate and the bottom plate.
        const auto top = *h.ScreenPointOf(fmt::format("{}MainPage/Heros/{}/BGT", kSelect, card)) +
                         eng::Vec2{250, 0};
        const auto bottom =
            *h.ScreenPointOf(fmt::format("{}MainPage/Heros/{}/BGB", kSelect, card)) +
            eng::Vec2{250, 0};
        // Cards 0 to 2 are filled and card 3 stays empty. A filled card is green-blue with its
        // bottom plate 50 darker in each channel, and an empty one is grey with the bottom 55
        // darker.
        const int t[3] = {set ? 50 : 130, set ? 135 : 130, set ? 120 : 130};
        const int b[3] = {set ? 0 : 75, set ? 85 : 75, set ? 70 : 75};
        EXPECT_TRUE(Near(frame.At(top), t[0], t[1], t[2])) << Rgb(frame.At(top));
        EXPECT_TRUE(Near(frame.At(bottom), b[0], b[1], b[2])) << Rgb(frame.At(bottom));
    }
}

}  // namespace
}  // namespace qeltest
