// The stage a development start opens when it is asked for a battle scene: a small data
// asset in the built-in content (config/StandaloneSceneStartupPuzzleData.json), read once and
// cached. Without the asset (or with IsUse off) the battle is stage 1-1 of land 1, party 1.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "api/packing/JsonMapper.h"

class StandaloneSceneStartupPuzzleData {
public:
    static constexpr const char* kResourcePath = "config/StandaloneSceneStartupPuzzleData.json";

    bool IsUse = false;
    int LandId = 1;
    int EventId = 1;
    int DungeonId = 1;
    int StageId = 1;
    int PartyId = 1;
    bool isDarkStage = false;
    std::optional<std::string> Path;  // kept for the editor; the start never reads it

    static constexpr auto Fields = std::tuple{
        Qel::Field("IsUse", &StandaloneSceneStartupPuzzleData::IsUse),
        Qel::Field("LandId", &StandaloneSceneStartupPuzzleData::LandId),
        Qel::Field("EventId", &StandaloneSceneStartupPuzzleData::EventId),
        Qel::Field("DungeonId", &StandaloneSceneStartupPuzzleData::DungeonId),
        Qel::Field("StageId", &StandaloneSceneStartupPuzzleData::StageId),
        Qel::Field("PartyId", &StandaloneSceneStartupPuzzleData::PartyId),
        Qel::Field("isDarkStage", &StandaloneSceneStartupPuzzleData::isDarkStage),
        Qel::Field("Path", &StandaloneSceneStartupPuzzleData::Path),
    };

    // The cached asset; null (with an error logged) while it is missing or damaged, and a
    // later call tries again.
    static const StandaloneSceneStartupPuzzleData* Entity();
    static void ResetEntity();  // tests
    // Tests: the asset as if read, so a run opens the stage a development start would.
    static void SetEntityForTests(const StandaloneSceneStartupPuzzleData& data);
};
