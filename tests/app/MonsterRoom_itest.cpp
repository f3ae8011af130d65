// The monster room in the home against the local game server: the footer's room button opens
// its menu list after one box download, with the box-full balloon of a full box and the
// server's box in the cells; the footer's Home closes it back to the mine; the home's leaving
// closes it; the kept target phase is cleared by the process reset. The party editor pages
// the server's parties, changes a member the server keeps and the stage selection's party
// choice then starts the battle with, and shows the server's parties again on a later visit.
// A tapped box cell opens its status sheet, whose lock the server keeps; a full box is
// confirmed; the shop dialog leaves for the shop's box-size page, or stays off without a
// shop; a pending first-clear notice waits through the box lesson.
// A party renamed on the kana keyboard keeps its name on the server, and a refused word
// leaves the entry open.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/MonsterRoomFixture.h"
#include "engine/ui/Sprite.h"
#include "support/UiProbe.h"

namespace {

using namespace roomflow;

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

// The room keeps touch out while its box downloads; a lost answer's dialog still takes its
// taps. Retry sends the box again and the room opens; Close enters the home again, which
// reopens the room it was asked for.
TEST_F(MonsterRoomTest, ALostBoxAnswersDialogTakesItsTapsWhileTheRoomHoldsTouch) {
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    for (const char* caption : {"リトライ", "閉じる"}) {
        SCOPED_TRACE(caption);
        server->ClearLog();
        server->Control("POST", "faults", {{"path", "box_data"}, {"kind", "drop"}});
        ASSERT_TRUE(h.Tap(std::string(kFooter) + "MaouRoom"));
        ASSERT_TRUE(h.TapErrorDialog(caption));
        ASSERT_TRUE(Await([&] { return InRoom() && eng::InputGate::IsOpen(); },
                          "the room open, touch open"))
            << fmt::format("holds {}", fmt::join(eng::InputGate::Holders(), ","));
        EXPECT_EQ(Sent("box_data"), 2);
        EXPECT_EQ(Sent("home_data"), std::string(caption) == "閉じる" ? 1 : 0);
        EXPECT_EQ(Panel()->Room()->GetPhase(), MaouRoomPhase::MaouRoomPhaseInit);
        ASSERT_TRUE(h.Tap(std::string(kFooter) + "Home"));
        ASSERT_TRUE(
            Await([&] { return OnMine() && !h.IsActive("OverUIRoot/Camera/MaouRoomPanel"); },
                  "back on the mine"));
        h.Step(30);
    }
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
        if (c.phase == MaouRoomPhase::MaouRoomPhaseBox) {
            ASSERT_TRUE(AwaitBox());
        }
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
        const bool monster =
            list[i]->GetItemAttribute() == Qel::Domain::Box::ItemAttribute::ItemAttributeMonster;
        EXPECT_EQ(list[i]->IsDefaultBgSprite(), monster) << i;
        if (monster && firstGrey == list.size()) firstGrey = i;
        if (!monster) {
            EXPECT_LT(i, firstGrey) << i;
        }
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
    // A filtered-out entry keeps its picture, dimmed: dark, and far darker than a shown one.
    EXPECT_LT(grey->r, 0.25f);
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
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEditChange; },
              "the candidates"));
    Qel::Room::MaouRoomBox* box = Box();
    const Qel::UI::BoxObjData* candidate = nullptr;
    for (const auto& e : box->GetBoxObjData())
        if (e->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled()) candidate = e.get();
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(candidate->GetMonsterBlockLv(), 2);
    const std::string seq = candidate->GetBoxSeq();
    ASSERT_TRUE(h.Tap(candidate->GetItemObj()->HierarchyPath()));
    ASSERT_TRUE(Await(
        [&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEditChangeCheck; },
        "the confirmation"));
    h.Step(20);
    const std::string check =
        std::string(kRoom) + "PhaseMain/BoxPanel/EditionCheckPanel/EditCheck/";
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
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseEdit; },
              "back in the editor"));
    EXPECT_EQ(Sent("party_member_change"), 1);
    state = server->Control("GET", "account")["state"];
    EXPECT_EQ(state["parties"][1]["members"][2], seq);
    for (const auto& e : state["box"]) {
        if (e["boxseq"] == seq) {
            EXPECT_EQ(e["partyflg"], "1");
        }
    }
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

Qel::Room::MaouRoomStatus* SheetOf(MaouRoomPanelManager* panel) {
    auto* screen = panel ? Qel::Room::MaouRoomStatusScreen::Of(*panel->Room()) : nullptr;
    return screen ? &screen->Sheet() : nullptr;
}

TEST_F(MonsterRoomTest, ATappedCellOpensItsSheetWhoseLockTheServerKeeps) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    ASSERT_TRUE(OpenBox());
    Qel::Room::MaouRoomBox* box = Box();
    // An unlocked monster of the first row.
    Qel::UI::BoxObjData* cell = nullptr;
    for (int i = 0; i < 5 && !cell; ++i)
        if (auto* e = box->GetBoxData(i);
            e && !e->IsFavorite() &&
            e->GetItemAttribute() == Qel::Domain::Box::ItemAttribute::ItemAttributeMonster)
            cell = e;
    ASSERT_NE(cell, nullptr);
    const std::string seq = cell->GetBoxSeq();
    qeltest::FrameCapture boxShot(h);
    ASSERT_TRUE(boxShot.Capture());
    boxShot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-box-before-sheet.png");
    const std::string count =
        h.Text(std::string(kRoom) + "PhaseMain/BoxPanel/VolumeValue").value_or("");
    EXPECT_NE(count.find(std::to_string(box->GetBoxObjData().size())), std::string::npos) << count;

    ASSERT_TRUE(h.Tap(cell->GetItemObj()->HierarchyPath()));
    Qel::Room::MaouRoomStatus* sheet = SheetOf(Panel());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(Await([&] { return sheet->CheckDrawPhase(); }, "the sheet"));
    EXPECT_EQ(sheet->GetBoxSeq(), seq);
    EXPECT_EQ(sheet->FavoriteSprite()->SpriteName(), "icon_lock_off");
    const std::string sheetPath = std::string(kRoom) + "PhaseMain/StatusPanel/Monster/";
    {
        // The portrait fills its frame's square instead of standing small in its middle.
        const auto* image =
            h.Find(sheetPath + "Center/Left/Image")->GetComponent<eng::ui::TextureWidget>();
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(Await([&] { return image->GetTexture() != nullptr; }, "the portrait"));
        h.Step(1);
        const auto picture = qeltest::UiProbe::ScreenRect(image->Owner());
        const auto frame = qeltest::UiProbe::ScreenRect(*h.Find(sheetPath + "Center/Left/BG"));
        ASSERT_TRUE(picture && frame);
        EXPECT_GE(std::max(picture->w, picture->h), 0.85f * frame->w);
        EXPECT_LE(picture->w, frame->w);
        EXPECT_LE(picture->h, frame->h);
    }
    server->ClearLog();
    ASSERT_TRUE(h.Tap(sheetPath + "Center/Left/BG"));
    ASSERT_TRUE(
        Await([&] { return sheet->CheckDrawPhase() && Sent("box_favorite_set") == 1; }, "locked"));
    EXPECT_EQ(Bodies("box_favorite_set"),
              std::vector<std::string>{R"({"monsterseq":")" + seq + R"(","favorite":"1"})"});
    EXPECT_EQ(sheet->FavoriteSprite()->SpriteName(), "icon_lock_on");
    h.Step(2);
    EXPECT_TRUE(cell->IsFavorite());
    qeltest::FrameCapture sheetShot(h);
    ASSERT_TRUE(sheetShot.Capture());
    sheetShot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-sheet.png");
    // The sheet's window covers the box behind it.
    const auto window = sheetShot.AtObject(std::string(kRoom) + "PhaseMain/StatusPanel/Window");
    ASSERT_TRUE(window);
    EXPECT_NEAR(window->r, 40.f / 255.f, 0.05f);
    EXPECT_NEAR(window->b, 56.f / 255.f, 0.05f);
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "PhaseMain/StatusPanel/Close"));
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseBox; },
              "back on the box"));

    bool stored = false;
    const nlohmann::json account = server->Control("GET", "account");
    for (const auto& e : account["state"]["box"])
        if (e["boxseq"] == seq) stored = e["favoriteflg"] == "1";
    EXPECT_TRUE(stored);
    // The next box the server sends still shows it.
    ASSERT_TRUE(h.Tap(std::string(kFooter) + "Home"));
    ASSERT_TRUE(Await([&] { return OnMine(); }, "back on the mine"));
    h.Step(30);
    ASSERT_TRUE(OpenBox());
    ASSERT_NE(Box()->GetBoxData(seq), nullptr);
    EXPECT_TRUE(Box()->GetBoxData(seq)->IsFavorite());
}

TEST_F(MonsterRoomTest, AFullBoxIsConfirmedAndWithoutAShopTheDialogsWayThereStaysOff) {
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    const auto boxSize = server->Control("GET", "account")["state"]["box"].size();
    server->Control("POST", "account", {{"state", {{"maxbox", std::to_string(boxSize)}}}});
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(Sent("box_confirm"), 1);
    EXPECT_EQ(server->Control("GET", "account")["state"]["box_confirmed"]["num"],
              std::to_string(boxSize));
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "PhaseMain/BoxPanel/Buttons/ShopButton"));
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseDialog; },
              "the dialog"));
    eng::GameObject* centre = h.Find(std::string(kRoom) + "PhaseMain/DialogPanel/Dialog/BtnC");
    ASSERT_NE(centre, nullptr);
    EXPECT_FALSE(centre->GetComponent<eng::ui::Button>()->IsEnabled());
    // A tap on the dimmed background below the dialog closes it.
    const auto bg = h.ScreenPointOf(std::string(kRoom) + "PhaseMain/DialogPanel/BG");
    ASSERT_TRUE(bg);
    h.TapAt({bg->x, bg->y + 300.f});
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseBox; },
              "back on the box"));
}

struct FakeShop final : Qel::ShopPanel {
    explicit FakeShop(std::vector<Qel::ShopMenuType>* pages) : pages_(pages) {}
    void SetDisp(bool) override {}
    void SetAlpha(float) override {}
    void Process(float) override {}
    void DownloadStart(Qel::ShopMenuType page) override { pages_->push_back(page); }
    bool IsDownload() const override { return false; }
    bool DownloadProc(float) override { return true; }
    bool IsDownloadError() const override { return false; }
    std::vector<Qel::ShopMenuType>* pages_;
};

TEST_F(MonsterRoomTest, TheDialogsCentreButtonLeavesTheRoomForTheShopOnItsBoxSizePage) {
    std::vector<Qel::ShopMenuType> pages;
    Qel::HomePanelMakers::Get().shop = [&pages](eng::GameObject*, MainMenu&) {
        return std::make_unique<FakeShop>(&pages);
    };
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    ASSERT_TRUE(OpenBox());
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "PhaseMain/BoxPanel/Buttons/ShopButton"));
    ASSERT_TRUE(
        Await([&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseDialog; },
              "the dialog"));
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "PhaseMain/DialogPanel/Dialog/BtnC"));
    ASSERT_TRUE(Await(
        [&] {
            return Root()->GetState() == MainMenu::Status::Waiting &&
                   Root()->GetMenuType() == MainMenu::MenuType::Shop;
        },
        "the shop"));
    EXPECT_EQ(pages, std::vector<Qel::ShopMenuType>{Qel::ShopMenuType::BoxSizeUp});
    EXPECT_EQ(Root()->GetShopMenuType(), Qel::ShopMenuType::BoxSizeUp);
}

struct RecordedNotice final : Qel::FirstRewardNotice {
    explicit RecordedNotice(int* shown) : shown_(shown) {}
    void ShowDialog(std::function<void()>) override {
        Qel::GlobalVariable::Instance()->GetSystemData()->SetFirstRewards("");
        ++*shown_;
    }
    int* shown_;
};

TEST_F(MonsterRoomTest, APendingFirstClearNoticeWaitsThroughTheBoxLessonAndShowsOnceItCloses) {
    int shown = 0;
    Qel::HomePanelMakers::Get().firstReward = [&shown](eng::GameObject*, MainMenu&) {
        return std::make_unique<RecordedNotice>(&shown);
    };
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    // A first clear left pending, and the home entered again straight into the box.
    Qel::GlobalVariable::Instance()->GetSystemData()->SetFirstRewards("|2_5_1_0|");
    Qel::GlobalVariable::Instance()->SetDispMenuMode(Qel::DispMenuMode::MaouRoomBox);
    ASSERT_TRUE(h.LoadScene(MainMenu::kSceneName));
    ASSERT_FALSE(Qel::TutorialManager::Instance()->IsSubState(Qel::TutorialType::SubBox));
    ASSERT_TRUE(Await(
        [&] {
            return InRoom() && Panel() &&
                   Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseTutorial;
        },
        "the box lesson"));
    h.Step(10);
    EXPECT_EQ(shown, 0) << "not during the lesson";
    ASSERT_TRUE(AwaitBox());
    ASSERT_TRUE(Await([&] { return shown == 1; }, "the notice after the lesson"));
    EXPECT_TRUE(Qel::TutorialManager::Instance()->IsSubState(Qel::TutorialType::SubBox));
    EXPECT_GE(Sent("tutorial_update"), 1);
    h.Step(10);
    EXPECT_EQ(shown, 1) << "once";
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
    static std::string CellPath(int i) {
        return std::string(kRoom) +
               fmt::format("PhaseMain/BookPanel/MaouRoomBookPanel/ItemListPanel/Grid/{:03d}", i);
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
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseMonsterBook, "the monster book"));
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
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseBookExplain, "the page"));
    const auto* monster = book->Entry(firstOwned)->GetCollectMonster();
    const std::string page =
        std::string(kRoom) + "PhaseMain/BookExplainPanel/MaouRoomBookExplainPanel/";
    EXPECT_EQ(h.Text(page + "Top/Name/Name"), monster->GetName());
    EXPECT_EQ(h.Text(page + "Top/No"),
              "No." + Qel::Room::BookData::PaddedNumber(total, monster->GetSortNo()));
    EXPECT_TRUE(h.IsActive(page + "Bottom/Monster/Page2"));
    h.Step(10);
    qeltest::FrameCapture pageShot(h);
    ASSERT_TRUE(pageShot.Capture());
    pageShot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-book-page.png");
    const auto plate = pageShot.AtObject(page + "Top/Name");
    ASSERT_TRUE(plate);
    EXPECT_GT(plate->r + plate->g + plate->b, 0.2f) << "the name plate is drawn";
    ASSERT_TRUE(h.Tap(page + "Close"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseMonsterBook, "back in the book"));
    EXPECT_TRUE(book->ScrollView()->DragEnabled());
    // Back on the menu list the book's balloon is gone.
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/MenuInfomation/Info/Back"));
    ASSERT_TRUE(
        Await([&] { return Panel()->IsMain() && !Panel()->IsMenuFading(); }, "the menu list"));
    EXPECT_FALSE(Panel()->Balloon(Balloon::MonsterBook)->ActiveSelf());
}

TEST_F(MonsterRoomBookTest, AHeroCapturedSinceTheLastVisitIsCountedByTheBalloonAndShownInColour) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/06"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseHeroBook, "the hero book"));
    Qel::Room::MaouRoomBook* book = Books()->Book();
    int fresh = -1;
    for (int i = 0; i < book->EnabledNum() && fresh < 0; ++i)
        if (!book->Entry(i)->Button()->IsEnabled()) fresh = i;
    ASSERT_GE(fresh, 0);
    const int heroId = book->Entry(fresh)->GetCollectHeroId();
    // Back to the mine; the server captures the hero as a won stage would.
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/MenuInfomation/Info/Back"));
    ASSERT_TRUE(
        Await([&] { return Panel()->IsMain() && !Panel()->IsMenuFading(); }, "the menu list"));
    ASSERT_TRUE(h.Tap(std::string(kFooter) + "Home"));
    ASSERT_TRUE(Await([&] { return OnMine(); }, "back on the mine"));
    nlohmann::json state = server->Control("GET", "account")["state"];
    state["heroes"].push_back(heroId);
    const int seq = state["next_boxseq"].get<int>();
    state["box"].push_back({{"boxseq", std::to_string(seq)},
                            {"boxkind", "1"},
                            {"id", std::to_string(heroId)},
                            {"lv", "1"},
                            {"lvlimit", "10"},
                            {"exp", "0"},
                            {"skilllv", "1"},
                            {"pskilllv", "1"},
                            {"plus", "0"},
                            {"plusexp", "0"},
                            {"partyflg", "0"},
                            {"getdate", "0"},
                            {"favoriteflg", "0"}});
    server->Control("POST", "account",
                    {{"state",
                      {{"heroes", state["heroes"]},
                       {"box", state["box"]},
                       {"next_boxseq", seq + 1},
                       {"book_new", {{"monsters", 0}, {"heroes", 1}}}}}});
    h.Step(30);
    ASSERT_TRUE(OpenRoom());
    EXPECT_TRUE(Panel()->Balloon(Balloon::HeroBook)->ActiveSelf());
    server->ClearLog();
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/06"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseHeroBook, "the hero book again"));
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
    for (const auto& [id, succeeded] : state["recipes"].items())
        (succeeded.get<bool>() ? done : open) = id;
    ASSERT_FALSE(open.empty());
    ASSERT_FALSE(done.empty());
    // The account has captured the key hero of the recipe that succeeded.
    const auto doneRecipe =
        Qel::Domain::Core::GlobalData::Instance().NewRecipeEntity()->GetMasterNewRecipe(
            std::stoi(done));
    ASSERT_TRUE(doneRecipe);
    state["heroes"].push_back(doneRecipe->KeyHeroId());
    server->Control("POST", "account", {{"state", {{"heroes", state["heroes"]}}}});
    ASSERT_TRUE(OpenRoom());
    server->ClearLog();
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/07"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseRecipe, "the recipe book"));
    EXPECT_EQ(Sent("collection_newrecipe_data"), 1);
    Qel::Room::RecipeBookPanel* recipes = nullptr;
    for (const auto& s : Panel()->Room()->Screens())
        if (auto* r = dynamic_cast<Qel::Room::MaouRoomRecipeScreen*>(s.get())) recipes = r->Panel();
    ASSERT_NE(recipes, nullptr);
    ASSERT_EQ(recipes->CardCount(), 2);
    const std::string card = std::string(kRoom) +
                             "PhaseMain/NewRecipePanel/MaouRoomRecipePanel/ItemListPanel/Grid/" +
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
    ASSERT_TRUE(
        Await([&] { return Panel()->IsMain() && !Panel()->IsMenuFading(); }, "the menu list"));
    ASSERT_TRUE(Await([] { return eng::InputGate::Holders().empty(); }, "touch free"));
    h.Step(10);
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/07"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseRecipe, "the recipe book again"));
    EXPECT_EQ(Sent("collection_newrecipe_data"), 2);
    EXPECT_EQ(recipes->CardCount(), 2);
    EXPECT_NE(h.Text(card + "Title"), "???のレシピ");
    EXPECT_FALSE(h.Find(card + "MonsterNone")->ActiveSelf());
    EXPECT_TRUE(h.Find(card + "Monster")->ActiveSelf());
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
    ASSERT_TRUE(h.TapErrorDialog("閉じる"));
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
