// The push token: the platform hands it over once registration is done. Delivery sets a
// field that the main thread polls (and calls OnTokenReceived from Poll, on the main thread).
// The desktop form makes a random token once and keeps it in the data folder
// ("push_token.txt"). The token's value is never logged.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class PushTokenSource {
public:
    virtual ~PushTokenSource() = default;
    virtual void Register() = 0;
    // Delivers a token that arrived since the last call.
    virtual void Poll() = 0;
    // The latest token, once one arrived.
    virtual const std::optional<std::string>& Token() const = 0;

    std::function<void(const std::string&)> OnTokenReceived;
};

class DesktopPushToken final : public PushTokenSource {
public:
    explicit DesktopPushToken(std::filesystem::path dataFolder)
        : file_(dataFolder / "push_token.txt") {}
    void Register() override;
    void Poll() override;
    const std::optional<std::string>& Token() const override { return token_; }

private:
    std::filesystem::path file_;
    std::optional<std::string> arrived_;
    std::optional<std::string> token_;
};

}  // namespace platform
