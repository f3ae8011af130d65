// The result screen after the boss or a loss: a plain object the battle controller fills
// with the battle's figures, fades in and steps once a frame. It reports the battle (the
// report kept beside the unsent-result marker until the server has it) and applies the
// answer, then walks the score page (count-ups, rank, experience and power; a touch skips the
// count-ups) and the experience page (the rows' bars, the rank-up dialog; after a loss the
// retry; the rank-up and pick-axe dialogs), then after a won battle the captured-hero page
// (first-time captures revealed one by one, the treasure chests opened), and ends with the
// full-box question.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiKind.h"
#include "api/ApiRetryInfo.h"
#include "api/messages/ShopMessages.h"
#include "battle/result/ResultExpRow.h"
#include "core/sound/SePuzzle.h"
#include "domain/HeroList.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/PickBuyDialogHook.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"

namespace eng::ui {
class ClipPlayer;
class Label;
}  // namespace eng::ui
namespace Qel::Ui::Dialog {
class RecipeReleaseDialog;
}
namespace Qel {
class MenuButton;
class PuzzleMessage;
class MenuInfoManager;
}  // namespace Qel
namespace Qel::Event {
class PuzzleResultEventSpecialView;
}
namespace Qel::API::Response::Common {
struct CommonResultReflectBaseApiResponse;
struct ResultMonsterInfo;
}  // namespace Qel::API::Response::Common
namespace Qel::API::ResponseParam {
struct ResultPlayerInfo;
}
namespace Qel::API::Request::Stage {
struct ResultSendInfo;
struct stage_start_info;
}  // namespace Qel::API::Request::Stage
namespace Qel::API::Response::Stage {
struct StageStartApiResponse;
}
namespace Qel::Puzzle {
class PuzzleBase;
class PuzzleSerializeFieldManager;
}  // namespace Qel::Puzzle

namespace Qel::Battle {

class AxeLevelUpDialog;
class EndlessMain;
class PuzzleResultBase;
class PuzzleResultHeroCatchHeroIcon;

class EndlessResult {
public:
    enum ResultPhase {
        ResultPhaseNone = 0,
        ResultPhaseConnecting = 1,
        ResultPhaseFadeIn = 2,
        ResultPhaseMonsterNum = 3,
        ResultPhaseCombo = 4,
        ResultPhaseScore = 5,
        ResultPhaseTime = 6,
        ResultPhaseRank = 7,
        ResultPhaseEtcExp = 8,
        ResultPhaseBP = 9,
        ResultPhasePage1Wait = 10,
        ResultPhasePage1FadeOut = 11,
        ResultPhaseExpFadeIn = 12,
        ResultPhaseExp = 13,
        ResultPhaseExpLevelUp = 14,
        ResultPhasePage2Wait = 15,
        ResultPhasePage2FadeOut = 16,
        ResultPhasePage2SendInit = 17,
        ResultPhasePage2Tutorial = 18,
        ResultPhasePage4Init = 19,
        ResultPhasePage4Wait = 20,
        ResultPhasePage4RetrySendInit = 21,
        ResultPhasePage4Dialog = 22,
        ResultPhasePage5Init = 23,
        ResultPhasePage5Wait = 24,
        ResultPhaseScoreFadeOut = 25,
        ResultPhaseHeroCatchFadeIn = 26,
        ResultPhaseHeroAnim = 27,
        ResultPhaseHeroCatch = 28,
        ResultPhaseItemAnim = 29,
        ResultPhaseItemWait = 30,
        ResultPhaseHeroCatchTutorialWait = 31,
        ResultPhaseHeroCatchTutorialNext = 32,
        ResultPhaseAchievement = 33,
        ResultPhaseAchievementSendWait = 34,
        ResultPhaseAchievementSendError = 35,
        ResultPhaseAnimation = 36,
        ResultRetryPickErrorDialog = 37,
        ResultRetrySend = 38,
        ResultRetrySendErrorDialog = 39,
        ResultBoxFullMessage = 40,
        ResultBoxFullDialog = 41,
        ResultPhaseError = 42,
        ResultPhaseWait = 43,
    };
    // The reveal of first-time captures on the captured-hero page.
    enum ResultHeroAnimState {
        NewAnimStart = 0,
        NewAnimUpdate = 1,
        RankAnimStart = 2,
        RankAnimUpdate = 3,
        ListCheck = 4,
        UpdateToDialog = 5,
        DialodWait = 6,
        UpdateToEnd = 7,
        Remove = 8,
        RecipeReleaseWait = 9,
        Max = 10,
    };
    // The score page's eight titles.
    enum class ResultText { Monster, Combo, Score, Time, Rank, MonsterExp, Exp, Power, Max };
    // The score page's six value labels and their count-ups.
    enum class ResultItem { Monster, Combo, Score, MonsterExp, Exp, Power, Max };
    static constexpr int kTextNum = static_cast<int>(ResultText::Max);
    static constexpr int kItemNum = static_cast<int>(ResultItem::Max);
    static constexpr int kCountFrames = 30;
    static constexpr int kFadeFrames = 30;
    static constexpr int kPageFadeFrames = 15;
    static constexpr int kRankWait = 10;
    static constexpr float kFadeInAlpha = 0.9995f;
    static constexpr float kTitleScale = 1.125f;
    static constexpr float kAdviceDepth = 700.f;
    static constexpr int kItemSlots = 5;
    static constexpr int kBoxFullTextId = 1237;
    static constexpr const char* kBoxFullCode = "8001";
    static constexpr float kAdviceInterval = 30.f;
    static constexpr const char* kPageButtonCaption = "次へ";
    static constexpr const char* kWonTitle = "ステージクリア";
    static constexpr const char* kLostTitle = "ゲームオーバー";
    static constexpr int kHeroCatchTextId = 257;
    static constexpr int kHeroEscapeTextId = 259;
    // The icon's own clip that reveals a first-time capture and fades its card in and out.
    static constexpr const char* kHeroRevealClip = "ResultHeroCatch";
    static constexpr const char* kTreasureClip = "ResultTreasureNum";

    using SePlayer = std::function<void(SE_PUZZLE)>;
    // Sends the report; the answer comes back through OnResultAnswered. Until the report
    // is installed there is no answer to wait for, and the screen goes straight to its end.
    using ResultSender = std::function<void(EndlessResult& result, bool retry)>;
    using ResultAnswer = API::Response::Common::CommonResultReflectBaseApiResponse;

    EndlessResult(Puzzle::PuzzleBase* board, PuzzleMessage* adviceWindow,
                  Puzzle::PuzzleSerializeFieldManager* registry);
    ~EndlessResult();
    EndlessResult(const EndlessResult&) = delete;
    EndlessResult& operator=(const EndlessResult&) = delete;

    // --- Filled by the controller ---
    void SetStageText();
    void SetTime(float ms);
    void SetRank(int rank, int powerBonus);
    void SetMonsterNum(int n) { SetCountUp(ResultItem::Monster, n); }
    void SetMaxCombo(int n) { SetCountUp(ResultItem::Combo, n); }
    void SetScore(int n);
    // Clears the experience rows before the answer.
    void SetExp(int /*unused*/);
    // The rows from the answer: one per block level; a missing entry leaves its row as it is.
    void SetExp(
        const std::optional<std::vector<API::Response::Common::ResultMonsterInfo>>& monsterlist);
    // The player's row from the answer (a rank rise also fills the rank-up dialog).
    void SetRank(const API::ResponseParam::ResultPlayerInfo& player);
    void SetItem(int use) { _skillUseNum += use; }
    // A won tutorial battle with a script: the main state its answer reports (0: none).
    void SetTutorialReport(int mainState) { _tutorialReportState = mainState; }
    void SetSpawnMonsterNum(int n) { _spawnMonsterNum = n; }
    void SetDeleteNutrientBlockNum(int n) { _deleteNutrientBlockNum = n; }
    // The answer's monster experience, player experience and power gained.
    void SetEtcExp(int monsterExp, int exp, int power);
    // Keeps the report beside the unsent-result marker and hands it to the sender.
    void SendResult(bool retry);
    void SetResultSender(ResultSender sender) { _resultSender = std::move(sender); }
    // The sender a new screen starts with; the client installs ServerReport at start-up.
    static void SetDefaultResultSender(ResultSender sender);
    // Posts the report to the server; the kind's callback applies the answer.
    static ResultSender ServerReport();
    // The report of the last SendResult: its kind (by the battle's event kind) and body.
    API::Controller::ApiKind::No ReportKind() const { return _reportKind; }
    const std::string& ReportBody() const { return _reportBody; }
    static API::Controller::ApiKind::No ReportKindOf(int eventKind);
    // The request's callbacks, one per kind: touch comes back; an answer is applied.
    void EndStageResultReflectApiCallback(API::Response::ResultBase* answer);
    void EndGuerrillaResultReflectApiCallback(API::Response::ResultBase* answer);
    void EndHierarchyResultReflectApiCallback(API::Response::ResultBase* answer);
    // Keeps the answer and applies it (ResultReflectApiCallback).
    void ApplyResultAnswer(const ResultAnswer& answer);
    bool IsConnecting() const { return m_bConnecting; }
    const ResultAnswer* GetResultAnswer() const { return _resultReflectApiResponse.get(); }
    // The answer has been applied (or, after its error dialog, the report was given up).
    void OnResultAnswered();
    void FadeIn(EndlessMain* endlessMain);

    void Process(float elapsedTime);
    void Draw();

    // --- Retry after a loss ---
    // The picks now (picks and bonus picks, the server's rule) and after the stage's cost.
    static int RetryPickNow(uint32_t picks, uint32_t bonusPicks) {
        return static_cast<int>(picks) + static_cast<int>(bonusPicks);
    }
    static std::string RetryPickLeftText(int now, int cost);
    // The restart body of the battle just played.
    static API::Request::Stage::stage_start_info RetryStartInfo();
    static API::Controller::ApiKind::No RetryKindOf(int eventKind);
    // The restart's answer: the next battle prepared, then the page fades out.
    void StartApiCallback(const API::Response::Stage::StageStartApiResponse& answer);

    // --- The pick purchase, opened through the shop's installed dialog ---
    void OpenPickBuyDialog(std::function<void()> onQuote = nullptr);
    PickBuyDialogHandle* GetPickBuyDialog() const { return _pickBuyDialog.get(); }

    // --- Queries ---
    ResultPhase GetPhase() const { return Phase; }
    bool IsHeroUpdate() const { return Phase == ResultPhaseNone; }
    bool IsGotoShop() const { return m_bGotoShop; }
    bool IsGotoMaouRoom() const { return m_bGotoMaouRoom; }
    ShopMenuType GetGotoShopMenuType() const { return m_eGotoShopMenuType; }
    bool IsRetryMode() const { return m_bRetryMode; }
    int GetRank() const { return resultRank; }
    int GetPower() const { return power; }
    int GetPageIndex() const { return m_iPageIndex; }
    int GetScoreMax(ResultItem item) const { return m_pScoreMax[Index(item)]; }
    int EventSpecialPlusScore() const { return _eventSpecialPlusScore; }
    int EventSpecialRateScore() const { return _eventSpecialRateScore; }
    bool IsExistEventSpecialScore() const {
        return _eventSpecialPlusScore > 0 || _eventSpecialRateScore > 0;
    }
    Event::PuzzleResultEventSpecialView* EventSpecialView() const;
    const std::string& StageText() const { return stageText; }
    // The rank-up dialog is due (a rise whose row has finished and was not shown yet).
    bool IsShowLevelUpDialog() const { return m_bShowLevelUpDlg; }
    void DisplayLevelUpDialog();
    // The pick-axe dialog of the experience page (null without one in the scene).
    AxeLevelUpDialog* GetAxeLevelUpDialog() const;
    void DisplayAxeLevelUpDialog();
    // The captured-hero page: the reveal's state, the icons still to reveal, the chests shown.
    ResultHeroAnimState GetHeroAnimState() const { return m_eHeroAnimState; }
    int HeroIconsToReveal() const { return static_cast<int>(m_pHeroIconList.size()); }
    int ShownTreasures() const { return static_cast<int>(m_pTreaAnimList.size()); }
    Ui::Dialog::RecipeReleaseDialog* GetRecipeReleaseDialog() const;
    // A dialog button of the result was chosen.
    bool IsDialogSelected() const { return false; }
    void SetSePlayer(SePlayer player) { _sePlayer = std::move(player); }

    static Domain::Hero::ResultRank ToClearRankEnum(const std::optional<std::string>& text);
    std::string ToClearRankString() const;
    static const char* RankSpriteName(int rank);

    bool m_bEnd = false;

private:
    // No touch from the result's send until its answer, whatever else holds the gate.
    Screen::TouchHold _touchHold{"battle result report"};
    class CountUp;
    static size_t Index(ResultItem item) { return static_cast<size_t>(item); }

    void SetCountUp(ResultItem item, int n);
    void SetEventSpecialScoreUp();
    void PlaySe(SE_PUZZLE se);
    void SetPhase(ResultPhase phase) { Phase = phase; }
    // Steps a count-up phase: the label follows, the count sound plays each frame, the stop
    // sound on the frame it ends. True on that frame.
    bool StepCount(CountUp& count, eng::ui::Label* label);
    void ArmFade(float from, float to, int frames);
    bool StepFade();

    enum class PuzzleResultPage { Score, Exp, HeroCatch };
    // The page's button shown and polled; true once chosen (or when the page has none).
    bool PageButtonSelected(MenuButton* button);
    // The page fade steps and the page's panel follows; true at its end.
    bool StepPageFade(PuzzleResultPage page);
    void ProcFadeIn();
    // The end: a full box first asks whether to enlarge it or make room.
    void ProcAchievementSendWait();
    void ProcBoxFullDialog();
    void EndResult();
    // A touch during the score page's first count-ups shows every final figure at once.
    void ProcessSkip();
    void ProcEtcExp();
    void ProcPage1Wait();
    // The title bar's won or lost line; null when the layout has none.
    eng::ui::Label* TitleLabel() const;
    void ProcPage1FadeOut();
    void ProcExpFadeIn();
    void ProcExp();
    void ProcPage2Wait();
    // The battle tutorial's holds on the level-up and captured-hero pages.
    void ProcPage2Tutorial();
    void ProcHeroCatchTutorialWait();
    void ProcHeroCatchTutorialNext();
    void OfferRetry();
    void UpdateRetryPickText();
    bool CanRetry() const;
    void SendDungeonStart();
    // A row's second stage begins: the new level highlighted and its up icon shown.
    void BeginMonsterSecondStage(int row);
    void BeginPlayerSecondStage();
    void ShowExpRow(int row);
    void ShowPlayerRow();
    void FadeUpIcons();
    void ProcScoreFadeOut();
    // The captured-hero page.
    void _SetCatchHeroInfo();
    void SetWindowSize(int n);
    void SetHeroData(int n);
    void _SetCatchHeroRankInfo(PuzzleResultHeroCatchHeroIcon& icon, int index, bool isNew);
    void SetTreasureInfo();
    void _StartItemAnim();
    void ProcHeroCatchFadeIn();
    void ProcHeroAnim();
    void ProcHeroCatch();
    void ProcItemAnim();
    void ProcItemWait();
    void BeginHeroCatchAdvice(int textId, SE_PUZZLE se);
    void MakeRecipeReleaseDialog(const ResultAnswer& answer);
    bool AnyTouch() const;
    bool AdviceOnFullPage() const;
    void ShowEventSpecialLine();
    API::Request::Stage::ResultSendInfo MakeResultSendInfo() const;
    void EndResultReflectApiCallback(API::Response::ResultBase* answer);
    // The report's answer, or null after the error dialog showed.
    void OnResultReflectAnswer(const ResultAnswer* answer);
    void ResultReflectApiCallback();
    void UpdateHeroCatch(const ResultAnswer& answer);
    void SendPuzzleResultLog(const ResultAnswer& answer);

    Puzzle::PuzzleBase* m_pPuzzleBase;
    PuzzleMessage* wnd;
    Puzzle::PuzzleSerializeFieldManager* _registry;
    PuzzleResultBase* _base = nullptr;
    MenuInfoManager* m_pMenuInfoMng = nullptr;
    EndlessMain* parent = nullptr;

    ResultPhase Phase = ResultPhaseNone;
    ResultPhase PrevPhase = ResultPhaseNone;
    ResultPhase NextPhase = ResultPhaseNone;
    bool bDraw = false;
    int wait = 0;
    int m_iPageIndex = 0;
    std::string stageText;
    int resultRank = Domain::Hero::ResultRank_Z;
    int power = 0;
    float timeMax = 0;
    std::array<int, kItemNum> m_pScoreMax{};
    std::array<std::unique_ptr<CountUp>, kItemNum> m_pScoreAnim;
    std::unique_ptr<CountUp> timeAnim;
    std::unique_ptr<AnimationProc> alphaAnim, maskAnim;
    int _eventSpecialPlusScore = 0;
    int _eventSpecialRateScore = 0;
    eng::Ref<Event::PuzzleResultEventSpecialView> _resultEventSpecialView;
    int _skillUseNum = 0;
    int _tutorialReportState = 0;
    int _spawnMonsterNum = 0;
    int _deleteNutrientBlockNum = 0;
    bool m_bGotoShop = false;
    bool m_bGotoMaouRoom = false;
    bool m_bRetryMode = false;
    ShopMenuType m_eGotoShopMenuType = ShopMenuType::None;
    bool _scoreButtonBound = false;
    std::unique_ptr<PickBuyDialogHandle> _pickBuyDialog;
    ResultSender _resultSender;
    SePlayer _sePlayer;
    bool m_bConnecting = false;
    API::Controller::ApiKind::No _reportKind = API::Controller::ApiKind::No::None;
    std::string _reportBody;
    std::unique_ptr<ResultAnswer> _resultReflectApiResponse;
    // The experience page's rows, their plans and the up icons' shared fade.
    std::array<ResultExpRow, 5> expAnim;
    std::array<std::optional<ExpRowPlan>, 5> expPlan;
    std::array<int, 5> m_pMonsterMaxLevel{};
    std::array<std::string, 5> expNextPower;
    ResultExpRow powerExpAnim;
    std::optional<ExpRowPlan> powerPlan;
    int64_t powerExpMaxValue = ResultExpRow::kPrimeMax;
    ResultExpRow upIconAnim;
    bool m_bShowLevelUpDlg = false;
    bool mSkip = false;
    // The captured-hero page.
    ResultHeroAnimState m_eHeroAnimState = NewAnimStart;
    std::vector<eng::Ref<PuzzleResultHeroCatchHeroIcon>> m_pHeroIconList;
    eng::Ref<eng::ui::ClipPlayer> m_pPlayingAnim;
    float m_fHeroDialogWaitTime = 0.f;
    std::vector<eng::Ref<eng::ui::ClipPlayer>> m_pTreaAnimList;
    std::vector<std::string> m_pTreaAnimStrList;
    bool m_pTreaAnimPlay = false;
    int _catchHeroNum = 0;
    eng::Ref<Ui::Dialog::RecipeReleaseDialog> _recipeReleaseDialog;
    bool _isTutorialResultMonsterHeroCatchNextEnabled = true;
    // What a request's callback holds: it reads null once the screen has gone.
    std::shared_ptr<EndlessResult*> _self;

#ifdef QEL_DEBUG_TOOLS
public:
    // The debug stage clear: the same report without a battle, no marker, no screen.
    static std::string DebugNormalResultBody();
    static bool DebugNormalSendResult(API::Controller::ApiCallback callback);
#endif
};

}  // namespace Qel::Battle
