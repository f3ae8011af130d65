// Entering a battle through the standalone start in process, against the local game server:
// the introduction as drawn mid-way (shutters, the walking hero, the labels), a rare
// monster's cut-in at its first birth and never again on the same data folder, and a hero
// sheet bundle the server lacks, which shows the bundle manager's dialog and no other.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "app/ClientFlowFixture.h"
#include "battle/controller/EndlessMain.h"
#include "battle/introduction/Introduction.h"
#include "battle/introduction/IntroductionAnimation.h"
#include "core/libdef.h"
#include "core/savedata/LocalStorage.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "engine/Random.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"
#include "domain/images/MonsterLoadTexture.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleBlock.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/scene/PuzzleTask.h"
#include "puzzle/ui/PuzzleMonsterFirstCreateEffect.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "ui/MessageWindow.h"

namespace {

using Qel::StandaloneSceneStartupManager;
using Anim = Qel::Battle::IntroductionAnimation;
constexpr const char* kIntro = "UI Root/Camera/Introduction";

class BattleEntryTest : public apptest::ClientFlowFixture {
protected:
    void TearDown() override {
        Qel::Puzzle::PuzzleMain::SetGameStartListener({});
        apptest::ClientFlowFixture::TearDown();
    }

    Qel::Battle::EndlessMain* Main() const {
        auto* task = eng::FindObjectOfType<Qel::Puzzle::PuzzleTask>();
        return task ? task->MainTask() : nullptr;
    }
    Anim* Intro() const {
        auto* root = eng::Scenes::ActiveRoot<Qel::Battle::Introduction>();
        return root ? root->Animation() : nullptr;
    }
    static Qel::API::View::ApiView* View() { return Qel::API::View::ApiView::Instance(); }
    static bool ApiDialogShown() {
        return View() && View()->Dialog() && View()->Dialog()->IsShown() &&
               !View()->Dialog()->IsFading();
    }

    // Through the start-up to its scene list: the account exists on the server.
    ::testing::AssertionResult StartToSceneList() {
        if (auto r = h.LoadScene(StandaloneSceneStartupManager::kSceneName); !r) return r;
        return Await([&] { return h.IsActive("UI Root/SceneButtonCanvas/MainMenu"); },
                     "scene list");
    }
    // Through the start-up into the introduction, after the stage start.
    ::testing::AssertionResult EnterIntroduction() {
        if (auto r = StartToSceneList(); !r) return r;
        return PickTheBattle();
    }
    // From the scene list into the introduction.
    ::testing::AssertionResult PickTheBattle() {
        eng::Random::Seed(1);
        Qel::libdef::SeedRandom(1);
        eng::Scenes::ActiveRoot<StandaloneSceneStartupManager>()->LoadScene("Puzzle");
        return Await([] { return eng::Scenes::ActiveName() == "Introduction"; }, "introduction");
    }
    // On through the introduction to the battle's first frame of play.
    ::testing::AssertionResult EnterBattle() {
        if (auto r = EnterIntroduction(); !r) return r;
        return AwaitBattleStart();
    }
    // From the introduction on to the battle's first frame of play.
    ::testing::AssertionResult AwaitBattleStart() {
        bool started = false;
        Qel::Puzzle::PuzzleMain::SetGameStartListener([&started] { started = true; });
        auto r = Await(
            [&] {
                // A line of the demon lord that waits is paged on, as a reader would.
                if (auto* main = Main(); main && !main->IsAdviceClosed())
                    if (auto* window = main->GetMessageWindow()) window->ForceMessageFinish();
                return started;
            },
            "the battle's start", 3000);
        Qel::Puzzle::PuzzleMain::SetGameStartListener({});
        return r;
    }

    // The party's level-5 monster (147) swapped for a rarity-4 one, a box entry of its own.
    void PutInTheParty(int monsterId) {
        nlohmann::json state = server->Control("GET", "account")["state"];
        ASSERT_TRUE(state.is_object());
        nlohmann::json box = state["box"];
        nlohmann::json parties = state["parties"];
        const std::string last = parties[0]["members"][4].get<std::string>();
        nlohmann::json entry;
        for (const auto& e : box)
            if (e["boxseq"] == last) entry = e;
        ASSERT_TRUE(entry.is_object()) << "no box entry " << last;
        entry["boxseq"] = "900";
        entry["id"] = std::to_string(monsterId);
        box.push_back(entry);
        parties[0]["members"][4] = "900";
        ASSERT_TRUE(
            server->Control("POST", "account", {{"box", box}, {"parties", parties}}).is_object());
    }
    // A group of three level-5 blocks united on the board: the level's monster is born.
    void UniteLevelFive() {
        Qel::Puzzle::PuzzleBlock& block = *Main()->GetPuzzleBase()->GetBlock(3, 1);
        block.setType(Qel::BlockTypeLevel5);
        Main()->HandleDeleteBlock(&block, 3);
    }
    Qel::Puzzle::PuzzleMonsterFirstCreateEffect* MonsterCutIn() const {
        auto* fields = eng::FindObjectOfType<Qel::Puzzle::PuzzleSerializeFieldManager>();
        return fields ? fields->GetMonsterFirstCreateEffect() : nullptr;
    }
};

TEST_F(BattleEntryTest, MidIntroductionTheShuttersOpenAsTheFirstHeroWalksInUnderHisLabels) {
    ASSERT_TRUE(EnterIntroduction());
    ASSERT_TRUE(Await([&] { return Intro() && !Intro()->LoadProc(); }, "the heroes' sheets"));
    ASSERT_TRUE(Await([&] { return Intro()->Hero() == Anim::HeroPhase::Center; }, "hero 1 in"));
    h.Step(10);
    ASSERT_EQ(Intro()->Index(), 0);
    ASSERT_EQ(Intro()->Mask(), Anim::MaskPhase::UpDown);

    // The hero walks from -480 to the middle over 30 frames while the upper and lower
    // shutters slide from 151 to the picture's height over as many: both a third of the way.
    const float x = Intro()->HeroObject(0)->LocalPosition().x;
    EXPECT_GT(x, -480.f);
    EXPECT_LT(x, 0.f);
    auto mask = [&](int i) {
        return h.Find(std::string(kIntro) + "/MaskObj/Mask" + std::to_string(i))->LocalPosition();
    };
    const float up = mask(0).y;
    EXPECT_NEAR((up - 151.f) / 149.f, (x + 480.f) / 480.f, 1.f / 30 + 1e-4f);
    EXPECT_FLOAT_EQ(mask(1).y, -up);
    EXPECT_FLOAT_EQ(mask(2).x, 480.f) << "the side shutters have left the picture";
    EXPECT_FLOAT_EQ(mask(3).x, -480.f);

    auto* roster = Qel::Domain::Core::GlobalData::Instance().HeroEntity()->GetHeroList();
    ASSERT_NE(roster, nullptr);
    auto text = [&](const char* label) {
        return h.Text(std::string(kIntro) + "/" + label).value_or("?");
    };
    EXPECT_EQ(text("BojLabel"), roster->GetJob(0));
    EXPECT_EQ(text("NameLabel"),
              roster->GetName(0) + "\u3000Lv." + std::to_string(roster->GetLevel(0)));
    EXPECT_EQ(text("CommentLabel"), "\u300c" + roster->GetMsgStart(0) + "\u300d");
    EXPECT_FALSE(h.IsActive(std::string(kIntro) + "/Effect"));

    // As drawn: the hero's sheet where he walks, the picture through the opened middle, the
    // upper shutter still black just above it.
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const auto hero = frame.AtObject(Intro()->HeroObject(0)->HierarchyPath());
    ASSERT_TRUE(hero.has_value());
    EXPECT_TRUE(qeltest::Differs(*hero, eng::Color::FromBytes(0x10, 0x10, 0x18)))
        << "the hero is drawn over the empty screen: " << qeltest::Rgb(*hero);
    const auto centre = frame.AtObject(std::string(kIntro) + "/demoBack");
    ASSERT_TRUE(centre.has_value());
    EXPECT_TRUE(qeltest::Differs(*centre, eng::Color::FromBytes(0, 0, 0)))
        << "the picture shows between the shutters: " << qeltest::Rgb(*centre);
    const auto picture = qeltest::UiProbe::ScreenRect(*h.Find(std::string(kIntro) + "/demoBack"));
    ASSERT_TRUE(picture);
    // The upper shutter's lower edge is up - 150 above the picture's centre.
    const float edge = up - 150.f;
    ASSERT_LT(edge + 10.f, 150.f);
    const eng::Color covered =
        frame.At({picture->x + picture->w / 2, picture->y + picture->h / 2 + edge + 10.f});
    EXPECT_TRUE(qeltest::Near(covered, 0, 0, 0, 4)) << qeltest::Rgb(covered);
    ASSERT_TRUE(frame.Save(root / "introduction.png"));
}

// Every picture a block can carry (a monster's portrait, shown at its own pixel size) fits
// inside the block, and on the drawn board each cell's centre shows its own block: its
// level's colour or its own monster's picture, never a neighbour's.
TEST_F(BattleEntryTest, EveryCellOfTheBoardShowsItsOwnBlock) {
    ASSERT_TRUE(EnterBattle());
    using Qel::Puzzle::PuzzleBase;
    auto monsters = Qel::Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonster();
    ASSERT_TRUE(monsters);
    int pictures = 0;
    for (const auto& m : monsters->GetRecords()) {
        auto texture = Qel::Domain::Monster::MonsterLoadTexture::Instance().LoadTexture(m.monsterID);
        if (!texture) continue;
        ++pictures;
        EXPECT_LE(texture->Width(), PuzzleBase::blockSizeH) << "monster " << m.monsterID;
        EXPECT_LE(texture->Height(), PuzzleBase::blockSizeV) << "monster " << m.monsterID;
    }
    EXPECT_GT(pictures, 0) << "the portraits' bundle is loaded in battle";

    PuzzleBase* board = Main()->GetPuzzleBase();
    // Each level whose monster has a portrait carries it, monster 0 (the starter) included.
    bool hasMonsterZero = false;
    for (int level = 0; level < 5; ++level) hasMonsterZero |= board->Monster(level) == 0;
    EXPECT_TRUE(hasMonsterZero) << "a new account's party starts with monster 0";
    for (int level = 0; level < 5; ++level) {
        const int id = board->Monster(level);
        if (id < 0 || !Qel::Domain::Monster::MonsterLoadTexture::Instance().LoadTexture(id)) continue;
        EXPECT_TRUE(board->GetMonsterTexture(level)) << "level " << level << ", monster " << id;
    }
    ASSERT_TRUE(h.StepUntil(
        [&] {
            for (int x = 0; x < PuzzleBase::blockCountH; ++x)
                for (int y = 0; y < PuzzleBase::blockCountV; ++y)
                    if (board->GetBlock(x, y)->Info().stat != Qel::Puzzle::BlockStatNone) return false;
            return true;
        },
        300, "the board at rest"));
    h.Step(120);  // the start's logo has left the board
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    // What each cell should show at its centre: the block sprite's colour, or the centre of
    // its monster's portrait (the portrait's own body colour).
    auto expected = [&](Qel::Puzzle::PuzzleBlock& block) {
        eng::GameObject* picture = block.Owner().Find("Monster");
        auto* texture = picture ? picture->GetComponent<eng::ui::TextureWidget>() : nullptr;
        std::optional<eng::RectF> rect;
        if (texture && texture->GetTexture()) rect = qeltest::UiProbe::ScreenRect(*picture);
        return std::make_pair(texture && texture->GetTexture() ? texture : nullptr, rect);
    };
    int withPicture = 0;
    for (int x = 0; x < PuzzleBase::blockCountH; ++x)
        for (int y = 0; y < PuzzleBase::blockCountV; ++y) {
            Qel::Puzzle::PuzzleBlock& block = *board->GetBlock(x, y);
            const auto cell = qeltest::UiProbe::ScreenRect(block.SpriteWidget()->Owner());
            ASSERT_TRUE(cell) << x << "," << y;
            const eng::Vec2 centre{cell->x + cell->w / 2, cell->y + cell->h / 2};
            const eng::Color shown = frame.At(centre);
            auto [texture, rect] = expected(block);
            if (texture) {
                ++withPicture;
                ASSERT_TRUE(rect);
                // Inside its own cell, so no neighbour is covered.
                EXPECT_GE(rect->x, cell->x - 0.5f) << x << "," << y;
                EXPECT_GE(rect->y, cell->y - 0.5f) << x << "," << y;
                EXPECT_LE(rect->x + rect->w, cell->x + cell->w + 0.5f) << x << "," << y;
                EXPECT_LE(rect->y + rect->h, cell->y + cell->h + 0.5f) << x << "," << y;
                const eng::Color body = texture->GetTexture()->PixelAt(
                    texture->GetTexture()->Width() / 2, texture->GetTexture()->Height() / 2);
                EXPECT_FALSE(qeltest::Differs(shown, body)) << x << "," << y << ": "
                    << qeltest::Rgb(shown) << " for its picture's " << qeltest::Rgb(body);
            } else {
                // The sprite's own colour is its frame's centre in the atlas picture.
                eng::ui::Sprite* sprite = block.SpriteWidget();
                const eng::AtlasFrame* f = sprite->Frame();
                ASSERT_TRUE(f && sprite->GetAtlas()->GetTexture()) << sprite->SpriteName();
                const eng::Color own = sprite->GetAtlas()->GetTexture()->PixelAt(
                    static_cast<int>(f->rect.x + f->rect.w / 2), static_cast<int>(f->rect.y + f->rect.h / 2));
                EXPECT_FALSE(qeltest::Differs(shown, own, 60))
                    << x << "," << y << " (" << block.SpriteWidget()->SpriteName()
                    << "): " << qeltest::Rgb(shown);
            }
        }
    EXPECT_GT(withPicture, 0) << "the level blocks carry their monsters";
}

TEST_F(BattleEntryTest, ARareMonsterInThePartyShowsItsCutInAtItsFirstBirthAndNotInALaterBattle) {
    constexpr int kDemon = 149;  // rarity 4, type Normal
    ASSERT_TRUE(StartToSceneList());
    PutInTheParty(kDemon);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PickTheBattle());
    ASSERT_TRUE(AwaitBattleStart());
    ASSERT_EQ(Main()->GetMonsterId(4), kDemon);
    auto* cutIn = MonsterCutIn();
    ASSERT_NE(cutIn, nullptr);
    EXPECT_FALSE(cutIn->IsShowing());
    ASSERT_FALSE(Qel::LocalStorage::HasKeyPlayerPrefs(cutIn->StoredKey(kDemon)));

    UniteLevelFive();
    EXPECT_TRUE(cutIn->IsShowing()) << "shown at the first birth";
    EXPECT_EQ(cutIn->AnimName(), "Normal_4");
    EXPECT_TRUE(Qel::LocalStorage::HasKeyPlayerPrefs(cutIn->StoredKey(kDemon)));
    ASSERT_TRUE(h.StepUntil([&] { return !cutIn->IsShowing(); }, 90, "the cut-in hides"));
    UniteLevelFive();
    EXPECT_FALSE(cutIn->IsShowing()) << "a second birth in the same battle";

    // The same data folder, started again: the stored mark keeps it away for good.
    StartAgain();
    ASSERT_TRUE(EnterBattle());
    ASSERT_EQ(Main()->GetMonsterId(4), kDemon);
    cutIn = MonsterCutIn();
    ASSERT_NE(cutIn, nullptr);
    UniteLevelFive();
    EXPECT_FALSE(cutIn->IsShowing()) << "shown again in a later battle";
}

// The server's bundle folder is a copy without hero 1's first sheet, which the manifest
// still lists.
class MissingHeroSheetTest : public BattleEntryTest {
protected:
    static constexpr const char* kMissing = "hero_anim.000001_01.bundle";

    std::filesystem::path Bundles() override {
        const std::filesystem::path copy = root / "bundles";
        std::filesystem::copy(apptest::ClientFlowFixture::Bundles(), copy,
                              std::filesystem::copy_options::recursive);
        std::filesystem::rename(copy / kMissing, root / kMissing);
        return copy;
    }
    void Restore() { std::filesystem::rename(root / kMissing, root / "bundles" / kMissing); }
};

TEST_F(MissingHeroSheetTest, OnlyTheBundleManagersDialogShowsAndRetryCarriesTheBattleOn) {
    ASSERT_TRUE(EnterIntroduction());
    ASSERT_TRUE(Await(ApiDialogShown, "the bundle manager's dialog"));
    EXPECT_TRUE(View()->Dialog()->Text().ends_with("[0002]")) << View()->Dialog()->Text();
    // Held open longer than a load's wait: the loaders' clock stands while it shows.
    h.Step(1000);
    EXPECT_TRUE(ApiDialogShown());
    EXPECT_EQ(eng::Scenes::ActiveName(), "Introduction");
    EXPECT_EQ(h.Log().Count("could not load"), 0) << "a second dialog, the battle's own";

    // The sheet back on the server, Retry: the introduction and the battle go on, and no
    // second dialog ever comes from the battle.
    Restore();
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(AwaitBattleStart());
    EXPECT_FALSE(ApiDialogShown());
    EXPECT_EQ(h.Log().Count("could not load"), 0) << "a second dialog, the battle's own";
    EXPECT_EQ(h.Log().Count("never came"), 0);
    EXPECT_EQ(h.Log().Count("no sheet 1 for hero"), 0);
}

}  // namespace
