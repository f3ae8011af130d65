// The decisions of the selection's hero box that do not depend on its widgets: whether a
// new box answer can reuse the cells of the last, how many cells the grid holds and which
// are active, filled or in the disabled colour, the heroes-first order of a new
// box, the visible band of rows and the hold that opens an entry's status sheet.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "domain/BoxEntryModel.h"

namespace Qel {

class DigSelectBox {
public:
    static constexpr int kCellsPerRow = 5;
    static constexpr float kHoldSeconds = 0.5f;

    // What decides whether the cells are reused: count, capacity, the highest box sequence
    // and every entry's box sequence with its favourite flag.
    struct Snapshot {
        int count = -1;
        int capacity = -1;
        int highestSeq = -1;
        std::set<std::string> keys;
        static Snapshot Of(const std::vector<Domain::Box::BoxEntryModel>& entries, int capacity);
        bool operator==(const Snapshot&) const = default;
    };

    // How one cell of the grid shows.
    enum class CellLook { Entry, Disabled, Hidden };

    // The cells the grid holds once the box is built: at least the larger of capacity and
    // count in whole rows, never fewer than it already has, and no more than the capacity
    // when the box is not over-full.
    static int CellCount(int existing, int count, int capacity);
    static CellLook LookOf(int cell, int count, int capacity);
    static bool IsCellActive(int cell, int capacity) { return cell < capacity; }

    // Heroes first, then monsters, then items, each kind in its current order.
    static std::vector<int> HeroesFirstOrder(
        const std::vector<Domain::Box::BoxEntryModel>& entries);

    // A row is active while its first cell's world y lies in the band.
    static bool IsRowActive(float y, float bandTop, float bandBottom) {
        return bandBottom <= y && y <= bandTop;
    }

    // The hold on a cell: pressed, then stepped each frame; a release or a drag ends it.
    class Hold {
    public:
        void OnPress(float frameSeconds) {
            _pressed = true;
            _seconds = frameSeconds;
        }
        void OnRelease() {
            _pressed = false;
            _seconds = 0.f;
        }
        // True once, on the frame the hold passes its time; the hold then ends either way.
        bool Step(float frameSeconds);
        bool IsPressed() const { return _pressed; }

    private:
        bool _pressed = false;
        float _seconds = 0.f;
    };
};

}  // namespace Qel
