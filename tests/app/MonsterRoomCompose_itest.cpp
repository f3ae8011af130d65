// Composition in the room against the local game server: the menu's Compose entry, a base and
// two baits chosen in bulk, Start with the rare one confirmed, the request and the result
// presentation (its data window captured), back on the panel with the grown base and empty slots;
// the server keeps the level the preview named and charges the cost it named, without the
// baits, and the way back to the menu downloads the box again.
#include <gtest/gtest.h>

#include "app/MonsterRoomFixture.h"
#include "monster_growth/compose/MaouRoomCompose.h"
#include "monster_growth/compose/MaouRoomComposeScreen.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/TextColor.h"

namespace {

using namespace roomflow;
using Qel::Growth::MaouRoomComposeScreen;

// The box entry chosen as base is followed through the whole test by its boxseq, since its level
// changes on the way. Three sources must agree in the end: the preview read before Start, the
// labels on screen, and the account as the server reports it afterwards.
TEST_F(MonsterRoomTest, ACompositionInBulkGrowsTheBaseTheServerKeeps) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    nlohmann::json state = server->Control("GET", "account")["state"];
    std::string base;
    std::vector<std::string> baits;
    for (const auto& e : state["box"]) {
        // The account's fields are strings, so they are compared with string literals. Without a
        // break the last level 3 monster wins, while the bait below is the first of its id.
        if (e["boxkind"] == "2" && e["lv"] == "3") base = e["boxseq"];
        if (e["boxkind"] == "3" && e["id"] == "11" && baits.empty()) baits.push_back(e["boxseq"]);
    }
    // The rank-3 bait after it: worth enough to level up, and confirmed first.
    for (const auto& e : state["box"])
        if (e["boxkind"] == "3" && e["id"] == "12" && baits.size() == 1)
            baits.push_back(e["boxseq"]);
    ASSERT_FALSE(base.empty());
    // The second pass adds a bait only once the first is found, so baits[0] is id 11 and baits[1]
    // id 12 whatever order the box holds them in. The taps and the expected request body both rely
    // on that order.
    ASSERT_EQ(baits.size(), 2u);
    Qel::TutorialManager::Instance()->SetSubState(Qel::TutorialType::SubMonsterStrongly, true);

    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/01"));
    ASSERT_TRUE(AwaitScreen(MaouRoomPhase::MaouRoomPhaseComposeMonster, "the base choice"));
    Qel::Room::MaouRoom* room = Panel()->Room();
    // Builds a condition for Await, which runs it after this call has returned, so the room
    // pointer and the phase are captured by value.
    const auto phaseIs = [room](MaouRoomPhase p) {
        return [room, p] { return room->CheckPhase(p); };
    };
    ASSERT_TRUE(h.Tap(Box()->GetBoxData(base)->GetItemObj()->HierarchyPath()));
    ASSERT_TRUE(Await(phaseIs(MaouRoomPhase::MaouRoomPhaseCompose), "the panel"));
    const std::string panel = std::string(kRoom) + "PhaseMain/ComposePanel/";
    EXPECT_EQ(h.Text(panel + "Top/MonsterData/LevelLabel"), "Lv.3");
    ASSERT_TRUE(h.Tap(panel + "Top/Button"));
    ASSERT_TRUE(Await(phaseIs(MaouRoomPhase::MaouRoomPhaseComposeItem), "the bait box"));
    for (const auto& seq : baits) {
        ASSERT_TRUE(h.Tap(Box()->GetBoxData(seq)->GetItemObj()->HierarchyPath())) << seq;
        h.Step();
    }
    const std::string window = std::string(kRoom) + "PhaseMain/BoxPanel/ComposeDataPanel/";
    // Two baits chosen out of the five slots that the last loop of this test walks through.
    EXPECT_EQ(h.Text(window + "Text/Num/Value"), "2/5");
    ASSERT_TRUE(h.Tap(window + "DecisionButton"));
    ASSERT_TRUE(Await(phaseIs(MaouRoomPhase::MaouRoomPhaseCompose), "back on the panel"));
    // Kept as text for the label check here and parsed later, when the drop in the account's power
    // must equal it: 9900.
    const std::string cost = h.Text(panel + "Bottom/Cost/Value").value_or("");
    EXPECT_EQ(cost, "9900") << "1100 experience at level 3";
    // What the preview promises, to hold against what the server charges and grants.
    const int previewLevel = MaouRoomComposeScreen::Of(*room)->Compose().Preview().nextLevel;
    EXPECT_GT(previewLevel, 3);
    // Each call asks the server again, so a call before and one after the composition give the
    // charge as their difference.
    const auto power = [&] {
        return std::stoll(
            server->Control("GET", "account")["state"]["status"]["power"].get<std::string>());
    };
    const int64_t powerBefore = power();
    // The counts of sent requests below start from here, which lets the checks expect exactly 0
    // before the confirmation and 1 after it.
    server->ClearLog();

    ASSERT_TRUE(h.Tap(panel + "Button/Button"));
    ASSERT_TRUE(Await(phaseIs(MaouRoomPhase::MaouRoomPhaseComposeCheck), "the confirmation"));
    // The steps give a request sent too early, by Start instead of the confirmation, time to show
    // up in the count.
    h.Step(10);
    EXPECT_EQ(Sent("synthesis_reinforce_exec"), 0);
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "PhaseMain/ComposeCheckPanel/DecideBtn"));
    ASSERT_TRUE(Await(phaseIs(MaouRoomPhase::MaouRoomPhaseComposeDirect), "the presentation", 900));
    EXPECT_EQ(Sent("synthesis_reinforce_exec"), 1);
    const std::string body = Bodies("synthesis_reinforce_exec").front();
    // The list travels as JSON text inside a JSON string, so its inner quotes are escaped in the
    // body. For baits A and B the part looked for is
    // "itemlist":"[{\"boxseq\":\"A\"},{\"boxseq\":\"B\"}]", in the order they were tapped.
    EXPECT_NE(body.find(R"("itemlist":"[{\"boxseq\":\")" + baits[0] + R"(\"},{\"boxseq\":\")" +
                        baits[1] + R"(\"}]")"),
              std::string::npos)
        << body;
    Qel::PuzzleMessage* advice = room->AdviceWindow();
    ASSERT_NE(advice, nullptr);
    auto* player = Qel::Room::MaouRoomAnimManager::Instance();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(Await(
        [&] {
            // The condition also acts: each poll moves the message on, because the presentation is
            // read through here without taps. The wait ends while the data window still stands, so
            // its labels can be read and captured.
            if (!advice->IsEndMessageWindow()) advice->NextMessage();
            return player->IsEndWait();
        },
        "the data window", 900));
    const std::string data = std::string(kRoom) + "PhaseMain/AnimationPanel/MixAnim/DataWindow/";
    // A missing label gives an empty text, which passes the next check but not the later
    // comparison with "Lv." plus the server's level.
    const std::string newLevel = h.Text(data + "State/Level/NewLevel").value_or("");
    EXPECT_NE(newLevel, "Lv.3") << "the level went up";
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-compose-result.png");
    // The new level in the level-up green, drawn where its label stands.
    const auto* label = h.Find(data + "State/Level/NewLevel")->GetComponent<eng::ui::Label>();
    EXPECT_EQ(label->color, Qel::TextColor::Plus());
    const auto at = h.ScreenPointOf(data + "State/Level/NewLevel");
    ASSERT_TRUE(at);
    bool green = false;
    // Samples every 2 pixels up to 30 to either side of the label's point, as a single point may
    // fall between the strokes of the glyphs. White text does not count as green, because its red
    // and blue are above 0.4.
    for (float dx = -30.f; dx <= 30.f && !green; dx += 2.f) {
        const eng::Color c = shot.At({at->x + dx, at->y});
        green = c.g > 0.6f && c.r < 0.4f && c.b < 0.4f;
    }
    EXPECT_TRUE(green) << "green text at the new level";
    const auto bar = shot.AtObject(data + "State/EXP/Obj");
    ASSERT_TRUE(bar.has_value());

    ASSERT_TRUE(Await(
        [&] {
            if (!advice->IsEndMessageWindow()) advice->NextMessage();
            return room->CheckPhase(MaouRoomPhase::MaouRoomPhaseCompose);
        },
        "the panel again", 900));
    h.Step(20);
    state = server->Control("GET", "account")["state"];
    nlohmann::json grown;
    // The base keeps its boxseq through the composition. If it were gone, grown would stay null
    // and the is_object check would stop the test.
    for (const auto& e : state["box"]) {
        if (e["boxseq"] == base) grown = e;
        for (const auto& seq : baits) EXPECT_NE(e["boxseq"], seq) << "the bait is eaten";
    }
    ASSERT_TRUE(grown.is_object());
    EXPECT_EQ("Lv." + grown["lv"].get<std::string>(), newLevel);
    EXPECT_EQ(std::stoi(grown["lv"].get<std::string>()), previewLevel) << "the level previewed";
    EXPECT_EQ(powerBefore - power(), std::stoll(cost)) << "the cost previewed, charged";
    EXPECT_EQ(h.Text(panel + "Top/MonsterData/LevelLabel"), newLevel);
    auto& compose = MaouRoomComposeScreen::Of(*room)->Compose();
    for (int i = 0; i < 5; ++i) {
        // Each slot is checked twice, in the panel's data and in what is shown.
        EXPECT_TRUE(compose.TopObjects()[static_cast<size_t>(i)].Empty());
        EXPECT_TRUE(h.IsActive(panel + "Top/ItemGrid/" + std::to_string(i) + "/Back")) << "plus";
    }
    qeltest::FrameCapture after(h);
    ASSERT_TRUE(after.Capture());
    after.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-compose-panel.png");
    EXPECT_TRUE(after.AtObject(panel + "Top/MonsterData/LevelLabel").has_value());

    // Back to the base choice, then to the menu: the changed box is downloaded again.
    server->ClearLog();
    room->GetMenuInfoManager()->SetSelectButton(Qel::MenuButtonType::Back);
    ASSERT_TRUE(
        Await(phaseIs(MaouRoomPhase::MaouRoomPhaseComposeMonster), "the base choice again"));
    room->GetMenuInfoManager()->SetSelectButton(Qel::MenuButtonType::Back);
    // The log was cleared before the first Back, so the single download is counted over both steps
    // back.
    ASSERT_TRUE(Await([&] { return Sent("box_data") == 1 && Panel()->IsMain(); }, "the menu", 900));
    // The entry is looked up anew by its boxseq, after the download has been counted.
    EXPECT_EQ(Box()->GetBoxData(base)->GetLv(), std::stoi(grown["lv"].get<std::string>()));
}

// The home's lesson of main state 7, played through the real room: each step lights what it
// guides, the composition's report moves the server on to the evolution's lesson, and the
// footer shows again after the presentation.
TEST_F(MonsterRoomTest, TheComposeLessonLeadsThroughTheRoomToACompositionAndReportsIt) {
    // The lesson is started with 6, and the server's maintutorial must read "7" once it is over.
    ASSERT_TRUE(StartMainLesson(6));
    // The step numbers do not simply rise along the lesson: 151 is awaited twice, for the base and
    // again for the decision, and 169 comes before 159.
    const auto reach = [&](int op, const char* what) { return ReachLessonStep(op, what); };
    ASSERT_TRUE(reach(131, "the lit room button"));
    ASSERT_TRUE(h.Tap(std::string(kFooter) + "MaouRoom"));
    ASSERT_TRUE(reach(150, "the lit Compose entry"));
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/01"));
    ASSERT_TRUE(reach(151, "the guided base"));
    Qel::Room::MaouRoom* room = Panel()->Room();
    ASSERT_TRUE(room->CheckPhase(MaouRoomPhase::MaouRoomPhaseComposeMonster));
    const Qel::UI::BoxObjData* base = nullptr;
    int enabled = 0;
    for (const auto& e : Box()->GetBoxObjData())
        if (e->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled()) {
            // Counting matters as much as finding: base holds the last entry that can be tapped,
            // and only a count of 1 proves that it is the sole one.
            ++enabled;
            base = e.get();
        }
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetID(), 0) << "only the guided monster takes a tap";
    EXPECT_EQ(enabled, 1);
    // The step can be reached while something still holds the input gate, so the tap waits until
    // no holder is left; on failure the message names those that remain.
    ASSERT_TRUE(Await([] { return eng::InputGate::Holders().empty(); }, "touch free"))
        << fmt::format("{}", fmt::join(eng::InputGate::Holders(), ","));
    ASSERT_TRUE(h.Tap(base->GetItemObj()->HierarchyPath()));
    ASSERT_TRUE(reach(155, "the bulk choice lit"));
    const std::string panel = std::string(kRoom) + "PhaseMain/ComposePanel/";
    auto& compose = MaouRoomComposeScreen::Of(*room)->Compose();
    using Type = Qel::Growth::MaouRoomCompose::ComposeButtonType;
    // While the bulk choice is guided, Start and the first slot must refuse taps; the same Start
    // button is checked again as enabled once the bait is in.
    EXPECT_FALSE(compose.Button(Type::Start).btn->IsEnabled());
    EXPECT_FALSE(compose.TopObjects()[0].button->IsEnabled());
    ASSERT_TRUE(h.Tap(panel + "Top/Button"));
    ASSERT_TRUE(reach(157, "the guided bait"));
    const Qel::UI::BoxObjData* bait = nullptr;
    for (const auto& e : Box()->GetBoxObjData())
        if (e->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled()) bait = e.get();
    ASSERT_NE(bait, nullptr);
    EXPECT_EQ(bait->GetID(), 11);
    ASSERT_TRUE(h.Tap(bait->GetItemObj()->HierarchyPath()));
    // One bait checked: the decision is lit and the lesson waits for the panel.
    ASSERT_TRUE(reach(151, "the decision lit"));
    h.Step(2);
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "PhaseMain/BoxPanel/ComposeDataPanel/DecisionButton"));
    ASSERT_TRUE(reach(169, "Start lit"));
    h.Step(2);
    EXPECT_TRUE(compose.Button(Type::Start).btn->IsEnabled());
    EXPECT_EQ(h.Text(panel + "Bottom/Cost/Value"), "0") << "free in the lesson";
    // The power stays text here, since the lesson's composition is free and the value only has to
    // be unchanged.
    const auto power = [&] {
        return server->Control("GET", "account")["state"]["status"]["power"].get<std::string>();
    };
    const std::string powerBefore = power();
    ASSERT_TRUE(h.Tap(panel + "Button/Button"));
    // This step is reached before the presentation is over, so the request count and the power are
    // checked first and the messages are read through afterwards.
    ASSERT_TRUE(reach(159, "the composition reported"));
    EXPECT_EQ(Sent("synthesis_reinforce_exec"), 1);
    EXPECT_EQ(power(), powerBefore) << "charged nothing, as previewed";
    ASSERT_TRUE(Await(
        [&] {
            // The window is fetched anew on every poll and may be null, in which case the poll
            // only checks the phase and the state.
            if (auto* advice = room->AdviceWindow())
                if (!advice->IsEndMessageWindow()) advice->NextMessage();
            // Both must hold at once: the room is back on the panel, and the client's main state
            // has moved on. Only then are the server's state and the footer checked.
            return room->CheckPhase(MaouRoomPhase::MaouRoomPhaseCompose) &&
                   Qel::TutorialManager::Instance()->GetMainState() ==
                       Qel::MainTutorialState::Compose;
        },
        "the presentation over and the lesson ended", 1500));
    EXPECT_EQ(server->Control("GET", "account")["state"]["status"]["maintutorial"], "7");
    EXPECT_EQ(Qel::TutorialManager::Instance()->GetMainState(), Qel::MainTutorialState::Compose);
    EXPECT_TRUE(h.IsActive(std::string(kFooter) + "MaouRoom")) << "the footer is back";
}

}  // namespace
