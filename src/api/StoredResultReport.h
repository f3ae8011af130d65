// A battle's result report kept in the preference store from just before it is sent until
// the server has answered it, so a report whose send failed (the client killed, the error
// dialog closed) is sent again instead of being lost. The login and every battle start send a
// stored report first and go on once it is settled; its answer is not shown, only what the
// result screen keeps of it is kept.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "api/ApiKind.h"

namespace Qel::API::Response::Common {
struct CommonResultReflectBaseApiResponse;
}

namespace Qel::API::Controller {

class StoredResultReport {
public:
    StoredResultReport() = delete;

    struct Stored {
        ApiKind::No kind;
        std::string body;
    };

    // The three result kinds.
    static bool IsResultKind(ApiKind::No kind);
    // The result kind of a battle of the given EventKind number.
    static ApiKind::No ReportKindOf(int eventKind);
    // Keeps the report with the unsent-result marker, all in one transaction of the store.
    static void Store(ApiKind::No kind, const std::string& body);
    // The server has the report: marker, kind and body go, in one transaction.
    static void Clear();
    // The stored report; nothing when none is kept or what is kept is not a report. A body
    // kept without its kind (left by an older build) takes the kind of the battle this
    // process started when it is that battle's, and is dropped with a log line otherwise.
    static std::optional<Stored> Load();

    // Sends a stored report and calls done once it is settled: answered (what the result
    // screen keeps of the answer is kept), or refused by the server with a result code (a
    // refused report can never be accepted, so it is dropped with a log line). A transport
    // failure shows the error dialog, whose Retry sends it again; done waits for that. With
    // nothing stored, done runs at once.
    //
    // Every road into a battle calls it and sends its start from done, because the server
    // keeps one open battle per account and a newer start turns the stored report away:
    // the login (before the home data, so the status it brings includes the grant), the
    // standalone start and the stage selection before "stage_start", the result's retry
    // before the start of its event kind, and the event scene before "guerrilla_start" and
    // "hierarchy_start".
    static void ResendStored(std::function<void()> done);

    // What the result screen keeps of an answer beyond the screen: the first-clear rewards,
    // saved with the system data for the home and stage screens.
    static void KeepFirstClearRewards(
        const Response::Common::CommonResultReflectBaseApiResponse& answer);
};

}  // namespace Qel::API::Controller
