// The battle's debug-log overlay of a debug build: three text panels over the battle that
// list the effects acting on the hero, the attack of each block level's monster, and the
// last eight damage and active-skill events with their figures, each line worked out again
// from the battle and the domain model when the battle reports an event. Nothing in the
// battle creates or feeds it; it is a diagnostic component of its own.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <array>
#include <string>

#include "battle/controller/AttackDamage.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
}
}  // namespace eng

namespace Qel {

namespace Battle {
class EndlessMain;
}

// What the overlay asks of the battle about the current hero and the board.
class DebugLogBattle {
public:
    virtual ~DebugLogBattle() = default;
    virtual int HeroDefense() const = 0;
    virtual int HeroAttribute() const = 0;
    virtual int HeroTurn() const = 0;
    virtual int ComboCount() const = 0;
    virtual float HeroResist(int monsterClass) const = 0;
};

// The battle controller read as the overlay asks.
class EndlessMainLogBattle final : public DebugLogBattle {
public:
    explicit EndlessMainLogBattle(const Battle::EndlessMain& main) : main_(main) {}
    int HeroDefense() const override;
    int HeroAttribute() const override;
    int HeroTurn() const override;
    int ComboCount() const override;
    float HeroResist(int monsterClass) const override;

private:
    const Battle::EndlessMain& main_;
};

// The number forms and colours every line uses.
struct BaseLogInfo {
    enum class ColorType : int { Effect = 0, Monster = 1, Damage = 2, Active = 3 };
    // The colour code, the text and the end code; an unknown type is white.
    static std::string Colored(ColorType type, const std::string& text);
    // "＋" for a positive value, "－" for a negative one, nothing for 0.
    static std::string Sign(double value);
    // A number as short as it reads: whole numbers without a point, others to two places.
    static std::string Number(double value);
    // Base 0: "-" for 0, else the sign, |v x 100| and "%".
    static std::string Percent0(double value);
    // Base 1: "-" when v is 0 or v x 100 - 100 is 0, else v x 100 - 100 and "%".
    static std::string Percent1(double value);
    // A modifier: "-" when absent (0), else its sign, its size and the unit.
    static std::string Modifier(double value, const char* unit);
};

class EndlessDebugLogManager {
public:
    enum class LogType : int { Effect = 0, Monster = 1, Damage = 2, Max = 3 };
    // Effect line slots.
    enum class EffectLog : int {
        ID3 = 0,
        ID6 = 1,
        ID15 = 2,
        ID22 = 3,
        ID19_1 = 4,
        ID19_2 = 5,
        ID19_3 = 6,
        ID19_4 = 7,
        ID19_5 = 8,
        Max = 9
    };
    static constexpr int kEffectLines = static_cast<int>(EffectLog::Max);
    static constexpr int kMonsterLines = 5;
    static constexpr int MaxDamageLogs = 8;
    static constexpr const char* kPanels[] = {"EffectLogPanel", "MonsterLogPanel",
                                              "DamageLogPanel"};

    // baseObj holds the three panels, each with its "Label"; battle is read for every line.
    EndlessDebugLogManager(const DebugLogBattle& battle, eng::GameObject* baseObj);

    bool Active() const;
    void SetActive(bool active);
    void SetHeroData(int hp);
    void SetEffectActive(bool active) { SetPanelActive(LogType::Effect, active); }
    void SetMonsterActive(bool active) { SetPanelActive(LogType::Monster, active); }
    void SetDamageActive(bool active) { SetPanelActive(LogType::Damage, active); }

    void UpdateEffectLogHeroCatch(float now, float value);
    // time in frames.
    void UpdateEffectLogExtensionFall(int time);
    void UpdateEffectLogDefenseDown();
    void UpdateEffectLogLowerAttackFrequency(int turn);
    void SetEffectLogCanselNum(int block, int nowNum);
    void UpdateEffectLogCanselNum(int nowNum);
    void AddMonsterLog(int id, int block);
    void UpdateMonsterLog(int id, int block);
    void AddDamageLog(int maxcombo, int count, int id, int damage, bool bDead, int block,
                      bool bStatus);
    void AddActiveLog(int block);

    // The hero's HP after a hit of count x dmg on hp: a dead hero's floors at 0; with a
    // status the last point stays when one hit would take it; otherwise a hit that reaches
    // half the maximum stops there (or at 0 below it).
    static int HpAfter(int hp, int maxHp, int count, int dmg, bool dead, bool status);

    // --- Read-outs ---
    const std::string& Line(LogType type, int index) const;
    int DamageCount() const { return damageCount_; }
    int Hp() const { return hp_; }
    int MaxHp() const { return maxHp_; }
    // The panel's label as it shows.
    std::string LabelText(LogType type) const;

private:
    void SetPanelActive(LogType type, bool active);
    void SetEffectLine(EffectLog slot, const std::string& text);
    void RebuildAvoidance(int block, int nowNum);
    void PushDamageStore(const std::string& line);
    void Refresh(LogType type);
    std::string MonsterLine(int id, int block) const;
    float AttackUpRate(int id, int block) const;
    // The hero's defence side of a blow, gathered as the battle gathers it.
    Battle::SkillDamageInputs DefenceInputs() const;
    // That defence with the passive and stage factors and the decoration's skills.
    static float HeroDefence(const Battle::SkillDamageInputs& in);

    const DebugLogBattle& battle_;
    eng::Ref<eng::GameObject> base_;
    std::array<eng::Ref<eng::GameObject>, 3> panels_;
    std::array<eng::Ref<eng::ui::Label>, 3> labels_;
    std::array<std::string, kEffectLines> effect_;
    std::array<std::string, kMonsterLines> monster_;
    std::array<std::string, MaxDamageLogs> damage_;
    int damageCount_ = 0;
    int hp_ = 0, maxHp_ = 0;
    std::array<int, kMonsterLines> avoidance_{};     // EffectLogInfo: the remembered counts
    std::array<float, kMonsterLines> attackRate_{};  // MonsterLogInfo: the remembered rates
    std::array<bool, kMonsterLines> rateBuilt_{};
};

}  // namespace Qel

#endif
