/*
 * Keeps an offline sign-in state and a JSON file of achievements. SignIn only marks the request as
 * pending; the next Poll settles it as signed in or failed. Achievement calls are refused unless
 * signed in, and each accepted report or increment rewrites the whole file. The constructor loads
 * the stored account id and progress but leaves the state idle.
 */
#include "platform/GameServices.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "platform/Digest.h"
#include "platform/JsonReader.h"
#include "platform/SecureRandom.h"

namespace platform {

OfflineGameServices::OfflineGameServices(const std::filesystem::path& dataFolder)
    : file_(dataFolder / "game_services.json") {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto doc = JsonReader::Parse(text.str());
    if (!doc) {
        eng::Log::Warning("GameServices: ignored a damaged state file");
        return;
    }
    // If no usable id is stored, accountId_ stays empty and Poll makes a new one.
    JsonReader(*doc).Field("accountId", accountId_);
    if (const auto* a = JsonReader(*doc).Get("achievements"); a != nullptr && a->is_object())
        for (auto it = a->begin(); it != a->end(); ++it)
            if (it.value().is_number()) achievements_[it.key()] = it.value().get<double>();
}

void OfflineGameServices::Save() const {
    nlohmann::json doc = {{"accountId", accountId_}, {"achievements", achievements_}};
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::trunc);
    // The replace handler keeps dump from throwing on invalid UTF-8, for example in an achievement
    // id.
    out << doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void OfflineGameServices::SignIn() {
    // Going back to Pending here would make AccountId return nothing until the next Poll.
    if (state_ == SignInState::SignedIn) return;
    state_ = SignInState::Pending;
}

void OfflineGameServices::SignOut() {
    state_ = SignInState::Idle;
}

void OfflineGameServices::Poll() {
    if (state_ != SignInState::Pending) return;
    if (failNextSignIn) {
        failNextSignIn = false;
        state_ = SignInState::Failed;
        eng::Log::Info("GameServices: sign-in failed");
        return;
    }
    if (accountId_.empty()) {
        auto bytes = SecureRandom::Generate(10);
        if (!bytes) {
            state_ = SignInState::Failed;
            return;
        }
        // Ten bytes become 20 hex digits. Saving at once lets later runs load the same id.
        accountId_ = "offline-" + ToHex(*bytes);
        Save();
    }
    state_ = SignInState::SignedIn;
    eng::Log::Info("GameServices: signed in (offline)");
}

bool OfflineGameServices::ReportAchievement(const std::string& id, double percent) {
    if (state_ != SignInState::SignedIn) return false;
    // An unknown id starts at 0, and a lower report does not reduce progress: 50 followed by 30
    // stays 50.
    achievements_[id] = std::max(achievements_[id], percent);
    Save();
    return true;
}

bool OfflineGameServices::IncrementAchievement(const std::string& id, int steps) {
    if (state_ != SignInState::SignedIn) return false;
    achievements_[id] += steps;
    Save();
    return true;
}

bool OfflineGameServices::ShowAchievements() {
    if (state_ != SignInState::SignedIn) return false;
    ++shown_;
    return true;
}

}  // namespace platform
