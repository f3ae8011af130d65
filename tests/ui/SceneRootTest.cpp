// A scene root's way out: each exit stores its home mode and page and the stage selection's
// opening, and loads its scene, only once the fade has covered the screen; an exit without
// a scene loads nothing, and a root that is not leaving has nothing to take.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SharedUiFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "ui/SceneRoot.h"

namespace qeltest {
namespace {

using Qel::DispDungeonMenuMode;
using Qel::DispMenuMode;
using Qel::MenuButtonType;
namespace Exits = Qel::Screen::Exits;

class SceneRootTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        Qel::SceneManager::ResetForTests();
        global = eng::GameObject::Create("Global")->AddComponent<Qel::GlobalVariable>();
        fade = eng::GameObject::Create("Fade", root)->AddComponent<Qel::FadeTask>();
        ASSERT_TRUE(fade->Initialize(root, nullptr));
        h.Step();
    }
    // The screen shown and the entry state a previous scene would have left.
    void Shown() {
        fade->fadein(0, nullptr);
        global->SetDispMenuMode(DispMenuMode::Present, 5);
        global->SetDispDungeonMenuMode(DispDungeonMenuMode::LastStage);
        Qel::SceneManager::ResetForTests();
        h.Step();
    }

    Qel::GlobalVariable* global = nullptr;
    Qel::FadeTask* fade = nullptr;
};

TEST_F(SceneRootTest, EachExitStoresItsEntryAndLoadsItsSceneOnlyOnceTheScreenIsBlack) {
    auto footer = [](MenuButtonType b) {
        return Qel::Screen::ExitOf(Qel::Screen::kFooterExits, b);
    };
    struct Row {
        const char* name;
        Qel::Screen::Exit exit;
        std::string scene;
        DispMenuMode mode;  // Present with page 5: left as the previous scene set it
        int page;
        DispDungeonMenuMode stages;
    };
    const auto kept = DispDungeonMenuMode::LastStage;
    const Row rows[] = {
        {"home", Exits::kHome, "MainMenu", DispMenuMode::Mine, 0, kept},
        {"home as the leaving step set it", Exits::kHomeAsSet, "MainMenu", DispMenuMode::Present, 5,
         kept},
        {"stage selection from its top", Exits::kWorldMap, "WorldMapNew", DispMenuMode::Present, 5,
         DispDungeonMenuMode::Top},
        {"dig", Exits::kDig, "Dig", DispMenuMode::Present, 5, kept},
        {"lottery", Exits::kGacha, "Gacha", DispMenuMode::Present, 5, kept},
        {"shop page", Exits::Home(DispMenuMode::Shop, 3), "MainMenu", DispMenuMode::Shop, 3, kept},
        {"footer: room", footer(MenuButtonType::MaouRoom), "MainMenu", DispMenuMode::MaouRoom, 0,
         kept},
        {"footer: shop", footer(MenuButtonType::Shop), "MainMenu", DispMenuMode::Shop, 0, kept},
        {"footer: stages", footer(MenuButtonType::Dungeon), "WorldMapNew", DispMenuMode::Present, 5,
         DispDungeonMenuMode::Top},
        {"footer: a button without an exit", footer(MenuButtonType::Back), "",
         DispMenuMode::Present, 5, kept},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Shown();
        Qel::Screen::SceneRoot scene;
        EXPECT_FALSE(scene.Go()) << "nothing to take before leaving";
        scene.Leave(row.exit, 500);
        EXPECT_TRUE(scene.Leaving());
        int frames = 0;
        while (!scene.Covered() && frames < 60) {
            // Until the screen is black nothing of the next scene is stored or loaded.
            EXPECT_FALSE(fade->isHide());
            EXPECT_EQ(Qel::SceneManager::BackSceneName(), "");
            EXPECT_EQ(global->GetDispMenuMode(), DispMenuMode::Present);
            EXPECT_EQ(global->GetDispDungeonMenuMode(), kept);
            h.Step();
            ++frames;
        }
        EXPECT_GT(frames, 1) << "the fade takes its time";
        EXPECT_TRUE(fade->isHide());
        EXPECT_EQ(scene.Go(), !row.scene.empty());
        EXPECT_EQ(Qel::SceneManager::BackSceneName(), row.scene);
        EXPECT_EQ(global->GetDispMenuMode(), row.mode);
        EXPECT_EQ(global->GetDispShopMenu(), row.page);
        EXPECT_EQ(global->GetDispDungeonMenuMode(), row.stages);
        EXPECT_FALSE(scene.Go()) << "an exit is taken once";
    }
}

}  // namespace
}  // namespace qeltest
