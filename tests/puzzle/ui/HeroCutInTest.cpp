// The hero cut-in in the battle fixture's scene: who it shows for and how often (within a
// battle, across battles on the same data folder, per data kind), the stored key each
// reads and writes, its hiding and the battle's hold while it shows, and its band's clip
// events reaching the portraits.
#include <gtest/gtest.h>

#include "battle/controller/EndlessMain.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/ui/PuzzleHeroCutInEffect.h"
#include "support/battle/BattleHarness.h"

namespace Qel::Puzzle {
namespace {

using qeltest::BattleHarness;
using namespace Data::Master::Csv;

// Runs the hero cut-in inside a started battle and checks when it may show, what it stores and how
// long it stays. SetUp starts a battle for each test, and CutIn and Main reach the effect and the
// battle controller through the harness. Some tests go through the battle's DisplayHeroCutIn,
// others call the effect directly with their own hero and flags. The data kind is static state in
// PuzzleStartData, so tests that depend on it set it first.
class HeroCutInTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(h.StartGame()); }
    PuzzleHeroCutInEffect& CutIn() { return *h.Task()->Registry()->GetHeroCutInEffect(); }
    Battle::EndlessMain& Main() { return *h.Main(); }
    bool Shows(bool isAttack) {
        // Only a change from hidden to showing counts as shown, so a cut-in left over from earlier
        // cannot be taken for a new one.
        const bool before = CutIn().IsShowing();
        Main().DisplayHeroCutIn(isAttack);
        const bool shown = !before && CutIn().IsShowing();
        // A delay of 0 hides at once, which lets the next call start from a hidden cut-in; the
        // marks of having been shown stay.
        CutIn().Hide(0, true);
        return shown;
    }
    // Hero 0 of the fixture's roster (id 1, rarity Normal).
    static constexpr int kHeroId = 1;
    BattleHarness h;
};

TEST_F(HeroCutInTest, TheAttackCutInShowsOnceEverAndAgainInAnotherDataKind) {
    ASSERT_TRUE(CutIn().IsLoaded());
    EXPECT_TRUE(CutIn()._isRankCheckDisabled) << "a Normal hero's cut-in shows by default";
    PuzzleStartData::s_dataKind = "1";
    EXPECT_TRUE(Shows(true));
    EXPECT_TRUE(
        LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetHeroCutInEffKey(kHeroId, true, "1")));
    EXPECT_FALSE(Shows(true)) << "once a battle";
    EXPECT_TRUE(Shows(false)) << "the defeat's is a kind of its own";
    EXPECT_FALSE(Shows(false));
    // Another data kind: the stored mark is another key.
    PuzzleStartData::s_dataKind = "a'b";
    EXPECT_TRUE(CutIn().IsDisplayable(1, kHeroId, 0, false));
    EXPECT_TRUE(Shows(false));
    EXPECT_TRUE(LocalStorage::HasKeyPlayerPrefs(
        LocalStorageKeys::GetHeroCutInEffKey(kHeroId, false, "a'b")))
        << "a data kind with a quote is stored as it stands";
    // A hero mark never stands for a monster of the same number.
    EXPECT_FALSE(
        LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetMonsterCutInEffKey(kHeroId, "1")));
    // Without the dark check the data kind plays no part.
    CutIn()._isDarkCheck = false;
    // The mark without a data kind is one more of its own: the defeat cut-in shows a third time,
    // after "1" and "a'b", and only then does the query answer false.
    EXPECT_TRUE(Shows(false));
    EXPECT_FALSE(CutIn().IsDisplayable(0, kHeroId, 0, false));
}

TEST_F(HeroCutInTest, ShowRuleFollowsTheSceneFlags) {
    struct Case {
        const char* what;
        bool rankCheckDisabled, firstCheckDisabled, enabled, stored;
        int rarity;
        bool shows;
    };
    // Read as a rule: the cut-in must be enabled; a stored mark blocks it unless the first check
    // is off; and rarity 0 is refused while the rank check is on, where rarity 1 passes.
    const Case cases[] = {
        {"normal, rank check off", true, false, true, false, 0, true},
        {"normal, rank check on", false, false, true, false, 0, false},
        {"rare, rank check on", false, false, true, false, 1, true},
        {"stored", true, false, true, true, 1, false},
        {"stored, first check off", true, true, true, true, 1, true},
        {"disabled", true, true, false, false, 3, false},
    };
    PuzzleStartData::s_dataKind = "";
    for (const Case& c : cases) {
        // Built with the same data kind as the one just set, so the mark written or deleted here
        // is the one the effect looks up.
        const std::string key = LocalStorageKeys::GetHeroCutInEffKey(77, true, "");
        if (c.stored)
            LocalStorage::SetPlayerPrefs(key, 1);
        else
            LocalStorage::DeletePlayerPrefs(key);
        CutIn()._isRankCheckDisabled = c.rankCheckDisabled;
        CutIn()._isFirstCheckDisabled = c.firstCheckDisabled;
        CutIn()._isEnableCutIn = c.enabled;
        // Asking does not use up a showing: hero 77 is allowed in the first case and again in the
        // third, within one battle.
        EXPECT_EQ(CutIn().IsDisplayable(2, 77, c.rarity, true), c.shows) << c.what;
    }
}

TEST_F(HeroCutInTest, ItHidesAfterTwoSecondsAndAnEarlyHideRunsTheCallbackOnce) {
    int hidden = 0;
    CutIn().SetHideAction([&] { ++hidden; });
    CutIn().ChangeHero(0, kHeroId, HeroAnimationAttackSp, false, true);
    CutIn().Display(true, "x");
    CutIn().Hide(2, true);
    h.Step(30);
    EXPECT_TRUE(CutIn().IsShowing());
    CutIn().Hide(0, true);
    EXPECT_FALSE(CutIn().IsShowing());
    // By now 90 frames have passed, well beyond the 60 at which the first Hide was due. The count
    // stays at 1, so the early hide has replaced the pending one.
    h.Step(60);
    EXPECT_EQ(hidden, 1);

    CutIn().SetHideAction([&] { ++hidden; });
    CutIn().Display(false, "x");
    CutIn().Hide(2, true);
    // Two seconds are 60 frames at 30 a second: still showing after 59, gone after 61.
    h.Step(59);
    EXPECT_TRUE(CutIn().IsShowing());
    h.Step(2);
    EXPECT_FALSE(CutIn().IsShowing());
    EXPECT_EQ(hidden, 2);
}

TEST_F(HeroCutInTest, ACutInThatStopsGameTimeHoldsTheBattleUntilItHides) {
    CutIn()._isGameTimeStop = true;
    // Lets the cut-in show whatever mark is stored, so the test depends on the time stop alone.
    CutIn()._isFirstCheckDisabled = true;
    Main().DisplayHeroCutIn(true);
    ASSERT_TRUE(CutIn().IsShowing());
    const float total = Main().GetTotalTime();
    h.Step(30);
    // Compared exactly: a held battle must not add even a part of a frame to its total.
    EXPECT_EQ(Main().GetTotalTime(), total);
    h.Step(40);
    EXPECT_FALSE(CutIn().IsShowing());
    h.Step(2);
    EXPECT_GT(Main().GetTotalTime(), total);
}

TEST_F(HeroCutInTest, TheBandsClipTurnsThePortraitsToTheSpecialAttackAndThenToWaiting) {
    CutIn()._isFirstCheckDisabled = true;
    Main().DisplayHeroCutIn(true);
    ASSERT_TRUE(CutIn().IsShowing());
    auto* views = h.Find("UI Root/Camera/Panel/HeroCutInEffect/CutInGroup/Views/View1")
                      ->GetComponent<PuzzleCharaView>();
    ASSERT_TRUE(views->GetHeroTexture()) << "the portrait shows the hero's sheets";
    h.Step(1);
    EXPECT_FALSE(views->GetCharaAnim()->loopAnime) << "the special attack plays once";
    // 1 + 34 = 35 frames are about 1.17 s, just short of the event at 1.2 s (frame 36); three more
    // frames go past it.
    h.Step(34);
    EXPECT_FALSE(views->GetCharaAnim()->loopAnime);
    h.Step(3);  // past 1.2 s: the waiting loop
    EXPECT_TRUE(views->GetCharaAnim()->loopAnime);
}

}  // namespace
}  // namespace Qel::Puzzle
