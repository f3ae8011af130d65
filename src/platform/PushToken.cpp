/*
 * Register loads or makes the token and parks it in arrived_; Poll later moves it to token_ and
 * calls the callback.
 */
#include "platform/PushToken.h"

#include <fstream>

#include "engine/Log.h"
#include "platform/Digest.h"
#include "platform/SecureRandom.h"

namespace platform {

void DesktopPushToken::Register() {
    std::string token;
    {
        std::ifstream in(file_);
        std::getline(in, token);
    }
    // 32 bytes in hex make 64 characters; a missing file reads as empty and so gets a new token.
    if (token.size() != 64) {
        auto bytes = SecureRandom::Generate(32);
        if (!bytes) {
            eng::Log::Error("PushToken: " + bytes.error());
            return;
        }
        token = ToHex(*bytes);
        std::error_code ec;
        std::filesystem::create_directories(file_.parent_path(), ec);
        std::ofstream out(file_, std::ios::trunc);
        out << token << "\n";
        if (!out) eng::Log::Warning("PushToken: cannot keep the token; a new one comes next run");
    }
    arrived_ = token;
    eng::Log::Info("PushToken: registered");
}

void DesktopPushToken::Poll() {
    if (!arrived_) return;
    token_ = std::move(arrived_);
    // A moved-from optional still counts as holding a value, so without this the next Poll would
    // deliver again.
    arrived_.reset();
    if (OnTokenReceived) OnTokenReceived(*token_);
}

}  // namespace platform
