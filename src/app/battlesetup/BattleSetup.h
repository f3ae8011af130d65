// The client in process without a window or a server, as the screen and battle tests and the
// battle benchmark start from it: every component type and scene registered with the layers'
// hooks, a data folder and preference store, the sample master tables, the persistent
// services of the "GlobalInstance" layout; then the start data of stage 1-1, a roster from
// the sample hero table and the login state, so the scene "Puzzle" builds and its battle
// runs. The caller resets the process first (and again when done).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "battle/controller/BattleParts.h"
#include "battle/controller/EndlessMain.h"
#include "masterdata/MasterCsvManager.h"
#include "puzzle/scene/PuzzleTask.h"

namespace Qel::App {

struct ClientProcessOptions {
    std::filesystem::path dataFolder;
    // Off: the tables stay empty (a screen's behaviour before the download).
    bool masterTables = true;
    // Off: the caller builds its own services (or checks the detour without them).
    bool globalInstance = true;
};

struct ClientProcessSetup {
    std::string tableFailures;  // one a line; empty when every sample table loaded
    bool globalInstanceMade = false;
};

// Registers, opens the store, loads the tables and makes the services (one frame stepped
// so they start).
ClientProcessSetup SetUpClientProcess(const ClientProcessOptions& options);

// Loads every sample master table into manager; the failures, one a line.
std::string LoadSampleTables(Data::Master::Csv::MasterCsvManager& manager);

struct BattleSetupOptions {
    int mainTutorialState = 19;  // 19: the main tutorial has ended
    // Hero ids of the sample hero table, in roster order (the third is the boss).
    std::vector<int> heroIds{1, 2, 3};
    // Empty: the battle's own hero field.
    decltype(Battle::BattleParts::heroField) heroField{};
};

// The entity holders a launch makes, the hero field installed, then PrepareBattle.
void SetUpBattle(const BattleSetupOptions& options);
// Sets the start data of stage 1-1 (hi-score 1234), rebuilds the roster and the login state.
void PrepareBattle(const BattleSetupOptions& options);

// Asks for the scene "Puzzle" with the prepared start data; false when it is not registered.
bool LoadBattleScene();
Puzzle::PuzzleTask* BattleTask();
Battle::EndlessMain* RunningBattle();  // null until the controller runs
// Steps as a player reading along: a demon lord's line that waits is paged on.
void StepReading(int frames = 1);

}  // namespace Qel::App
