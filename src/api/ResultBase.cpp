/*
 * Turns an envelope text into a filled response object, and writes the client's own envelopes.
 * Loading has a fixed order: the envelope's keys are copied first, the payload is unpacked with
 * the cipher and comp values among them, and the class's own parse runs last, on the unpacked
 * data.
 */
#include "api/ResultBase.h"

#include "api/packing/PayloadPacking.h"
#include "core/DebugLog.h"
#include "core/savedata/ServerClass.h"

namespace Qel::API::Response {

platform::Status ResultBase::LoadFromJsonString(std::string_view recieveData) {
    return LoadFromJsonString(recieveData, Plugins::ServerClass::GetCipherKey());
}

platform::Status ResultBase::LoadFromJsonString(std::string_view recieveData,
                                                const CipherKey& key) {
    // Parsed into a separate object, so a malformed envelope leaves this one unchanged.
    auto envelope = JsonMapper::ToObject<ResultBase>(recieveData);
    if (!envelope) return platform::Fail("envelope: " + envelope.error());
    result = envelope->result;
    code = envelope->code;
    cipher = envelope->cipher;
    comp = envelope->comp;
    resultMessage = envelope->resultMessage;
    assetVersion = envelope->assetVersion;
    androidStoreUrlVersionUp = envelope->androidStoreUrlVersionUp;
    iOSStoreUrlVersionUp = envelope->iOSStoreUrlVersionUp;
    if (envelope->data) {
        // A failure here returns with the envelope's other keys already copied, but data not
        // replaced.
        auto unpacked = PayloadPacking::Unpack(*envelope->data, cipher, comp, key);
        if (!unpacked) return platform::Fail("payload: " + unpacked.error());
        // Only the size: payloads carry session ids and transfer codes.
        DebugLog::Log(std::string(ClassName()) + " payload of " + std::to_string(unpacked->size()) +
                      " characters");
        data = std::move(unpacked).value();
    }
    return _LoadFromJsonString();
}

std::string ResultBase::MakeClientEnvelope(const std::string& resultText,
                                           const std::string& codeText) {
    // data stays null, so loading this text skips the unpacking step.
    ResultBase envelope;
    envelope.result = resultText;
    envelope.code = codeText;
    return JsonMapper::ToJson(envelope);
}

}  // namespace Qel::API::Response
