// Skill inheritance in the running game against the local server: the menu entry, its help
// panel on the first visit only, a base and two materials estimated by the server, the
// warning confirmed, the presentation played, and the panel, the server's box and its next
// skill data agreeing afterwards.
#include "app/MonsterRoomFixture.h"
#include "engine/ui/Controls.h"
#include "ui/MenuInfoManager.h"
#include "monster_growth/skill_inherit/MaouRoomSkillCompose.h"

namespace roomflow {
namespace {

using Qel::Growth::MaouRoomSkillCompose;
using P = MaouRoomPhase;

class MonsterRoomSkillInheritTest : public MonsterRoomTest {
protected:
    MaouRoomSkillCompose& S() { return *MaouRoomSkillCompose::Of(*Panel()->Room()); }
    P Phase() { return Panel()->Room()->GetPhase(); }
    ::testing::AssertionResult AwaitPhase(P phase, const char* what) {
        return Await([&, phase] { return Phase() == phase; }, what);
    }
    // A box cell's tap (the cell may sit below the visible rows).
    void TapCell(const std::string& seq) {
        Box()->GetBoxData(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    }
    ::testing::AssertionResult OpenSkillInheritance() {
        return h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/03");
    }
    // Reads the advice window's lines to their ends, as a player's taps do.
    ::testing::AssertionResult AwaitThroughThePresentation() {
        return Await(
            [&] {
                if (Qel::PuzzleMessage* advice = Panel()->Room()->AdviceWindow())
                    if (!advice->IsEndMessageWindow()) advice->NextMessage();
                return Phase() == P::MaouRoomPhaseSkillCompose;
            },
            "back on the panel after the presentation", 3000);
    }
    static std::string Label(eng::ui::Label* l) { return l ? l->Text() : "<none>"; }
    static const nlohmann::json* Record(const nlohmann::json& data, const std::string& seq) {
        for (const auto& r : data["expdatalist"])
            if (r["boxseq"] == seq) return &r;
        return nullptr;
    }
};

TEST_F(MonsterRoomSkillInheritTest, ABaseTakesTwoMaterialsThroughTheWarningAndShowsItsNewValues) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    nlohmann::json state = server->Control("GET", "account")["state"];
    const auto& box = state["box"];
    // The sample's base, two more of its species (the second fed before) and two skill baits,
    // in a row around the fed one.
    size_t fed = 0;
    while (fed < box.size() && box[fed]["plusexp"] != "30") ++fed;
    ASSERT_TRUE(fed >= 2 && fed + 2 < box.size());
    const std::string base = box[fed - 2]["boxseq"];
    const std::string rare = box[fed - 1]["boxseq"];
    const std::string bait = box[fed + 2]["boxseq"];
    ASSERT_TRUE(OpenRoom());
    server->ClearLog();

    // The first visit shows the help panel before the base choice.
    ASSERT_TRUE(OpenSkillInheritance());
    ASSERT_TRUE(Await([&] { return Phase() == P::MaouRoomPhaseTutorial; }, "the help panel"));
    EXPECT_EQ(Panel()->Room()->_GetTutorialNextPhase(), P::MaouRoomPhaseSkillComposeMonster);
    ASSERT_TRUE(AwaitScreen(P::MaouRoomPhaseSkillComposeMonster, "the base choice"));
    EXPECT_EQ(Sent("synthesis_inheritance_data"), 1);
    EXPECT_TRUE(Qel::TutorialManager::Instance()->IsSubState(
        Qel::TutorialType::SubMonsterInheritance));
    EXPECT_EQ(S().PlusLimit(), 10);

    TapCell(base);
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillCompose, "the panel"));
    const std::string panel = std::string(kRoom) + "PhaseMain/SkillComposePanel/SkillCompose/";
    EXPECT_EQ(h.Text(panel + "Center/Befor/ParamGrid/Plus"), "(+0)");
    EXPECT_EQ(h.Text(panel + "Center/Befor/ParamGrid/Level/Value"), "1");
    ASSERT_TRUE(h.Tap(panel + "Top/Button"));
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillComposeItem, "the material box"));
    for (const std::string& seq : {rare, bait}) {
        const int before = Sent("synthesis_inheritance_estimate");
        TapCell(seq);
        ASSERT_TRUE(Await(
            [&] {
                return Sent("synthesis_inheritance_estimate") == before + 1 &&
                       Phase() == P::MaouRoomPhaseSkillComposeItem;
            },
            "the estimate"));
    }
    const std::string boxWindow =
        std::string(kRoom) + "PhaseMain/BoxPanel/SkillComposeDataPanel/SkillComposeBox/";
    EXPECT_EQ(h.Text(boxWindow + "Text/Num/Value"), "2/5");
    ASSERT_TRUE(h.Tap(boxWindow + "DecisionButton"));
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillCompose, "the panel"));
    const std::string estimate = Bodies("synthesis_inheritance_estimate").back();
    EXPECT_NE(estimate.find(R"(\"boxseq\":\")" + rare + R"(\"},{\"boxseq\":\")" + bait),
              std::string::npos)
        << estimate;
    const auto& held = S().HeldEstimate();
    ASSERT_TRUE(held.has_value());
    const int plus = held->GetPlus(), level = held->GetSkillLevel();
    EXPECT_GT(plus, 0);
    EXPECT_GT(level, 1);
    EXPECT_EQ(h.Text(panel + "Center/After/ParamGrid/Level/Value"), std::to_string(level));
    EXPECT_TRUE(S().Decision().btn->IsEnabled()) << "the sample holds the power";

    // A rare material: the warning, confirmed.
    ASSERT_TRUE(h.Tap(panel + "Button"));
    ASSERT_TRUE(Await([&] { return S().GetFadePhase() == MaouRoomSkillCompose::FadePhase::Wait &&
                                   S().WarnPanel()->Alpha() >= 1.f; },
                      "the warning"));
    EXPECT_FALSE(h.Text(panel + "WarnPanel/Text/TopLabel").value_or("").empty());
    // Yes on the left, as every other question of the room asks it.
    EXPECT_LT(h.Find(panel + "WarnPanel/ButtonYes")->Position().x,
              h.Find(panel + "WarnPanel/ButtonNo")->Position().x);
    ASSERT_TRUE(h.Tap(panel + "WarnPanel/ButtonYes"));
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillComposeDirect, "the presentation"));
    EXPECT_EQ(Sent("synthesis_inheritance_exec"), 1);
    EXPECT_TRUE(Panel()->Room()->MonsterAnimInfo().CheckSkillMixFlag(
        Qel::Room::MaouRoomMonsterAnimInfo::PlusLevelup));
    ASSERT_TRUE(AwaitThroughThePresentation());
    h.Step(20);

    // The panel shows the same base with its new values, and the server agrees.
    EXPECT_EQ(S().Base().GetBoxSeq(), base);
    EXPECT_EQ(h.Text(panel + "Center/Befor/ParamGrid/Plus"), "(+" + std::to_string(plus) + ")");
    EXPECT_EQ(h.Text(panel + "Center/Befor/ParamGrid/Level/Value"), std::to_string(level));
    EXPECT_EQ(h.Text(boxWindow + "Text/Num/Value"), "0/5");
    state = server->Control("GET", "account")["state"];
    EXPECT_EQ(CellSeqs(*Box()), ServerSeqs(state));
    for (const auto& e : state["box"]) {
        EXPECT_NE(e["boxseq"], rare);
        EXPECT_NE(e["boxseq"], bait);
        if (e["boxseq"] == base) {
            EXPECT_EQ(e["plus"], std::to_string(plus));
            EXPECT_EQ(e["skilllv"], std::to_string(level));
        }
    }
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-skill-inherit.png");
    // The decision greyed out beside the bulk choice, which stays lit.
    const auto decision = shot.AtObject(panel + "Button");
    const auto bulk = shot.AtObject(panel + "Top/Button");
    ASSERT_TRUE(decision);
    ASSERT_TRUE(bulk);
    EXPECT_GT(bulk->r + bulk->g + bulk->b, decision->r + decision->g + decision->b + 0.1f);
    EXPECT_FALSE(S().Decision().btn->IsEnabled());

    // Back to the menu and in again: the data is asked for once more, with no help panel,
    // and its record of the base is what the panel shows.
    server->ClearLog();
    Qel::MenuInfoManager* info = Panel()->Room()->GetMenuInfoManager();
    info->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillComposeMonster, "back to the base choice"));
    info->SetSelectButton(Qel::MenuButtonType::Back);
    // The room reloads its box on the way back; the list shows meanwhile but takes no touch
    // until the reload is done.
    ASSERT_TRUE(Await(
        [&] {
            return Panel()->IsMain() && Panel()->MenuListPanel()->Alpha() >= 1.f &&
                   Phase() == P::None && eng::InputGate::Holders().empty();
        },
        "the menu taking touch"));
    ASSERT_TRUE(OpenSkillInheritance());
    ASSERT_TRUE(Await(
        [&] {
            EXPECT_NE(Phase(), P::MaouRoomPhaseTutorial) << "the help panel again";
            return Phase() == P::MaouRoomPhaseSkillComposeMonster;
        },
        "the base choice again"));
    ASSERT_EQ(Sent("synthesis_inheritance_data"), 1);
    TapCell(base);
    ASSERT_TRUE(AwaitPhase(P::MaouRoomPhaseSkillCompose, "the panel"));
    const auto* record = S().ExpData(base);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetSkillLevel(), level);
    EXPECT_EQ(h.Text(panel + "Center/SkillExperience/Fix/Value"),
              MaouRoomSkillCompose::BuildExpString(record->GetExpNumerator(),
                                                   record->GetExpDenominator(), false, false,
                                                   false));
}

}  // namespace
}  // namespace roomflow
