// The result's captured-hero page after a won battle of the battle fixture: the page's layout
// by the number of captured heroes and treasures, the reveal of a first-time capture held for
// a touch, the chests opened on a touch, the escape message, and the way on to the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/messages/StageMessages.h"
#include "battle/result/EndlessResult.h"
#include "battle/result/PuzzleResultBase.h"
#include "core/assets/PuzzleTextResource.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/Scenes.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "support/battle/BattleHarness.h"
#include "ui/PuzzleMessage.h"
#include "ui/RecipeReleaseDialog.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;
using S = Puzzle::PuzzleMain::PuzzleState;
using R = EndlessResult;
using API::Response::Common::ResultHeroInfo;
using API::Response::Common::ResultItemInfo;
using Data::Master::Csv::HeroRarityType;
// Full paths from the scene's root, as the harness takes them for Find, Tap and Text. The At, Pos
// and Sprite helpers put kPage in front themselves and take a path below the page.
constexpr const char* kCatchResult = "UI Root/Camera/Panel/Result";
const std::string kPage = std::string(kCatchResult) + "/HeroCatch";

// Sample heroes by rarity: 1 normal, 19 rare, 29 ultra rare.
constexpr int kNormal = 1, kRare = 19, kUltraRare = 29;

// The answer carries its numbers as text and in the reverse order of these parameters: count,
// stars, then colour. Treasure(0, 2) becomes {"1", "3", "1", "2", "0"}, with the first two the
// same for every treasure.
ResultItemInfo Treasure(int boxColor, int stars, int num = 1) {
    return {"1", "3", std::to_string(num), std::to_string(stars), std::to_string(boxColor)};
}

// Plays a real battle to its result and then supplies the server's answer by hand. Win brings the
// battle to the result state, ToCapturedPage swaps the roster, applies the answer and taps through
// the score and experience pages, and each test takes over as the captured page fades in. The page
// widgets are reached by path or through the binder, and the sounds played gather in one list that
// Count reads.
class HeroCatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.StartGame());
        // Replaces the sending of the result with a function that does nothing, so the answer
        // comes from ApplyResultAnswer in ToCapturedPage.
        Result().SetResultSender([](EndlessResult&, bool) {});
        // Sounds are recorded from here on, the battle's included. A test that wants the count for
        // one step has to clear the list first.
        Result().SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
    }
    EndlessResult& Result() { return *h.Main()->GetResult(); }
    PuzzleResultHeroCatch& Page() {
        return *h.Find("UI Root")
                    ->GetComponent<Puzzle::PuzzleSerializeFieldManager>()
                    ->GetPuzzleResultBase()
                    ->HeroCatch;
    }
    Domain::Hero::HeroList& Roster() {
        return *Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    }
    ::testing::AssertionResult Win() {
        // Up to three defeats, each followed by at most 600 steps. If play resumes there was
        // another hero to beat, and the next defeat follows.
        for (int hero = 0; hero < 3; ++hero) {
            h.Field()->Defeat();
            for (int i = 0; i < 600; ++i) {
                h.StepReading();
                const S now = h.Main()->State();
                if (now == S::PuzzleStateResult) return ::testing::AssertionSuccess();
                // The first step is exempt because the state may still be the game's own just
                // after the defeat. Without i > 0 the wait could be given up before the defeat has
                // taken effect.
                if (now == S::PuzzleStateGame && i > 0) break;
            }
        }
        return ::testing::AssertionFailure() << "no result";
    }
    ::testing::AssertionResult StepToPhase(R::ResultPhase phase, int frames = 400) {
        return h.StepUntil([&] { return Result().GetPhase() == phase; }, frames,
                           "result phase " + std::to_string(phase));
    }
    // A won battle against the roster given, answered with the heroes and treasures given,
    // walked by the page buttons to the captured page as it fades in.
    ::testing::AssertionResult ToCapturedPage(
        const std::vector<std::pair<int, HeroRarityType>>& roster,
        std::vector<ResultHeroInfo> heroes, std::vector<ResultItemInfo> items,
        std::vector<int> recipes = {}) {
        if (auto r = Win(); !r) return r;
        // The roster is replaced after the battle and before the answer is applied. The order in
        // which heroes are added fixes their positions, which the answer's list and the page's
        // icons go by.
        Roster().InitData();
        for (const auto& [id, rarity] : roster) Roster().AddHero(id, rarity, false);
        R::ResultAnswer answer;
        answer.finalScore = -1;
        // Gives back the rank the result already holds, so the answer agrees with it.
        answer.finalRank = Result().GetRank();
        answer.herolist = std::move(heroes);
        answer.herocollectmax = "40";
        answer.item = std::move(items);
        // The recipe list is optional and stays unset when no recipe was asked for. Otherwise it
        // has to be created before ids can be added.
        if (!recipes.empty()) {
            answer.recipeReleaseResponseParams.emplace();
            for (int id : recipes) answer.recipeReleaseResponseParams->push_back({id});
        }
        Result().ApplyResultAnswer(answer);
        if (auto r = StepToPhase(R::ResultPhasePage1Wait); !r) return r;
        h.StepReading(5);
        if (auto r = h.Tap(std::string(kCatchResult) + "/Score/Button"); !r) return r;
        if (auto r = StepToPhase(R::ResultPhasePage2Wait, 120); !r) return r;
        h.StepReading(3);
        if (auto r = h.Tap(std::string(kCatchResult) + "/Exp/Button"); !r) return r;
        // Stops at the fade-in, when the layout is done but no reveal has run yet, so the tests
        // can check the page's starting state.
        return StepToPhase(R::ResultPhaseHeroCatchFadeIn, 30);
    }
    // Dereferences the result of the lookup directly, so the path has to exist. It is meant to
    // find hidden objects too, as the tests read ActiveSelf of switched-off ones.
    eng::GameObject& At(const std::string& path) { return *h.Find(kPage + "/" + path); }
    eng::Vec3 Pos(const std::string& path) { return At(path).LocalPosition(); }
    std::string Sprite(const std::string& path) {
        return At(path).GetComponent<eng::ui::Sprite>()->SpriteName();
    }
    int Count(SE_PUZZLE se) const {
        int n = 0;
        for (SE_PUZZLE s : sounds) n += s == se ? 1 : 0;
        return n;
    }

    BattleHarness h;
    std::vector<SE_PUZZLE> sounds;
};

TEST_F(HeroCatchTest, TwoCapturesLayTheWindowAndIconsAndTheNewOneIsRevealedAfterATouch) {
    // In each answer entry the first number is the hero's id, the second is 1 for a capture and
    // the third is 1 for a first-time one. So heroes 19 and 29 were caught, 29 for the first time,
    // and hero 1 got away.
    ASSERT_TRUE(ToCapturedPage({{kRare, HeroRarityType::Rare},
                                {kUltraRare, HeroRarityType::UltraRare},
                                {kNormal, HeroRarityType::Normal}},
                               {{kRare, 1, 0, 3}, {kUltraRare, 1, 1, 1}, {kNormal, 0, 0, 0}}, {}));
    // The window for two, line 1 at its origin and line 2 hidden; the entries in roster order.
    EXPECT_FLOAT_EQ(Page().PlayerWindow->Height(), 280.f);
    EXPECT_TRUE(Page().PlayerWindowLine1->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(Pos("PlayerWindow/Line1").y, 0.f);
    EXPECT_FALSE(Page().PlayerWindowLine2->Owner().ActiveSelf());
    // The two entries stand 132 apart.
    EXPECT_FLOAT_EQ(Pos("PlayerWindow/Hero0").y, 64.f);
    EXPECT_FLOAT_EQ(Pos("PlayerWindow/Hero1").y, -68.f);
    EXPECT_FALSE(At("PlayerWindow/Hero2").ActiveSelf());
    EXPECT_EQ(*h.Text(kPage + "/PlayerWindow/Hero1/Name"), Roster().GetName(1));
    EXPECT_EQ(*h.Text(kPage + "/PlayerWindow/Hero1/Level"),
              "Lv." + std::to_string(Roster().GetLevel(1)));
    // The icons side by side, their cards mirrored back to the page's centre.
    EXPECT_FLOAT_EQ(Pos("Hero/Icon0").x, -110.f);
    EXPECT_FLOAT_EQ(Pos("Hero/Icon1").x, 110.f);
    EXPECT_FALSE(At("Hero/Icon2").ActiveSelf());
    // A card's position is relative to its icon, so the icon's offset has to be cancelled: -110 +
    // 110 and 110 - 110 both give 0, and either card opens in the middle.
    EXPECT_FLOAT_EQ(Pos("Hero/Icon0/DataObj").x, 110.f);
    EXPECT_FLOAT_EQ(Pos("Hero/Icon1/DataObj").x, -110.f);
    EXPECT_FLOAT_EQ(Pos("Hero/Icon1/DataObj").y, -230.f);
    EXPECT_EQ(*h.Text(kPage + "/Hero/Icon1/DataObj/Regist/Num/Max"), "40");

    // The rare one is already known: white, its badge shown at once. The new ultra rare one is
    // a silhouette with its rare glow and its badge's effect, the badge held for the reveal.
    const auto& known = *Page().hHeroIconArray[0];
    const auto& fresh = *Page().hHeroIconArray[1];
    EXPECT_EQ(known.HeroIcon->GetColor(), (eng::Color{1, 1, 1, 1}));
    EXPECT_FALSE(known.EffectRare->Owner().ActiveSelf());
    EXPECT_TRUE(At("Hero/Icon0/Rank").ActiveSelf());
    EXPECT_EQ(Sprite("Hero/Icon0/Rank/Rank"), "result_rarity_01");
    EXPECT_EQ(fresh.HeroIcon->GetColor(), (eng::Color{0, 0, 0, 1}));
    EXPECT_TRUE(fresh.EffectRare->Owner().ActiveSelf());
    // ActiveSelf reads an object's own flag. The badge is off while its sprite, effect and white
    // layer are already prepared beneath it, so the reveal has just the badge to switch on.
    EXPECT_FALSE(At("Hero/Icon1/Rank").ActiveSelf());
    EXPECT_EQ(Sprite("Hero/Icon1/Rank/Rank"), "result_rarity_03");
    EXPECT_TRUE(At("Hero/Icon1/Rank/Rank/Effect").ActiveSelf());
    EXPECT_TRUE(At("Hero/Icon1/Rank/Rank/White").ActiveSelf());
    EXPECT_EQ(Result().HeroIconsToReveal(), 1);

    // The reveal holds once the card is at full alpha, for as long as nobody touches.
    ASSERT_TRUE(h.StepUntil([&] { return Result().GetHeroAnimState() == R::DialodWait; }, 200,
                            "the reveal holding"));
    auto* card = At("Hero/Icon1/DataObj").GetComponent<eng::ui::Panel>();
    EXPECT_FLOAT_EQ(card->Alpha(), 1.f);
    EXPECT_TRUE(At("Hero/Icon1/Rank").ActiveSelf());
    EXPECT_EQ(fresh.HeroIcon->GetColor(), (eng::Color{1, 1, 1, 1}));
    // One reveal, one sound: the hero already known adds none.
    EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_ITEM), 1);
    // A second of play at sixty frames a second without a touch must change neither the state nor
    // the card's alpha.
    h.Step(60);
    EXPECT_EQ(Result().GetHeroAnimState(), R::DialodWait);
    EXPECT_FLOAT_EQ(card->Alpha(), 1.f);
    h.TapAt({360, 620});
    ASSERT_TRUE(StepToPhase(R::ResultPhaseHeroCatch, 60));
    EXPECT_FALSE(At("Hero/Icon1/DataObj").ActiveSelf()) << "the card faded out again";
    EXPECT_EQ(Result().HeroIconsToReveal(), 0);
    EXPECT_EQ(h.Main()->GetMessageWindow()->GetText(),
              PuzzleTextResource::Instance()->Get(R::kHeroCatchTextId));
    EXPECT_TRUE(h.Main()->GetMessageWindow()->Fixed);
    // Two heroes were caught, yet the sound belongs to the message and is played once.
    EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_HERO_CATCH), 1);
    // No treasure: on to the end once the message has shown, without a touch.
    ASSERT_TRUE(StepToPhase(R::ResultPhaseWait, 300));
}

// One row of the chest table. The sizes of the lists are expectations too: at has one position for
// each chest that should be shown, and starX one for each star that should be lit on the chest in
// slot.
struct ChestCase {
    const char* what;
    std::vector<ResultItemInfo> items;
    std::vector<std::pair<float, float>> at;
    int slot;  // a chest whose pictures and stars are checked
    const char* closed;
    const char* open;
    std::vector<float> starX;
};

class ChestLayoutTest : public HeroCatchTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestLayoutTest, ChestsArePlacedAndDressedByTheirCountColourAndStars) {
    const ChestCase& c = GetParam();
    // One hero, already known, so no reveal comes into play and the cases differ in their
    // treasures alone.
    ASSERT_TRUE(ToCapturedPage({{kRare, HeroRarityType::Rare}}, {{kRare, 1, 0, 1}}, c.items));
    ASSERT_EQ(Result().ShownTreasures(), static_cast<int>(c.at.size()));
    for (int i = 0; i < 5; ++i) {
        const std::string chest = "Treasure/item" + std::to_string(i);
        SCOPED_TRACE(chest);
        const bool shown = i < static_cast<int>(c.at.size());
        EXPECT_EQ(At(chest).ActiveSelf(), shown);
        if (!shown) continue;
        EXPECT_FLOAT_EQ(Pos(chest).x, c.at[static_cast<size_t>(i)].first);
        EXPECT_FLOAT_EQ(Pos(chest).y, c.at[static_cast<size_t>(i)].second);
        // The stars and the count stay hidden until the chest is opened. The single stars checked
        // further down are already set by their own flags under the hidden parent.
        EXPECT_FALSE(At(chest + "/Star").ActiveSelf());
        EXPECT_FALSE(At(chest + "/Num").ActiveSelf());
    }
    const std::string chest = "Treasure/item" + std::to_string(c.slot);
    EXPECT_EQ(Sprite(chest + "/box"), c.closed);
    EXPECT_EQ(Sprite(chest + "/open"), c.open);
    EXPECT_FLOAT_EQ(At(chest + "/box").GetComponent<eng::ui::Sprite>()->Width(), 96.f);
    for (int s = 0; s < 5; ++s) {
        eng::GameObject& star = At(chest + "/Star/Item0" + std::to_string(s));
        const bool lit = s < static_cast<int>(c.starX.size());
        // Lit stars fill from Item00 on and spread outwards in steps of 40 about the centre: two
        // stand at 20 and -20, three at 0, 40 and -40.
        EXPECT_EQ(star.ActiveSelf(), lit) << "star " << s;
        if (lit) {
            EXPECT_FLOAT_EQ(star.LocalPosition().x, c.starX[static_cast<size_t>(s)]);
        }
    }
}

// Chests are 140 apart and centred, so two stand at -70 and 70 and three at -140, 0 and 140. With
// five, the heights alternate between 5 and -25. The pictures go in pairs by colour: 3 gives
// chest05 closed and chest06 open, 4 gives chest07 and chest08, and colour 0 falls back to the
// first pair.
INSTANTIATE_TEST_SUITE_P(
    Treasures, ChestLayoutTest,
    ::testing::Values(
        ChestCase{"three",
                  {Treasure(1, 1), Treasure(3, 3), Treasure(2, 2)},
                  {{-140, 0}, {0, 0}, {140, 0}},
                  1,
                  "chest05",
                  "chest06",
                  {0, 40, -40}},
        ChestCase{"five",
                  {Treasure(4, 4), Treasure(1, 1), Treasure(2, 1), Treasure(3, 1), Treasure(1, 1)},
                  {{-280, 5}, {-140, -25}, {0, 5}, {140, -25}, {280, 5}},
                  0,
                  "chest07",
                  "chest08",
                  {20, -20, 60, -60}},
        // A colour the server should not send keeps its chest, so later chests stay in step.
        ChestCase{"colour 0 among others",
                  {Treasure(0, 2), Treasure(3, 1)},
                  {{-70, 0}, {70, 0}},
                  0,
                  "chest01",
                  "chest02",
                  {20, -20}}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in a parameter's name, so
        // "three" stays as it is and "colour 0 among others" becomes "colour_0_among_others".
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// Three captures: the tallest window, both lines shown, each between two entries' rows.
TEST_F(HeroCatchTest, ThreeCapturesShowBothLinesBetweenTheirRows) {
    ASSERT_TRUE(ToCapturedPage({{kRare, HeroRarityType::Rare},
                                {kUltraRare, HeroRarityType::UltraRare},
                                {kNormal, HeroRarityType::Normal}},
                               {{kRare, 1, 0, 3}, {kUltraRare, 1, 0, 1}, {kNormal, 1, 0, 0}}, {}));
    EXPECT_FLOAT_EQ(Page().PlayerWindow->Height(), 400.f);
    // Fatal, because the position of a line that is not shown would prove nothing.
    ASSERT_TRUE(Page().PlayerWindowLine1->Owner().ActiveSelf());
    ASSERT_TRUE(Page().PlayerWindowLine2->Owner().ActiveSelf());
    const float rows[] = {Pos("PlayerWindow/Hero0").y, Pos("PlayerWindow/Hero1").y,
                          Pos("PlayerWindow/Hero2").y};
    EXPECT_FLOAT_EQ(rows[0], 130.f);
    // From 130 to -134 is 264, two steps of 132, and a third of a step is the 44 used below.
    EXPECT_FLOAT_EQ(rows[2], -134.f);
    // Clear of the names: a line keeps at least a third of a row's step from either row.
    for (int k : {0, 1}) {
        const float line = Pos(k == 0 ? "PlayerWindow/Line1" : "PlayerWindow/Line2").y;
        EXPECT_LT(line, rows[k] - 44.f) << "line " << k + 1;
        EXPECT_GT(line, rows[k + 1] + 44.f) << "line " << k + 1;
    }
}

TEST_F(HeroCatchTest, TheChestsOpenOnlyOnATouchAndShowTheirItemsAndCounts) {
    // The first chest holds three of its item and the second one, which the count label and the
    // number of sounds below depend on.
    ASSERT_TRUE(ToCapturedPage({{kRare, HeroRarityType::Rare}}, {{kRare, 1, 0, 1}},
                               {Treasure(2, 2, 3), Treasure(3, 1, 1)}));
    ASSERT_TRUE(StepToPhase(R::ResultPhaseHeroCatch, 60));
    h.StepReading(60);
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseHeroCatch) << "no chest opens untouched";
    EXPECT_TRUE(At("Treasure/item0/box").ActiveSelf());
    // Forgets what was played so far, so that the two item sounds counted next are those of the
    // two chests opening.
    sounds.clear();
    h.TapAt({360, 620});
    ASSERT_TRUE(StepToPhase(R::ResultPhaseItemWait, 5));
    EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_ITEM), 2);
    ASSERT_TRUE(StepToPhase(R::ResultPhaseWait, 120));
    EXPECT_FALSE(At("Treasure/item0/box").ActiveSelf());
    EXPECT_TRUE(At("Treasure/item0/open").ActiveSelf());
    EXPECT_TRUE(At("Treasure/item0/item").ActiveSelf());
    EXPECT_TRUE(At("Treasure/item0/Star").ActiveSelf());
    EXPECT_EQ(*h.Text(kPage + "/Treasure/item0/Num/num"), "×3");
    // Checks just that a picture was chosen, without tying the test to one sprite name.
    EXPECT_FALSE(Sprite("Treasure/item0/item").empty());
}

TEST_F(HeroCatchTest, NoCaptureShowsTheEscapeMessageAndNoHero) {
    // Both heroes have an entry in the answer and neither is marked as caught, which is a
    // different case from an answer with no entries.
    ASSERT_TRUE(ToCapturedPage({{kRare, HeroRarityType::Rare}, {kNormal, HeroRarityType::Normal}},
                               {{kRare, 0, 0, 0}, {kNormal, 0, 0, 0}}, {}));
    ASSERT_TRUE(StepToPhase(R::ResultPhaseHeroCatch, 30));
    EXPECT_FALSE(Page().PlayerWindow->Owner().ActiveSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(At("Hero/Icon" + std::to_string(i)).ActiveSelf());
    EXPECT_EQ(h.Main()->GetMessageWindow()->GetText(),
              PuzzleTextResource::Instance()->Get(R::kHeroEscapeTextId));
    EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_HERO_ESCAPE), 1);
    EXPECT_EQ(Count(SE_PUZZLE::SE_PUZZLE_HERO_CATCH), 0);
    // No treasure was given and no touch is made, so the page has to go on by itself once the
    // message has shown.
    ASSERT_TRUE(StepToPhase(R::ResultPhaseWait, 300));
}

// Released recipes are told once the reveals are over, and the page goes on when the notice
// has closed.
TEST_F(HeroCatchTest, TheRecipeNoticeOpensAfterTheRevealsAndThePageWaitsForItsClose) {
    // The hero is already known, so no reveal waits for a touch before the notice and 60 frames
    // are enough to reach it.
    ASSERT_TRUE(ToCapturedPage({{kRare, HeroRarityType::Rare}}, {{kRare, 1, 0, 1}}, {}, {3}));
    // The notice already exists as the page fades in but is not displayed yet. Its object sits
    // directly under the page, and its name is read from the dialog to build the button's path.
    Ui::Dialog::RecipeReleaseDialog* notice = Result().GetRecipeReleaseDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsDisplay());
    ASSERT_TRUE(h.StepUntil([&] { return Result().GetHeroAnimState() == R::RecipeReleaseWait; }, 60,
                            "the notice"));
    EXPECT_TRUE(notice->IsDisplay());
    h.Step(30);
    // Thirty frames without a tap leave the page in the same phase, so it is the closing of the
    // notice that lets it go on.
    EXPECT_EQ(Result().GetPhase(), R::ResultPhaseHeroAnim);
    ASSERT_TRUE(h.Tap(kPage + "/" + notice->Owner().Name() + "/Button"));
    ASSERT_TRUE(StepToPhase(R::ResultPhaseHeroCatch, 90));
    EXPECT_FALSE(notice->IsDisplay());
}

// The answer's entries are read by roster position: a roster hero past the answer's list is
// shown as an earlier capture rather than read past the list.
TEST_F(HeroCatchTest, AHeroPastTheAnswersListIsNotNew) {
    // The roster has two heroes and the answer one entry, for the hero at position 1. The capture
    // is matched by id, so hero 29 counts as caught. Whether it is new is read at its roster
    // position, and position 1 lies past a list of one, so the entry's new mark does not reach it.
    ASSERT_TRUE(
        ToCapturedPage({{kNormal, HeroRarityType::Normal}, {kUltraRare, HeroRarityType::UltraRare}},
                       {{kUltraRare, 1, 1, 1}}, {}));
    EXPECT_TRUE(Roster().IsHeroCatch(1));
    EXPECT_EQ(Result().HeroIconsToReveal(), 0);
    EXPECT_FLOAT_EQ(Page().PlayerWindow->Height(), 150.f);
    // The window packs its entries, so the one capture uses Hero0. The icons keep the roster
    // position, so the same hero is shown by Icon1, centred at 0 because it is alone.
    EXPECT_FLOAT_EQ(Pos("PlayerWindow/Hero0").y, -2.f);
    EXPECT_FLOAT_EQ(Pos("Hero/Icon1").x, 0.f);
    EXPECT_EQ(Page().hHeroIconArray[1]->HeroIcon->GetColor(), (eng::Color{1, 1, 1, 1}));
    EXPECT_TRUE(At("Hero/Icon1/Rank").ActiveSelf());
    // With nothing to reveal, the page reaches its message without a touch.
    ASSERT_TRUE(StepToPhase(R::ResultPhaseHeroCatch, 30));
}

}  // namespace
}  // namespace Qel::Battle
