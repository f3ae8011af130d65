// A scripted run on the machine's real audio output: an effect and music through the whole
// stack down to SDL_mixer. Skipped where there is no output (CI, SDL_AUDIODRIVER=dummy).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "platform/AuloEngine.h"

namespace Qel {
namespace {

TEST(SoundManagerDeviceTest, PlaysAnEffectAndMusicOnTheRealOutput) {
    // The probe's device closes again at once; the engine opens its own below.
    if (platform::OpenAudioDevice(8, 44100)->IsSilent()) {
        GTEST_SKIP() << "no audio output on this machine";
    }
    if (!eng::Resources::Locate("Sound/Aulo/SE/se208_menu_ok")) {
        GTEST_SKIP() << "generated sounds missing (build the qel_content target)";
    }
    eng::Engine::Reset();
    eng::GameObject* object = eng::GameObject::Create("SoundManager");
    object->SetTag("SoundManager");
    auto* sm = object->AddComponent<SoundManager>();
    sm->Initialize();
    ASSERT_NE(platform::AuloEngine::Current(), nullptr);
    ASSERT_FALSE(platform::AuloEngine::Current()->Device().IsSilent());

    sm->SetVolumeSE(1.0f);
    sm->SetVolumeBGM(1.0f);
    sm->PlayBGM(BGM_LIST::TITLE, SoundManager::BGM_TITLE, true, false, 0.5f);
    sm->PlaySE(SE_PUZZLE::SE_MENU_OK);
    EXPECT_TRUE(sm->HasBgmInstance());
    EXPECT_EQ(sm->Register().GetPlayCount(0), 1);
    EXPECT_EQ(platform::AuloEngine::Current()->Device().PlayingCount(), 2);
    for (int i = 0; i < 15; ++i) {
        eng::Engine::Get().StepLogic();
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
    }
    // The effect has played out on the device; the music loops on.
    EXPECT_EQ(sm->Register().GetPlayCount(0), 0);
    EXPECT_TRUE(sm->Register().IsUseSound(sm->BgmInstanceHandle()));
    sm->StopBGM(0.2f);
    for (int i = 0; i < 8; ++i) eng::Engine::Get().StepLogic();
    EXPECT_EQ(sm->Register().GetPlayCount(2), 0);
    eng::Engine::Reset();
    EXPECT_EQ(platform::AuloEngine::Current(), nullptr);
}

}  // namespace
}  // namespace Qel
