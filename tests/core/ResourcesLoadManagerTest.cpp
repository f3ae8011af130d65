// Built-in resource loading: uncached reads and the picture cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/assets/ResourcesLoadInfo.h"
#include "core/assets/ResourcesLoadManager.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Texture.h"
#include "support/EngineHarness.h"
#include "support/TempContent.h"

namespace Qel {
namespace {

// Each test gets a temporary content root with one picture and one text file. Resources are asked
// for by their path below that root without the extension, so "Pic/red" finds Pic/red.png.
class ResourcesLoadManagerTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = content_.Root();
        std::filesystem::create_directories(root_ / "Pic");
        // Width and height differ, so a width of 4 read back later shows that this picture was
        // really decoded.
        auto pic = eng::Texture::Solid(4, 2, eng::Color{1, 0, 0, 1});
        ASSERT_TRUE(pic && pic->SavePng(root_ / "Pic/red.png"));
        std::ofstream(root_ / "note.txt") << "hello";
        // The cache is static and outlives a test, so entries left by an earlier one must go
        // before counts are compared.
        ResourcesLoadManager::Clear();
    }
    void TearDown() override {
        ResourcesLoadManager::Clear();
        // The lookup is static too, and the one installed below captures a local by reference, so
        // it must not stay installed once its test has ended.
        ResourcesLoadManager::SetEffectTextureLookup(nullptr);
    }
    qeltest::TempContent content_;
    std::filesystem::path root_;
};

TEST_F(ResourcesLoadManagerTest, FileLoadReadsEveryTimeAndKeepsNothing) {
    EXPECT_EQ(ResourcesLoadManager::FileLoadText("note"), "hello");
    // The temporary stream closes at the end of the statement, so the new text is on disk before
    // the next load.
    std::ofstream(root_ / "note.txt") << "changed";
    EXPECT_EQ(ResourcesLoadManager::FileLoadText("note"), "changed");
    EXPECT_FALSE(ResourcesLoadManager::FileLoad("missing").has_value());
    EXPECT_EQ(ResourcesLoadManager::EntryCount(), 0u);
}

TEST_F(ResourcesLoadManagerTest, LoadReadsAPictureOnceAndCountsHits) {
    auto first = ResourcesLoadManager::Load("Pic/red", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 4);
    ASSERT_NE(ResourcesLoadManager::Entry("Pic/red"), nullptr);
    // The counter holds repeated requests, not holders: the load that creates the entry leaves it
    // at 0 and the next one raises it to 1.
    EXPECT_EQ(ResourcesLoadManager::Entry("Pic/red")->ReferenceCounting, 0);
    std::filesystem::remove(root_ / "Pic/red.png");  // a second read would now fail
    auto second = ResourcesLoadManager::Load("Pic/red", 0);
    EXPECT_EQ(second, first);
    EXPECT_EQ(ResourcesLoadManager::Entry("Pic/red")->ReferenceCounting, 1);
    ResourcesLoadManager::Clear();
    // With the entry gone the path is read from disk again, and the removed file now makes the
    // load fail.
    EXPECT_EQ(ResourcesLoadManager::Load("Pic/red", 0), nullptr);
    EXPECT_NE(first, nullptr);  // holders keep their picture after Clear
}

TEST_F(ResourcesLoadManagerTest, PathWithoutAPictureIsCachedEmpty) {
    EXPECT_EQ(ResourcesLoadManager::Load("note", 0), nullptr);
    EXPECT_EQ(ResourcesLoadManager::Load("missing", 0), nullptr);
    // A failed load leaves an entry with a null object, both for a file that is no picture and for
    // a path with no file, hence two entries.
    ASSERT_NE(ResourcesLoadManager::Entry("note"), nullptr);
    EXPECT_EQ(ResourcesLoadManager::Entry("note")->ResourceObject, nullptr);
    EXPECT_EQ(ResourcesLoadManager::EntryCount(), 2u);
}

TEST_F(ResourcesLoadManagerTest, EffectCacheAnswersMissesWithoutEnteringThem) {
    auto effect = std::shared_ptr<eng::Texture>(eng::Texture::Solid(1, 1, eng::Color{0, 0, 0, 1}));
    ResourcesLoadManager::SetEffectTextureLookup(
        [&](std::string_view path, int repeat) -> std::optional<std::shared_ptr<eng::Texture>> {
            // The answer has three forms: nullopt passes the path on to ordinary loading, a
            // texture is returned as it is, and a null pointer inside the optional is a final
            // miss.
            if (path != "Fx/flame") return std::nullopt;
            return repeat == 0 ? effect : nullptr;
        });
    EXPECT_EQ(ResourcesLoadManager::Load("Fx/flame", 0), effect);
    EXPECT_EQ(ResourcesLoadManager::Load("Fx/flame", 1), nullptr);
    // Neither the hit nor the miss for this path went into the picture cache; the effect lookup
    // answered both.
    EXPECT_EQ(ResourcesLoadManager::Entry("Fx/flame"), nullptr);
    EXPECT_NE(ResourcesLoadManager::Load("Pic/red", 0), nullptr);  // other paths load as usual
}

}  // namespace
}  // namespace Qel

namespace Qel {
namespace {

// An empty component that gives the load routine something to run on.
class LoadHost final : public eng::Component {};

// A load over frames reports nothing until its routine has seen the load finish.
TEST(ResourcesLoadInfo, ReportsTheLoadOnceItFinished) {
    qeltest::EngineHarness harness;
    qeltest::TempContent content;
    const auto root = content.Root();
    std::filesystem::create_directories(root / "Fx");
    ASSERT_TRUE(eng::Texture::Solid(2, 2, eng::Color{0, 1, 0, 1})->SavePng(root / "Fx/green.png"));

    LoadHost* host = nullptr;
    ASSERT_TRUE(harness.BuildScene(
        [&] { host = eng::GameObject::Create("Host")->AddComponent<LoadHost>(); }));
    // The routine reports through this object, so it has to stay alive while the steps below run.
    ResourcesLoadInfo info;
    host->StartRoutine(info.Load("Fx/green"));
    // Starting the routine does not complete the load, so until a later step sees it finished
    // there is neither a flag nor a picture.
    EXPECT_FALSE(info.IsLoad());
    EXPECT_EQ(info.IsResource(), nullptr);
    EXPECT_TRUE(harness.StepUntil(
        [&] {
            // The condition polls the asset loader itself before each look at the flag.
            eng::Assets::Poll();
            return info.IsLoad();
        },
        10, "load finished"));
    ASSERT_NE(info.IsResource(), nullptr);
    EXPECT_EQ(info.IsResource()->Width(), 2);
    // The path is kept as it was requested, without the file extension.
    EXPECT_EQ(info.FilePath, "Fx/green");
}

}  // namespace
}  // namespace Qel
