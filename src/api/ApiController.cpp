/*
 * Takes a request from its entry to the transport and resends it when asked. Enter turns away
 * kinds it may not send, wraps payload, callback and guard in an ApiRetryInfo, keeps that in a
 * process-wide history if wanted, and calls Transmit. Transmit builds a new context and response
 * object for each attempt and reads the session id from GlobalVariable at that moment, so one
 * entry can be sent repeatedly. The silent re-login depends on this: it has to store the new
 * session id before it resends the failed request.
 */
#include "api/ApiController.h"

#include <fmt/format.h>

#include "api/ApiHooks.h"
#include "api/ApiPresenter.h"
#include "api/NetworkManager.h"
#include "api/ResponseRegistry.h"
#include "api/SessionResponses.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Scenes.h"

namespace Qel::API::Controller {

namespace {

// Entries are shared with the request contexts, so one that drops out of the history stays alive
// while a context still holds it.
std::deque<std::shared_ptr<ApiRetryInfo>>& History() {
    static std::deque<std::shared_ptr<ApiRetryInfo>> history;
    return history;
}

int ActiveSceneHandle() {
    eng::Scene* s = eng::Scenes::Active();
    return s ? s->Handle() : 0;
}

// A kind without a path still yields text for the logs: value 66 gives "kind 66".
std::string PathOf(ApiKind::No kind) {
    auto name = ApiName::GetName(kind);
    return name ? std::string(*name) : "kind " + std::to_string(static_cast<int>(kind));
}

}  // namespace

ApiRequestContext::ApiRequestContext() = default;
ApiRequestContext::~ApiRequestContext() = default;

const std::deque<std::shared_ptr<ApiRetryInfo>>& ApiController::RetryHistory() {
    return History();
}

void ApiController::ResetForTests() {
    History().clear();
}

void ApiController::ForgetEntry(const std::shared_ptr<ApiRetryInfo>& entry) {
    if (!entry) return;
    // Erasing alone is not enough, since a request context may still share the entry and with it
    // the payload. A resend of that entry would carry no data.
    entry->Data.reset();
    std::erase(History(), entry);
}

// The handle is read now and compared whenever the guard is asked. Resends reuse the entry's
// guard, so they stay bound to the scene of the first send.
CallbackGuard ApiController::SceneGuard() {
    return [handle = ActiveSceneHandle()] { return ActiveSceneHandle() == handle; };
}

CallbackGuard ApiController::OwnerGuard(const eng::Ref<eng::Object>& owner) {
    return [owner] { return static_cast<bool>(owner); };
}

CallbackGuard ApiController::AlwaysGuard() {
    return [] { return true; };
}

bool ApiController::SendApi(ApiKind::No apiKindNo, std::optional<std::string> data,
                            ApiCallback callback, bool isEntryRetry) {
    return Enter(apiKindNo, std::nullopt, std::move(data), std::move(callback), isEntryRetry,
                 SceneGuard());
}

bool ApiController::SendApi(ApiKind::No apiKindNo, std::optional<std::string> data,
                            ApiCallback callback, bool isEntryRetry, SendOptions options) {
    return Enter(apiKindNo, std::move(options.uId), std::move(data), std::move(callback),
                 isEntryRetry, options.guard ? std::move(options.guard) : SceneGuard(),
                 std::move(options.onRefused));
}

bool ApiController::SendApi(ApiKind::No apiKindNo, std::optional<std::string> uId,
                            std::optional<std::string> data, ApiCallback callback,
                            bool isEntryRetry) {
    return Enter(apiKindNo, std::move(uId), std::move(data), std::move(callback), isEntryRetry,
                 SceneGuard());
}

bool ApiController::Enter(ApiKind::No kind, std::optional<std::string> uId,
                          std::optional<std::string> data, ApiCallback callback, bool isEntryRetry,
                          CallbackGuard guard, std::function<bool(const std::string&)> onRefused) {
    eng::Log::Info("ApiController.SendApi()");
    // Refused kinds are checked first so that no Retry can ever meet them.
    if (!ApiName::GetName(kind) || ApiName::IsRefusedByEntry(kind)) {
        eng::Log::Error("ApiController.SendApi() : refused apiKindNo " +
                        std::to_string(static_cast<int>(kind)));
        return false;
    }
    auto entry = std::make_shared<ApiRetryInfo>(kind, std::move(data), std::move(callback));
    entry->Guard = guard ? std::move(guard) : AlwaysGuard();
    entry->UId = std::move(uId);
    entry->OnRefused = std::move(onRefused);
    // An entry kept out of the history can still be resent through RetrySend, because the request
    // context holds it.
    if (isEntryRetry) {
        History().push_back(entry);
        // Trimming starts when the limit is reached, not when it is passed: with a limit of 10,
        // the tenth push drops the oldest entry and leaves nine.
        if (static_cast<int>(History().size()) >= RETRY_INFO_ENTRY_MAX) History().pop_front();
    }
    return Transmit(entry, true, nullptr);
}

void ApiController::ReportClassMismatch(ApiKind::No kind, const Response::ResultBase& response) {
    eng::Log::Error(fmt::format("ApiController: {} was answered into {}, not its own class",
                                PathOf(kind), response.ClassName()));
}

void ApiController::ReportKindOutsideChoice(ApiKind::No kind) {
    eng::Log::Error(
        fmt::format("ApiController: {} is none of the kinds this send may choose", PathOf(kind)));
}

void ApiController::RetrySendApi(int backIndex) {
    auto& h = History();
    if (h.empty()) return;
    // Counts back from the newest: with nine entries, backIndex 0 gives index 8 and 2 gives 6,
    // while 20 gives -12, which becomes 0, the oldest.
    int index = static_cast<int>(h.size()) - 1 - backIndex;
    if (index < 0) index = 0;
    if (index > RETRY_INFO_ENTRY_MAX - 1) index = RETRY_INFO_ENTRY_MAX - 1;
    // Holds a share of its own, so the entry survives a change to the history during the send.
    auto entry = h[static_cast<size_t>(index)];
    eng::Log::Info("ApiController.RetrySendApi() " + PathOf(entry->ApiKindNo));
    Transmit(entry, true, nullptr);
}

bool ApiController::RetrySend(const std::shared_ptr<ApiRetryInfo>& entry) {
    if (!entry) return false;
    eng::Log::Info("ApiController.RetrySendApi() " + PathOf(entry->ApiKindNo));
    return Transmit(entry, true, nullptr);
}

// With no dialog installed the answer is false, so the sender takes the failure as final.
bool ApiController::FailureMayBeRetried() {
    const auto& offers = ApiHooks::ErrorDialog().offersRetry;
    return offers && offers();
}

// Shared by first sends, retries and the re-login. reloginAllowed limits the attempt to at most
// one silent login, and heldInFlight is passed on to the new context.
bool ApiController::Transmit(const std::shared_ptr<ApiRetryInfo>& entry, bool reloginAllowed,
                             std::shared_ptr<void> heldInFlight) {
    const ApiKind::No kind = entry->ApiKindNo;
    if (kind == ApiKind::No::None) return true;
    const std::string path = PathOf(kind);

    GlobalVariable* gv = GlobalVariable::Instance();
    std::optional<std::string> uid = entry->UId;
    if (kind == ApiKind::No::Regist) {
        // A stored GUID this configuration cannot read is still an account: registering anew
        // would overwrite it and lose that account for good.
        auto* sys = gv ? gv->GetSystemData() : nullptr;
        if (sys && sys->GetGUIDState() == PlayerSystemData::GuidState::Undecipherable) {
            eng::Log::Error(
                "ApiController.SendApi() : regist refused, the stored account cannot be read");
            Presenter::ApiPresenter::DisplayDialog(nullptr, nullptr);
            // Unlike a refusal in Enter, this one answers the caller although it returns false:
            // the null response makes a typed callback run onFailure. An empty guard counts as
            // consent.
            if (entry->Callback && (!entry->Guard || entry->Guard())) entry->Callback(nullptr);
            return false;
        }
    }
    // An id given with the entry wins on every resend; otherwise the stored GUID is looked up
    // afresh, or is empty without a GlobalVariable.
    if (!uid) uid = gv ? gv->GetPlayerGUID() : std::string();
    std::optional<std::string> sid;
    // Read per attempt, so a request resent after a re-login goes out with the new session id
    // rather than the rejected one.
    if (gv && !ApiName::IsSessionlessKind(kind)) sid = gv->GetServerSID();

    auto ctx = std::make_shared<ApiRequestContext>();
    ctx->kind = kind;
    ctx->entry = entry;
    // The class lookup is dereferenced unchecked, so kind must be one this build knows; Enter
    // ensures that for the entries it makes.
    ctx->response = Response::ResponseRegistry::Instance().Create(*ApiName::GetResponseClass(kind));
    ctx->reloginAllowed = reloginAllowed && !ApiName::IsSessionlessKind(kind);
    ctx->heldInFlight = std::move(heldInFlight);
    return API::ApiUsecase::SendApi(path, uid, sid, entry->Data,
                                    &Presenter::ApiPresenter::EndApiCallback, ctx);
}

// The login entry bypasses Enter and so never takes a place in the history. Its callback captures
// the failed context, which keeps that request alive until the login is answered.
void ApiController::StartSilentRelogin(const std::shared_ptr<ApiRequestContext>& failed) {
    GlobalVariable* gv = GlobalVariable::Instance();
    Request::Login::LoginApiRequest request;
    if (gv) {
        request = gv->CreateLoginRequest();
    } else {
        request.language = "1";
    }
    // A failed login shows its own dialog; the failed request then waits for its Retry.
    auto login = std::make_shared<ApiRetryInfo>(
        ApiKind::No::Login, Body<ApiKind::No::Login>(request),
        CallbackOf<ApiKind::No::Login>(
            [failed](Response::LoginResponse& r) { EndLoginApiCallback(r, failed); }, nullptr));
    // The login has to be processed even if the scene has changed meanwhile, or the new session
    // would not be stored. The failed request keeps its own guard for its own answer.
    login->Guard = AlwaysGuard();
    // The login holds the failed request's place in the in-flight count until it is resent.
    Transmit(login, false, std::move(failed->heldInFlight));
}

void ApiController::EndLoginApiCallback(const Response::LoginResponse& login,
                                        const std::shared_ptr<ApiRequestContext>& failed) {
    GlobalVariable* gv = GlobalVariable::Instance();
    if (gv) {
        gv->SetPlayerUID(login.uid.value_or(""));
        gv->SetServerSID(login.sid);
        gv->SetServerPID(login.pid.value_or(""));
        // An unreadable time stops the resend, though the ids above are already stored. The dialog
        // receives the failed request's entry, not the login's.
        if (!gv->SetServerTime(login.time.value_or(""))) {
            eng::Log::Error("ApiController: the re-login answer carries no readable time");
            Presenter::ApiPresenter::DisplayDialog(nullptr, failed->entry);
            return;
        }
    }
    // The request that met the session code, not whatever is newest; once only.
    eng::Log::Info("ApiController.RetrySendApi() " + PathOf(failed->entry->ApiKindNo));
    // False ends the chain at request, login, request: a second session code starts no further
    // login. A later Retry through RetrySend may log in again.
    Transmit(failed->entry, false, nullptr);
}

}  // namespace Qel::API::Controller

namespace {
// Part of eng::ResetProcessState: ApiController.
[[maybe_unused]] const bool kApiControllerReset = eng::AddProcessReset(
    "ApiController", [] { Qel::API::Controller::ApiController::ResetForTests(); });
}  // namespace
