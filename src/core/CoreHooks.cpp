#include "core/CoreHooks.h"

namespace Qel {

CoreHooks& CoreHooks::Get() {
    static CoreHooks hooks;
    return hooks;
}

void CoreHooks::Reset() {
    Get() = CoreHooks{};
}

}  // namespace Qel
