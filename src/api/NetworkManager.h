// The one component that talks HTTP to the game server: a request becomes a URL-encoded form
// post of the packed payload to the API base address, polled once per frame, given up after
// 900 polls, with transport failures turned into a client-made envelope and the two session
// codes turned into a silent re-login. Requests in flight are counted (re-logins included),
// and touch input stays off while the count is above 0.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ConnectionInfo.h"
#include "api/ResultBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/HttpClient.h"

namespace Qel::API {

class NetworkManager : public eng::Component {
public:
    static constexpr const char* kTag = "NetworkManager";
    // 30 seconds of frames at the target rate.
    static constexpr int kTimeOutFrames = 30 * 30;

    // The live instance, looked up by tag while none is cached ("NetworkManager Instance
    // Error" in the debug log when there is none).
    static NetworkManager* Instance();
    // The instance, on a new persistent object tagged "NetworkManager" when there is none.
    static NetworkManager* CreateDefault();

    // Requests in flight in the whole process; touch input is refused while above 0.
    static int InFlightCount();
    static bool IsConnecting() { return InFlightCount() > 0; }
    // A hold that counts as one request in flight for as long as it lives.
    static std::shared_ptr<void> HoldInFlight();

    // Options of the HTTP client made on first use (tests trust their own CA this way);
    // without them, the server list's CA file is trusted.
    static void SetHttpOptions(std::optional<platform::HttpOptions> options);

    using EndApiCallback = std::function<void(ConnectionInfo&)>;
    // Builds and starts the request; its first step runs at once. bComp compresses even a
    // short payload. Absent uid, sid or data leave their form field out.
    std::shared_ptr<ConnectionInfo> ConnectApi(
        const std::string& apiName, const std::optional<std::string>& uid,
        const std::optional<std::string>& sid, const std::optional<std::string>& data, bool bComp,
        EndApiCallback endApiCallback, std::shared_ptr<Controller::ApiRequestContext> request = {});
    std::shared_ptr<ConnectionInfo> Connect(const std::string& apiName,
                                            const std::optional<std::string>& uid,
                                            const std::optional<std::string>& sid,
                                            const std::optional<std::string>& data, bool bComp) {
        return ConnectApi(apiName, uid, sid, data, bComp, nullptr);
    }

    bool CipherFlag() const { return _isCipherFlag; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // holdAnswer: an earlier request is still being read, so this one's callback waits.
    void Step(const std::shared_ptr<ConnectionInfo>& info, bool holdAnswer = false);
    // After the answer is read (here, or by a worker): the session codes, then Finishing.
    void Answered(ConnectionInfo& info, const platform::Result<Response::ResultBase>& envelope);
    void Finish(ConnectionInfo& info);
    platform::HttpClient& Http();

    bool _isCipherFlag = true;
    bool duplicate_ = false;
    std::unique_ptr<platform::HttpClient> http_;
    std::vector<std::shared_ptr<ConnectionInfo>> active_;
    // Every worker started and not yet finished, dropped requests' included: joined here
    // once done (at once, then) or when the transport goes.
    std::vector<std::shared_ptr<AnswerReader>> readers_;
};

// The thin step between the request entry and the transport.
class ApiUsecase {
public:
    ApiUsecase() = delete;
    // False (logged) when no transport exists: nothing is sent and nothing will answer.
    static bool SendApi(const std::string& apiName, const std::optional<std::string>& uId,
                        const std::optional<std::string>& sId,
                        const std::optional<std::string>& data,
                        NetworkManager::EndApiCallback endApiCallBack,
                        std::shared_ptr<Controller::ApiRequestContext> request = {});
};

}  // namespace Qel::API
