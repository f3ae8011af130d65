/*
 * Reduces each box answer to a digest (two counts, the highest sequence, one key per entry) and
 * raises the connect flags as a group when it differs from the digest kept in the object.
 * ScreenTypeFor shares none of that state: it looks up the phase pair in a static table.
 */
#include "monster_room/MaouRoomConnect.h"

#include <algorithm>

#include "api/records/RecordNumbers.h"

namespace Qel::Room {

std::string MaouRoomConnect::EntryKey(const API::ResponseParam::BoxListClass& e) {
    // The favourite flag, and what a growth answer can change while keeping the sequence
    // (an evolution that takes no material changes only the id).
    auto text = [](const std::optional<std::string>& s) { return s.value_or(""); };
    // An absent field adds empty text but keeps its underscore: "12_1_305_40_0_3" without its plus
    // value becomes "12_1_305_40__3".
    return text(e.boxseq) + "_" + text(e.favoriteflg) + "_" + text(e.id) + "_" + text(e.lv) + "_" +
           text(e.plus) + "_" + text(e.skilllv);
}

bool MaouRoomConnect::ConnectFlagUpdate(const BoxDataApiResponse& answer) {
    const int n = answer.GetBoxCount();
    const int m = answer.GetMaxBoxCount();
    std::map<std::string, std::string> record;
    int highest = 0;
    if (answer.boxlist)
        for (const auto& entry : *answer.boxlist) {
            highest = std::max(highest, API::LenientInt(entry.boxseq));
            // Entries without a sequence share the key "", so just the first of them is recorded.
            record.try_emplace(entry.boxseq.value_or(""), EntryKey(entry));
        }
    const bool changed = record != m_pPrevFavorite;
    // A first answer with zero counts and no entries equals the initial members, so it returns
    // false and leaves the flags as they were.
    if (n == m_iPrevBoxNum && m == m_iPrevBoxMaxNum && highest == m_iPrevBoxSeq && !changed)
        return false;
    m_iPrevBoxNum = n;
    m_iPrevBoxMaxNum = m;
    m_iPrevBoxSeq = highest;
    m_pPrevFavorite = std::move(record);
    m_bConnectList.fill(true);
    return true;
}

std::optional<AppLogScreenType> ScreenTypeFor(MaouRoomPhase current, MaouRoomPhase next,
                                              MaouRoomPhase tutorialNext) {
    // Replaced before the None test, so a tutorial that leads to None reports RoomTop.
    if (next == MaouRoomPhase::MaouRoomPhaseTutorial) next = tutorialNext;
    if (next == MaouRoomPhase::None) return AppLogScreenType::RoomTop;
    const int c = static_cast<int>(current);
    struct Row {
        MaouRoomPhase next;
        AppLogScreenType type;
        bool (*inside)(int);
    };
    static const Row rows[] = {
        {MaouRoomPhase::MaouRoomPhaseEdit, AppLogScreenType::RoomParty,
         [](int p) { return p == 10 || (p >= 13 && p <= 20); }},
        {MaouRoomPhase::MaouRoomPhaseComposeMonster, AppLogScreenType::RoomPowerUp,
         [](int p) { return p >= 23 && p <= 32; }},
        {MaouRoomPhase::MaouRoomPhaseEvolveBox, AppLogScreenType::RoomEvolution,
         [](int p) { return p >= 35 && p <= 47; }},
        {MaouRoomPhase::MaouRoomPhaseSkillComposeMonster, AppLogScreenType::RoomTakeover,
         [](int p) { return p >= 50 && p <= 61; }},
        {MaouRoomPhase::MaouRoomPhaseMonsterBook, AppLogScreenType::RoomMonsterbook,
         [](int p) { return p == 65 || (p >= 70 && p <= 72); }},
        {MaouRoomPhase::MaouRoomPhaseHeroBook, AppLogScreenType::RoomHerobook,
         [](int p) { return p >= 69 && p <= 72; }},
        {MaouRoomPhase::MaouRoomPhaseBox, AppLogScreenType::RoomBox,
         [](int p) { return p >= 79 && p <= 91; }},
    };
    // The row of the entered phase decides alone: entering MaouRoomPhaseEdit from 15 gives
    // nothing, from 23 RoomParty. A phase without a row reports nothing.
    for (const Row& row : rows)
        if (row.next == next) return row.inside(c) ? std::nullopt : std::optional{row.type};
    return std::nullopt;
}

}  // namespace Qel::Room
