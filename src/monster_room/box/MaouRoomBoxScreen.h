// The box screen: the whole box in one grid with the player's sort and every filter on,
// entered from the menu's Box entry or when the room opens for the box. Phases: entering
// (77, confirming a full box with the server first), building once a box answer is held
// (78), the screen itself (79), and the shop dialog over it (95).
#pragma once

#include <functional>
#include <memory>

#include "monster_room/MaouRoomScreens.h"
#include "monster_room/presentation/MaouRoomDialog.h"

namespace Qel::UI {
class BoxObjData;
}

namespace Qel::Room {

class MaouRoom;
class MaouRoomBox;

class MaouRoomBoxScreen final : public MaouRoomScreen {
public:
    explicit MaouRoomBoxScreen(MaouRoom& room);
    ~MaouRoomBoxScreen() override;
    void Register(MaouRoomPhaseTable& table) override;
    // The shop dialog on its phase panel, opened by the box's shop button.
    void Initialize() override;
    // The box lesson stops the list's scrolling and its end starts it again.
    void SetScrollEnabled(bool enabled) override;

    // Every entry's box-screen look: markers reset, greyed entries kept off, the rest on.
    void BoxInit();
    // BoxInit's part on the entries alone, the panels left as they are; and on one entry.
    void BoxInitEntries();
    static void BoxInitEntry(UI::BoxObjData& entry);
    // The screen built from the held answer and, with show, faded in (the box lesson first,
    // once).
    void Build(bool show = true);
    // Shows or hides the shop and convert buttons.
    void SetBoxOnlyButtons(bool shown);
    // Hides the four selection windows (party change, composition, inheritance, conversion).
    void ResetBoxMultipleWindow();
    // Back from a selection on the box: markers cleared, every entry tappable, sorted.
    void ResetBox();
    // Runs first in ResetBox: a selection kept outside the box (the conversion's) clears.
    void SetResetHook(std::function<void()> hook) { resetHook_ = std::move(hook); }
    MaouRoomDialog& Dialog() { return *dialog_; }
    // Builds of the screen so far (the box-full confirmation builds it again).
    int Builds() const { return builds_; }

private:
    // BoxInit's part on the panels and buttons.
    void BoxInitPanels();
    MaouRoomBox* Box() const;
    void ProcessBox(float elapsedMs);
    void _SendBoxConfirm();
    void EndApiBoxConfirm(bool show);
    void InitializeDialogOpener();

    MaouRoom& room_;
    std::unique_ptr<MaouRoomDialog> dialog_;
    int builds_ = 0;
    std::function<void()> resetHook_;
};

}  // namespace Qel::Room
