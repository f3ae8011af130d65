/*
 * Passes server answers on to the event list and answers questions about event kinds and rule
 * pages from the master tables. The list exists only after the first SetEvents or UpdateEvents;
 * until then the dungeon and bingo setters do nothing. GetEventUrl picks the text table by event
 * kind and leaves it to RulePageAddress to turn the text into an address or a reason for refusing
 * it. The selection ids are plain values, not checked against the open events.
 */
#include "domain/EventEntity.h"

#include "core/savedata/ServerClass.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvEventGuerrillaText.h"
#include "masterdata/MasterCsvEventHierarchyText.h"
#include "platform/Url.h"

namespace Qel::Domain::Event {

namespace {
// The result is shared, so events built from it keep their table alive after the manager moves on
// to a newer one.
std::shared_ptr<const Data::Master::Csv::MasterCsvEvent> CurrentEventTable() {
    return Data::Master::Csv::MasterCsvManager::Instance().MasterCsvEvent();
}
}  // namespace

// Builds a new list and destroys the old one with its Event objects, so pointers from GetEvent end
// here, and chosen lands and bingo states are lost. UpdateEvents keeps them.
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
    // Static, so that the returned reference stays valid after the call when there is no list.
    static const std::vector<std::unique_ptr<Event>> kNone;
    return _eventList ? _eventList->GetEvents() : kNone;
}

EventKind EventEntity::GetEventKind(int eventId) const {
    const auto* table = _masterCsvEvent.Get();
    const auto* record = table ? table->Find(eventId) : nullptr;
    // The number is cast without a range check, so a kind the enum does not name comes through as
    // it is.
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
    // An event without a page is normal and leaves without the warning below.
    if (!url || url->empty()) return {};
    std::string refusal;
    std::string address = RulePageAddress(url->str(), ServerClass::SERVER_URL(), refusal);
    if (address.empty())
        eng::Log::Warning("GetEventUrl() eventId = " + std::to_string(eventId) +
                          ": the rule page \"" + url->str() + "\" is not opened: " + refusal);
    return address;
}

std::string EventEntity::RulePageAddress(std::string_view page, std::string_view apiBase,
                                         std::string& refusal) {
    refusal.clear();
    if (page.empty()) return {};
    const auto refuse = [&](const char* why) {
        refusal = why;
        return std::string();
    };
    // Browsers drop tabs and line breaks and read a backslash as a slash, so the checks below
    // would judge a different address from the one opened. The unsigned cast keeps bytes from 0x80
    // up from counting as negative and being refused.
    for (const char c : page)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '\\')
            return refuse("it holds a space, a control character or a backslash");
    // A whole address may name any host but must be https; it is returned unchanged and skips the
    // path checks.
    if (page.find("://") != std::string_view::npos) {
        platform::UrlParts parts;
        if (!platform::Url::Split(page, parts) || parts.scheme != "https")
            return refuse("it is not an https address");
        return std::string(page);
    }
    // A browser reads a leading double slash as a host name under the current scheme.
    if (page.substr(0, 2) == "//") return refuse("it names another host");
    // "javascript:", "data:" and the like: a colon before the path begins.
    const size_t colon = page.find(':');
    // In "data:x" the colon comes first and there is no slash, so npos makes the test true. In
    // "rule/a:b.html" the slash at 4 comes before the colon at 6 and the text passes.
    if (colon != std::string_view::npos && colon < page.find_first_of("/?#"))
        return refuse("it names another scheme");
    // A ".." segment, written plainly or percent-encoded, would climb out of the API's folder.
    std::string path = platform::Url::Lower(page.substr(0, page.find_first_of("?#")));
    // Some servers take an encoded slash for a slash.
    for (size_t at; (at = path.find("%2f")) != std::string::npos;) path.replace(at, 3, "/");
    size_t begin = 0;
    // The path is a lowered, partly decoded copy used for this test only. "a/%2E%2e/b" becomes the
    // segments "a", ".." and "b" and is refused at the second. The bound includes the path's end
    // so that a last empty segment also ends the loop.
    while (begin <= path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        std::string segment = path.substr(begin, end - begin);
        for (size_t at; (at = segment.find("%2e")) != std::string::npos;)
            segment.replace(at, 3, ".");
        if (segment == "..") return refuse("it climbs out of the server's folder");
        begin = end + 1;
    }
    platform::UrlParts base;
    if (!platform::Url::Split(apiBase, base) || !platform::Url::IsAllowed(apiBase))
        return refuse("the API base address is not one the client opens");
    std::string address(apiBase);
    // Without the slash the page text would run on into the base's last folder or its host name. A
    // base ending in "/v1" with page "/rule/7.html" ends in "/v1/rule/7.html", as the page's own
    // leading slash is dropped.
    if (address.empty() || address.back() != '/') address += '/';
    address += page.substr(page.front() == '/' ? 1 : 0);
    // The joined address must still be the API's own server.
    platform::UrlParts joined;
    if (!platform::Url::Split(address, joined) || joined.scheme != base.scheme ||
        joined.host != base.host || joined.port != base.port)
        return refuse("it names another host");
    return address;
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
