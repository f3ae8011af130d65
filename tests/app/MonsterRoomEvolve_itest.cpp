// Evolution against the local server: the sample account's monster at its limit chosen in the
// evolve box, its first destination confirmed, the request answered and presented, and the
// evolve box shown again with the new form the server also holds; and a party pushed past its
// cost limit, which the cost-over window names while nothing changes.
#include "app/MonsterRoomFixture.h"
#include "monster_growth/evolve/MaouRoomEvolveScreen.h"

namespace roomflow {
namespace {

using Qel::Growth::MaouRoomEvolveScreen;
// These extend the path in kRoom down to one panel each, and the trailing slash lets a child's
// path follow directly.
constexpr const char* kEvolvePanel = "OverUIRoot/Camera/MaouRoomPanel/PhaseMain/EvolvePanel/";
constexpr const char* kCheckPanel = "OverUIRoot/Camera/MaouRoomPanel/PhaseMain/EvolveCheckPanel/";

// Shorthands for the evolve flow, to be called in the order of the screens: OpenEvolveBox,
// Confirm, then Decide. Those that can fail return an AssertionResult, so the test asserts on them
// and the failing step's own message is kept.
class MonsterRoomEvolveTest : public MonsterRoomTest {
protected:
    // The panel is looked up anew on each call and dereferenced without a check, so this and Evo()
    // need the room to have been opened first.
    Qel::Room::MaouRoom* Room() { return Panel()->Room(); }
    MaouRoomEvolveScreen& Evo() { return *MaouRoomEvolveScreen::Of(*Room()); }
    // The sample account's monster at its level limit placed last for the evolve box.
    static nlohmann::json SampleBase(const nlohmann::json& state) {
        // Stays a JSON null when no entry matches, which a test can check with is_null() before
        // reading fields from it.
        nlohmann::json base;
        for (const auto& e : state["box"])
            if (e["boxkind"] == "2" && e["lv"] == e["lvlimit"]) base = e;
        return base;
    }
    ::testing::AssertionResult OpenEvolveBox() {
        // A failed step returns its own result at once, so later taps never run against a screen
        // that did not open. AwaitScreen then gets past a first-visit lesson and waits for touch
        // to be free.
        if (auto r = OpenRoom(); !r) return r;
        if (auto r = h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/02"); !r) return r;
        return AwaitScreen(MaouRoomPhase::MaouRoomPhaseEvolveBox, "the evolve box");
    }
    ::testing::AssertionResult AwaitPhase(MaouRoomPhase phase, const char* what) {
        // Unlike AwaitScreen, this neither closes a lesson nor waits for the input gate; it is for
        // moves between phases inside the evolve flow.
        return Await([&] { return Room()->CheckPhase(phase); }, what);
    }
    // The cell's tap, then the first block's decision: the confirmation.
    ::testing::AssertionResult Confirm(const std::string& seq) {
        Qel::UI::BoxObjData* cell = Box()->GetBoxData(seq);
        if (!cell) return ::testing::AssertionFailure() << "no cell " << seq;
        // The button's callback is called directly instead of tapping a screen point, so the cell
        // need not be scrolled into view.
        cell->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
        if (auto r = AwaitPhase(MaouRoomPhase::MaouRoomPhaseEvolve, "the evolve panel"); !r) return r;
        if (auto r = h.Tap(std::string(kEvolvePanel) + "Evolves/Grid/0/Evolve/Button"); !r) return r;
        return AwaitPhase(MaouRoomPhase::MaouRoomPhaseEvolveCheck, "the confirmation");
    }
    ::testing::AssertionResult Decide() {
        // Taps without waiting, because the outcome depends on the account: the presentation in
        // one test, the cost-over window in the other. The caller awaits the phase it expects.
        return h.Tap(std::string(kCheckPanel) + "Bottom/Button");
    }
};

TEST_F(MonsterRoomEvolveTest, TheSampleMonsterEvolvesThroughThePanelConfirmationAndPresentation) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    const nlohmann::json base = SampleBase(server->Control("GET", "account")["state"]);
    ASSERT_FALSE(base.is_null());
    const std::string seq = base["boxseq"];
    ASSERT_TRUE(OpenEvolveBox());
    Qel::UI::BoxObjData* cell = Box()->GetBoxData(seq);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->GetItemObj()->Find("Evolvable")->ActiveSelf()) << "every piece is owned";

    cell->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseEvolve, "the evolve panel"));
    h.Step(20);
    const Qel::Growth::EvolveObjects* block = Evo().Evolve().GetEvolveObjects(0);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->Silhouette());
    // Read while the panel still offers the choice; the cell and the server's entry are both
    // compared with this id after the evolution.
    const int destination = Evo().Evolve().GetEvolveMonsterData(0)->GetId();
    {
        qeltest::FrameCapture shot(h);
        ASSERT_TRUE(shot.Capture());
        shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-evolve.png");
        // The block and its decision are drawn over the panel's backdrop.
        const auto button = shot.AtObject(std::string(kEvolvePanel) + "Evolves/Grid/0/Evolve/Button");
        // A point away from the block serves as the reference colour, so the check needs no fixed
        // colour for the button, just a difference between the two samples.
        const auto backdrop = shot.At({0.f, -600.f});
        ASSERT_TRUE(button);
        EXPECT_TRUE(qeltest::Differs(*button, backdrop));
    }
    ASSERT_TRUE(h.Tap(std::string(kEvolvePanel) + "Evolves/Grid/0/Evolve/Button"));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseEvolveCheck, "the confirmation"));
    h.Step(20);
    EXPECT_TRUE(Evo().Check().Decision().btn.Get()->IsEnabled());
    EXPECT_EQ(Evo().Check().CautionLabel()->Text(), "");
    {
        qeltest::FrameCapture shot(h);
        ASSERT_TRUE(shot.Capture());
        shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-evolve-check.png");
        const auto decision = shot.AtObject(std::string(kCheckPanel) + "Bottom/Button");
        ASSERT_TRUE(decision);
        // Enabled: the button's own colour, not the grey of a disabled one.
        EXPECT_GT(decision->r + decision->g + decision->b, 1.2f);
    }
    // Emptied right before the decision, so that the requests made while opening the room do not
    // count among those checked below.
    server->ClearLog();
    ASSERT_TRUE(Decide());
    ASSERT_TRUE(Await(
        [&] {
            // An open advice message is moved on at each poll, as a player would by tapping, while
            // the wait goes on for the evolve box with no direct phase running.
            if (Qel::PuzzleMessage* advice = Room()->AdviceWindow();
                advice && !advice->IsEndMessageWindow())
                advice->NextMessage();
            return Room()->CheckPhase(MaouRoomPhase::MaouRoomPhaseEvolveBox) &&
                   Room()->GetDirectPhase() == Qel::Room::MaouRoom::DirectPhase::None;
        },
        "the presentation back to the evolve box", 3000));
    EXPECT_EQ(Bodies("synthesis_evolution_exec"),
              (std::vector<std::string>{R"({"boxseq":")" + seq + R"(","evolutionno":"0"})"}));
    ASSERT_NE(Box()->GetBoxData(seq), nullptr);
    EXPECT_EQ(Box()->GetBoxData(seq)->GetID(), destination);
    // The evolved monster keeps its box sequence but starts again at level 1, although the base
    // stood at its limit.
    EXPECT_EQ(Box()->GetBoxData(seq)->GetLv(), 1);
    const nlohmann::json after = server->Control("GET", "account")["state"];
    // Both lists are sorted, so the order of display does not matter, but a missing, extra or
    // duplicated cell does.
    EXPECT_EQ(CellSeqs(*Box()), ServerSeqs(after));
    for (const auto& e : after["box"])
        if (e["boxseq"] == seq) {
            EXPECT_EQ(e["id"], std::to_string(destination));
        }
}

TEST_F(MonsterRoomEvolveTest, APartyPushedPastItsCostIsNamedAndNothingChanges) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    nlohmann::json state = server->Control("GET", "account")["state"];
    const nlohmann::json base = SampleBase(state);
    const std::string seq = base["boxseq"];
    // The monster joins party 1, whose cost limit is lowered to what it costs now.
    nlohmann::json parties = state["parties"];
    // The first member is replaced, so the limit computed below already counts the base in its
    // present form.
    parties[0]["members"][0] = seq;
    const auto* monsters = Qel::Domain::Core::GlobalData::Instance().MonsterEntity();
    // Each member's sequence is matched to a box entry and that monster's cost is added; a member
    // found in no entry adds nothing. Costs of 5, 8 and 12 would give a limit of "25", exactly
    // what the party uses, so an evolved form costing even 1 more goes over it.
    int total = 0;
    for (const auto& member : parties[0]["members"])
        for (const auto& e : state["box"])
            if (e["boxseq"] == member) total += monsters->GetCost(std::stoi(e["id"].get<std::string>()));
    server->Control("POST", "account",
                    {{"parties", parties}, {"state", {{"maxcost", std::to_string(total)}}}});
    // Read again after the change, so the comparison at the end starts from what the server really
    // holds.
    state = server->Control("GET", "account")["state"];
    ASSERT_TRUE(OpenEvolveBox());
    ASSERT_TRUE(Confirm(seq));
    ASSERT_TRUE(Decide());
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseEvolveCostOver, "the cost-over window"));
    EXPECT_EQ(Evo().CostOver().NameLabel()->Text(), "パーティ1");
    // The label's text keeps its colour tag, so the highlighting of the cost can be checked as
    // text without a screenshot.
    EXPECT_NE(Evo().CostOver().CostLabel()->Text().find("[ff0050]"), std::string::npos);
    // The cell still has the id from before the decision, so the client did not apply the
    // evolution ahead of a refusal.
    EXPECT_EQ(Box()->GetBoxData(seq)->GetID(), std::stoi(base["id"].get<std::string>()));
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "PhaseMain/EvolveCostOverPanel/CloseBtn"));
    ASSERT_TRUE(AwaitPhase(MaouRoomPhase::MaouRoomPhaseEvolveCheck, "back on the confirmation"));
    // The whole box array is compared, so a changed field in any entry fails, not just one in the
    // chosen monster.
    EXPECT_EQ(server->Control("GET", "account")["state"]["box"], state["box"]);
}

}  // namespace
}  // namespace roomflow
