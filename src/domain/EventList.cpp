/*
 * Keeps the set of open events in step with the server's lists and hands dungeon and bingo answers
 * to the event they belong to. Listed decides which entries count, both for the first list and for
 * updates. Events are held by unique_ptr, so growing or pruning the vector does not move the
 * remaining ones, and a pointer to an event lasts until that event leaves the list. Answers for an
 * event that is not held are dropped.
 */
#include "domain/EventList.h"

#include <algorithm>
#include <unordered_set>

#include "core/ConvertClass.h"

namespace Qel::Domain::Event {

const Event::Record* EventList::Listed(const API::ResponseParam::OpenEventInfo& info,
                                       const EventTable& table) {
    // With no table nothing is listed, so an update made then empties the list.
    const Event::Record* record = table ? table->Find(info.eventId) : nullptr;
    if (!record || record->eventKind == static_cast<int>(EventKind::Daily)) return nullptr;
    return record;
}

EventList::EventList(const EventInfos& eventInfos, const EventTable& table) {
    if (!eventInfos) return;
    for (const auto& info : *eventInfos) {
        if (const Event::Record* record = Listed(info, table))
            _events.push_back(std::make_unique<Event>(table, record, info.isClear != 0));
    }
}

// Traced: with events 3 and 5 held and 5 and 9 reported, 5 is updated in place, 9 is appended and
// 3 is erased, leaving 5, 9. A list that is present but empty closes every event.
void EventList::UpdateEvents(const EventInfos& eventInfos, const EventTable& table) {
    if (!eventInfos) return;
    std::unordered_set<const Event*> named;
    for (const auto& info : *eventInfos) {
        const Event::Record* record = Listed(info, table);
        if (!record) continue;
        if (Event* held = GetEvent(info.eventId)) {
            held->SetEvent(table, record, info.isClear != 0);
            named.insert(held);
        } else {
            _events.push_back(std::make_unique<Event>(table, record, info.isClear != 0));
            // New events are marked too, or the sweep below would erase them at once. If the id
            // comes again in the same list, GetEvent finds this object and no second one is made.
            named.insert(_events.back().get());
        }
    }
    std::erase_if(_events,
                  [&](const std::unique_ptr<Event>& e) { return !named.contains(e.get()); });
}

void EventList::SetDungeonEventList(
    const std::optional<std::vector<Event::DungeonItem>>& dungeonlist) {
    // An empty answer names no event, so the dungeon list set earlier stays.
    if (!dungeonlist || dungeonlist->empty()) return;
    const auto& first = dungeonlist->front().eventid;
    const int eventId = first ? ConvertClass::TryParseInt(*first) : 0;
    if (Event* event = GetEvent(eventId)) event->SetDungeonItems(*dungeonlist);
}

void EventList::SetBingoDataEventList(
    const std::optional<std::vector<Event::BingoCard>>& bingoCards) {
    if (!bingoCards) return;
    // Each card goes by its own eventId, so one answer can serve several events.
    for (const auto& card : *bingoCards)
        if (Event* event = GetEvent(card.eventId)) event->UpdateBingoCardResponse(card);
}

void EventList::SetBingoUpdateEventList(const std::optional<Event::BingoCard>& bingoCard) {
    if (!bingoCard) return;
    if (Event* event = GetEvent(bingoCard->eventId)) event->UpdateBingoCardResponse(*bingoCard);
}

Event* EventList::GetEvent(int id) const {
    for (const auto& e : _events)
        if (e->EventId() == id) return e.get();
    return nullptr;
}

// Positions shift when an earlier event closes, so an index should not be kept across an update.
Event* EventList::GetEventbyIndex(int index) const {
    return index >= 0 && index < GetEventNum() ? _events[static_cast<size_t>(index)].get()
                                               : nullptr;
}

// With several events of one kind, the first in list order wins, whatever its publicFlag.
Event* EventList::GetEventByEventKind(EventKind kind) const {
    for (const auto& e : _events)
        if (e->Data().eventKind == static_cast<int>(kind)) return e.get();
    return nullptr;
}

bool EventList::IsUseLandEvent(EventKind eventKind) {
    return eventKind == EventKind::Collabo || eventKind == EventKind::Guerrilla ||
           eventKind == EventKind::Hierarchy;
}

bool EventList::IsExistUseLandEvent() const {
    return std::any_of(_events.begin(), _events.end(), [](const std::unique_ptr<Event>& e) {
        return e->Data().publicFlag == 1 &&
               IsUseLandEvent(static_cast<EventKind>(e->Data().eventKind));
    });
}

// Stricter than GetEvent: an event can be held in the list without being public.
bool EventList::IsExistsEvent(int id) const {
    const Event* e = GetEvent(id);
    return e && e->Data().publicFlag == 1;
}

}  // namespace Qel::Domain::Event
