// A typed response: the envelope plus one payload record whose field list (Qel::Field) names
// the payload's JSON keys. The payload parse reads the unpacked data as one object of the
// record and takes all its fields; a payload's own "result" and "code" keys, when present,
// replace the envelope's. A record may declare `void OnParsed()` for a side effect of the
// parse (the home data updates the open events before the screen's callback runs). The few
// classes that keep the envelope's result or code, or parse no payload at all, follow.
//
//   using HomeDataResponse = Qel::API::Response::ApiResponse<Home::HomeDataApiResponse>;
#pragma once

#include <string_view>

#include "api/ResultBase.h"

namespace Qel::API::Response {

namespace detail {
struct PayloadResultCode {
    std::optional<std::string> result;
    std::optional<std::string> code;
    static constexpr auto Fields = std::tuple{Field("result", &PayloadResultCode::result),
                                              Field("code", &PayloadResultCode::code)};
};
}  // namespace detail

template <class P>
class ApiResponse : public ResultBase, public P {
public:
    using Payload = P;

    explicit ApiResponse(std::string_view className = "ApiResponse") : className_(className) {}

    Payload& Record() { return *this; }
    const Payload& Record() const { return *this; }
    std::string_view ClassName() const override { return className_; }

protected:
    platform::Status _LoadFromJsonString() override {
        if (!data) return platform::Fail("no payload in the answer");
        nlohmann::json j = nlohmann::json::parse(data->begin(), data->end(), nullptr, false);
        if (j.is_discarded()) return platform::Fail("payload is not JSON");
        auto fresh = JsonMapper::FromValue<P>(j);
        if (!fresh) return platform::Fail("payload: " + fresh.error());
        auto rc = JsonMapper::FromValue<detail::PayloadResultCode>(j);
        if (!rc) return platform::Fail("payload: " + rc.error());
        static_cast<P&>(*this) = std::move(fresh).value();
        if (rc->result) result = rc->result;
        if (rc->code) code = rc->code;
        if constexpr (requires(P & p) { p.OnParsed(); }) P::OnParsed();
        return platform::Ok();
    }

private:
    std::string_view className_;
};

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

// The stand-in for a response class whose record is not registered yet: the answer must
// carry a JSON object payload, which is kept as text.
struct UnregisteredPayload {
    static constexpr auto Fields = std::tuple{};
};

}  // namespace Qel::API::Response
