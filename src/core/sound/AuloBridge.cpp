/*
 * Forwards each call to the sound library through a function pointer found by name, passing
 * arguments and status codes through unchanged. The members share no state: each keeps its own
 * pointer, looked up on its first call. Callers therefore handle a missing entry point like any
 * other failed status.
 */
#include "core/sound/AuloBridge.h"

#include <string>

#include "engine/Log.h"

namespace Qel::Aulo {
namespace {

// The entry point of that name, looked up once; null (logged once) when the library lacks it.
template <typename Fn>
Fn Resolve(const char* name) {
    // The cast is only as good as Fn, which AULO_CALL takes from the library header's own
    // declaration, so name and signature cannot drift apart.
    VekAuloEntryPoint found = AuloFindEntryPoint(AULO_DLL_NAME, name);
    if (!found) eng::Log::Error(std::string("Aulo entry point missing : ") + name);
    return reinterpret_cast<Fn>(found);
}

// The static local sits in the member that expands the macro, so each entry point gets its own
// pointer, and a failed lookup is kept as null and not retried. The leading :: picks the library's
// global declaration over the Bridge member of the same name; decltype does not evaluate it, so
// this adds no link-time reference to the function.
#define AULO_CALL(name, ...)                                  \
    static const auto fn = Resolve<decltype(&::name)>(#name); \
    return fn ? fn(__VA_ARGS__) : int32_t {                   \
        VEK_AULO_ERROR_NO_ENTRY_POINT                         \
    }

}  // namespace

int32_t Bridge::vekAuloSystemResetOption(VekAuloSystemOption* option) {
    AULO_CALL(vekAuloSystemResetOption, option);
}
int32_t Bridge::vekAuloSystemInit(VekAuloSystemOption* option) {
    AULO_CALL(vekAuloSystemInit, option);
}
// With no arguments after the name, __VA_ARGS__ is empty and the call becomes fn().
int32_t Bridge::vekAuloSystemShutdown() {
    AULO_CALL(vekAuloSystemShutdown);
}
int32_t Bridge::vekAuloRenderServiceReboot() {
    AULO_CALL(vekAuloRenderServiceReboot);
}
int32_t Bridge::vekAuloSystemSetAttribs(VekAuloAttribParam* attribs, uint32_t count) {
    AULO_CALL(vekAuloSystemSetAttribs, attribs, count);
}
int32_t Bridge::vekAuloSystemUpdate(float elapsedSeconds) {
    AULO_CALL(vekAuloSystemUpdate, elapsedSeconds);
}
int32_t Bridge::vekAuloAssetRegister(VekAuloAssetRequireDataParam* param, int32_t* outHandle) {
    AULO_CALL(vekAuloAssetRegister, param, outHandle);
}
int32_t Bridge::vekAuloAssetUnregister(int32_t handle, uint32_t flags, void** outData,
                                       uintptr_t* outSize) {
    AULO_CALL(vekAuloAssetUnregister, handle, flags, outData, outSize);
}
int32_t Bridge::vekAuloInstanceCreate(VekAuloInstanceRequireByIdParam* param, int32_t* outHandle) {
    AULO_CALL(vekAuloInstanceCreate, param, outHandle);
}
int32_t Bridge::vekAuloInstanceSetAttribs(int32_t handle, VekAuloAttribParam* attribs,
                                          uint32_t count) {
    AULO_CALL(vekAuloInstanceSetAttribs, handle, attribs, count);
}
int32_t Bridge::vekAuloInstanceKickEvent(int32_t handle, uint32_t eventType, float duration) {
    AULO_CALL(vekAuloInstanceKickEvent, handle, eventType, duration);
}
int32_t Bridge::vekAuloInstanceQuery(int32_t handle, uint32_t queryType, int32_t id, void* out,
                                     uintptr_t outSize, uintptr_t* outWritten) {
    AULO_CALL(vekAuloInstanceQuery, handle, queryType, id, out, outSize, outWritten);
}
int32_t Bridge::vekAuloCategorySetAttribs(uint32_t categoryId, VekAuloAttribParam* attribs,
                                          uint32_t count) {
    AULO_CALL(vekAuloCategorySetAttribs, categoryId, attribs, count);
}

#undef AULO_CALL

}  // namespace Qel::Aulo
