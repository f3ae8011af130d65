// What a box cell reaches of the screens above it: the monster room's and the dig's input
// handlers, the event-special bonus view and the evolution pips. Those subsystems derive
// these components for the cell template; tests put fakes on the cell object.
#pragma once

#include "engine/Component.h"

namespace Qel::UI {

// The monster room's handler on every cell object.
class BoxRoomSelectHandler : public eng::Component {
public:
    // Remembers the room and the cell's number.
    virtual void Init(eng::Component* room, int num) = 0;
};

// The dig screen's handler on every cell object.
class BoxDigSelectHandler : public eng::Component {
public:
    virtual void Initialize(eng::Component* dig, int num) = 0;
    // A click chooses the cell's hero for the selected dig slot.
    virtual void InitGachaSelectBox(eng::Component* dig) = 0;
};

// The event-special bonus view of a monster cell (child "EventSpecialEffectView").
class BoxEventEffectView : public eng::Component {
public:
    virtual void SetData(int eventId, int dungeonId, int monsterId) = 0;
    virtual void Display() = 0;
    virtual void Hide() = 0;
    virtual void ClearData() = 0;
    virtual void DisplayAlpha() = 0;
    virtual void HideAlpha() = 0;
    virtual void ChangeDepth(float depth) = 0;
};

// The evolution pips on "EvoGrid".
class BoxEvolveView : public eng::Component {
public:
    virtual void SetData(int evolveCurrent, int evolveMax) = 0;
    virtual void SetActiveGrid() = 0;
};

}  // namespace Qel::UI
