// The stone lottery's result animation on the scene's own state graph and clips, driven
// headless: the chance flourishes by stars and the engine's roll, the capsules, the reveals'
// labels, the digging hero, the final screen's buttons and the back key; and one drawn frame
// of a ten-draw's final screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CRandom.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/MonsterEntity.h"
#include "core/scenes/EscapeButtonManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Sprite.h"
#include "gacha_shop/Gacha.h"
#include "gacha_shop/GachaPanelManager.h"
#include "gacha_shop/GoldStoneGachaAnim.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "ui/TutorialManager.h"

namespace {

using Qel::ChanceRouteOf;
using Qel::GoldStoneGachaAnimManager;
using State = Qel::GoldStoneGachaAnimState;
using Param = Qel::GoldStoneGachaAnimParamater;
using Kind = qeltest::ScreenHarness::Kind;
using Prize = Qel::API::ResponseParam::GetItemListClass;

// Ends in a slash, so a child's path is appended directly. It is a plain char pointer, so it needs
// wrapping in std::string before a literal can be added to it.
constexpr const char* kPanel = "OverUIRoot/Camera/GachaPanel/AnimationPanel/";
// Sample monsters by stars.
constexpr int kMonsterOfStars[] = {0, 1, 2, 3, 80, 148};

// stars indexes kMonsterOfStars, so it must stay within 0 to 5. The prize carries no star count,
// only the monster's id: Monster(4) gives itemid "80", and the code under test has to find the
// stars from that id. All the fields are strings, numbers and flags included.
Prize Monster(int stars, bool isNew = false) {
    Prize p;
    p.itemid = std::to_string(kMonsterOfStars[stars]);
    p.itemkind = "2";
    p.itemnum = "1";
    p.newflag = isNew ? "1" : "0";
    return p;
}

// Checks the lookup functions alone, with no scene. For five stars the roll decides between two
// routes, and 29 and 30 sit on either side of that border: 29 goes straight to the second
// flourish, 30 starts in the first one's wait and opens into the second. Three and six stars, the
// neighbours of the range that has flourishes, get none.
TEST(GoldStoneGachaRoutes, FlourishesRevealsAndCapsuleNamesByStars) {
    const struct {
        int stars, roll;
        bool flourish;
        Param trigger;
        bool toSecond;
        State wait, open;
    } chances[] = {
        {4, 0, true, Param::Chance01Open, false, State::Chance01Wait, State::Chance01Open},
        {5, 29, true, Param::Chance02Open, false, State::Chance02Wait, State::Chance02Open},
        {5, 30, true, Param::Chance01Open, true, State::Chance01Wait, State::Chance02Open},
        {3, 0, false, {}, false, {}, {}},
        {6, 0, false, {}, false, {}, {}},
    };
    for (const auto& c : chances) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, roll " + std::to_string(c.roll));
        const auto route = ChanceRouteOf(c.stars, c.roll);
        EXPECT_EQ(route.flourish, c.flourish);
        // Rows without a flourish hold empty placeholders in the remaining columns, so there is
        // nothing there to compare.
        if (!c.flourish) continue;
        EXPECT_EQ(route.trigger, c.trigger);
        EXPECT_EQ(route.toSecond, c.toSecond);
        EXPECT_EQ(route.waitState, c.wait);
        EXPECT_EQ(route.openState, c.open);
    }
    // A null label means the reveal has no rarity text. Three stars and below share one push wait
    // state and differ only in the label.
    const struct {
        int stars;
        State pushWait;
        const char* label;
    } reveals[] = {{5, State::Rarity03PushWait, nullptr},
                   {4, State::Rarity02PushWait, nullptr},
                   {3, State::Rarity01PushWait, "レア"},
                   {2, State::Rarity01PushWait, "ノーマル"},
                   {0, State::Rarity01PushWait, "ノーマル"}};
    for (const auto& r : reveals) {
        const auto route = Qel::RevealRouteOf(r.stars);
        EXPECT_EQ(route.pushWait, r.pushWait) << r.stars;
        // EXPECT_STREQ treats null and an empty string as different, so both sides turn null into
        // "" first.
        EXPECT_STREQ(route.rarityLabel ? route.rarityLabel : "", r.label ? r.label : "") << r.stars;
    }
    using Qel::CapsuleTexture;
    using Qel::GachaCapsuleTexture;
    // The suffix tells closed (_01) from open (_02), while the number before it follows the stars.
    // Three and zero stars share capsule04. These are full resource paths;
    // Capsules().TextureName() in the tests below gives just the last part.
    EXPECT_EQ(GachaCapsuleTexture::GetTextureByStar(5, CapsuleTexture::Close),
              "UI/Animation/Gatsha/Capsule/capsule01_01");
    EXPECT_EQ(GachaCapsuleTexture::GetTextureByStar(4, CapsuleTexture::Open),
              "UI/Animation/Gatsha/Capsule/capsule02_02");
    EXPECT_EQ(GachaCapsuleTexture::GetTextureByStar(3, CapsuleTexture::Open),
              "UI/Animation/Gatsha/Capsule/capsule04_02");
    EXPECT_EQ(GachaCapsuleTexture::GetTextureByStar(0, CapsuleTexture::Close),
              "UI/Animation/Gatsha/Capsule/capsule04_01");
}

// Tests call Open, then Start, then usually PlayToResult. A failed ASSERT inside a helper only
// leaves that helper, so calls to Open and PlayToResult are wrapped in ASSERT_NO_FATAL_FAILURE to
// stop the test before it uses a null anim or a wrong state.
class GoldStoneGachaAnimTest : public ::testing::Test {
protected:
    // The lottery scene up on its list, with the main tutorial over unless told.
    void Open(int mainTutorial = 19) {
        // The entities that read the prizes' stars and names from the sample tables.
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        Qel::API::ResponseParam::LoginUserInfo info;
        info.gold = info.freegold = "1000";
        info.paygold = "0";
        info.maintutorial = std::to_string(mainTutorial);
        // The user's info and the canned lottery reply are both put in place before the scene
        // loads, so a test that wants another tutorial step has to call Open again.
        Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
        h.Answer(Kind::GachaInfo, R"({"speciallist":[]})");
        ASSERT_TRUE(h.LoadScene(Qel::Gacha::kSceneName));
        auto* root = eng::Scenes::ActiveRoot<Qel::Gacha>();
        ASSERT_NE(root, nullptr);
        // The list is up and the panel machine rests on it.
        QEL_STEP_UNTIL(h,
                       root->GetState() == Qel::Gacha::State::Waiting &&
                           root->Panels()->GetCurrentPhase() ==
                               Qel::GachaPanelManager::GachaPhase::Main,
                       600);
        anim = root->Panels()->Animation();
        ASSERT_NE(anim, nullptr);
    }
    // Can be called repeatedly on the same open panel, and several tests loop over it, relying on
    // each run starting with a fresh state history and capsule count. The ends and agains counters
    // are not reset here; a test that calls Open in a loop clears them itself.
    void Start(const std::vector<Prize>& prizes, bool boxOver = false) {
        anim->Initialize(prizes, boxOver, [this] { ++ends; }, [this] { ++agains; });
        anim->StartAnimation();
    }
    bool At(State s) const { return anim->IsTransitionAnimation(s); }
    // Looks through the names of the states passed so far. At() sees just the current state, so a
    // state that was entered and left between two checks can be found only here.
    bool Visited(State s) const {
        const auto& v = anim->Visited();
        return std::find(v.begin(), v.end(), Qel::NameOf(s)) != v.end();
    }
    // Steps without touching until the reveals wait for taps, then taps through them.
    void PlayToResult() {
        // Asking whether the branch point was visited, rather than whether it is current, lets a
        // test that has already stepped through some reveals call this without waiting. The Result
        // check covers a run that is already there.
        QEL_STEP_UNTIL(h, Visited(State::RarityBranchPoint) || At(State::Result), 1200);
        // Taps on every step, since a reveal needs more than one tap, and stops as soon as Result
        // is reached so that no tap lands on the final screen. The cap of 400 keeps a stuck
        // animation from hanging the test.
        for (int i = 0; i < 400 && !At(State::Result); ++i) {
            h.TapAt({360, 620});
            h.Step();
        }
        ASSERT_TRUE(At(State::Result));
        h.Step(20);
    }

    qeltest::ScreenHarness h;
    GoldStoneGachaAnimManager* anim = nullptr;
    int ends = 0;
    int agains = 0;
};

// Three steps between capsules make a tenth of a second at 30 steps a second. Nine gaps of 3 take
// 27 steps, well inside the 60 allowed.
TEST_F(GoldStoneGachaAnimTest, ThreeStarPrizesComeUpAsCapsulesATenthOfASecondApartWithoutFlourish) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Start(std::vector<Prize>(10, Monster(3)));
    std::vector<int> shownAt;
    for (int frame = 0; frame < 60 && shownAt.size() < 10; ++frame) {
        // The frame is recorded once per newly shown capsule, so two that appeared in the same
        // step would give a gap of 0 and fail the check below.
        h.Step();
        while (static_cast<int>(shownAt.size()) < anim->Capsules().Shown()) shownAt.push_back(frame);
    }
    ASSERT_EQ(shownAt.size(), 10u);
    for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_EQ(shownAt[i] - shownAt[i - 1], 3) << i;
    EXPECT_EQ(anim->Capsules().TextureName(9), "capsule04_01");
    ASSERT_NO_FATAL_FAILURE(PlayToResult());
    for (State s : {State::Chance01Wait, State::Chance01Open, State::Chance02Wait,
                    State::Chance02Open})
        EXPECT_FALSE(Visited(s)) << Qel::NameOf(s);
    EXPECT_TRUE(Visited(State::Rarity01PushWait));
    // By the final screen the capsules have changed from the closed texture to the open one: _01
    // before the reveals, _02 after. The label read below is the one left by the last reveal.
    EXPECT_EQ(anim->Capsules().Opened(), 10);
    EXPECT_EQ(anim->Capsules().TextureName(0), "capsule04_02");
    EXPECT_EQ(h.Text(kPanel + std::string("Camera02/RarityLabel")), "レア");
}

TEST_F(GoldStoneGachaAnimTest, FourAndFiveStarsTakeTheirFlourishByTheEnginesRoll) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Seeds whose first roll in [0, 100) is 29 and 30.
    const auto seedRolling = [](int roll) {
        for (uint64_t seed = 1; seed < 100000; ++seed) {
            eng::Random::Seed(seed);
            if (eng::Random::Range(0, 100) == roll) return seed;
        }
        return uint64_t{0};
    };
    // A roll of -1 means the route does not depend on the roll, so the engine is left unseeded.
    // The last row passes through the first flourish's wait and open and the second's open, but
    // never the second's wait.
    const struct {
        int stars, roll;
        std::vector<State> through, never;
        const char* capsule;
    } cases[] = {
        {4, -1, {State::Chance01Wait, State::Chance01Open}, {State::Chance02Wait, State::Chance02Open},
         "capsule02_01"},
        {5, 29, {State::Chance02Wait, State::Chance02Open}, {State::Chance01Wait, State::Chance01Open},
         "capsule01_01"},
        {5, 30, {State::Chance01Wait, State::Chance01Open, State::Chance02Open}, {State::Chance02Wait},
         "capsule01_01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, roll " + std::to_string(c.roll));
        if (c.roll >= 0) {
            const uint64_t seed = seedRolling(c.roll);
            ASSERT_NE(seed, 0u);
            // Must come right before Start, with no other engine draw in between, or the animation
            // would get a later number than the one searched for.
            eng::Random::Seed(seed);
        }
        Start({Monster(c.stars)});
        // Stops before the capsule is opened, so the texture checked below is still the closed
        // one.
        QEL_STEP_UNTIL(h, At(State::RarityBranchPoint), 600);
        for (State s : c.through) EXPECT_TRUE(Visited(s)) << Qel::NameOf(s);
        for (State s : c.never) EXPECT_FALSE(Visited(s)) << Qel::NameOf(s);
        EXPECT_TRUE(Visited(State::MiningLoop)) << "back to digging after the flourish";
        EXPECT_EQ(anim->Capsules().Shown(), 1);
        EXPECT_EQ(anim->Capsules().TextureName(0), c.capsule);
        EXPECT_FALSE(anim->Graph()->GetBool()) << "the bool is cleared after the flourish";
    }
}

// Counts the steps from the flourish's wait back to digging, once untouched and once with a single
// tap. The bool loop variable doubles as the index: frames[0] is the untouched run, frames[1] the
// tapped one.
TEST_F(GoldStoneGachaAnimTest, ATapRunsAFlourishToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(Open());
    int frames[2] = {};
    for (const bool tap : {false, true}) {
        Start({Monster(4)});
        QEL_STEP_UNTIL(h, At(State::Chance01Wait), 300);
        if (tap) h.TapAt({360, 620});
        int n = 0;
        while (!At(State::MiningLoop) && n < 300) {
            h.Step();
            ++n;
        }
        frames[tap] = n;
    }
    EXPECT_GE(frames[0], 30) << "the wait and the open clip play out untouched";
    EXPECT_LE(frames[1], 8) << "a tap runs them to their ends";
}

TEST_F(GoldStoneGachaAnimTest, TheHeroComesFromTheGamesGeneratorAndRevealsLabelByStars) {
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const uint64_t seed : {7u, 12345u}) {
        Qel::libdef::SeedRandom(seed);
        // A copy is drawn from so that the game's own generator keeps its place, and Start's first
        // draw then gives the same number. This generator is separate from eng::Random, which
        // decides the flourish. The remainder is 0 to 19, so adding 1 gives 1 to 20: a draw of 45
        // leaves 5 and picks hero 6.
        Qel::CRandom copy = Qel::libdef::g_random;
        const int expected = static_cast<int>(copy.GetI() % 20) + 1;
        Start({Monster(1)});
        EXPECT_EQ(anim->HeroId(), expected) << seed;
        EXPECT_GE(anim->HeroId(), 1);
        EXPECT_LE(anim->HeroId(), 20);
    }
    Prize item;
    item.itemid = "1";
    item.itemkind = "1";
    item.itemnum = "5";
    // The first prize is flagged as new and the second is a plain item, so the second reveal shows
    // that the label and the New mark are updated rather than left over from the first. An item
    // has no stars and takes the lowest label.
    Start({Monster(3, true), item});
    QEL_STEP_UNTIL(h, At(State::Rarity01PushWait), 600);
    EXPECT_EQ(h.Text(kPanel + std::string("Camera02/RarityLabel")), "レア");
    EXPECT_TRUE(h.IsActive(kPanel + std::string("Camera02/New")));
    // Each reveal takes two taps: the first starts the opening, the second, 20 steps into it,
    // moves on to the next prize's wait.
    h.TapAt({360, 620});
    QEL_STEP_UNTIL(h, At(State::Rarity01Opening), 60);
    h.Step(20);
    h.TapAt({360, 620});
    QEL_STEP_UNTIL(h, At(State::Rarity01PushWait), 120);
    EXPECT_EQ(h.Text(kPanel + std::string("Camera02/RarityLabel")), "ノーマル");
    EXPECT_FALSE(h.IsActive(kPanel + std::string("Camera02/New")));
    ASSERT_NO_FATAL_FAILURE(PlayToResult());
    // Slots are numbered from 0, so Item01 is the second prize. An item's slot has its own window
    // sprite and no stars.
    const std::string item1 = kPanel + std::string("Camera03/Items/Item01/");
    EXPECT_EQ(h.Find(item1 + "Window")->GetComponent<eng::ui::Sprite>()->SpriteName(), "Block");
    EXPECT_FALSE(h.IsActive(item1 + "StarGrid"));
    EXPECT_TRUE(h.IsActive(kPanel + std::string("Camera03/Items/Item00/New")));
    EXPECT_FALSE(h.IsActive(kPanel + std::string("Camera03/Items/Item02")));
    // Two prizes stand side by side in the middle of the page, not at its left.
    const eng::Vec2 first = *h.ScreenPointOf(kPanel + std::string("Camera03/Items/Item00"));
    const eng::Vec2 second = *h.ScreenPointOf(kPanel + std::string("Camera03/Items/Item01"));
    // With both conditions the slots stand at about 295 and 425, which is 65 to each side of the
    // middle at 360.
    EXPECT_NEAR((first.x + second.x) / 2.f, 360.f, 1.f);
    EXPECT_NEAR(second.x - first.x, 130.f, 1.f);
}

// Rows hold five slots, 130 apart, and x is measured from the row's middle. A row is centred on
// its own count: slot 5 of 7 is the first of two in the second row, so it stands at -65, while
// slot 5 of 6 is alone there and stands at 0. A full row runs from -260 to 260.
TEST(GoldStoneGachaResultSlots, EachRowIsCentredWhateverItsCount) {
    using Anim = Qel::GoldStoneGachaAnimManager;
    struct Case {
        int slot, shown;
        float x;
    } cases[] = {{0, 1, 0.f},   {0, 2, -65.f}, {1, 2, 65.f},    {0, 10, -260.f},
                 {4, 10, 260.f}, {5, 6, 0.f},   {5, 7, -65.f},   {9, 10, 260.f},
                 {2, 5, 0.f},   {6, 7, 65.f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Anim::ResultSlotX(c.slot, c.shown), c.x) << c.slot << " of " << c.shown;
}

// Each monster's evolution pips on its reveal and in its final slot, from its stage in the
// monster table (counted from 0): sample monsters 1, 2 and 3 are stages 0 to 2 of one line.
TEST_F(GoldStoneGachaAnimTest, RevealsAndSlotsShowEachMonstersEvolutionPips) {
    ASSERT_NO_FATAL_FAILURE(Open());
    using S = std::vector<std::string>;
    // Returns the sprite names of the active pips in order and skips inactive ones, so an empty
    // list means that no pips are shown.
    auto pips = [&](const std::string& grid) {
        S out;
        for (int i = 0; i < 4; ++i) {
            const std::string pip = grid + "/Evo" + std::to_string(i);
            if (h.IsActive(pip))
                out.push_back(h.Find(pip)->GetComponent<eng::ui::Sprite>()->SpriteName());
        }
        return out;
    };
    Prize item;
    item.itemid = "1";
    item.itemkind = "1";
    item.itemnum = "5";
    Start({Monster(1), Monster(2), Monster(3), item});
    // Each monster of this line shows two pips, and as many are lit as its stage: none at stage 0,
    // both at stage 2.
    const S byStage[] = {{"evo_off", "evo_off"}, {"evo_on", "evo_off"}, {"evo_on", "evo_on"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QEL_STEP_UNTIL(h, At(State::Rarity01PushWait), 600);
        EXPECT_EQ(pips(kPanel + std::string("Camera02/EvoGrid")), byStage[i]);
        h.TapAt({360, 620});
        // All three monsters wait in the same state, so the opening has to be seen first.
        // Otherwise the next round's wait could match the reveal that is still on screen.
        QEL_STEP_UNTIL(h, At(State::Rarity01Opening), 60);
        h.Step(20);
        h.TapAt({360, 620});
    }
    ASSERT_NO_FATAL_FAILURE(PlayToResult());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::string grid = kPanel + std::string("Camera03/Items/Item0") +
                                 std::to_string(i) + "/EvoGrid";
        // The fourth prize is an item and has no evolution line, so its slot must show no pips.
        EXPECT_EQ(pips(grid), i < 3 ? byStage[i] : S{});
    }
}

// Twelve prizes go in, but the capsules stop at ten and the last slot, Item09, is filled.
TEST_F(GoldStoneGachaAnimTest, MoreThanTenPrizesUseTenCapsulesAndTenSlots) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Start(std::vector<Prize>(12, Monster(2)));
    ASSERT_NO_FATAL_FAILURE(PlayToResult());
    EXPECT_EQ(anim->Capsules().Shown(), 10);
    EXPECT_EQ(anim->Capsules().Opened(), 10);
    EXPECT_TRUE(h.IsActive(kPanel + std::string("Camera03/Items/Item09")));
}

TEST_F(GoldStoneGachaAnimTest, AgainShowsOnlyAfterTheTutorialWithoutOverflowAndTheBackKeyWaitsForTheEnd) {
    // OK moves aside to 134.4 only when the again button stands beside it; alone it is centred at
    // 0. Again needs the tutorial at 19 and no box overflow, and the second and third rows each
    // break one of these.
    const struct {
        int mainTutorial;
        bool boxOver, again;
        float okX;
    } cases[] = {{19, false, true, 134.4f}, {19, true, false, 0.f}, {18, false, false, 0.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mainTutorial) + (c.boxOver ? " over" : ""));
        ASSERT_NO_FATAL_FAILURE(Open(c.mainTutorial));
        // The fixture lives through all the cases, so the counts from the previous one have to be
        // cleared.
        ends = agains = 0;
        Start({Monster(2)}, c.boxOver);
        QEL_STEP_UNTIL(h, At(State::Rarity01PushWait), 600);
        h.PressBack();
        h.Step(5);
        EXPECT_EQ(ends, 0) << "the back key is off during the animation";
        ASSERT_NO_FATAL_FAILURE(PlayToResult());
        EXPECT_EQ(anim->IsAgainShown(), c.again);
        EXPECT_EQ(h.IsActive(kPanel + std::string("Camera03/AgainButton")), c.again);
        EXPECT_FLOAT_EQ(h.Find(kPanel + std::string("Camera03/OkButton"))->LocalPosition().x, c.okX);
        if (c.mainTutorial == 19) {
            h.PressBack();
            // Read without a step in between, so the end callback has to run within the key press
            // itself. The agains check below shows that the key does not ask for another draw.
            EXPECT_EQ(ends, 1) << "then it presses OK";
        }
        EXPECT_EQ(agains, 0);
    }
}

TEST_F(GoldStoneGachaAnimTest, ATenDrawsFinalScreenDrawsItsButtonsAndCapsules) {
    ASSERT_NO_FATAL_FAILURE(Open());
    std::vector<Prize> prizes;
    // Gives stars 5, 3, 4, 2, 3, 4, 2, 3, 4, 2, so Item00 holds the five-star prize and Item02 a
    // four-star one. The capsule colours below depend on this order.
    for (int i = 0; i < 10; ++i) prizes.push_back(Monster(i == 0 ? 5 : 2 + i % 3));
    // The five-star prize's flourish depends on the engine's roll, so a fixed seed makes each run
    // take the same route.
    eng::Random::Seed(1);
    Start(prizes);
    ASSERT_NO_FATAL_FAILURE(PlayToResult());
    EXPECT_FLOAT_EQ(h.Find(kPanel + std::string("Camera03/OkButton"))->LocalPosition().x, 134.4f);
    EXPECT_FLOAT_EQ(h.Find(kPanel + std::string("Camera03/AgainButton"))->LocalPosition().x,
                    -134.4f);
    // Taken after PlayToResult, so the captured frame is the final screen and not a reveal.
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    // The buttons are drawn where they stand, apart from the backdrop around them.
    const auto ok = frame.AtObject(kPanel + std::string("Camera03/OkButton"));
    const auto again = frame.AtObject(kPanel + std::string("Camera03/AgainButton"));
    // Both samples are optional and are dereferenced below, so a button without a colour sample
    // stops the test here.
    ASSERT_TRUE(ok && again);
    const eng::Color backdrop = frame.At({360, 60});
    EXPECT_TRUE(qeltest::Differs(*ok, backdrop)) << qeltest::Rgb(*ok);
    EXPECT_TRUE(qeltest::Differs(*again, backdrop)) << qeltest::Rgb(*again);
    // The 5-star prize's capsule in its slot's corner shows the gold top half, a 4-star's
    // the purple one.
    const struct {
        const char* slot;
        int r, g, b;
    } capsules[] = {{"Item00", 240, 190, 40}, {"Item02", 180, 80, 220}};
    for (const auto& c : capsules) {
        const auto centre =
            h.ScreenPointOf(kPanel + std::string("Camera03/Items/") + c.slot + "/Capsule");
        ASSERT_TRUE(centre);
        // Screen y grows upwards here, so 9 above the centre falls in the capsule's top half, the
        // part whose colour tells the stars apart.
        const eng::Color top = frame.At({centre->x, centre->y + 9});
        EXPECT_TRUE(qeltest::Near(top, c.r, c.g, c.b, 24)) << c.slot << " " << qeltest::Rgb(top);
    }
}

}  // namespace
