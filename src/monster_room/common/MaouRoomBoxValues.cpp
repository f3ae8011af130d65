/*
 * Defines the shared box count and capacity, both zero at start and set back to zero by a
 * registered process reset.
 */
#include "monster_room/common/MaouRoomBoxValues.h"

#include "engine/ProcessState.h"

namespace Qel::Room {

int MaouRoomBoxValues::BoxNum = 0;
int MaouRoomBoxValues::BoxLimit = 0;

namespace {
[[maybe_unused]] const bool kBoxValuesReset = eng::AddProcessReset("monster room box values", [] {
    MaouRoomBoxValues::BoxNum = 0;
    MaouRoomBoxValues::BoxLimit = 0;
});
}  // namespace

}  // namespace Qel::Room
