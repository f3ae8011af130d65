// The first stage selection's script followed as a player would: the advice read and
// touched away, then land 1, the dungeon and the stage tapped as each pointer comes, until
// the party choice waits for Go. Shared by the stage selection's flow and the whole road.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "stage_select/Dungeon.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/DungeonManager.h"
#include "stage_select/PartyManager.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageManager.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "support/EngineHarness.h"

namespace apptest {

using AwaitFn =
    std::function<::testing::AssertionResult(const std::function<bool()>&, std::string_view)>;

// Up to the pointer over land 1, the advice read and touched away.
inline ::testing::AssertionResult WalkFirstVisitToLandPointer(qeltest::EngineHarness& h,
                                                              const AwaitFn& await) {
    using State = Qel::Dungeon::State;
    auto root = [] { return eng::Scenes::ActiveRoot<Qel::Dungeon>(); };
    eng::GameObject* advice = h.Find("OverUIRoot/Camera/AdviceWindow");
    if (!advice) return ::testing::AssertionFailure() << "no advice window";
    if (auto r = await([&] { return root() && root()->GetState() == State::TutorialMaouAdvice; },
                       "the advice");
        !r)
        return r;
    // It closes on a touch only: read to its end, it is still there.
    h.Step(90);
    if (root()->GetState() != State::TutorialMaouAdvice)
        return ::testing::AssertionFailure() << "the advice closed by itself";
    h.TapAt(h.ScreenPointOf(*advice));
    Qel::WorldMapManager* map = root()->WorldMap();
    if (auto r = await(
            [&] {
                return map->TutorialGuideObject() &&
                       map->TutorialGuideObject()->ActiveInHierarchy();
            },
            "the pointer over land 1");
        !r)
        return r;
    return ::testing::AssertionSuccess();
}

// Called as each pointer comes: "dungeon", "stage", then "go" once the party choice waits.
using StepSeen = std::function<void(std::string_view)>;

// From the pointer over land 1 to the party choice waiting for Go.
inline ::testing::AssertionResult WalkFirstVisitFromLandPointer(qeltest::EngineHarness& h,
                                                                const AwaitFn& await,
                                                                const StepSeen& seen = {}) {
    Qel::WorldMapManager* map = eng::Scenes::ActiveRoot<Qel::Dungeon>()->WorldMap();
    h.TapAt(h.ScreenPointOf(map->Tile(0)->Owner()));
    auto* dungeons = eng::FindObjectOfType<Qel::DungeonManager>();
    if (auto r = await(
            [&] { return dungeons && dungeons->IsAnimeEnd() && dungeons->TutorialGuideObject(); },
            "the pointer over the dungeon");
        !r)
        return r;
    if (seen) seen("dungeon");
    h.TapAt(h.ScreenPointOf(dungeons->Items().back()->Owner()));
    auto* stages = eng::FindObjectOfType<Qel::StageManager>();
    if (auto r =
            await([&] { return stages && stages->IsAnimeEnd() && stages->TutorialGuideObject(); },
                  "the pointer over the stage");
        !r)
        return r;
    if (seen) seen("stage");
    h.TapAt(h.ScreenPointOf(stages->Items().back()->Owner()));
    auto* parties = eng::FindObjectOfType<Qel::PartyManager>();
    if (auto r =
            await([&] { return parties && parties->TutorialGuideObject(); }, "the pointer over Go");
        !r)
        return r;
    auto waiting = await([&] { return parties->GetState() == Qel::PartyManager::State::Wait; },
                         "the party choice");
    if (waiting && seen) seen("go");
    return waiting;
}

inline ::testing::AssertionResult WalkFirstVisitToGo(qeltest::EngineHarness& h,
                                                     const AwaitFn& await,
                                                     const StepSeen& seen = {}) {
    if (auto r = WalkFirstVisitToLandPointer(h, await); !r) return r;
    return WalkFirstVisitFromLandPointer(h, await, seen);
}

}  // namespace apptest
