// The one entry point of requests: a send enters the request into the retry history, binds
// a fresh response object and the caller's callback to this request, and hands it to the
// transport. RetrySendApi resends a history entry; the error dialog resends the request that
// failed; the silent re-login logs in and then resends the request that met the session code.
//
// Screens send typed: Send<ApiKind::No::HomeData>(request, onAnswer, onFailure). The record
// must be the one the kind sends and onAnswer receives the kind's response class, both as the
// kind's description says (ApiKindTraits.h), so a wrong pairing does not compile. SendApi
// takes the JSON text as it stands and goes the same way.
//
// An answer is delivered once per answered request: to onAnswer with the response, or to
// onFailure after the error dialog was shown (the untyped callback gets nothing then). Neither
// runs when the guard says the sender has gone (by default: the scene that was active at the
// send has been left), nor for an attempt that hands over to a silent re-login (the resent
// request delivers it).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "api/ApiKind.h"
#include "api/ApiKindTraits.h"
#include "api/ApiRetryInfo.h"
#include "api/ConnectionInfo.h"
#include "api/ResultBase.h"
#include "api/SessionResponses.h"
#include "api/packing/JsonMapper.h"
#include "engine/Object.h"
#include "engine/Ref.h"

namespace Qel::API::Controller {

// Options of a typed send (outside the class: a default argument inside it cannot use the
// defaults of a class nested in it).
struct ApiSendOptions {
    // Whether the sender is still there to hear the answer; empty: while the scene active at
    // the send stays active (a persistent service passes AlwaysGuard or OwnerGuard).
    CallbackGuard guard = nullptr;
    // The registration's fresh GUID; empty: the stored GUID.
    std::optional<std::string> uId = std::nullopt;
    // Takes over a refusal by result code (ApiRetryInfo::OnRefused).
    std::function<bool(const std::string& code)> onRefused = nullptr;
};

class ApiController {
public:
    ApiController() = delete;

    static constexpr int RETRY_INFO_ENTRY_MAX = 10;

    // What a typed send delivers: the answer as the kind's response class, or the news that
    // the error dialog is showing.
    template <ApiKind::No K>
    using AnswerCallback = std::function<void(ResponseOf<K>&)>;
    using FailureCallback = std::function<void()>;

    using SendOptions = ApiSendOptions;

    // A kind that sends a record (or may: OptionalBody).
    template <ApiKind::No K, class R>
    requires SendsRecord<K, R>
    static bool Send(const R& request, AnswerCallback<K> onAnswer, FailureCallback onFailure = {},
                     SendOptions options = {}) {
        return SendTyped<K>(Body<K>(request), std::move(onAnswer), std::move(onFailure),
                            std::move(options));
    }
    // A kind that sends no data (or may not: OptionalBody).
    template <ApiKind::No K>
    requires SendsNoData<K>
    static bool Send(AnswerCallback<K> onAnswer, FailureCallback onFailure = {},
                     SendOptions options = {}) {
        return SendTyped<K>(std::nullopt, std::move(onAnswer), std::move(onFailure),
                            std::move(options));
    }

    // One of the kinds Ks, picked at run time, whose answers all derive from Base: the body is
    // sent as given (a kept report goes byte for byte) and the answer arrives as Base. A kind
    // outside Ks is refused (logged, nothing sent, false); an answer of another class is
    // logged and reaches onFailure, never dropped silently.
    template <class Base, ApiKind::No... Ks>
    requires(sizeof...(Ks) > 0 && (std::is_base_of_v<Base, ResponseOf<Ks>> &&
                                   ...)) static bool SendOneOf(ApiKind::No kind,
                                                               std::optional<std::string> body,
                                                               std::function<void(Base&)> onAnswer,
                                                               FailureCallback onFailure = {},
                                                               SendOptions options = {}) {
        static_assert((IsSentByEntry<Ks> && ...), "every kind of the choice is sent by the entry");
        if (!((kind == Ks) || ...)) {
            ReportKindOutsideChoice(kind);
            return false;
        }
        ApiCallback callback = [kind, onAnswer = std::move(onAnswer),
                                onFailure = std::move(onFailure)](Response::ResultBase* response) {
            if (auto* typed = dynamic_cast<Base*>(response)) {
                if (onAnswer) onAnswer(*typed);
                return;
            }
            if (response) ReportClassMismatch(kind, *response);
            if (onFailure) onFailure();
        };
        return Enter(kind, std::move(options.uId), std::move(body), std::move(callback), true,
                     options.guard ? std::move(options.guard) : SceneGuard(),
                     std::move(options.onRefused));
    }

    // The two halves of a typed send, for a component that hands its requests to a sender
    // of its own (tests record them): the JSON text of the kind's record, and the untyped
    // callback that delivers to onAnswer or onFailure.
    template <ApiKind::No K, class R>
    requires SendsRecord<K, R>
    static std::string Body(const R& request) { return JsonMapper::ToJson(request); }
    template <ApiKind::No K>
    static ApiCallback CallbackOf(AnswerCallback<K> onAnswer, FailureCallback onFailure) {
        return [onAnswer = std::move(onAnswer),
                onFailure = std::move(onFailure)](Response::ResultBase* response) {
            if (auto* typed = dynamic_cast<ResponseOf<K>*>(response)) {
                if (onAnswer) onAnswer(*typed);
                return;
            }
            if (response) ReportClassMismatch(K, *response);
            if (onFailure) onFailure();
        };
    }

    // The request entry with the JSON text as given; uId is the stored GUID. False (logged,
    // nothing sent, no callback) for a kind this entry refuses or this build does not know.
    static bool SendApi(ApiKind::No apiKindNo, std::optional<std::string> data,
                        ApiCallback callback, bool isEntryRetry);
    // With the options of a typed send.
    static bool SendApi(ApiKind::No apiKindNo, std::optional<std::string> data,
                        ApiCallback callback, bool isEntryRetry, SendOptions options);
    // The registration's form: uId is the fresh GUID it registers.
    static bool SendApi(ApiKind::No apiKindNo, std::optional<std::string> uId,
                        std::optional<std::string> data, ApiCallback callback, bool isEntryRetry);

    // Resends the entry backIndex places before the newest (clamped to the oldest); nothing
    // when the history is empty. The history stays as it is.
    static void RetrySendApi(int backIndex);
    // Resends one entry (the error dialog's Retry for the request that failed).
    static bool RetrySend(const std::shared_ptr<ApiRetryInfo>& entry);
    // Asked inside onFailure: the error dialog on show offers Retry, which brings this
    // request's answer to the same callbacks again, so the failure is not yet final.
    static bool FailureMayBeRetried();

    // The history, oldest first; at most RETRY_INFO_ENTRY_MAX - 1 entries.
    static const std::deque<std::shared_ptr<ApiRetryInfo>>& RetryHistory();

    // Guards: true while the active scene is the one active now / while owner lives.
    static CallbackGuard SceneGuard();
    static CallbackGuard OwnerGuard(const eng::Ref<eng::Object>& owner);
    static CallbackGuard AlwaysGuard();

    // Drops an entry's payload and the entry itself from the history (a transfer password
    // must not stay in memory once its request has succeeded).
    static void ForgetEntry(const std::shared_ptr<ApiRetryInfo>& entry);

    // Transport side: the request met "0011" or "0013" and may log in again.
    static void StartSilentRelogin(const std::shared_ptr<ApiRequestContext>& failed);

    // Empties the history (tests).
    static void ResetForTests();

private:
    template <ApiKind::No K>
    static bool SendTyped(std::optional<std::string> data, AnswerCallback<K> onAnswer,
                          FailureCallback onFailure, SendOptions options) {
        static_assert(IsSentByEntry<K>,
                      "the request entry sends nothing for this kind (None, or a debug kind the "
                      "debug tools post themselves)");
        return Enter(K, std::move(options.uId), std::move(data),
                     CallbackOf<K>(std::move(onAnswer), std::move(onFailure)), true,
                     options.guard ? std::move(options.guard) : SceneGuard(),
                     std::move(options.onRefused));
    }
    // Where every send starts: the refusal, the history entry, then the transport.
    static bool Enter(ApiKind::No kind, std::optional<std::string> uId,
                      std::optional<std::string> data, ApiCallback callback, bool isEntryRetry,
                      CallbackGuard guard,
                      std::function<bool(const std::string&)> onRefused = nullptr);
    static bool Transmit(const std::shared_ptr<ApiRetryInfo>& entry, bool reloginAllowed,
                         std::shared_ptr<void> heldInFlight);
    // The login of a silent re-login has answered.
    static void EndLoginApiCallback(const Response::LoginResponse& login,
                                    const std::shared_ptr<ApiRequestContext>& failed);
    // Only a response object made outside the kind table can reach this.
    static void ReportClassMismatch(ApiKind::No kind, const Response::ResultBase& response);
    static void ReportKindOutsideChoice(ApiKind::No kind);
};

}  // namespace Qel::API::Controller
