// The monster room in the home against the local game server: the footer's room button opens
// its menu list after one box download, with the box-full balloon of a full box and the
// server's box in the cells; the footer's Home closes it back to the mine; the home's leaving
// closes it; the kept target phase is cleared by the process reset.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/HomePanelFixture.h"
#include "core/TextID.h"
#include "core/savedata/LocalStorage.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/InputGate.h"
#include "engine/ProcessState.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/MonsterRoomComponents.h"
#include "monster_room/books/BookData.h"
#include "monster_room/books/BookExplainData.h"
#include "monster_room/books/MaouRoomBook.h"
#include "monster_room/books/MaouRoomBookScreen.h"
#include "monster_room/books/MaouRoomRecipeScreen.h"
#include "monster_room/books/RecipeBookPanel.h"
#include "monster_room/box/MaouRoomBox.h"
#include "support/FrameCapture.h"
#include "title_home/home/MainMenu.h"
#include "ui/MenuButton.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace {

using Qel::MainMenu;
using Qel::MaouRoomPhase;
using Qel::Room::MaouRoomPanelManager;
using Menu = MaouRoomPanelManager::MenuType;
using Balloon = MaouRoomPanelManager::BalloonType;

constexpr const char* kFooter = "OverUIRoot/Camera/MenuInfomation/Btn/Button/";
constexpr const char* kRoom = "OverUIRoot/Camera/MaouRoomPanel/";

class MonsterRoomTest : public apptest::HomePanelFixture {
protected:
    void SetUp() override {
        HomePanelFixture::SetUp();
        if (HasFatalFailure()) return;
        Qel::InstallMonsterRoomPanels();
    }
    MaouRoomPanelManager* Panel() {
        eng::GameObject* obj = h.Find(std::string(kRoom) + "MaouRoom");
        return obj ? obj->GetComponent<MaouRoomPanelManager>() : nullptr;
    }
    bool InRoom() {
        return Root() && Root()->GetState() == MainMenu::Status::Waiting &&
               Root()->GetMenuType() == MainMenu::MenuType::MaouRoom;
    }
    ::testing::AssertionResult OpenRoom() {
        if (auto r = h.Tap(std::string(kFooter) + "MaouRoom"); !r) return r;
        return Await([&] { return InRoom(); }, "room open")
               << " home " << MainMenu::StatusName(Root()->GetState()) << " menu "
               << static_cast<int>(Root()->GetMenuType()) << " phase "
               << (Panel() ? static_cast<int>(Panel()->Room()->GetPhase()) : -1) << " holds "
               << fmt::format("{}", fmt::join(eng::InputGate::Holders(), ","));
    }
    static std::vector<std::string> CellSeqs(const Qel::Room::MaouRoomBox& box) {
        std::vector<std::string> out;
        for (const auto& e : box.GetBoxObjData()) out.push_back(e->GetBoxSeq());
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> ServerSeqs(const nlohmann::json& state) {
        std::vector<std::string> out;
        for (const auto& e : state["box"]) out.push_back(e["boxseq"].get<std::string>());
        std::sort(out.begin(), out.end());
        return out;
    }
    Qel::Room::MaouRoomBox* Box() {
        return Panel() ? dynamic_cast<Qel::Room::MaouRoomBox*>(Panel()->Room()->BoxCells())
                       : nullptr;
    }
    // The phase, through the screen's lesson on a first visit (closed as a player would).
    ::testing::AssertionResult AwaitPhase(MaouRoomPhase want, const char* what) {
        if (auto r = Await(
                [&] {
                    const MaouRoomPhase phase = Panel()->Room()->GetPhase();
                    if (phase != MaouRoomPhase::MaouRoomPhaseTutorial) return phase == want;
                    eng::GameObject* lesson = Qel::TutorialManager::Instance()->PanelObject();
                    auto* panel = lesson ? lesson->GetComponent<Qel::TutorialPanelManager>() : nullptr;
                    if (panel && panel->GetState() == Qel::TutorialPanelManager::State::Wait &&
                        panel->_closeButton)
                        panel->_closeButton->OnSelectCallback();
                    return false;
                },
                what);
            !r)
            return r;
        // The lesson's end is reported; touch waits for its answer.
        return Await([] { return eng::InputGate::Holders().empty(); }, "touch free");
    }
    ::testing::AssertionResult AwaitBox() { return AwaitPhase(MaouRoomPhase::MaouRoomPhaseBox, "the box screen"); }
    ::testing::AssertionResult OpenBox() {
        if (auto r = OpenRoom(); !r) return r;
        if (auto r = h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/04"); !r) return r;
        return AwaitBox();
    }
};

TEST_F(MonsterRoomTest, TheFooterOpensTheMenuListAfterOneBoxDownloadAndHomeClosesIt) {
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    // A box exactly full: the box entry shows its balloon.
    const nlohmann::json state = server->Control("GET", "account")["state"];
    const size_t count = state["box"].size();
    ASSERT_GT(count, 0u);
    // The books read: no new entries.
    server->Control(
        "POST", "account",
        {{"state",
          {{"maxbox", std::to_string(count)}, {"book_new", {{"monsters", 0}, {"heroes", 0}}}}}});
    server->ClearLog();

    ASSERT_TRUE(OpenRoom());
    EXPECT_EQ(Sent("box_data"), 1);
    MaouRoomPanelManager* room = Panel();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(h.IsActive(std::string(kRoom) + "PhaseMain"));
    EXPECT_EQ(room->Room()->GetPhase(), MaouRoomPhase::MaouRoomPhaseInit);
    EXPECT_TRUE(room->IsMain());
    EXPECT_EQ(h.Text(std::string(kRoom) + "Menu/MenuList/Grid/04/Label"),
              Text(TextID::ID_MENU_MAOUROOM_BOX));
    EXPECT_TRUE(room->Balloon(Balloon::Box)->ActiveSelf());
    EXPECT_FALSE(room->Balloon(Balloon::MonsterBook)->ActiveSelf());
    // The cells hold the server's box, then whole rows of spare cells.
    auto* box = dynamic_cast<Qel::Room::MaouRoomBox*>(room->Room()->BoxCells());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(CellSeqs(*box), ServerSeqs(state));
    EXPECT_EQ(box->MitigationList().size(), (count + 4) / 5 * 5);
    // Book badges as a later answer brings them: drawn over their entries.
    room->UpdateBalloon({1, 3, 0, 120});
    h.Step(2);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-menu.png");
    for (const char* entry : {"00/Window", "07/Window"}) {
        const auto face = shot.AtObject(std::string(kRoom) + "Menu/MenuList/Grid/" + entry);
        ASSERT_TRUE(face) << entry;
        // The entry's face tinted brown over the dark backdrop.
        EXPECT_GT(face->r, face->b + 0.1f) << entry;
    }
    const auto full =
        shot.AtObject(std::string(kRoom) + "Menu/MenuList/Grid/04/Balloon/FullBalloon");
    ASSERT_TRUE(full);
    EXPECT_GT(full->r, 0.6f);
    EXPECT_LT(full->g, 0.4f);
    EXPECT_EQ(h.Text(std::string(kRoom) + "Menu/MenuList/Grid/07/Balloon/NewBalloon/Badge/Label"),
              "+99");

    ASSERT_TRUE(h.Tap(std::string(kFooter) + "Home"));
    ASSERT_TRUE(Await([&] { return OnMine() && !h.IsActive("OverUIRoot/Camera/MaouRoomPanel"); },
                      "back on the mine, the room put away"));
    EXPECT_EQ(Qel::MaouRoom::m_SMRPTargetPhase, MaouRoomPhase::MaouRoomPhaseInit);

    // The next visit downloads the box again.
    h.Step(30);  // the mine's blur fades out before its footer takes taps again
    ASSERT_TRUE(OpenRoom());
    EXPECT_EQ(Sent("box_data"), 2);
}

TEST_F(MonsterRoomTest, TheEntryModeChoosesTheFirstScreenAndTheDecoModesKeepTheLastOne) {
    using Mode = Qel::DispMenuMode;
    using Destination = Qel::MaouRoomPanel::DestinationType;
    struct Case {
        Mode mode;
        Destination before;
        MaouRoomPhase phase;
    };
    const Case cases[] = {
        {Mode::MaouRoom, Destination::Box, MaouRoomPhase::MaouRoomPhaseInit},
        {Mode::MaouRoomBox, Destination::Top, MaouRoomPhase::MaouRoomPhaseBox},
        {Mode::MaouRoomPartyEdit, Destination::Top, MaouRoomPhase::MaouRoomPhaseEditInit},
        {Mode::MaouRoomDeco, Destination::PartyEdit, MaouRoomPhase::MaouRoomPhaseEditInit},
        {Mode::MaouRoomDecoStatus, Destination::Box, MaouRoomPhase::MaouRoomPhaseBox},
    };
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Root()->Room()->SetDestination(c.before);
        Qel::GlobalVariable::Instance()->SetDispMenuMode(c.mode);
        ASSERT_TRUE(OpenRoom());
        if (c.phase == MaouRoomPhase::MaouRoomPhaseBox) ASSERT_TRUE(AwaitBox());
        EXPECT_EQ(Panel()->Room()->GetPhase(), c.phase);
        // The list stays hidden under a screen the room went straight to.
        EXPECT_FLOAT_EQ(Panel()->MenuListPanel()->Alpha(),
                        c.phase == MaouRoomPhase::MaouRoomPhaseInit ? 1.f : 0.f);
        ASSERT_TRUE(h.Tap(std::string(kFooter) + "Home"));
        ASSERT_TRUE(
            Await([&] { return OnMine() && !h.IsActive("OverUIRoot/Camera/MaouRoomPanel"); },
                  "back on the mine"));
        h.Step(30);
    }
}

TEST_F(MonsterRoomTest, TheBoxEntryShowsTheSampleBoxAndSortsAndFiltersItOnTheClient) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    const nlohmann::json state = server->Control("GET", "account")["state"];
    ASSERT_GT(state["box"].size(), 5u);  // the party and the sample entries
    ASSERT_TRUE(OpenBox());
    Qel::Room::MaouRoomBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(CellSeqs(*box), ServerSeqs(state));
    server->ClearLog();

    const std::string buttons = std::string(kRoom) + "PhaseMain/BoxPanel/Buttons/";
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(h.Tap(buttons + "SortTypeButton"));
        h.Step(2);
    }
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetBoxSortType(), 2);
    EXPECT_EQ(h.Text(buttons + "SortTypeButton/Label"), "強さ順");
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "PhaseMain/BoxPanel/FilterButtons/Monster"));
    h.Step(3);
    // The monsters greyed behind the heroes and baits.
    const auto& list = box->GetBoxObjData();
    size_t firstGrey = list.size();
    for (size_t i = 0; i < list.size(); ++i) {
        const bool monster = list[i]->GetItemAttribute() == Qel::Domain::Box::ItemAttribute::ItemAttributeMonster;
        EXPECT_EQ(list[i]->IsDefaultBgSprite(), monster) << i;
        if (monster && firstGrey == list.size()) firstGrey = i;
        if (!monster) EXPECT_LT(i, firstGrey) << i;
    }
    ASSERT_LT(firstGrey, list.size());
    ASSERT_GT(firstGrey, 0u);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-box.png");
    const auto grey = shot.AtObject(list[firstGrey]->GetItemObj()->HierarchyPath());
    const auto shown = shot.AtObject(list[0]->GetItemObj()->HierarchyPath());
    ASSERT_TRUE(grey);
    ASSERT_TRUE(shown);
    EXPECT_LT(grey->r, 0.25f);
    EXPECT_NEAR(grey->r, grey->b, 0.02f);
    EXPECT_GT(shown->r + shown->g + shown->b, grey->r + grey->g + grey->b + 0.3f);
    // Sorting and filtering ask the server nothing.
    EXPECT_TRUE(server->Paths().empty()) << fmt::format("{}", fmt::join(server->Paths(), ","));

    // The home remembers the pair it saved; the next visit shows it.
    ASSERT_TRUE(h.Tap(std::string(kFooter) + "Home"));
    ASSERT_TRUE(Await([&] { return OnMine(); }, "back on the mine"));
    const std::string saved = Qel::LocalStorage::Store().GetText("SystemData").value_or("");
    EXPECT_NE(saved.find(R"("boxSortType":2)"), std::string::npos) << saved;
    h.Step(30);
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(h.Text(buttons + "SortTypeButton/Label"), "強さ順");
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetBoxSortType(), 2);
}

TEST_F(MonsterRoomTest, LeavingTheRoomForTheMineFromTheHomeClosesItAndTheResetClearsItsPhase) {
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    ASSERT_TRUE(OpenRoom());
    // The home's own dispatch: Back on the menu list leaves for the mine.
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/MenuInfomation/Info/Back"));
    ASSERT_TRUE(Await([&] { return OnMine(); }, "back on the mine"));
    EXPECT_NE(Qel::MaouRoom::m_SMRPTargetPhase, MaouRoomPhase::None);
    eng::ResetProcessState();
    EXPECT_EQ(Qel::MaouRoom::m_SMRPTargetPhase, MaouRoomPhase::None);
}

// The books against the server's state: the sample account's monster book with owned and
// unowned entries and an owned entry's page; a hero the server captured since the last
// visit, counted by the menu's balloon first and shown in colour on the next visit.
class MonsterRoomBookTest : public MonsterRoomTest {
protected:
    Qel::Room::MaouRoomBookScreen* Books() {
        if (!Panel()) return nullptr;
        for (const auto& s : Panel()->Room()->Screens())
            if (auto* b = dynamic_cast<Qel::Room::MaouRoomBookScreen*>(s.get())) return b;
        return nullptr;
    }
    static std::string CellPath(int i) {
        return std::string(kRoom) + fmt::format("PhaseMain/BookPanel/MaouRoomBookPanel/ItemListPanel/Grid/{:03d}", i);
    }
};

TEST_F(MonsterRoomBookTest, TheMonsterBookShowsOwnedAndUnownedEntriesAndOpensAnOwnedOnesPage) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    const nlohmann::json state = server->Control("GET", "account")["state"];
    ASSERT_TRUE(OpenRoom());
    EXPECT_TRUE(Panel()->Balloon(Balloon::MonsterBook)->ActiveSelf());
    server->ClearLog();
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/05"));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseMonsterBook, "the monster book"));
    EXPECT_EQ(Sent("collection_monster_data"), 1);
    Qel::Room::MaouRoomBook* book = Books()->Book();
    const int total = book->EnabledNum();
    const int owned = static_cast<int>(state["book_monsters"].size());
    ASSERT_GT(total, owned);
    EXPECT_EQ(h.Text(std::string(kRoom) + "PhaseMain/BookPanel/MaouRoomBookPanel/Value"),
              Qel::Room::BookData::PaddedNumber(total, owned) + "/" + std::to_string(total));
    int firstOwned = -1, firstUnowned = -1;
    for (int i = 0; i < total && (firstOwned < 0 || firstUnowned < 0); ++i) {
        const bool got = book->Entry(i)->GetCollectMonster()->IsGotMonster();
        if (got && firstOwned < 0) firstOwned = i;
        if (!got && firstUnowned < 0) firstUnowned = i;
    }
    ASSERT_GE(firstOwned, 0);
    ASSERT_GE(firstUnowned, 0);
    // The server reset its count once the book was answered.
    EXPECT_EQ(server->Control("GET", "account")["state"]["book_new"]["monsters"], 0);
    h.Step(10);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-monster-book.png");
    const auto dark = shot.AtObject(CellPath(firstUnowned));
    const auto bright = shot.AtObject(CellPath(firstOwned));
    ASSERT_TRUE(dark);
    ASSERT_TRUE(bright);
    EXPECT_LT(dark->r + dark->g + dark->b, 0.8f);
    EXPECT_GT(bright->r + bright->g + bright->b, dark->r + dark->g + dark->b + 0.3f);

    // An unowned entry opens nothing; an owned one opens its page.
    ASSERT_TRUE(h.Tap(CellPath(firstUnowned)));
    h.Step(20);
    EXPECT_EQ(Panel()->Room()->GetPhase(), MaouRoomPhase::MaouRoomPhaseMonsterBook);
    ASSERT_TRUE(h.Tap(CellPath(firstOwned)));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseBookExplain, "the page"));
    const auto* monster = book->Entry(firstOwned)->GetCollectMonster();
    const std::string page = std::string(kRoom) + "PhaseMain/BookExplainPanel/MaouRoomBookExplainPanel/";
    EXPECT_EQ(h.Text(page + "Top/Name/Name"), monster->GetName());
    EXPECT_EQ(h.Text(page + "Top/No"), "No." + Qel::Room::BookData::PaddedNumber(total, monster->GetSortNo()));
    EXPECT_TRUE(h.IsActive(page + "Bottom/Monster/Page2"));
    h.Step(10);
    qeltest::FrameCapture pageShot(h);
    ASSERT_TRUE(pageShot.Capture());
    pageShot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-book-page.png");
    const auto plate = pageShot.AtObject(page + "Top/Name");
    ASSERT_TRUE(plate);
    EXPECT_GT(plate->r + plate->g + plate->b, 0.2f) << "the name plate is drawn";
    ASSERT_TRUE(h.Tap(page + "Close"));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseMonsterBook, "back in the book"));
    EXPECT_TRUE(book->ScrollView()->DragEnabled());
    // Back on the menu list the book's balloon is gone.
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/MenuInfomation/Info/Back"));
    ASSERT_TRUE(Await([&] { return Panel()->IsMain() && !Panel()->IsMenuFading(); }, "the menu list"));
    EXPECT_FALSE(Panel()->Balloon(Balloon::MonsterBook)->ActiveSelf());
}

TEST_F(MonsterRoomBookTest, AHeroCapturedSinceTheLastVisitIsCountedByTheBalloonAndShownInColour) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/06"));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseHeroBook, "the hero book"));
    Qel::Room::MaouRoomBook* book = Books()->Book();
    int fresh = -1;
    for (int i = 0; i < book->EnabledNum() && fresh < 0; ++i)
        if (!book->Entry(i)->Button()->IsEnabled()) fresh = i;
    ASSERT_GE(fresh, 0);
    const int heroId = book->Entry(fresh)->GetCollectHeroId();
    // Back to the mine; the server captures the hero as a won stage would.
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/MenuInfomation/Info/Back"));
    ASSERT_TRUE(Await([&] { return Panel()->IsMain() && !Panel()->IsMenuFading(); }, "the menu list"));
    ASSERT_TRUE(h.Tap(std::string(kFooter) + "Home"));
    ASSERT_TRUE(Await([&] { return OnMine(); }, "back on the mine"));
    nlohmann::json state = server->Control("GET", "account")["state"];
    state["heroes"].push_back(heroId);
    const int seq = state["next_boxseq"].get<int>();
    state["box"].push_back({{"boxseq", std::to_string(seq)}, {"boxkind", "1"}, {"id", std::to_string(heroId)},
                            {"lv", "1"}, {"lvlimit", "10"}, {"exp", "0"}, {"skilllv", "1"},
                            {"pskilllv", "1"}, {"plus", "0"}, {"plusexp", "0"}, {"partyflg", "0"},
                            {"getdate", "0"}, {"favoriteflg", "0"}});
    server->Control("POST", "account",
                    {{"state", {{"heroes", state["heroes"]}, {"box", state["box"]},
                                {"next_boxseq", seq + 1}, {"book_new", {{"monsters", 0}, {"heroes", 1}}}}}});
    h.Step(30);
    ASSERT_TRUE(OpenRoom());
    EXPECT_TRUE(Panel()->Balloon(Balloon::HeroBook)->ActiveSelf());
    server->ClearLog();
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/06"));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseHeroBook, "the hero book again"));
    EXPECT_EQ(Sent("collection_hero_data"), 1);
    EXPECT_TRUE(book->Entry(fresh)->Button()->IsEnabled());
    EXPECT_EQ(book->Entry(fresh)->Image()->GetColor(), eng::Color::White());
    EXPECT_EQ(server->Control("GET", "account")["state"]["book_new"]["heroes"], 0);
}

// The recipe book against the server's known recipes: the sample account's recipe not
// succeeded shows its uncaptured hero black; one set succeeded through the control endpoint
// shows with its monster on the next visit.
TEST_F(MonsterRoomBookTest, TheRecipeBookShowsTheKnownRecipesAndARecipeSucceededSinceTheLastVisit) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    nlohmann::json state = server->Control("GET", "account")["state"];
    ASSERT_EQ(state["recipes"].size(), 2u);
    std::string open, done;
    for (const auto& [id, succeeded] : state["recipes"].items()) (succeeded.get<bool>() ? done : open) = id;
    ASSERT_FALSE(open.empty());
    ASSERT_FALSE(done.empty());
    // The account has captured the key hero of the recipe that succeeded.
    const auto doneRecipe =
        Qel::Domain::Core::GlobalData::Instance().NewRecipeEntity()->GetMasterNewRecipe(std::stoi(done));
    ASSERT_TRUE(doneRecipe);
    state["heroes"].push_back(doneRecipe->KeyHeroId());
    server->Control("POST", "account", {{"state", {{"heroes", state["heroes"]}}}});
    ASSERT_TRUE(OpenRoom());
    server->ClearLog();
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/07"));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseRecipe, "the recipe book"));
    EXPECT_EQ(Sent("collection_newrecipe_data"), 1);
    Qel::Room::RecipeBookPanel* recipes = nullptr;
    for (const auto& s : Panel()->Room()->Screens())
        if (auto* r = dynamic_cast<Qel::Room::MaouRoomRecipeScreen*>(s.get())) recipes = r->Panel();
    ASSERT_NE(recipes, nullptr);
    ASSERT_EQ(recipes->CardCount(), 2);
    const std::string card = std::string(kRoom) + "PhaseMain/NewRecipePanel/MaouRoomRecipePanel/ItemListPanel/Grid/" +
                             fmt::format("{:03d}", std::stoi(open)) + "/";
    EXPECT_EQ(h.Text(card + "Title"), "???のレシピ");
    EXPECT_TRUE(h.Find(card + "MonsterNone")->ActiveSelf());
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-recipe-book.png");
    // Heroes the account has not captured are drawn black, the others in colour.
    const std::vector<int> captured = state["heroes"].get<std::vector<int>>();
    int black = 0, coloured = 0;
    for (int c = 0; c < recipes->CardCount(); ++c) {
        Qel::Room::MaouRoomRecipeObject& object = recipes->Card(c);
        for (int i = 0; i < Qel::Room::MaouRoomRecipeObject::kHeroCells; ++i) {
            Qel::Room::RecipeHero& cell = object.Hero(i);
            if (!cell.Object()->ActiveSelf()) continue;
            const bool owned =
                std::find(captured.begin(), captured.end(), cell.HeroId()) != captured.end();
            const auto px = shot.AtObject(cell.Texture()->Owner().HierarchyPath());
            ASSERT_TRUE(px) << cell.HeroId();
            const bool dark = std::max({px->r, px->g, px->b}) < 0.02f;
            EXPECT_EQ(dark, !owned) << cell.HeroId() << " " << qeltest::Rgb(*px);
            (owned ? coloured : black) += 1;
        }
    }
    EXPECT_GE(black, 1);
    EXPECT_GE(coloured, 1);

    // The dig succeeds with it meanwhile; the next visit asks again and shows its monster.
    nlohmann::json known = state["recipes"];
    known[open] = true;
    server->Control("POST", "account", {{"state", {{"recipes", known}}}});
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/MenuInfomation/Info/Back"));
    ASSERT_TRUE(Await([&] { return Panel()->IsMain() && !Panel()->IsMenuFading(); }, "the menu list"));
    ASSERT_TRUE(Await([] { return eng::InputGate::Holders().empty(); }, "touch free"));
    h.Step(10);
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/07"));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseRecipe, "the recipe book again"));
    EXPECT_EQ(Sent("collection_newrecipe_data"), 2);
    EXPECT_EQ(recipes->CardCount(), 2);
    EXPECT_NE(h.Text(card + "Title"), "???のレシピ");
    EXPECT_FALSE(h.Find(card + "MonsterNone")->ActiveSelf());
    EXPECT_TRUE(h.Find(card + "Monster")->ActiveSelf());
}

}  // namespace
