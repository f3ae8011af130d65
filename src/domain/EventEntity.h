// The event entity: the open events and the event, land and dungeon the player chose (kept
// from the end of a battle until the event screen has reopened on them). Kinds and rule
// links are looked up in the event master tables, open or not.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/EventKind.h"
#include "domain/EventList.h"
#include "domain/MasterTableRef.h"

namespace Qel::Domain::Event {

class EventEntity {
public:
    static constexpr int kNoSelection = -1;

    EventEntity() = default;

    void SetEvents(const EventList::EventInfos& eventInfos);
    // The first list makes the entity's list; later ones update it.
    void UpdateEvents(const EventList::EventInfos& eventInfos);
    // The answers' lists: dungeonlist of the dungeon list answer, bingoCards of the bingo
    // data answer, bingoCard of the bingo update answer.
    void SetDungeonEventList(const std::optional<std::vector<Event::DungeonItem>>& dungeonlist);
    void SetBingoDataEventList(const std::optional<std::vector<Event::BingoCard>>& bingoCards);
    void SetBingoUpdateEventList(const std::optional<Event::BingoCard>& bingoCard);

    Event* GetEvent(int eventId) const {
        return _eventList ? _eventList->GetEvent(eventId) : nullptr;
    }
    Event* GetEventByIndex(int index) const {
        return _eventList ? _eventList->GetEventbyIndex(index) : nullptr;
    }
    const std::vector<std::unique_ptr<Event>>& GetEvents() const;
    int GetEventNum() const { return _eventList ? _eventList->GetEventNum() : 0; }
    Event* GetEventByEventKind(EventKind kind) const {
        return _eventList ? _eventList->GetEventByEventKind(kind) : nullptr;
    }
    bool IsExistUseLandEvent() const { return _eventList && _eventList->IsExistUseLandEvent(); }
    static bool IsUseLandEvent(EventKind eventKind) { return EventList::IsUseLandEvent(eventKind); }

    // None for an id the event master does not hold.
    EventKind GetEventKind(int eventId) const;
    // The rule page of a guerrilla or hierarchy event, as an address to open: the tables give
    // a path under the API base address, or a whole https address. The text comes from
    // downloaded data and is opened in a browser, so anything else gives the empty text and
    // a warning naming the event and the reason.
    std::string GetEventUrl(int eventId) const;
    // The address a rule page text opens under apiBase; empty with the reason in refusal
    // when it must not be opened (an empty text is no page and no refusal).
    static std::string RulePageAddress(std::string_view page, std::string_view apiBase,
                                       std::string& refusal);

    void SetEventSelectData(int eventId, int landId, int dungeonId);
    void ClearEventSelectData();

    int SelectEventId = kNoSelection;
    int SelectLandId = kNoSelection;
    int SelectDungeonId = kNoSelection;

private:
    std::unique_ptr<EventList> _eventList;
    QEL_MASTER_TABLE_REF(MasterCsvEvent) _masterCsvEvent;
};

}  // namespace Qel::Domain::Event
