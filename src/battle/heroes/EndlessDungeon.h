// The hero field: the corridor beside the board, the current hero, his hit points, attack
// counter, speech and the monsters that fly at him; the battle's single entry point for what
// happens to the hero. The battle controller steps it and asks it; its operations are
// virtual so tests can stand in for it. SetUp binds it to the scene's hero panel: without
// that the field keeps only the hero's numbers and states (the stand-in the controller's
// tests steer).
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/heroes/DungeonGauge.h"
#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/DungeonMessage.h"
#include "battle/heroes/DungeonScroll.h"
#include "battle/heroes/MonsterField.h"
#include "domain/HeroKinds.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "puzzle/effects/CountEffect.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
}  // namespace ui
}  // namespace eng
namespace Qel::Puzzle {
class PuzzleSerializeFieldManager;
class BlockBrightEffect;
}  // namespace Qel::Puzzle

namespace Qel::Battle {

class DungeonParent;
class DungeonHeroList;
class DungeonMonsterList;

class EndlessDungeon {
public:
    using HeroType = Domain::Hero::HeroType;

    static constexpr int s_monsterNum = 30;
    static constexpr int kHeroNum = 3;
    static constexpr int kTargetMarks = 35;
    static constexpr float kHeroScale = 1.333333f;
    static constexpr int kWalkInFrames = 30;
    static constexpr int kDropInFrames = 15;
    static constexpr int kVoiceAttack = 3;
    static constexpr const char* kHeroTemplate = "Prefab/Hero/Hero";
    static constexpr const char* kBoneImage = "Hero/puz_hero_bone";
    static constexpr const char* kChangeEffects = "Puzzle/BlockPanel/effect/Change";
    static constexpr const char* kSpecialAttackPanel = "SpecialAttackPanel";

    EndlessDungeon(DungeonParent* main, HeroType type, int hitPoint,
                   Puzzle::PuzzleSerializeFieldManager* registry);
    virtual ~EndlessDungeon();

    // Binds the field to the scene's hero panel, its hero objects, the monster grid and the
    // demon lord.
    void SetUp();
    // Starts building the scene's monster grid for the party's five monsters.
    void InitializeMonster();
    bool IsSetUp() const { return heroMainObj_ != nullptr; }

    // --- The frame ---
    virtual void Process(float elapsed, bool isSpecialAttack);
    virtual void Draw();
    // Whether the corridor scrolls (the game runs and the hero walks down unparalysed).
    void UpdateDungeon(float elapsed);

    // --- Loading (the hero sheets and the monster grid) ---
    virtual int HeroLoading() const { return loading_; }
    void SetHeroLoading(int loading) { loading_ = loading; }
    // Loads the hero's sheets: through the scene's hero loader over frames, or at once from
    // the built-in hero-type pictures in a scene without one.
    virtual void CreateTexture(int heroIndex);
    // The built-in sheets of a hero job: what shows when a hero's own sheets cannot be had
    // (no downloads, as offline). Null without any.
    static std::unique_ptr<HeroAnimTexture> BuiltInTypeSheets(int type);
    // The scene's monster grid is built (at once true in a scene without one).
    virtual bool IsMonsterListLoaded() const;
    // A load that gave up (its own clock ran out): the battle leaves with an error.
    virtual bool IsLoadFailed() const;

    // --- The current hero ---
    virtual void InitializeHero(bool bVert, bool bTraining);
    void SetHeroData(int index, int hp, int turn, bool training);
    // Binds a hero to his figure "Hero<index>": the first faces the other way; the figure's
    // children become his status effects, attack effect and rarity glow.
    static void BindHeroObject(DungeonHero& hero, eng::GameObject* object, int index,
                               float panelDepth);
    virtual void ResetHero(HeroType type, int index, int hitPoint, int turn);
    // Steps the walk-in or drop-in; true when both are at rest.
    bool MoveHero(float elapsed, DungeonParent* endlessMain);
    virtual void MoveHero() { MoveHero(0.f, main_); }
    virtual void AnimationChangeWalkHorz(bool mirror);
    virtual void BeginWalkDown();
    void BeginWalkHorz(bool isLeft);
    // A pause on the way down; count -1: a random wait, walkOn: then walking on.
    virtual void BeginWait(int count, bool walkOn);
    void BeginSpecialAttack(DungeonParent* endlessMain);
    void BeginHeroDead();
    void SetHeroWaitMessage(DungeonParent* endlessMain);
    void SetHeroWakeWalk(bool value);
    void BeginCatchEffect();
    void StopCatchEffect() {}
    void AnimationStart();
    void AnimationStop();
    void HeroAnimationStart();
    void HeroAnimationStop();
    virtual HeroState GetHeroState() const { return hero_ ? hero_->State() : heroState_; }
    DungeonHero* Hero() const { return hero_; }
    DungeonHero* HeroAt(int index) const;

    // --- Numbers and queries ---
    virtual int getHitPoint() const { return hitPoint_; }
    int getHitPointMax() const { return hitPointMax_; }
    virtual bool IsGaugeHpZero() const { return hitPoint_ <= 0; }
    bool IsHeroDead() const { return hitPoint_ < 1; }
    bool IsHeroSleep() const { return hero_ && hero_->IsSleep(); }
    bool IsHeroPalsy() const { return hero_ && hero_->IsParalyze(); }
    bool IsHeroBone() const { return hero_ && hero_->State() == HeroStateBone; }
    bool IsHeroWait() const { return hero_ && hero_->State() == HeroStateWait; }
    bool IsHeroWalkDown() const { return hero_ && hero_->State() == HeroStateWalkDown; }
    bool IsHeroSpecialAttack() const { return hero_ && hero_->State() == HeroStateSpecialAttack; }
    int GetHeroType() const { return hero_ ? hero_->Type() : 0; }
    eng::Vec2 getHeroPos() const;
    float getHeroPosX() const { return heroPos_.x; }
    float getHeroPosY() const { return heroPos_.y; }
    eng::Vec2 HeroStartPos() const { return heroStartPos_; }
    bool ProcDragon() const { return m_bProcDragon; }
    void SetProcDragon(bool value) { m_bProcDragon = value; }
    virtual void SetHeroName(const std::string& name) {
        heroName_ = name;
        gaugeHp_->SetHeroName(name);
    }
    // The counter never holds less than 0.
    virtual void SetAttackCount(int count) {
        turn_ = std::max(count, 0);
        attackEffect_->SetNum(turn_);
    }
    void SetHeroAttackTurnNum(int num) { SetAttackCount(num); }
    virtual void SetAttackGuageAdd(int add) { attackGuageAdd_ = add; }
    virtual void DispHeroGauge(bool show) {
        gaugeShown_ = show;
        gaugeHp_->SetDisp(show);
    }
    // The tutorial's pointer at the attack counter, made from the template on first use.
    void SetDisplayGuide(bool display, const eng::GameObject* guideTemplate);
    eng::GameObject* TutorialGuide() const { return tutorialGuide_.Get(); }
    virtual void StopTargetEffect();
    // A mark on a cell for the coming special attack; false when all 35 show.
    bool ShowTargetMark(int column, int row);
    int TargetMarksShown() const;
    Puzzle::BlockBrightEffect* TargetMarkEffect(int i) const {
        return targetEffect_[static_cast<size_t>(i)].effect.Get();
    }

    // --- Speech ---
    // Shown only with a current hero who is not the demon lord, and a text; a running line
    // gives way only to replace. slot -1: a random line, -2: the line kept.
    void BeginHeroMessage(const std::string& text, eng::Color color, int slot, bool replace);
    void StopHeroMessage();
    bool IsHeroMessage() const { return messageRunning_; }
    // The controller's speech: the hero's bubble once the field is bound.
    virtual void SetMessage(const std::string& text, eng::Color color, int slot, bool replace);

    // --- The corridor and the monsters ---
    virtual void SetScroll(bool scroll);
    virtual void Open();
    void Close();
    void BeginScroll() { SetScroll(true); }
    bool IsExitInScreen() const { return dungeonSp_ && dungeonSp_->IsExit(); }
    const DungeonScroll* Corridor() const { return dungeonSp_.get(); }
    const DungeonMessage* Bubble() const { return heroMessage_.get(); }
    virtual void StopEntering() { Close(); }
    // Every monster standing on the field strikes, with the hit flags of DamageHero.
    virtual void BeginAttack(bool dead, bool stat);
    virtual void BeginMonsterDead(bool containMove);
    // A hero's special attack lands: the targets become Hard blocks (hard) or Ojama blocks;
    // answers how many changed.
    virtual int ProcSpecialAttack(Domain::Hero::TypeSpecialAttack type, bool isHard);
    // The hero's attack counter starts again from his turn count, with the decoration's and
    // the passive skills' additions.
    virtual void ResetAttackGauge(int turnMax);
    // Whether the monsters may hit the hero; allowing it sends those standing to strike.
    virtual void SetIsMonsterAttack(bool isAttack, bool dead, bool stat);
    virtual void SetMonsterListAttack(bool attack);
    virtual int GetFeverTotalDamage() const;
    // The scene's monster grid the field drives; null in a scene without one.
    DungeonMonsterList* MonsterGrid() const { return monsterGrid_.Get(); }
    void SetMonsterList(MonsterField* monsters) { monsterList_ = monsters; }
    bool IsMonster() const { return monsterList_ && monsterList_->IsMonster(); }
    // A monster has reached the hero: he strikes back unless he cannot.
    void BeginHeroAttack(DungeonParent* endlessMain);
    void MonsterAttack() { BeginHeroAttack(main_); }
    void BeginHeroAttack();
    bool HeroAttack();
    // Monsters fly out of a cell and attack the hero; kept until the field's next frame.
    struct Birth {
        int count, monsterId, attack;
        float srcX, srcY;
        bool fever;
    };
    virtual void BeginBornAndAttack(int count, int monsterId, int attack, float srcX, float srcY,
                                    bool fever);
    const std::vector<Birth>& Births() const { return births_; }
    // A level-5 group was deleted: the field plays the dragon at its next frame.
    bool m_bProcDragon = false;
    // Special attacks carried out; the Cross attack alternates its pattern with it.
    int ojamaIndex = 0;

    // --- The game over and the bonus ---
    enum HeroWinAnime { Down = 0, Up = 1, Gate = 2, Return = 3, End = 4 };
    // The lost battle's walk-out: the hero climbs back to the door, the demon lord follows
    // him 50 behind, and both leave sideways. Unbound, the field skips to its second phase.
    virtual void BeginWin();
    // True once, on the frame the hero has left; the figure keeps moving afterwards.
    virtual bool UpdateWin();
    virtual int PhaseWin() const { return phaseWin_; }
    bool IsWinPerformance() const { return phaseWin_ == Down; }
    int PhaseMaou() const { return phaseMaou_; }
    float MaskAlpha() const { return maskAnim_.GetNowValue(); }
    // Releases the heroes' sheets and voices before the result screen.
    virtual void PartialClear();
    // The hero bonus and the time bonus to show as the hero falls: the hero's first, then
    // the time's; nothing at all for a hero bonus of 0.
    enum BonusIndex { BonusHero = 0, BonusTime = 1 };
    void SetBonus(int heroBonus, int timeBonus);
    void SetBonusText(int value, int index);
    void ProcessBonusAnime(float elapsedTime);
    const std::string& BonusText() const { return bonusText_; }
    bool IsBonusShown() const { return bonusShown_; }
    int m_iTimeBonus = 0;

    // --- Damage and statuses ---
    // The hero's damage per hit from a monster born now; -1 (no monster) keeps it.
    virtual int GetDamage(int monsterId, int damage, int block);
    // bDead deals it in full; bStatus keeps 1 hit point; an ordinary hit stops at half.
    // Nothing of 0 or less, and nothing once the game is over.
    virtual void DamageHero(int monsterId, int damage, bool bDead, int block, bool bStatus,
                            int status);
    // status: Domain's MonsterStatus; percent: share of hit points; time in seconds.
    void UpdateHeroStatus(int status, float percent, float time);
    bool BeginHeroSleep();
    bool BeginHeroPalsy();
    bool BeginHeroPoison(float percent, float time);
    void ResetHeroStatus();
    const DungeonGauge& Gauge() const { return *gaugeHp_; }

    // --- The attack counter and the special attack ---
    static constexpr int kTargetDue = 3;
    static constexpr int kPopFrames = 15;
    const Puzzle::CountEffect& AttackEffect() const { return *attackEffect_; }
    // Drawn red at 3 and below.
    bool IsCounterRed() const { return turn_ <= kTargetDue; }
    // One dig: true when the special attack is due.
    bool UpdateAttackGauge();
    void SetAttackGauge(int addTurn);
    void SetPreventAttackCount(int count);
    int PreventAttackCount() const { return m_iPreventAttackCount; }
    bool IsHeroTargeting() const { return isTarget_ || turn_ < kTargetDue; }
    bool IsTargetShown() const { return isTarget_; }
    Domain::Hero::TypeSpecialAttack GetTargetingSpecialAttack(
        Domain::Hero::TypeSpecialAttack type) const;
    void TargetingSpecialAttack(Domain::Hero::TypeSpecialAttack type);
    void AddTargetingReserve(float x, float y);
    void TargetingSpecialAttackOfReserve(Domain::Hero::TypeSpecialAttack type);
    void ChangeTargetEffect(int interval);
    struct Cell {
        int x, y;
        bool operator==(const Cell&) const = default;
    };
    const std::vector<Cell>& TargetIndex() const { return targetIndex_; }
    // The marks showing, with their rotation interval (frames a turn).
    struct ShownMark {
        int column, row, interval;
    };
    std::vector<ShownMark> ShownMarks() const;

    // --- What the current hero asks of his field ---
    DungeonParent* GetParent() const { return main_; }
    // A slice of poison: the hero keeps at least 1 hit point; nothing after the game over.
    virtual void PoisonDamage(int damage);
    // The hero's blow has landed on every monster; true when he strikes again.
    virtual bool HeroFinishAttack();
    // A voice of the current hero's list (the sound manager's hero voices).
    virtual void PlayHeroVoice(int index);

    // Read-outs for the battle's views and tests.
    const std::string& HeroName() const { return heroName_; }
    const std::string& Message() const { return message_; }
    bool IsGaugeShown() const { return gaugeShown_; }
    bool IsScroll() const { return scroll_; }
    int HeroIndex() const { return heroIndex_; }
    int Turn() const { return turn_; }
    float HeroPanelDepth() const { return heroPanelDepth_; }
    eng::GameObject* MaouObject() const { return maouObj_.Get(); }

protected:
    struct TargetMark {
        bool showing = false;
        int column = 0, row = 0;
        int interval = 30;
        eng::Ref<Puzzle::BlockBrightEffect> effect;
    };
    // The 35 marks, made once from the scene's effect templates.
    void MakeTargetMarks();
    virtual void PlaySe(int se);
    void StepMaou();
    void ShowMaouHorizon(eng::GameObject& maou);
    eng::ui::Label* BonusLabel() const;

    void MoveHeroObject();
    void MoveChangeEffectsAboveBoard();
    // Depths of the hero panel count from the panel's own.
    float PanelDepth(DungeonScroll::ScrollDepth d) const {
        return heroPanelDepth_ + static_cast<float>(d);
    }
    bool HeroAttackFirst();

    DungeonParent* main_;
    Puzzle::PuzzleSerializeFieldManager* registry_;
    HeroType heroType_;
    int hitPoint_;
    int hitPointMax_;
    int heroIndex_ = 0;
    int turn_ = 0;
    int attackGuageAdd_ = 1;
    int loading_ = HeroLoadingEnd;  // the first hero's sheets load with the field
    int phaseWin_ = Down;
    int phaseMaou_ = 0;
    float maouY_ = 0.f;
    AnimationProc maouAnimX_{2, true, false, 0};
    AnimationProc maouAnimY_{2, true, false, 0};
    AnimationProc maskAnim_{4, true, false, 0};
    AnimationProc capBonusY_{2, true, false, 0};
    AnimationProc capBonusAlpha_{3, true, false, 0};
    std::unique_ptr<HeroAnimTexture> maouHorizon_;
    std::string bonusText_;
    bool bonusShown_ = false;
    std::unique_ptr<DungeonGauge> gaugeHp_;
    // The counter's display; without a scene it keeps the number alone.
    std::unique_ptr<Puzzle::CountEffect> attackEffect_ =
        std::make_unique<Puzzle::CountEffect>(nullptr, nullptr);
    bool isTarget_ = false;
    int m_iPreventAttackCount = 0;
    std::vector<Cell> targetIndex_;
    std::vector<Cell> targetIndexReserve_;
    HeroState heroState_ = HeroStateStop;
    bool gaugeShown_ = false;
    bool scroll_ = false;
    bool messageRunning_ = false;
    std::string heroName_;
    std::string message_;
    std::vector<Birth> births_;

    float heroPanelDepth_ = 0.f;
    eng::Ref<eng::GameObject> heroMainObj_;
    eng::Ref<eng::GameObject> heroEffectsObj_;
    eng::Vec2 heroPos_;
    eng::Vec2 heroStartPos_;
    std::array<std::unique_ptr<DungeonHero>, kHeroNum> heroes_;
    DungeonHero* hero_ = nullptr;
    AnimationProc heroAnimX_{2, true, false, 0};
    AnimationProc heroAnimY_{2, true, false, 0};
    std::unique_ptr<DungeonScroll> dungeonSp_;
    std::unique_ptr<DungeonMessage> heroMessage_;
    MonsterField* monsterList_ = nullptr;
    eng::Ref<DungeonHeroList> heroLoader_;
    eng::Ref<DungeonMonsterList> monsterGrid_;
    std::array<TargetMark, kTargetMarks> targetEffect_{};
    eng::Ref<eng::GameObject> attackLabelObj_;
    eng::Ref<eng::GameObject> tutorialGuide_;
    eng::Ref<eng::GameObject> maouObj_;
    std::unique_ptr<HeroAnimTexture> maouTexture_;
};

}  // namespace Qel::Battle
