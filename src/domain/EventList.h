// The open events in the order the server first reported them. Each open-event list the
// server sends is the whole set of open events: events it names are kept (the same objects,
// so a chosen land, bingo states and dungeon list survive), new ones are appended, and the
// ones it no longer names have closed and leave the list.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/records/EventRecords.h"
#include "domain/Event.h"
#include "domain/EventKind.h"

namespace Qel::Domain::Event {

class EventList {
public:
    using EventInfos = std::optional<std::vector<API::ResponseParam::OpenEventInfo>>;
    using EventTable = std::shared_ptr<const Data::Master::Csv::MasterCsvEvent>;

    // Entries without a master record, and daily events, are skipped.
    EventList(const EventInfos& eventInfos, const EventTable& table);

    // An absent list changes nothing.
    void UpdateEvents(const EventInfos& eventInfos, const EventTable& table);
    // The list goes to the event named by its first item's eventid.
    void SetDungeonEventList(const std::optional<std::vector<Event::DungeonItem>>& dungeonlist);
    void SetBingoDataEventList(const std::optional<std::vector<Event::BingoCard>>& bingoCards);
    void SetBingoUpdateEventList(const std::optional<Event::BingoCard>& bingoCard);

    Event* GetEvent(int id) const;
    Event* GetEventbyIndex(int index) const;
    const std::vector<std::unique_ptr<Event>>& GetEvents() const { return _events; }
    int GetEventNum() const { return static_cast<int>(_events.size()); }
    Event* GetEventByEventKind(EventKind kind) const;

    // A public event of a land kind is open.
    bool IsExistUseLandEvent() const;
    static bool IsUseLandEvent(EventKind eventKind);
    // A public event with that id is open.
    bool IsExistsEvent(int id) const;

private:
    // The master record an entry stands for, or nothing when it is not listed.
    static const Event::Record* Listed(const API::ResponseParam::OpenEventInfo& info,
                                       const EventTable& table);

    std::vector<std::unique_ptr<Event>> _events;
};

}  // namespace Qel::Domain::Event
