/*
 * Runs the sound engine through its C entry points on the silent device, with small limits so that
 * running out of assets, instances and channels is easy to reach. The fixture starts the engine
 * before each test and shuts it down afterwards; its helpers fill in the parameter blocks and
 * leave the result of their last call in lastStatus. Tests move time with vekAuloSystemUpdate, in
 * seconds, and read the outcome back from an instance's state flags, elapsed time and peak ratio.
 * The last test has no fixture, because it checks starting and stopping the engine itself.
 */
#include <gtest/gtest.h>

#include "platform/AudioTestSounds.h"
#include "platform/AuloEngine.h"

namespace platform {
namespace {

constexpr uint32_t kInUse = VEK_AULO_INSTANCE_STATE_FLAG_IN_USE;
constexpr uint32_t kStarted = VEK_AULO_INSTANCE_STATE_FLAG_STARTED;
constexpr uint32_t kPlaying = VEK_AULO_INSTANCE_STATE_FLAG_PLAYING;
constexpr uint32_t kPaused = VEK_AULO_INSTANCE_STATE_FLAG_PAUSED;
constexpr uint32_t kReleased = VEK_AULO_INSTANCE_STATE_FLAG_RELEASED;
constexpr uint32_t kStopped = VEK_AULO_INSTANCE_STATE_FLAG_STOPPED;
constexpr uint32_t kFinished = VEK_AULO_INSTANCE_STATE_FLAG_FINISHED;

// The engine on the silent device with a few channels, driven through its C entry points.
class AuloEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        VekAuloSystemOption option{};
        // The reset comes first, so the limits below are written over an option block that has
        // already been filled in.
        ASSERT_EQ(vekAuloSystemResetOption(&option), VEK_AULO_OK);
        option.renderServiceOption.deviceName = "silent";
        // One channel fewer than there are instance slots, so a fourth instance can be created but
        // not started while three are playing.
        option.renderServiceOption.maxChannels = 3;
        option.maxAssets = 4;
        option.maxInstances = 4;
        ASSERT_EQ(vekAuloSystemInit(&option), VEK_AULO_OK);
    }
    // The engine is shared by the whole process and refuses a second init, so without this
    // shutdown the next SetUp would fail.
    void TearDown() override { vekAuloSystemShutdown(); }

    // The engine works on the caller's bytes, as unregistering returns the same pointer. A bank
    // that registers successfully must therefore outlive its registration.
    int32_t Register(const std::vector<uint8_t>& bank) {
        VekAuloAssetRequireDataParam p{};
        p.header.size = sizeof p;
        p.header.type = VEK_AULO_ASSET_REQUIRE_DATA;
        p.data = bank.data();
        int32_t handle = -1;
        lastStatus = vekAuloAssetRegister(&p, &handle);
        return handle;
    }
    // The default mask of 1 has bit 0 set, which places the instance in category 0.
    int32_t Create(int32_t asset, uint32_t categoryMask = 1) {
        VekAuloInstanceRequireByIdParam p{};
        p.header.size = sizeof p;
        p.header.type = VEK_AULO_INSTANCE_REQUIRE_BY_ID;
        p.header.categoryFlags = categoryMask;
        p.assetHandle = asset;
        int32_t handle = -1;
        lastStatus = vekAuloInstanceCreate(&p, &handle);
        return handle;
    }
    // lastStatus ends up as the result of the start event, replacing that of Create. A failed
    // creation therefore shows up as whatever the kick answers for the handle.
    int32_t Start(int32_t asset, float fade = 0.0f) {
        int32_t instance = Create(asset);
        lastStatus = vekAuloInstanceKickEvent(instance, VEK_AULO_EVENT_START, fade);
        return instance;
    }
    // Also overwrites lastStatus, as does Flags, which goes through here. Check the status of an
    // earlier call before querying; in return, a query can be used to test whether a handle is
    // still answered.
    VekAuloInstanceInfo Query(int32_t instance) {
        VekAuloInstanceInfo info{};
        uintptr_t written = 0;
        lastStatus = vekAuloInstanceQuery(instance, VEK_AULO_QUERY_INSTANCE_INFO, 0, &info,
                                          sizeof info, &written);
        return info;
    }
    uint32_t Flags(int32_t instance) { return Query(instance).stateFlags; }
    void Volume(uint32_t category, float volume, float fade) {
        VekAuloAttribParam a{};
        a.type = VEK_AULO_ATTRIB_CATEGORY_VOLUME;
        a.duration = fade;
        a.value.f = volume;
        ASSERT_EQ(vekAuloCategorySetAttribs(category, &a, 1), VEK_AULO_OK);
    }

    int32_t lastStatus = -1;
    // Both banks are fixture members, so they are destroyed after TearDown has shut the engine
    // down and stay valid for as long as it may read them. This one lasts 100 ms, the looping one
    // 200 ms.
    std::vector<uint8_t> shortBank = audiotest::Bank(100);
    std::vector<uint8_t> loopBank = audiotest::Bank(200, true);
};

TEST_F(AuloEngineTest, AnInstanceGoesFromCreatedToPlayingToReleased) {
    int32_t asset = Register(shortBank);
    ASSERT_EQ(lastStatus, VEK_AULO_OK);
    int32_t instance = Create(asset);
    EXPECT_EQ(Flags(instance), kInUse);
    ASSERT_EQ(vekAuloInstanceKickEvent(instance, VEK_AULO_EVENT_START, 0.0f), VEK_AULO_OK);
    EXPECT_EQ(Flags(instance), kInUse | kStarted | kPlaying);
    vekAuloSystemUpdate(0.05f);
    EXPECT_NEAR(Query(instance).elapsedTime, 0.05f, 1e-4);
    // 0.05 + 0.06 s passes the 0.1 s length, so the instance ends by itself. Its handle still
    // answers, now with the released and finished flags instead of the in-use one.
    vekAuloSystemUpdate(0.06f);
    EXPECT_EQ(Flags(instance), kReleased | kFinished);

    // A looping bank plays on until stopped; a faded stop keeps it in use until the fade ends.
    int32_t loop = Start(Register(loopBank));
    // One second is five passes of the 200 ms loop.
    vekAuloSystemUpdate(1.0f);
    EXPECT_TRUE(Flags(loop) & kInUse);
    vekAuloInstanceKickEvent(loop, VEK_AULO_EVENT_STOP, 0.1f);
    vekAuloSystemUpdate(0.05f);
    EXPECT_TRUE(Flags(loop) & kInUse);
    vekAuloSystemUpdate(0.05f);
    // The mask leaves out the other state bits, so this checks that the instance is released and
    // stopped, and no longer in use.
    EXPECT_EQ(Flags(loop) & (kInUse | kReleased | kStopped), kReleased | kStopped);
}

TEST_F(AuloEngineTest, PauseAndResumeFadeAndReportTheirState) {
    int32_t instance = Start(Register(loopBank));
    vekAuloInstanceKickEvent(instance, VEK_AULO_EVENT_PAUSE, 0.1f);
    // The paused flag replaces the playing flag as soon as the event is kicked, although the fade
    // has not moved yet.
    EXPECT_EQ(Flags(instance), kInUse | kStarted | kPaused);
    vekAuloSystemUpdate(0.05f);
    EXPECT_NEAR(Query(instance).peakRatio, 0.5f, 1e-4);
    vekAuloSystemUpdate(0.05f);
    EXPECT_FLOAT_EQ(Query(instance).peakRatio, 0.0f);
    // A fade of zero takes effect without an update in between: the ratio is back at 1 straight
    // away.
    vekAuloInstanceKickEvent(instance, VEK_AULO_EVENT_RESUME, 0.0f);
    EXPECT_EQ(Flags(instance), kInUse | kStarted | kPlaying);
    EXPECT_FLOAT_EQ(Query(instance).peakRatio, 1.0f);
}

TEST_F(AuloEngineTest, CategoryVolumesFadeAndApplyByMask) {
    int32_t asset = Register(loopBank);
    int32_t inOne = Start(asset);  // mask 1: category 0
    // Created with an empty mask, so its category comes solely from the attribute set below,
    // before it starts.
    int32_t inTwo = Create(asset, 0);
    VekAuloAttribParam mask{};
    mask.type = VEK_AULO_ATTRIB_INSTANCE_CATEGORY_MASK;
    mask.value.u = 1u << 2;
    ASSERT_EQ(vekAuloInstanceSetAttribs(inTwo, &mask, 1), VEK_AULO_OK);
    vekAuloInstanceKickEvent(inTwo, VEK_AULO_EVENT_START, 0.0f);

    Volume(2, 0.67f, 0.0f);
    EXPECT_NEAR(Query(inTwo).peakRatio, 0.67f, 1e-5);
    EXPECT_FLOAT_EQ(Query(inOne).peakRatio, 1.0f);
    // Fades category 0 from 1 to 0 over 0.2 s, so the ratio is 0.5 after 0.1 s. The instance in
    // category 2 has to stay at 0.67 throughout.
    Volume(0, 0.0f, 0.2f);
    vekAuloSystemUpdate(0.1f);
    EXPECT_NEAR(Query(inOne).peakRatio, 0.5f, 1e-4);
    vekAuloSystemUpdate(0.1f);
    EXPECT_FLOAT_EQ(Query(inOne).peakRatio, 0.0f);
    EXPECT_NEAR(Query(inTwo).peakRatio, 0.67f, 1e-5);
    // A new instance starts at its category's current volume.
    EXPECT_FLOAT_EQ(Query(Start(asset)).peakRatio, 0.0f);
    VekAuloAttribParam a{};
    a.type = VEK_AULO_ATTRIB_CATEGORY_VOLUME;
    // Categories are bits of a 32-bit mask, so 31 is the highest one that can be named and 32 is
    // refused.
    EXPECT_EQ(vekAuloCategorySetAttribs(32, &a, 1), VEK_AULO_ERROR_INVALID_ARGUMENT);
}

TEST_F(AuloEngineTest, UnregisteringHaltsTheBanksInstancesAndHandsTheDataBack) {
    int32_t asset = Register(loopBank);
    int32_t instance = Start(asset);
    void* data = nullptr;
    uintptr_t size = 0;
    ASSERT_EQ(vekAuloAssetUnregister(asset, 0, &data, &size), VEK_AULO_OK);
    EXPECT_EQ(data, loopBank.data());
    EXPECT_EQ(size, loopBank.size());
    EXPECT_EQ(Flags(instance) & (kInUse | kStopped), kStopped);
    // Checked on the device as well as on the instance, since a voice left playing would go on
    // reading a bank that the caller has taken back.
    EXPECT_EQ(AuloEngine::Current()->Device().PlayingCount(), 0);
    EXPECT_EQ(vekAuloAssetUnregister(asset, 0, &data, &size), VEK_AULO_ERROR_INVALID_HANDLE);
    Create(asset);
    EXPECT_EQ(lastStatus, VEK_AULO_ERROR_INVALID_HANDLE);
}

TEST_F(AuloEngineTest, RefusesBanksItCannotHold) {
    auto badMagic = shortBank;
    badMagic[0] = 'X';
    // Sixty-four equal bytes wrapped as a bank: the container is built normally, but its content
    // does not decode as a sound.
    auto notASound = platform::AuloBank::Make(std::vector<uint8_t>(64, 7), false);
    Register(badMagic);
    EXPECT_EQ(lastStatus, VEK_AULO_ERROR_BAD_DATA);
    Register(notASound);
    EXPECT_EQ(lastStatus, VEK_AULO_ERROR_BAD_DATA);
    // Neither the size nor the type in the header is set, which is answered as a bad argument and
    // not as bad data.
    VekAuloAssetRequireDataParam unsized{};
    int32_t handle = -1;
    EXPECT_EQ(vekAuloAssetRegister(&unsized, &handle), VEK_AULO_ERROR_INVALID_ARGUMENT);
    // All four asset slots are still free, so the refused banks above took none. The same bank
    // registered four times uses four slots.
    for (int i = 0; i < 4; ++i) {
        Register(shortBank);
        EXPECT_EQ(lastStatus, VEK_AULO_OK);
    }
    Register(shortBank);
    EXPECT_EQ(lastStatus, VEK_AULO_ERROR_FULL);
}

TEST_F(AuloEngineTest, ChannelsAndInstanceSlotsRunOutAndComeBack) {
    int32_t asset = Register(loopBank);
    int32_t a = Start(asset);
    Start(asset);
    Start(asset);
    // Three channels: the fourth start is refused and its instance released at once.
    int32_t refused = Start(asset);
    // Read before Flags, whose query would overwrite the status.
    EXPECT_EQ(lastStatus, VEK_AULO_ERROR_NO_VOICE);
    EXPECT_EQ(Flags(refused), kReleased | kFinished);
    // Its slot is the only one left; once reused, the old handle is no longer answered.
    Create(asset);
    EXPECT_EQ(lastStatus, VEK_AULO_OK);
    Query(refused);
    EXPECT_EQ(lastStatus, VEK_AULO_ERROR_INVALID_HANDLE);
    // Three playing instances and the one just created fill all four slots, so this fails for want
    // of a slot, not of a channel.
    Create(asset);
    EXPECT_EQ(lastStatus, VEK_AULO_ERROR_FULL);
    // A stop without a fade releases the instance at once, with no update needed. Its handle is
    // answered until the slot is given to a new instance.
    vekAuloInstanceKickEvent(a, VEK_AULO_EVENT_STOP, 0.0f);
    EXPECT_EQ(Flags(a), kReleased | kStopped);
    Create(asset);
    EXPECT_EQ(lastStatus, VEK_AULO_OK);
    Query(a);
    EXPECT_EQ(lastStatus, VEK_AULO_ERROR_INVALID_HANDLE);
}

TEST_F(AuloEngineTest, AnInterruptionHoldsAllOutputUntilItEnds) {
    int32_t instance = Start(Register(loopBank));
    VekAuloAttribParam a{};
    a.type = VEK_AULO_ATTRIB_SYSTEM_INTERRUPTED;
    a.value.u = 1;
    ASSERT_EQ(vekAuloSystemSetAttribs(&a, 1), VEK_AULO_OK);
    vekAuloSystemUpdate(0.1f);
    EXPECT_FLOAT_EQ(Query(instance).elapsedTime, 0.0f);
    EXPECT_EQ(vekAuloRenderServiceReboot(), VEK_AULO_OK);  // a reboot ends the interruption
    vekAuloSystemUpdate(0.1f);
    // Just the second update counts: 0.1 and not 0.2, so the held time is not caught up later.
    EXPECT_NEAR(Query(instance).elapsedTime, 0.1f, 1e-4);
}

TEST(AuloEngineLifeTest, EntryPointsAnswerOnlyWhileTheEngineRuns) {
    VekAuloSystemOption option{};
    vekAuloSystemResetOption(&option);
    option.renderServiceOption.deviceName = "silent";
    // Needs a process in which no engine is running, which holds as long as each earlier test
    // shuts its own down.
    EXPECT_EQ(vekAuloSystemShutdown(), VEK_AULO_ERROR_NOT_INITIALIZED);
    EXPECT_EQ(vekAuloSystemUpdate(0.1f), VEK_AULO_ERROR_NOT_INITIALIZED);
    ASSERT_EQ(vekAuloSystemInit(&option), VEK_AULO_OK);
    EXPECT_EQ(vekAuloSystemInit(&option), VEK_AULO_ERROR_ALREADY_INITIALIZED);
    EXPECT_EQ(vekAuloSystemShutdown(), VEK_AULO_OK);
    // The engine has been shut down by now, so the refusal is about the zero limit and not about a
    // second init.
    option.maxInstances = 0;
    EXPECT_EQ(vekAuloSystemInit(&option), VEK_AULO_ERROR_INVALID_ARGUMENT);

    // Lookup needs the right library name and a known function name, and it works here with no
    // engine running.
    EXPECT_NE(AuloFindEntryPoint(AULO_DLL_NAME, "vekAuloInstanceQuery"), nullptr);
    EXPECT_EQ(AuloFindEntryPoint(AULO_DLL_NAME, "vekAuloNoSuchThing"), nullptr);
    EXPECT_EQ(AuloFindEntryPoint("OtherLib", "vekAuloInstanceQuery"), nullptr);
}

}  // namespace
}  // namespace platform
