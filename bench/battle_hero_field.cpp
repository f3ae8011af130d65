// One frame of the hero field with its hero walking down the corridor, shaking from a hit,
// poisoned and with the hearts of a capture on, beside three standing monsters: time per
// frame and heap allocations per frame (none expected once the statuses have begun).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/ClientServices.h"
#include "battle/heroes/DungeonParent.h"
#include "battle/heroes/EndlessDungeon.h"
#include "battle/heroes/MonsterField.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Resources.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Qel::Battle;
constexpr float kFrameMs = 1000.f / 30.f;

// The controller's side: a clock that never runs out and nothing to report to.
struct Host final : DungeonParent {
    int GetHeroIndex() const override { return 0; }
    int GetHeroID(int) const override { return 1; }
    int GetHeroRarityType() const override { return 0; }
    int GetHeroHitPoint() const override { return 1000000; }
    int GetHeroTurn() const override { return 10; }
    std::string GetHeroLevelName() const override { return {}; }
    void HeroFinishMove() override {}
    void HeroWaitToWalk() override {}
    void HeroFinishSleep() override {}
    void HeroFinishPalsy() override {}
    void BeginHeroBonus() override {}
    void HeroIsDead() override {}
    int PauseTime() const override { return 1 << 30; }
    void SetPauseTimeMs(int) override {}
    void SetPauseTime(bool) override {}
    bool IsInitHero() const override { return false; }
    bool IsGameOver() const override { return false; }
    bool IsGameRunning() const override { return true; }
    bool IsFieldPaused() const override { return false; }
    bool IsBoardMirror() const override { return false; }
};

struct Standing final : MonsterField {
    bool IsMonster() const override { return true; }
    bool IsAllDisable() const override { return false; }
    int FirstMonsterDirection() const override { return 0; }
    void BeginDead(bool, bool) override {}
};

// The field with one hero bound to a figure of the hero template and a sheet in memory.
struct Field final : EndlessDungeon {
    explicit Field(Host* host)
        : EndlessDungeon(host, Qel::Domain::Hero::HeroTypeHero, 100, nullptr) {
        figure = eng::Instantiate(kHeroTemplate);
        heroes_[0] = std::make_unique<DungeonHero>(this, Qel::Domain::Hero::HeroTypeHero);
        hero_ = heroes_[0].get();
        BindHeroObject(*hero_, figure, 0, 0.f);
        // A plain sheet of four cells: every animation plays it (the bench has no tables).
        std::shared_ptr<eng::Texture> sheet(eng::Texture::Solid(512, 128, eng::Color::White()));
        hero_->AddHeroTexture(std::make_unique<HeroTexture>(
            0, HeroAnimTexture::TextureList{sheet}, Qel::Domain::Hero::HeroTypeHero,
            Qel::Data::Master::Csv::HeroAnimationMax, 4, 4, 1, 2));
        SetMonsterList(&monsters);
        hero_->BeginWalkDown();
        hero_->SetPoison(true, 0.5f, 1000.f);
        hero_->SetHeart(true);
    }
    void PlayHeroVoice(int) override {}
    eng::GameObject* figure = nullptr;
    Standing monsters;
};

void BM_HeroFieldFrame(benchmark::State& state) {
    eng::Engine::Reset();
    eng::Resources::SetContentRoot(QEL_SOURCE_CONTENT_DIR);
    eng::Resources::SetGeneratedRoot(QEL_GENERATED_CONTENT_DIR);
    Qel::App::RegisterClientComponents();
    {
        Host host;
        Field field(&host);
        for (int i = 0; i < 20; ++i) field.Process(kFrameMs, false);  // the hearts come up
        long frames = 0;
        const long before = qelbench::Allocations();
        for (auto _ : state) {
            if (frames % 7 == 0) field.Hero()->BeginShake();
            field.Process(kFrameMs, false);
            field.Draw();
            ++frames;
        }
        state.counters["allocations_per_frame"] = benchmark::Counter(
            frames ? static_cast<double>(qelbench::Allocations() - before) / frames : 0.0);
    }
    eng::Engine::Reset();
}
BENCHMARK(BM_HeroFieldFrame);

}  // namespace
