// What the event flow asks of its deeper views: the dungeon list, the stage list, the party
// choice and the two ranking views. Each is a component below the event panel implementing
// its interface; with none there, the flow stays on the step before it. Tests stand in for
// them. The dungeon list's way back to a remembered dungeon is one rule here, so that every
// implementation resumes alike.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "domain/EventKind.h"
#include "engine/GameObject.h"

namespace Qel::Domain::Event {
class Event;
}

namespace Qel {
class MenuInfoManager;
}

namespace Qel::Event {

using EventData = Domain::Event::Event;
using PartyListAnswer = API::Response::Box::PartyListApiResponse;

class EventDungeonViewOperations {
public:
    virtual ~EventDungeonViewOperations() = default;
    // Lists the event's open dungeons, or calls onSelect at once (a single guerrilla
    // dungeon, or a remembered one).
    virtual void SetData(EventData& event, int landId, std::function<void(int)> onSelect) = 0;
    virtual void Display() = 0;
    virtual void Hide() = 0;
    // The dungeons of the event's stage table; the flow reads it on the way back.
    virtual int DungeonNum() const = 0;
};

class EventStageViewOperations {
public:
    virtual ~EventStageViewOperations() = default;
    virtual void SetData(EventData& event, int landId, int dungeonId,
                         std::function<void(int)> onSelect) = 0;
    virtual void Display() = 0;
    virtual void Hide() = 0;
};

class EventPartyViewOperations {
public:
    virtual ~EventPartyViewOperations() = default;
    virtual void Initialize(MenuInfoManager* header) = 0;
    // onSelect gets the chosen party's 0-based index.
    virtual void SetData(EventData& event, const PartyListAnswer& parties, int landId,
                         int dungeonId, int stageId, std::function<void(int)> onSelect) = 0;
    virtual void Hide() = 0;
    virtual bool IsItemListDisplay() const = 0;
    virtual void HideItemList() = 0;
};

// The hierarchy ranking and its rewards, over the dungeon list.
class EventRankingViewOperations {
public:
    virtual ~EventRankingViewOperations() = default;
    // Opens the ranking of that event from its first page.
    virtual void Initialize(int eventId) = 0;
    virtual bool IsDisplay() const = 0;
    virtual void Display() = 0;
    virtual void Hide() = 0;
};
class EventRankingRewardViewOperations {
public:
    virtual ~EventRankingRewardViewOperations() = default;
    // Opens the reward bands of that event for the player's rank and score (0 unranked).
    virtual void Initialize(int eventId, int myRank, int myScore) = 0;
    virtual bool IsDisplay() const = 0;
    virtual void Display() = 0;
    virtual void Hide() = 0;
};

// The bonus monster window over the event list, the dungeon list and the party view. Shown
// per scene object, so no flag of an earlier visit survives into this one.
class EventSpecialViewOperations {
public:
    virtual ~EventSpecialViewOperations() = default;
    // dungeonId -1: every event-special dungeon of the event.
    virtual void SetData(EventData& event, int dungeonId) = 0;
    virtual bool IsDisplay() const = 0;
    virtual void OnCloseButton() = 0;
};

// A view of the scene's object tree that from's view calls (the bonus window, the ranking),
// wherever it is built; none when the scene has none.
template <class Ops>
Ops* FindSceneView(const eng::GameObject& from) {
    const eng::GameObject* top = &from;
    while (top->Parent()) top = top->Parent();
    return top->GetComponentInChildren<Ops>(true);
}

// Where a dungeon listing goes once the event's stage table and dungeons are known.
struct DungeonResume {
    Domain::Event::EventKind kind{};
    int eventId = 0;
    int dungeonNum = 0;
    // The dungeon a battle left remembered, -1 none.
    int rememberedDungeon = -1;
    // The server marks one of the listed dungeons new.
    bool anyNewDungeon = false;
};
// The dungeon to open at once, or -1 to show the list. A guerrilla event with one dungeon
// opens it, and one with a remembered dungeon returns to it. A hierarchy event returns to
// the remembered dungeon unless a new dungeon is open and the player's mark for (event,
// remembered dungeon) is not stored yet: then the remembered selection is forgotten, the
// mark stored and the list shown.
int ResumeDungeon(const DungeonResume& listing);

// The hero ids of a stage's encounter text, split at "|" with empty parts dropped; the last
// is the event's featured hero.
std::vector<int> EncounterHeroIds(const std::string& encounterText);

}  // namespace Qel::Event
