// Every preference key the game uses. Identity keys carry the server type, so two server
// environments never share an identity; player marks carry the player id, so two accounts on
// one device never share marks. Numbers are plain decimal digits ("-" for negatives).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Qel {

class LocalStorageKeys {
public:
    LocalStorageKeys() = delete;

    // Where the player id comes from: GlobalVariable's saved player id ("" before the first
    // login) unless a test installs its own. nullptr restores the default.
    static void SetPlayerIdSource(std::function<std::string()> source);
    static std::string PlayerId();

#if defined(QEL_DEBUG_TOOLS)
    // The server override: a release build neither reads nor holds these keys.
    static std::string GetDebugMenuAppConfigKey() { return "debugMenuAppConfigKey"; }
    static std::string GetDebugMenuAppConfigSettingKey() { return "debugMenuAppConfigSettingKey"; }
#endif
    static std::string GetUIDKey();
    static std::string GetGUIDKey();
    // A GUID made for a registration, kept from before "regist" is sent until a login with it
    // succeeds, so a lost answer or a killed process registers the same account again.
    static std::string GetRegistGUIDKey();
    static std::string GetFirstRewardKey() { return "firstReward"; }

    static std::string GetStageClearKey(int worldID, int dungeonID, int stageID,
                                        std::string_view dataKind);
    static std::string GetEventStageClearKey(int eventId, int dungeonId);
    static std::string GetMonsterCutInEffKey(int monsterID, std::string_view dataKind);
    // A prefix of its own and a separator before the data kind: sharing the monster key's
    // prefix let a hero's mark suppress a monster's first cut-in and the reverse.
    static std::string GetHeroCutInEffKey(int heroID, bool isAttack, std::string_view dataKind);
    static std::string GetMineTutorialProgressKey();
    static std::string GetPuzzleGameEnd();
    // Beside the unsent-result marker: the request body of that result, so a report whose
    // send failed can be sent again instead of being lost with the bare marker.
    static std::string GetPuzzleGameEndBody();
    // And the request kind that body goes with.
    static std::string GetPuzzleGameEndKind();
    static std::string GetDaruzuveStageClear();
};

}  // namespace Qel
