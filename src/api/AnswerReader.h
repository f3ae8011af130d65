// Reads a large answer on a worker thread: the envelope's keys, and the request's own
// response object loaded (payload unpacked and parsed) when the envelope says "0000". A
// megabyte answer costs tens of milliseconds to unpack, more than a frame; the transport
// starts a reader for it and polls Done() each frame, and everything that follows (the
// re-login check, the presenter, dialogs, callbacks) stays on the frame thread as for a
// small answer. The worker touches only the reader's own state and the response object,
// which the frame thread leaves alone until Done(); a reader whose request is dropped (time-
// out, transport gone) is simply not consulted again, and is joined by whoever holds it last.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "api/ResultBase.h"
#include "api/packing/PayloadCipher.h"
#include "platform/Result.h"

namespace Qel::API::Controller {
struct ApiRequestContext;
}

namespace Qel::API {

class AnswerReader {
public:
    // Answers from this size on are read off the frame thread; below it, the work is short
    // and a thread would cost more than it saves.
    static constexpr size_t kThresholdBytes = 256 * 1024;

    AnswerReader(std::string text, std::shared_ptr<Controller::ApiRequestContext> request,
                 CipherKey key);
    ~AnswerReader();  // waits for the worker (it is done already unless the request was dropped)
    AnswerReader(const AnswerReader&) = delete;
    AnswerReader& operator=(const AnswerReader&) = delete;

    bool Done() const { return done_.load(std::memory_order_acquire); }

    // Valid once Done(). The envelope's keys as ResultBase reads them.
    const platform::Result<Response::ResultBase>& Envelope() const { return envelope_; }
    // Whether the response object was loaded, and how that went.
    bool Loaded() const { return loaded_; }
    const platform::Status& LoadStatus() const { return loadStatus_; }
    const std::optional<size_t>& UnpackedChars() const { return unpackedChars_; }

private:
    void Run();

    std::string text_;
    std::shared_ptr<Controller::ApiRequestContext> request_;
    CipherKey key_;
    platform::Result<Response::ResultBase> envelope_ = platform::Fail("not read yet");
    bool loaded_ = false;
    platform::Status loadStatus_ = platform::Ok();
    std::optional<size_t> unpackedChars_;
    std::atomic<bool> done_{false};
    std::thread worker_;
};

}  // namespace Qel::API
