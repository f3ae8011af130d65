// How a hero's 14 animations lie on its picture sheets and are played, shared by the hero
// image table and the hero-type table: where each animation lies (info), how it is cut
// and timed (value), the stop picture and the attack effect. Both files hold these
// columns in the same order after their own leading columns.
#pragma once

#include <array>
#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

enum HeroAnimation : int {
    HeroAnimationWait = 0,
    HeroAnimationWalkDown = 1,
    HeroAnimationWalkUp = 2,
    HeroAnimationWalkHorz = 3,
    HeroAnimationAttackDown = 4,
    HeroAnimationAttackHorz = 5,
    HeroAnimationAttackUp = 6,
    HeroAnimationAttackSp = 7,
    HeroAnimationDead = 8,
    HeroAnimationWin = 9,
    HeroAnimationSleep = 10,
    HeroAnimationSleeping = 11,
    HeroAnimationWake = 12,
    HeroAnimationStop = 13,  // a single picture: info only
    HeroAnimationMax = 14,
};

enum HeroAnimationInfo : int {
    HeroAnimationInfoNum = 0,
    HeroAnimationInfoX = 1,
    HeroAnimationInfoY = 2,
    HeroAnimationInfoWidth = 3,
    HeroAnimationInfoHeight = 4,
};

enum HeroAnimationNum : int {
    HeroAnimationNumTotal = 0,
    HeroAnimationNumHorizon = 1,
    HeroAnimationNumVertical = 2,
    HeroAnimationNumFrame = 3,
};

// Where an animation lies on a sheet. Reads five columns from `column` and moves it past them.
struct MasterCsvHeroTypeAnimationInfo {
    static constexpr int kColumnCount = 5;
    MasterCsvHeroTypeAnimationInfo(const MasterCsvRow& row, int& column)
        : no(row.Int(column)),
          posX(row.Int(column + 1)),
          posY(row.Int(column + 2)),
          width(row.Int(column + 3)),
          height(row.Int(column + 4)) {
        column += kColumnCount;
    }
    // A field by HeroAnimationInfo; 0 outside it.
    int Get(int field) const;

    int no;  // sheet number, from 1
    int posX;
    int posY;
    int width;
    int height;
};

// How an animation is cut and played. Reads four columns from `column` and moves it past them.
struct MasterCsvHeroTypeAnimationValue {
    static constexpr int kColumnCount = 4;
    MasterCsvHeroTypeAnimationValue(const MasterCsvRow& row, int& column)
        : totalNum(row.Int(column)),
          horizontalNum(row.Int(column + 1)),
          VerticalNum(row.Int(column + 2)),
          frame(row.Int(column + 3)) {
        column += kColumnCount;
    }
    // A field by HeroAnimationNum; 0 outside it.
    int Get(int field) const;

    int totalNum;
    int horizontalNum;  // pictures per row
    int VerticalNum;    // rows of pictures
    int frame;          // interval between pictures
};

// The animation and effect columns, read in file order from the first of them.
struct MasterCsvHeroAnimationSet {
    static constexpr int kAnimatedCount = 13;  // wait .. wake; stop has no value
    static constexpr int kColumnCount =
        kAnimatedCount * (MasterCsvHeroTypeAnimationInfo::kColumnCount +
                          MasterCsvHeroTypeAnimationValue::kColumnCount) +
        MasterCsvHeroTypeAnimationInfo::kColumnCount +
        2 * MasterCsvHeroTypeAnimationValue::kColumnCount + 6;

    MasterCsvHeroAnimationSet(const MasterCsvRow& row, int column);

    // The info of an animation 0 to 13 (HeroAnimation); nothing outside.
    const MasterCsvHeroTypeAnimationInfo* GetAnimationInfo(int animation) const;
    // The value of an animation 0 to 12; nothing for the stop picture and outside.
    const MasterCsvHeroTypeAnimationValue* GetAnimationValue(int animation) const;

    MasterCsvHeroTypeAnimationInfo waitInfo;
    MasterCsvHeroTypeAnimationValue waitValue;
    MasterCsvHeroTypeAnimationInfo walkDownInfo;
    MasterCsvHeroTypeAnimationValue walkDownValue;
    MasterCsvHeroTypeAnimationInfo walkUpInfo;
    MasterCsvHeroTypeAnimationValue walkUpValue;
    MasterCsvHeroTypeAnimationInfo walkHorizontalInfo;
    MasterCsvHeroTypeAnimationValue walkHorizontalValue;
    MasterCsvHeroTypeAnimationInfo attackDownInfo;
    MasterCsvHeroTypeAnimationValue attackDownValue;
    MasterCsvHeroTypeAnimationInfo attackHorizontalInfo;
    MasterCsvHeroTypeAnimationValue attackHorizontalValue;
    MasterCsvHeroTypeAnimationInfo attackUpInfo;
    MasterCsvHeroTypeAnimationValue attackUpValue;
    MasterCsvHeroTypeAnimationInfo specialAttackInfo;
    MasterCsvHeroTypeAnimationValue specialAttackValue;
    MasterCsvHeroTypeAnimationInfo deadInfo;
    MasterCsvHeroTypeAnimationValue deadValue;
    MasterCsvHeroTypeAnimationInfo winInfo;
    MasterCsvHeroTypeAnimationValue winValue;
    MasterCsvHeroTypeAnimationInfo sleepInfo;
    MasterCsvHeroTypeAnimationValue sleepValue;
    MasterCsvHeroTypeAnimationInfo sleepingInfo;
    MasterCsvHeroTypeAnimationValue sleepingValue;
    MasterCsvHeroTypeAnimationInfo wakeInfo;
    MasterCsvHeroTypeAnimationValue wakeValue;
    MasterCsvHeroTypeAnimationInfo stopInfo;
    MasterCsvHeroTypeAnimationValue attackEffDownValue;
    MasterCsvHeroTypeAnimationValue attackEffHorizontalValue;
    int attackEffDownOffsetX;
    int attackEffDownOffsetY;
    int attackEffHorizontalOffsetX;
    int attackEffHorizontalOffsetY;
    int attackEffDownPlayTiming;
    int attackEffHorizontalPlayTiming;
};

}  // namespace Qel::Data::Master::Csv
