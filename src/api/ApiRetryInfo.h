// One request as its sender made it: the kind, the JSON payload before packing, the callback
// and the guard that says whether the sender is still there to hear the answer. The retry
// history, the error dialog's Retry and the silent re-login all resend such an entry, so a
// resent request keeps its own callback and guard.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "api/ApiKind.h"

namespace Qel::API::Response {
class ResultBase;
}

namespace Qel::API::Controller {

// Receives the response object, or nothing after the error dialog was shown.
using ApiCallback = std::function<void(Response::ResultBase*)>;
// False once the screen that sent the request has gone: its answer is then dropped.
using CallbackGuard = std::function<bool()>;

struct ApiRetryInfo {
    ApiRetryInfo(ApiKind::No kind, std::optional<std::string> data, ApiCallback callback)
        : ApiKindNo(kind), Data(std::move(data)), Callback(std::move(callback)) {}

    ApiKind::No ApiKindNo;
    std::optional<std::string> Data;
    ApiCallback Callback;
    CallbackGuard Guard;
    // Only a registration keeps its uid: the fresh GUID it registers, which is not stored yet
    // when the registration is resent.
    std::optional<std::string> UId;
    // Asked when the server answers with a result code other than "0000": true when the
    // sender deals with that refusal itself, so no error dialog is shown (the callback still
    // gets nothing). Transport failures never reach it.
    std::function<bool(const std::string& code)> OnRefused;
};

}  // namespace Qel::API::Controller
