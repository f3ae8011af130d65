/*
 * Turns game milestones into token events for an attribution sink. Configure supplies the tokens
 * and the sink, StartAttribution picks the log level once, and the Event methods choose a token
 * and pass it to RegisterTrackEvent, which forwards it or logs why not.
 */
#include "core/notifications/AttributionManager.h"

#include <utility>

#include "engine/Log.h"
#include "platform/EventSinks.h"

namespace Qel::Library {

void AttributionManager::Configure(AttributionSettings settings,
                                   std::shared_ptr<platform::AttributionSink> sink) {
    settings_ = std::move(settings);
    sink_ = std::move(sink);
}

AttributionLogLevel AttributionManager::LogLevelFor(bool debugToolsBuild) {
    return debugToolsBuild ? AttributionLogLevel::Verbose : AttributionLogLevel::Error;
}

void AttributionManager::StartAttribution() {
    if (_isStarted) return;
#if defined(QEL_DEBUG_TOOLS)
    logLevel_ = LogLevelFor(true);
#else
    logLevel_ = LogLevelFor(false);
#endif
    const bool enabled = sink_ != nullptr && !settings_.appToken.empty();
    eng::Log::Info(enabled ? "Attribution: the service is enabled"
                           : "Attribution: the service is not enabled");
    _isStarted = true;
}

void AttributionManager::OnServiceLog(AttributionLogLevel level, std::string_view message) const {
    // Levels are compared by number, so Error (3) passes every setting, while Warning (2) is
    // dropped at the Error setting.
    if (level < logLevel_) return;
    const std::string line = "Attribution: " + std::string(message);
    if (level >= AttributionLogLevel::Error)
        eng::Log::Error(line);
    else if (level == AttributionLogLevel::Warning)
        eng::Log::Warning(line);
    else
        eng::Log::Info(line);
}

void AttributionManager::RegisterTrackEvent(const std::string& eventToken) {
    eng::Log::Info("Attribution: tracking an event");
    // An empty token switches off just its own event; the others still go out.
    if (!sink_ || eventToken.empty()) {
        OnServiceLog(AttributionLogLevel::Warning, "event not tracked: no service or no token");
        return;
    }
    sink_->TrackEvent(eventToken);
}

void AttributionManager::EventGachaManage(int gachaId, int gachaKind, int limitedFlag,
                                          int itemNum) {
    if (gachaId < 0 || gachaKind < 1) return;
    // Each valid draw counts here first, and the special events come on top: flag 1 with 10 items
    // sends three events, flag 0 with 10 items two, flag 0 with 1 item one.
    EventGacha();
    if (limitedFlag == 1) {
        EventEventAGacha();
        if (itemNum >= 10) EventEventAGacha10();
    } else if (itemNum >= 10) {
        EventGacha10();
    }
}

void AttributionManager::EventChapter1(int landId, int dungeonId, int stageId) {
    if (landId == 1 && dungeonId == 4 && stageId == 8) RegisterTrackEvent(settings_.chapter1Token);
}

}  // namespace Qel::Library
