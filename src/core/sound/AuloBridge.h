// The client's side of the sound engine library: each entry point is looked up by name in
// the library AULO_DLL_NAME at its first call and kept. A name the library lacks answers
// VEK_AULO_ERROR_NO_ENTRY_POINT, so a missing engine reads as failures, never as a crash.
#pragma once

#include <cstdint>

#include "platform/AuloApi.h"

namespace Qel::Aulo {

class Bridge {
public:
    Bridge() = delete;

    static int32_t vekAuloSystemResetOption(VekAuloSystemOption* option);
    static int32_t vekAuloSystemInit(VekAuloSystemOption* option);
    static int32_t vekAuloSystemShutdown();
    static int32_t vekAuloRenderServiceReboot();
    static int32_t vekAuloSystemSetAttribs(VekAuloAttribParam* attribs, uint32_t count);
    static int32_t vekAuloSystemUpdate(float elapsedSeconds);
    static int32_t vekAuloAssetRegister(VekAuloAssetRequireDataParam* param, int32_t* outHandle);
    static int32_t vekAuloAssetUnregister(int32_t handle, uint32_t flags, void** outData,
                                          uintptr_t* outSize);
    static int32_t vekAuloInstanceCreate(VekAuloInstanceRequireByIdParam* param,
                                         int32_t* outHandle);
    static int32_t vekAuloInstanceSetAttribs(int32_t handle, VekAuloAttribParam* attribs,
                                             uint32_t count);
    static int32_t vekAuloInstanceKickEvent(int32_t handle, uint32_t eventType, float duration);
    static int32_t vekAuloInstanceQuery(int32_t handle, uint32_t queryType, int32_t id, void* out,
                                        uintptr_t outSize, uintptr_t* outWritten);
    static int32_t vekAuloCategorySetAttribs(uint32_t categoryId, VekAuloAttribParam* attribs,
                                             uint32_t count);
};

}  // namespace Qel::Aulo
