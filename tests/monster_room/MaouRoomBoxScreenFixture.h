// The room on the screen harness with the real box, box screen and status sheet, opened
// straight onto the box screen with the box lesson done.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvManager.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxScreen.h"
#include "monster_room/status/MaouRoomStatusScreen.h"
#include "ui/TutorialManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace roomtest {

using Qel::Room::MaouRoomBox;
using Qel::Room::MaouRoomStatus;
using Qel::Room::MaouRoomStatusScreen;

// Reaches the box with the real sheet attached, then opens and closes that sheet through the
// cells' and buttons' own handlers. OpenBox comes first, since Box() and Sheet() look their
// objects up in the built room; OpenSheet and CloseSheet then form a pair that waits for the phase
// to settle.
class BoxScreenFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        auto& f = Qel::Room::MaouRoomScreenFactories::Get();
        f.boxCells = [](MaouRoom& room) { return std::make_unique<MaouRoomBox>(room); };
        f.box = [](MaouRoom& room) { return std::make_unique<Qel::Room::MaouRoomBoxScreen>(room); };
        f.status = [](MaouRoom& room) { return std::make_unique<MaouRoomStatusScreen>(room); };
    }
    // The box screen reached with the box lesson done, over a level table of the test's.
    // beforeOpen runs once the tables are in place, before the room opens.
    ::testing::AssertionResult OpenBox(const std::string& list, int count,
                                       const std::string& levels, int capacity = 100,
                                       const std::function<void()>& beforeOpen = {}) {
        Build();
        // An empty text skips the load and leaves the level table as it is. Otherwise a failed
        // load stops here with its own message, rather than as odd numbers on the sheet later.
        if (!levels.empty() &&
            !Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvMonsterLevel(levels))
            return ::testing::AssertionFailure() << "the level table";
        // Runs after the level table has been loaded and before the answer arrives, so the data
        // starts fresh for the entries of this test.
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        if (!Qel::TutorialManager::Instance())
            eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
        Qel::TutorialManager::Instance()->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
        Qel::TutorialManager::Instance()->SetSubState(Qel::TutorialType::SubBox, true);
        if (beforeOpen) beforeOpen();
        // The count is passed on separately from the list, so the test has to keep the two in
        // step.
        if (auto r =
                Open(MaouRoomPanelManager::DestinationType::Box, BoxAnswer(count, capacity, list));
            !r)
            return r;
        return h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseBox; }, 60,
                           "the box screen");
    }
    MaouRoomBox& Box() { return *dynamic_cast<MaouRoomBox*>(Room()->BoxCells()); }
    MaouRoomStatusScreen& Screen() { return *MaouRoomStatusScreen::Of(*Room()); }
    MaouRoomStatus& Sheet() { return Screen().Sheet(); }
    // Looks an entry up by its box sequence, so it still finds the same one after a sort or filter
    // has moved the cells.
    Qel::UI::BoxObjData* Cell(const std::string& seq) { return Box().GetBoxData(seq); }
    void TapCell(const std::string& seq) {
        Cell(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    }
    ::testing::AssertionResult OpenSheet(const std::string& seq) {
        TapCell(seq);
        // A tap only starts the opening; the sheet's contents may be read once this returns
        // success, because the wait ends when the sheet reports its drawn phase.
        return h.StepUntil([&] { return Sheet().CheckDrawPhase(); }, 60, "the sheet drawn");
    }
    ::testing::AssertionResult CloseSheet(P back = P::MaouRoomPhaseBox) {
        // The back argument is the phase to wait for, and it must be the one the sheet was opened
        // from; a wrong one runs out after 60 steps and fails.
        Sheet().CloseButton()->GetComponent<eng::ui::Button>()->onClick();
        return h.StepUntil([&] { return Room()->GetPhase() == back; }, 60, "back from the sheet");
    }
    void PressLock() { Sheet().LockButton()->GetComponent<eng::ui::Button>()->onClick(); }
    static std::string Text(const eng::Ref<eng::ui::Label>& l) { return l.Get()->Text(); }
    // Adds up each object's own active flag. A hidden parent does not lower the number.
    static int Shown(const std::vector<eng::Ref<eng::GameObject>>& objects) {
        int n = 0;
        for (const auto& o : objects) n += o.Get()->ActiveSelf();
        return n;
    }
    // Exact matches among the paths sent so far, the opening request included; compare two
    // readings to count what one action sent.
    int Requests(const std::string& path) {
        const auto paths = h.SentPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
};

}  // namespace roomtest
