// The battle's debug-log overlay of a debug build: its number forms and colours, the hero's
// HP after a hit, the eight-line store of damage and skill lines shown oldest first, the
// damage line's figures and the avoidance line of a level without the effect.
#include <gtest/gtest.h>

#include <fmt/format.h>


#ifdef QEL_DEBUG_TOOLS

#include "debug/EndlessDebugLogManager.h"
#include "domain/GlobalData.h"
#include "domain/MonsterCoefficient.h"
#include "domain/MonsterEntity.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "support/ScreenHarness.h"

namespace Qel {
namespace {

using Info = BaseLogInfo;
using Log = EndlessDebugLogManager;

TEST(EndlessDebugLogForms, SignsPercentagesModifiersAndColours) {
    EXPECT_EQ(Info::Sign(2), "＋");
    EXPECT_EQ(Info::Sign(-0.5), "－");
    EXPECT_EQ(Info::Sign(0), "");
    const struct {
        double v;
        const char *base0, *base1;
    } percents[] = {{0, "-", "-"},         {1, "＋100%", "-"},     {1.1f, "＋110%", "10%"},
                    {0.25, "＋25%", "-75%"}, {-0.5, "－50%", "-150%"}, {1.255, "＋125.5%", "25.5%"}};
    for (const auto& p : percents) {
        EXPECT_EQ(Info::Percent0(p.v), p.base0) << p.v;
        EXPECT_EQ(Info::Percent1(p.v), p.base1) << p.v;
    }
    EXPECT_EQ(Info::Modifier(0, "秒"), "-");
    EXPECT_EQ(Info::Modifier(1.5, "秒"), "＋1.5秒");
    EXPECT_EQ(Info::Modifier(-2, "回"), "－2回");
    using C = Info::ColorType;
    EXPECT_EQ(Info::Colored(C::Effect, "a"), "[00ff00]a[-]");
    EXPECT_EQ(Info::Colored(C::Monster, "a"), "[ffff00]a[-]");
    EXPECT_EQ(Info::Colored(C::Damage, "a"), "[ff00ff]a[-]");
    EXPECT_EQ(Info::Colored(C::Active, "a"), "[ff0000]a[-]");
    EXPECT_EQ(Info::Colored(static_cast<C>(7), "a"), "[ffffff]a[-]");
}

TEST(EndlessDebugLogForms, TheHerosHpAfterAHit) {
    const struct {
        int hp, maxHp, count, dmg;
        bool dead, status;
        int after;
    } cases[] = {
        {100, 100, 3, 10, false, false, 70},  // well above half
        {60, 100, 1, 20, false, false, 10},   // the hit reaches half: stops at hp - half
        {40, 100, 1, 5, false, false, 0},     // already under half
        {30, 100, 5, 10, true, false, 0},     // dead: floored at 0
        {80, 100, 2, 10, true, false, 60},
        {5, 100, 1, 10, false, true, 4},      // a status keeps the last point
        {50, 100, 2, 10, false, true, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Log::HpAfter(c.hp, c.maxHp, c.count, c.dmg, c.dead, c.status), c.after)
            << c.hp << "/" << c.maxHp << " " << c.count << "x" << c.dmg << (c.dead ? " dead" : "")
            << (c.status ? " status" : "");
}

class FakeBattle final : public DebugLogBattle {
public:
    int defense = 0, attribute = 0, turn = 3, combo = 0;
    int HeroDefense() const override { return defense; }
    int HeroAttribute() const override { return attribute; }
    int HeroTurn() const override { return turn; }
    int ComboCount() const override { return combo; }
    float HeroResist(int) const override { return 1.f; }
};

class EndlessDebugLogPanels : public ::testing::Test {
protected:
    qeltest::ScreenHarness h;
    FakeBattle battle;
    eng::GameObject* base = nullptr;
    int monster = 0;

    void SetUp() override {
        Domain::Core::GlobalData::Instance().Initilize();
        auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
        ASSERT_NE(monsters, nullptr);
        monster = 1;
        // The hero of the monster's own attribute takes its damage at rate 1.
        battle.attribute = monsters->GetAttribute(monster);
        base = eng::GameObject::Create("DebugLog");
        for (const char* name : Log::kPanels) {
            eng::GameObject* panel = eng::GameObject::Create(name, base);
            eng::GameObject::Create("Label", panel)->AddComponent<eng::ui::Label>();
        }
    }
    // The stage factor set below is the process's: the next test finds the tables fresh.
    void TearDown() override { Domain::Core::GlobalData::Instance().Initilize(); }
    std::string Label(Log::LogType type) const {
        const char* name = Log::kPanels[static_cast<int>(type)];
        return base->Find(std::string(name) + "/Label")->GetComponent<eng::ui::Label>()->Text();
    }
    std::string Name() const {
        return Domain::Core::GlobalData::Instance().MonsterEntity()->GetMonsterName(monster);
    }
};

TEST_F(EndlessDebugLogPanels, DamageLinesKeepTheNewestEightOldestFirstAndFollowTheHp) {
    Log log(battle, base);
    log.SetHeroData(1000);
    // dmg = ceil(attribute 1 x (block factor 1.25 x 100 x no passive raise + no decoration
    // bonus - defence 0)); three hits take three times it.
    auto* coefficient = Domain::Core::GlobalData::Instance().MonsterCoefficient();
    ASSERT_NE(coefficient, nullptr);
    coefficient->SetBlocktypeFactor(0, "1.25");
    const int dmg = 125;
    log.AddDamageLog(0, 3, monster, 100, false, 0, false);
    EXPECT_EQ(log.Line(Log::LogType::Damage, 0),
              fmt::format("[ff00ff]ALL / {} / DMG{} ({}) / 勇者HP1000 → {}[-]", Name(), 3 * dmg,
                          dmg, 1000 - 3 * dmg));
    EXPECT_EQ(log.Hp(), 1000 - 3 * dmg);
    const int hp = log.Hp();
    // A defence above the attack still deals 1.
    battle.defense = 50;
    log.AddDamageLog(4, 2, monster, 10, false, 0, false);
    EXPECT_EQ(log.Line(Log::LogType::Damage, 1),
              fmt::format("[ff00ff]4C / {} / DMG2 (1) / 勇者HP{} → {}[-]", Name(), hp, hp - 2));
    for (int i = 0; i < 7; ++i) log.AddDamageLog(i + 10, 1, monster, 10, false, 0, false);
    ASSERT_EQ(log.DamageCount(), Log::MaxDamageLogs);
    // Nine lines in: the first is gone, the second leads.
    EXPECT_NE(log.Line(Log::LogType::Damage, 0).find("4C / "), std::string::npos);
    EXPECT_NE(log.Line(Log::LogType::Damage, 7).find("16C / "), std::string::npos);
    const std::string shown = Label(Log::LogType::Damage);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 8);
    EXPECT_EQ(shown.rfind(log.Line(Log::LogType::Damage, 0), 0), 0u) << "oldest first";
    EXPECT_EQ(shown.find("ALL / "), std::string::npos);
}

TEST_F(EndlessDebugLogPanels, EffectAndMonsterLinesShowInTheirPanels) {
    Log log(battle, base);
    log.UpdateEffectLogHeroCatch(0.25f, 0.f);
    log.UpdateEffectLogLowerAttackFrequency(5);
    // No level's skill here has the avoidance effect.
    log.SetEffectLogCanselNum(2, 3);
    EXPECT_EQ(log.Line(Log::LogType::Effect, 0), "[00ff00]勇者捕獲率 / ＋25% / - / - / - / [-]");
    EXPECT_EQ(log.Line(Log::LogType::Effect, 3), "[00ff00]勇者攻撃頻度 / 5回 / 3回 / - / -[-]");
    EXPECT_EQ(log.Line(Log::LogType::Effect, 6), "[00ff00]ブロック2攻撃回避 / - / - / - / -[-]");
    // The label stops at the first empty line: slot 1 and 2 are still empty.
    EXPECT_EQ(Label(Log::LogType::Effect), log.Line(Log::LogType::Effect, 0) + "\n");
    log.AddMonsterLog(monster, 0);
    EXPECT_EQ(Label(Log::LogType::Monster), log.Line(Log::LogType::Monster, 0) + "\n");
    EXPECT_EQ(log.Line(Log::LogType::Monster, 0).rfind("[ffff00]", 0), 0u);
    log.SetDamageActive(false);
    EXPECT_FALSE(base->Find("DamageLogPanel")->ActiveSelf());
    log.SetActive(false);
    EXPECT_FALSE(log.Active());
}

}  // namespace
}  // namespace Qel

#endif
