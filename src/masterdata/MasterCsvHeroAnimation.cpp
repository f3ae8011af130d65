/*
 * Turns one run of CSV columns into a hero's animation set and lets callers pick parts of it by
 * number. The constructor passes its own copy of `column` by reference from member to member, so
 * each one starts where the last stopped. With a start of 2, waitInfo takes columns 2 to 6,
 * waitValue 7 to 10 and walkDownInfo begins at 11; the six plain integers at the end take 132 to
 * 137. The lookups then map an animation number to a member, and Get maps a field number to one
 * integer inside it.
 */
#include "masterdata/MasterCsvHeroAnimation.h"

namespace Qel::Data::Master::Csv {

// The field arrives as a plain int, so any number may be passed. For example, 3 gives width, the
// fourth of the five columns read. The 0 for an unknown field looks the same as a column that
// holds 0.
int MasterCsvHeroTypeAnimationInfo::Get(int field) const {
    switch (field) {
        case HeroAnimationInfoNum:
            return no;
        case HeroAnimationInfoX:
            return posX;
        case HeroAnimationInfoY:
            return posY;
        case HeroAnimationInfoWidth:
            return width;
        case HeroAnimationInfoHeight:
            return height;
        default:
            return 0;
    }
}

// The field numbers overlap those of the info: 3 is the frame interval here but the width there,
// so the two enums must not be mixed.
int MasterCsvHeroTypeAnimationValue::Get(int field) const {
    switch (field) {
        case HeroAnimationNumTotal:
            return totalNum;
        case HeroAnimationNumHorizon:
            return horizontalNum;
        case HeroAnimationNumVertical:
            return VerticalNum;
        case HeroAnimationNumFrame:
            return frame;
        default:
            return 0;
    }
}

// Members are initialised in declaration order, which is the file's column order; each
// info and value moves `column` past its own columns.
MasterCsvHeroAnimationSet::MasterCsvHeroAnimationSet(const MasterCsvRow& row, int column)
    : waitInfo(row, column),
      waitValue(row, column),
      walkDownInfo(row, column),
      walkDownValue(row, column),
      walkUpInfo(row, column),
      walkUpValue(row, column),
      walkHorizontalInfo(row, column),
      walkHorizontalValue(row, column),
      attackDownInfo(row, column),
      attackDownValue(row, column),
      attackHorizontalInfo(row, column),
      attackHorizontalValue(row, column),
      attackUpInfo(row, column),
      attackUpValue(row, column),
      specialAttackInfo(row, column),
      specialAttackValue(row, column),
      deadInfo(row, column),
      deadValue(row, column),
      winInfo(row, column),
      winValue(row, column),
      sleepInfo(row, column),
      sleepValue(row, column),
      sleepingInfo(row, column),
      sleepingValue(row, column),
      wakeInfo(row, column),
      wakeValue(row, column),
      stopInfo(row, column),
      attackEffDownValue(row, column),
      attackEffHorizontalValue(row, column),
      attackEffDownOffsetX(row.Int(column)),
      attackEffDownOffsetY(row.Int(column + 1)),
      attackEffHorizontalOffsetX(row.Int(column + 2)),
      attackEffHorizontalOffsetY(row.Int(column + 3)),
      attackEffDownPlayTiming(row.Int(column + 4)),
      attackEffHorizontalPlayTiming(row.Int(column + 5)) {}

const MasterCsvHeroTypeAnimationInfo* MasterCsvHeroAnimationSet::GetAnimationInfo(
    int animation) const {
    // The position in this list is the HeroAnimation number, so the order must follow that enum.
    // Two swapped entries would still compile, as they have the same type, and would return the
    // wrong animation. An entry left out would leave a null member pointer at the end of the
    // array.
    static constexpr std::array<MasterCsvHeroTypeAnimationInfo MasterCsvHeroAnimationSet::*, 14>
        kInfos{
            &MasterCsvHeroAnimationSet::waitInfo,
            &MasterCsvHeroAnimationSet::walkDownInfo,
            &MasterCsvHeroAnimationSet::walkUpInfo,
            &MasterCsvHeroAnimationSet::walkHorizontalInfo,
            &MasterCsvHeroAnimationSet::attackDownInfo,
            &MasterCsvHeroAnimationSet::attackHorizontalInfo,
            &MasterCsvHeroAnimationSet::attackUpInfo,
            &MasterCsvHeroAnimationSet::specialAttackInfo,
            &MasterCsvHeroAnimationSet::deadInfo,
            &MasterCsvHeroAnimationSet::winInfo,
            &MasterCsvHeroAnimationSet::sleepInfo,
            &MasterCsvHeroAnimationSet::sleepingInfo,
            &MasterCsvHeroAnimationSet::wakeInfo,
            &MasterCsvHeroAnimationSet::stopInfo,
        };
    // The range is checked before the number becomes an unsigned index, so -1 gives a null pointer
    // instead of a huge index.
    if (animation < 0 || animation >= HeroAnimationMax) return nullptr;
    // Animation 6 picks attackUpInfo. The result points into this set, so it is valid only while
    // the set lives.
    return &(this->*kInfos[static_cast<size_t>(animation)]);
}

const MasterCsvHeroTypeAnimationValue* MasterCsvHeroAnimationSet::GetAnimationValue(
    int animation) const {
    // Same order as the info list but one entry shorter, since the stop picture, number 13, has no
    // cutting or timing columns.
    static constexpr std::array<MasterCsvHeroTypeAnimationValue MasterCsvHeroAnimationSet::*,
                                kAnimatedCount>
        kValues{
            &MasterCsvHeroAnimationSet::waitValue,
            &MasterCsvHeroAnimationSet::walkDownValue,
            &MasterCsvHeroAnimationSet::walkUpValue,
            &MasterCsvHeroAnimationSet::walkHorizontalValue,
            &MasterCsvHeroAnimationSet::attackDownValue,
            &MasterCsvHeroAnimationSet::attackHorizontalValue,
            &MasterCsvHeroAnimationSet::attackUpValue,
            &MasterCsvHeroAnimationSet::specialAttackValue,
            &MasterCsvHeroAnimationSet::deadValue,
            &MasterCsvHeroAnimationSet::winValue,
            &MasterCsvHeroAnimationSet::sleepValue,
            &MasterCsvHeroAnimationSet::sleepingValue,
            &MasterCsvHeroAnimationSet::wakeValue,
        };
    // 13 passes the info lookup but is refused here, so callers must test this result for null
    // even when they already hold an info.
    if (animation < 0 || animation >= kAnimatedCount) return nullptr;
    return &(this->*kValues[static_cast<size_t>(animation)]);
}

}  // namespace Qel::Data::Master::Csv
