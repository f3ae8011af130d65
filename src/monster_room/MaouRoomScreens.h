// The room's screens as the phase machine sees them: each screen is a controller made by
// its factory when the room starts (in the order below), registering the handlers of its
// phases. The growth screens register their factories from their own layer, so this layer
// knows none of them. Verify() names the factories still missing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/HookSlots.h"
#include "monster_room/MaouRoomPhaseTable.h"

namespace Qel::Room {

class MaouRoom;

class MaouRoomScreen {
public:
    virtual ~MaouRoomScreen() = default;
    // Once, when the room starts: the handlers and back actions of the screen's phases.
    virtual void Register(MaouRoomPhaseTable& table) = 0;
    // Once, from the room's Initialize, with the host and services in place.
    virtual void Initialize() {}
    // The room returns to the menu list: overlays the screen opened are closed.
    virtual void OnClose() {}
    // After a sub-tutorial panel or an error: the screen's lists scroll again.
    virtual void SetScrollEnabled(bool /*enabled*/) {}
    // The party pager of the edit screen scrolls or stands still.
    virtual void SetPartyScroll(bool /*enabled*/) {}
    // A cross-fade to that phase panel has begun: the screen readies what the panel shows.
    virtual void OnCrossFade(MaouRoomPhasePanel /*panel*/) {}
};

// The box unit: creates and refreshes the box cells from the held answer.
class MaouRoomBoxCells {
public:
    virtual ~MaouRoomBoxCells() = default;
    // One frame of work; true once every cell exists and shows the held answer.
    virtual bool UpdateBoxData() = 0;
    // Rebuilds the cells from the held answer, then applies the phase's selection rules.
    virtual void UpdateBoxObjectDataWithSort(MaouRoomPhase /*phase*/) {}
    virtual void SetBoxScroll(bool /*enabled*/) {}
    // The filter buttons' step of the room's button update.
    virtual void BoxFilterButtonProcess() {}
    // The box sequence of the entry at that index of the box list, "" when none.
    virtual std::string GetBoxSeq(int /*index*/) const { return {}; }
    // A cross-fade to that phase panel has begun.
    virtual void OnCrossFade(MaouRoomPhasePanel /*panel*/) {}
};

// The home's lessons inside the room's screens: each screen fills the slots of its own
// lesson when it is made. A lesson step whose slot is empty, or whose phase no screen owns,
// is passed over by the home, so a room without one of the screens leaves no lesson waiting.
struct MaouRoomLessons {
    std::function<void()> SetAllBoxDataListDisabled;
    std::function<void(int itemKind, int objectId)> GuideBoxDataList;
    // The number of box cells whose check mark is on.
    std::function<int()> GetBoxDataCheckCount;
    std::function<void()> SetAllComposeSelectBaseDisabled;
    std::function<void(bool)> GuideComposeSelectBulkAddEnabled;
    std::function<void(bool)> GuideComposeStartEnabled;
    std::function<void()> SetAllComposeSelectBaitButtonDisabled;
    std::function<void()> GuideComposeSelectBaitDecisionButton;
    std::function<bool()> IsEndComposeExec;
    std::function<void(bool)> EvolveSelectSetActiveDecisionButton;
    std::function<void(bool)> EvolveCheckSetActiveDecisionButton;
    std::function<bool()> IsEndEvolutionExec;
    std::function<bool()> IsShowRecipeNotCapturedHeroDetail;
};

struct MaouRoomScreenFactories {
    template <class T>
    using Factory = std::function<std::unique_ptr<T>(MaouRoom& room)>;
    using ScreenFactory = Factory<MaouRoomScreen>;

    // The screens, in the order the room sets them up.
    ScreenFactory edit, editPartyName, compose, composeCheck, evolve, skillCompose, box,
        convertCheck, status, parameter, book, recipe;
    Factory<MaouRoomBoxCells> boxCells;

    std::vector<std::pair<const char*, const ScreenFactory*>> Screens() const {
        return {{"edit", &edit},       {"editPartyName", &editPartyName},
                {"compose", &compose}, {"composeCheck", &composeCheck},
                {"evolve", &evolve},   {"skillCompose", &skillCompose},
                {"box", &box},         {"convertCheck", &convertCheck},
                {"status", &status},   {"parameter", &parameter},
                {"book", &book},       {"recipe", &recipe}};
    }
    HookSlots Verify() const {
        HookSlots slots("MaouRoomScreenFactories");
        for (auto [name, factory] : Screens()) slots.Check(name, *factory);
        slots.Check("boxCells", boxCells);
        return slots;
    }

    // Cleared by the process reset.
    static MaouRoomScreenFactories& Get();
};

}  // namespace Qel::Room
