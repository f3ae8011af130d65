// The first-clear notice over a real store: what each page shows for a stored text, that the
// text is cleared and saved the moment the notice shows, that every stored reward gets its
// own notice in order, and where the present page leads; the stage entry's reward icon.
#include <gtest/gtest.h>

#include <string>

#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/scenes/SceneManager.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "platform/PreferenceStore.h"
#include "support/TempDir.h"
#include "title_home/home/FirstReward.h"
#include "title_home/TitleHomeComponents.h"
#include "ui/SharedUiFixture.h"

namespace qeltest {
namespace {

using Qel::FirstRewardDialog;
using Page = FirstRewardDialog::Page;

class FirstRewardTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        Qel::RegisterTitleHomeComponents();
        Reopen();
        eng::GameObject* obj = eng::GameObject::Create("GlobalVariable");
        obj->SetTag("GlobalVariable");
        global = obj->AddComponent<Qel::GlobalVariable>();
        global->LoadSystemData();
        Qel::SceneManager::ResetForTests();
    }
    void TearDown() override {
        SharedUiTest::TearDown();
        eng::Engine::Reset();
        Qel::LocalStorage::SetStore(nullptr);
    }
    void Reopen() {
        Qel::LocalStorage::SetStore(nullptr);
        Qel::LocalStorage::SetStore(platform::PreferenceStore::Open(temp / "prefs.sqlite"));
    }
    FirstRewardDialog* Open(const std::string& stored) {
        global->GetSystemData()->SetFirstRewards(stored);
        global->SaveSystemData();
        return FirstRewardDialog::Create(root);
    }
    // The text as a restarted client would read it back.
    std::string Saved() {
        global->LoadSystemData();
        return global->GetSystemData()->GetFirstRewards();
    }
    static void Click(eng::ui::Button* b) {
        ASSERT_NE(b, nullptr);
        b->onClick();
    }
    static eng::ui::Button* ButtonAt(FirstRewardDialog* d, const char* path) {
        eng::GameObject* obj = d->Owner().Find(path);
        return obj ? obj->GetComponent<eng::ui::Button>() : nullptr;
    }

    TempDir temp;
    Qel::GlobalVariable* global = nullptr;
};

TEST_F(FirstRewardTest, EveryStoredRewardShowsInTurnAndTheTextIsGoneOnceTheFirstShows) {
    FirstRewardDialog* d = Open("|3_10_2_0||9_5_1_1|");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->PendingCount(), 2);
    EXPECT_FLOAT_EQ(d->Panel()->Alpha(), 0.f);
    EXPECT_EQ(Saved(), "|3_10_2_0||9_5_1_1|");  // nothing cleared before it shows

    int ended = 0;
    d->ShowDialog([&] { ++ended; });
    EXPECT_EQ(Saved(), "");  // a client ended now does not show it again
    EXPECT_FALSE(input->IsEnable());
    EXPECT_FALSE(d->IsPresent());
    EXPECT_EQ(d->GetNumLabel()->Text(), "×2");
    EXPECT_TRUE(d->GetTexture()->Owner().ActiveSelf());  // an item's picture is a texture
    EXPECT_FALSE(d->GetSprite()->Owner().ActiveSelf());
    h.Step(10);
    EXPECT_FLOAT_EQ(d->Panel()->Alpha(), 1.f);

    // Handed out: OK closes this notice and the next reward's follows, still without touch.
    Click(ButtonAt(d, "GetDialog/OkButton"));
    h.Step(12);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(d->PendingCount(), 1);
    EXPECT_TRUE(d->IsPresent());
    EXPECT_EQ(d->GetNumLabel()->Text(), "×1");
    EXPECT_FALSE(input->IsEnable());

    // Sent to the box: OK turns to the present page; the back key closes it.
    h.Step(10);
    Click(ButtonAt(d, "GetDialog/OkButton"));
    h.Step(20);
    EXPECT_EQ(d->GetPage(), Page::Present);
    EXPECT_FLOAT_EQ(d->GetDialogPanel()->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(d->PresentDialogPanel()->Alpha(), 1.f);
    escape->ExecutionOnceCallback();
    h.Step(10);
    EXPECT_EQ(d->GetPage(), Page::Hidden);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(input->IsEnable());
    EXPECT_EQ(Qel::SceneManager::BackSceneName(), "");
}

TEST_F(FirstRewardTest, ThePresentPagesCheckLeadsToTheHomesPresentBox) {
    FirstRewardDialog* d = Open("|7_1_5_1|");
    ASSERT_NE(d, nullptr);
    d->ShowDialog(nullptr);
    EXPECT_TRUE(d->GetSprite()->Owner().ActiveSelf());  // stones come from the item atlas
    EXPECT_FALSE(d->GetTexture()->Owner().ActiveSelf());
    h.Step(10);
    escape->ExecutionOnceCallback();  // the back key on the get page acts as its OK
    h.Step(20);
    ASSERT_EQ(d->GetPage(), Page::Present);
    // The home stands in as an empty scene: loading it ends this one, dialog and all.
    eng::Scenes::Register("MainMenu",
                          {.layout = {}, .build = [] { eng::GameObject::Create("Root"); }});
    Click(ButtonAt(d, "PresentDialog/CheckButton"));
    h.Step(3);
    EXPECT_GT(d->EndMaskPanel()->Alpha(), 0.f) << "the end mask fades in first";
    for (int i = 0; i < 60 && eng::Scenes::ActiveName() != "MainMenu"; ++i) h.Step(1);
    EXPECT_EQ(eng::Scenes::ActiveName(), "MainMenu");
    EXPECT_EQ(Qel::SceneManager::BackSceneName(), "MainMenu");
    EXPECT_EQ(global->GetDispMenuMode(), Qel::DispMenuMode::Present);
    eng::Scenes::Unregister("MainMenu");
}

TEST_F(FirstRewardTest, StoredTextsWithoutARewardShowNothing) {
    struct Case {
        const char* stored;
        bool present;
        int pending;
        const char* saved;
    };
    for (const Case& c :
         {Case{"||", false, 0, ""}, Case{"|2_5_1|", false, 1, "|2_5_1|"},
          Case{"|2_5_1_x|", false, 1, "|2_5_1_x|"}, Case{"|2_5_1_1|", true, 1, "|2_5_1_1|"}}) {
        FirstRewardDialog* d = Open(c.stored);
        ASSERT_NE(d, nullptr) << c.stored;
        EXPECT_EQ(d->PendingCount(), c.pending) << c.stored;
        EXPECT_EQ(d->IsPresent(), c.present) << c.stored;
        EXPECT_EQ(Saved(), c.saved) << c.stored;
        eng::DestroyImmediate(&d->Owner());
    }
}

}  // namespace
}  // namespace qeltest
