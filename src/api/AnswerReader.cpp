#include "api/AnswerReader.h"

#include "api/ConnectionInfo.h"

namespace Qel::API {

AnswerReader::AnswerReader(std::string text, std::shared_ptr<Controller::ApiRequestContext> request,
                           CipherKey key)
    : text_(std::move(text)), request_(std::move(request)), key_(std::move(key)) {
    // Started last: every member the worker reads is in place.
    worker_ = std::thread([this] { Run(); });
}

AnswerReader::~AnswerReader() {
    if (worker_.joinable()) worker_.join();
}

void AnswerReader::Run() {
    envelope_ = JsonMapper::ToObject<Response::ResultBase>(text_);
    // Only an answer the presenter will accept is worth loading; the others it reads as
    // failures from the envelope alone.
    Response::ResultBase* response = request_ ? request_->response.get() : nullptr;
    if (envelope_.ok() && envelope_->CodeText() == "0000" && response) {
        loadStatus_ = response->LoadDetached(text_, key_, unpackedChars_);
        loaded_ = true;
    }
    done_.store(true, std::memory_order_release);
}

}  // namespace Qel::API
