// The envelope and record reading of answers: the JSON reader and the field mapper into
// the envelope and a large nested record (the home data).
#include <cstdint>
#include <string_view>

#include "api/ApiResponse.h"
#include "api/ResultBase.h"
#include "api/messages/HomeMessages.h"
#include "api/packing/JsonMapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Qel::JsonMapper::ToObject<Qel::API::Response::ResultBase>(text);
    (void)Qel::JsonMapper::ToObject<Qel::API::Response::Home::HomeDataApiResponse>(text);
    return 0;
}
