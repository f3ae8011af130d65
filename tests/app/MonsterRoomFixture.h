// The monster room inside the home against the local server: the room opened from the
// footer, its box cells and screens found, and the lesson panels on a first visit closed as a
// player closes them.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/HomePanelFixture.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/InputGate.h"
#include "engine/ProcessState.h"
#include "engine/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/MonsterGrowthScreens.h"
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
#include "monster_room/party/MaouRoomEdit.h"
#include "monster_room/party/MaouRoomEditPartyName.h"
#include "monster_room/party/MaouRoomEditScreen.h"
#include "monster_room/presentation/MaouRoomDialog.h"
#include "monster_room/status/MaouRoomStatusScreen.h"
#include "stage_select/Dungeon.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/DungeonManager.h"
#include "stage_select/PartyItem.h"
#include "stage_select/PartyManager.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageManager.h"
#include "stage_select/StageSelectComponents.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "support/FrameCapture.h"
#include "title_home/home/MainMenu.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace roomflow {

using Qel::MainMenu;
using Qel::MaouRoomPhase;
using Qel::Room::MaouRoomPanelManager;
using Menu = MaouRoomPanelManager::MenuType;
using Balloon = MaouRoomPanelManager::BalloonType;

// Both are path prefixes ending in a slash; a button's or panel's own path is appended to them.
constexpr const char* kFooter = "OverUIRoot/Camera/MenuInfomation/Btn/Button/";
constexpr const char* kRoom = "OverUIRoot/Camera/MaouRoomPanel/";

// Base for the room's tests. The home comes first, then OpenRoom, and the accessors and waits
// below build on the open room through Panel(). Steps that can fail mostly return an
// AssertionResult, so a helper passes the first failure up with its message and the test decides
// whether to stop.
class MonsterRoomTest : public apptest::HomePanelFixture {
protected:
    void SetUp() override {
        HomePanelFixture::SetUp();
        // A fatal assertion in the base's SetUp leaves just that function, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        Qel::InstallMonsterRoomPanels();
        Qel::InstallMonsterGrowthScreens();
    }
    // A home visit of the sample account whose main tutorial stands at `mainState`, so the
    // next state's lesson plays; the sub lessons count as seen.
    ::testing::AssertionResult StartMainLesson(int mainState) {
        // The scene is loaded twice on purpose. The first visit registers the account, which the
        // sent home_data shows; then the tutorial state is written to it; the second visit starts
        // the home from that state. With mainState 7 the server stores "7" and the lesson of state
        // 8 plays. Success comes back without a wait for the home's lesson, so the caller goes on
        // with ReachLessonStep.
        server->Control("POST", "settings", {{"sample_account", true}});
        (void)h.LoadScene(MainMenu::kSceneName);
        if (auto r = Await([&] { return Sent("home_data") >= 1; }, "registered"); !r) return r;
        server->Control("POST", "account",
                        {{"status",
                          {{"maintutorial", std::to_string(mainState)},
                           {"subtutorial", std::string(15, '1')}}}});
        (void)h.LoadScene(MainMenu::kSceneName);
        return ::testing::AssertionSuccess();
    }
    // The lesson's row waiting now, read by its last operation; the advice window's messages
    // are moved on meanwhile.
    ::testing::AssertionResult ReachLessonStep(int op, const char* what) {
        const auto step = [&] {
            // A row can hold several operations, and the last one identifies it. Without a home,
            // or with no or an empty row, the result is 0, so real steps are awaited by a nonzero
            // number.
            const auto* ops = Root() ? Root()->TutorialOperations() : nullptr;
            return ops && !ops->empty() ? static_cast<int>(ops->back().OperationType) : 0;
        };
        return Await(
            [&] {
                // Root() is asked again at each poll, since it may be null while a scene is
                // changing. Messages are moved on before the step is compared, so a row that waits
                // behind a message can still be reached.
                if (auto* advice = Root() ? Root()->AdviceWindow() : nullptr)
                    if (!advice->IsEndMessageWindow()) advice->NextMessage();
                return step() == op;
            },
            what, 1200);
    }
    MaouRoomPanelManager* Panel() {
        // Null when the room's object is not found. Books() and Box() pass that on as null, while
        // AwaitScreen dereferences the result and so needs an open room.
        eng::GameObject* obj = h.Find(std::string(kRoom) + "MaouRoom");
        return obj ? obj->GetComponent<MaouRoomPanelManager>() : nullptr;
    }
    bool InRoom() {
        // The menu type alone is not enough: the home must also be back in Waiting, which it is
        // not while it is still changing menus.
        return Root() && Root()->GetState() == MainMenu::Status::Waiting &&
               Root()->GetMenuType() == MainMenu::MenuType::MaouRoom;
    }
    ::testing::AssertionResult OpenRoom() {
        if (auto r = h.Tap(std::string(kFooter) + "MaouRoom"); !r) return r;
        // The text after the wait is there for a failure: the home's state, its menu, the room's
        // phase and the holders of the input gate, all as they stand when the wait ends. A phase
        // of -1 means the panel was not found.
        return Await([&] { return InRoom(); }, "room open")
               << " home " << MainMenu::StatusName(Root()->GetState()) << " menu "
               << static_cast<int>(Root()->GetMenuType()) << " phase "
               << (Panel() ? static_cast<int>(Panel()->Room()->GetPhase()) : -1) << " holds "
               << fmt::format("{}", fmt::join(eng::InputGate::Holders(), ","));
    }
    // Sorted like ServerSeqs, so the two can be compared directly whatever order the cells or the
    // server's entries come in. The sort is by text, so "10" comes before "9" in both.
    static std::vector<std::string> CellSeqs(const Qel::Room::MaouRoomBox& box) {
        std::vector<std::string> out;
        box.ForEachEntry([&](const auto& e) { out.push_back(e.GetBoxSeq()); });
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<std::string> ServerSeqs(const nlohmann::json& state) {
        std::vector<std::string> out;
        for (const auto& e : state["box"]) out.push_back(e["boxseq"].get<std::string>());
        std::sort(out.begin(), out.end());
        return out;
    }
    Qel::Room::MaouRoomBookScreen* Books() {
        if (!Panel()) return nullptr;
        // The room holds its screens under a common base type, so the book screen is found by its
        // dynamic type. The pointer returned is not owned by the caller.
        for (const auto& s : Panel()->Room()->Screens())
            if (auto* b = dynamic_cast<Qel::Room::MaouRoomBookScreen*>(s.get())) return b;
        return nullptr;
    }
    Qel::Room::MaouRoomBox* Box() {
        // The cast gives null both when the room has no box cells and when they are of another
        // type, so one null check covers these cases and the missing panel.
        return Panel() ? dynamic_cast<Qel::Room::MaouRoomBox*>(Panel()->Room()->BoxCells())
                       : nullptr;
    }
    // A screen of the room, through its lesson on the first visit (closed as a player would).
    ::testing::AssertionResult AwaitScreen(MaouRoomPhase target, const char* what) {
        if (auto r = Await(
                [&] {
                    // A first visit shows the Tutorial phase in place of the target. Waiting for
                    // the box, for example, a poll that sees Tutorial presses the lesson's close
                    // button once its panel is in Wait and returns false; a later poll sees the
                    // box phase and returns true. On later visits the lesson branch is not entered
                    // at all.
                    const MaouRoomPhase phase = Panel()->Room()->GetPhase();
                    if (phase != MaouRoomPhase::MaouRoomPhaseTutorial) return phase == target;
                    eng::GameObject* lesson = Qel::TutorialManager::Instance()->PanelObject();
                    auto* panel =
                        lesson ? lesson->GetComponent<Qel::TutorialPanelManager>() : nullptr;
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
        // The text is read again after each tap and step, so the loop stops as soon as the field
        // is empty and does not need to know how long the old text was. The function returns void
        // because ASSERT_NE below needs that; a missing key ends the typing there, and the test
        // sees it as a fatal failure.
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
        // The stage select's panels are installed here and not in SetUp, as just the tests that
        // leave the room for a dungeon need them. The result goes to choice, which is left as it
        // was if an earlier step fails.
        Qel::InstallStageSelectPanels();
        if (auto r = h.Tap(std::string(kFooter) + "Dungeon"); !r) return r;
        if (auto r = Await(
                [] {
                    // ActiveRoot gives null until the dungeon scene is the active one, so this one
                    // wait covers both the scene change and the map's opening.
                    auto* map = eng::Scenes::ActiveRoot<Qel::Dungeon>();
                    return map && map->GetState() == Qel::Dungeon::State::WorldMap;
                },
                "the map", 600);
            !r)
            return r;
        auto* map = eng::Scenes::ActiveRoot<Qel::Dungeon>();
        h.TapAt(h.ScreenPointOf(map->WorldMap()->Tile(0)->Owner()));
        auto* dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
        // Both conditions matter to the tap that follows: the list must have stopped moving for
        // its screen point to hold, and back() on an empty list would be undefined. A manager that
        // was not found makes the wait fail instead of being dereferenced.
        if (auto r = Await(
                [&] { return dungeons && dungeons->IsAnimeEnd() && !dungeons->Items().empty(); },
                "dungeon list");
            !r)
            return r;
        h.TapAt(h.ScreenPointOf(dungeons->Items().back()->Owner()));
        auto* stages = eng::FindObjectOfType<Qel::StageManager>();
        if (auto r =
                Await([&] { return stages && stages->IsAnimeEnd() && !stages->Items().empty(); },
                      "stage list");
            !r)
            return r;
        // The last stage of the last dungeon is tapped, the same choice of back() as in the list
        // before, and it leads to the party choice.
        h.TapAt(h.ScreenPointOf(stages->Items().back()->Owner()));
        choice = eng::FindObjectOfType<Qel::PartyManager>();
        return Await([&] { return choice && choice->GetState() == Qel::PartyManager::State::Wait; },
                     "party choice");
    }
    ::testing::AssertionResult OpenBox() {
        if (auto r = OpenRoom(); !r) return r;
        // Entry 04 of the room's menu is the box; the evolve tests use entry 02 of the same grid.
        if (auto r = h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/04"); !r) return r;
        return AwaitBox();
    }
};

}  // namespace roomflow
