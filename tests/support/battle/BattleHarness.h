// The battle in process: the screen harness (global services, sample master tables, a
// scripted server) plus the start data of stage 1-1 and a roster of three heroes from the
// sample hero table, so the scene "Puzzle" builds and its battle runs without a server.
// By default the main tutorial has ended (state 19) and the hero field is a FakeHeroField
// whose hero a test defeats at will; the board is the battle's own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/battlesetup/BattleSetup.h"
#include "battle/controller/EndlessMain.h"
#include "battle/heroes/EndlessDungeon.h"
#include "puzzle/scene/PuzzleTask.h"
#include "support/ScreenHarness.h"

namespace qeltest {

// A hero field a test steers: defeat the hero, hold or fail his loading.
class FakeHeroField : public Qel::Battle::EndlessDungeon {
public:
    using EndlessDungeon::EndlessDungeon;

    void Defeat() { hitPoint_ = 0; }
    // The hero stands waiting as soon as he is moved (no walk-in).
    void MoveHero() override { heroState_ = Qel::Battle::HeroStateWait; }
    int HeroLoading() const override {
        return holdLoading ? Qel::Battle::HeroLoadingRun : EndlessDungeon::HeroLoading();
    }
    bool IsLoadFailed() const override { return loadFailed; }
    void CreateTexture(int heroIndex) override {
        loadsStarted.push_back(heroIndex);
        EndlessDungeon::CreateTexture(heroIndex);
    }
    void ResetHero(HeroType type, int index, int hitPoint, int turn) override {
        EndlessDungeon::ResetHero(type, index, hitPoint, turn);
        loading_ = Qel::Battle::HeroLoadingNone;  // the next hero loads his own sheets
    }

    // The special attack's calls on the field, in order; onAttack stands in for the
    // targets turning into obstacles.
    int ProcSpecialAttack(Qel::Domain::Hero::TypeSpecialAttack type, bool hard) override {
        calls.push_back("attack " + std::to_string(type) + (hard ? " hard" : " ojama"));
        if (onAttack) onAttack();
        return 0;
    }
    void BeginMonsterDead(bool all) override {
        calls.push_back(all ? "monsters dead all" : "monsters dead");
    }
    void ResetAttackGauge(int turn) override {
        calls.push_back("gauge " + std::to_string(turn));
        EndlessDungeon::ResetAttackGauge(turn);
    }

    // Every birth and every hit on the hero is noted before the field takes it.
    void BeginBornAndAttack(int count, int monsterId, int attack, float srcX, float srcY,
                            bool fever) override {
        if (onBorn) onBorn(Birth{count, monsterId, attack, srcX, srcY, fever});
        EndlessDungeon::BeginBornAndAttack(count, monsterId, attack, srcX, srcY, fever);
    }
    struct Hit {
        int monsterId, damage;
        bool dead, status;
    };
    void DamageHero(int monsterId, int damage, bool bDead, int block, bool bStatus,
                    int status) override {
        hits.push_back({monsterId, damage, bDead, bStatus});
        EndlessDungeon::DamageHero(monsterId, damage, bDead, block, bStatus, status);
    }

    bool holdLoading = false;
    bool loadFailed = false;
    std::vector<int> loadsStarted;
    std::vector<std::string> calls;
    std::function<void()> onAttack;
    std::function<void(const Birth&)> onBorn;
    std::vector<Hit> hits;
};

class BattleHarness : public ScreenHarness {
public:
    using PuzzleState = Qel::Puzzle::PuzzleMain::PuzzleState;

    struct BattleOptions {
        int mainTutorialState = 19;  // 19: the main tutorial has ended
        bool fakeHeroField = true;
        // Hero ids of the sample hero table, in roster order (the third is the boss).
        std::vector<int> heroIds{1, 2, 3};
        // Runs on the fake hero field as the battle makes it (before its first frame).
        std::function<void(FakeHeroField&)> fieldSetup{};

        // The battle's own hero field in place of the fake one.
        static BattleOptions RealField() {
            BattleOptions options;
            options.fakeHeroField = false;
            return options;
        }
    };

    BattleHarness();
    explicit BattleHarness(BattleOptions options);

    // Sets the start data of stage 1-1 (hi-score 1234) and rebuilds the roster.
    void PrepareBattle();
    // Loads "Puzzle" and steps until the battle controller runs (its Loading done).
    ::testing::AssertionResult LoadPuzzle(int maxFrames = 30);
    // Loads "Puzzle" and steps into the game state with the screen faded in.
    ::testing::AssertionResult StartGame();
    // Steps as a player reading along: a demon lord's line that waits is paged on.
    void StepReading(int frames = 1);
    // Steps (reading) until the controller is in state, at most maxFrames.
    ::testing::AssertionResult StepUntilState(PuzzleState state, int maxFrames = 120);

    Qel::Puzzle::PuzzleTask* Task() const;
    Qel::Battle::EndlessMain* Main() const;
    // The fake hero field of the running battle (null with fakeHeroField off).
    FakeHeroField* Field() const;
    std::string LabelText(const std::string& name) const;  // a label of the information panel

    static constexpr const char* kInfoPath = "UI Root/Camera/Panel/Infomation";

private:
    Qel::App::BattleSetupOptions SetupOptions() const;

    BattleOptions options_;
};

}  // namespace qeltest
