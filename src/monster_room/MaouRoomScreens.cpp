/*
 * Holds the single set of screen factories and registers a process reset that puts it back to
 * empty factories.
 */
#include "monster_room/MaouRoomScreens.h"

#include "engine/ProcessState.h"

namespace Qel::Room {

MaouRoomScreenFactories& MaouRoomScreenFactories::Get() {
    static MaouRoomScreenFactories factories;
    return factories;
}

namespace {
[[maybe_unused]] const bool kFactoriesReset = eng::AddProcessReset(
    "monster room screen factories", [] { MaouRoomScreenFactories::Get() = {}; });
}  // namespace

}  // namespace Qel::Room
