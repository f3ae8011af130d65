// The home's lesson of main state 8 against the local server, played through the real room: the
// footer's room button, the Evolve entry, the sample's monster at its limit as the only kind of
// cell that takes a tap, the evolve panel's decision and the confirmation's start, the evolution's
// report, and the footer back after the presentation.
#include "app/MonsterRoomFixture.h"
#include "monster_growth/evolve/MaouRoomEvolveScreen.h"

namespace roomflow {
namespace {

using Qel::Growth::MaouRoomEvolveScreen;
// Both paths start at the scene's root and end in a slash, so a child's path such as
// "Bottom/Button" is appended directly to form what Tap looks up.
constexpr const char* kLessonEvolvePanel = "OverUIRoot/Camera/MaouRoomPanel/PhaseMain/EvolvePanel/";
constexpr const char* kLessonCheckPanel =
    "OverUIRoot/Camera/MaouRoomPanel/PhaseMain/EvolveCheckPanel/";

TEST_F(MonsterRoomTest, TheEvolveLessonLeadsThroughTheRoomToAnEvolutionAndReportsIt) {
    // The account is stored one state back: with 7 held by the server, the lesson that plays is
    // that of state 8, and finishing it is what moves the stored value on.
    ASSERT_TRUE(StartMainLesson(7));
    std::string seq, monster;
    const nlohmann::json before = server->Control("GET", "account")["state"];
    // All fields are strings in the server's JSON, so level and limit are compared as text. With
    // several matches the last one wins, and seq and monster are always taken from the same entry.
    for (const auto& e : before["box"])
        if (e["boxkind"] == "2" && e["lv"] == e["lvlimit"]) {
            seq = e["boxseq"];
            monster = e["id"];
        }
    ASSERT_FALSE(seq.empty()) << "the sample holds a monster at its limit";
    const auto reach = [&](int op, const char* what) { return ReachLessonStep(op, what); };
    ASSERT_TRUE(reach(131, "the lit room button"));
    ASSERT_TRUE(h.Tap(std::string(kFooter) + "MaouRoom"));
    ASSERT_TRUE(reach(160, "the lit Evolve entry"));
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/02"));
    ASSERT_TRUE(reach(161, "the guided monster"));
    Qel::Room::MaouRoom* room = Panel()->Room();
    ASSERT_TRUE(room->CheckPhase(MaouRoomPhase::MaouRoomPhaseEvolveBox));
    h.Step(2);
    const Qel::UI::BoxObjData* base = Box()->GetBoxData(seq);
    ASSERT_NE(base, nullptr);
    // The rule is checked in both directions: a kind 2 cell with another id must be disabled, and
    // a cell of the guided id must be enabled. A second copy of the same monster would also count
    // as guided, since the id is compared and not the box sequence.
    for (const auto& e : Box()->GetBoxObjData()) {
        const bool enabled = e->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled();
        EXPECT_EQ(enabled, e->GetItemKindId() == 2 && e->GetID() == std::stoi(monster))
            << "cell " << e->GetBoxSeq() << " takes a tap only when it is the guided monster";
    }
    // Reaching step 161 says nothing about the input gate, so the tap waits until no holder is
    // left. The holders' names are printed on failure to show what kept touch closed.
    ASSERT_TRUE(Await([] { return eng::InputGate::Holders().empty(); }, "touch free"))
        << fmt::format("{}", fmt::join(eng::InputGate::Holders(), ","));
    // The path is taken from the cell object itself, as its place in the list depends on the box's
    // contents.
    ASSERT_TRUE(h.Tap(base->GetItemObj()->HierarchyPath()));
    ASSERT_TRUE(reach(164, "the evolve panel's decision lit"));
    h.Step(2);
    // Block 0 and destination 0 belong together. The destination's id is read here, before the
    // evolution runs, because the server's entry is compared with it at the end.
    const Qel::Growth::EvolveObjects* block =
        MaouRoomEvolveScreen::Of(*room)->Evolve().GetEvolveObjects(0);
    ASSERT_NE(block, nullptr);
    const int destination =
        MaouRoomEvolveScreen::Of(*room)->Evolve().GetEvolveMonsterData(0)->GetId();
    ASSERT_TRUE(h.Tap(std::string(kLessonEvolvePanel) + "Evolves/Grid/0/Evolve/Button"));
    ASSERT_TRUE(reach(168, "the confirmation's start lit"));
    h.Step(2);
    EXPECT_TRUE(MaouRoomEvolveScreen::Of(*room)->Check().Decision().btn.Get()->IsEnabled());
    ASSERT_TRUE(h.Tap(std::string(kLessonCheckPanel) + "Bottom/Button"));
    // The predicate acts as well as checks: on each poll it moves on an unfinished message in the
    // room's or the home's advice window. It holds once three things are true together: the evolve
    // box is the phase, no direct phase is running, and the tutorial's main state is Evolve. The
    // phase alone would not show that the presentation and the lesson have both ended.
    ASSERT_TRUE(Await(
        [&] {
            if (auto* advice = room->AdviceWindow())
                if (!advice->IsEndMessageWindow()) advice->NextMessage();
            if (auto* advice = Root() ? Root()->AdviceWindow() : nullptr)
                if (!advice->IsEndMessageWindow()) advice->NextMessage();
            return room->CheckPhase(MaouRoomPhase::MaouRoomPhaseEvolveBox) &&
                   room->GetDirectPhase() == Qel::Room::MaouRoom::DirectPhase::None &&
                   Qel::TutorialManager::Instance()->GetMainState() ==
                       Qel::MainTutorialState::Evolve;
        },
        "the presentation over and the lesson ended", 3000));
    // The whole list is compared, so a repeated request fails as much as a wrong one. For a seq of
    // "17" the one expected body is {"boxseq":"17","evolutionno":"0"}, where 0 is the block tapped
    // above.
    EXPECT_EQ(Bodies("synthesis_evolution_exec"),
              (std::vector<std::string>{R"({"boxseq":")" + seq + R"(","evolutionno":"0"})"}));
    const nlohmann::json after = server->Control("GET", "account")["state"];
    EXPECT_EQ(after["status"]["maintutorial"], "8");
    EXPECT_EQ(Qel::TutorialManager::Instance()->GetMainStateNext(), Qel::MainTutorialState::Dig);
    // Evolution keeps the entry's boxseq and replaces its id, which is why the entry is looked up
    // by the old sequence.
    for (const auto& e : after["box"]) {
        if (e["boxseq"] == seq) {
            EXPECT_EQ(e["id"], std::to_string(destination));
        }
    }
    EXPECT_TRUE(h.IsActive(std::string(kFooter) + "MaouRoom")) << "the footer is back";
}

}  // namespace
}  // namespace roomflow
