/*
 * Shows a battle's result as a chain of pages and reports it to the server. The setters load the
 * battle's figures into counts and row plans; SendResult then keeps the report, sends it and holds
 * the screen in the connecting phase until the answer is in. ResultReflectApiCallback lays the
 * answer's figures over the battle's own. FadeIn may come before or after the answer, and the
 * later of the two starts the fade. From there Process steps the current Phase, and a step arms
 * the next fade before it changes the phase. Server callbacks reach the screen through the weak
 * _self, so a late answer is dropped.
 */
#include "battle/result/EndlessResult.h"

#include <fmt/format.h>

#include <cmath>

#include "api/ApiController.h"
#include "api/ResultBase.h"
#include "api/StoredResultReport.h"
#include "api/messages/MessageGetters.h"
#include "api/messages/StageMessages.h"
#include "battle/controller/EndlessMain.h"
#include "battle/result/AxeLevelUpDialog.h"
#include "battle/result/PuzzleResultBase.h"
#include "core/ConvertClass.h"
#include "core/FoodItemClass.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/notifications/AppLogManager.h"
#include "core/notifications/AttributionManager.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/sound/SoundManager.h"
#include "domain/EventKind.h"
#include "domain/EventSpecialUtility.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterEntity.h"
#include "domain/StageUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "events/special/PuzzleResultEventSpecialView.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvManager.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/scene/PuzzleTask.h"
#include "ui/LevelUpDialog.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/SpriteClass.h"
#include "ui/TutorialManager.h"

namespace Qel::Battle {

using API::Controller::ApiController;
using API::Controller::ApiKind;
using API::Request::Stage::CatchHeroInfo;
using API::Request::Stage::ResultSendInfo;
using Domain::Hero::ResultRank;

// A count from 0 to a target over a fixed number of frames; it has ended on the frame the
// target is reached.
class EndlessResult::CountUp {
public:
    // Arming with 0 gives a count that nobody sets a valid run: it still takes kCountFrames frames
    // and shows 0 throughout, so its phase ends like the others.
    CountUp() : anim_(2, false, 0) { Arm(0); }
    void Arm(int target) {
        // The first key holds 0 for kCountFrames frames and the second holds the target for none.
        // Reaching the second key therefore means the target is on show, which is what IsEnd
        // tests.
        anim_.SetFrame(0, 0, kCountFrames);
        anim_.SetFrame(1, target, 0);
        anim_.Reset();
    }
    void Process() { anim_.Process(); }
    // Steps the animation to its end instead of writing the target directly, so Value() and
    // IsEnd() agree afterwards just as they do after a normal run.
    void Finish() {
        while (!IsEnd()) anim_.Process();
    }
    // Index 1 is the last key Arm sets. Testing it as well as the animation's own end flag lets
    // the caller move on in the frame that shows the target.
    bool IsEnd() const { return anim_.IsEndAnimation() || anim_.GetFrameIndex() >= 1; }
    int Value() const { return anim_.GetNowValue(); }

private:
    IntAnimation anim_;
};

namespace {

Domain::Core::GlobalData& ResultGlobals() {
    return Domain::Core::GlobalData::Instance();
}

// Null is ignored here and in the helpers below, because a page's references may be empty; callers
// pass Get() straight in without checking.
void SetAlpha(eng::ui::Widget* widget, float alpha) {
    if (widget) widget->SetAlpha(alpha);
}
void SetAlpha(eng::ui::Panel* panel, float alpha) {
    if (panel) panel->SetAlpha(alpha);
}
void SetText(eng::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
// The scale goes on the owning object's x and y and leaves z at 1; the widget's own size is not
// changed.
void SetScale(eng::ui::Widget* widget, float scale) {
    if (widget) widget->Owner().SetLocalScale({scale, scale, 1.f});
}
void ShowOwner(eng::Component* component, bool active) {
    if (component) component->Owner().SetActive(active);
}

// Fades at the end of a segment read as done: the last key's value is reached.
bool FadeEnded(const AnimationProc& anim) {
    return anim.IsEndAnimation() || anim.GetFrameIndex() >= 1;
}

// Two keys: the first runs from one value to the other over the given frames, the second holds the
// end value for none. FadeEnded relies on this layout when it takes index 1 as done, so a third
// key would break it.
void ArmProc(AnimationProc& anim, float from, float to, int frames) {
    anim.SetFrame(0, from, frames);
    anim.SetFrame(1, to, 0);
    anim.Reset();
}

// Null when there is no hero entity or it has no list. Callers must check, and they treat null as
// a battle without heroes.
Domain::Hero::HeroList* ResultRoster() {
    const auto* heroes = ResultGlobals().HeroEntity();
    return heroes ? heroes->GetHeroList() : nullptr;
}

// Skill id 0 means there is nothing to look up. A missing entity, table or record also gives an
// empty name, so the caller can pass the result on without a check.
std::string DigSkillName(int heroId) {
    const auto* heroes = ResultGlobals().HeroEntity();
    const int skillId = heroes ? heroes->GetDigSkillID(heroId) : 0;
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvDigSkill();
    const auto* record = table && skillId != 0 ? table->Find(skillId) : nullptr;
    return record ? record->skillName.str() : std::string();
}

// Made on first use and shared by the whole program. The constructor takes the sender at build
// time, so a later change reaches only screens built after it.
EndlessResult::ResultSender& DefaultSender() {
    static EndlessResult::ResultSender sender;
    return sender;
}

// Lists the roster in its own order, one entry per place with the hero's id and two catch ratios.
// A hero standing in two places is listed twice; without a roster the text is made from an empty
// list.
std::string ResultHeroListText() {
    std::vector<CatchHeroInfo> heroes;
    if (const Domain::Hero::HeroList* roster = ResultRoster()) {
        for (int i = 0; i < roster->GetNum(); ++i)
            heroes.push_back(
                {roster->GetId(i), roster->GetHeroCatchRatio(i), roster->GetTreasureCatchRatio(i)});
    }
    return ResultSendInfo::HeroListText(heroes);
}

// Empty when there is no global data or no sequence was set. StartApiCallback replaces the stored
// value on a retry, so this must be read while the battle it names is still the current one.
std::string StageSeq() {
    const GlobalVariable* global = GlobalVariable::Instance();
    return global && global->GetPuzzleSEQ() ? *global->GetPuzzleSEQ() : std::string();
}

}  // namespace

// Sets up the whole screen and leaves it hidden. The animations are made before the early return
// for a missing base, so the setters and Process can use them even when there is nothing to draw
// on.
EndlessResult::EndlessResult(Puzzle::PuzzleBase* board, PuzzleMessage* adviceWindow,
                             Puzzle::PuzzleSerializeFieldManager* registry)
    : m_pPuzzleBase(board), wnd(adviceWindow), _registry(registry) {
    for (auto& count : m_pScoreAnim) count = std::make_unique<CountUp>();
    timeAnim = std::make_unique<CountUp>();
    alphaAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    alphaAnim->Suspend();
    maskAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    // A shared pointer that holds this screen's address. Callbacks keep a weak pointer to it; once
    // the screen is destroyed the lock fails, and they do nothing instead of touching freed
    // memory.
    _self = std::make_shared<EndlessResult*>(this);
    _resultSender = DefaultSender();
    if (_registry) {
        _base = _registry->GetPuzzleResultBase();
        m_pMenuInfoMng = _registry->GetMenuInfoManager();
    }
    // No base means no pages. Later methods therefore test _base before they use it, and the
    // phases can still run on without a display.
    if (!_base) return;
    _base->Owner().SetActive(true);
    PuzzleResultScore* score = _base->ResultScore.Get();
    PuzzleResultExp* exp = _base->ResultExp.Get();
    if (score) ShowOwner(score, true);
    if (exp) {
        // The page is active from the start but fully transparent. The page fades change alpha
        // alone, so an inactive page here would stay invisible after its fade-in.
        ShowOwner(exp, true);
        SetAlpha(exp->BasePanel.Get(), 0.f);
    }
    if (PuzzleResultHeroCatch* catchPage = _base->HeroCatch.Get()) {
        ShowOwner(catchPage, true);
        SetAlpha(catchPage->BasePanel.Get(), 0.f);
    }
    SetAlpha(_base->Mask.Get(), 0.f);
    SetAlpha(_base->Title.Get(), 0.f);
    SetAlpha(TitleLabel(), 0.f);
    SetAlpha(_base->Line.Get(), 0.f);
    if (score) {
        if (eng::ui::Label* stage = score->Stage.Get()) {
            const bool plain = Puzzle::PuzzleTask::IsNormal() || Puzzle::PuzzleTask::IsEvent();
            stage->SetColor(plain ? eng::Color{1, 1, 1, 1}
                                  : eng::Color{140 / 255.f, 130 / 255.f, 240 / 255.f, 1});
            stage->SetAlpha(0.f);
            stage->Owner().SetActive(true);
        }
        for (MenuButton* button : {score->Button.Get(), exp ? exp->Button.Get() : nullptr}) {
            if (!button) continue;
            button->Init();
            // The plate says where it leads; the template's back arrow would read as "leave".
            button->SetText(kPageButtonCaption);
            button->SetDispIcon(false);
            // Disabled until its page waits for a choice: PageButtonSelected enables it on the
            // first frame it is asked about, so a touch during the counts cannot select it early.
            button->setEnable(false);
        }
        for (eng::ui::Label* title :
             {score->MonsterTitle.Get(), score->ComboTitle.Get(), score->ScoreTitle.Get(),
              score->TimeTitle.Get(), score->RankTitle.Get(), score->MonsterExpTitle.Get(),
              score->ExpTitle.Get(), score->PowerTitle.Get()}) {
            SetScale(title, kTitleScale);
            SetAlpha(title, 0.f);
        }
        SetScale(score->TimeLabel.Get(), kTitleScale);
        // Empty text instead of 0, so no figure shows until the phase that counts it writes its
        // first value.
        SetText(score->TimeLabel.Get(), "");
        for (eng::ui::Label* value :
             {score->MonsterLabel.Get(), score->ComboLabel.Get(), score->ScoreLabel.Get(),
              score->MonsterExpLabel.Get(), score->ExpLabel.Get(), score->PowerLabel.Get()}) {
            SetScale(value, kTitleScale);
            SetText(value, "");
        }
        if (eng::ui::Sprite* rank = score->RankSprite.Get()) {
            // The placeholder sprite stays transparent. SetRank puts in the real one, and Draw
            // makes it visible once the phase has passed the time count.
            rank->SetSpriteName(RankSpriteName(ResultRank::ResultRank_Z));
            rank->SetAlpha(0.f);
        }
        SetAlpha(score->Line.Get(), 0.f);
    }
    if (exp) {
        // Hidden here and shown by OfferRetry after a loss. After a win it stays hidden and the
        // page's own button leads on.
        if (eng::GameObject* retry = exp->RetryObj.Get()) retry->SetActive(false);
        for (MenuButton* button : {exp->RetryDecideBtn.Get(), exp->RetryCanselBtn.Get()}) {
            if (!button) continue;
            button->Init();
            // The plate says where it leads; the template's back arrow would read as "leave".
            button->SetText(kPageButtonCaption);
            button->SetDispIcon(false);
            button->setEnable(false);
        }
        if (LevelUpDialog* dialog = exp->UpDialog.Get()) dialog->Initialize();
        if (AxeLevelUpDialog* axe = GetAxeLevelUpDialog()) {
            axe->Initialize();
            axe->Hide();
        }
        const auto* monsters = ResultGlobals().MonsterEntity();
        const GameSaveData* save = GameSaveData::Instance();
        for (size_t i = 0; i < exp->MonsterListLevelArray.size(); ++i) {
            PuzzleResultExpMonsterLevel* row = exp->MonsterListLevelArray[i].Get();
            if (!row) continue;
            const int level = static_cast<int>(i);
            // A row past the board's five levels, or an empty level, shows no monster.
            const int id = m_pPuzzleBase && level < Puzzle::PuzzleBase::kBlockLevels
                               ? m_pPuzzleBase->Monster(level)
                               : -1;
            // Monster 0 is a monster; an empty level reads as -1.
            if (id >= 0) {
                SetText(row->MonsterName.Get(), monsters ? monsters->GetMonsterName(id) : "");
                if (row->BlockMonster)
                    Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(
                        id, row->BlockMonster.Get(), false, nullptr);
            }
            // The saved value is shown plus one, so a stored 0 reads 1. SetExp writes the answer's
            // level over it for the rows the answer names.
            if (save)
                SetText(row->LevelLabel.Get(),
                        std::to_string(save->GetMonsterIDFromEquippedMonsterLevel(level) + 1));
            SetText(row->LevelMaxLabel.Get(), "");
            SetText(row->ExpObjExpLabel.Get(), "0");
            if (row->ExpObj) row->ExpObj->SetValue(0.f);
            SetAlpha(row->ExpObjUpIcon.Get(), 0.f);
            // The arrow and the next power belong to a level-up; BeginMonsterSecondStage turns the
            // arrow on when the row gets that far.
            if (row->PowerNextArrow) row->PowerNextArrow->Owner().SetActive(false);
            SetText(row->PowerLabel.Get(), "");
            SetText(row->PowerNextLabel.Get(), "");
        }
        if (PuzzleResultExpGetPower* player = exp->GetPower.Get()) {
            const GlobalVariable* global = GlobalVariable::Instance();
            if (global && global->GetLoginUserInfo()) {
                const auto& status = *global->GetLoginUserInfo();
                SetText(player->NameLabel.Get(), status.GetPlayerName());
                if (player->AxeIcon) player->AxeIcon->SetSpriteName(status.GetPickIcon());
            }
            // A placeholder for the time before any figures are known. ShowPlayerRow writes the
            // running count over it.
            SetText(player->ExpObjExpLabel.Get(), "0/2000");
            if (player->ExpObj) player->ExpObj->SetValue(0.f);
            SetAlpha(player->ExpObjUpIcon.Get(), 0.f);
        }
    }
    if (DialogBoxManager* dialog = _base->DialogBox.Get()) {
        dialog->Owner().SetActive(true);
        dialog->Initialize();
    }
    if (eng::ui::Panel* animation = _base->AnimationPanel.Get())
        animation->Owner().SetActive(false);
    if (PuzzleResultEventEntry* entry = _base->EventEntry.Get()) {
        // The entry object and its child are both switched on but made transparent; the child may
        // be absent, in which case Find gives null and the loop skips it.
        for (eng::GameObject* page : {&entry->Owner(), entry->Owner().Find("Page5")}) {
            if (!page) continue;
            page->SetActive(true);
            if (auto* panel = page->GetComponent<eng::ui::Panel>()) panel->SetAlpha(0.f);
        }
    }
    // The base was active while its pages were set up and is switched off again last. FadeIn
    // switches it back on.
    _base->Owner().SetActive(false);
}

// Defaulted here and not in the header because CountUp is complete only in this file, and deleting
// the owned counts needs the full type.
EndlessResult::~EndlessResult() = default;

// --- Filled by the controller ---

void EndlessResult::SetStageText() {
    // FadeIn copies stageText into the label, so this has to run before it. Without a roster the
    // text is empty and the label shows nothing.
    const auto* heroes = ResultGlobals().HeroEntity();
    const auto* roster = heroes ? heroes->GetHeroList() : nullptr;
    stageText = roster ? roster->GetStageLabel() : std::string();
}

// The full value stays in timeMax for the report and for a skip, while the count runs on whole
// milliseconds: 65432.7 counts up to 65432.
void EndlessResult::SetTime(float ms) {
    timeMax = ms;
    timeAnim->Arm(static_cast<int>(ms));
}

// The target is kept beside the animation because the report, the log and ProcessSkip read
// m_pScoreMax. Arming the animation alone would leave them with the old figure.
void EndlessResult::SetCountUp(ResultItem item, int n) {
    m_pScoreMax[Index(item)] = n;
    m_pScoreAnim[Index(item)]->Arm(n);
}

// The event bonus totals are worked out again with the score, but they are not added to n: they go
// to the extra line shown beside the score.
void EndlessResult::SetScore(int n) {
    SetEventSpecialScoreUp();
    SetCountUp(ResultItem::Score, n);
}

// Sets the battle's own rank and bonus. Dropping powerPlan matters: a plan left from an earlier
// call could start a second stage that no longer fits the row just armed.
void EndlessResult::SetRank(int rank, int powerBonus) {
    resultRank = rank;
    if (_base && _base->ResultScore)
        if (eng::ui::Sprite* sprite = _base->ResultScore->RankSprite.Get())
            SpriteClass::SetPixelPerfect(sprite, std::string(RankSpriteName(rank)));
    power = powerBonus;
    powerPlan.reset();
    powerExpMaxValue = ResultExpRow::kPrimeMax;
    powerExpAnim.Arm(ResultExpRow::PrimePlayer(powerBonus));
}

// Clears the rows without any figures; the argument is not used. With the plans gone ProcExp finds
// no second stage, so these rows end after their first run.
void EndlessResult::SetExp(int /*unused*/) {
    for (size_t i = 0; i < expAnim.size(); ++i) {
        expPlan[i].reset();
        expAnim[i].Arm({});
        ShowExpRow(static_cast<int>(i));
    }
}

void EndlessResult::SetExp(
    const std::optional<std::vector<API::Response::Common::ResultMonsterInfo>>& monsterlist) {
    // Figures outside 0 to 2^31 - 1 read 0: the row plans subtract them.
    using API::Get::Figure;
    for (size_t i = 0; i < expAnim.size(); ++i) {
        const auto* m = API::ResponseParam::ListAt(monsterlist, static_cast<int>(i));
        // A row the answer does not name keeps what it showed.
        if (!m) continue;
        // Stands in for a missing before or after half, so the figures below can be read without a
        // check at each one.
        const API::Response::Common::ResultCharaInfo none;
        const auto& before = m->before ? *m->before : none;
        const auto& after = m->after ? *m->after : none;
        MonsterExpFigures f;
        f.beforeLevel = Figure(before.level);
        f.afterLevel = Figure(after.level);
        f.maxLevel = Figure(m->maxlevel);
        f.beforeExp = Figure(before.exp);
        f.afterExp = Figure(after.exp);
        f.beforeMin = Figure(before.minexp);
        f.afterMin = Figure(after.minexp);
        f.beforeMax = Figure(before.maxexp);
        f.afterMax = Figure(after.maxexp);
        // Kept apart from the plan because BeginMonsterSecondStage writes the maximum again beside
        // the new level.
        m_pMonsterMaxLevel[i] = static_cast<int>(f.maxLevel);
        // The plan holds one or two runs of the bar. The first is armed here; a second, if there
        // is one, waits in the plan until ProcExp sees the first end.
        expPlan[i] = ResultExpRow::PlanMonster(f);
        expAnim[i].Arm(expPlan[i]->first);
        // Attack is rounded up for display, both before and after, so 12.1 reads 13 and 12.0 stays
        // 12.
        expNextPower[i] =
            std::to_string(static_cast<int64_t>(std::ceil(API::Get::Float(after.attack))));
        PuzzleResultExpMonsterLevel* row = nullptr;
        if (_base && _base->ResultExp && i < _base->ResultExp->MonsterListLevelArray.size())
            row = _base->ResultExp->MonsterListLevelArray[i].Get();
        if (row) {
            SetText(row->LevelLabel.Get(), std::to_string(f.beforeLevel));
            SetText(row->LevelMaxLabel.Get(), "/" + std::to_string(f.maxLevel));
            SetText(
                row->PowerLabel.Get(),
                std::to_string(static_cast<int64_t>(std::ceil(API::Get::Float(before.attack)))));
            SetText(row->PowerNextLabel.Get(), expNextPower[i]);
            // The next power is filled in now but hidden, and appears together with its arrow when
            // the second stage starts.
            ShowOwner(row->PowerNextLabel.Get(), false);
        }
        // Draws the first value at once, so the row does not show the previous text until ProcExp
        // runs.
        ShowExpRow(static_cast<int>(i));
    }
}

void EndlessResult::SetRank(const API::ResponseParam::ResultPlayerInfo& player) {
    // Figures outside 0 to 2^31 - 1 read 0: the row plans subtract them.
    using API::Get::Figure;
    // Used for a missing before or after half, as in the monster rows.
    const API::ResponseParam::ResultPlayerExpInfo none;
    const auto& before = player.before ? *player.before : none;
    const auto& after = player.after ? *player.after : none;
    PlayerExpFigures f;
    f.beforeLevel = Figure(before.level);
    f.afterLevel = Figure(after.level);
    f.beforeExp = Figure(before.exp);
    f.beforePrev = Figure(before.exp_prev);
    f.beforeNext = Figure(before.exp_next);
    f.afterExp = Figure(after.exp);
    f.afterPrev = Figure(after.exp_prev);
    f.afterNext = Figure(after.exp_next);
    // Replaces the simple run armed by the other SetRank. That is why the answer's rank has to be
    // applied before its player figures: the other order would throw this plan away.
    powerPlan = ResultExpRow::PlanPlayer(f);
    powerExpAnim.Arm(powerPlan->first);
    powerExpMaxValue = f.afterExp;
    if (_base && _base->ResultExp && _base->ResultExp->GetPower)
        SetText(_base->ResultExp->GetPower->LevelLabel.Get(), std::to_string(f.beforeLevel));
    // A second run means the player levels up. The dialog gets its figures now, because here both
    // halves of the answer are at hand; it is opened much later, when m_bShowLevelUpDlg is set and
    // the screen is touched.
    if (powerPlan->second && _base && _base->ResultExp)
        if (LevelUpDialog* dialog = _base->ResultExp->UpDialog.Get())
            dialog->SetData(static_cast<int>(f.beforeLevel), API::Get::Int(before.axe),
                            API::Get::Int(before.cost), static_cast<int>(f.afterLevel),
                            API::Get::Int(after.axe), API::Get::Int(after.cost));
    ShowPlayerRow();
}

// Writes the current state of one animation to its row. There may be fewer rows on the page than
// animations, so the index is checked against the page's own list.
void EndlessResult::ShowExpRow(int i) {
    if (!_base || !_base->ResultExp) return;
    const auto& rows = _base->ResultExp->MonsterListLevelArray;
    PuzzleResultExpMonsterLevel* row =
        static_cast<size_t>(i) < rows.size() ? rows[static_cast<size_t>(i)].Get() : nullptr;
    if (!row) return;
    const ResultExpRow& anim = expAnim[static_cast<size_t>(i)];
    SetText(row->ExpObjExpLabel.Get(), std::to_string(anim.Count()));
    if (row->ExpObj) row->ExpObj->SetValue(anim.Bar());
}

void EndlessResult::ShowPlayerRow() {
    PuzzleResultExpGetPower* player =
        _base && _base->ResultExp ? _base->ResultExp->GetPower.Get() : nullptr;
    if (!player) return;
    SetText(player->ExpObjExpLabel.Get(), std::to_string(powerExpAnim.Count()));
    if (player->ExpObj) player->ExpObj->SetValue(powerExpAnim.Bar());
}

namespace {
// Wraps the number in the label's colour markup: level 12 becomes [28E664FF]12[-], where the
// closing tag returns to the colour before it.
std::string Highlighted(int level) {
    return "[28E664FF]" + std::to_string(level) + "[-]";
}
}  // namespace

// Starts the part of a row after its level-up. The caller must have checked that the plan and its
// second run exist, since both are read here without a test.
void EndlessResult::BeginMonsterSecondStage(int i) {
    const size_t at = static_cast<size_t>(i);
    ExpRowPlan& plan = *expPlan[at];
    expAnim[at].Arm(*plan.second);
    // Cleared after Arm has read it. The empty slot is what keeps ProcExp from starting this stage
    // again when the row next ends.
    plan.second.reset();
    // One fade from 1 to 0 serves the icons of all rows and the player, and a later level-up
    // restarts it. It does not move during the counts: FadeUpIcons steps it once the page waits.
    upIconAnim.Arm({0, 0, 1.f, 0.f, ResultExpRow::kFrames});
    PuzzleResultExpMonsterLevel* row = nullptr;
    if (_base && _base->ResultExp && at < _base->ResultExp->MonsterListLevelArray.size())
        row = _base->ResultExp->MonsterListLevelArray[at].Get();
    if (!row) return;
    SetText(row->LevelLabel.Get(), Highlighted(plan.levelAfter));
    SetText(row->LevelMaxLabel.Get(), "/" + std::to_string(m_pMonsterMaxLevel[at]));
    if (row->PowerNextArrow) row->PowerNextArrow->Owner().SetActive(true);
    ShowOwner(row->PowerNextLabel.Get(), true);
    SetAlpha(row->ExpObjUpIcon.Get(), 1.f);
}

// The player's counterpart of BeginMonsterSecondStage, with the same precondition on powerPlan and
// its second run.
void EndlessResult::BeginPlayerSecondStage() {
    ExpRowPlan& plan = *powerPlan;
    powerExpAnim.Arm(*plan.second);
    plan.second.reset();
    upIconAnim.Arm({0, 0, 1.f, 0.f, ResultExpRow::kFrames});
    // Makes the level-up dialog due. ProcPage2Wait lets nothing be chosen while this is set, and
    // DisplayLevelUpDialog clears it.
    m_bShowLevelUpDlg = true;
    PuzzleResultExpGetPower* player =
        _base && _base->ResultExp ? _base->ResultExp->GetPower.Get() : nullptr;
    if (!player) return;
    SetText(player->LevelLabel.Get(), Highlighted(plan.levelAfter));
    SetAlpha(player->ExpObjUpIcon.Get(), 1.f);
}

void EndlessResult::DisplayLevelUpDialog() {
    if (_base && _base->ResultExp)
        if (LevelUpDialog* dialog = _base->ResultExp->UpDialog.Get()) dialog->Show();
    // Cleared even when there is no dialog to show. Otherwise ProcPage2Wait would return early on
    // each frame and the page could never be left.
    m_bShowLevelUpDlg = false;
}

// Looked up on the holder object at each call, and null when the page, the holder or the component
// is missing; callers must test the result.
AxeLevelUpDialog* EndlessResult::GetAxeLevelUpDialog() const {
    eng::GameObject* holder =
        _base && _base->ResultExp ? _base->ResultExp->axeLevelUpDialog.Get() : nullptr;
    return holder ? holder->GetComponent<AxeLevelUpDialog>() : nullptr;
}

void EndlessResult::DisplayAxeLevelUpDialog() {
    AxeLevelUpDialog* axe = GetAxeLevelUpDialog();
    if (!axe) return;
    axe->Display();
    // The player's row shows the new pick-axe from the status the answer stored.
    const GlobalVariable* global = GlobalVariable::Instance();
    PuzzleResultExpGetPower* player =
        _base && _base->ResultExp ? _base->ResultExp->GetPower.Get() : nullptr;
    if (global && global->GetLoginUserInfo() && player && player->AxeIcon)
        player->AxeIcon->SetSpriteName(global->GetLoginUserInfo()->GetPickIcon());
}

// Steps all experience rows side by side. The page is done on a frame where no row is still
// running and none has begun a second stage; starting one counts as still running, because its
// animation has just been armed again.
void EndlessResult::ProcExp() {
    bool started = false;
    bool finished = true;
    for (size_t i = 0; i < expAnim.size(); ++i) {
        expAnim[i].Process();
        ShowExpRow(static_cast<int>(i));
        if (!expAnim[i].IsEnd()) {
            finished = false;
            continue;
        }
        // The row's first run is over but a level-up is waiting, so it goes on instead of resting.
        if (expPlan[i] && expPlan[i]->second) {
            BeginMonsterSecondStage(static_cast<int>(i));
            started = true;
        }
    }
    // Outside the loop, so several monsters that level up on one frame give one sound.
    if (started) PlaySe(SE_PUZZLE::SE_PUZZLE_ITEM);
    powerExpAnim.Process();
    ShowPlayerRow();
    if (!powerExpAnim.IsEnd()) {
        finished = false;
    } else if (powerPlan && powerPlan->second) {
        BeginPlayerSecondStage();
        started = true;
    }
    if (!finished || started) {
        PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
        return;
    }
    PuzzleResultExp* page = _base ? _base->ResultExp.Get() : nullptr;
    // Any rank but Z is a win and shows the page's button. After a loss that button stays hidden
    // and the retry window takes its place.
    if (resultRank != ResultRank::ResultRank_Z) {
        if (page && page->Button) page->Button->Owner().SetActive(true);
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) {
            std::weak_ptr<EndlessResult*> self = _self;
            // Same order as in ProcPage2Wait: the level-up dialog goes before the pick-axe one.
            // Just one of the two is registered for the back key here, even when both are due.
            if (m_bShowLevelUpDlg) {
                escape->EntryClickOnceCallback([self] {
                    if (auto screen = self.lock()) (**screen).DisplayLevelUpDialog();
                });
            } else if (AxeLevelUpDialog* axe = GetAxeLevelUpDialog(); axe && axe->IsLevelUp) {
                escape->EntryClickOnceCallback([self] {
                    if (auto screen = self.lock()) (**screen).DisplayAxeLevelUpDialog();
                });
            }
            if (page && page->Button) escape->EntryMenuButton(page->Button.Get());
        }
    } else {
        if (page && page->Button) page->Button->Owner().SetActive(false);
        OfferRetry();
    }
    SetPhase(ResultPhasePage2Wait);
    PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_STOP);
}

// Runs while the page waits, after the counts and dialogs are finished, so the level-up icons stay
// fully visible until the player can read them.
void EndlessResult::FadeUpIcons() {
    PuzzleResultExp* page = _base ? _base->ResultExp.Get() : nullptr;
    if (!page) return;
    std::vector<eng::ui::Panel*> icons;
    for (const auto& row : page->MonsterListLevelArray)
        if (row) icons.push_back(row->ExpObjUpIcon.Get());
    if (page->GetPower) icons.push_back(page->GetPower->ExpObjUpIcon.Get());
    upIconAnim.Process();
    for (eng::ui::Panel* icon : icons) {
        if (!icon) continue;
        // An icon still at 0 belongs to a row that did not level up and must not be lit by the
        // shared fade. At the end all are set to exactly 0.
        if (upIconAnim.IsEnd())
            icon->SetAlpha(0.f);
        else if (icon->Alpha() > 0.f)
            icon->SetAlpha(upIconAnim.Bar());
    }
}

void EndlessResult::SetEtcExp(int monsterExp, int exp, int powerGained) {
    SetCountUp(ResultItem::MonsterExp, monsterExp);
    SetCountUp(ResultItem::Exp, exp);
    SetCountUp(ResultItem::Power, powerGained);
    // Overwrites the bonus that SetRank stored. ResultReflectApiCallback saves that bonus first
    // and puts it back when the answer has no player.
    power = powerGained;
}

void EndlessResult::SetEventSpecialScoreUp() {
    using Domain::Event::EventSpecialUtility;
    // Reset first because the totals are built by adding, and SetScore may run twice: for the
    // battle's score and again for the server's.
    _eventSpecialPlusScore = 0;
    _eventSpecialRateScore = 0;
    if (!m_pPuzzleBase) return;
    const int eventId = PuzzleStartData::EventId;
    // The stored dungeon number counts from 0 and the lookup takes it from 1, so dungeon 0 is
    // looked up as 1. The event id goes in unchanged.
    const int dungeonId = PuzzleStartData::DungeonNo + 1;
    for (int level = 0; level < Puzzle::PuzzleBase::kBlockLevels; ++level) {
        const auto* record =
            EventSpecialUtility::Find(eventId, dungeonId, m_pPuzzleBase->Monster(level));
        _eventSpecialPlusScore += EventSpecialUtility::GetScorePlusBonus(record);
        _eventSpecialRateScore += EventSpecialUtility::GetScoreRateBonus(record);
    }
}

namespace {
// The request of a battle's event kind: the hierarchy's, the guerrilla's or the stage's.
ApiKind::No ByEventKind(int eventKind, ApiKind::No hierarchy, ApiKind::No guerrilla,
                        ApiKind::No stage) {
    // Any value that is neither of the two event kinds falls to the stage request, so an unknown
    // kind still yields a usable one.
    switch (static_cast<Domain::Event::EventKind>(eventKind)) {
        case Domain::Event::EventKind::Hierarchy:
            return hierarchy;
        case Domain::Event::EventKind::Guerrilla:
            return guerrilla;
        default:
            return stage;
    }
}
}  // namespace

ApiKind::No EndlessResult::ReportKindOf(int eventKind) {
    return API::Controller::StoredResultReport::ReportKindOf(eventKind);
}

// Reads what the setters stored, so rank, score, combo and time have to be in place first. The
// time loses its fraction of a millisecond before it is turned into seconds.
ResultSendInfo EndlessResult::MakeResultSendInfo() const {
    ResultSendInfo info;
    info.stageseq = StageSeq();
    info.score = m_pScoreMax[Index(ResultItem::Score)];
    info.combo = m_pScoreMax[Index(ResultItem::Combo)];
    info.rank = ResultSendInfo::RankText(resultRank);
    info.time = ResultSendInfo::TimeSeconds(static_cast<int64_t>(timeMax));
    info.herolist = ResultHeroListText();
    info.spawnmonsternum = _spawnMonsterNum;
    info.skillusenum = _skillUseNum;
    info.nutrientBreakNum = _deleteNutrientBlockNum;
    return info;
}

// Has to be called before a screen is built, since the constructor takes its sender from here.
void EndlessResult::SetDefaultResultSender(ResultSender sender) {
    DefaultSender() = std::move(sender);
}

void EndlessResult::SendResult(bool retry) {
    // Without a sender there is no report to keep: nothing would ever settle it.
    if (!_resultSender) return;
    const GlobalVariable* global = GlobalVariable::Instance();
    // The kind is fixed together with the body and both are stored, so the sender needs nothing
    // from the global state, which may have moved on by then.
    _reportKind = ReportKindOf(global ? global->GetEventKind() : 0);
    _reportBody = JsonMapper::ToJson(MakeResultSendInfo());
    // Stored before the send. If no answer comes the result is still there to be sent again;
    // OnResultReflectAnswer clears it once the server has replied.
    API::Controller::StoredResultReport::Store(_reportKind, _reportBody);
    m_bConnecting = true;
    // Set before the sender runs. A sender that answers at once ends in OnResultAnswered, which
    // ignores the answer in any other phase.
    SetPhase(ResultPhaseConnecting);
    _resultSender(*this, retry);
}

// Makes the sender that reports to the server. The request is picked from three kinds by the
// stored kind, and they share one answer type, so a single pair of callbacks covers them.
EndlessResult::ResultSender EndlessResult::ServerReport() {
    return [](EndlessResult& result, bool /*retry*/) {
        std::weak_ptr<EndlessResult*> self = result._self;
        // No touch from the send until the callback.
        result._touchHold.Take();
        // The kept report's text goes as it was kept, under the kind it was kept with.
        ApiController::SendOneOf<ResultAnswer, ApiKind::No::StageResultReflect,
                                 ApiKind::No::GuerrillaResultReflect,
                                 ApiKind::No::HierarchyResultReflect>(
            result._reportKind, result._reportBody,
            [self](ResultAnswer& answer) {
                if (auto screen = self.lock()) (**screen).OnResultReflectAnswer(&answer);
            },
            [self] {
                if (auto screen = self.lock()) (**screen).OnResultReflectAnswer(nullptr);
            });
    };
}

// This and the next two differ in name alone: the three reports answer with the same type and are
// settled in the same way.
void EndlessResult::EndStageResultReflectApiCallback(API::Response::ResultBase* answer) {
    EndResultReflectApiCallback(answer);
}
void EndlessResult::EndGuerrillaResultReflectApiCallback(API::Response::ResultBase* answer) {
    EndResultReflectApiCallback(answer);
}
void EndlessResult::EndHierarchyResultReflectApiCallback(API::Response::ResultBase* answer) {
    EndResultReflectApiCallback(answer);
}

void EndlessResult::EndResultReflectApiCallback(API::Response::ResultBase* answer) {
    // An answer of another type gives null here. It is logged and then handled like no answer at
    // all, so the report stays kept and the phase does not move.
    const auto* typed = dynamic_cast<const ResultAnswer*>(answer);
    if (answer && !typed)
        eng::Log::Error(std::string("EndlessResult: a result answered into ") +
                        std::string(answer->ClassName()) + "; the report stays kept");
    OnResultReflectAnswer(typed);
}

void EndlessResult::OnResultReflectAnswer(const ResultAnswer* answer) {
    // Released before the null check, because a failed send needs touch back just as much: the
    // player has to be able to press the error dialog's button.
    _touchHold.Release();
    // Nothing: the error dialog is up, and its Retry brings the answer here again.
    if (!answer) return;
    // The server has the result: nothing is left to send again.
    API::Controller::StoredResultReport::Clear();
    ApplyResultAnswer(*answer);
}

void EndlessResult::ApplyResultAnswer(const ResultAnswer& answer) {
    // Copied because the caller's answer need not outlive the call, while StartApiCallback still
    // reads the monster levels from it on a retry.
    _resultReflectApiResponse = std::make_unique<ResultAnswer>(answer);
    ResultReflectApiCallback();
}

// Lays the server's figures over the battle's. The order matters: rank first, then the experience
// rows, then the player, since each later call replaces part of what an earlier one set.
void EndlessResult::ResultReflectApiCallback() {
    m_bConnecting = false;
    Screen::HideWaitIcon();
    const ResultAnswer& answer = *_resultReflectApiResponse;
    // A negative score means the answer brought none, and the battle's own count stays. A score of
    // 0 is a real one and is applied.
    if (answer.finalScore >= 0) SetScore(answer.finalScore);
    // Applied only when it differs from the battle's rank. The power bonus is worked out again
    // with it, as it depends on the rank.
    if (const auto rank = answer.GetFinalRank(); rank && *rank != resultRank)
        SetRank(*rank, Puzzle::PuzzleMain::GetPowerBonus(*rank, PuzzleStartData::DungeonNo, false));
    SetExp(answer.monsterlist);
    if (answer.player) SetRank(*answer.player);
    if (AxeLevelUpDialog* axe = GetAxeLevelUpDialog(); axe && answer.axelevelinfo)
        axe->SetData(*answer.axelevelinfo);
    UpdateHeroCatch(answer);
    MakeRecipeReleaseDialog(answer);

    // Missing entries count as nothing gained rather than reading past the answer.
    const auto* firstMonster = API::ResponseParam::ListAt(answer.monsterlist, 0);
    // The score page has a single monster figure, and it is taken from the first entry of the
    // list.
    const int monsterExp = firstMonster ? API::Get::Int(firstMonster->getexp) : 0;
    const int exp = answer.player ? API::Get::Int(answer.player->getexp) : 0;
    const int powerGained = answer.player ? API::Get::Int(answer.player->getpower) : 0;
    // Without the player's row the power stays as the rank gave it.
    const int rankPower = power;
    SetEtcExp(monsterExp, exp, powerGained);
    if (!answer.player) power = rankPower;

    API::Controller::StoredResultReport::KeepFirstClearRewards(answer);
    // Land, dungeon and stage are held counting from 0 and passed on counting from 1, so 0, 2, 4
    // goes out as 1, 3, 5.
    const int land = PuzzleStartData::LandNo + 1;
    const int dungeon = PuzzleStartData::DungeonNo + 1;
    const int stage = PuzzleStartData::StageNo + 1;
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        global->SetLastClearStageInfos(land, dungeon, stage);
        // Later steps read this status: the pick icon in DisplayAxeLevelUpDialog and the full-box
        // test in ProcAchievementSendWait. It has to be stored before either runs.
        global->SetLoginUserInfo(answer.playerinfo);
    }
    if (m_pMenuInfoMng && answer.playerinfo) m_pMenuInfoMng->InitPlayerInfo(*answer.playerinfo);
    SendPuzzleResultLog(answer);
    Library::AttributionManager::Instance().EventChapter1(land, dungeon, stage);

    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->IsEndMainTutorial() && _tutorialReportState != 0) {
        // The lesson's one report: the battle's end finds it answered and sends nothing more.
        const auto state = static_cast<MainTutorialState>(_tutorialReportState);
        std::weak_ptr<EndlessResult*> self = _self;
        eng::Ref<TutorialManager> manager(tutorial);
        // The manager and the screen are both looked up again when the reply comes, as either may
        // be gone by then. The lesson's state moves on even if the screen no longer exists.
        tutorial->SendTutorialUpdate(TutorialType::MainTutorial, state, [self, manager, state] {
            if (TutorialManager* t = manager.Get()) t->SetMainState(state);
            if (auto screen = self.lock()) (**screen).OnResultAnswered();
        });
        // Returns with the phase still connecting; the callback above calls OnResultAnswered when
        // the lesson's report is done.
        return;
    }
    OnResultAnswered();
}

void EndlessResult::UpdateHeroCatch(const ResultAnswer& answer) {
    Domain::Hero::HeroList* roster = ResultRoster();
    if (!roster) return;
    // No list in the answer counts as nobody caught, so each place is marked false. A list that is
    // present but short leaves the places it does not name as they were.
    if (!answer.herolist) {
        for (int i = 0; i < roster->GetNum(); ++i) roster->UpdateHeroCatch(i, false);
        return;
    }
    // A roster may hold one hero twice (two draws of the stage's pool): each answer entry
    // settles the first roster place of its id not yet settled, so the second is not lost.
    std::vector<bool> settled(static_cast<size_t>(std::max(roster->GetNum(), 0)), false);
    for (const auto& entry : *answer.herolist) {
        for (int i = 0; i < roster->GetNum(); ++i) {
            // With roster ids 7, 9, 7 and answer entries 7 and 7, the first entry settles place 0
            // and the second skips it and settles place 2. An entry whose id has no free place
            // changes nothing.
            if (settled[static_cast<size_t>(i)] || roster->GetId(i) != entry.heroId) continue;
            settled[static_cast<size_t>(i)] = true;
            roster->UpdateHeroCatch(i, entry.captureFlag != 0);
            roster->UpdateHeroSkillData(i, DigSkillName(entry.heroId), 1);
            break;
        }
    }
}

// Writes the battle to the app log: the game's end, the puzzle's end, then one entry per hero and
// treasure. It reads resultRank and the score after the answer was applied, so the server's values
// are the ones logged.
void EndlessResult::SendPuzzleResultLog(const ResultAnswer& answer) {
    AppLogManager* log = AppLogManager::Instance();
    if (!log) return;
    const std::string battle = std::to_string(ConvertClass::TryParseInt(StageSeq()));
    // The log texts are made once and used twice, in the puzzle's end and in the item entries. An
    // empty slot keeps an empty text.
    std::array<std::string, kItemSlots> items;
    for (int i = 0; i < kItemSlots; ++i)
        if (const auto* item = answer.GetTreasureItem(i))
            items[static_cast<size_t>(i)] =
                FoodItemClass::GetItemLogString(item->GetItemKind(), item->GetItemID());
    const bool won = resultRank != ResultRank::ResultRank_Z;
    log->SendGameEnd(
        AppLogGameID::Puzzle,
        PuzzleStartData::s_difficulty != 0 ? AppLogModeType::Hard : AppLogModeType::Normal,
        won ? AppLogGameReasonID::GameClear : AppLogGameReasonID::GameOver,
        static_cast<int>(timeMax / 1000), won, battle);

    AppPuzzleEnd end;
    end.gameSessionId = battle;
    end.rank = ResultSendInfo::RankText(resultRank);
    end.score = m_pScoreMax[Index(ResultItem::Score)];
    end.clearNum = parent ? parent->HeroIndex() : 0;
    const Domain::Hero::HeroList* roster = ResultRoster();
    // Capped at three because the loop writes the log record's id fields by index. A longer roster
    // is cut and a shorter one leaves the rest at their defaults.
    const int heroes = roster ? std::min(roster->GetNum(), 3) : 0;
    for (int i = 0; i < heroes; ++i) {
        end.heroIds[i] = roster->GetId(i);
        const auto* caught = answer.GetHeroItem(i);
        // A caught hero whose newFlag is 1 is logged by id and any other catch as -1. One that was
        // not caught leaves the field untouched.
        if (caught && caught->captureFlag != 0)
            end.getHeroIds[i] = caught->newFlag == 1 ? roster->GetId(i) : -1;
    }
    if (m_pMenuInfoMng) {
        end.pickNum = static_cast<int>(m_pMenuInfoMng->GetPickNum());
        end.pickMax = static_cast<int>(m_pMenuInfoMng->GetPickMax());
        end.level = static_cast<int>(m_pMenuInfoMng->GetUserRank());
    }
    end.power = answer.player ? static_cast<int>(answer.player->GetPower()) : 0;
    for (int i = 0; i < 3; ++i) end.getItems[i] = items[static_cast<size_t>(i)];
    log->SendPuzzleEnd(end);

    const auto acquire = [&](const std::string& item, int amount) {
        log->SendItemAcquire(item, AppLogGameID::Puzzle, AppLogScreenType::Puzzle, amount,
                             AppLogItemReasonID::Game, battle);
    };
    if (answer.herolist) {
        // A hero that got away is logged too, with id 0 in place of its own, so the number of
        // entries matches the answer's list.
        for (const auto& hero : *answer.herolist) {
            const bool caught = hero.captureFlag != 0;
            acquire(FoodItemClass::GetItemLogString(static_cast<int>(ItemKindID::Hero),
                                                    caught ? hero.heroId : 0),
                    1);
        }
    }
    for (int i = 0; i < answer.GetTreasureNum(); ++i)
        if (const auto* item = answer.GetTreasureItem(i))
            acquire(items[static_cast<size_t>(i)], item->GetItemNum());
}

#if defined(QEL_DEBUG_TOOLS)
// A minimal winning report for the current battle: top rank, a time of 1 and no heroes. The other
// fields keep their defaults.
std::string EndlessResult::DebugNormalResultBody() {
    ResultSendInfo info;
    info.stageseq = StageSeq();
    // The battle's own encoding: the server reads one form of the rank.
    info.rank = ResultSendInfo::RankText(ResultRank::ResultRank_SS);
    info.time = 1;
    info.herolist = ResultSendInfo::HeroListText({});
    return JsonMapper::ToJson(info);
}

// Goes out as the plain stage report whatever the battle's event kind. The answer goes to the
// given callback and does not pass through the screen's phases.
bool EndlessResult::DebugNormalSendResult(API::Controller::ApiCallback callback) {
    return ApiController::SendApi(ApiKind::No::StageResultReflect, DebugNormalResultBody(),
                                  std::move(callback), true);
}
#endif

void EndlessResult::OnResultAnswered() {
    // Acts once per report: the phase leaves connecting below, so a repeated call does nothing.
    if (Phase != ResultPhaseConnecting) return;
    // If FadeIn was called while the answer was pending, NextPhase holds the fade and it starts
    // now. If not, the screen rests in ResultPhaseNone until FadeIn is called.
    SetPhase(NextPhase != ResultPhaseNone ? NextPhase : ResultPhaseNone);
    NextPhase = ResultPhaseNone;
}

void EndlessResult::FadeIn(EndlessMain* endlessMain) {
    parent = endlessMain;
    // Without a report there is no answer and nothing to show: the battle goes on to its
    // end as soon as the screen is asked for.
    if (!_resultSender) {
        SetPhase(ResultPhaseWait);
        return;
    }
    // The constructor suspended this animation, and it has to be resumed before it can be stepped.
    alphaAnim->Resume();
    ArmProc(*alphaAnim, 0.f, kFadeInAlpha, kFadeFrames);
    ArmProc(*maskAnim, 0.f, 1.f, kFadeFrames);
    // Process and Draw do nothing until this is set, so an answer that arrives early cannot start
    // the counts before the screen is asked for.
    bDraw = true;
    if (_base) {
        _base->Owner().SetActive(true);
        if (_base->ResultScore) SetText(_base->ResultScore->Stage.Get(), stageText);
        SetText(TitleLabel(), resultRank == ResultRank::ResultRank_Z ? kLostTitle : kWonTitle);
    }
    // The counts depend on the answer, so with the report still open the fade is only noted.
    // OnResultAnswered picks it up.
    if (Phase == ResultPhaseConnecting)
        NextPhase = ResultPhaseFadeIn;
    else
        SetPhase(ResultPhaseFadeIn);
}

// --- The frame step ---

void EndlessResult::PlaySe(SE_PUZZLE se) {
    // A player that was set replaces the sound manager entirely; with neither of them the screen
    // is silent.
    if (_sePlayer) {
        _sePlayer(se);
    } else if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySE(se);
    }
}

// Steps first and then shows, so the label carries this frame's value and the target is visible on
// the frame that returns true. The caller changes phase on true, which keeps the stop sound to one
// play.
bool EndlessResult::StepCount(CountUp& count, eng::ui::Label* label) {
    count.Process();
    SetText(label, std::to_string(count.Value()));
    if (!count.IsEnd()) {
        PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
        return false;
    }
    PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_STOP);
    return true;
}

void EndlessResult::ArmFade(float from, float to, int frames) {
    // StepPageFade suspends the animation when a fade ends, so the next one has to resume it.
    alphaAnim->Resume();
    ArmProc(*alphaAnim, from, to, frames);
}

bool EndlessResult::StepFade() {
    alphaAnim->Process();
    return FadeEnded(*alphaAnim);
}

// The screen counts whole frames: the battle steps at a fixed 30 a second, and the page's
// timings are written in frames.
void EndlessResult::Process(float /*elapsedTime*/) {
    if (!bDraw) return;
    // Nothing else moves while the answer is awaited, and a touch cannot skip counts whose targets
    // may still change.
    if (Phase == ResultPhaseConnecting) {
        Screen::UpdateWaitIcon();
        return;
    }
    // Before the switch, so a skip takes effect in the same frame: the switch already sees the
    // rank phase.
    ProcessSkip();
    PuzzleResultScore* score = _base ? _base->ResultScore.Get() : nullptr;
    // Takes a pointer to the page's label field and gives null when there is no page, which the
    // counting steps accept.
    const auto label = [score](LabelRef PuzzleResultScore::*field) {
        return score ? (score->*field).Get() : nullptr;
    };
    switch (Phase) {
        case ResultPhaseFadeIn:
            ProcFadeIn();
            break;
        case ResultPhaseMonsterNum:
            if (StepCount(*m_pScoreAnim[Index(ResultItem::Monster)],
                          label(&PuzzleResultScore::MonsterLabel)))
                SetPhase(ResultPhaseCombo);
            break;
        case ResultPhaseCombo:
            if (StepCount(*m_pScoreAnim[Index(ResultItem::Combo)],
                          label(&PuzzleResultScore::ComboLabel))) {
                // The event line appears when the combo is done, just before the score starts
                // counting.
                if (IsExistEventSpecialScore()) ShowEventSpecialLine();
                SetPhase(ResultPhaseScore);
            }
            break;
        case ResultPhaseScore:
            if (StepCount(*m_pScoreAnim[Index(ResultItem::Score)],
                          label(&PuzzleResultScore::ScoreLabel)))
                SetPhase(ResultPhaseTime);
            break;
        case ResultPhaseTime: {
            timeAnim->Process();
            SetText(label(&PuzzleResultScore::TimeLabel),
                    GlobalVariable::GetTimeMilliSeconds(static_cast<float>(timeAnim->Value()), 4,
                                                        false));
            if (!timeAnim->IsEnd()) {
                PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
            } else {
                PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_STOP);
                wait = kRankWait;
                SetPhase(ResultPhaseRank);
            }
            break;
        }
        case ResultPhaseRank:
            // Counted down before the test, so a wait of n lasts n + 1 frames. After a skip the
            // wait is 0, becomes -1 here and passes on the same frame.
            if (--wait < 0) SetPhase(ResultPhaseEtcExp);
            break;
        case ResultPhaseEtcExp:
            ProcEtcExp();
            break;
        case ResultPhasePage1Wait:
            ProcPage1Wait();
            break;
        case ResultPhasePage1FadeOut:
            ProcPage1FadeOut();
            break;
        case ResultPhaseExpFadeIn:
            ProcExpFadeIn();
            break;
        case ResultPhaseExp:
            ProcExp();
            break;
        case ResultPhasePage2Wait:
            ProcPage2Wait();
            break;
        case ResultPhasePage2Tutorial:
            ProcPage2Tutorial();
            break;
        case ResultPhaseHeroCatchTutorialWait:
            ProcHeroCatchTutorialWait();
            break;
        case ResultPhaseHeroCatchTutorialNext:
            ProcHeroCatchTutorialNext();
            break;
        case ResultRetryPickErrorDialog:
            // Waits for the purchase dialog to finish and then returns to the page, where the
            // retry button can be pressed again with the new pick count.
            if (_pickBuyDialog && !_pickBuyDialog->IsEnd()) break;
            if (_pickBuyDialog) _pickBuyDialog->DispOff();
            SetPhase(ResultPhasePage2Wait);
            break;
        case ResultRetrySend:
            // Nothing else to do until StartApiCallback moves the phase on.
            Screen::UpdateWaitIcon();
            break;
        case ResultPhaseScoreFadeOut:
            ProcScoreFadeOut();
            break;
        case ResultPhaseHeroCatchFadeIn:
            ProcHeroCatchFadeIn();
            break;
        case ResultPhaseHeroAnim:
            ProcHeroAnim();
            break;
        case ResultPhaseHeroCatch:
            ProcHeroCatch();
            break;
        case ResultPhaseItemAnim:
            ProcItemAnim();
            break;
        case ResultPhaseItemWait:
            ProcItemWait();
            break;
        case ResultPhaseAchievement:
            SetPhase(ResultPhaseAchievementSendWait);
            break;
        case ResultPhaseAchievementSendWait:
            ProcAchievementSendWait();
            break;
        case ResultBoxFullMessage:
            if (wnd && !wnd->IsEndMessageWindow()) break;
            if (DialogBoxManager* dialog = _base ? _base->DialogBox.Get() : nullptr) {
                dialog->InitErrorMessage(std::string(kBoxFullCode), 0, "");
                dialog->SetMaskFullSize();
                SetPhase(ResultBoxFullDialog);
            } else {
                // Without a dialog there is no choice to wait for, so the result ends here instead
                // of holding the screen.
                EndResult();
            }
            break;
        case ResultBoxFullDialog:
            ProcBoxFullDialog();
            break;
        default:
            // Phases without a case, such as ResultPhaseWait, have nothing to step.
            break;
    }
}

void EndlessResult::ProcessSkip() {
    // One skip per screen, taken on the frame a touch begins, so holding the finger down does not
    // count again.
    if (mSkip || !Puzzle::PuzzleTask::IsTouchScreen(TouchState::Begin)) return;
    if (Phase != ResultPhaseMonsterNum && Phase != ResultPhaseCombo && Phase != ResultPhaseScore &&
        Phase != ResultPhaseTime)
        return;
    PuzzleResultScore* score = _base ? _base->ResultScore.Get() : nullptr;
    // The time is written from timeMax, because the time phase, which normally writes the label,
    // is passed over.
    if (score)
        SetText(score->TimeLabel.Get(), GlobalVariable::GetTimeMilliSeconds(timeMax, 4, false));
    timeAnim->Finish();
    // The order must match the index of ResultItem: entry i is paired with m_pScoreMax[i] and
    // m_pScoreAnim[i] below.
    const std::array<eng::ui::Label*, kItemNum> labels{
        score ? score->MonsterLabel.Get() : nullptr, score ? score->ComboLabel.Get() : nullptr,
        score ? score->ScoreLabel.Get() : nullptr,   score ? score->MonsterExpLabel.Get() : nullptr,
        score ? score->ExpLabel.Get() : nullptr,     score ? score->PowerLabel.Get() : nullptr};
    for (size_t i = 0; i < m_pScoreAnim.size(); ++i) {
        SetText(labels[i], std::to_string(m_pScoreMax[i]));
        // The experience and power counts are finished too, although their phase comes later, so
        // ProcEtcExp ends on its first frame.
        m_pScoreAnim[i]->Finish();
    }
    // A skip during the monster count never reaches the end of the combo phase, where the line is
    // normally shown. A second call on an existing line just sets its figures again.
    if (IsExistEventSpecialScore()) ShowEventSpecialLine();
    mSkip = true;
    // The rank's pause is set only when the time count ends, so the rank passes at once.
    wait = 0;
    SetPhase(ResultPhaseRank);
    PlaySe(SE_PUZZLE::SE_PUZZLE_RESULT_STOP);
}

void EndlessResult::EndResult() {
    // The wait phase has no step, so the screen stays as it is once the end flag is up.
    SetPhase(ResultPhaseWait);
    m_bEnd = true;
}

void EndlessResult::ProcAchievementSendWait() {
    const GlobalVariable* global = GlobalVariable::Instance();
    // Reads the status stored from the answer, so the treasures of this battle are already counted
    // in. Without a status the box counts as not full.
    if (!global || !global->GetLoginUserInfo() || !global->GetLoginUserInfo()->IsBoxFull()) {
        EndResult();
        return;
    }
    if (wnd) {
        wnd->BeginMessage(Screen::Text(kBoxFullTextId), PuzzleMessage::FaceTypeMaou1, false,
                          kAdviceInterval, false);
    }
    // Without an advice window the message phase passes at once and goes on to the dialog.
    SetPhase(ResultBoxFullMessage);
}

void EndlessResult::ProcBoxFullDialog() {
    DialogBoxManager* dialog = _base ? _base->DialogBox.Get() : nullptr;
    if (dialog && !dialog->IsEnd()) return;
    // Read before DispOff closes the dialog. Anything but a yes, a missing dialog included, leads
    // to the room and not to the shop.
    const bool yes = dialog && dialog->GetSelectButton() == DialogBoxManager::SelectBtn::Yes;
    if (dialog) dialog->DispOff();
    if (yes) {
        m_bGotoShop = true;
        m_eGotoShopMenuType = ShopMenuType::BoxSizeUp;
    } else {
        m_bGotoMaouRoom = true;
    }
    EndResult();
}

void EndlessResult::ProcFadeIn() {
    alphaAnim->Process();
    maskAnim->Process();
    // The page parts share one fade value. The mask runs on its own because it goes up to 1 while
    // the rest stop at kFadeInAlpha.
    const float a = alphaAnim->GetNowValue();
    if (_base) {
        if (PuzzleResultScore* score = _base->ResultScore.Get()) {
            SetAlpha(score->Stage.Get(), a);
            SetAlpha(score->BasePanel.Get(), a);
            SetAlpha(score->Line.Get(), a);
            for (eng::ui::Label* title :
                 {score->MonsterTitle.Get(), score->ComboTitle.Get(), score->ScoreTitle.Get(),
                  score->TimeTitle.Get(), score->RankTitle.Get(), score->MonsterExpTitle.Get(),
                  score->ExpTitle.Get(), score->PowerTitle.Get()})
                SetAlpha(title, a);
        }
        SetAlpha(_base->Title.Get(), a);
        SetAlpha(TitleLabel(), a);
        SetAlpha(_base->Line.Get(), a);
        SetAlpha(_base->Mask.Get(), maskAnim->GetNowValue());
    }
    // Both have to be done; leaving earlier would freeze the other part way, as nothing steps it
    // in the next phase.
    if (FadeEnded(*alphaAnim) && FadeEnded(*maskAnim)) SetPhase(ResultPhaseMonsterNum);
}

void EndlessResult::ProcEtcExp() {
    PuzzleResultScore* score = _base ? _base->ResultScore.Get() : nullptr;
    const std::array<std::pair<ResultItem, eng::ui::Label*>, 3> counts{{
        {ResultItem::MonsterExp, score ? score->MonsterExpLabel.Get() : nullptr},
        {ResultItem::Exp, score ? score->ExpLabel.Get() : nullptr},
        {ResultItem::Power, score ? score->PowerLabel.Get() : nullptr},
    }};
    bool ended = true;
    for (const auto& [item, label] : counts) {
        CountUp& count = *m_pScoreAnim[Index(item)];
        // Stepped before the end test, so the three counts run side by side and none is held back
        // by one that is still going.
        count.Process();
        SetText(label, std::to_string(count.Value()));
        ended = ended && count.IsEnd();
    }
    PlaySe(ended ? SE_PUZZLE::SE_PUZZLE_RESULT_STOP : SE_PUZZLE::SE_PUZZLE_RESULT_COUNT);
    if (!ended) return;
    SetPhase(ResultPhasePage1Wait);
    // The parent is known once FadeIn has run. Without one there is no effect or advice to start,
    // and the page simply waits.
    if (!parent) return;
    if (resultRank != ResultRank::ResultRank_Z)
        parent->FinishResultEffect();
    else
        parent->SetMaouLoseAdvice();
    if (!_scoreButtonBound && score && score->Button) {
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
            escape->EntryOnceMenuButton(score->Button.Get());
        // Marks the button as registered, so the back key is not given the same button twice.
        _scoreButtonBound = true;
    }
}

bool EndlessResult::PageButtonSelected(MenuButton* button) {
    // A page without its button leads on at once rather than holding the screen.
    if (!button) return true;
    // Meant to be called on each frame the page waits. The first call turns the button on, and
    // later calls step it until it is pressed.
    if (!button->IsEnable()) button->setEnable(true);
    button->Process();
    if (!button->IsSelect()) return false;
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    button->Reset();
    // Turned off as soon as it is pressed, so the same button cannot be chosen again during the
    // fade that follows.
    button->setEnable(false);
    return true;
}

// One frame of a page's fade; ArmFade must have been called first. The page picks the panel, and a
// missing panel still lets the fade run to its end, so the phases go on.
bool EndlessResult::StepPageFade(PuzzleResultPage page) {
    const bool ended = StepFade();
    eng::ui::Panel* panel = nullptr;
    if (_base && page == PuzzleResultPage::Score && _base->ResultScore)
        panel = _base->ResultScore->BasePanel.Get();
    if (_base && page == PuzzleResultPage::Exp && _base->ResultExp)
        panel = _base->ResultExp->BasePanel.Get();
    if (_base && page == PuzzleResultPage::HeroCatch && _base->HeroCatch)
        panel = _base->HeroCatch->BasePanel.Get();
    // Written on the last frame as well, so the panel lands exactly on the end value before the
    // animation is suspended.
    SetAlpha(panel, alphaAnim->GetNowValue());
    if (ended) alphaAnim->Suspend();
    return ended;
}

// Looks for the child named Label under the title at each call; null when the title or the child
// is missing, which the text and alpha helpers accept.
eng::ui::Label* EndlessResult::TitleLabel() const {
    eng::GameObject* label = _base && _base->Title ? _base->Title->Owner().Find("Label") : nullptr;
    return label ? label->GetComponent<eng::ui::Label>() : nullptr;
}

void EndlessResult::ProcPage1Wait() {
    // An idle advice window has ended too: the page never waits on a message nobody began.
    if (wnd && !wnd->IsEndMessageWindow()) return;
    if (!PageButtonSelected(_base && _base->ResultScore ? _base->ResultScore->Button.Get()
                                                        : nullptr))
        return;
    ArmFade(1.f, 0.f, kPageFadeFrames);
    SetPhase(ResultPhasePage1FadeOut);
}

void EndlessResult::ProcPage1FadeOut() {
    if (!StepPageFade(PuzzleResultPage::Score)) return;
    // The pages share one animation, so the next page's fade can be armed only now that the last
    // one has ended.
    ArmFade(0.f, 1.f, kPageFadeFrames);
    SetPhase(ResultPhaseExpFadeIn);
}

void EndlessResult::ProcExpFadeIn() {
    if (!StepPageFade(PuzzleResultPage::Exp)) return;
    m_iPageIndex = 1;
    SetPhase(ResultPhaseExp);
}

void EndlessResult::ProcPage2Wait() {
    PuzzleResultExp* page = _base ? _base->ResultExp.Get() : nullptr;
    LevelUpDialog* dialog = page ? page->UpDialog.Get() : nullptr;
    // An open dialog holds the page: no touch or button is read below until it is closed. The
    // level-up dialog is dealt with fully before the pick-axe one.
    if (dialog && dialog->IsDisp()) return;
    AxeLevelUpDialog* axe = GetAxeLevelUpDialog();
    if (axe && axe->IsDisplay()) return;
    const InputManager* input = InputManager::Instance();
    const bool touched = input && input->IsTouch();
    // Nothing is chosen while a dialog is due: the next touch opens it.
    if (m_bShowLevelUpDlg) {
        if (touched) DisplayLevelUpDialog();
        return;
    }
    if (axe && axe->IsLevelUp) {
        if (touched) DisplayAxeLevelUpDialog();
        return;
    }
    FadeUpIcons();
    // Written on each waiting frame, because the player's picks can change while the page is open.
    UpdateRetryPickText();
    // Nothing is chosen while the advice still runs.
    if (wnd && !wnd->IsEndMessageWindow()) return;
    const bool lost = resultRank == ResultRank::ResultRank_Z;
    MenuButton* retry = lost && page ? page->RetryDecideBtn.Get() : nullptr;
    // Asked before the decline button, and the return below keeps one frame from acting on both.
    if (retry && PageButtonSelected(retry)) {
        if (CanRetry()) {
            SendDungeonStart();
        } else {
            SetPhase(ResultRetryPickErrorDialog);
            OpenPickBuyDialog([this] { UpdateRetryPickText(); });
        }
        return;
    }
    // After a loss the page has no button: the retry window's decline leads on instead.
    MenuButton* button = page ? (lost ? page->RetryCanselBtn.Get() : page->Button.Get()) : nullptr;
    if (!PageButtonSelected(button)) return;
    // Both ways on are hidden before the fade, so nothing on the page invites another press.
    if (page && page->RetryObj) page->RetryObj->SetActive(false);
    if (page && page->Button) page->Button->Owner().SetActive(false);
    // In the lesson the parent takes over first, and the page stays up until ProcPage2Tutorial
    // sees its signal.
    if (parent && parent->IsTutorialResultMonsterLevelUpWait()) {
        parent->TutorialResultMonsterLevelUpNextProgress();
        SetPhase(ResultPhasePage2Tutorial);
        return;
    }
    ArmFade(1.f, 0.f, kPageFadeFrames);
    SetPhase(ResultPhaseScoreFadeOut);
}

void EndlessResult::ProcPage2Tutorial() {
    if (!parent || !parent->IsTutorialResultMonsterLevelUpNext()) return;
    // The signal is used up here, so it cannot be taken for a later one.
    parent->SetTutorialResultMonsterLevelUpNext(false);
    ArmFade(1.f, 0.f, kPageFadeFrames);
    SetPhase(ResultPhaseScoreFadeOut);
}

void EndlessResult::ProcHeroCatchTutorialWait() {
    // Outside the lesson this phase passes straight on to the achievement.
    if (parent && parent->IsTutorialResultHeroCatchWait()) {
        parent->TutorialResultHeroCatchNextProgress();
        SetPhase(ResultPhaseHeroCatchTutorialNext);
        return;
    }
    SetPhase(ResultPhaseAchievement);
}

void EndlessResult::ProcHeroCatchTutorialNext() {
    if (!parent || !parent->IsTutorialResultHeroCatchNext()) return;
    parent->SetTutorialResultHeroCatchNext(false);
    SetPhase(ResultPhaseAchievement);
}

void EndlessResult::OfferRetry() {
    PuzzleResultExp* page = _base ? _base->ResultExp.Get() : nullptr;
    // Without the window there is nothing to offer, and ProcPage2Wait falls back on the page's
    // buttons.
    if (!page || !page->RetryObj) return;
    eng::GameObject& window = *page->RetryObj;
    window.SetActive(true);
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    if (eng::GameObject* label = window.Find("Label"))
        if (auto* text = label->GetComponent<eng::ui::Label>(); text && texts)
            text->SetText(texts->Get(1198));
    if (eng::GameObject* icon = window.Find("PickIcon"))
        if (auto* sprite = icon->GetComponent<eng::ui::Sprite>()) {
            const GlobalVariable* global = GlobalVariable::Instance();
            // The level is padded to two digits, so level 3 asks for pickel_03 and level 12 for
            // pickel_12.
            sprite->SetSpriteName(
                fmt::format("pickel_{:02d}", global ? global->GetPickLevel() : 0));
        }
    const std::array<std::pair<MenuButton*, int>, 2> buttons{
        {{page->RetryDecideBtn.Get(), 1199}, {page->RetryCanselBtn.Get(), 1200}}};
    for (const auto& [button, textId] : buttons) {
        if (!button) continue;
        button->Owner().SetActive(true);
        if (texts) button->SetText(texts->Get(textId));
    }
    UpdateRetryPickText();
    // The back key declines. It must not press retry, which would spend picks.
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryMenuButton(page->RetryCanselBtn.Get());
}

std::string EndlessResult::RetryPickLeftText(int now, int cost) {
    // With 10 picks and a cost of 8 the text is [00ffff]2; with 5 picks it is [ff0000]-3. Exactly
    // 0 left is still affordable and gets the first colour.
    const int left = now - cost;
    return std::string(left < 0 ? "[ff0000]" : "[00ffff]") + std::to_string(left);
}

void EndlessResult::UpdateRetryPickText() {
    PuzzleResultExp* page = _base ? _base->ResultExp.Get() : nullptr;
    if (!page || !m_pMenuInfoMng) return;
    const int now = RetryPickNow(m_pMenuInfoMng->GetPickNum(), m_pMenuInfoMng->GetPickPlusNum());
    SetText(page->RetryPickNowNum.Get(), std::to_string(now));
    SetText(page->RetryPickUsedNum.Get(), RetryPickLeftText(now, PuzzleStartData::s_iUsePickNum));
}

// The labels' rule, which is the server's: picks and bonus picks together pay the start.
bool EndlessResult::CanRetry() const {
    // A negative cost asks for nothing. Without the menu's pick count the retry is refused, since
    // the picks cannot be checked, and the purchase dialog opens instead.
    if (PuzzleStartData::s_iUsePickNum < 0) return true;
    if (!m_pMenuInfoMng) return false;
    return RetryPickNow(m_pMenuInfoMng->GetPickNum(), m_pMenuInfoMng->GetPickPlusNum()) >=
           PuzzleStartData::s_iUsePickNum;
}

API::Request::Stage::stage_start_info EndlessResult::RetryStartInfo() {
    const GlobalVariable* global = GlobalVariable::Instance();
    // Land, dungeon, stage and party are held counting from 0 and sent counting from 1; the event
    // id and the difficulty go as they are.
    return API::Request::Stage::stage_start_info::Make(
        PuzzleStartData::LandNo + 1, PuzzleStartData::DungeonNo + 1, PuzzleStartData::EventId,
        PuzzleStartData::StageNo + 1, PuzzleStartData::s_difficulty,
        (global ? global->GetPartyIndex() : 0) + 1);
}

ApiKind::No EndlessResult::RetryKindOf(int eventKind) {
    return ByEventKind(eventKind, ApiKind::No::HierarchyStart, ApiKind::No::GuerrillaStart,
                       ApiKind::No::StageStart);
}

void EndlessResult::SendDungeonStart() {
    const GlobalVariable* global = GlobalVariable::Instance();
    const ApiKind::No kind = RetryKindOf(global ? global->GetEventKind() : 0);
    // Built now and captured by value, because the start is sent only after the kept result has
    // been dealt with.
    const std::string body = JsonMapper::ToJson(RetryStartInfo());
    std::weak_ptr<EndlessResult*> self = _self;
    PrevPhase = Phase;
    // StartApiCallback accepts an answer in this phase alone, so it has to be set before anything
    // is sent.
    SetPhase(ResultRetrySend);
    if (FadeTask* fade = FadeTask::Instance()) fade->ShowWaitSprite(WaitSpriteType::Connecting);
    // A new start replaces the battle a kept result belongs to: that result goes first.
    API::Controller::StoredResultReport::ResendStored([self, kind, body] {
        using StartAnswer = API::Response::Stage::StageStartApiResponse;
        ApiController::SendOneOf<StartAnswer, ApiKind::No::StageStart, ApiKind::No::GuerrillaStart,
                                 ApiKind::No::HierarchyStart>(
            kind, body, [self](StartAnswer& answer) {
                if (auto screen = self.lock()) (**screen).StartApiCallback(answer);
            });
    });
}

void EndlessResult::StartApiCallback(const API::Response::Stage::StageStartApiResponse& answer) {
    // An answer that comes when the screen is no longer waiting for it is ignored, so the battle
    // data below is not replaced twice.
    if (Phase != ResultRetrySend) return;
    Screen::HideWaitIcon();
    m_bRetryMode = true;
    const int eventId = PuzzleStartData::EventId;
    const int bgId = Domain::Stage::StageUtility::GetBgId(eventId, PuzzleStartData::LandNo + 1,
                                                          PuzzleStartData::DungeonNo + 1,
                                                          PuzzleStartData::StageNo + 1);
    auto* monsters = ResultGlobals().MonsterEntity();
    if (_resultReflectApiResponse && _resultReflectApiResponse->monsterlist && monsters) {
        if (GameSaveData* save = GameSaveData::Instance()) {
            for (const auto& m : *_resultReflectApiResponse->monsterlist) {
                // Monsters without a board level, or without figures after the battle, are left
                // out. For the rest the level the result just gave is saved, so the next battle
                // starts with it.
                const int blockLevel = monsters->GetBlockLv(API::Get::Int(m.monsterid));
                if (blockLevel >= 0 && m.after)
                    save->ChangeMonsterLevelSaveData(blockLevel, API::Get::Int(m.after->level));
            }
        }
    }
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        // StageSeq() reads this value, so anything built after this line names the new battle.
        global->SetPuzzleSEQ(answer.stageseq);
        global->SetPuzzleBgID(bgId);
    }
    // The roster keeps the battle's own event flag: a retried event stage stays one.
    if (Domain::Hero::HeroList* roster = ResultRoster())
        roster->CreateHeroList(PuzzleStartData::LandNo, PuzzleStartData::DungeonNo,
                               PuzzleStartData::StageNo, eventId, answer.herolist,
                               Puzzle::PuzzleTask::IsEvent());
    // An empty or missing list leaves the monsters as they are, so the retry goes on with the
    // current ones.
    if (monsters && answer.monsters && !answer.monsters->empty())
        monsters->UpdateMonsters(*answer.monsters);
    ArmFade(1.f, 0.f, kPageFadeFrames);
    // Leaves by the ordinary way out. As the battle was lost, ProcScoreFadeOut then passes over
    // the hero page.
    SetPhase(ResultPhaseScoreFadeOut);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(1.f);
}

void EndlessResult::ProcScoreFadeOut() {
    // The page fading here is the experience page, whatever the phase is called; the score page
    // went out in ProcPage1FadeOut.
    if (!StepPageFade(PuzzleResultPage::Exp)) return;
    if (resultRank == ResultRank::ResultRank_Z) {
        SetPhase(ResultPhaseAchievement);
        return;
    }
    // Armed before the hero page is filled but first stepped in the next phase, so the time spent
    // filling it does not shorten the fade.
    ArmFade(0.f, 1.f, kPageFadeFrames);
    _SetCatchHeroInfo();
    if (PuzzleResultHeroCatch* page = _base ? _base->HeroCatch.Get() : nullptr) {
        page->Owner().SetActive(true);
        SetAlpha(page->BasePanel.Get(), 0.f);
    }
    SetPhase(ResultPhaseHeroCatchFadeIn);
}

void EndlessResult::ShowEventSpecialLine() {
    // The line is copied from its template on the first call and used again afterwards, so
    // repeated calls never stack copies.
    if (!_resultEventSpecialView) {
        PuzzleResultScore* score = _base ? _base->ResultScore.Get() : nullptr;
        Event::PuzzleResultEventSpecialView* templ =
            _base ? _base->EventSpecialViewTemplate.Get() : nullptr;
        // The copy goes beside the score label, under the same parent. Without that place or the
        // template the line is left out and the result goes on.
        eng::GameObject* holder =
            score && score->ScoreLabel ? score->ScoreLabel->Owner().Parent() : nullptr;
        if (!templ || !holder) {
            eng::Log::Warning("EndlessResult: no place for the event-special line");
            return;
        }
        eng::GameObject* copy = eng::Instantiate(templ->Owner(), holder);
        if (!copy) return;
        copy->SetLocalScale(eng::Vec3::One());
        _resultEventSpecialView = copy->GetComponent<Event::PuzzleResultEventSpecialView>();
    }
    if (auto* view = _resultEventSpecialView.Get())
        view->SetData(_eventSpecialPlusScore, _eventSpecialRateScore);
}

Event::PuzzleResultEventSpecialView* EndlessResult::EventSpecialView() const {
    return _resultEventSpecialView.Get();
}

void EndlessResult::Draw() {
    // Nothing is set during the fade-in, when ProcFadeIn controls the labels' look.
    if (!bDraw || Phase == ResultPhaseFadeIn || !_base || !_base->ResultScore) return;
    PuzzleResultScore& score = *_base->ResultScore;
    // This and the tests below compare phases by order, so the enum has to keep its phases in the
    // order the screen runs them. A new phase in the wrong place would show the rank too early or
    // too late.
    if (Phase > ResultPhaseTime) SetAlpha(score.RankSprite.Get(), 1.f);
    const eng::Color white{1, 1, 1, 1};
    if (Phase >= ResultPhaseMonsterNum && score.MonsterLabel) score.MonsterLabel->SetColor(white);
    if (Phase >= ResultPhaseCombo && score.ComboLabel) score.ComboLabel->SetColor(white);
    if (Phase >= ResultPhaseScore && score.ScoreLabel) {
        score.ScoreLabel->SetColor(IsExistEventSpecialScore() && _registry
                                       ? _registry->GetEventSpecialScoreColor()
                                       : white);
    }
}

// --- The pick purchase ---

void EndlessResult::OpenPickBuyDialog(std::function<void()> onQuote) {
    eng::GameObject* holder =
        _base && _base->ResultExp ? _base->ResultExp->BuyDialog.Get() : nullptr;
    // Replaces a dialog from an earlier try, so each opening starts with a fresh one.
    _pickBuyDialog = MakePickBuyDialog(holder);
    _pickBuyDialog->Initialize();
    _pickBuyDialog->SetPuzzleMode();
    // An empty callback is replaced with one that does nothing, so the dialog can call it without
    // a test. It is set before the download starts, so the first quote already finds it.
    _pickBuyDialog->SetDownloadCallback(onQuote ? std::move(onQuote) : [] {});
    _pickBuyDialog->DownloadStart(m_pMenuInfoMng);
}

// --- Ranks ---

Domain::Hero::ResultRank EndlessResult::ToClearRankEnum(const std::optional<std::string>& text) {
    // No text and unknown text both give the rank of a lost battle: a lower-case ss or an unlisted
    // letter ends at the last line.
    if (!text) return ResultRank::ResultRank_Z;
    // Exact letters only: the server writes them in capitals.
    if (*text == "SS") return ResultRank::ResultRank_SS;
    if (*text == "S") return ResultRank::ResultRank_S;
    if (*text == "A") return ResultRank::ResultRank_A;
    if (*text == "B") return ResultRank::ResultRank_B;
    if (*text == "C") return ResultRank::ResultRank_C;
    if (*text == "D") return ResultRank::ResultRank_D;
    return ResultRank::ResultRank_Z;
}

std::string EndlessResult::ToClearRankString() const {
    // Indexed by the rank's own value, so the letters must stay in the order of the enum. The
    // range test below keeps other values from reading past the table.
    static constexpr std::array<const char*, 7> kLetters{"none", "D", "C", "B", "A", "S", "SS"};
    if (resultRank < ResultRank::ResultRank_D || resultRank > ResultRank::ResultRank_SS)
        return "none";
    return kLetters[static_cast<size_t>(resultRank)];
}

const char* EndlessResult::RankSpriteName(int rank) {
    static constexpr std::array<const char*, 7> kNames{
        "clearrank_none", "clearrank_d", "clearrank_c", "clearrank_b",
        "clearrank_a",    "clearrank_s", "clearrank_ss"};
    // Out-of-range ranks are clamped and not rejected: -1 and 0 give clearrank_none, 3 gives
    // clearrank_b and 9 gives clearrank_ss.
    if (rank <= 0) return kNames[0];
    return kNames[static_cast<size_t>(std::min(rank, 6))];
}

}  // namespace Qel::Battle
