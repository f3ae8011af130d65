// The result screen's binders as the scene ships them: every widget a binder holds is
// there with its kind, the set-up operations find the same children by name, the clips the
// captured-hero page plays exist; the captured hero's card; the pick purchase through the
// installed dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/messages/StageMessages.h"
#include "battle/result/EndlessResult.h"
#include "battle/result/PuzzleResultBase.h"
#include "core/assets/PuzzleTextResource.h"
#include "domain/HeroList.h"
#include "engine/Layout.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "support/battle/BattleHarness.h"
#include "ui/MenuInfoManager.h"
#include "ui/PickBuyDialogHook.h"

namespace Qel::Battle {
namespace {

using qeltest::BattleHarness;

// Works on two copies of the result screen. SetUp loads the puzzle scene and then instantiates the
// prefab on its own, and the binder and card tests read that separate copy through base. The
// purchase test leaves base alone and goes through the harness to the screen the scene itself
// holds. The repeated pattern is to record the widgets as laid out, run the binder's set-up
// operation, and compare pointers, so a lookup by name that lands on another child fails even
// though it found something.
class ResultBindersTest : public ::testing::Test {
protected:
    // A failed ASSERT here is fatal in SetUp, so GoogleTest skips the test body. That is why the
    // tests can use base without checking it again.
    void SetUp() override {
        ASSERT_TRUE(h.LoadPuzzle());
        root = eng::Instantiate("Prefab/Battle/PuzzleResult");
        ASSERT_NE(root, nullptr);
        base = root->GetComponent<PuzzleResultBase>();
        ASSERT_NE(base, nullptr);
    }
    BattleHarness h;
    // Borrowed pointers: the fixture has no teardown and frees neither of them.
    eng::GameObject* root = nullptr;
    PuzzleResultBase* base = nullptr;
};

// Each named reference of a binder, read as "is it there".
template <class B>
using Fields = std::vector<std::pair<const char*, std::function<bool(const B&)>>>;
// Makes one entry of a Fields list: the member's name as text, for the failure message, and a
// lambda that reads the member as a bool. The cast is explicit so that it also works for handle
// types whose conversion to bool is explicit. For example QEL_FIELD(S, Line) gives "Line" and a
// test of b.Line.
#define QEL_FIELD(B, f)                                       \
    {                                                         \
#f, [](const B& b) { return static_cast<bool>(b.f); } \
    }

// Uses EXPECT rather than ASSERT so that one run reports each missing reference instead of
// stopping at the first. A lost mask on the screen, for instance, is reported as
// "PuzzleResultBase.Mask".
template <class B>
void ExpectAll(const B& binder, const Fields<B>& fields, const std::string& where) {
    for (const auto& [name, present] : fields) EXPECT_TRUE(present(binder)) << where << "." << name;
}

TEST_F(ResultBindersTest, TheScreenAndItsScorePageHoldEveryWidget) {
    ExpectAll<PuzzleResultBase>(
        *base,
        {QEL_FIELD(PuzzleResultBase, BasePanel), QEL_FIELD(PuzzleResultBase, Mask),
         QEL_FIELD(PuzzleResultBase, Title), QEL_FIELD(PuzzleResultBase, Line),
         QEL_FIELD(PuzzleResultBase, DialogBox), QEL_FIELD(PuzzleResultBase, AnimationPanel),
         QEL_FIELD(PuzzleResultBase, AnimationPanelAnimation),
         QEL_FIELD(PuzzleResultBase, ResultScore), QEL_FIELD(PuzzleResultBase, ResultExp),
         QEL_FIELD(PuzzleResultBase, HeroCatch), QEL_FIELD(PuzzleResultBase, EventEntry),
         QEL_FIELD(PuzzleResultBase, EventVersus),
         QEL_FIELD(PuzzleResultBase, EventSpecialViewTemplate)},
        "PuzzleResultBase");
    // The template has to ship hidden. Reading the hierarchy rather than the object's own flag
    // accepts either way of hiding it, by itself or through a parent.
    EXPECT_FALSE(base->EventSpecialViewTemplate->Owner().ActiveInHierarchy());
    EXPECT_NE(base->EventEntry->Owner().Find("Page5"), nullptr);
    // Fatal, because the next check dereferences the score page.
    ASSERT_TRUE(base->ResultScore);
    using S = PuzzleResultScore;
    ExpectAll<S>(*base->ResultScore, {QEL_FIELD(S, BasePanel),       QEL_FIELD(S, Stage),
                                      QEL_FIELD(S, Button),          QEL_FIELD(S, Line),
                                      QEL_FIELD(S, RankSprite),      QEL_FIELD(S, MonsterTitle),
                                      QEL_FIELD(S, ComboTitle),      QEL_FIELD(S, ScoreTitle),
                                      QEL_FIELD(S, TimeTitle),       QEL_FIELD(S, RankTitle),
                                      QEL_FIELD(S, MonsterExpTitle), QEL_FIELD(S, ExpTitle),
                                      QEL_FIELD(S, PowerTitle),      QEL_FIELD(S, MonsterLabel),
                                      QEL_FIELD(S, ComboLabel),      QEL_FIELD(S, ScoreLabel),
                                      QEL_FIELD(S, TimeLabel),       QEL_FIELD(S, RankLabel),
                                      QEL_FIELD(S, MonsterExpLabel), QEL_FIELD(S, ExpLabel),
                                      QEL_FIELD(S, PowerLabel)},
                 "PuzzleResultScore");
}

TEST_F(ResultBindersTest, TheExperiencePageRowsAndDialogsAreFoundByTheirNames) {
    PuzzleResultExp* exp = base->ResultExp.Get();
    ASSERT_NE(exp, nullptr);
    using E = PuzzleResultExp;
    ExpectAll<E>(
        *exp,
        {QEL_FIELD(E, BasePanel), QEL_FIELD(E, GetPower), QEL_FIELD(E, Button),
         QEL_FIELD(E, RetryObj), QEL_FIELD(E, RetryDecideBtn), QEL_FIELD(E, RetryCanselBtn),
         QEL_FIELD(E, RetryPickNowNum), QEL_FIELD(E, RetryPickUsedNum), QEL_FIELD(E, UpDialog),
         QEL_FIELD(E, BuyDialog), QEL_FIELD(E, axeLevelUpDialog)},
        "PuzzleResultExp");
    // These two have no entry in the field list above, so they are looked up by name under the
    // retry object.
    for (const char* child : {"Label", "PickIcon"})
        EXPECT_NE(exp->RetryObj->Find(child), nullptr) << child;

    // The rows as laid out, then as the set-up operation finds them: the same widgets.
    const auto layoutRows = exp->MonsterListLevelArray;
    // The loops below index rows 0 to 4 directly, so a wrong count has to end the test here.
    ASSERT_EQ(layoutRows.size(), 5u);
    std::vector<std::vector<eng::Object*>> before;
    // Flattens a row into raw pointers in a fixed order, so two readings of the same row can be
    // compared with one vector equality.
    const auto widgets = [](const PuzzleResultExpMonsterLevel& r) {
        return std::vector<eng::Object*>{r.MonsterName.Get(),   r.LevelLabel.Get(),
                                         r.LevelMaxLabel.Get(), r.BlockMonster.Get(),
                                         r.ExpObj.Get(),        r.ExpObjExpLabel.Get(),
                                         r.ExpObjUpIcon.Get(),  r.PowerNextArrow.Get(),
                                         r.PowerLabel.Get(),    r.PowerNextLabel.Get()};
    };
    for (const auto& row : layoutRows) {
        // Fatal because the row is dereferenced on the next line. A missing widget inside a row
        // does no harm to the test itself, so that check lets the loop go on.
        ASSERT_TRUE(row);
        before.push_back(widgets(*row));
        for (eng::Object* w : before.back()) EXPECT_NE(w, nullptr);
    }
    // layoutRows and before were taken as copies ahead of this call, so whatever it writes into
    // the binder cannot change what it is compared with.
    exp->EditorSetup();
    ASSERT_EQ(exp->MonsterListLevelArray.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Two separate checks: the array must still hold the same row objects in the same order,
        // and each row must still point at the same ten widgets. Swapped rows fail the first, a
        // row that picked up a neighbour's label fails the second.
        EXPECT_EQ(exp->MonsterListLevelArray[i].Get(), layoutRows[i].Get()) << "row " << i;
        EXPECT_EQ(widgets(*exp->MonsterListLevelArray[i]), before[i]) << "row " << i;
    }

    PuzzleResultExpGetPower& player = *exp->GetPower;
    // The same before-and-after comparison for the player's row. The null check matters: without
    // it, references empty both before and after Setup would compare equal and pass.
    const std::vector<eng::Object*> laid{player.AxeIcon.Get(),        player.NameLabel.Get(),
                                         player.LevelLabel.Get(),     player.ExpObj.Get(),
                                         player.ExpObjExpLabel.Get(), player.ExpObjUpIcon.Get()};
    for (eng::Object* w : laid) EXPECT_NE(w, nullptr);
    player.Setup();
    EXPECT_EQ((std::vector<eng::Object*>{player.AxeIcon.Get(), player.NameLabel.Get(),
                                         player.LevelLabel.Get(), player.ExpObj.Get(),
                                         player.ExpObjExpLabel.Get(), player.ExpObjUpIcon.Get()}),
              laid);
}

// Lists the card's widgets in a fixed order for comparison. The null check in the page test prints
// just the position in this list, so 0 means DataLabel, 4 means DataItemTopRera and 21 means
// RegistNumMax. Keep the order when adding a widget, or append it at the end.
std::vector<eng::Object*> CardWidgets(const PuzzleResultHeroCatchData& d) {
    return {d.DataLabel.Get(),
            d.DataItemTopNo.Get(),
            d.DataItemTopName.Get(),
            d.DataItemTopLv.Get(),
            d.DataItemTopRera.Get(),
            d.ItemBottomTexture.Get(),
            d.ItemBottomHP_Title.Get(),
            d.ItemBottomHP_Label.Get(),
            d.ItemBottomDefense_Title.Get(),
            d.ItemBottomDefense_Label.Get(),
            d.ItemBottomJob_Title.Get(),
            d.ItemBottomJob_Label.Get(),
            d.ItemBottomType_Title.Get(),
            d.ItemBottomType_Label.Get(),
            d.SkillTopType.Get(),
            d.SkillTopName.Get(),
            d.SkillTopLv.Get(),
            d.SkillTopNone.Get(),
            d.SkillBottomLabel.Get(),
            d.RegistLabel.Get(),
            d.RegistNumNow.Get(),
            d.RegistNumMax.Get()};
}

TEST_F(ResultBindersTest, TheCapturedHeroPageItsIconsCardsChestsAndClips) {
    PuzzleResultHeroCatch* page = base->HeroCatch.Get();
    ASSERT_NE(page, nullptr);
    // Copies of the two arrays, taken before Setup runs, so that the comparison afterwards is with
    // the layout and not with what Setup stored.
    const auto windowHeroes = page->PlayerWindowHeroArray;
    const auto icons = page->hHeroIconArray;
    const std::vector<eng::Object*> laid{page->StageLabel.Get(), page->HeroEffects.Get(),
                                         page->PlayerWindow.Get(), page->PlayerWindowLine1.Get(),
                                         page->PlayerWindowLine2.Get()};
    for (eng::Object* w : laid) EXPECT_NE(w, nullptr);
    EXPECT_TRUE(page->BasePanel);
    EXPECT_TRUE(page->RecipeReleaseDialogTemplate);
    page->Setup();
    EXPECT_EQ(page->PlayerWindowHeroArray, windowHeroes);
    EXPECT_EQ(page->hHeroIconArray, icons);
    EXPECT_EQ((std::vector<eng::Object*>{page->StageLabel.Get(), page->HeroEffects.Get(),
                                         page->PlayerWindow.Get(), page->PlayerWindowLine1.Get(),
                                         page->PlayerWindowLine2.Get()}),
              laid);
    // Both counts must be exact before the loop, which indexes the two arrays side by side from 0
    // to 2.
    ASSERT_EQ(icons.size(), 3u);
    ASSERT_EQ(windowHeroes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PuzzleResultHeroCatchPlayerWindowHero& entry = *windowHeroes[static_cast<size_t>(i)];
        const std::vector<eng::Object*> entryWidgets{entry.Icon.Get(), entry.NameLabel.Get(),
                                                     entry.LevelLabel.Get(), entry.TypeLabel.Get(),
                                                     entry.RareLabel.Get()};
        for (eng::Object* w : entryWidgets) EXPECT_NE(w, nullptr);
        // Each entry has its own Setup apart from the page's, so its result is compared on its
        // own. The icons and cards below are treated the same way.
        entry.Setup();
        EXPECT_EQ((std::vector<eng::Object*>{entry.Icon.Get(), entry.NameLabel.Get(),
                                             entry.LevelLabel.Get(), entry.TypeLabel.Get(),
                                             entry.RareLabel.Get()}),
                  entryWidgets);

        PuzzleResultHeroCatchHeroIcon& icon = *icons[static_cast<size_t>(i)];
        const std::vector<eng::Object*> iconWidgets{icon.HeroIcon.Get(), icon.WhiteHero.Get(),
                                                    icon.EffectRare.Get(),
                                                    icon.heroCatchData.Get()};
        for (eng::Object* w : iconWidgets) EXPECT_NE(w, nullptr);
        icon.Setup();
        EXPECT_EQ((std::vector<eng::Object*>{icon.HeroIcon.Get(), icon.WhiteHero.Get(),
                                             icon.EffectRare.Get(), icon.heroCatchData.Get()}),
                  iconWidgets);
        // The icon plays the reveal; its new mark and its badge play their own clips when shown.
        icon.Owner().SetActive(true);
        auto* clips = icon.Owner().GetComponent<eng::ui::ClipPlayer>();
        ASSERT_NE(clips, nullptr);
        EXPECT_NE(clips->Find(EndlessResult::kHeroRevealClip), nullptr);
        // Each of these names serves twice, as the child object's name and as the name of the clip
        // it plays, which is why one string is used for the lookup, for playOnEnable and for
        // IsPlaying.
        for (const char* child : {"ResultNewAnim", "Rank"}) {
            eng::GameObject* holder = icon.Owner().Find(child);
            ASSERT_NE(holder, nullptr) << child;
            // The order matters: the icon was switched on above, then the holder here, and the
            // clip must already be playing when asked, with no frame stepped in between.
            holder->SetActive(true);
            auto* own = holder->GetComponent<eng::ui::ClipPlayer>();
            ASSERT_NE(own, nullptr) << child;
            EXPECT_EQ(own->playOnEnable, child);
            EXPECT_NE(own->Find(child), nullptr) << child;
            EXPECT_TRUE(own->IsPlaying(child)) << child;
        }
        EXPECT_NE(icon.Owner().Find("Rank/Rank/White"), nullptr);
        EXPECT_NE(icon.Owner().Find("Rank/Rank/Effect"), nullptr);

        PuzzleResultHeroCatchData& card = *icon.heroCatchData;
        const auto cardWidgets = CardWidgets(card);
        for (size_t w = 0; w < cardWidgets.size(); ++w) EXPECT_NE(cardWidgets[w], nullptr) << w;
        card.SetupContextMenu();
        EXPECT_EQ(CardWidgets(card), cardWidgets);
    }
    for (int i = 0; i < PuzzleResultHeroCatch::kTreasures; ++i) {
        // The chests are reached by their paths, "Treasure/item0" upwards, so renaming one in the
        // prefab breaks this lookup.
        eng::GameObject* chest = page->Owner().Find("Treasure/item" + std::to_string(i));
        ASSERT_NE(chest, nullptr) << i;
        chest->SetActive(true);
        // Item00 and Item04 are the two ends of the row of five stars.
        for (const char* child : {"box", "open", "item", "Num/num", "Star/Item00", "Star/Item04"})
            EXPECT_NE(chest->Find(child), nullptr) << i << " " << child;
        auto* clips = chest->GetComponent<eng::ui::ClipPlayer>();
        ASSERT_NE(clips, nullptr) << i;
        EXPECT_NE(clips->Find("ResultTreasureNum"), nullptr) << i;
    }
}

TEST_F(ResultBindersTest, TheHeroCardWithAndWithoutADigSkill) {
    PuzzleResultHeroCatchData& card = *base->HeroCatch->hHeroIconArray[0]->heroCatchData;
    const PuzzleTextResource& texts = *PuzzleTextResource::Instance();
    // Hero 1 of the sample table digs with skill 1; there is no hero 999, so no skill record.
    Domain::Hero::HeroList roster(nullptr, {{1}, {999}});
    // The rest of the test addresses the heroes by position: 0 is hero 1 and 1 is hero 999.
    ASSERT_EQ(roster.GetNum(), 2);
    roster.UpdateHeroSkillData(0, "穴掘り見習い", 1);
    API::Response::Common::ResultHeroInfo info;
    info.heroId = 1;
    info.collectionNum = 4;

    // The first argument is the roster position, while info carries the hero's id, so the two have
    // to be kept in step by hand. The last argument is the maximum shown beside the collected
    // number, here "4" of "20".
    card.Setup(0, roster, info, 20);
    EXPECT_EQ(card.DataLabel->Text(), texts.Get(1208));
    EXPECT_EQ(card.DataItemTopNo->Text(), "No.1");
    EXPECT_EQ(card.DataItemTopName->Text(), roster.GetName(0));
    EXPECT_EQ(card.DataItemTopLv->Text(), "Lv." + std::to_string(roster.GetLevel(0)));
    // The job's text id is 30 plus the hero's type, so type 2 would read text 32. The line below
    // does the same from 986 with the attribute.
    EXPECT_EQ(card.ItemBottomJob_Label->Text(), texts.Get(30 + roster.GetType(0)));
    EXPECT_EQ(card.ItemBottomType_Label->Text(),
              texts.Get(986 + static_cast<int>(roster.GetAttribute(0))));
    EXPECT_EQ(card.ItemBottomHP_Label->Text(), std::to_string(roster.GetHitPoint(0)));
    EXPECT_EQ(card.SkillTopName->Text(), "穴掘り見習い");
    EXPECT_EQ(card.SkillTopLv->Text(), "Lv.1");
    // The skill name and the "none" object are alternatives: exactly one of them is switched on,
    // and the second half of the test expects them the other way round.
    EXPECT_TRUE(card.SkillTopName->Owner().ActiveSelf());
    EXPECT_FALSE(card.SkillTopNone->ActiveSelf());
    // The test handed over a skill name and the number 1 but no description, so this line shows
    // that the card looked the text up itself.
    EXPECT_EQ(card.SkillBottomLabel->Text(), "発掘の基本を知っている。");
    EXPECT_EQ(card.RegistNumNow->Text(), "4");
    EXPECT_EQ(card.RegistNumMax->Text(), "20");

    // The answer gives a hero without a dig-skill record an empty skill name.
    roster.UpdateHeroSkillData(1, "", 1);
    info.heroId = 999;
    // The same card is filled a second time on purpose. What the first hero left behind has to be
    // undone: the name and level are switched off again and the description is emptied, not just
    // left unset.
    card.Setup(1, roster, info, 20);
    EXPECT_EQ(card.DataItemTopNo->Text(), "No.999");
    EXPECT_TRUE(card.SkillTopNone->ActiveSelf());
    EXPECT_FALSE(card.SkillTopName->Owner().ActiveSelf());
    EXPECT_FALSE(card.SkillTopLv->Owner().ActiveSelf());
    EXPECT_EQ(card.SkillBottomLabel->Text(), "");
}

// Records the calls it receives in the test's own variables, because the dialog itself is handed
// over as a unique_ptr and the test keeps no pointer to it. Both targets must therefore outlive
// each recorded call.
struct FakePickBuy : PickBuyDialogHandle {
    std::vector<std::string>* calls;
    MenuInfoManager** headerSeen;
    explicit FakePickBuy(std::vector<std::string>* c, MenuInfoManager** h)
        : calls(c), headerSeen(h) {}
    void Initialize() override { calls->push_back("Initialize"); }
    void SetPuzzleMode() override { calls->push_back("SetPuzzleMode"); }
    // Records whether a callback was really given. An empty function gets a different name, so the
    // comparison of the call list fails for it. The callback is not kept or run.
    void SetDownloadCallback(std::function<void()> cb) override {
        calls->push_back(cb ? "SetDownloadCallback" : "SetDownloadCallback(none)");
    }
    void DownloadStart(MenuInfoManager* header) override {
        calls->push_back("DownloadStart");
        *headerSeen = header;
    }
    void DispOff() override {}
    // Stays open for good, which tells this dialog apart from the one used when nothing is
    // installed, whose IsEnd is true at once.
    bool IsEnd() const override { return false; }
};

TEST_F(ResultBindersTest, ThePickPurchaseGoesThroughTheInstalledDialog) {
    EndlessResult& result = *h.Main()->GetResult();
    // The battle's set-up installs the shop's dialog; without one the purchase closes at once.
    InstallPickBuyDialog(nullptr);
    ASSERT_FALSE(IsPickBuyDialogInstalled());
    result.OpenPickBuyDialog();
    ASSERT_NE(result.GetPickBuyDialog(), nullptr);
    EXPECT_TRUE(result.GetPickBuyDialog()->IsEnd());  // nothing installed: closed at once

    std::vector<std::string> calls;
    MenuInfoManager* header = nullptr;
    eng::GameObject* holder = nullptr;
    // The factory notes the object it is given as the dialog's place, so that the test can check
    // it after the purchase has opened.
    InstallPickBuyDialog([&](eng::GameObject* where) {
        holder = where;
        return std::make_unique<FakePickBuy>(&calls, &header);
    });
    result.OpenPickBuyDialog();
    // Compares the whole list, so the order counts as well as the calls: the dialog is
    // initialised, put in puzzle mode and given its callback before the download starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize", "SetPuzzleMode", "SetDownloadCallback",
                                               "DownloadStart"}));
    auto* registry = h.Find("UI Root")->GetComponent<Puzzle::PuzzleSerializeFieldManager>();
    EXPECT_EQ(header, registry->GetMenuInfoManager());
    // Needed beside the equality above, which two null pointers would also satisfy.
    EXPECT_NE(header, nullptr);
    // The dialog's place is the BuyDialog object of the scene's own result screen, found through
    // the registry, not that of the fixture's separate copy.
    EXPECT_EQ(holder, registry->GetPuzzleResultBase()->ResultExp->BuyDialog.Get());
    EXPECT_FALSE(result.GetPickBuyDialog()->IsEnd());
}

}  // namespace
}  // namespace Qel::Battle
