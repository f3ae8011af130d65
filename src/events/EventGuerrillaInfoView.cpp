/*
 * Rotates through guerrilla events on one small panel, showing for each its name and a countdown
 * to the end of the open window or the start of the next. EventInfoPanel::SetData enters the
 * events and then calls Display, which starts at the first entry or hides an empty panel. From
 * then on Update runs per frame: it refreshes the shown entry's times and, with two or more
 * entries, fades from one to the next. InstallEventInfoMakers gives the home and stage select
 * screens the functions that create the panel.
 */
#include "events/EventGuerrillaInfoView.h"

#include <fmt/format.h>

#include "core/TimeUtility.h"
#include "domain/Event.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "events/EventViewParts.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvEventGuerrilla.h"
#include "masterdata/MasterCsvManager.h"
#include "stage_select/StageSelectPanels.h"

namespace Qel::Event {

namespace {

using Data::Master::Csv::MasterCsvManager;

// A missing time span becomes an empty text instead of an error, so the label then shows its
// prefix alone.
std::string Countdown(const std::optional<TimeSpan>& span) {
    return span ? TimeUtility::GetSymbolTimeString(*span, true) : std::string{};
}

}  // namespace

// --- One event ---

EventGuerrillaInfo::EventGuerrillaInfo(int index, int eventId) : _index(index), _eventId(eventId) {
    SetTimeData();
}

// Takes a fresh snapshot of name, window and countdown. An open window wins over a coming one: if
// GetOpenNo returns 2, the countdown runs to the end of window 2 and _nextTimeNo is set to -1. The
// texts are finished strings that do not tick by themselves, so this has to run again for the
// countdown to move.
void EventGuerrillaInfo::SetTimeData() {
    const auto& m = MasterCsvManager::Instance();
    auto events = m.MasterCsvEvent();
    const auto* record = events ? events->Find(_eventId) : nullptr;
    _name = record ? record->eventName.str() : std::string{};
    auto windows = m.MasterCsvEventGuerrilla();
    const int open = windows ? windows->GetOpenNo(_eventId) : -1;
    // -1 alone means closed; 0 would count as an open window. As a missing table also yields -1,
    // windows can be used without a further test in the open branch.
    _isOpenTime = open != -1;
    if (_isOpenTime) {
        _endTime = Countdown(windows->GetTimeOfNextEnd(_eventId, open));
        _nextTimeNo = -1;
    } else {
        _nextTimeNo = windows ? windows->GetNextTimeNo(_eventId) : -1;
        if (_nextTimeNo != -1) _nextTime = Countdown(windows->GetTimeOfNextStart(_eventId, _nextTimeNo));
    }
    _isTimeUpdate = false;
}

void EventGuerrillaInfo::Update() {
    // With no open window and none to come there is no countdown, so the periodic refresh stops.
    // The view's SetData still reads the times again when the entry's turn comes.
    if (!_isOpenTime && !IsExistNextTime()) return;
    if (++_timeCount < kRefreshFrames) return;
    _timeCount = 0;
    SetTimeData();
    // Set after SetTimeData because that call clears the flag. The view sees it in the same frame
    // and redraws, and its own SetData clears it again through SetTimeData, so one refresh causes
    // one redraw.
    _isTimeUpdate = true;
}

std::string EventGuerrillaInfo::GettimeText() const {
    if (_isOpenTime) return _endTime;
    return IsExistNextTime() ? _nextTime : std::string{};
}

// --- The panel ---

void EventGuerrillaInfoView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("panel", &EventGuerrillaInfoView::_panel);
    t.Ref("grid", &EventGuerrillaInfoView::_grid);
    t.Ref("eventNameLabel", &EventGuerrillaInfoView::_eventNameLabel);
    t.Ref("infoLabel", &EventGuerrillaInfoView::_infoLabel);
    t.Ref("timeLabel", &EventGuerrillaInfoView::_timeLabel);
    t.Ref("window", &EventGuerrillaInfoView::_window);
    t.Value("openText", &EventGuerrillaInfoView::_openText);
    // Wording, colours and the length of a turn are properties, so the layout can set them without
    // a code change.
    t.Value("closeText", &EventGuerrillaInfoView::_closeText);
    t.Value("endText", &EventGuerrillaInfoView::_endText);
    t.Value("changeFrame", &EventGuerrillaInfoView::_changeFrame);
    t.Value("openColor", &EventGuerrillaInfoView::_openColor);
    t.Value("closeColor", &EventGuerrillaInfoView::_closeColor);
}

bool EventGuerrillaInfoView::Entry(int eventId) {
    // Without slots the event has no state to tell.
    auto windows = MasterCsvManager::Instance().MasterCsvEventGuerrilla();
    if (!windows || windows->GetEventNum(eventId) == 0) {
        eng::Log::Warning(fmt::format("EventGuerrillaInfoView: event {} has no time slots; left out",
                                      eventId));
        return false;
    }
    // The index is taken before the entry is added, so the first event gets 0.
    _guerrillaInfos.emplace_back(EntryCount(), eventId);
    return true;
}

float EventGuerrillaInfoView::Alpha() const {
    const eng::ui::Panel* panel = _panel.Get();
    return panel ? panel->Alpha() : 1.f;
}

void EventGuerrillaInfoView::SetAlpha(float alpha) {
    if (eng::ui::Panel* panel = _panel.Get()) panel->SetAlpha(alpha);
}

// Call it once the events are entered: it decides from their number whether the panel appears at
// all. It restarts the rotation at the first entry with full alpha, even if an earlier fade was
// under way.
void EventGuerrillaInfoView::Display() {
    if (_guerrillaInfos.empty()) {
        SetActive(&Owner(), false);
        return;
    }
    _displayIndex = 0;
    _frameCount = 0;
    SetAlpha(1.f);
    SetData();
    SetActive(&Owner(), true);
}

// Redraws the entry at _displayIndex in one of three states: open, waiting for a next window, or
// ended. The ended state hides the time label, so the other states have to switch it back on. It
// is called for a new entry as well as for a refresh of the current one.
void EventGuerrillaInfoView::SetData() {
    if (_displayIndex < 0 || _displayIndex >= EntryCount()) return;
    EventGuerrillaInfo& info = _guerrillaInfos[static_cast<size_t>(_displayIndex)];
    info.SetTimeData();
    if (eng::ui::Label* name = _eventNameLabel.Get()) name->SetText(info.GetName());
    eng::ui::Label* infoLabel = _infoLabel.Get();
    eng::ui::Label* time = _timeLabel.Get();
    if (info.IsOpenTime() || info.IsExistNextTime()) {
        const bool open = info.IsOpenTime();
        if (infoLabel) infoLabel->SetText(open ? _openText : _closeText);
        if (eng::ui::Sprite* window = _window.Get())
            window->SetColor((open ? _openColor : _closeColor).ToColor());
        if (time) {
            time->SetText((open ? "残り " : "あと ") + info.GettimeText());
            SetActive(&time->Owner(), true);
        }
    } else {
        if (infoLabel) infoLabel->SetText(_endText);
        if (time) SetActive(&time->Owner(), false);
    }
    // A refresh restarts the period too, so only a finished entry hands over to the next.
    _frameCount = 0;
    // Requested last, since the new texts and a hidden time label change what the grid has to
    // arrange.
    if (eng::ui::Grid* grid = _grid.Get()) grid->repositionNow = true;
}

void EventGuerrillaInfoView::Update() {
    if (_guerrillaInfos.empty()) return;
    // The index stays in range: Display sets it to 0, the step below wraps it, and an empty list
    // has already returned.
    EventGuerrillaInfo& shown = _guerrillaInfos[static_cast<size_t>(_displayIndex)];
    shown.Update();
    if (shown.IsTimeUpdate()) SetData();
    // A single entry has nothing to give way to, so it stays lit and just has its countdown
    // refreshed.
    if (EntryCount() < 2) return;
    ++_frameCount;
    // With _changeFrame at 300, counts 1 to 299 fade the entry in and hold it at full alpha. From
    // 300 on the count keeps rising past the limit, so each further frame takes the fade-out path
    // until alpha reaches 0.
    if (_frameCount < _changeFrame) {
        if (Alpha() < 1.f) SetAlpha(std::min(1.f, Alpha() + kFadeInStep));
        return;
    }
    if (Alpha() > 0.f) {
        SetAlpha(Alpha() - kFadeOutStep);
        if (Alpha() > 0.f) return;
    }
    SetAlpha(0.f);
    // Switched while the panel is invisible. With three entries index 2 gives (2 + 1) % 3 = 0, the
    // first again; SetData then sets the count back to 0 and the next frames fade in.
    _displayIndex = (_displayIndex + 1) % EntryCount();
    SetData();
}

// --- The screens' entry point ---

void EventInfoPanel::SetData() {
    EventGuerrillaInfoView* view = _guerrillaInfoView.Get();
    if (!view) return;
    const auto* entity = Domain::Core::GlobalData::Instance().EventEntity();
    auto events = MasterCsvManager::Instance().MasterCsvEvent();
    // Entries follow the order of the entity's event list, which becomes the order of rotation.
    // Without an entity the loop does not run, and Display hides the panel if nothing was entered.
    for (int i = 0; entity && i < entity->GetEventNum(); ++i) {
        const auto* event = entity->GetEventByIndex(i);
        if (!event) continue;
        const auto* record = events ? events->Find(event->EventId()) : nullptr;
        // The kind is read from the master record, so an event without one is passed over.
        if (record && record->eventKind == static_cast<int>(Domain::Event::EventKind::Guerrilla))
            view->Entry(event->EventId());
    }
    view->Display();
}

// Returns null after logging if the layout cannot be made or carries no EventGuerrillaInfoView, so
// callers must be ready to go without the panel.
std::unique_ptr<EventInfoPanel> EventInfoPanel::Make(eng::GameObject& host, const char* layout) {
    eng::GameObject* obj = eng::Instantiate(layout, &host);
    EventGuerrillaInfoView* view = obj ? obj->GetComponent<EventGuerrillaInfoView>() : nullptr;
    if (!view) {
        eng::Log::Error(std::string("EventInfoPanel: no panel in ") + layout);
        return nullptr;
    }
    // Position and scale are reset relative to the host, so the panel sits at the host's origin
    // whatever its layout stored.
    obj->SetLocalPosition({0.f, 0.f, 0.f});
    obj->SetLocalScale({1.f, 1.f, 1.f});
    return std::make_unique<EventInfoPanel>(view);
}

// The home maker receives a pointer and checks it, while the stage select maker receives a
// reference and uses Make's default layout.
void InstallEventInfoMakers() {
    HomePanelMakers::Get().eventInfo = [](eng::GameObject* host,
                                          MainMenu&) -> std::unique_ptr<EventInfoView> {
        if (!host) return nullptr;
        return EventInfoPanel::Make(*host, EventInfoPanel::kHomeTemplate);
    };
    StageSelectPanelMakers::Get().eventInfo =
        [](eng::GameObject& tile) -> std::unique_ptr<EventInfoView> {
        return EventInfoPanel::Make(tile);
    };
}

}  // namespace Qel::Event
