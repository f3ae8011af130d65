// Randomness for secrets (GUIDs, push-token stand-ins), from the operating system's CSPRNG
// through OpenSSL. Game randomness never comes from here: it uses the seeded generator.
#pragma once

#include <cstddef>
#include <string>

#include "platform/Bytes.h"
#include "platform/Result.h"

namespace platform {

class SecureRandom {
public:
    static Result<Bytes> Generate(size_t count);
    // A random (version 4, RFC 4122 variant) GUID, lower-case
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    static Result<std::string> NewGuid();
};

}  // namespace platform
