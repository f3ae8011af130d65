// The link to the phone's game-services sign-in and to the push service. Platform answers
// arrive through polls in Update and only set fields; the screens poll IsInitialize(),
// IsSignin() and the push token. The account id of a sign-in lives in the saved settings,
// and the push token feeds the login body. The token's value is never logged.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace platform {
class GameServices;
class PushTokenSource;
}  // namespace platform

namespace Qel {

// Keeps the latest push token the platform handed over.
class PushTokenReceiver {
public:
    explicit PushTokenReceiver(std::unique_ptr<platform::PushTokenSource> source);
    ~PushTokenReceiver();
    // Registers with the push service and listens for tokens.
    void Initialize();
    // Delivers a token that arrived since the last poll.
    void Poll();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from);
    const std::string& GetReceivedToken() const { return _receivedToken; }

private:
    std::unique_ptr<platform::PushTokenSource> source_;
    std::string _receivedToken;
};

class SocialManager final : public eng::Component {
public:
    static constexpr const char* kTag = "SocialManager";

    static SocialManager* Instance();

    // The platform services behind the class; set before Initialize/InitNotificationServices.
    void SetPlatform(std::shared_ptr<platform::GameServices> gameServices,
                     std::unique_ptr<platform::PushTokenSource> pushSource);

    void Awake() override;
    void Update() override;

    void Initialize();
    void ProcessAuthentication(bool success);
    bool IsInitialize() const { return m_bInitialize; }
    bool IsSignin() const { return m_bInitSignin; }
    std::string GetSosialID() const;
    bool IsAuthenticated() const;
    void SignOut();
    void ShowAchievementsUI();
    void ReportAchievement(const std::string& id, float fProgress);
    void IncrementAchievement(const std::string& id, int num);
    void ProcessReport(bool success);

    // Starts listening for the push token once; later calls keep the first receiver. Also
    // makes this the source of the login body's push token.
    void InitNotificationServices();
    std::string GetNotificationToken() const;
    bool IsReceivedNotificationToken() const { return !GetNotificationToken().empty(); }

private:
    void StoreAccountId(const std::string& id);

    bool m_bInitialize = false;
    bool m_bInitSignin = false;
    bool awaitingAnswer_ = false;
    std::unique_ptr<PushTokenReceiver> _pushTokenReceiver;
    std::shared_ptr<platform::GameServices> gameServices_;
    std::unique_ptr<platform::PushTokenSource> pushSource_;
};

}  // namespace Qel
