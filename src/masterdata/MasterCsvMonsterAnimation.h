// The sprite-sheet layout of a monster's six animations, shared column for column by the
// monster-type table (built-in textures) and the monster image table (downloaded sheets).
// The file order of the groups differs from the enumeration: walking down comes before
// walking sideways on disk, so groups are always reached by animation, never by position.
#pragma once


#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

enum MonsterAnimation : int {
    MonsterAnimationAttackUp = 0,
    MonsterAnimationAttackLR = 1,
    MonsterAnimationDead = 2,
    MonsterAnimationWalkUp = 3,
    MonsterAnimationWalkLR = 4,
    MonsterAnimationWalkDown = 5,
    MonsterAnimationAll = 6,  // drawn from the attacking-upwards group
};

// One animation: eight int columns from a starting column.
struct MasterCsvMonsterAnimationGroup {
    static constexpr int kColumnCount = 8;
    MasterCsvMonsterAnimationGroup(const MasterCsvRow& row, int column)
        : No(row.Int(column)),
          PosX(row.Int(column + 1)),
          PosY(row.Int(column + 2)),
          Width(row.Int(column + 3)),
          Height(row.Int(column + 4)),
          TotalNum(row.Int(column + 5)),
          NumH(row.Int(column + 6)),
          NumV(row.Int(column + 7)) {}

    // A grid with no cells across or down cannot be cut into frames; such an animation is
    // skipped rather than divided by zero.
    bool IsDrawable() const { return NumH > 0 && NumV > 0; }
    // One frame's size in pixels (integer division); 0 when the animation is not drawable.
    int FrameWidth() const { return IsDrawable() ? Width / NumH : 0; }
    int FrameHeight() const { return IsDrawable() ? Height / NumV : 0; }

    int No;    // sheet number, from 1
    int PosX;  // start of the animation's area on the sheet, pixels
    int PosY;
    int Width;  // size of the whole area, pixels
    int Height;
    int TotalNum;  // frames of the animation
    int NumH;      // frames in one row of the area
    int NumV;      // rows of frames
};

// The six groups in file order, from the first layout column of the line.
struct MasterCsvMonsterAnimationLayout {
    static constexpr int kColumnCount = 6 * MasterCsvMonsterAnimationGroup::kColumnCount;
    MasterCsvMonsterAnimationLayout(const MasterCsvRow& row, int column)
        : attackVertical(row, column),
          attackHorizontal(row, column + 8),
          dead(row, column + 16),
          walkUp(row, column + 24),
          walkDown(row, column + 32),
          walkHorizontal(row, column + 40) {}

    // The group of an animation; MonsterAnimationAll uses the attacking-upwards group.
    // Nothing for a value outside the enumeration.
    const MasterCsvMonsterAnimationGroup* GetAnimation(int animation) const;
    // The highest sheet number over the six groups, i.e. how many sheets make up the full
    // set; 0 when no group names a sheet.
    int GetMaxSheetNo() const;

    MasterCsvMonsterAnimationGroup attackVertical;    // MonsterAnimationAttackUp
    MasterCsvMonsterAnimationGroup attackHorizontal;  // MonsterAnimationAttackLR
    MasterCsvMonsterAnimationGroup dead;              // MonsterAnimationDead
    MasterCsvMonsterAnimationGroup walkUp;            // MonsterAnimationWalkUp
    MasterCsvMonsterAnimationGroup walkDown;          // MonsterAnimationWalkDown
    MasterCsvMonsterAnimationGroup walkHorizontal;    // MonsterAnimationWalkLR
};

inline const MasterCsvMonsterAnimationGroup* MasterCsvMonsterAnimationLayout::GetAnimation(
    int animation) const {
    switch (animation) {
        case MonsterAnimationAttackUp:
        case MonsterAnimationAll:
            return &attackVertical;
        case MonsterAnimationAttackLR:
            return &attackHorizontal;
        case MonsterAnimationDead:
            return &dead;
        case MonsterAnimationWalkUp:
            return &walkUp;
        case MonsterAnimationWalkLR:
            return &walkHorizontal;
        case MonsterAnimationWalkDown:
            return &walkDown;
        default:
            return nullptr;
    }
}

inline int MasterCsvMonsterAnimationLayout::GetMaxSheetNo() const {
    int most = 0;
    for (const auto* g :
         {&attackVertical, &attackHorizontal, &dead, &walkUp, &walkDown, &walkHorizontal})
        if (g->No > most) most = g->No;
    return most;
}

}  // namespace Qel::Data::Master::Csv
