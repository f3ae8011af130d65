// The books' evolution diagram, the recipe book's lesson and the box's event-special marks
// against the local server: the sample world's branching line drawn from the monster book's
// page, its materials page opened by a tap; the home's main tutorial at the recipe book
// played through the room up to its report; the sample event's bonus monsters marked in the
// party editor's member choice.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MonsterRoomFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "events/special/EventSpecialSelectView.h"
#include "monster_room/books/BookEvolve.h"
#include "monster_room/books/BookEvolveMaterialManager.h"
#include "monster_room/box/MaouRoomBoxEventSpecial.h"
#include "monster_room/common/MaouRoomEventSpecialInfo.h"
#include "support/UiProbe.h"
#include "ui/TutorialProgressManager.h"

namespace {

using roomflow::kFooter;
using roomflow::kRoom;

class MonsterRoomBooksTest : public roomflow::MonsterRoomTest {
protected:
    Qel::Room::RecipeBookPanel* Recipes() {
        if (!Panel()) return nullptr;
        for (const auto& s : Panel()->Room()->Screens())
            if (auto* r = dynamic_cast<Qel::Room::MaouRoomRecipeScreen*>(s.get()))
                return r->Panel();
        return nullptr;
    }
    static std::pair<float, float> At(const Qel::Room::BookEvolveObjData* c) {
        const auto p = c->Object()->LocalPosition();
        return {p.x, p.y};
    }
    // The home's loaded lesson step ends with op.
    bool HomeWaitsFor(Qel::TutorialOperationType op) {
        const auto* ops = Root() ? Root()->TutorialOperations() : nullptr;
        return ops && !ops->empty() && ops->back().OperationType == op;
    }
};

// Monster 1 evolves into 2 (then 3) by route 1 and into 4 by route 2; 4 lies off the line of
// 2, so its lane holds only the fork's filler.
TEST_F(MonsterRoomBooksTest, TheBranchingLineIsDrawnFromTheBookPageAndACellOpensItsMaterials) {
    ASSERT_TRUE(ReachHome([] { return nlohmann::json{{"book_monsters", {"1", "2"}}}; }));
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/05"));
    ASSERT_TRUE(AwaitScreen(Qel::MaouRoomPhase::MaouRoomPhaseMonsterBook, "the monster book"));
    Qel::Room::MaouRoomBook* book = Books()->Book();
    int entry = -1;
    for (int i = 0; i < book->EnabledNum() && entry < 0; ++i)
        if (book->Entry(i)->GetObjectId() == 2) entry = i;
    ASSERT_GE(entry, 0);
    ASSERT_TRUE(h.Tap(book->Entry(entry)->Button()->Owner().HierarchyPath()));
    ASSERT_TRUE(AwaitScreen(Qel::MaouRoomPhase::MaouRoomPhaseBookExplain, "the page"));
    const std::string page =
        std::string(kRoom) + "PhaseMain/BookExplainPanel/MaouRoomBookExplainPanel/";
    ASSERT_TRUE(h.Tap(page + "Bottom/Monster/Button/Evolve"));
    ASSERT_TRUE(AwaitScreen(Qel::MaouRoomPhase::MaouRoomPhaseBookEvolve, "the diagram"));
    Qel::Room::BookEvolveManager* diagram = Books()->Evolve();
    ASSERT_EQ(diagram->Cells().size(), 2u);
    struct Want {
        int lane, row, id;
        float x, y;
    };
    for (const Want& w : {Want{0, 0, 1, 0, 0}, Want{0, 1, 2, 70, -165}, Want{0, 2, 3, 70, -330},
                          Want{1, 0, -1, -70, 0}}) {
        const auto* cell = diagram->Cell(w.lane, w.row);
        ASSERT_NE(cell, nullptr) << w.id;
        EXPECT_EQ(cell->GetID(), w.id);
        EXPECT_EQ(At(cell), std::make_pair(w.x, w.y)) << w.id;
    }
    EXPECT_EQ(diagram->Cell(1, 1), nullptr) << "4 is off this line";
    EXPECT_TRUE(diagram->Cell(0, 1)->Object()->Find("Select")->ActiveSelf());
    EXPECT_TRUE(diagram->Cell(0, 0)->GetBranchPoint());
    h.Step(10);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-evolution-diagram.png");
    // The owned monster in colour, the unowned one a black silhouette.
    const auto owned =
        shot.AtObject(diagram->Cell(0, 1)->GetImageTexture()->Owner().HierarchyPath());
    const auto unowned =
        shot.AtObject(diagram->Cell(0, 2)->GetImageTexture()->Owner().HierarchyPath());
    ASSERT_TRUE(owned);
    ASSERT_TRUE(unowned);
    EXPECT_LT(std::max({unowned->r, unowned->g, unowned->b}), 0.02f) << qeltest::Rgb(*unowned);
    EXPECT_GT(std::max({owned->r, owned->g, owned->b}), 0.1f) << qeltest::Rgb(*owned);
    EXPECT_FALSE(diagram->Cell(0, 2)->GetDataSet());

    // Monster 2's materials: route 1 of monster 1, baits only.
    ASSERT_TRUE(h.Tap(diagram->Cell(0, 1)->Object()->HierarchyPath()));
    ASSERT_TRUE(AwaitScreen(Qel::MaouRoomPhase::MaouRoomPhaseBookEvolveMaterial, "the materials"));
    Qel::Room::BookEvolveMaterialManager* materials = Books()->Material();
    EXPECT_EQ(materials->NameLabel()->Text(), diagram->Cell(0, 1)->GetName());
    ASSERT_GE(materials->BlockCount(), 1);
    auto& block = materials->Block(0);
    EXPECT_TRUE(block.Object()->ActiveSelf());
    EXPECT_TRUE(block.Slot(0).ItemGroup()->ActiveSelf());
    EXPECT_EQ(block.Slot(0).ShownId(), 1);
    EXPECT_EQ(block.Slot(1).ShownId(), 11);
    EXPECT_FALSE(block.Slot(2).Object()->ActiveSelf());
    const std::string materialPanel =
        std::string(kRoom) + "PhaseMain/BookEvolveMaterialPanel/MaouRoomBookEvolveMaterialPanel/";
    ASSERT_TRUE(h.Tap(materialPanel + "Close"));
    ASSERT_TRUE(AwaitScreen(Qel::MaouRoomPhase::MaouRoomPhaseBookEvolve, "the diagram again"));
    // The root leads back to the page.
    ASSERT_TRUE(h.Tap(diagram->Cell(0, 0)->Object()->HierarchyPath()));
    ASSERT_TRUE(AwaitScreen(Qel::MaouRoomPhase::MaouRoomPhaseBookExplain, "the page again"));
}

// The main tutorial at the recipe book: the home's rows of that state wait for the room's
// recipe book, then for the detail of a hero not captured, and the report moves the account on.
TEST_F(MonsterRoomBooksTest, TheRecipeLessonWaitsForTheBookAndAnUncapturedHerosDetailThenReports) {
    using Op = Qel::TutorialOperationType;
    server->Control("POST", "settings", {{"sample_account", true}});
    (void)h.LoadScene(Qel::MainMenu::kSceneName);
    ASSERT_TRUE(Await([&] { return Sent("home_data") >= 1; }, "registered"));
    server->Control("POST", "account",
                    {{"status", {{"maintutorial", "12"}, {"subtutorial", std::string(15, '1')}}}});
    // The talk read through by taps, then the lit footer button opens the room, where only
    // the recipe book is lit.
    ASSERT_TRUE(Await(
        [&] {
            if (HomeWaitsFor(Op::WaitingMaouMessageEnd))
                (void)h.Tap("OverUIRoot/Camera/AdviceWindow");
            return HomeWaitsFor(Op::WaitingPushFooterMenuButton);
        },
        "the lit footer button", 1200));
    ASSERT_TRUE(h.Tap(std::string(kFooter) + "MaouRoom"));
    ASSERT_TRUE(
        Await([&] { return HomeWaitsFor(Op::WaitingRecipeBook); }, "the wait for the recipe book"));
    ASSERT_TRUE(Await([&] { return InRoom() && Panel()->IsMain() && !Panel()->IsMenuFading(); },
                      "the room's menu"));
    EXPECT_EQ(Sent("tutorial_update"), 0);
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/07"));
    ASSERT_TRUE(AwaitScreen(Qel::MaouRoomPhase::MaouRoomPhaseRecipe, "the recipe book"));
    ASSERT_TRUE(Await([&] { return HomeWaitsFor(Op::WaitingRecipeNotCapturedHeroDetail); },
                      "the wait for a hero's detail"));
    Qel::Room::RecipeBookPanel* recipes = Recipes();
    ASSERT_NE(recipes, nullptr);
    const std::vector<int> captured =
        server->Control("GET", "account")["state"]["heroes"].get<std::vector<int>>();
    Qel::Room::RecipeHero* ownedHero = nullptr;
    Qel::Room::RecipeHero* unknownHero = nullptr;
    for (int c = 0; c < recipes->CardCount(); ++c)
        for (int i = 0; i < Qel::Room::MaouRoomRecipeObject::kHeroCells; ++i) {
            Qel::Room::RecipeHero& cell = recipes->Card(c).Hero(i);
            if (!cell.Object()->ActiveSelf()) continue;
            const bool known =
                std::find(captured.begin(), captured.end(), cell.HeroId()) != captured.end();
            (known ? ownedHero : unknownHero) = &cell;
        }
    ASSERT_NE(unknownHero, nullptr);
    // A captured hero's detail is no step of the lesson.
    if (ownedHero) {
        ASSERT_TRUE(h.Tap(ownedHero->Object()->HierarchyPath()));
        h.Step(10);
        EXPECT_TRUE(HomeWaitsFor(Op::WaitingRecipeNotCapturedHeroDetail));
        EXPECT_EQ(Sent("tutorial_update"), 0);
        ASSERT_TRUE(h.Tap(std::string(kRoom) +
                          "PhaseMain/NewRecipePanel/MaouRoomRecipePanel/RecipeHeroDetail/Mask"));
        h.Step(5);
    }
    ASSERT_TRUE(h.Tap(unknownHero->Object()->HierarchyPath()));
    ASSERT_TRUE(Await([&] { return Sent("tutorial_update") >= 1; }, "the report"));
    ASSERT_TRUE(Await([&] { return !Root()->IsSendingTutorialProgress(); }, "its answer"));
    EXPECT_EQ(Bodies("tutorial_update").front(), R"({"tutorialkind":"0","progress":"13"})");
    EXPECT_EQ(server->Control("GET", "account")["state"]["status"]["maintutorial"], "13");
    EXPECT_EQ(Qel::TutorialManager::Instance()->GetMainStateNext(),
              Qel::MainTutorialState::SelectDungeon04);
}

// Event 102 names a bonus monster in each of its dungeons; the sample account owns the first
// of each. Chosen in the member choice, the second dungeon's monster is marked, and the
// switch fades its badge out and in again.
TEST_F(MonsterRoomBooksTest, TheSampleEventsBonusMonsterIsMarkedInTheMemberChoice) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    Qel::GlobalVariable::Instance()->SetDispEventSpecial(-1, -1);
    Qel::GlobalVariable::Instance()->SetDispEventSpecialDisplay(true);
    ASSERT_TRUE(OpenRoom());
    ASSERT_TRUE(h.Tap(std::string(kRoom) + "Menu/MenuList/Grid/00"));
    ASSERT_TRUE(AwaitScreen(Qel::MaouRoomPhase::MaouRoomPhaseEdit, "the editor"));
    const std::string buttons = std::string(kRoom) + "PhaseMain/BoxPanel/Buttons/";
    EXPECT_FALSE(h.IsActive(buttons + "EventSpecialButton"));
    ASSERT_TRUE(h.Tap(std::string(kRoom) +
                      "PhaseMain/EditPanel/Edit/Party/Scroll/Grid/Party0/Slots/Slot0"));
    ASSERT_TRUE(Await(
        [&] { return Panel()->Room()->GetPhase() == Qel::MaouRoomPhase::MaouRoomPhaseEditChange; },
        "the member choice"));
    EXPECT_TRUE(h.IsActive(buttons + "EventSpecialButton"));
    EXPECT_EQ(h.Text(buttons + "EventSpecialDisplayButton/Label"), "特効表示\n【 ON 】");
    Qel::Room::MaouRoomBoxEventSpecial& marks = Box()->EventSpecial();
    ASSERT_GE(marks.Info()->GetEventNum(), 1);
    EXPECT_EQ(marks.Info()->GetEventId(0), 102);
    ASSERT_TRUE(h.Tap(buttons + "EventSpecialButton"));
    Qel::Event::EventSpecialSelectView* view = marks.View();
    ASSERT_TRUE(Await([&] { return view->Owner().ActiveInHierarchy(); }, "the list"));
    int item = -1;
    for (int i = 0; i < view->ItemCount(); ++i)
        if (view->Item(i)->EventId() == 102 && view->Item(i)->DungeonId() == 2) item = i;
    ASSERT_GE(item, 0);
    h.Step(10);
    ASSERT_TRUE(h.Tap(view->Item(item)->Owner().HierarchyPath() + "/Button"));
    ASSERT_TRUE(Await([&] { return !view->Owner().ActiveSelf(); }, "the list closed"));
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispEventSpecialEventId(), 102);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispEventSpecialDungeonId(), 2);
    const Qel::UI::BoxObjData* marked = nullptr;
    for (const auto& e : Box()->GetBoxObjData()) {
        const auto* badge = e->GetEventEffectView();
        const bool shown = badge && badge->Owner().ActiveSelf();
        if (e->GetItemAttribute() == Qel::Domain::Box::ItemAttribute::ItemAttributeMonster &&
            e->GetID() == 193)
            marked = e.get();
        else
            EXPECT_FALSE(shown) << e->GetBoxSeq();
    }
    ASSERT_NE(marked, nullptr);
    ASSERT_TRUE(marked->GetEventEffectView()->Owner().ActiveSelf());
    h.Step(30);
    const eng::GameObject* windowObject = marked->GetEventEffectView()->Owner().Find("Window");
    ASSERT_NE(windowObject, nullptr);
    const auto windowRect = qeltest::UiProbe::ScreenRect(*windowObject);
    ASSERT_TRUE(windowRect);
    // Points across the window's middle; the effect text fades in and out over some of them.
    std::vector<eng::Vec2> inWindow;
    for (int i = 2; i <= 8; ++i)
        inWindow.push_back({windowRect->x + windowRect->w * static_cast<float>(i) / 10.f,
                            windowRect->y + windowRect->h * 0.5f});
    const auto windowColor = qeltest::UiProbe::ColorOf(*windowObject);
    const auto windowAlpha = qeltest::UiProbe::FinalAlpha(*windowObject);
    ASSERT_TRUE(windowColor && windowAlpha);
    qeltest::FrameCapture on(h);
    ASSERT_TRUE(on.Capture());
    on.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-event-special.png");
    std::vector<eng::Color> withBadge;
    for (eng::Vec2 p : inWindow) withBadge.push_back(on.At(p));
    ASSERT_TRUE(h.Tap(buttons + "EventSpecialDisplayButton"));
    h.Step(5);
    EXPECT_EQ(h.Text(buttons + "EventSpecialDisplayButton/Label"), "特効表示\n【 OFF 】");
    EXPECT_FALSE(Qel::GlobalVariable::Instance()->GetDispEventSpecialDisplay());
    qeltest::FrameCapture off(h);
    ASSERT_TRUE(off.Capture());
    std::vector<eng::Color> without;
    for (eng::Vec2 p : inWindow) without.push_back(off.At(p));
    // The badge's window drawn over the cell at its own colour and alpha, gone with the
    // switch; the mark itself stays.
    // The window's final alpha holds its own colour's alpha as well as its panels'.
    const float a = *windowAlpha;
    ASSERT_GT(a, 0.5f);
    const auto over = [&](float window, float under) { return window * a + under * (1.f - a); };
    const float tolerance = 4.f / 255.f;
    int drawn = 0, changed = 0;
    std::string seen;
    for (size_t i = 0; i < inWindow.size(); ++i) {
        const eng::Color& w = withBadge[i];
        const eng::Color& u = without[i];
        if (std::abs(w.r - over(windowColor->r, u.r)) <= tolerance &&
            std::abs(w.g - over(windowColor->g, u.g)) <= tolerance &&
            std::abs(w.b - over(windowColor->b, u.b)) <= tolerance)
            ++drawn;
        if (std::abs(w.r - u.r) + std::abs(w.g - u.g) + std::abs(w.b - u.b) > 0.03f) ++changed;
        seen += qeltest::Rgb(w) + " over " + qeltest::Rgb(u) + "; ";
    }
    EXPECT_GE(drawn, 4) << seen;
    EXPECT_GE(changed, 4) << seen;
    EXPECT_TRUE(marked->GetEventEffectView()->Owner().ActiveSelf());
    Qel::GlobalVariable::Instance()->SetDispEventSpecialDisplay(true);
    Qel::GlobalVariable::Instance()->SetDispEventSpecial(-1, -1);
}

}  // namespace
