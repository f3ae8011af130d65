// Skill inheritance's decision: the warning window and its fades, the execution with its
// answer, the presentation's record and the panel shown again with the base's new values.
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/MonsterUtility.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/SkillComposeFixture.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"
#include "ui/ScreenServices.h"

namespace skilltest {
namespace {

using Fade = MaouRoomSkillCompose::FadePhase;
using Info = Qel::Room::MaouRoomMonsterAnimInfo;

// Every item-consumed report the analytics sink gets.
class ItemSink final : public platform::AnalyticsSink {
public:
    // Events of other names are dropped, so the size of the list is the number of consumed
    // materials reported.
    void Send(const std::string& name, const nlohmann::json& fields) override {
        if (name == "ItemConsume") records.push_back(fields);
    }
    std::vector<nlohmann::json> records;
};

// The tests here start from a finished choice on the panel, press the decision and follow either
// the warning window or the request. Chosen opens a new screen first, while Choose works on the
// one already open, so a test can run many choices in a row.
class SkillComposeResultTest : public SkillComposeFixture {
protected:
    ::testing::AssertionResult Chosen(const std::string& base,
                                      const std::vector<std::string>& materials,
                                      const Est& estimate = {}) {
        if (auto r = OpenScreen(); !r) return r;
        return Choose(base, materials, estimate);
    }
    ::testing::AssertionResult Choose(const std::string& base,
                                      const std::vector<std::string>& materials,
                                      const Est& estimate = {}) {
        // The base is set by its box index instead of a tap, which lets a test change it while the
        // panel is showing and use bases at their limits.
        S().SetBaseMonster(TheBox().SearchBoxDataIndex(base));
        S().ResetAfterData();
        // Right after OpenScreen the base box is still up and has to be closed to reach the panel.
        // On later rounds the panel is already there and this step is skipped.
        if (!Room()->CheckPhase(P::MaouRoomPhaseSkillCompose)) {
            S().SkillComposeSelectBoxClose();
            if (auto r = AwaitPhase(P::MaouRoomPhaseSkillCompose, "the panel"); !r) return r;
        }
        if (auto r = OpenMaterials(); !r) return r;
        for (const std::string& seq : materials)
            if (auto r = TapMaterial(seq, estimate); !r) return r;
        // Closing the box asks for one more estimate. It gets the same answer as the taps, so the
        // decision works on the figures the test named.
        return CloseMaterials(estimate);
    }
    static std::string T(TextID id) { return Qel::Screen::Text(id); }
    // Gives the x positions of the visible rare materials in item order, not from left to right;
    // hidden or absent items are left out.
    std::vector<float> RowX() {
        std::vector<float> xs;
        for (int i = 0; i < 5; ++i)
            if (eng::GameObject* o = S().WarnRow()->Item(i).Object(); o && o->ActiveSelf())
                xs.push_back(o->LocalPosition().x);
        return xs;
    }
    float Y(eng::ui::Label* l) { return l->gameObject()->LocalPosition().y; }
    ::testing::AssertionResult AwaitWait() {
        return h.StepUntil(
            [&] {
                // The phase alone is not enough: it already reads Wait while the window is still
                // fading in, so the background must have reached its 0.8 as well.
                return S().GetFadePhase() == Fade::Wait && S().WarnBG()->Alpha() >= 0.8f - 1e-4f;
            },
            60, "the warning shown");
    }
    int Sounds(Qel::SE_PUZZLE se) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), se));
    }
};

// Materials 14 and 18 have rank 2, as does bait 10, and the base is at plus 0 and skill level 1,
// so nothing calls for the warning.
TEST_F(SkillComposeResultTest, CommonMaterialsBelowBothLimitsGoStraightToTheRequest) {
    ASSERT_TRUE(Chosen("1", {"14", "10", "18"}));
    // The answer is queued before the click because the request goes out on a following step. Its
    // empty box is enough, since only the phases and the request are looked at.
    h.Answer(Kind::SynthesisInheritanceExec, R"({"num":"0","maxbox":"100","boxlist":[]})");
    Click(S().ButtonOf(Btn::Decision));
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseSkillComposeSend);
    EXPECT_EQ(sounds.back(), Qel::SE_PUZZLE::SE_COMPOSE_DECREASE_POWER);
    h.Step();
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseSkillComposeSendLoading);
    ASSERT_TRUE(h.StepUntilAnswered());
    ASSERT_TRUE(h.LastSent(Kind::SynthesisInheritanceExec).has_value());
    EXPECT_EQ(h.LastSent(Kind::SynthesisInheritanceExec)->Json(),
              R"({"monsterseq":"1","itemlist":"[{\"boxseq\":\"14\"},{\"boxseq\":\"10\"},)"
              R"({\"boxseq\":\"18\"}]"})");
}

TEST_F(SkillComposeResultTest, TheWarningNamesWhatWouldBeWastedAndShowsTheRareMaterials) {
    struct Case {
        const char* what;
        std::string base;
        std::vector<std::string> materials;
        std::string top, bottom;
        float bottomY, fixY;
        std::vector<float> row;
    };
    const std::string none;
    // Rank 3 counts as rare: monsters 9 and 20 and bait 16. The row spaces them 110 apart around
    // the centre, so one sits at 0, two at 55 and -55, three at 0, 110 and -110. In the case of
    // three, the common 14 is chosen too but not shown. With a row the lower texts sit at -100 and
    // -155, without one they move up to 20 and -25. The plus experience text brings its own line
    // break, even when nothing follows it.
    const std::vector<Case> cases{
        {"one rare material", "1", {"9"}, T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_TOP),
         none, -100, -155, {0}},
        {"plus experience only", "1", {"15"}, none,
         T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_SKILL_EXP_BOTTOM) + "\n", 20, -25, {}},
        {"two rare", "1", {"9", "16"}, T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_TOP),
         none, -100, -155, {55, -55}},
        {"three rare", "1", {"9", "14", "16", "20"},
         T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_TOP), none, -100, -155, {0, 110, -110}},
        {"a base at the plus limit, common materials", "3", {"14"}, none,
         T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_PLUS_BOTTOM), 20, -25, {}},
        // The plus limit's text, never followed by the skill's, though both are reached.
        {"a base at both limits", "2", {"14", "15"}, none,
         T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_SKILL_EXP_BOTTOM) + "\n" +
             T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_PLUS_BOTTOM),
         20, -25, {}},
        {"a base at its highest skill", "19", {"14"}, none,
         T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_SKILL_LEVEL_BOTTOM), 20, -25, {}},
    };
    ASSERT_TRUE(OpenScreen());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Choose(c.base, c.materials));
        // Counted first, so that the decision is known to play exactly one sound: the menu's OK
        // here, not the power sound of a request.
        const size_t okSounds = sounds.size();
        Click(S().ButtonOf(Btn::Decision));
        EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseSkillComposeWarn);
        EXPECT_EQ(sounds.size(), okSounds + 1);
        EXPECT_EQ(sounds.back(), Qel::SE_PUZZLE::SE_MENU_OK);
        // The texts are set on a step after the click, so they are read only once the window is
        // fully shown.
        ASSERT_TRUE(AwaitWait());
        EXPECT_EQ(Text(S().WarnTop()), c.top);
        EXPECT_EQ(Text(S().WarnBottom()), c.bottom);
        EXPECT_EQ(Text(S().WarnFix()), T(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_FIX));
        EXPECT_FLOAT_EQ(Y(S().WarnBottom()), c.bottomY);
        EXPECT_FLOAT_EQ(Y(S().WarnFix()), c.fixY);
        EXPECT_EQ(RowX(), c.row);
        // Answering no consumes nothing, so materials such as 9 and 14 are still in the box for
        // the next case.
        Click(S().ButtonOf(Btn::WarnNo));
        ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillCompose, "back on the panel"));
    }
}

TEST_F(SkillComposeResultTest, TheWindowFadesInSevenFramesAndNoFadesItOutKeepingTheChoice) {
    // The rare 9 brings up the window; the common 14 is there to show that the whole choice
    // survives, not just the rare part.
    ASSERT_TRUE(Chosen("1", {"9", "14"}));
    Click(S().ButtonOf(Btn::Decision));
    h.Step();  // the texts set and the fade-in started
    int frames = 0;
    // The cap of 30 frames turns a fade that never ends into a failed count instead of an endless
    // loop.
    while (S().WarnBG()->Alpha() < 0.8f - 1e-4f && frames < 30) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_FLOAT_EQ(S().WarnBG()->Alpha(), 0.8f);
    // The two fades end at different values: the background stays partly transparent at 0.8 while
    // the window itself becomes opaque.
    EXPECT_FLOAT_EQ(S().WarnPanel()->Alpha(), 1.f);
    // The back key acts only now that the window waits.
    Press(Qel::MenuButtonType::Back);
    h.Step();
    EXPECT_EQ(S().GetFadePhase(), Fade::End) << "the fade-out has started";
    frames = 0;
    while (!Room()->CheckPhase(P::MaouRoomPhaseSkillCompose) && frames < 30) {
        h.Step();
        ++frames;
    }
    EXPECT_LE(frames, 9);
    EXPECT_FLOAT_EQ(S().WarnPanel()->Alpha(), 0.f);
    // The slots and the check marks in the box are separate, so both are checked after backing
    // out.
    EXPECT_EQ(SlotSeqs(), (std::vector<std::string>{"9", "14", "", "", ""}));
    EXPECT_TRUE(Checked("9"));
}

TEST_F(SkillComposeResultTest, BackDuringTheFadeInIsOnlyASoundAndNoThenFinishesItFirst) {
    ASSERT_TRUE(Chosen("1", {"9"}));
    Click(S().ButtonOf(Btn::Decision));
    // The first step sets the texts and starts the fade, the second moves it, so the window is
    // only partly visible when the key is pressed.
    h.Step(2);
    const int cancels = Cancels();
    Press(Qel::MenuButtonType::Back);
    h.Step();
    EXPECT_EQ(Cancels(), cancels + 1);
    // Had the key been taken as a no, the phase would have moved on to FadeOut or End.
    EXPECT_EQ(S().GetFadePhase(), Fade::Wait) << "the back key waits for the window";
    Click(S().ButtonOf(Btn::WarnNo));
    // The no button, unlike the back key, is accepted during the fade-in, but the fade-out has to
    // wait its turn.
    EXPECT_EQ(S().GetFadePhase(), Fade::FadeOut);
    float highest = 0.f;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            // The condition runs as the frames go by, so it also records the highest alpha. A
            // fade-out that began at once from the half-shown window would never let it reach 1.
            highest = std::max(highest, S().WarnPanel()->Alpha());
            return Room()->CheckPhase(P::MaouRoomPhaseSkillCompose);
        },
        60, "back on the panel"));
    EXPECT_FLOAT_EQ(highest, 1.f) << "the fade-in finished before the fade-out";
    EXPECT_FLOAT_EQ(S().WarnPanel()->Alpha(), 0.f);
}

TEST_F(SkillComposeResultTest, TheExecutionShowsTheResultAndTheSameBaseWithItsNewValues) {
    auto items = std::make_shared<ItemSink>();
    Qel::AppLogManager::SetSink(items);
    // Material 9 is rare, so this choice passes through the warning window. The 300 needed out of
    // 1000 gives the 700 that the answer reports as left.
    ASSERT_TRUE(Chosen("1", {"9", "10"},
                       Est{.skilllv = 2, .expN = 10, .expD = 200, .turn = 9, .need = 300,
                           .plus = 3, .plusN = 20}));
    Click(S().ButtonOf(Btn::Decision));
    ASSERT_TRUE(AwaitWait());
    // The answer: 9 and 10 gone, the base at plus 3 and skill level 2, 700 power left.
    std::vector<E> after;
    // The entries are copied so that the base can be given its new values without touching the
    // shared list.
    for (E e : Entries()) {
        if (e.seq == "9" || e.seq == "10") continue;
        if (e.seq == "1") e.plus = 3, e.skilllv = 2;
        after.push_back(e);
    }
    json exec = Data(after);
    // Data gives every monster 20/100, so the base's record is replaced with the estimate's
    // figures. It is at index 0 because sequence 1 comes first and only monsters get a record.
    exec["expdatalist"][0] = ExpRecord("1", 2, 10, 200, 20, 100);
    // BoxList returns objects joined by commas without brackets, so they are added here to make an
    // array.
    exec["boxlist"] = json::parse("[" + BoxList(after) + "]");
    exec["num"] = std::to_string(after.size());
    exec["maxbox"] = "100";
    exec["playerinfo"] = {{"lv", "7"}, {"power", "700"}};
    h.Answer(Kind::SynthesisInheritanceExec, exec.dump());
    Click(S().ButtonOf(Btn::WarnYes));
    EXPECT_EQ(sounds.back(), Qel::SE_PUZZLE::SE_COMPOSE_DECREASE_POWER);
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillComposeDirect, "the presentation"));
    // The login information keeps the power as text, the header as a number; both must follow the
    // answer.
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetLoginUserInfo()->power, "700");
    EXPECT_EQ(info->GetPower(), 700u);
    // The presentation's record: the base and the estimate.
    const Info& record = Room()->MonsterAnimInfo();
    EXPECT_EQ(record.GetMonsterID(Info::Now), 1);
    EXPECT_EQ((std::pair{record.GetLevel(Info::Now), record.GetLevel(Info::Next)}),
              (std::pair{1, 2}));
    EXPECT_EQ((std::pair{record.GetTurn(Info::Now), record.GetTurn(Info::Next)}),
              (std::pair{10, 9}));
    EXPECT_EQ((std::pair{record.GetPlus(Info::Now), record.GetPlus(Info::Next)}),
              (std::pair{0, 3}));
    EXPECT_EQ(record.GetAttack(Info::Next),
              Qel::Domain::Monster::MonsterUtility::GetAttack(1, 4, 3));
    // These are the figures after the inheritance, 10 of 200, not the 20 of 100 the base had
    // before.
    EXPECT_EQ((std::pair{record.GetEXP(), record.GetMaxEXP()}), (std::pair{10, 200}));
    EXPECT_EQ((std::pair{record.PlusEXP(), record.MaxPlusEXP()}), (std::pair{20, 100}));
    // Plus 0 to 3 and plus experience 0 to 20 set the first two flags, skill level 1 to 2 the
    // third. Level 2 is below 6 and plus 3 below 10, so neither limit flag is set.
    EXPECT_TRUE(record.CheckSkillMixFlag(Info::PlusLevelup));
    EXPECT_TRUE(record.CheckSkillMixFlag(Info::PlusIncrement));
    EXPECT_TRUE(record.CheckSkillMixFlag(Info::SkillLevelup));
    EXPECT_FALSE(record.CheckSkillMixFlag(Info::SkillLimit));
    EXPECT_FALSE(record.CheckSkillMixFlag(Info::PlusLimit));
    const auto& materials = Room()->MonsterAnimResInfoList();
    // The list has one entry per slot, used or not; an empty slot is told by its kind of 0.
    ASSERT_EQ(materials.size(), 5u);
    EXPECT_EQ((std::pair{materials[0].kind, materials[0].id}), (std::pair{2, 2}));
    EXPECT_EQ((std::pair{materials[1].kind, materials[1].id}), (std::pair{3, 21}));
    EXPECT_EQ(materials[2].kind, 0);
    // The estimate must not outlive the execution, or the next decision could use figures of
    // materials that are gone.
    EXPECT_FALSE(S().HeldEstimate().has_value());
    // The materials consumed, reported while the box still held them.
    ASSERT_EQ(items->records.size(), 2u);
    const auto& first = items->records[0];
    EXPECT_EQ(first["data"]["item_id"], "monster_2");
    EXPECT_EQ(first["data"]["game_id"], static_cast<int>(Qel::AppLogGameID::Room));
    EXPECT_EQ(first["custom_data"]["screen_id"], "RoomTakeover");
    EXPECT_EQ(first["custom_data"]["item_amount"], 1);
    EXPECT_EQ(first["custom_data"]["reason"], "Inheritance");
    // The prefix depends on the kind: monster 2 is reported as "monster_2", bait 21 as "item21".
    EXPECT_EQ(items->records[1]["data"]["item_id"], "item21");

    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillCompose, "back on the panel"));
    EXPECT_EQ(S().Base().GetBoxSeq(), "1");
    // The gained values are now the base's own, so the same figures that were green in the preview
    // appear without colour.
    EXPECT_EQ(Text(S().Plate(0).plus.Get()), "(+3)");
    EXPECT_EQ(Text(S().Plate(0).level.Get()), "2");
    EXPECT_EQ(Text(S().Plate(0).turn.Get()), "9");
    EXPECT_EQ(Text(S().Plate(0).attack.Get()), std::to_string(Cell("1")->GetAttack()));
    EXPECT_EQ(Text(S().ExpLabel()), "10/200");
    EXPECT_EQ(Text(S().PlusExpLabel()), "20/100");
    EXPECT_EQ(SlotSeqs(), std::vector<std::string>(5, ""));
    EXPECT_EQ(Text(S().MultipleLabel(Multi::Num)), "0/5");
    EXPECT_FALSE(S().Decision().btn->IsEnabled());
    // An index of -1 means the sequence is not in the box, which shows that the new list replaced
    // the old one.
    EXPECT_EQ(TheBox().SearchBoxDataIndex("9"), -1);
    EXPECT_FALSE(S().WarnPanel()->Owner().ActiveSelf());
}

TEST_F(SkillComposeResultTest, AnAnswerWithoutTheBaseChoosesNothingAndKeepsThePlayer) {
    ASSERT_TRUE(Chosen("1", {"14", "18"}));
    // The player information is cleared beforehand, so any made up from an answer that has no
    // playerinfo would be noticed below.
    Qel::GlobalVariable::Instance()->SetLoginUserInfo(std::nullopt);
    std::vector<E> after;
    // The base goes missing along with its two materials, so its sequence cannot be found in the
    // new box.
    for (const E& e : Entries())
        if (e.seq != "1" && e.seq != "14" && e.seq != "18") after.push_back(e);
    json exec = Data(after);
    exec["boxlist"] = json::parse("[" + BoxList(after) + "]");
    exec["num"] = std::to_string(after.size());
    exec["maxbox"] = "100";
    h.Answer(Kind::SynthesisInheritanceExec, exec.dump());
    Click(S().ButtonOf(Btn::Decision));
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillCompose, "back on the panel"));
    // A base that cannot be found leaves the choice empty, rather than another monster taking its
    // place.
    EXPECT_TRUE(S().Base().Empty());
    EXPECT_FALSE(Qel::GlobalVariable::Instance()->GetLoginUserInfo().has_value());
    // Without playerinfo in the answer the header keeps the 1000 it had.
    EXPECT_EQ(info->GetPower(), 1000u);
}

}  // namespace
}  // namespace skilltest
