// The growth result presentation on the room's animation panel: a before/after record and a
// material list played through the shipped clips, the sounds, the level-up label, the star
// row, the data window's values and colours, and the end that clears the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextID.h"
#include "core/scenes/EscapeButtonManager.h"
#include "domain/GlobalData.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvManager.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"
#include "ui/TextColor.h"

namespace roomtest {
namespace {

using Qel::SE_PUZZLE;
using Qel::Room::MaouRoomAnimManager;
using Qel::Room::MaouRoomAnimType;
using Qel::Room::MaouRoomMonsterAnimInfo;
using Qel::Room::MonsterAnimResInfo;
using State = MaouRoomAnimManager::State;
using I = MaouRoomMonsterAnimInfo;

// The colour expected of a value that has not changed, as opposed to the plus and shortage
// colours.
const eng::Color kWhite{1.f, 1.f, 1.f, 1.f};

// Stages counted from 0: stage 3 of a line whose last stage is 4, a line of one stage, and a
// plain monster.
const std::string kMonsters =
    "monsterID,className,typeName,monsterName,blockLv,rarity,evolutionMax,evolutionCurrent,"
    "attribute,attack,activeSkillID,passiveSkillID,cost,plusExp,changePower,fileName,"
    "voiceNameBorn,voiceNameAttack,voiceNameDamage,voiceNameDead,text,isEnable,textureId,"
    "effectId,no,created,updated\n"
    "1,A,Normal,ニジリ,1,1,2,0,1,40,107,0,3,100,10,A,None,a,a,a,t,1,1,0,1,x,x\n"
    "30,B,Normal,竜三,1,3,4,3,1,90,108,0,3,100,10,B,None,b,b,b,t,1,1,0,2,x,x\n"
    "31,C,Normal,単独,1,1,0,0,1,50,0,0,3,100,10,C,None,c,c,c,t,1,1,0,3,x,x\n";

// Each test fills the record, hands it to the manager with the materials, starts it, steps to the
// wait, reads the panel and then ends it. Ending and stepping once brings the manager back to rest
// before another round.
class AnimTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Build();
        // The names and stages come from the monster entity, made as a launch makes it.
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        ASSERT_TRUE(
            Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvMonster(kMonsters));
        panel = &PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelAnimation)->Owner();
        // Shown asks for activity through the whole hierarchy, so with the panel itself inactive
        // everything under it would read as hidden.
        panel->SetActive(true);
        anim = MaouRoomAnimManager::Instance();
        ASSERT_NE(anim, nullptr);
    }
    // Gives null when the path or the component is missing. Most callers dereference the result
    // directly, so a renamed node in the panel has to be renamed here too.
    template <class T = eng::ui::Label>
    T* At(const std::string& path) {
        eng::GameObject* o = panel->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A path that does not exist also reads as not shown, so an expectation of false says nothing
    // about whether the node is there.
    bool Shown(const std::string& path) {
        eng::GameObject* o = panel->Find(path);
        return o && o->ActiveInHierarchy();
    }
    // Counts since the start of the test, as nothing here empties the list between rounds. Tests
    // that play several rounds compare with a running total for this reason.
    int Count(SE_PUZZLE se) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), se));
    }
    // Materials in the given slots (bait kind).
    static std::vector<MonsterAnimResInfo> Materials(std::initializer_list<int> slots) {
        // The list has the full number of slots and the unnamed ones keep their default, which
        // counts as empty. Slots 0, 1, 3 and 4 thus give four materials with a gap at 2. A slot
        // number must be below the maximum.
        std::vector<MonsterAnimResInfo> list(MaouRoomAnimManager::ResourceMaxCount);
        for (int s : slots) list[s] = {11, 3};
        return list;
    }
    // Only levels and attacks vary between tests. The experience after the growth is fixed at 30
    // of 120, which gives the expected 90 to the next level and the bar value 30 / 120 = 0.25.
    void Record(int id, int levelBefore, int levelAfter, int attackBefore, int attackAfter) {
        info.Initialize(I::Now, id, 0, 0, levelBefore, attackBefore, "", 0);
        info.Initialize(I::Next, id, 30, 120, levelAfter, attackAfter, "", 0);
    }
    // Started as the room starts it, played to its wait.
    void PlayToWait(MaouRoomAnimType type, const std::vector<MonsterAnimResInfo>& materials) {
        // The order matters: the record and materials go in first, and the start only sets the
        // prepared presentation moving. A fatal failure in here leaves this helper alone, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
        anim->InitializeCombine(type, info, materials);
        anim->SetStateStart();
        ASSERT_TRUE(h.StepUntil([&] { return anim->IsEndWait(); }, 300, "the wait"));
    }
    // The placeholder makes a missing player show up as a readable mismatch instead of a null
    // dereference.
    std::string ResourceClip(const std::string& type) {
        auto* player = At<eng::ui::ClipPlayer>(type + "/ResourceList");
        return player ? player->CurrentClip() : "(none)";
    }

    eng::GameObject* panel = nullptr;
    MaouRoomAnimManager* anim = nullptr;
    // The manager clears this very object after the end, so it works on the caller's record and
    // not on a copy. The record must outlive the presentation, which is why it is a member.
    MaouRoomMonsterAnimInfo info;
};

TEST_F(AnimTest, ACompositionPlaysItsMaterialsTheLevelUpOnceAndEndsClearingTheRecord) {
    Record(1, 10, 12, 100, 130);
    anim->InitializeCombine(MaouRoomAnimType::Mix, info, Materials({0, 1, 3, 4}));
    EXPECT_EQ(anim->ResourceNum(), 4);
    auto* escape = Qel::EscapeButtonManager::Instance();
    ASSERT_NE(escape, nullptr);
    // The escape key is already off once the presentation is prepared, before it is started.
    EXPECT_FALSE(escape->IsEnableEscape());
    // Only the monster is up before the start; the clip shows the rest.
    EXPECT_TRUE(Shown("MixAnim/Monster"));
    EXPECT_FALSE(Shown("MixAnim/DataWindow"));
    EXPECT_FALSE(Shown("MixAnim/LevelUpLabel"));
    EXPECT_FALSE(Shown("EvolutionAnim"));
    // Stepping without a start must change nothing, however many frames the room takes before it
    // calls for one.
    h.Step(5);
    EXPECT_EQ(anim->GetState(), State::None) << "waits for the room's start";

    anim->SetStateStart();
    ASSERT_TRUE(h.StepUntil([&] { return anim->IsEndWait(); }, 300, "the wait"));
    EXPECT_EQ(ResourceClip("MixAnim"), "FourResource");
    EXPECT_EQ(Count(SE_PUZZLE::SE_COMPOSE_START), 1);
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_LEVELUP), 1);
    // The ordinary composition and skill inheritance have separate level-up sounds, and only the
    // ordinary one may be heard here.
    EXPECT_EQ(Count(SE_PUZZLE::SE_SKILL_COMPOSE_LEVELUP), 0);
    EXPECT_TRUE(Shown("MixAnim/DataWindow"));
    EXPECT_TRUE(Shown("MixAnim/LevelUpLabel"));
    EXPECT_EQ(At<eng::ui::ClipPlayer>("MixAnim/LevelUpLabel")->CurrentClip(), "Levelup");
    EXPECT_EQ(At("MixAnim/DataWindow/State/Level/PrevLevel")->Text(), "Lv.10");
    EXPECT_EQ(At("MixAnim/DataWindow/State/Level/NewLevel")->Text(), "Lv.12");
    EXPECT_EQ(At("MixAnim/DataWindow/State/Level/NewLevel")->GetColor(), Qel::TextColor::Plus());
    EXPECT_EQ(At("MixAnim/DataWindow/State/Attack/NewAttack")->Text(), "130");
    EXPECT_EQ(At("MixAnim/DataWindow/State/EXP/Text")->Text(), "つぎのレベルまで 90");
    EXPECT_FLOAT_EQ(At<eng::ui::ProgressBar>("MixAnim/DataWindow/State/EXP/Obj")->Value(), 0.25f);
    EXPECT_EQ(At("MixAnim/DataWindow/Name")->Text(), "ニジリ");
    // The wait lasts until the player acts, so further frames are stepped to show that neither
    // sound is played again while waiting.
    h.Step(10);
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_LEVELUP), 1) << "once";
    EXPECT_EQ(Count(SE_PUZZLE::SE_COMPOSE_START), 1) << "once";

    // Ending works in two parts: the panel is hidden at once, while the state and the record are
    // reset only on the following step. Code that needs the result has to read it before that
    // step.
    anim->SetStateEnd();
    EXPECT_FALSE(Shown("MixAnim"));
    EXPECT_EQ(info.GetMonsterID(I::Now), 1) << "kept until the player's next step";
    h.Step();
    EXPECT_EQ(anim->GetState(), State::None);
    EXPECT_EQ(info.GetMonsterID(I::Now), -1);
    EXPECT_EQ(info.GetLevel(I::Next), -1);
    EXPECT_EQ(info.GetMaxEXP(), 120) << "the maximum stays";
}

TEST_F(AnimTest, WithoutALevelChangeNoLevelUpAndAFallenAttackInTheShortageColour) {
    Record(1, 10, 10, 130, 100);
    // This has to follow Record, which would set the maximum back to 120. With 30 of 0 there is no
    // ratio to compute, and the bar is expected to be full.
    info.SetMaxEXP(0);
    ASSERT_NO_FATAL_FAILURE(PlayToWait(MaouRoomAnimType::Mix, Materials({2})));
    EXPECT_EQ(ResourceClip("MixAnim"), "OneResource");
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_LEVELUP), 0);
    EXPECT_FALSE(Shown("MixAnim/LevelUpLabel"));
    EXPECT_EQ(At("MixAnim/DataWindow/State/Level/NewLevel")->GetColor(), kWhite);
    // The attack falls from 130 to 100, while the level beside it stays at 10 and keeps the plain
    // colour.
    EXPECT_EQ(At("MixAnim/DataWindow/State/Attack/NewAttack")->GetColor(),
              Qel::TextColor::Shortage());
    EXPECT_FLOAT_EQ(At<eng::ui::ProgressBar>("MixAnim/DataWindow/State/EXP/Obj")->Value(), 1.f)
        << "a maximum of 0 reads as full";
}

// The clip depends on how many slots are filled and not on which ones: slots 1, 2 and 4 play the
// same clip as any other three.
TEST_F(AnimTest, TheMaterialClipFollowsTheCountOfFilledSlots) {
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{0, 1}, "TwoResource"},
        {{1, 2, 4}, "ThreeResource"},
        {{0, 1, 2, 3, 4}, "FiveResource"},
    };
    int starts = 0;
    for (const auto& [slots, clip] : cases) {
        SCOPED_TRACE(clip);
        // The record is written again in each round because the end of the previous one cleared
        // it.
        Record(1, 3, 3, 10, 10);
        std::vector<MonsterAnimResInfo> list(5);
        for (int s : slots) list[s] = {1, 1};
        ASSERT_NO_FATAL_FAILURE(PlayToWait(MaouRoomAnimType::Mix, list));
        EXPECT_EQ(ResourceClip("MixAnim"), clip);
        EXPECT_EQ(Count(SE_PUZZLE::SE_COMPOSE_START), ++starts);
        EXPECT_FALSE(Shown("MixAnim/ResourceList")) << "the list has played out by the wait";
        anim->SetStateEnd();
        h.Step();
    }
}

// The level stays at 1 and only the attack rises, from 50 to 90, so a level-up sound would be
// wrong here.
TEST_F(AnimTest, AnEvolutionLaysOutItsStarsAndPlaysNoLevelUp) {
    Record(30, 1, 1, 50, 90);
    info.SetAddNew(true);
    ASSERT_NO_FATAL_FAILURE(PlayToWait(MaouRoomAnimType::Evolution, Materials({0})));
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_LEVELUP), 0);
    // Stage 3 of a line whose last stage is 4: four icons centred, three lit.
    const float xs[4] = {-150.f, -50.f, 50.f, 150.f};
    const char* names[4] = {"evo_on", "evo_on", "evo_on", "evo_off"};
    // Four icons 100 apart and centred on 0 put icon i at (i - 1.5) * 100, so icon 0 is at -150
    // and icon 3 at 150. Icons 0 to 2 are lit for stage 3, and the effect sits on the last lit
    // one, at 50.
    for (int i = 0; i < 4; ++i) {
        const std::string path = "EvolutionAnim/Star/Item0" + std::to_string(i);
        SCOPED_TRACE(path);
        ASSERT_TRUE(Shown(path));
        EXPECT_FLOAT_EQ(panel->Find(path)->LocalPosition().x, xs[i]);
        EXPECT_EQ(At<eng::ui::Sprite>(path)->SpriteName(), names[i]);
    }
    EXPECT_TRUE(Shown("EvolutionAnim/Star/ItemEffect"));
    // Over the icon of the evolution just made.
    EXPECT_FLOAT_EQ(panel->Find("EvolutionAnim/Star/ItemEffect")->LocalPosition().x, 50.f);
    // This panel follows the new-entry mark set on the record above, not the kind of presentation.
    EXPECT_TRUE(Shown("EvolutionAnim/DataWindow/NewObject/NewPanel"));
    EXPECT_EQ(At("EvolutionAnim/DataWindow/Name")->Text(), "竜三");
    anim->SetStateEnd();
    h.Step();

    // A line of one stage has no stars.
    Record(31, 1, 1, 50, 50);
    ASSERT_NO_FATAL_FAILURE(PlayToWait(MaouRoomAnimType::Evolution, Materials({0})));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Shown("EvolutionAnim/Star/Item0" + std::to_string(i)));
    EXPECT_FALSE(Shown("EvolutionAnim/Star/ItemEffect"));
    // The mark was not set for this second run, so the one from the first must not carry over.
    EXPECT_FALSE(Shown("EvolutionAnim/DataWindow/NewObject/NewPanel"));
}

// Every round uses the same levels, turns and experience and changes only the flags, so a
// difference in the skill row comes from the flags alone.
TEST_F(AnimTest, SkillInheritanceRowsTurnsAndItsOwnLevelUpSound) {
    const eng::Color g = Qel::TextColor::Plus();
    struct Case {
        int flags;  // limit, level-up, increment of the skill row
        eng::Color numerator, text, denominator;
        std::string textValue;
        bool numbersShown;
    };
    // The limit replaces the slash with MAX and hides both numbers. A level-up colours the text,
    // and the denominator too when the limit is not reached. An increment colours the numerator.
    const std::vector<Case> cases = {
        {I::SkillLimit | I::SkillLevelup, kWhite, g, kWhite, "MAX", false},
        {I::SkillLimit, kWhite, kWhite, kWhite, "MAX", false},
        {I::SkillLevelup | I::SkillIncrement, g, g, g, "/", true},
        {I::SkillIncrement, g, kWhite, kWhite, "/", true},
        {0, kWhite, kWhite, kWhite, "/", true},
    };
    const std::string row = "SkillMixAnim/DataWindow/State/SkillEXP/";
    // The total rises in each round, even in those without the level-up flag. The sound therefore
    // does not hang on the flags, and the level goes from 2 to 3 every time.
    int levelups = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        info.Initialize(I::Now, 1, 0, 0, 2, 40, "", 8);
        info.Initialize(I::Next, 1, 40, 100, 3, 40, "", 7);
        info.SetSkillName("なし");
        // Setting flags only adds bits, so a round relies on the record starting without those of
        // the round before. The last one adds none and would show leftover colours.
        info.SetSkillMixFlag(c.flags, true);
        ASSERT_NO_FATAL_FAILURE(PlayToWait(MaouRoomAnimType::SkillMix, Materials({0})));
        EXPECT_EQ(Count(SE_PUZZLE::SE_SKILL_COMPOSE_LEVELUP), ++levelups);
        EXPECT_EQ(At(row + "Numerator")->GetColor(), c.numerator);
        EXPECT_EQ(At(row + "Text")->GetColor(), c.text);
        EXPECT_EQ(At(row + "Denominator")->GetColor(), c.denominator);
        EXPECT_EQ(At(row + "Text")->Text(), c.textValue);
        EXPECT_EQ(Shown(row + "Numerator"), c.numbersShown);
        if (c.numbersShown) {
            EXPECT_EQ(At(row + "Numerator")->Text(), "40");
            EXPECT_EQ(At(row + "Denominator")->Text(), "100");
        }
        // The labels keep their last values when the panel is hidden, which lets the checks after
        // the loop read them.
        anim->SetStateEnd();
        h.Step();
    }
    // What the last round showed besides: turns 8 to 7 in green, levels with "Lv.", no skill.
    const std::string state = "SkillMixAnim/DataWindow/State/";
    EXPECT_EQ(At(state + "Turn/New")->Text(), "7");
    // Fewer turns are a gain, so a falling number takes the plus colour here, while a falling
    // attack takes the shortage colour.
    EXPECT_EQ(At(state + "Turn/New")->GetColor(), g);
    EXPECT_EQ(At(state + "Level/PrevLevel")->Text(), "Lv.2");
    EXPECT_EQ(At(state + "Level/NewLevel")->Text(), "Lv.3");
    EXPECT_EQ(At(state + "Level/Text")->Text(), "→");
    // The title is a fixed word followed by the skill name, which was set to the word for none.
    EXPECT_EQ(At(state + "Level/Title")->Text(), "スキルなし");
    // The plus row had 0 of 0 and no limit.
    EXPECT_EQ(At(state + "EXP/Text")->Text(),
              Qel::Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_NONE));
    EXPECT_EQ(At(state + "EXP/Numerator")->Text(), "");
    EXPECT_EQ(At(state + "EXP/Denominator")->Text(), "");
}

// The record stands on its own, so this test needs neither the room nor the tables.
TEST(AnimRecord, FlagsAreBitsAndAnIndexOutsideThePairStaysInside) {
    MaouRoomMonsterAnimInfo info;
    EXPECT_EQ(info.GetMonsterID(I::Now), -1);
    info.SetSkillMixFlag(I::PlusLevelup | I::SkillLimit, true);
    EXPECT_TRUE(info.CheckSkillMixFlag(I::PlusLevelup));
    EXPECT_FALSE(info.CheckSkillMixFlag(I::PlusLevelup | I::PlusLimit)) << "all bits asked";
    // Clearing one bit must leave the others, so the skill limit set together with it remains.
    info.SetSkillMixFlag(I::PlusLevelup, false);
    EXPECT_EQ(info.GetSkillMixFlag(), static_cast<int>(I::SkillLimit));
    // An index beyond the pair is taken as Next, so a wrong index overwrites the after value
    // instead of being ignored.
    info.SetLevel(7, 5);
    EXPECT_EQ(info.GetLevel(I::Next), 5);
}

}  // namespace
}  // namespace roomtest
