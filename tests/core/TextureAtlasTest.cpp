/*
 * Covers the picture side of the game: atlases, effect textures, animation sheets and the icon
 * that follows a finger. Atlas and effect loads are asynchronous, so a test starts one, steps
 * frames until the manager reports it done, and then reads the result. The effect tests replace
 * the game's tables with hooks over small maps and write real PNG files into a temporary folder.
 * The touch test pushes input events and watches the icon's state frame by frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ScenesFixture.h"
#include "core/assets/AnimTextureInfo.h"
#include "core/assets/AtlasManager.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/assets/TextureLoadManager.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/TouchIconManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "support/TempContent.h"

using Qel::InputManager;
using Qel::TextureLoadManager;
using Qel::TextureType;
using Qel::TouchState;

namespace {

class AtlasTest : public coretest::ScenesFixture {};

}  // namespace

TEST_F(AtlasTest, LoadsTheThreeAtlasesOnceAndPicksThemByKind) {
    auto* obj = eng::GameObject::Create("Atlas");
    obj->SetTag(AtlasManager::kTag);
    auto* atlases = obj->AddComponent<AtlasManager>();
    atlases->Initialize();
    atlases->LoadAtlas();
    // Starting the load must not finish it; the atlases arrive over the following frames.
    EXPECT_FALSE(atlases->IsLoad());
    QEL_STEP_UNTIL(h, atlases->IsLoad(), 20);
    ASSERT_TRUE(atlases->GetAtlas(AtlasObjType::Item));
    ASSERT_TRUE(atlases->GetAtlas(AtlasObjType::WhiteItem));
    ASSERT_TRUE(atlases->GetAtlas(AtlasObjType::Pickel));
    EXPECT_NE(atlases->GetAtlas(AtlasObjType::Item), atlases->GetAtlas(AtlasObjType::WhiteItem));
    EXPECT_TRUE(atlases->GetAtlas(AtlasObjType::Item)->Find("item_001"));
    EXPECT_TRUE(atlases->GetAtlas(AtlasObjType::Pickel)->Find("pickel_05"));
    // Max is not a loadable kind and gives null.
    EXPECT_EQ(atlases->GetAtlas(AtlasObjType::Max), nullptr);
    // The integer overload follows its own numbering: 3 and 5 both give the pickel atlas, and 2
    // gives the item atlas.
    EXPECT_EQ(atlases->GetAtlas(3), atlases->GetAtlas(AtlasObjType::Pickel));
    EXPECT_EQ(atlases->GetAtlas(5), atlases->GetAtlas(AtlasObjType::Pickel));
    EXPECT_EQ(atlases->GetAtlas(2), atlases->GetAtlas(AtlasObjType::Item));
    EXPECT_EQ(obj->ChildCount(), 2);

    // A second manager brought by a scene goes; the first keeps its atlases.
    auto* copy = eng::GameObject::Create("Atlas2");
    copy->SetTag(AtlasManager::kTag);
    copy->AddComponent<AtlasManager>();
    h.Step(1);
    // Checked a frame later, which leaves the surplus object time to go.
    EXPECT_EQ(eng::GameObject::CountWithTag(AtlasManager::kTag), 1);

    // Initialising again works as a reset. The atlases are unreachable at once, while the child
    // objects are counted as gone after the next step.
    atlases->Initialize();
    EXPECT_FALSE(atlases->IsLoad());
    EXPECT_EQ(atlases->GetAtlas(AtlasObjType::Item), nullptr);
    h.Step(1);
    EXPECT_EQ(obj->ChildCount(), 0);
}

namespace {

// Supplies effect tables through the manager's static hooks. The maps can be changed inside a
// test, because the hooks read them at call time.
class EffectTextureTest : public coretest::ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        auto& hooks = TextureLoadManager::Hooks();
        hooks = {};
        hooks.heroTypeAt = [this](int i) { return heroTypes.at(static_cast<size_t>(i)); };
        // The name "none" marks a type without an attack effect. An unlisted type makes at()
        // throw, so a wrong lookup shows up as a failure.
        hooks.hasAttackEffect = [this](int type) { return effectFiles.at(type) != "none"; };
        hooks.effectFileName = [this](int type) { return effectFiles.at(type); };
        // An id missing from the map yields 0, meaning no effect.
        hooks.monsterEffectId = [this](int id) {
            return monsterEffects.count(id) ? monsterEffects.at(id) : 0;
        };
        hooks.unloadBundle = [this](const std::string& b) { unloaded.push_back(b); };
    }
    void TearDown() override {
        // The hooks capture this fixture and are static, so they must be cleared before it is
        // destroyed. The picture cache and its lookup are shared as well.
        TextureLoadManager::Hooks() = {};
        Qel::ResourcesLoadManager::SetEffectTextureLookup(nullptr);
        Qel::ResourcesLoadManager::Clear();
        ScenesFixture::TearDown();
    }
    // Writes a white 4 by 2 picture under the content root; path has no extension. The width of 4
    // is what the load test checks later. A failed assertion here leaves just this helper, not the
    // calling test.
    void WritePicture(const std::string& path) {
        auto tex = eng::Texture::Solid(4, 2, eng::Color::White());
        auto file = content.Root() / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(tex->SavePng(file));
    }
    // Polls the asset loads, steps a frame and asks the manager, for at most 20 rounds, so a load
    // that never ends fails the test instead of hanging it.
    bool PollUntilLoaded(TextureLoadManager& m, TextureType type) {
        for (int i = 0; i < 20; ++i) {
            eng::Assets::Poll();
            h.Step(1);
            if (m.IsLoadAsync(type)) return true;
        }
        return false;
    }

    qeltest::TempContent content;
    std::vector<int> heroTypes{1, 2, 3};
    // Types 1 and 2 share a file on purpose, so the path list has a duplicate to drop.
    std::map<int, std::string> effectFiles{{1, "fire"}, {2, "fire"}, {3, "none"}};
    std::map<int, int> monsterEffects{{10, 1}, {11, 1}, {12, 3}, {13, 2}};
    std::vector<std::string> unloaded;
};

}  // namespace

TEST_F(EffectTextureTest, EffectPathsComeOncePerFileAndFamily) {
    // The three heroes give fire, fire and none: one pair of fire paths. The bone picture is
    // common to all heroes and is listed even for a count of 0.
    EXPECT_EQ(TextureLoadManager::HeroEffectPaths(3),
              (std::vector<std::string>{"Hero/fire_d", "Hero/fire_h", "Hero/puz_hero_bone"}));
    EXPECT_EQ(TextureLoadManager::HeroEffectPaths(0),
              (std::vector<std::string>{"Hero/puz_hero_bone"}));
    // A downloaded effect name that could change folder is dropped with one line.
    effectFiles[1] = "../fire";
    effectFiles[2] = "a/b";
    eng::LogCapture log;
    EXPECT_EQ(TextureLoadManager::HeroEffectPaths(3),
              (std::vector<std::string>{"Hero/puz_hero_bone"}));
    EXPECT_EQ(log.Count("TextureLoadManager: refused name"), 2);
    // Monsters 10 and 11 share effect 1 and add its seven paths once, 5 has no effect, and 12 adds
    // one path although it is given twice: 7 + 1 = 8.
    const auto monsters = TextureLoadManager::MonsterEffectPaths({10, 5, 11, 12, 12});
    EXPECT_EQ(monsters.size(), 8u);  // seven dragon paths once, and the water one
    EXPECT_EQ(monsters.front(), "Monster/dragonflame_a_first");
    EXPECT_EQ(monsters.back(), "Monster/zappan_small");
    EXPECT_EQ(TextureLoadManager::MonsterEffectPaths({13})[1], "Monster/Long_dra_flame");
}

TEST_F(EffectTextureTest, LoadsAreCopiedOnceServedToThePictureCacheAndReleasedByKind) {
    // The picture "Hero/fire_h" is left out on purpose, to see how a missing file is handled.
    WritePicture("Hero/fire_d");
    WritePicture("Hero/puz_hero_bone");
    auto* m = eng::GameObject::Create("Textures")->AddComponent<TextureLoadManager>();
    m->Init();
    EXPECT_EQ(unloaded, (std::vector<std::string>{"hero"}));
    EXPECT_TRUE(m->IsLoadAsync(TextureType::TextureTypeEffect));  // nothing to wait for

    m->HeroLoadInit(3, true);
    EXPECT_FALSE(m->IsLoadAsync(TextureType::TextureTypeHero));
    // The missing picture has to count as finished, or this wait would never end.
    ASSERT_TRUE(PollUntilLoaded(*m, TextureType::TextureTypeHero));
    auto bone = m->GetTexture("Hero/puz_hero_bone", 0);
    ASSERT_TRUE(bone);
    EXPECT_EQ(bone->Width(), 4);
    EXPECT_EQ(m->GetTexture("Hero/fire_h", 0), nullptr);  // no such picture: an empty entry
    EXPECT_TRUE(m->TextureContainsKey("Hero/fire_h"));
    EXPECT_TRUE(m->IsLoadAsync(TextureType::TextureTypeHero));
    EXPECT_EQ(m->GetTexture("Hero/puz_hero_bone", 0), bone);  // polling again makes no new copy
    EXPECT_EQ(m->TextureList().size(), 3u);

    // The picture cache answers from here, for the first entry only, and keeps nothing.
    EXPECT_EQ(Qel::ResourcesLoadManager::Load("Hero/puz_hero_bone", 0), bone);
    EXPECT_EQ(Qel::ResourcesLoadManager::Load("Hero/puz_hero_bone", 1), nullptr);
    EXPECT_EQ(Qel::ResourcesLoadManager::Entry("Hero/puz_hero_bone"), nullptr);

    // Loaded paths are not loaded again; the entries are not duplicated.
    m->HeroLoadInit(3, true);
    ASSERT_TRUE(PollUntilLoaded(*m, TextureType::TextureTypeHero));
    // The same pointer as before shows that the second request neither reloaded nor replaced the
    // texture.
    EXPECT_EQ(m->GetTexture("Hero/puz_hero_bone", 0), bone);
    EXPECT_EQ(m->TextureList().size(), 3u);

    m->ReleaseTexture(TextureType::TextureTypeHero);
    EXPECT_EQ(m->TextureList().size(), 3u);  // they were entered as effects
    // Releasing the kind they were entered under removes all three entries, including the empty
    // one of the missing picture.
    m->ReleaseTexture(TextureType::TextureTypeEffect);
    EXPECT_TRUE(m->TextureList().empty());
    EXPECT_FALSE(m->TextureContainsKey("Hero/puz_hero_bone"));
}

TEST(AnimTextureInfo, SheetNumbersAndTheDegenerateSheet) {
    qeltest::EngineHarness h;
    qeltest::TempContent content;
    auto file = content.Root() / "Hero" / "slash.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(eng::Texture::Solid(300, 200, eng::Color::White())->SavePng(file));
    // The numbers are last index, columns, rows and speed. The 300 by 200 sheet gives cells of
    // 300/3 by 200/2, so 100 by 100, while the territory keeps the full width of 300.
    Qel::AnimTextureInfo info("Hero/slash", {6, 3, 2, 4});
    EXPECT_EQ(info.GetMaxIndex(), 6);
    EXPECT_EQ(info.GetAnimSpeed(), 4);
    EXPECT_FLOAT_EQ(info.GetTexSize().x, 100.f);
    EXPECT_FLOAT_EQ(info.GetTexSize().y, 100.f);
    EXPECT_FLOAT_EQ(info.GetTerritorySize().x, 300.f);
    // Zero columns must not lead to a division by zero; the cell is then as wide as the sheet.
    Qel::AnimTextureInfo zero("Hero/slash", {1, 0, 0, 1});
    EXPECT_FLOAT_EQ(zero.GetTexSize().x, 300.f);
}

namespace {

class TouchIconTest : public coretest::ScenesFixture {};

}  // namespace

TEST_F(TouchIconTest, FollowsTheFingerAndSwingsOnceWhenItIsLifted) {
    // SceneInit is given this object's name and hangs the icon below it, so the object has to
    // exist first.
    auto* root = eng::GameObject::Create("UI Root");
    auto* global = eng::GameObject::Create("Global");
    global->SetTag(InputManager::kTag);
    // The order of these two components matters: the input updates before the icon. Swapped, the
    // icon would react to a release one frame late.
    auto* input = global->AddComponent<InputManager>();
    auto* icon = global->AddComponent<TouchIconManager>();
    icon->Initialize();
    icon->SceneInit("UI Root");
    ASSERT_TRUE(icon->Icon());
    EXPECT_EQ(icon->IconRoot()->Parent(), root);
    EXPECT_EQ(icon->Icon()->SpriteName(), "pickel_00");
    EXPECT_FALSE(icon->Icon()->Enabled());
    EXPECT_EQ(icon->GetState(), TouchIconManager::State::Wait);

    eng::Input::Push(eng::InputEvent::Down(0, {100, 200}));
    h.Step(1);
    ASSERT_EQ(input->GetState(), TouchState::Begin);
    icon->ShowTouchIcon();
    EXPECT_TRUE(icon->Icon()->Enabled());
    // The icon appears half transparent on touch and turns opaque with the first move.
    EXPECT_FLOAT_EQ(icon->Icon()->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(icon->AnimObj()->LocalRotation(), -35.f);
    eng::Input::Push(eng::InputEvent::Move(0, {150, 220}));
    h.Step(1);
    EXPECT_EQ(icon->GetState(), TouchIconManager::State::Move);
    EXPECT_FLOAT_EQ(icon->Icon()->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(icon->IconRoot()->Position().x, input->GetScreenPos().x);

    eng::Input::Push(eng::InputEvent::Up(0, {150, 220}));
    h.Step(1);  // the input runs first on the object: the icon sees the release at once
    EXPECT_EQ(input->GetState(), TouchState::Ended);
    EXPECT_EQ(icon->GetState(), TouchIconManager::State::AnimWait);
    EXPECT_TRUE(icon->Icon()->Enabled());
    // Two animation frames of 30 ms: two updates of 33 ms.
    int updates = 0;
    // The limit of 10 ends the loop if the swing never finishes.
    while (icon->GetState() != TouchIconManager::State::Wait && updates < 10) {
        h.Step(1);
        ++updates;
    }
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(icon->Icon()->Enabled());
    EXPECT_FLOAT_EQ(icon->AnimObj()->LocalPosition().y, 35.f);
    // The swing ends at the angle it started from, ready for the next touch.
    EXPECT_FLOAT_EQ(icon->AnimObj()->LocalRotation(), -35.f);
}
