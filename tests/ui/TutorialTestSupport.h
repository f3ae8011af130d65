// What the tutorial and keyboard tests share: a request sender that records what would have
// gone to the server and lets the test answer each request later, in any order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/ApiKind.h"
#include "api/ApiRetryInfo.h"
#include "api/ResultBase.h"

namespace qeltest {

struct RecordedRequest {
    Qel::API::Controller::ApiKind::No kind;
    std::string json;
    Qel::API::Controller::ApiCallback callback;
};

class RequestRecorder {
public:
    template <class Sender>
    Sender MakeSender() {
        return [this](Qel::API::Controller::ApiKind::No kind, std::string json,
                      Qel::API::Controller::ApiCallback cb) {
            sent.push_back({kind, std::move(json), std::move(cb)});
            return true;
        };
    }
    // Answers request i: with a plain envelope, or with nothing (the error dialog's case).
    void Answer(size_t i, bool success) {
        Qel::API::Response::ResultBase ok;
        sent.at(i).callback(success ? &ok : nullptr);
    }

    std::vector<RecordedRequest> sent;
};

}  // namespace qeltest
