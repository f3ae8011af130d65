// The recipe book on the room's layout with scripted answers: cards from the known recipes,
// the no-recipe object, titles and numbers, black heroes not captured, the detail window and
// the flag the main tutorial waits for, and visits that ask again and refill the cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/books/MaouRoomRecipeScreen.h"
#include "monster_room/books/RecipeBookPanel.h"
#include "ui/TutorialManager.h"

namespace roomtest {
namespace {

using Qel::Room::MaouRoomRecipeObject;
using Qel::Room::MaouRoomRecipeScreen;
using Qel::Room::RecipeBookPanel;

// The sample recipes: 1 (key hero 3, hero 4, monster 5) and 2 (key hero 9, heroes 10 and 12).
std::string RecipeAnswer(const std::string& recipes) {
    // The argument goes between the brackets as it stands: the caller supplies the commas between
    // recipes, and an empty string gives an empty array.
    return "{\"newRecipes\":[" + recipes + "]}";
}
// heroIds lists just the key hero 3, so hero 4 of the same recipe counts as not captured and its
// picture is expected in black.
const std::string kOneNotSucceeded = R"({"recipeId":1,"heroIds":[3],"isSuccess":0})";
const std::string kTwoSucceeded = R"({"recipeId":2,"heroIds":[9,10,12],"isSuccess":1})";

// A test calls OpenRoom first and then Visit for an entry into the book. Screen, Panel and CardOf
// look things up in the built room, so they have nothing to return before that.
class RecipeBookTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // Set before OpenRoom builds the room, so that the screen made for the recipe phases is
        // the type Screen() searches for.
        Qel::Room::MaouRoomScreenFactories::Get().recipe = [](MaouRoom& room) {
            return std::make_unique<MaouRoomRecipeScreen>(room);
        };
    }
    ::testing::AssertionResult OpenRoom(
        Qel::MainTutorialState main = Qel::MainTutorialState::MainTutorialEnd) {
        Build();
        // The manager is reached through a static instance, so a new one is made just when none
        // exists. The state is set either way, before the room opens, so a state left on an
        // existing manager does not carry over.
        if (!Qel::TutorialManager::Instance())
            eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
        Qel::TutorialManager::Instance()->SetMainState(main);
        return Open();
    }
    // Finds the screen by its dynamic type in the room's list. It returns a reference and so has
    // no null to give back: a missing screen throws, which gtest reports as a failure of the test.
    MaouRoomRecipeScreen& Screen() {
        for (const auto& s : Room()->Screens())
            if (auto* r = dynamic_cast<MaouRoomRecipeScreen*>(s.get())) return *r;
        throw std::runtime_error("no recipe screen");
    }
    RecipeBookPanel& Panel() { return *Screen().Panel(); }
    // Entered with the header hidden, as a presentation leaves it: the book shows it again.
    void Visit(const std::string& answer) {
        // The answer is scripted before the phase changes, so that it is ready when the loading
        // phase waits for it.
        h.Answer(Kind::CollectionNewRecipeData, answer);
        info->SetDisp(false);
        Enter(P::MaouRoomPhaseRecipeInit);
        // The loop is bounded: a room that never reaches the recipe phase ends it after 200 turns
        // and fails at the assertion below instead of hanging the run.
        for (int frame = 0; frame < 200 && Room()->GetPhase() != P::MaouRoomPhaseRecipe; ++frame) {
            if (Room()->GetPhase() == P::MaouRoomPhaseRecipeLoading) {
                // A failed ASSERT returns from Visit alone, and the calling test runs on to its
                // own checks.
                ASSERT_TRUE(h.StepUntilAnswered());
                continue;
            }
            h.Step(1);
        }
        ASSERT_EQ(Room()->GetPhase(), P::MaouRoomPhaseRecipe);
        EXPECT_TRUE(info->IsDisp()) << "the header bar";
    }
    // Counts exact matches among the paths sent since the harness started recording, so the number
    // grows over the visits of a test and is not per visit.
    int Sent() {
        const auto paths = h.SentPaths();
        return static_cast<int>(
            std::count(paths.begin(), paths.end(), "collection_newrecipe_data"));
    }
    static std::string Text(eng::ui::Label* l) { return l ? l->Text() : "<none>"; }
    static bool Black(const eng::ui::TextureWidget* t) {
        return t->GetColor() == eng::Color::Black();
    }
    // Searches by recipe id, so the tests do not depend on the order of the cards in the panel. An
    // unknown id throws, as there is no card to refer to.
    MaouRoomRecipeObject& CardOf(int recipeId) {
        for (int i = 0; i < Panel().CardCount(); ++i)
            if (Panel().Card(i).RecipeID() == recipeId) return Panel().Card(i);
        throw std::runtime_error("no card");
    }
};

TEST_F(RecipeBookTest, WithNoRecipeTheNoRecipeObjectShowsOverAnEmptyGrid) {
    ASSERT_TRUE(OpenRoom());
    Visit(RecipeAnswer(""));
    EXPECT_EQ(Panel().CardCount(), 0);
    // The panel's own count and the grid's children are checked apart, since a card object could
    // stay in the grid without being counted.
    EXPECT_TRUE(Panel().Grid()->Children().empty());
    EXPECT_TRUE(Panel().NonRecipe()->ActiveSelf());
    EXPECT_FALSE(Panel().Detail().IsShown());
    EXPECT_EQ(Room()->BalloonList().at(
                  static_cast<size_t>(Qel::Room::MaouRoomPanelManager::BalloonType::RecipeBook)),
              0);
}

TEST_F(RecipeBookTest,
       CardsShowTheRecipesAndEveryVisitAsksAgainAddingOnlyNewOnesAndRefillingTheRest) {
    ASSERT_TRUE(OpenRoom());
    Visit(RecipeAnswer(kOneNotSucceeded));
    ASSERT_EQ(Panel().CardCount(), 1);
    EXPECT_FALSE(Panel().NonRecipe()->ActiveSelf());
    // This reference is kept across the second visit. The checks after it read the refilled values
    // through it, so the card must be reused and not made anew.
    MaouRoomRecipeObject& one = CardOf(1);
    EXPECT_EQ(Text(one.TitleLabel()), "???のレシピ");
    EXPECT_EQ(Text(one.RecipeIdLabel()), "No.001");
    // The placeholder label and the monster's picture exclude each other: isSuccess 0 shows the
    // label, and 1 on the second visit swaps them.
    EXPECT_TRUE(one.MonsterNoneLabel()->ActiveSelf());
    EXPECT_FALSE(one.MonsterTexture()->Owner().ActiveSelf());
    // Key hero 3 is captured, hero 4 not; the recipe has no third or fourth hero.
    EXPECT_TRUE(one.Hero(0).Object()->ActiveSelf());
    EXPECT_FALSE(Black(one.Hero(0).Texture()));
    EXPECT_TRUE(Black(one.Hero(1).Texture()));
    EXPECT_FALSE(one.Hero(2).Object()->ActiveSelf());
    EXPECT_FALSE(one.Hero(3).Object()->ActiveSelf());

    // The second visit asks again: recipe 1 has succeeded since, recipe 2 is new.
    Visit(RecipeAnswer(R"({"recipeId":1,"heroIds":[3,4],"isSuccess":1},)" + kTwoSucceeded));
    EXPECT_EQ(Sent(), 2);
    ASSERT_EQ(Panel().CardCount(), 2);
    EXPECT_EQ(Panel().Grid()->Children().size(), 2u) << "no card made twice";
    // Comparing addresses proves that the same object was refilled; equal texts alone would also
    // fit a replaced card.
    EXPECT_EQ(&CardOf(1), &one);
    const auto* monsters = Qel::Domain::Core::GlobalData::Instance().MonsterEntity();
    EXPECT_EQ(Text(one.TitleLabel()), monsters->GetMonsterName(5) + "のレシピ");
    EXPECT_FALSE(one.MonsterNoneLabel()->ActiveSelf());
    EXPECT_TRUE(one.MonsterTexture()->Owner().ActiveSelf());
    // The new answer lists hero 4 in heroIds, so the picture that was black after the first visit
    // has to lose its tint.
    EXPECT_FALSE(Black(one.Hero(1).Texture()));
    MaouRoomRecipeObject& two = CardOf(2);
    EXPECT_EQ(Text(two.RecipeIdLabel()), "No.002");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(two.Hero(i).Object()->ActiveSelf()) << i;
    EXPECT_FALSE(two.Hero(3).Object()->ActiveSelf()) << "a key hero and two heroes";
    // Numbers take at least three digits.
    for (auto [id, text] : {std::pair{7, "No.007"}, {123, "No.123"}, {1234, "No.1234"}}) {
        // The number is set directly on the card: 7 is padded to 007, 123 fits as it is, and 1234
        // must not be cut.
        two.SetRecipeId(id);
        EXPECT_EQ(Text(two.RecipeIdLabel()), text);
    }
}

TEST_F(RecipeBookTest, TheDetailHidesAnUncapturedHeroButItsPlaceAndTheMaskClosesItWithoutATint) {
    ASSERT_TRUE(OpenRoom());
    Visit(RecipeAnswer(kOneNotSucceeded));
    const auto* heroes = Qel::Domain::Core::GlobalData::Instance().HeroEntity();
    auto& detail = Panel().Detail();
    struct Case {
        // The cell is the place on the card and hero the id expected there: cell 0 holds key hero
        // 3, cell 1 holds hero 4.
        int cell, hero;
        bool captured;
    };
    // The uncaptured hero comes first, so the second pass also proves that the black tint and the
    // question marks do not stay in the reused window.
    for (const Case c : {Case{1, 4, false}, Case{0, 3, true}}) {
        SCOPED_TRACE(c.hero);
        CardOf(1).Hero(c.cell).Button()->onClick();
        ASSERT_TRUE(detail.IsShown());
        EXPECT_EQ(Black(detail.Texture()), !c.captured);
        EXPECT_EQ(Text(detail.Name()), c.captured ? heroes->GetName(c.hero) : "???");
        EXPECT_EQ(Text(detail.Rank()), c.captured ? heroes->GetHeroRarityTypeStr(c.hero) : "?");
        EXPECT_EQ(Text(detail.Level()), c.captured ? std::to_string(heroes->GetLv(c.hero)) : "?");
        EXPECT_EQ(Text(detail.Job()), c.captured ? heroes->GetJobText(c.hero) : "??");
        // The place is expected in both cases, unlike the fields above, which turn to question
        // marks for an uncaptured hero.
        EXPECT_EQ(Text(detail.Habitat()), heroes->GetEncounterPlaceName(c.hero) + "のようだ");
        // With an empty place name the check above could still pass on the suffix alone.
        EXPECT_FALSE(heroes->GetEncounterPlaceName(c.hero).empty());
        eng::ui::Button* mask = detail.Mask();
        EXPECT_FALSE(mask->tint);
        mask->onClick();
        EXPECT_FALSE(detail.IsShown());
    }
    // After the main tutorial no detail sets the tutorial's flag.
    EXPECT_FALSE(Screen().IsShowRecipeNotCapturedHeroDetail());
}

TEST_F(RecipeBookTest, DuringTheMainTutorialOnlyAnUncapturedHerosDetailSetsTheFlag) {
    ASSERT_TRUE(OpenRoom(Qel::MainTutorialState::RecipeBook));
    Visit(RecipeAnswer(kOneNotSucceeded));
    // The captured hero has to be tapped first: the flag stays set once raised, so after the other
    // tap this check could no longer tell the two apart.
    CardOf(1).Hero(0).Button()->onClick();
    EXPECT_FALSE(Screen().IsShowRecipeNotCapturedHeroDetail()) << "a captured hero";
    CardOf(1).Hero(1).Button()->onClick();
    EXPECT_TRUE(Screen().IsShowRecipeNotCapturedHeroDetail());
    Panel().Detail().Mask()->onClick();
    EXPECT_TRUE(Screen().IsShowRecipeNotCapturedHeroDetail()) << "kept until the room starts again";
}

}  // namespace
}  // namespace roomtest
