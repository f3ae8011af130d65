// The campaign stage table the stage-selection tests load: one stage, 1-1-1, whose boss is
// hero 19 and whose first clear pays a pick.
#pragma once

namespace qeltest {

inline constexpr const char* kStageHeader =
    "landId,dungeonId,stageId,name,encounterHeroIdText,bossHeroId,heroEncounterRate,heroGetRate,"
    "bossHeroGetRate,cost,monsterExp,godExp,powerBase,axeLevel,firstReward,rankScoreC,rankScoreB,"
    "rankScoreA,rankScoreS,rankScoreSS,blockType,bgId,heroStartTextId,gameoverTextId,"
    "bossHeroStartTextId,bossHeroDeadTextId,createTime,updateTime";
inline constexpr const char* kStageRow =
    "1,1,1,s1,1|2|19,19,30,10|10|5,0.05,2,50,10,20,1,5_1_1,1000,2000,3000,4000,6000,,1,A,B,C,D,"
    "2026/04/01 12:00:00,2026/04/01 12:00:00";

}  // namespace qeltest
