// The monster room in the home against the local game server: the footer's room button opens
// its menu list after one box download, with the box-full balloon of a full box and the
// server's box in the cells; the footer's Home closes it back to the mine; the home's leaving
// closes it; the kept target phase is cleared by the process reset. The party editor pages
// the server's parties, changes a member the server keeps and the stage selection's party
// choice then starts the battle with, and shows the server's parties again on a later visit.
// A party renamed on the kana keyboard keeps its name on the server, and a refused word
// leaves the entry open.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/HomePanelFixture.h"
#include "core/TextID.h"
#include "core/savedata/LocalStorage.h"
#include "engine/GameObject.h"
#include "engine/InputGate.h"
#include "engine/ProcessState.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/MonsterRoomComponents.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/party/MaouRoomEdit.h"
#include "monster_room/party/MaouRoomEditPartyName.h"
#include "monster_room/party/MaouRoomEditScreen.h"
#include "stage_select/Dungeon.h"
#include "stage_select/DungeonManager.h"
#include "stage_select/PartyItem.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/PartyManager.h"
#include "stage_select/StageManager.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "engine/Scenes.h"
#include "support/FrameCapture.h"
#include "title_home/home/MainMenu.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/boxcell/BoxObjData.h"
#include "engine/ui/Controls.h"
#include "core/savedata/GlobalVariable.h"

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
    // A screen of the room, through its lesson on the first visit (closed as a player would).
    ::testing::AssertionResult AwaitScreen(MaouRoomPhase target, const char* what) {
        if (auto r = Await(
            [&] {
                const MaouRoomPhase phase = Panel()->Room()->GetPhase();
                if (phase != MaouRoomPhase::MaouRoomPhaseTutorial) return phase == target;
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
    ::testing::AssertionResult AwaitBox() {
        return AwaitScreen(MaouRoomPhase::MaouRoomPhaseBox, "the box screen");
    }
    // Back-space to empty, then the keys and the end key, each tapped where it shows.
    void TypeOnKeyboard(Qel::KeyboardManager& keyboard, const std::vector<const char*>& keys) {
        while (!keyboard.GetText().empty()) {
            h.TapAt(h.ScreenPointOf(keyboard.BackKey()->Owner()));
            h.Step();
        }
        for (const char* key : keys) {
            ASSERT_NE(keyboard.FindKey(key), nullptr) << key;
            h.TapAt(h.ScreenPointOf(keyboard.FindKey(key)->Owner()));
            h.Step();
        }
        h.TapAt(h.ScreenPointOf(keyboard.EndKey()->Owner()));
    }
    // From the home's footer to the party choice of the first map's last stage.
    ::testing::AssertionResult OpenPartyChoice(Qel::PartyManager*& choice) {
        Qel::InstallStageSelectPanels();
        if (auto r = h.Tap(std::string(kFooter) + "Dungeon"); !r) return r;
        if (auto r = Await(
                [] {
                    auto* map = eng::Scenes::ActiveRoot<Qel::Dungeon>();
                    return map && map->GetState() == Qel::Dungeon::State::WorldMap;
                },
                "the map", 600);
            !r)
            return r;
        auto* map = eng::Scenes::ActiveRoot<Qel::Dungeon>();
        h.TapAt(h.ScreenPointOf(map->WorldMap()->Tile(0)->Owner()));
        auto* dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
        if (auto r = Await(
                [&] { return dungeons && dungeons->IsAnimeEnd() && !dungeons->Items().empty(); },
                "dungeon list");
            !r)
            return r;
        h.TapAt(h.ScreenPointOf(dungeons->Items().back()->Owner()));
        auto* stages = eng::FindObjectOfType<Qel::StageManager>();
        if (auto r = Await(
                [&] { return stages && stages->IsAnimeEnd() && !stages->Items().empty(); },
                "stage list");
            !r)
            return r;
        h.TapAt(h.ScreenPointOf(stages->Items().back()->Owner()));
        choice = eng::FindObjectOfType<Qel::PartyManager>();
        return Await(
            [&] { return choice && choice->GetState() == Qel::PartyManager::State::Wait; },
            "party choice");
    }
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
        // The editor's entry downloads the parties and goes on to the editor.
        if (c.phase == MaouRoomPhase::MaouRoomPhaseEditInit)
            ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseEdit, "the editor"));
        else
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

TEST_F(MonsterRoomTest, TheEditorPagesThePartiesAndChangesAMemberTheServerKeeps) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    nlohmann::json state = server->Control("GET", "account")["state"];
    auto parties = state["parties"];
    ASSERT_EQ(parties.size(), 5u);
    parties[1]["partyname"] = Qel::API::Get::Base64Of("精鋭部隊");
    server->Control("POST", "account", {{"state", {{"maxcost", "100"}}}, {"parties", parties}});
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenRoom());
    server->ClearLog();
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/00"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseEdit, "the editor"));
    EXPECT_EQ(Sent("party_list"), 1);
    const std::string pages = std::string(kRoom) + "PhaseMain/EditPanel/Edit/Party/Scroll/Grid/";
    EXPECT_EQ(h.Text(pages + "Party1/Name/Text"), "精鋭部隊");
    EXPECT_EQ(h.Text(pages + "Party0/Name/Text"), "パーティ1");
    const std::string cost = h.Text(pages + "Party0/Sums/Cost/Value").value_or("");
    EXPECT_EQ(cost.substr(cost.find('/')), "/100") << cost;

    // A swipe to the left: the second party is the current one, and saved.
    ASSERT_TRUE(h.Drag(pages + "Party0/Slots/Slot0", {-420.f, 0.f}, 6));
    ASSERT_TRUE(Await([] { return Qel::GlobalVariable::Instance()->GetPartyIndex() == 1; },
                      "the second party"));
    h.Step(30);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-edit.png");
    // The centred page's first card in its block's green, the name on screen.
    const auto bg = shot.AtObject(pages + "Party1/Slots/Slot0/Status/BG");
    ASSERT_TRUE(bg);
    EXPECT_GT(bg->g, bg->b + 0.1f);
    EXPECT_TRUE(shot.AtObject(pages + "Party1/Name/Text").has_value());

    // Slot 2 of that party replaced by the box's other monster of level 2.
    ASSERT_TRUE(h.Tap(pages + "Party1/Slots/Slot2"));
    ASSERT_TRUE(Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEditChange; },
                      "the candidates"));
    Qel::Room::MaouRoomBox* box = Box();
    const Qel::UI::BoxObjData* candidate = nullptr;
    for (const auto& e : box->GetBoxObjData())
        if (e->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled()) candidate = e.get();
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(candidate->GetMonsterBlockLv(), 2);
    const std::string seq = candidate->GetBoxSeq();
    ASSERT_TRUE(h.Tap(candidate->GetItemObj()->HierarchyPath()));
    ASSERT_TRUE(Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEditChangeCheck; },
                      "the confirmation"));
    h.Step(20);
    const std::string check = std::string(kRoom) + "PhaseMain/BoxPanel/EditionCheckPanel/EditCheck/";
    qeltest::FrameCapture checkShot(h);
    ASSERT_TRUE(checkShot.Capture());
    checkShot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-edit-check.png");
    // Both cards' name plates in block level 2's red, left of their names.
    for (const char* card : {"Monster/Befor/Top/Name", "Monster/After/Top/Name"}) {
        const auto at = h.ScreenPointOf(check + card);
        ASSERT_TRUE(at) << card;
        const eng::Color plate = checkShot.At({at->x - 90.f, at->y});
        EXPECT_GT(plate.r, plate.b + 0.2f) << card;
    }
    ASSERT_TRUE(h.Tap(check + "ButtonYes"));
    ASSERT_TRUE(Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEdit; },
                      "back in the editor"));
    EXPECT_EQ(Sent("party_member_change"), 1);
    state = server->Control("GET", "account")["state"];
    EXPECT_EQ(state["parties"][1]["members"][2], seq);
    for (const auto& e : state["box"])
        if (e["boxseq"] == seq) EXPECT_EQ(e["partyflg"], "1");
    EXPECT_TRUE(candidate->IsParty());
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetPartyIndex(), 1);

    // The stage selection's party choice shows the new member on that party and starts the
    // battle with it.
    Qel::PartyManager* choice = nullptr;
    ASSERT_TRUE(OpenPartyChoice(choice));
    ASSERT_GT(choice->Parties().size(), 1u);
    EXPECT_EQ(choice->GetSelectPartyItem(), choice->Parties()[1].Get());
    const auto& shown = choice->GetSelectPartyItem()->GetServerPartyItem();
    ASSERT_TRUE(shown.monsterlist && shown.monsterlist->size() > 2);
    EXPECT_EQ((*shown.monsterlist)[2].boxseq, seq);
    server->ClearLog();
    h.TapAt(h.ScreenPointOf(choice->GoButton()->Owner()));
    ASSERT_TRUE(Await([&] { return Sent("stage_start") == 1; }, "the stage start"));
    const std::string start = Bodies("stage_start").front();
    EXPECT_NE(start.find(R"("partyno":"2")"), std::string::npos) << start;
}

TEST_F(MonsterRoomTest, AnEditedPartyIsShownAgainFromTheServerOnTheNextVisit) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    nlohmann::json state = server->Control("GET", "account")["state"];
    auto parties = state["parties"];
    parties[1]["partyname"] = Qel::API::Get::Base64Of("精鋭部隊");
    // The sample box's monster of level 2 stands in the second party's third slot.
    std::string seq;
    for (const auto& e : state["box"])
        if (e["partyflg"] == "0" && e["boxkind"] == "2" && seq.empty()) {
            const std::string id = e["id"];
            if (std::stoi(id) >= 78 && std::stoi(id) <= 84) seq = e["boxseq"];
        }
    ASSERT_FALSE(seq.empty());
    parties[1]["members"][2] = seq;
    server->Control("POST", "account", {{"parties", parties}});
    const std::string pages = std::string(kRoom) + "PhaseMain/EditPanel/Edit/Party/Scroll/Grid/";
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/00"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseEdit, "the editor"));
    EXPECT_TRUE(Box()->GetBoxData(seq)->IsParty());
    EXPECT_EQ(h.Text(pages + "Party1/Name/Text"), "精鋭部隊");
    auto* edit = Qel::Room::MaouRoomEditScreen::Of(*Panel()->Room())->Edit();
    EXPECT_EQ(edit->Cards()[1][2].boxseq, seq);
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

}  // namespace

namespace {

TEST_F(MonsterRoomTest,
       APartyRenamedOnTheKanaKeyboardKeepsItsNameAndARefusedWordKeepsTheEntryOpen) {
    using Entry = Qel::Room::MaouRoomEditPartyName;
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/00"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseEdit, "the editor"));
    const std::string pages = std::string(kRoom) + "PhaseMain/EditPanel/Edit/Party/Scroll/Grid/";
    const std::string panel = std::string(kRoom) + "PhaseMain/EditPartyNamePanel/";
    ASSERT_TRUE(h.Tap(pages + "Party0/Name"));
    Entry* entry = Entry::Of(*Panel()->Room());
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEditName; },
              "the name entry"));
    EXPECT_EQ(h.Text(panel + "NameWindow/Label"), "パーティ1");
    h.Step(10);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-party-name.png");
    // The name window's light face beside its text.
    const auto window = h.ScreenPointOf(panel + "NameWindow");
    ASSERT_TRUE(window);
    const eng::Color face = shot.At({window->x - 200.f, window->y});
    EXPECT_GT(face.r, 0.8f);
    EXPECT_GT(face.b, 0.8f);

    // A new name typed, decided and confirmed.
    ASSERT_TRUE(h.Tap(panel + "NameWindow"));
    Qel::KeyboardManager* keyboard = entry->Keyboard();
    const auto keysUp = [&] {
        return Await([&] { return keyboard->GetState() == Qel::KeyboardManager::State::Wait; },
                     "the keyboard");
    };
    ASSERT_TRUE(keysUp());
    TypeOnKeyboard(*keyboard, {"ま", "お", "く", "゛", "ん"});
    ASSERT_TRUE(Await([&] { return entry->GetState() == Entry::NameEntryState::None; }, "typed"));
    // The keys fade out before the buttons beneath take a touch.
    ASSERT_TRUE(Await([&] { return !keyboard->Owner().ActiveSelf(); }, "the keys put away"));
    EXPECT_EQ(h.Text(panel + "NameWindow/Label"), "まおぐん");
    ASSERT_TRUE(h.Tap(panel + "DecideBtn"));
    ASSERT_TRUE(
        Await([&] { return entry->GetState() == Entry::NameEntryState::MaouTalk; }, "asked"));
    auto* advice = Panel()->Room()->AdviceWindow();
    ASSERT_NE(advice, nullptr);
    ASSERT_TRUE(Await(
        [&] {
            advice->OnSelectYesButton();
            return entry->GetState() != Entry::NameEntryState::MaouTalk;
        },
        "answered"));
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEdit; },
              "back in the editor"));
    EXPECT_EQ(h.Text(pages + "Party0/Name/Text"), "まおぐん");
    EXPECT_EQ(Bodies("party_name_set"),
              std::vector<std::string>{R"({"partyno":"1","partyname":")" +
                                       Qel::API::Get::Base64Of("まおぐん") + R"("})"});
    const nlohmann::json state = server->Control("GET", "account")["state"];
    EXPECT_EQ(state["parties"][0]["partyname"], Qel::API::Get::Base64Of("まおぐん"));

    // A refused word on the same page: the server says 4001, and behind its dialog the
    // keyboard and the entry stay open with nothing sent.
    ASSERT_TRUE(h.Tap(pages + "Party0/Name"));
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEditName; },
              "the entry again"));
    ASSERT_TRUE(h.Tap(panel + "NameWindow"));
    ASSERT_TRUE(keysUp());
    server->ClearLog();
    TypeOnKeyboard(*keyboard, {"ま", "は", "゛", "か"});
    auto* view = Qel::API::View::ApiView::Instance();
    ASSERT_TRUE(
        Await([&] { return view->Dialog() && view->Dialog()->IsEnableButton(); }, "the refusal"));
    EXPECT_EQ(server->Requests().back()["code"], "4001");
    h.Step(10);
    EXPECT_EQ(entry->GetState(), Entry::NameEntryState::ShowKeyboard);
    EXPECT_FALSE(keyboard->IsEnd());
    EXPECT_EQ(keyboard->GetText(), "まばか");
    EXPECT_EQ(h.Text(pages + "Party0/Name/Text"), "まおぐん");
    EXPECT_EQ(Sent("party_name_set"), 0);
    // The dialog's button enters the home again.
    view->Dialog()->OnButtonClose();
    ASSERT_TRUE(Await(
        [&] {
            return Sent("home_data") == 1 && Root() &&
                   Root()->GetState() == MainMenu::Status::Waiting;
        },
        "the home again"));

    // The stage selection's party choice reads the name from the server's party list.
    Qel::PartyManager* choice = nullptr;
    ASSERT_TRUE(OpenPartyChoice(choice));
    ASSERT_FALSE(choice->Parties().empty());
    EXPECT_EQ(choice->Parties()[0]->GetPartyName(), "まおぐん");
}

}  // namespace
