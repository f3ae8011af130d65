// The sound manager's per-frame work with a full battle's worth of sound playing (64
// effects, 32 voices, cross-fading music): time per frame and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/AuloBank.h"
#include "platform/AuloEngine.h"
#include "support/AllocationCounter.h"

namespace {

std::vector<uint8_t> LoopingBank() {
    // One second of 8 kHz mono silence in a WAV, looping, so nothing ends during the run.
    const uint32_t frames = 8000;
    std::vector<uint8_t> wav = {'R',  'I',  'F', 'F', 0, 0, 0,  0, 'W', 'A', 'V',  'E',  'f', 'm',
                                't',  ' ',  16,  0,   0, 0, 1,  0, 1,   0,   0x40, 0x1F, 0,   0,
                                0x80, 0x3E, 0,   0,   2, 0, 16, 0, 'd', 'a', 't',  'a'};
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<uint8_t>((frames * 2) >> (8 * i)));
    wav.resize(wav.size() + frames * 2, 0);
    return platform::AuloBank::Make(wav, true);
}

void BM_SoundManagerFrame(benchmark::State& state) {
    platform::AuloEngine::SetDeviceFactory(
        [](int channels, int) { return platform::OpenSilentAudioDevice(channels); });
    eng::Engine::Reset();
    auto* sm = eng::GameObject::Create("SoundManager")->AddComponent<Qel::SoundManager>();
    sm->Initialize();
    auto bank = LoopingBank();
    auto& reg = sm->Register();
    int effect = reg.AddRegist(bank, 0);
    int handle = -1;
    for (int i = 0; i < 64; ++i) reg.Play(effect, 0, 0.0f, handle, false);
    for (int i = 0; i < 32; ++i) sm->SetHeroVoice(bank, i);
    for (int i = 0; i < 32; ++i) sm->PlayVoice(i);
    int music = reg.AddRegist(bank, 2);
    reg.Play(music, 2, 0.0f, handle, true);
    reg.SetVolume(2, 0.2f, 1000.0f);  // a category fade runs through every frame

    long frames = 0;
    long before = qelbench::Allocations();
    for (auto _ : state) {
        sm->ProcessFrame(1.0f / 30.0f);
        ++frames;
    }
    long allocations = qelbench::Allocations() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocations) / frames : 0.0);
    state.counters["instances"] = reg.GetPlayCount(0) + reg.GetPlayCount(2) + reg.GetPlayCount(3);
    eng::Engine::Reset();
    platform::AuloEngine::SetDeviceFactory({});
}
BENCHMARK(BM_SoundManagerFrame);

}  // namespace
