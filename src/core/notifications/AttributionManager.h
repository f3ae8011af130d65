// Reports a few milestones of the player's progress (draws, active days, the tutorial,
// chapter one) to the attribution service, each as an event known by its own token. Nothing
// is read back. Token values are settings of the build and are never written to the log.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace platform {
class AttributionSink;
}

namespace Qel::Library {

struct AttributionSettings {
    std::string appToken;
    std::string gachaToken;
    std::string eventAGachaToken;
    std::string eventAGacha10Token;
    std::string gacha10Token;
    std::string activeDayToken;
    std::string tutorialToken;
    std::string chapter1Token;
};

enum class AttributionLogLevel { Verbose = 0, Info = 1, Warning = 2, Error = 3 };

class AttributionManager : public Singleton<AttributionManager> {
public:
    AttributionManager() = default;

    // The build's tokens and the service's client; set before StartAttribution.
    void Configure(AttributionSettings settings, std::shared_ptr<platform::AttributionSink> sink);

    // Once per process; later calls do nothing.
    void StartAttribution();
    bool IsStarted() const { return _isStarted; }

    // The service's own log detail: everything while developing, errors only in a release
    // build, since its detailed lines can carry device ids and the app token.
    static AttributionLogLevel LogLevelFor(bool debugToolsBuild);
    AttributionLogLevel LogLevel() const { return logLevel_; }
    // A line of the service's log, kept when it reaches the configured level.
    void OnServiceLog(AttributionLogLevel level, std::string_view message) const;

    void RegisterTrackEvent(const std::string& eventToken);

    void EventGachaManage(int gachaId, int gachaKind, int limitedFlag, int itemNum);
    void EventGacha() { RegisterTrackEvent(settings_.gachaToken); }
    void EventEventAGacha() { RegisterTrackEvent(settings_.eventAGachaToken); }
    void EventEventAGacha10() { RegisterTrackEvent(settings_.eventAGacha10Token); }
    void EventGacha10() { RegisterTrackEvent(settings_.gacha10Token); }
    void EventActiveDay() { RegisterTrackEvent(settings_.activeDayToken); }
    void EventTutorial() { RegisterTrackEvent(settings_.tutorialToken); }
    // Only the clear of land 1, dungeon 4, stage 8 (counted from 1).
    void EventChapter1(int landId, int dungeonId, int stageId);

private:
    AttributionSettings settings_;
    std::shared_ptr<platform::AttributionSink> sink_;
    AttributionLogLevel logLevel_ = AttributionLogLevel::Error;
    bool _isStarted = false;
};

}  // namespace Qel::Library
