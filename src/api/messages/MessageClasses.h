// The response classes of the message records, registered by class name with the response
// registry. Most answers take their payload's result and code; the few that keep the
// envelope's (or have no payload parse at all) are made here with that rule built in.
#pragma once

#include <memory>
#include <string_view>

#include "api/ApiResponse.h"
#include "api/ResponseRegistry.h"

namespace Qel::API::Response {

// A typed response whose parse leaves the envelope's result or code in place, whatever the
// payload carries.
template <class P, bool TakesResult, bool TakesCode>
class EnvelopeKeepingResponse : public ApiResponse<P> {
public:
    using ApiResponse<P>::ApiResponse;

protected:
    platform::Status _LoadFromJsonString() override {
        const auto envelopeResult = this->result;
        const auto envelopeCode = this->code;
        platform::Status status = ApiResponse<P>::_LoadFromJsonString();
        if constexpr (!TakesResult) this->result = envelopeResult;
        if constexpr (!TakesCode) this->code = envelopeCode;
        return status;
    }
};

// A response class with no payload of its own: the envelope alone, under the class's name.
class EnvelopeOnlyResponse : public ResultBase {
public:
    explicit EnvelopeOnlyResponse(std::string_view className) : className_(className) {}
    std::string_view ClassName() const override { return className_; }

private:
    std::string_view className_;
};

void RegisterMessageClasses(ResponseRegistry& r);

}  // namespace Qel::API::Response
