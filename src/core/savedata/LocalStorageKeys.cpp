/*
 * Builds preference keys as text from the current server type, the player id and the caller's
 * numbers. Nothing is cached, so the same call gives another key once the server or player
 * changes. The formats are the layout of data already on devices: altering a separator makes saved
 * values unreachable.
 */
#include "core/savedata/LocalStorageKeys.h"

#include <fmt/format.h>

#include "core/savedata/GlobalVariable.h"
#include "core/savedata/ServerClass.h"
#include "engine/ProcessState.h"

namespace Qel {
namespace {

std::function<std::string()>& Source() {
    static std::function<std::string()> source;
    return source;
}

int Type() {
    return Plugins::ServerClass::GetServerType();
}

}  // namespace

void LocalStorageKeys::SetPlayerIdSource(std::function<std::string()> source) {
    Source() = std::move(source);
}

std::string LocalStorageKeys::PlayerId() {
    // An installed source wins even when it returns "". Without one, a missing GlobalVariable also
    // gives "", and the mine key is then just "mineTutorialProgress_".
    if (Source()) return Source()();
    GlobalVariable* gv = GlobalVariable::Instance();
    return gv ? gv->GetServerPID() : std::string();
}

// For type 2 this gives "qel_2_uid", while the GUID key is "qel_2guid", without a second
// underscore. LocalStorage redacts both by their "qel_" prefix.
std::string LocalStorageKeys::GetUIDKey() {
    return fmt::format("qel_{}_uid", Type());
}
std::string LocalStorageKeys::GetGUIDKey() {
    return fmt::format("qel_{}guid", Type());
}
std::string LocalStorageKeys::GetRegistGUIDKey() {
    return GetGUIDKey() + "_regist";
}

std::string LocalStorageKeys::GetStageClearKey(int worldID, int dungeonID, int stageID,
                                               std::string_view dataKind) {
    return fmt::format("stageClear_{}_{}-{}-{}-{}", PlayerId(), worldID, dungeonID, stageID,
                       dataKind);
}

std::string LocalStorageKeys::GetEventStageClearKey(int eventId, int dungeonId) {
    // The dash keeps number pairs apart: for player 77, event 1 with dungeon 23 ends in "77_1-23",
    // event 12 with dungeon 3 in "77_12-3".
    return fmt::format("eventStageClear_{}_{}-{}", PlayerId(), eventId, dungeonId);
}

std::string LocalStorageKeys::GetMonsterCutInEffKey(int monsterID, std::string_view dataKind) {
    return fmt::format("monsterCutIn_{}_{}-{}", PlayerId(), monsterID, dataKind);
}

std::string LocalStorageKeys::GetHeroCutInEffKey(int heroID, bool isAttack,
                                                 std::string_view dataKind) {
    // The flag is spelled as a digit because fmt would write a bool as "true" or "false".
    return fmt::format("heroCutIn_{}_{}-{}-{}", PlayerId(), heroID, isAttack ? "1" : "0", dataKind);
}

std::string LocalStorageKeys::GetMineTutorialProgressKey() {
    return "mineTutorialProgress_" + PlayerId();
}

std::string LocalStorageKeys::GetPuzzleGameEnd() {
    return fmt::format("puzzleGameEnd_{}_{}guid", PlayerId(), Type());
}

std::string LocalStorageKeys::GetPuzzleGameEndBody() {
    // Built on the marker's key, so marker, body and kind always name the same player and server
    // type.
    return GetPuzzleGameEnd() + "_body";
}

std::string LocalStorageKeys::GetPuzzleGameEndKind() {
    return GetPuzzleGameEnd() + "_kind";
}

std::string LocalStorageKeys::GetDaruzuveStageClear() {
    return fmt::format("daruzuveStageClear_{}_{}", PlayerId(), Type());
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: the player id source tests replace.
[[maybe_unused]] const bool kLocalStorageKeysReset = eng::AddProcessReset(
    "LocalStorageKeys", [] { Qel::LocalStorageKeys::SetPlayerIdSource(nullptr); });
}  // namespace
