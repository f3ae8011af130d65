// The one entry point of requests: SendApi enters the request into the retry history, binds
// a fresh response object and the caller's callback to this request, and hands it to the
// transport. RetrySendApi resends a history entry; the error dialog resends the request that
// failed; the silent re-login logs in and then resends the request that met the session code.
//
// The callback runs once per answered request: with the response, or with nothing after the
// error dialog was shown. It does not run when its guard says the sender has gone (by
// default: the scene that was active at the send has been left), nor for an attempt that
// hands over to a silent re-login (the resent request calls it).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/ApiKind.h"
#include "api/ApiRetryInfo.h"
#include "api/ConnectionInfo.h"
#include "api/ResultBase.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Qel::API::Controller {

class ApiController {
public:
    ApiController() = delete;

    static constexpr int RETRY_INFO_ENTRY_MAX = 10;

    // uId is the stored GUID. False (logged, nothing sent, no callback) for a kind this
    // entry refuses or this build does not know.
    static bool SendApi(ApiKind::No apiKindNo, std::optional<std::string> data,
                        ApiCallback callback, bool isEntryRetry);
    // The registration's form: uId is the fresh GUID it registers.
    static bool SendApi(ApiKind::No apiKindNo, std::optional<std::string> uId,
                        std::optional<std::string> data, ApiCallback callback, bool isEntryRetry);
    // With an explicit guard (a persistent service passes one that stays true).
    static bool SendApiGuarded(ApiKind::No apiKindNo, std::optional<std::string> data,
                               ApiCallback callback, bool isEntryRetry, CallbackGuard guard);

    // Resends the entry backIndex places before the newest (clamped to the oldest); nothing
    // when the history is empty. The history stays as it is.
    static void RetrySendApi(int backIndex);
    // Resends one entry (the error dialog's Retry for the request that failed).
    static bool RetrySend(const std::shared_ptr<ApiRetryInfo>& entry);

    // The history, oldest first; at most RETRY_INFO_ENTRY_MAX - 1 entries.
    static const std::deque<std::shared_ptr<ApiRetryInfo>>& RetryHistory();

    // Guards: true while the active scene is the one active now / while owner lives.
    static CallbackGuard SceneGuard();
    static CallbackGuard OwnerGuard(const eng::Ref<eng::Object>& owner);
    static CallbackGuard AlwaysGuard();

    // A callback that receives the response as its class (nothing when it is another).
    template <class T>
    static ApiCallback Typed(std::function<void(T*)> callback) {
        return [cb = std::move(callback)](Response::ResultBase* r) {
            cb(r ? dynamic_cast<T*>(r) : nullptr);
        };
    }

    // Drops an entry's payload and the entry itself from the history (a transfer password
    // must not stay in memory once its request has succeeded).
    static void ForgetEntry(const std::shared_ptr<ApiRetryInfo>& entry);

    // Transport side: the request met "0011" or "0013" and may log in again.
    static void StartSilentRelogin(const std::shared_ptr<ApiRequestContext>& failed);

    // Empties the history (tests).
    static void ResetForTests();

private:
    // The request entry's checks and history shared by every SendApi form, then Send.
    static bool SendEntry(const std::shared_ptr<ApiRetryInfo>& entry, bool isEntryRetry);
    static bool Send(const std::shared_ptr<ApiRetryInfo>& entry, bool reloginAllowed,
                     std::shared_ptr<void> heldInFlight);
    // The login of a silent re-login has answered (nothing: its dialog is showing).
    static void EndLoginApiCallback(Response::ResultBase* responseObj,
                                    const std::shared_ptr<ApiRequestContext>& failed);
};

}  // namespace Qel::API::Controller
