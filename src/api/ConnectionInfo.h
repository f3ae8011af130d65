// The record of one request in flight: what was sent, the HTTP handle, how many frames the
// request has been polled, and how it ended. It also carries the request's own response
// object and callback entry, so overlapping requests of one response class never share one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/ApiKind.h"
#include "api/ApiRetryInfo.h"
#include "platform/HttpClient.h"

namespace Qel::API::Response {
class ResultBase;
}
namespace Qel::API {
class AnswerReader;
}

namespace Qel::API::Controller {

// What the request entry binds to a request: its entry, its fresh response object, whether
// a silent re-login may still be tried for it.
struct ApiRequestContext {
    ApiKind::No kind = ApiKind::No::None;
    std::shared_ptr<ApiRetryInfo> entry;
    std::unique_ptr<Response::ResultBase> response;
    bool reloginAllowed = false;
    // A silent re-login keeps the failed request counted as in flight until it is resent.
    std::shared_ptr<void> heldInFlight;

    ApiRequestContext();
    ~ApiRequestContext();
};

}  // namespace Qel::API::Controller

struct ConnectionInfo {
    std::string apiName;
    std::string strConnectURL;
    std::optional<std::string> sendData;
    std::shared_ptr<platform::HttpRequest> www;
    bool bConnectEnd = false;
    bool bError = false;
    std::string strDownloadText;
    int iTime = 0;

    // The form as posted, fields in order (the values include identities: never log them).
    platform::FormFields form;
    std::shared_ptr<Qel::API::Controller::ApiRequestContext> request;

    bool IsEnd() const { return bConnectEnd; }
    bool IsError() const { return bError; }
    const std::string& GetDownloadText() const { return strDownloadText; }

    // The transport's own progress. Reading: a large answer is being read on a worker.
    enum class Phase { Waiting, Reading, Finishing, Ended };
    Phase phase = Phase::Waiting;
    int lastStepFrame = -1;
    std::shared_ptr<void> inFlight;
    std::function<void(ConnectionInfo&)> endApiCallback;
    // The worker's reading of a large answer, for the presenter (null for small answers).
    std::shared_ptr<Qel::API::AnswerReader> reader;
};
