/*
 * Keeps the list of scheduled notifications in memory and mirrors it to a JSON file. The
 * constructor fills pending_ from that file, and each later change edits pending_ and then calls
 * Save, which sorts the list and rewrites the whole file. Pending therefore relies on Save for its
 * order.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "platform/JsonReader.h"

namespace platform {

DesktopLocalNotifications::DesktopLocalNotifications(const std::filesystem::path& dataFolder)
    : file_(dataFolder / "notifications.json") {
    // A missing file is a normal first run, so it leaves the schedule empty without a warning.
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto doc = JsonReader::Parse(text.str());
    if (!doc || !doc->is_array()) {
        eng::Log::Warning("LocalNotifications: ignored a damaged schedule file");
        return;
    }
    // Entries are taken in file order, which is time order because Save sorts before writing.
    for (const auto& item : *doc) {
        ScheduledNotification n;
        JsonReader(item)
            .Field("kind", n.kind)
            .Field("fireAt", n.fireAtUtcMillis)
            .Field("title", n.title)
            .Field("text", n.text);
        pending_.push_back(std::move(n));
    }
}

void DesktopLocalNotifications::Save() {
    std::sort(pending_.begin(), pending_.end(),
              [](const auto& a, const auto& b) { return a.fireAtUtcMillis < b.fireAtUtcMillis; });
    nlohmann::json doc = nlohmann::json::array();
    for (const auto& n : pending_)
        doc.push_back({{"kind", n.kind},
                       {"fireAt", n.fireAtUtcMillis},
                       {"title", n.title},
                       {"text", n.text}});
    // A failure here isn't checked on its own; it shows when the temporary file can't be written.
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temp = file_;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The replace handler swaps invalid UTF-8 for a replacement character, where the default
        // handler would throw.
        out << doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        if (!out) {
            eng::Log::Warning("LocalNotifications: cannot write " + temp.string());
            return;
        }
    }
    // Runs after the block above has closed the stream, so the complete text takes the old file's
    // place in one step.
    std::filesystem::rename(temp, file_, ec);
}

Status DesktopLocalNotifications::Schedule(const ScheduledNotification& notification) {
    // Scheduling kind 3 for 5000 and then for 2000 leaves only the entry for 2000.
    std::erase_if(pending_, [&](const auto& n) { return n.kind == notification.kind; });
    pending_.push_back(notification);
    Save();
    eng::Log::Info("LocalNotifications: scheduled kind " + std::to_string(notification.kind) +
                   " at " + std::to_string(notification.fireAtUtcMillis) + " \"" +
                   notification.title + "\" \"" + notification.text + "\"");
    return Ok();
}

void DesktopLocalNotifications::Cancel(int kind) {
    std::erase_if(pending_, [&](const auto& n) { return n.kind == kind; });
    Save();
    eng::Log::Info("LocalNotifications: cancelled kind " + std::to_string(kind));
}

void DesktopLocalNotifications::CancelAll() {
    pending_.clear();
    Save();
    eng::Log::Info("LocalNotifications: cancelled all");
}

std::vector<ScheduledNotification> DesktopLocalNotifications::Pending() const {
    return pending_;
}

}  // namespace platform
