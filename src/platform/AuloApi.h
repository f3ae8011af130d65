// The public face of our sound engine "VekAulo", written as a native library presents itself:
// plain little-endian structures, 32-bit handles, status codes (0 is success) and C entry
// points that callers find by name (AuloFindEntryPoint) and keep. The engine mixes through
// platform::AudioDevice; its time advances only through vekAuloSystemUpdate.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

#define AULO_DLL_NAME "VekAulo"

// Status codes. Every entry point returns one.
enum : int32_t {
    VEK_AULO_OK = 0,
    VEK_AULO_ERROR_NOT_INITIALIZED = 1,
    VEK_AULO_ERROR_ALREADY_INITIALIZED = 2,
    VEK_AULO_ERROR_INVALID_ARGUMENT = 3,
    VEK_AULO_ERROR_INVALID_HANDLE = 4,
    VEK_AULO_ERROR_FULL = 5,         // asset or instance table full
    VEK_AULO_ERROR_BAD_DATA = 6,     // the bank does not parse or its sound does not decode
    VEK_AULO_ERROR_NO_VOICE = 7,     // every output channel is taken
    VEK_AULO_ERROR_UNSUPPORTED = 8,  // unknown request, event, query or attribute type
    VEK_AULO_ERROR_DEVICE = 9,
    VEK_AULO_ERROR_NO_ENTRY_POINT = 10,  // reported by callers that could not find a name
};

// Request, event, query and attribute types.
enum : uint32_t {
    VEK_AULO_ATTRIB_SYSTEM_INTERRUPTED = 0x01300000u,  // value.u 1 holds all output, 0 releases it
    VEK_AULO_ASSET_REQUIRE_DATA = 0x03100000u,         // a bank held in memory
    VEK_AULO_ATTRIB_CATEGORY_VOLUME = 0x04500000u,     // value.f, faded over duration
    VEK_AULO_INSTANCE_REQUIRE_BY_ID = 0x05100001u,
    VEK_AULO_EVENT_START = 0x05200000u,
    VEK_AULO_EVENT_STOP = 0x05200002u,
    VEK_AULO_EVENT_PAUSE = 0x05200003u,
    VEK_AULO_EVENT_RESUME = 0x05200004u,
    VEK_AULO_ATTRIB_INSTANCE_CATEGORY_MASK = 0x05300001u,  // value.u, bit n = category n
    VEK_AULO_QUERY_INSTANCE_INFO = 0x05400000u,
};

// Instance state bits, as VekAuloInstanceInfo.stateFlags reports them. An instance is
// IN_USE from its creation until its sound has ended (played out, stopped, or its bank
// unregistered); after that it reports only RELEASED with FINISHED or STOPPED. A handle the
// engine no longer knows fails the query; callers read that as EMPTY.
enum : uint32_t {
    VEK_AULO_INSTANCE_STATE_FLAG_IN_USE = 1u,
    VEK_AULO_INSTANCE_STATE_FLAG_STARTED = 2u,
    VEK_AULO_INSTANCE_STATE_FLAG_PLAYING = 4u,
    VEK_AULO_INSTANCE_STATE_FLAG_PAUSED = 8u,
    VEK_AULO_INSTANCE_STATE_FLAG_RELEASED = 16u,
    VEK_AULO_INSTANCE_STATE_FLAG_STOPPED = 32u,
    VEK_AULO_INSTANCE_STATE_FLAG_FINISHED = 64u,
    VEK_AULO_INSTANCE_STATE_FLAG_EMPTY = 128u,
};

// Pointers and pointer-sized fields take the platform's width; on a 32-bit platform the
// layouts are the documented ones (checked below), on 64-bit they widen naturally.
struct VekAuloThreadOption {
    uintptr_t stackSize;
    int32_t priority;
};

struct VekAuloRenderServiceOption {
    VekAuloThreadOption threadOption;
    const char* deviceName;  // null or "" picks the output; "silent" forces the silent device
    uint32_t sampleRate;
    uint32_t maxChannels;  // 0: one per instance
    uint32_t numGrainSamples;
    uint32_t numBlocks;
    float autoSuspendTime;
    uint32_t reserved;
};

struct VekAuloUpdateServiceOption {
    VekAuloThreadOption threadOption;
    uint32_t numIntervals;
};

struct VekAuloSystemOption {
    VekAuloRenderServiceOption renderServiceOption;
    VekAuloUpdateServiceOption updateServiceOption;
    uint32_t maxAssets;
    uint32_t maxInstances;
    uint32_t maxWavePlayers;
    uint32_t maxSequencePlayers;
    uint32_t maxAutomations;
    uint32_t maxLfos;
};

struct VekAuloAssetRequireHeader {
    uint32_t size;  // the size of the whole request structure
    uint32_t type;
    uint32_t flags;
    uint32_t reserved;
};

struct VekAuloAssetRequireDataParam {
    VekAuloAssetRequireHeader header;
    const void* data;  // the bank; must stay valid until the bank is unregistered
    const char* streamPath;
    uint64_t streamOffset;
    const void* streamAppend;
#if UINTPTR_MAX == 0xFFFFFFFFu
    uint32_t padding;
#endif
};

struct VekAuloInstanceRequireHeader {
    uint32_t size;
    uint32_t type;
    uint32_t flags;
    uint32_t limitId;
    uint32_t limitCount;
    uint32_t categoryFlags;  // initial category mask
    uint32_t reserved;
};

struct VekAuloInstanceRequireByIdParam {
    VekAuloInstanceRequireHeader header;
    int32_t assetHandle;
    int32_t id;
};

struct VekAuloInstanceInfo {
    uint32_t index;
    uint32_t stateFlags;
    float peakRatio;    // the gain the instance is heard at now
    float elapsedTime;  // seconds into the current pass
};

union VekAuloValueParam {
    float f;
    uint32_t u;
    int64_t l;
    void* p;
    const char* s;
    int32_t h;
};

struct VekAuloAttribParam {
    uint32_t type;
    float duration;  // seconds of fade
    const void* id;
#if UINTPTR_MAX == 0xFFFFFFFFu
    uint32_t padding;
#endif
    VekAuloValueParam value;
};

#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(VekAuloThreadOption) == 8);
static_assert(sizeof(VekAuloRenderServiceOption) == 36);
static_assert(sizeof(VekAuloUpdateServiceOption) == 12);
static_assert(sizeof(VekAuloSystemOption) == 72);
static_assert(sizeof(VekAuloAssetRequireDataParam) == 40);
static_assert(sizeof(VekAuloInstanceRequireByIdParam) == 36);
#endif
static_assert(sizeof(VekAuloAssetRequireHeader) == 16);
static_assert(sizeof(VekAuloInstanceRequireHeader) == 28);
static_assert(sizeof(VekAuloInstanceInfo) == 16);
static_assert(sizeof(VekAuloValueParam) == 8);
static_assert(sizeof(VekAuloAttribParam) == 24);
static_assert(offsetof(VekAuloAttribParam, value) == 16);

int32_t vekAuloSystemResetOption(VekAuloSystemOption* option);
int32_t vekAuloSystemInit(const VekAuloSystemOption* option);
int32_t vekAuloSystemShutdown(void);
int32_t vekAuloRenderServiceReboot(void);
int32_t vekAuloSystemSetAttribs(const VekAuloAttribParam* attribs, uint32_t count);
// Advances fades and playback by the elapsed time and brings instance states up to date.
int32_t vekAuloSystemUpdate(float elapsedSeconds);
int32_t vekAuloAssetRegister(const VekAuloAssetRequireDataParam* param, int32_t* outHandle);
// Halts every instance of the bank, then hands back the data pointer given at registration
// and the bank's size; the caller owns the memory again.
int32_t vekAuloAssetUnregister(int32_t handle, uint32_t flags, void** outData, uintptr_t* outSize);
int32_t vekAuloInstanceCreate(const VekAuloInstanceRequireByIdParam* param, int32_t* outHandle);
int32_t vekAuloInstanceSetAttribs(int32_t handle, const VekAuloAttribParam* attribs,
                                  uint32_t count);
int32_t vekAuloInstanceKickEvent(int32_t handle, uint32_t eventType, float duration);
int32_t vekAuloInstanceQuery(int32_t handle, uint32_t queryType, int32_t id, void* out,
                             uintptr_t outSize, uintptr_t* outWritten);
int32_t vekAuloCategorySetAttribs(uint32_t categoryId, const VekAuloAttribParam* attribs,
                                  uint32_t count);

typedef void (*VekAuloEntryPoint)(void);
// The entry point of that name in library `library` (AULO_DLL_NAME), or null.
VekAuloEntryPoint AuloFindEntryPoint(const char* library, const char* name);

}  // extern "C"
