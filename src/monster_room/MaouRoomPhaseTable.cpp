/*
 * Keeps one handler slot and one back-action slot for each phase number, next to a fixed table of
 * what the back key does in each phase. Register and RegisterBack first reject a number that
 * cannot take the entry, then go through Claim, which lets the first owner keep the slot. A
 * refused call returns false, leaves the stored entry as it was and adds a line to errors_, so the
 * caller can go on and read all clashes at the end. Find and FindBack return pointers into the
 * table, or null for an empty slot.
 */
#include "monster_room/MaouRoomPhaseTable.h"

#include <fmt/format.h>

namespace Qel::Room {

bool MaouRoomPhaseTable::Claim(MaouRoomPhase phase, const std::string& owner, const char* what,
                               std::optional<std::string>& slot) {
    if (slot) {
        errors_.push_back(fmt::format("{} of phase {} ({}) registered by {} and again by {}", what,
                                      static_cast<int>(phase), PhaseName(phase), *slot, owner));
        return false;
    }
    slot = owner;
    return true;
}

bool MaouRoomPhaseTable::Register(MaouRoomPhase phase, std::string owner, Handler handler,
                                  Input input) {
    if (!IsPhase(phase)) {
        errors_.push_back(fmt::format("{} registered phase {}, which is no phase", owner,
                                      static_cast<int>(phase)));
        return false;
    }
    const auto i = static_cast<size_t>(phase);
    // Claim copies owner into the owner slot, so it has to run before the next line moves owner
    // into the entry.
    if (!Claim(phase, owner, "handler", entryOwners_[i])) return false;
    entries_[i] = Entry{std::move(owner), std::move(handler), input};
    return true;
}

bool MaouRoomPhaseTable::RegisterBack(MaouRoomPhase phase, std::string owner,
                                      std::function<void()> action) {
    // BackRowOf also returns null for a number outside the table, so this test guards the array
    // index below.
    const BackRow* row = BackRowOf(phase);
    if (!row || row->action != BackRow::Action::Forward) {
        errors_.push_back(
            fmt::format("{} registered a back action for phase {}, whose back key "
                        "forwards nowhere",
                        owner, static_cast<int>(phase)));
        return false;
    }
    const auto i = static_cast<size_t>(phase);
    if (!Claim(phase, owner, "back action", backOwners_[i])) return false;
    backs_[i] = std::move(action);
    return true;
}

const MaouRoomPhaseTable::Entry* MaouRoomPhaseTable::Find(MaouRoomPhase phase) const {
    if (!IsPhase(phase)) return nullptr;
    const auto& e = entries_[static_cast<size_t>(phase)];
    return e ? &*e : nullptr;
}

const std::function<void()>* MaouRoomPhaseTable::FindBack(MaouRoomPhase phase) const {
    if (!IsPhase(phase)) return nullptr;
    const auto& b = backs_[static_cast<size_t>(phase)];
    return b ? &b : nullptr;
}

const BackRow* BackRowOf(MaouRoomPhase phase) {
    using A = BackRow::Action;
    // Built once, on the first call; the returned pointers lead into this static array.
    static const std::array<std::optional<BackRow>, kPhaseCount> rows = [] {
        std::array<std::optional<BackRow>, kPhaseCount> r{};
        for (int p : {10, 23, 35, 50, 65, 69, 76, 79})
            r[static_cast<size_t>(p)] = BackRow{A::Close};
        for (int p :
             {13, 15, 16, 20, 24, 26, 27, 37, 39, 43, 47, 51, 55, 56, 70, 71, 72, 81, 85, 91})
            r[static_cast<size_t>(p)] = BackRow{A::Forward};
        // The status sheet plays its own sound when it closes.
        r[12] = BackRow{A::Forward, false};
        // So does the room's dialog.
        r[95] = BackRow{A::Forward, false};
        return r;
    }();
    if (!IsPhase(phase)) return nullptr;
    const auto& row = rows[static_cast<size_t>(phase)];
    return row ? &*row : nullptr;
}

}  // namespace Qel::Room
