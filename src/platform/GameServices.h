// Game-services sign-in and achievements. The answer to a sign-in arrives later, through
// Poll on the main thread. The desktop form is an offline stand-in: sign-in succeeds with an
// account id made once and kept in the data folder, and achievements are recorded there
// ("game_services.json"), so tests can read what the game reported.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

enum class SignInState { Idle, Pending, SignedIn, Failed };

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
    virtual void Poll() = 0;
    virtual SignInState State() const = 0;
    // "" unless signed in.
    virtual std::string AccountId() const = 0;
    // Refused (false) unless signed in.
    virtual bool ReportAchievement(const std::string& id, double percent) = 0;
    virtual bool IncrementAchievement(const std::string& id, int steps) = 0;
    virtual bool ShowAchievements() = 0;
};

class OfflineGameServices final : public GameServices {
public:
    explicit OfflineGameServices(const std::filesystem::path& dataFolder);
    void SignIn() override;
    void SignOut() override;
    void Poll() override;
    SignInState State() const override { return state_; }
    std::string AccountId() const override {
        return state_ == SignInState::SignedIn ? accountId_ : "";
    }
    bool ReportAchievement(const std::string& id, double percent) override;
    bool IncrementAchievement(const std::string& id, int steps) override;
    bool ShowAchievements() override;

    // Achievement id -> progress (percent, or summed steps).
    const std::map<std::string, double>& Achievements() const { return achievements_; }
    int ShowCount() const { return shown_; }
    // Makes the next sign-in fail (tests of the failure path).
    bool failNextSignIn = false;

private:
    void Save() const;
    std::filesystem::path file_;
    SignInState state_ = SignInState::Idle;
    std::string accountId_;
    std::map<std::string, double> achievements_;
    int shown_ = 0;
};

}  // namespace platform
