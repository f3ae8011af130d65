#include "domain/EventEntity.h"

#include "engine/Log.h"
#include "masterdata/MasterCsvEventGuerrillaText.h"
#include "masterdata/MasterCsvEventHierarchyText.h"
#include "platform/Url.h"

namespace Qel::Domain::Event {

namespace {
std::shared_ptr<const Data::Master::Csv::MasterCsvEvent> CurrentEventTable() {
    return Data::Master::Csv::MasterCsvManager::Instance().MasterCsvEvent();
}
}  // namespace

void EventEntity::SetEvents(const EventList::EventInfos& eventInfos) {
    _eventList = std::make_unique<EventList>(eventInfos, CurrentEventTable());
}

void EventEntity::UpdateEvents(const EventList::EventInfos& eventInfos) {
    if (!_eventList)
        SetEvents(eventInfos);
    else
        _eventList->UpdateEvents(eventInfos, CurrentEventTable());
}

void EventEntity::SetDungeonEventList(
    const std::optional<std::vector<Event::DungeonItem>>& dungeonlist) {
    if (_eventList) _eventList->SetDungeonEventList(dungeonlist);
}

void EventEntity::SetBingoDataEventList(
    const std::optional<std::vector<Event::BingoCard>>& bingoCards) {
    if (_eventList) _eventList->SetBingoDataEventList(bingoCards);
}

void EventEntity::SetBingoUpdateEventList(const std::optional<Event::BingoCard>& bingoCard) {
    if (_eventList) _eventList->SetBingoUpdateEventList(bingoCard);
}

const std::vector<std::unique_ptr<Event>>& EventEntity::GetEvents() const {
    static const std::vector<std::unique_ptr<Event>> kNone;
    return _eventList ? _eventList->GetEvents() : kNone;
}

EventKind EventEntity::GetEventKind(int eventId) const {
    const auto* table = _masterCsvEvent.Get();
    const auto* record = table ? table->Find(eventId) : nullptr;
    return record ? static_cast<EventKind>(record->eventKind) : EventKind::None;
}

std::string EventEntity::GetEventUrl(int eventId) const {
    const auto& manager = Data::Master::Csv::MasterCsvManager::Instance();
    const Data::Master::Csv::MasterText* url = nullptr;
    switch (GetEventKind(eventId)) {
        case EventKind::Hierarchy:
            if (auto table = manager.MasterCsvEventHierarchyText())
                if (const auto* r = table->Find(eventId)) url = &r->ruleUrl;
            break;
        case EventKind::Guerrilla:
            if (auto table = manager.MasterCsvEventGuerrillaText())
                if (const auto* r = table->Find(eventId)) url = &r->ruleUrl;
            break;
        default:
            break;
    }
    if (!url || url->empty()) return {};
    platform::UrlParts parts;
    if (!platform::Url::Split(*url, parts) || parts.scheme != "https") {
        eng::Log::Warning("GetEventUrl() eventId = " + std::to_string(eventId) +
                          ": the rule link is not an https address and is not offered");
        return {};
    }
    return *url;
}

void EventEntity::SetEventSelectData(int eventId, int landId, int dungeonId) {
    eng::Log::Info("SetEventSelectData() eventId = " + std::to_string(eventId) + ", landId = " +
                   std::to_string(landId) + ", dungeonId = " + std::to_string(dungeonId));
    SelectEventId = eventId;
    SelectLandId = landId;
    SelectDungeonId = dungeonId;
}

void EventEntity::ClearEventSelectData() {
    SelectEventId = kNoSelection;
    SelectLandId = kNoSelection;
    SelectDungeonId = kNoSelection;
}

}  // namespace Qel::Domain::Event
