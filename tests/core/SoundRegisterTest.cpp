/*
 * These tests exercise AuloRegister directly, without SoundManager or files. Banks built in memory
 * are registered into numbered slots per category, instances are played from those slots, and
 * Frame moves the clock and then runs the check that drops the records of ended instances. Limits
 * exist at three levels: slots in a category, assets over all categories and instances in a
 * category. The audio engine is shared through AuloEngine::Current, so each test has to destroy
 * its registry before the next one starts.
 */
#include <gtest/gtest.h>

#include "core/sound/AuloRegister.h"
#include "core/sound/AuloUtil.h"
#include "engine/Log.h"
#include "platform/AudioTestSounds.h"
#include "platform/AuloEngine.h"

namespace Qel {
namespace {

using audiotest::Bank;
using platform::AuloEngine;

// The registry over our engine on the silent device; time moves only through Advance.
class SoundRegisterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AuloEngine::SetDeviceFactory(
            [](int channels, int) { return platform::OpenSilentAudioDevice(channels); });
    }
    // Destroy also runs after a test that has already destroyed the registry, so it has to bear a
    // second call.
    void TearDown() override {
        reg.Destroy();
        AuloEngine::SetDeviceFactory({});
    }
    // The asset number sets both the slots of each category and the cap over all of them. Each
    // category may play 4 instances at once.
    void Start(uint32_t categories, uint32_t assets, uint32_t instances) {
        reg.Init(categories, assets, instances);
        for (uint32_t c = 0; c < categories; ++c) reg.SetCategoryInstanceMax(c, 4);
    }
    // Time moves before the check, so a sound that ends within this frame is already dropped when
    // it returns.
    void Frame(float seconds) {
        reg.Advance(seconds);
        reg.AuloCheck();
    }
    // Folds the success flag and the handle into one value, so that -1 stands for a refused play.
    int Play(int index, uint32_t category, bool autoRemove = false, float fade = 0.0f) {
        int handle = -1;
        return reg.Play(index, category, fade, handle, autoRemove) ? handle : -1;
    }

    AuloRegister reg;
    std::vector<uint8_t> shortBank = Bank(100);
    std::vector<uint8_t> loopBank = Bank(100, true);
    std::vector<uint8_t> corrupt = [] {
        auto b = Bank(100);
        b.resize(b.size() / 2);  // the header claims more than there is
        return b;
    }();
};

TEST_F(SoundRegisterTest, RegistrationsTakeIndexesInOrderAndAFailureIsNotAnIndex) {
    Start(4, 256, 256);
    eng::LogCapture log;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(reg.AddRegist(shortBank, 0), i);
    // The failure must not use up index 9: the slot stays empty and the next good bank takes it.
    EXPECT_EQ(reg.AddRegist(corrupt, 0), -1);
    EXPECT_TRUE(log.Contains("AssetRegisterData Error : ")) << log.Joined();
    EXPECT_EQ(reg.GetRegistHandle(9, 0), -1);
    EXPECT_EQ(reg.AddRegist(shortBank, 0), 9);
    for (int i = 10; i < 83; ++i) EXPECT_EQ(reg.AddRegist(shortBank, 0), i);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 83u);
    // Categories number their slots apart.
    EXPECT_EQ(reg.AddRegist(shortBank, 3), 0);
    // With four categories the valid numbers are 0 to 3, so 4 is refused.
    EXPECT_EQ(reg.AddRegist(shortBank, 4), -1);
}

TEST_F(SoundRegisterTest, TheSearchForAFreeSlotWrapsRound) {
    Start(1, 4, 16);
    // Filling all four slots and freeing slot 2 leaves one place. Once it is taken, the next
    // search begins at slot 3, finds it full and has to go round to reach slot 0.
    for (int i = 0; i < 4; ++i) reg.AddRegist(shortBank, 0);
    reg.RemoveRegist(2, 0);
    EXPECT_EQ(reg.AddRegist(shortBank, 0), 2);  // the search now starts at the last slot
    reg.RemoveRegist(0, 0);
    // Asking for the empty index does not claim it; the registration that follows still gets 0.
    EXPECT_EQ(reg.GetRegistHandleEmptyIndex(0), 0);
    EXPECT_EQ(reg.AddRegist(shortBank, 0), 0);
    eng::LogCapture log;
    EXPECT_EQ(reg.AddRegist(shortBank, 0), -1);
    EXPECT_TRUE(log.Contains("Empty Error !"));
}

TEST_F(SoundRegisterTest, TheAssetCapCountsOnlyWhatIsRegistered) {
    Start(2, 2, 16);  // two slots per category, two assets in all
    // Three failures exceed the cap of two, so if they counted, the two good banks below would be
    // refused.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(reg.AddRegist(corrupt, 0), -1);
    EXPECT_EQ(reg.AddRegist(shortBank, 0), 0);
    EXPECT_EQ(reg.AddRegist(shortBank, 0), 1);
    eng::LogCapture log;
    // Both slots of category 1 are free, so the refusal can come only from the cap on all assets.
    EXPECT_EQ(reg.AddRegist(shortBank, 1), -1);
    EXPECT_TRUE(log.Contains("RegistCount Over! : 2"));
    EXPECT_EQ(AuloEngine::Current()->RegisteredAssetCount(), 2);
    reg.RemoveRegist(0, 0);
    EXPECT_EQ(reg.AddRegist(shortBank, 1), 0);
}

TEST_F(SoundRegisterTest, TheInstanceLimitHoldsUntilInstancesEnd) {
    Start(4, 256, 256);
    // A looping bank keeps its instances alive until they are stopped, so the limit cannot give
    // way through a sound running out.
    int index = reg.AddRegist(loopBank, 2);
    for (int i = 0; i < 4; ++i) EXPECT_GE(Play(index, 2), 0);
    EXPECT_EQ(Play(index, 2), -1);
    EXPECT_EQ(reg.GetPlayCount(2), 4);
    EXPECT_EQ(Play(42, 2), -1);  // nothing registered there

    // Stopping other categories changes nothing; stopping this one frees every record by
    // the next check.
    reg.AllCategoryStop(0, 0.0f);
    Frame(1 / 30.0f);
    EXPECT_EQ(reg.GetPlayCount(2), 4);
    // The 0.5 s fade is checked in halves: at 0.25 s the four records remain, at 0.5 s they are
    // gone.
    reg.AllCategoryStop(2, 0.5f);
    Frame(0.25f);
    EXPECT_EQ(reg.GetPlayCount(2), 4);  // still fading out
    Frame(0.25f);
    EXPECT_EQ(reg.GetPlayCount(2), 0);
    EXPECT_GE(Play(index, 2), 0);
}

TEST_F(SoundRegisterTest, AnEndedInstanceFreesItsRecordAndItsAutoRemovedBank) {
    Start(4, 256, 256);
    int kept = reg.AddRegist(shortBank, 2);
    int removed = reg.AddRegist(shortBank, 2);
    int h1 = Play(kept, 2, false);
    int h2 = Play(removed, 2, true);
    EXPECT_TRUE(reg.IsUseSound(h1));
    // Both end before the check first sees them: they are freed all the same.
    Frame(0.2f);
    EXPECT_FALSE(reg.IsUseSound(h2));
    EXPECT_EQ(reg.GetPlayCount(2), 0);
    EXPECT_GE(reg.GetRegistHandle(kept, 2), 0);
    EXPECT_EQ(reg.GetRegistHandle(removed, 2), -1);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 1u);
}

TEST_F(SoundRegisterTest, AnAutoRemoveNeverReleasesABankThatTookTheSlotSince) {
    Start(1, 2, 16);
    reg.AddRegist(shortBank, 0);             // slot 0
    int music = reg.AddRegist(loopBank, 0);  // slot 1; the search starts at 0 again
    Play(music, 0, true);
    reg.RemoveRegist(music, 0);  // halts the instance before any check
    int next = reg.AddRegist(loopBank, 0);
    ASSERT_EQ(next, music);
    // The old record still names slot 1 for removal, but another bank lives there now. The slot
    // number alone is not enough to decide on the release.
    Frame(1 / 30.0f);  // the music's record ends here
    EXPECT_EQ(reg.GetPlayCount(0), 0);
    EXPECT_GE(reg.GetRegistHandle(next, 0), 0);
    EXPECT_GE(Play(next, 0), 0);
}

TEST_F(SoundRegisterTest, RemovingACategorySilencesItAndClearsItsCount) {
    Start(4, 256, 256);
    int a = reg.AddRegist(loopBank, 3);
    int b = reg.AddRegist(loopBank, 0);
    int voice = Play(a, 3);
    Play(a, 3);
    int effect = Play(b, 0);
    // Count and sound are gone without a frame in between, since the instances must not outlive
    // the bank data they read. The category then numbers from 0 again.
    reg.RemoveCategoryRegist(3);
    EXPECT_EQ(reg.GetPlayCount(3), 0);
    EXPECT_FALSE(reg.IsUseSound(voice));  // nothing goes on reading released bank data
    EXPECT_TRUE(reg.IsUseSound(effect));
    EXPECT_EQ(AuloEngine::Current()->Device().PlayingCount(), 1);
    EXPECT_EQ(reg.AddRegist(loopBank, 3), 0);
}

TEST_F(SoundRegisterTest, ARegistryRefusedAtStartUpLeavesTheRunningEngineAlone) {
    Start(4, 256, 256);
    int index = reg.AddRegist(loopBank, 0);
    {
        eng::LogCapture log;
        AuloRegister second;
        // An audio engine is already running, so this start is refused. Destroying the refused
        // registry must not take down an engine it did not start.
        second.Init(4, 256, 256);
        EXPECT_TRUE(log.Contains("SystemInit Error : "));
        second.Destroy();
    }
    ASSERT_NE(AuloEngine::Current(), nullptr);
    EXPECT_GE(Play(index, 0), 0);
}

TEST_F(SoundRegisterTest, DestroyReleasesEverythingAndAnUninitialisedRegistryRefuses) {
    Start(4, 256, 256);
    reg.AddRegist(shortBank, 0);
    reg.AddRegist(shortBank, 2);
    reg.Destroy();
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 0u);
    EXPECT_EQ(AuloEngine::Current(), nullptr);
    EXPECT_EQ(reg.AddRegist(shortBank, 0), -1);
    EXPECT_EQ(reg.GetRegistHandleEmptyIndex(0), -1);
    EXPECT_EQ(Play(0, 0), -1);
    reg.AuloCheck();  // no tables: nothing to do
    // With no engine left, the state of an unknown handle reads as empty.
    EXPECT_EQ(Aulo::AuloUtil::GetInstanceStateFlag(12345),
              Aulo::AuloUtil::VEK_AULO_INSTANCE_STATE_FLAG_EMPTY);
}

}  // namespace
}  // namespace Qel
