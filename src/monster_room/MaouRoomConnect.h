// Whether the room's screens download their data again: seven connect flags, set together
// whenever a box answer differs from the one they were last set from; and which screen a
// phase change reports to the analytics log.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "api/messages/BoxMessages.h"
#include "core/notifications/AppLogManager.h"
#include "title_home/home/HomePanels.h"

namespace Qel::Room {

enum class ConnectData : int {
    BoxUpdate = 0,
    Party = 1,
    Evolve = 2,
    SkillCompose = 3,
    MonsterBook = 4,
    HeroBook = 5,
    NewRecipeBook = 6,
    Max = 7,
};

class MaouRoomConnect {
public:
    using BoxDataApiResponse = API::Response::Box::BoxDataApiResponse;

    // All flags set: a new room downloads everything once.
    MaouRoomConnect() { m_bConnectList.fill(true); }

    // Compares answer with the remembered one; when they differ, remembers it and sets every
    // flag. True when the flags were set.
    bool ConnectFlagUpdate(const BoxDataApiResponse& answer);

    bool Get(ConnectData flag) const { return m_bConnectList[static_cast<size_t>(flag)]; }
    void Set(ConnectData flag, bool value) { m_bConnectList[static_cast<size_t>(flag)] = value; }
    bool GetBoxUpdate() const { return Get(ConnectData::BoxUpdate); }

    // The key of one entry: a change of any of its parts is a changed box.
    static std::string EntryKey(const API::ResponseParam::BoxListClass& entry);

private:
    std::array<bool, static_cast<size_t>(ConnectData::Max)> m_bConnectList{};
    int m_iPrevBoxNum = 0;
    int m_iPrevBoxMaxNum = 0;
    int m_iPrevBoxSeq = 0;
    // Box sequence text → the entry's key; the first entry of a sequence counts.
    std::map<std::string, std::string> m_pPrevFavorite;
};

// The screen that entering next reports while the room is in current (tutorialNext stands
// for MaouRoomPhaseTutorial); nothing when the move stays inside one screen.
std::optional<AppLogScreenType> ScreenTypeFor(MaouRoomPhase current, MaouRoomPhase next,
                                              MaouRoomPhase tutorialNext);

}  // namespace Qel::Room
