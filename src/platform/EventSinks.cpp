/*
 * Turns each event into one JSON record, stamped with the device clock's UTC milliseconds, and
 * appends it to the sink's own file.
 */
#include "platform/EventSinks.h"

#include "engine/Device.h"
#include "engine/Log.h"

namespace platform {

void FileAttributionSink::TrackEvent(const std::string& eventToken) {
    auto st = file_.Append({{"time", eng::Device().UtcNowMillis()}, {"event", eventToken}});
    // A failed write is only logged; the caller is not told and nothing is retried.
    if (!st) eng::Log::Warning("Attribution: " + st.error());
}

void FileAnalyticsSink::Send(const std::string& eventName, const nlohmann::json& fields) {
    auto st = file_.Append(
        {{"time", eng::Device().UtcNowMillis()}, {"event", eventName}, {"fields", fields}});
    if (!st) eng::Log::Warning("Analytics: " + st.error());
}

}  // namespace platform
