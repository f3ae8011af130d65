// The scripts of the guided lessons: for each main tutorial state a numbered list of steps,
// each a list of operations the playing scene carries out and a wait before the next step.
// The manager walks one script a step at a time, one step ahead, and keeps a resume point
// in the preference store so a lesson survives scene changes and restarts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CSVReader.h"
#include "core/Singleton.h"

namespace Qel {

enum class MainTutorialState : int;

enum class TutorialOperationType : int {
    None = 0,
    // Battle.
    AllBlock = 1,
    BlockTouch = 2,
    BlockSlide = 3,
    HeroMove = 4,
    HeroAttack = 5,
    WaitTime = 6,
    BlockShake = 7,
    MonsterAttack = 8,
    OjamaBlock = 9,
    MaouAdvice = 10,
    BlockTouchGuide = 11,
    BlockSlideGuid = 12,
    MeterGuide = 13,
    HeroHpGuide = 14,
    TipsDisplay = 15,
    MonsterSkillAvailable = 16,
    MonsterSkillGuide = 17,
    WaitNextHero = 18,
    HeroAttackGuide = 19,
    FeverGaugeMAx = 20,
    FeverGaugeGuide = 21,
    FeverLock = 22,
    DropBlockAll = 23,
    ResultMonsterLevelUpWait = 24,
    ResultMonsterLevelUpNext = 25,
    ResultHeroCatchWait = 26,
    ResultHeroCatchNext = 27,
    // Menu scenes.
    BeginMaouMessage = 101,
    WaitingMaouMessageEnd = 102,
    MoveMaouMessageWindow = 103,
    GuideMiningSelect = 109,
    WaitingHeroPartySelect = 110,
    GuideHeroPartySelect = 111,
    WaitingHeroSelect = 112,
    GuideMiningStartButton = 113,
    WaitingMiningStart = 114,
    GuideShorteningButton = 115,
    WaitingShopList = 116,
    GuideShopItem = 117,
    WaitingMiningMain = 118,
    GuideMiningFinishButton = 119,
    WaitingMiningResult = 120,
    SetTouchableInMiningAnimationFinish = 121,
    GuideHeroSelect = 122,
    WaitingSetHeroListMax = 123,
    SetMiningRequiredHeroCount = 124,
    SaveProgress = 125,
    WaitingMiningEndAtOnce = 126,
    SetAllMiningSelectDisabled = 127,
    SetAllHeroPartySelectDisabled = 128,
    GuideFooterMenuButton = 130,
    WaitingPushFooterMenuButton = 131,
    PushedFooterMenuButton = 132,
    NextMainMenuProgress = 133,
    WaitingMaouRoomMenuList = 140,
    SetAllMaouRoomMenuListDisabled = 141,
    GuidMaouRoomMenuList = 142,
    SetAllBoxObjDataDisabled = 145,
    GuideBoxObjData = 146,
    WaitingComposeBox = 150,
    WaitinigComposeSelectBase = 151,
    SetAllComposeSelectBaseDisabled = 152,
    GuideComposeSelectBaseBulkAddButton = 153,
    GuideComposeStartButton = 154,
    WaitinigComposeSelectBait = 155,
    SetAllComposeSelectBaitButtonDisabled = 156,
    WaitingComposeSelectCheckBaitCount = 157,
    GuideComposeSelectBaitDecisionButton = 158,
    WaitingComposeAnimationResult = 159,
    WaitinigEvolveBox = 160,
    WaitingEvolveSelect = 161,
    SetAllEvolveSelectDisabled = 162,
    GuideEvolveSelectButton = 163,
    WaitingEvolveCheck = 164,
    SetAllEvolveCheckDisabled = 165,
    GuideEvolveCheckStartButton = 166,
    WaitingEvolveAnimationResult = 167,
    WaitingEndEvolveExec = 168,
    WaitingEndComposeExec = 169,
    WaitingRecipeBook = 170,
    WaitingRecipeNotCapturedHeroDetail = 171,
    WaitingGacha = 180,
    SetAllGachaDisabled = 181,
    GuideGachaButton = 182,
    WaitingEndGachaExec = 183,
    WaitingGachaAnimationResult = 184,
    // Stage selection and the end of the main tutorial.
    DungeonMaouAdvice = 201,
    DungeonWorldGuide = 202,
    DungeonSelectGuide = 203,
    DungeonStageGuide = 204,
    DungeonGoPuzzle = 205,
    DungeonGuideFooterMenuButton = 206,
    OpenCompleteWindow = 997,
    WaitingCloseCompleteWindow = 998,
    TutorialAllEnd = 999,
};

// One operation of a step.
struct TutorialProgressData {
    TutorialOperationType OperationType = TutorialOperationType::None;
    std::vector<int32_t> Params;

    TutorialProgressData() = default;
    // The entry's numbers, the code first.
    explicit TutorialProgressData(const std::vector<int32_t>& numbers);
    // An entry such as "2_3_4_1" (empty pieces dropped); nothing when a piece is no number.
    static std::optional<TutorialProgressData> Parse(std::string_view entry);

    bool operator==(const TutorialProgressData&) const = default;
};

// The step table, checked whole when it is read: a row with a malformed number is logged
// and left out, so a bad row ends its script there instead of stopping the scene later.
class TutorialProgressManagementResource {
public:
    static constexpr std::string_view kPath = "data/CSV/m_tutorial_progress_management";

    struct Step {
        int state = 0;
        int progress = 0;
        std::vector<TutorialProgressData> operations;
        int wait = 0;
    };

    // The built-in table; false when it is missing.
    bool Read();
    // A table text with its header line.
    void ReadText(std::string_view text);
    // The first row of that state and step, or null.
    const Step* Get(int tutorialState, int progress) const;
    size_t StepCount() const { return steps_.size(); }

private:
    void Build();

    CSVReader csv;
    std::vector<Step> steps_;
};

class TutorialProgressManager : public Library::Singleton<TutorialProgressManager> {
public:
    static constexpr int col_state = 0;
    static constexpr int col_progress = 1;
    static constexpr int col_operationParam = 2;
    static constexpr int col_nextProgressWait = 3;

    using Operations = std::vector<TutorialProgressData>;

    TutorialProgressManager() = default;

    int Progress() const { return _progress; }
    // Reads the table afresh and starts the script of state at step 1.
    void Initialize(MainTutorialState state);
    // The operations of the next step; nothing once the script is exhausted.
    std::optional<Operations> GetProgressDatas();
    void NextProgress() { ++_progress; }
    float GetProgressWait() const { return static_cast<float>(_progressWait); }
    bool IsExistData() const { return _progressManagementResource.has_value() && !_isEndProgress; }
    void SetProgress(int progress) { _progress = progress; }

    // Stores (tutorialState + 1) * 1000 + the step being played + addProgress. The step
    // counter is left alone, so the step after a save point is delivered only once.
    void SaveTutorialProgress(MainTutorialState tutorialState, int addProgress);
    // The value SaveTutorialProgress would store now.
    int SaveValue(MainTutorialState tutorialState, int addProgress) const;
    static int LoadTutorialProgress();
    static int GetSavedTutorialState(int savedValue) { return savedValue / 1000; }
    static int GetSavedTutorialProgress(int savedValue) { return savedValue % 1000; }

    // Tests and tools: a table text used by Initialize in place of the built-in one.
    void SetTableTextForTests(std::optional<std::string> text) { tableText_ = std::move(text); }

private:
    // False (and the script ends) when the step has no row.
    bool Fetch(Operations& list, int& wait, int step);

    std::optional<TutorialProgressManagementResource> _progressManagementResource;
    int _tutorialState = 0;
    int _progress = 1;
    Operations _progressDatas;
    Operations _nextProgressDatas;
    int _progressWait = 0;
    int _nextProgressWait = 0;
    bool _isEndProgress = false;
    std::optional<std::string> tableText_;
};

}  // namespace Qel
