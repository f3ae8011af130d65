// The response envelope every answer arrives in, and the base of every response class: the
// result code, the packed payload and the keys that concern the whole client (asset
// version, store page). LoadFromJsonString reads the envelope, unpacks the payload and runs
// the class's own payload parse; failures come back as an error text, never as a throw.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "api/packing/JsonMapper.h"
#include "api/packing/PayloadCipher.h"
#include "platform/Result.h"

namespace Qel::API::Response {

class ResultBase {
public:
    using Text = std::optional<std::string>;

    ResultBase() = default;
    virtual ~ResultBase() = default;
    ResultBase(const ResultBase&) = default;
    ResultBase& operator=(const ResultBase&) = default;

    Text result;
    Text code;
    // The packed payload on arrival, the unpacked JSON text after LoadFromJsonString.
    Text data;
    int32_t cipher = 0;
    int32_t comp = 0;
    Text resultMessage;
    Text assetVersion;
    Text androidStoreUrlVersionUp;
    Text iOSStoreUrlVersionUp;

    static constexpr auto Fields = std::tuple{
        Field("result", &ResultBase::result),
        Field("code", &ResultBase::code),
        Field("data", &ResultBase::data),
        Field("cipher", &ResultBase::cipher),
        Field("comp", &ResultBase::comp),
        Field("resultMessage", &ResultBase::resultMessage),
        Field("assetVersion", &ResultBase::assetVersion),
        Field("androidStoreUrlVersionUp", &ResultBase::androidStoreUrlVersionUp),
        Field("iOSStoreUrlVersionUp", &ResultBase::iOSStoreUrlVersionUp),
    };

    // Fills this object from an envelope text with the configured cipher key.
    platform::Status LoadFromJsonString(std::string_view recieveData);
    platform::Status LoadFromJsonString(std::string_view recieveData, const CipherKey& key);
    // The same load without a log line, touching nothing outside this object, so a worker
    // thread may run it; unpackedChars is the payload's size once unpacked (none if it was not).
    platform::Status LoadDetached(std::string_view recieveData, const CipherKey& key,
                                  std::optional<size_t>& unpackedChars);
    // The log line LoadFromJsonString writes once the payload is unpacked.
    void LogUnpacked(size_t unpackedChars) const;

    // The envelope the client makes itself after a time-out or a transport failure: only
    // result and code set, every other key null or 0.
    static std::string MakeClientEnvelope(const std::string& result, const std::string& code);

    const std::string& CodeText() const {
        static const std::string none;
        return code ? *code : none;
    }
    // The response class's name, for log lines (never the payload: it can hold identities).
    virtual std::string_view ClassName() const { return "ResultBase"; }

protected:
    // The payload parse of a response class; the envelope itself parses nothing.
    virtual platform::Status _LoadFromJsonString() { return platform::Ok(); }
};

}  // namespace Qel::API::Response
