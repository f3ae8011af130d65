/*
 * These tests drive SoundManager through its public calls over real sound files in a temporary
 * folder, with a silent audio device in place of the speakers. The suite writes the files once;
 * before each test the fixture points the resource roots at them and starts a fresh manager. A
 * test then plays something, steps the logic frames and reads how many instances a category holds
 * or how many banks are registered. Time passes only through those frames, so the sound lengths
 * and frame counts belong together. The effects take 83 registrations, which makes 84 mean one
 * further bank.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/sound/AuloUtil.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/AudioTestSounds.h"
#include "platform/AuloEngine.h"
#include "support/TempDir.h"

namespace Qel {
namespace {

namespace fs = std::filesystem;
using platform::AuloEngine;

constexpr uint32_t kSE = 0, kMonster = 1, kBGM = 2, kVoice = 3;

// At a rate of 1000 a length in milliseconds is also the sample count, so a 100 ms bank holds 100
// samples.
std::vector<uint8_t> SmallBank(int lengthMs, bool loop) {
    // A low rate keeps the files small: the silent device reads only their headers.
    return platform::AuloBank::Make(audiotest::Wav(lengthMs, 1000), loop);
}

// The stream is a temporary that closes at the end of its statement, so the file is complete when
// this returns.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Sound resources for the manager: even effects last 100 ms and odd ones a second, so a
// shifted effect shows in how long it plays.
class SoundManagerTest : public ::testing::Test {
protected:
    // Shared by the whole suite, so a test that moves or changes a file here must put it back for
    // the tests after it.
    static inline std::unique_ptr<qeltest::TempDir> temp;
    static inline fs::path dir;

    static void SetUpTestSuite() {
        temp = std::make_unique<qeltest::TempDir>();
        dir = temp->path() / "content";
        fs::remove_all(dir);
        // The parity of the effect number picks the length: effect 6 gets 100 ms and effect 7 gets
        // 1000 ms.
        for (size_t i = 0; i < kSePuzzleFiles.size(); ++i) {
            WriteFile(dir / "Sound/Aulo/SE" / (std::string(kSePuzzleFiles[i]) + ".bytes"),
                      SmallBank(i % 2 == 0 ? 100 : 1000, false));
        }
        // The music tracks loop, so they end only when something stops or replaces them; the
        // jingle below does not loop and ends by itself.
        for (const char* name : {"01_Title", "02_WorldMap1", "26_MaouRoom"}) {
            WriteFile(dir / "Sound/Aulo/BGM" / (std::string(name) + ".bytes"),
                      SmallBank(2000, true));
        }
        WriteFile(dir / "Sound/Aulo/BGM/10_StageStart.bytes", SmallBank(300, false));
        WriteFile(dir / "Sound/Aulo/Monster/mon_a.bytes", SmallBank(100, false));
        WriteFile(dir / "Sound/Aulo/Monster/mon_b.bytes", SmallBank(100, false));
        WriteFile(dir / "Sound/Aulo/Hero/hero01/v1.bytes", SmallBank(100, false));
        WriteFile(dir / "Sound/Aulo/Hero/hero01/v3.bytes", SmallBank(1000, false));
        // The file can be read but is no bank, so loading it succeeds and only the registration
        // fails.
        WriteFile(dir / "Sound/Aulo/Hero/hero01/broken.bytes", {'n', 'o', 'p', 'e'});
        // Reachable by path, but only through a name the tables may not give.
        WriteFile(dir / "Sound/Aulo/Monster/sub/mon_c.bytes", SmallBank(100, false));
        WriteFile(dir / "Sound/Aulo/Hero/hero01/sub/v1.bytes", SmallBank(100, false));
    }
    static void TearDownTestSuite() { temp.reset(); }

    // The order matters: the device factory and both resource roots must be in place before
    // Initialize, which registers the effects from the files under them.
    void SetUp() override {
        AuloEngine::SetDeviceFactory(
            [](int channels, int) { return platform::OpenSilentAudioDevice(channels); });
        // The roots are static state outside the fixture, so the previous values are kept for
        // TearDown to put back.
        oldContent = eng::Resources::ContentRoot();
        oldGenerated = eng::Resources::GeneratedRoot();
        eng::Resources::SetContentRoot(dir);
        eng::Resources::SetGeneratedRoot(dir);
        eng::Engine::Reset();
        eng::GameObject* object = eng::GameObject::Create("SoundManager");
        object->SetTag("SoundManager");
        sm = object->AddComponent<SoundManager>();
        sm->Initialize();
    }
    // The reset comes first because it destroys the manager and with it the audio engine, while
    // the roots and the device factory of the test still apply.
    void TearDown() override {
        eng::Engine::Reset();
        eng::Resources::SetContentRoot(oldContent);
        eng::Resources::SetGeneratedRoot(oldGenerated);
        AuloEngine::SetDeviceFactory({});
    }

    // The frame counts in these tests fit a step of about 1/30 s: 2 frames leave a 100 ms sound
    // playing, 5 see it ended.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::Get().StepLogic();
    }
    // The count comes from the registry's records, so a sound that has run out still counts until
    // the next frame check drops its record.
    int Playing(uint32_t category) { return sm->Register().GetPlayCount(category); }
    // The path goes in without the .bytes ending that the files on disk carry.
    std::optional<std::vector<uint8_t>> Read(const std::string& path) {
        return eng::Resources::ReadBytes(path);
    }

    // The game object owns the component; the pointer is dead once the engine has been reset.
    SoundManager* sm = nullptr;
    fs::path oldContent, oldGenerated;
};

// SetUp has already initialised the manager, so this second call must add nothing: the total stays
// at 83 and each effect number still equals its registration index.
TEST_F(SoundManagerTest, EffectsRegisterOnceUnderTheirOwnNumbers) {
    sm->Initialize();
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 83u);
    for (int i = 0; i < 83; ++i) EXPECT_EQ(sm->EffectRegistIndex(i), i);
    EXPECT_EQ(SoundManager::Instance(), sm);
}

TEST_F(SoundManagerTest, AMissingEffectLeavesTheOthersInPlace) {
    fs::path missing = dir / "Sound/Aulo/SE/se204_result_total.bytes";  // effect 5
    fs::rename(missing, dir / "away.bytes");
    // The effects are already registered, so the manager has to go down and come up again to meet
    // the gap. The file returns straight afterwards because the folder is shared.
    sm->Destroy();
    sm->Initialize();
    fs::rename(dir / "away.bytes", missing);

    sm->PlaySE(5);
    EXPECT_EQ(Playing(kSE), 0);
    // Had the gap moved later effects down by one, number 6 would play the 1 s bank of number 7
    // and still count after the 6 frames, about 200 ms, below.
    sm->PlaySE(SE_PUZZLE::SE_PUZZLE_HERO_OJAMA);  // 6: 100 ms; its neighbour 7 lasts 1 s
    EXPECT_EQ(Playing(kSE), 1);
    Frames(6);
    EXPECT_EQ(Playing(kSE), 0);
}

TEST_F(SoundManagerTest, AFinishedEffectIsCleanedUpByTheFrameCheck) {
    sm->PlaySE(SE_PUZZLE::SE_MENU_CANCEL);  // 68: 100 ms
    Frames(2);
    EXPECT_EQ(Playing(kSE), 1);
    Frames(3);
    EXPECT_EQ(Playing(kSE), 0);
    // The numbers just outside the valid range of 0 to 82 are ignored.
    sm->PlaySE(-1);
    sm->PlaySE(83);
    EXPECT_EQ(Playing(kSE), 0);
}

TEST_F(SoundManagerTest, TheSixtyFifthEffectIsNotPlayed) {
    // The category holds 64 instances at once. No frame runs inside the loop, so none of them can
    // end and make room for the last request.
    for (int i = 0; i < 65; ++i) sm->PlaySE(SE_PUZZLE::SE_MENU_OK);
    EXPECT_EQ(Playing(kSE), 64);
    // The device is asked as well, to show that the refused sound did not start there without a
    // record.
    EXPECT_EQ(AuloEngine::Current()->Device().PlayingCount(), 64);
}

TEST_F(SoundManagerTest, SettingsBecomeCategoryVolumes) {
    // Effects scale the setting by 0.1 and music by 0.67: a setting of 37 gives 0.37 * 0.1 = 0.037
    // and 0.37 * 0.67 = 0.2479.
    struct Case {
        int setting;
        float effects;
        float music;
    } cases[] = {{100, 0.1f, 0.67f}, {50, 0.05f, 0.335f}, {37, 0.037f, 0.2479f}, {0, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        sm->SetVolumeSE(c.setting * 0.01f);
        sm->SetVolumeBGM(c.setting * 0.01f);
        for (uint32_t category : {kSE, kMonster, kVoice}) {
            EXPECT_NEAR(AuloEngine::Current()->CategoryVolume(category), c.effects, 1e-5)
                << c.setting << " category " << category;
        }
        EXPECT_NEAR(AuloEngine::Current()->CategoryVolume(kBGM), c.music, 1e-5) << c.setting;
        // The effect volume is stored as it was set, before scaling. The stored music volume stays
        // at 1 whatever SetVolumeBGM receives; that call shows only in the category volume.
        EXPECT_FLOAT_EQ(sm->Volume().SE, c.setting * 0.01f);
        EXPECT_FLOAT_EQ(sm->Volume().BGM, 1.0f);
    }
}

TEST_F(SoundManagerTest, ZeroEffectVolumeBlocksEffectsMonsterEffectsAndVoices) {
    // The monster effect and the voice are registered before the volume drops, so the silence
    // below comes from the volume and not from a missing bank. The three plays at the end confirm
    // it.
    sm->LoadMonsterSE("mon_a");
    sm->SetHeroVoice(Read("Sound/Aulo/Hero/hero01/v1"), 0);
    sm->SetVolumeSE(0.0f);
    sm->PlaySE(SE_PUZZLE::SE_MENU_OK);
    sm->PlayMonsterSE("mon_a");
    sm->PlayVoice(0);
    EXPECT_EQ(Playing(kSE) + Playing(kMonster) + Playing(kVoice), 0);
    // Music is muted by its category volume alone and still plays.
    sm->SetVolumeBGM(0.0f);
    sm->PlayBGM(BGM_LIST::TITLE, SoundManager::BGM_TITLE);
    EXPECT_EQ(Playing(kBGM), 1);

    sm->SetVolumeSE(0.5f);
    sm->PlaySE(SE_PUZZLE::SE_MENU_OK);
    sm->PlayMonsterSE("mon_a");
    sm->PlayVoice(0);
    EXPECT_EQ(Playing(kSE) + Playing(kMonster) + Playing(kVoice), 3);
}

TEST_F(SoundManagerTest, MusicBySlotAndFile) {
    eng::LogCapture log;
    sm->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_MAOUROOM);
    // Asking for the track that already plays in its slot changes nothing: one instance and one
    // log line for two requests.
    sm->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_MAOUROOM);
    EXPECT_EQ(Playing(kBGM), 1);
    EXPECT_EQ(log.Count("PlayBGM : 26_MaouRoom"), 1);
    EXPECT_EQ(sm->NowBgmName(), "26_MaouRoom");

    // Slots on either side of the valid range are refused by both calls, and the current track
    // keeps playing.
    for (int slot : {6, -1}) {
        sm->PlayBGM(static_cast<BGM_LIST>(slot), SoundManager::BGM_TITLE);
        sm->LoadBGM(static_cast<BGM_LIST>(slot), SoundManager::BGM_TITLE);
    }
    EXPECT_EQ(sm->NowBgmName(), "26_MaouRoom");
    EXPECT_EQ(Playing(kBGM), 1);

    // After a stop the same file in the same slot plays again.
    sm->StopBGM(0.0f);
    // The name and the registration index are cleared at once, without waiting for a frame; the
    // bank itself goes with the next frame check.
    EXPECT_EQ(sm->NowBgmName(), "");
    EXPECT_EQ(sm->RegistBGMID(), -1);
    // A stop with no music current must do no harm.
    sm->StopBGM(0.0f);
    sm->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_MAOUROOM);
    EXPECT_TRUE(sm->HasBgmInstance());
    Frames(1);
    EXPECT_EQ(Playing(kBGM), 1);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 84u);  // the stopped music was released
}

TEST_F(SoundManagerTest, ANewTrackCrossFadesAndTheOldOneIsReleased) {
    sm->PlayBGM(BGM_LIST::TITLE, SoundManager::BGM_TITLE, true, false, 0.0f);
    // Both tracks count during the one-second fade. After 15 frames, half a second, the old one is
    // still there; after 32 frames, about 1.07 s, it has ended and its bank is gone.
    sm->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_WORLDMAP_1, true, false, 1.0f);
    EXPECT_EQ(Playing(kBGM), 2);
    Frames(15);
    EXPECT_EQ(Playing(kBGM), 2);
    Frames(17);
    EXPECT_EQ(Playing(kBGM), 1);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 84u);
    EXPECT_EQ(sm->NowBgm(), BGM_LIST::WORLDMAP);

    // A jingle plays once and its registration goes with it.
    sm->PlayBGM(BGM_LIST::START, SoundManager::JINGLE_START_NORMAL);
    // Forty frames outlast the 300 ms jingle and also the end of the looping world map track,
    // which has to go too before the count can reach 0.
    Frames(40);
    EXPECT_EQ(Playing(kBGM), 0);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 83u);
}

TEST_F(SoundManagerTest, LoadedMusicThatNeverPlayedIsReleasedByTheNextRequest) {
    // Only a playing registration is ever released by the registry; a loaded one that the
    // next request merely overwrote would stay registered for the rest of the run.
    sm->LoadBGM(BGM_LIST::TITLE, SoundManager::BGM_TITLE);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 84u);
    EXPECT_FALSE(sm->HasBgmInstance());
    sm->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_WORLDMAP_1);
    // The total stays at 84 because the title bank left when the world map bank came; a leaked one
    // would make it 85.
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 84u);
    EXPECT_EQ(Playing(kBGM), 1);
    sm->StopBGM(0.0f);
    Frames(1);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 83u);
}

TEST_F(SoundManagerTest, AMissingMusicFileLeavesNothingWaiting) {
    eng::LogCapture log;
    sm->PlayBGM(BGM_LIST::TITLE, "no_such_music");
    // Standby says that loading has finished, not that it succeeded: here it is true while the
    // index is -1.
    EXPECT_TRUE(sm->IsBgmStandby());
    EXPECT_EQ(sm->RegistBGMID(), -1);
    EXPECT_TRUE(log.Contains("0 : -1")) << log.Joined();
    EXPECT_EQ(Playing(kBGM), 0);
}

TEST_F(SoundManagerTest, MusicFromABundleWaitsForItAndALateBundleIsDropped) {
    std::vector<std::function<void(std::optional<std::vector<uint8_t>>)>> pending;
    // The callbacks are kept instead of called, so the test decides when and in which order the
    // bundles arrive.
    sm->SetBundleLoader([&](const std::string& bundle, const std::string& asset, auto done) {
        EXPECT_EQ(bundle, asset);
        pending.push_back(std::move(done));
    });
    auto music = Read("Sound/Aulo/BGM/01_Title");
    sm->PlayBGM(BGM_LIST::TITLE, SoundManager::BGM_TITLE, true, true, 0.0f);
    sm->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_WORLDMAP_1, true, true, 0.0f);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_FALSE(sm->IsBgmStandby());
    // Both callbacks get the same bytes, so only the registration index can show that the first
    // answer was dropped.
    pending[0](music);  // superseded by the second request
    EXPECT_EQ(sm->RegistBGMID(), -1);
    pending[1](music);
    EXPECT_TRUE(sm->IsBgmStandby());
    ASSERT_GE(sm->RegistBGMID(), 0);
    // The arrival of the bundle only registers the music; the call that names a slot and a fade
    // but no file starts it.
    EXPECT_EQ(Playing(kBGM), 0);
    sm->PlayBGM(BGM_LIST::WORLDMAP, 0.0f);
    EXPECT_EQ(Playing(kBGM), 1);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 84u);
}

TEST_F(SoundManagerTest, MonsterEffectsRegisterOncePerFileName) {
    // Of these four loads one registers. The repeat, the missing file and the empty name add
    // nothing, so the total is 83 + 1.
    sm->LoadMonsterSE("mon_a");
    sm->LoadMonsterSE("mon_a");
    sm->LoadMonsterSE("no_such_monster");
    sm->LoadMonsterSE("");
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 84u);
    sm->PlayMonsterSE("mon_b");  // not loaded
    EXPECT_EQ(Playing(kMonster), 0);
    sm->PlayMonsterSE("mon_a");
    EXPECT_EQ(Playing(kMonster), 1);

    sm->CleanMonsterSE();
    EXPECT_EQ(sm->MonsterSEIndex("mon_a"), -1);
    EXPECT_EQ(Playing(kMonster), 0);
    // A restart of the manager forgets the names along with their registrations.
    sm->LoadMonsterSE("mon_b");
    // If the name outlived the restart, the next load would take mon_b for registered and the play
    // would find no bank.
    sm->Destroy();
    sm->Initialize();
    sm->LoadMonsterSE("mon_b");
    sm->PlayMonsterSE("mon_b");
    EXPECT_EQ(Playing(kMonster), 1);
}

TEST_F(SoundManagerTest, HeroVoicesPlayByPositionEvenAfterAFailedOne) {
    auto request = sm->LoadHeroVoice(0, "hero01/v1");
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->asset());
    sm->SetHeroVoice(request->asset(), 0);
    // The bytes load but do not register. Position 1 must stay empty rather than be filled by the
    // next voice, or position 2 would no longer mean v3.
    sm->SetHeroVoice(sm->LoadHeroVoice(1, "hero01/broken")->asset(), 1);
    sm->SetHeroVoice(sm->LoadHeroVoice(2, "hero01/v3")->asset(), 2);
    EXPECT_FALSE(sm->LoadHeroVoice(3, "hero01/absent")->asset());
    sm->PlayVoice(1);
    EXPECT_EQ(Playing(kVoice), 0);
    sm->PlayVoice(2);  // the 1 s voice, not the 100 ms one
    // Six frames outlast a 100 ms voice but not a 1 s one, so the count tells which bank is
    // playing.
    Frames(6);
    EXPECT_EQ(Playing(kVoice), 1);
    sm->StopVoice();
    Frames(1);
    EXPECT_EQ(Playing(kVoice), 0);
    sm->ReleaseHeroVoice();
    sm->PlayVoice(0);
    EXPECT_EQ(Playing(kVoice), 0);
}

TEST_F(SoundManagerTest, NamesThatCouldLeaveTheirFolderLoadNothingAndSayWhy) {
    eng::LogCapture log;
    // This file exists, so the -1 comes from the check of the name and not from a failed read.
    sm->LoadMonsterSE("sub/mon_c");
    EXPECT_EQ(sm->MonsterSEIndex("sub/mon_c"), -1);
    for (const char* name : {"hero01/sub/v1", "../x", ""})
        EXPECT_FALSE(sm->LoadHeroVoice(0, name)->asset()) << name;
    EXPECT_EQ(log.Count("LoadMonsterSE: refused name"), 1);
    EXPECT_EQ(log.Count("LoadHeroVoice: refused name"), 3);
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItselfAndLeavesTheFirstPlaying) {
    sm->PlayBGM(BGM_LIST::TITLE, SoundManager::BGM_TITLE);
    eng::GameObject* copy = eng::GameObject::Create("SoundManager");
    copy->SetTag("SoundManager");
    // The copy must remove itself without shutting down the audio engine it shares with the first
    // manager; the handle of the first one's music proves that it still plays.
    copy->AddComponent<SoundManager>();
    Frames(1);
    EXPECT_EQ(eng::GameObject::CountWithTag("SoundManager"), 1);
    EXPECT_EQ(SoundManager::Instance(), sm);
    ASSERT_NE(AuloEngine::Current(), nullptr);
    EXPECT_TRUE(sm->Register().IsUseSound(sm->BgmInstanceHandle()));
}

TEST_F(SoundManagerTest, DestroyingTheObjectShutsTheEngineDown) {
    sm->PlayBGM(BGM_LIST::TITLE, SoundManager::BGM_TITLE);
    ASSERT_NE(AuloEngine::Current(), nullptr);
    // This destroys the manager's object, so sm must not be used afterwards. TearDown resets once
    // more, with nothing left to destroy.
    eng::Engine::Reset();
    EXPECT_EQ(AuloEngine::Current(), nullptr);
    EXPECT_EQ(Aulo::AuloUtil::RegistCount(), 0u);
}

}  // namespace
}  // namespace Qel
