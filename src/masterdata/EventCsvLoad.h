// The master files that belong to the current events (guerrilla, bingo and hierarchy) and,
// on demand, the stage tables of guerrilla and hierarchy event dungeons, fetched from the
// "csv" bundle each time a screen needs them.
//
// Every load counts its own files: a load started while another is still running does not
// disturb the first one's wait. IsLoadEnd() speaks of the newest load, which is what the
// screen that started it polls.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Qel::Domain::Core {

class EventCsvLoad {
public:
    // The EventKind of each current event, in the event list's order (positions without an
    // event left out). The domain installs it; absent, there are no current events.
    using CurrentEventKinds = std::function<std::vector<int>()>;
    static void SetCurrentEventKinds(CurrentEventKinds source);

    EventCsvLoad() = delete;

    // The files of the current events; ends once all of them have loaded.
    static eng::Routine LoadCsv();
    // The event stage tables of every current event but the daily ones; ends once loaded.
    static eng::Routine LoadCsvDetails();
    // Requests the stage table of one kind (7 guerrilla, 8 hierarchy; others nothing). With
    // isResetCount a new load begins; without, the file joins the newest load.
    static void LoadCsvDetails(int eventKind, bool isResetCount);

    // The newest load has all its files (also when it asked for none).
    static bool IsLoadEnd();
    static int LoadCsvCount();
    static int LoadCsvNum();

    // The files one event kind brings.
    static std::vector<std::string> FilesOfKind(int eventKind);
    static std::vector<std::string> StageFilesOfKind(int eventKind);

    // Forgets the newest load and the event source (tests).
    static void Reset();

private:
    struct Load {
        int requested = 0;
        int completed = 0;
        std::vector<std::string> failedFiles;  // waiting for the dialog's Retry
        bool dialogOpen = false;
        bool Done() const { return completed >= requested; }
    };
    using LoadPtr = std::shared_ptr<Load>;

    static LoadPtr Begin();
    static void Request(const LoadPtr& load, const std::string& fileName);
    static void Fetch(const std::weak_ptr<Load>& load, const std::string& fileName);
    static std::vector<int> CurrentKinds();
};

}  // namespace Qel::Domain::Core
