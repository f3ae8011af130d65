/*
 * Sets a battle up on top of the screen harness and drives it frame by frame. The stored options
 * are turned into set-up options at construction and again by PrepareBattle; LoadPuzzle then opens
 * the scene with the current start data, and StartGame goes on from there to the game state. The
 * running battle is looked up anew at each call and can be null, so the waiting conditions test it
 * before they use it.
 */
#include "support/battle/BattleHarness.h"

#include "core/scenes/FadeTask.h"
#include "puzzle/PuzzleStartData.h"

namespace qeltest {

using Qel::Battle::EndlessDungeon;

BattleHarness::BattleHarness() : BattleHarness(BattleOptions{}) {}

Qel::App::BattleSetupOptions BattleHarness::SetupOptions() const {
    Qel::App::BattleSetupOptions setup{.mainTutorialState = options_.mainTutorialState,
                                       .heroIds = options_.heroIds};
    // With the fake field off, heroField stays unset.
    if (options_.fakeHeroField) {
        // fieldSetup is copied into the factory, which therefore does not refer back to this
        // harness when the battle calls it later.
        setup.heroField = [fieldSetup = options_.fieldSetup](
                              Qel::Battle::EndlessMain* main, EndlessDungeon::HeroType type,
                              int hitPoint, Qel::Puzzle::PuzzleSerializeFieldManager* registry)
            -> std::unique_ptr<EndlessDungeon> {
            auto field = std::make_unique<FakeHeroField>(main, type, hitPoint, registry);
            // Runs before the field is handed over, so its hooks and flags are in place when the
            // battle first uses it.
            if (fieldSetup) fieldSetup(*field);
            return field;
        };
    }
    return setup;
}

BattleHarness::BattleHarness(BattleOptions options) : options_(std::move(options)) {
    // The base constructor has finished by now, so the client set-up is done. SetupOptions reads
    // options_, as the parameter has been moved from.
    Qel::App::SetUpBattle(SetupOptions());
}

void BattleHarness::PrepareBattle() {
    Qel::App::PrepareBattle(SetupOptions());
}

::testing::AssertionResult BattleHarness::LoadPuzzle(int maxFrames) {
    auto loaded = LoadScene(Qel::Puzzle::PuzzleTask::kSceneName,
                            eng::SceneArgs::Of(Qel::PuzzleStartData::Current()));
    if (!loaded) return loaded;
    return StepUntil([this] { return Main() && Main()->GetDungeon(); }, maxFrames,
                     "the battle controller runs");
}

::testing::AssertionResult BattleHarness::StartGame() {
    if (auto loaded = LoadPuzzle(); !loaded) return loaded;
    if (auto game = StepUntilState(PuzzleState::PuzzleStateGame); !game) return game;
    // The screen has faded in (the back key waits for that).
    Qel::FadeTask* fade = Qel::FadeTask::Instance();
    // A missing fade task makes the condition false for all 60 frames, which ends in a failed
    // result and not in a null access.
    return StepUntil([&] { return fade && fade->isShow(); }, 60, "the fade-in");
}

void BattleHarness::StepReading(int frames) {
    Qel::App::StepReading(frames);
}

::testing::AssertionResult BattleHarness::StepUntilState(PuzzleState state, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Checked before each step, so a battle already in the state is not moved by a single
        // frame.
        if (Main() && Main()->State() == state) return ::testing::AssertionSuccess();
        StepReading();
    }
    // Reached once the reading steps are used up: a last wait of one frame, which checks again and
    // supplies the failure text with the state the battle is really in.
    return StepUntil([this, state] { return Main() && Main()->State() == state; }, 1,
                     "battle state " + std::to_string(static_cast<int>(state)),
                     [this] {
                         return Main()
                                    ? "state " + std::to_string(static_cast<int>(Main()->State()))
                                    : std::string("no battle");
                     });
}

Qel::Puzzle::PuzzleTask* BattleHarness::Task() const {
    return Qel::App::BattleTask();
}

Qel::Battle::EndlessMain* BattleHarness::Main() const {
    return Qel::App::RunningBattle();
}

FakeHeroField* BattleHarness::Field() const {
    auto* main = Main();
    // The cast also gives null when the battle runs on its own hero field.
    return main ? dynamic_cast<FakeHeroField*>(main->GetDungeon()) : nullptr;
}

std::string BattleHarness::LabelText(const std::string& name) const {
    // A label that is not there yields a visible marker, so a comparison fails with a readable
    // text.
    return Text(std::string(kInfoPath) + "/" + name).value_or("<missing>");
}

}  // namespace qeltest
