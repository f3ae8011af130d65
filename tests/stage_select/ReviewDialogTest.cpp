// When the dungeon list asks for a store review, and what the store request opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/ApiHooks.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "engine/GameObject.h"
#include "platform/PreferenceStore.h"
#include "stage_select/ReviewDialog.h"
#include "stage_select/StageSelectComponents.h"
#include "ui/SharedUiFixture.h"

namespace qeltest {
namespace {

// The fixture keeps the dialog's inputs in a GlobalVariable over an in-memory store and swaps the
// address-opening hook for a lambda that appends to opened, so a store request shows up as one
// more string and nothing leaves the process.
class ReviewDialogTest : public SharedUiTest {
protected:
    // The in-memory store is set before LoadSystemData, so what the component loads does not
    // depend on an earlier run on the same machine.
    void SetUp() override {
        SharedUiTest::SetUp();
        Qel::RegisterStageSelectComponents();
        Qel::LocalStorage::SetStore(platform::PreferenceStore::OpenInMemory());
        eng::GameObject* obj = eng::GameObject::Create("GlobalVariable");
        obj->SetTag("GlobalVariable");
        global = obj->AddComponent<Qel::GlobalVariable>();
        global->LoadSystemData();
        // The hook is shared state behind ApiHooks::Get() and the lambda captures this, so the
        // earlier function is kept for TearDown; left in place, the lambda would write into a
        // destroyed fixture.
        saved = Qel::API::ApiHooks::Get().openUrl;
        Qel::API::ApiHooks::Get().openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }
    // The hook goes back while the fixture still exists, and the store is dropped last, so it
    // stays set during the shared teardown.
    void TearDown() override {
        Qel::API::ApiHooks::Get().openUrl = saved;
        SharedUiTest::TearDown();
        Qel::LocalStorage::SetStore(nullptr);
    }

    Qel::GlobalVariable* global = nullptr;
    std::function<bool(const std::string&)> saved;
    std::vector<std::string> opened;
};

TEST_F(ReviewDialogTest, AskedOnlyWithARewardWaitingTheFlagExactlyOneAndTheFirstDungeonsLastStage) {
    const struct {
        const char* rewards;
        int flag;
        int land, dungeon, stage;
        bool due;
    } cases[] = {
        {"|3_10_2_0|", 1, 1, 1, 8, true},
        {"", 1, 1, 1, 8, false},            // nothing waits: the notice will not show either
        {"|3_10_2_0|", 0, 1, 1, 8, false},  // the server did not ask for it
        {"|3_10_2_0|", 2, 1, 1, 8, false},  // only 1 counts
        {"|3_10_2_0|", 1, 1, 1, 7, false},
        {"|3_10_2_0|", 1, 1, 2, 8, false},
        {"|3_10_2_0|", 1, 2, 1, 8, false},
        {"|3_10_2_0|", 1, 0, 0, 0, false},  // no clear reported
    };
    // Each row writes the three inputs again, so none leans on the row before. The false rows
    // except the last change one input of the first row, which ties a failure to one condition.
    for (const auto& c : cases) {
        global->GetSystemData()->SetFirstRewards(c.rewards);
        global->GetSystemData()->SetShowStoreReview(c.flag);
        global->SetLastClearStageInfos(c.land, c.dungeon, c.stage);
        EXPECT_EQ(Qel::ReviewDialog::IsDue(), c.due)
            << c.rewards << " flag " << c.flag << " " << c.land << "-" << c.dungeon << "-"
            << c.stage;
    }
}

TEST_F(ReviewDialogTest, TheStoreRequestOpensTheServersAddressAndNothingWhenItIsEmpty) {
    global->GetSystemData()->SetAndroidStoreUrl("https://store.example/app/qel");
    Qel::ReviewManager::Request();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example/app/qel"}));
    global->GetSystemData()->SetAndroidStoreUrl("");
    Qel::ReviewManager::Request();
    // opened is not cleared in between, so a size still at 1 means the second request did not call
    // the hook, not even with an empty string.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ReviewDialogTest, EachPagesAnswerLeadsOnOrClosesAndOpensTheStoreAtMostOnce) {
    global->GetSystemData()->SetAndroidStoreUrl("https://store.example/app/qel");
    using D = Qel::ReviewDialog;
    using Click = void (D::*)();
    // A row is a path through the dialog, written as member function pointers and played in order.
    // From page 1, No leads to page 2 and Yes to page 3; Yes on either of those closes the dialog
    // and opens the store.
    const struct {
        std::vector<Click> clicks;
        int page;  // the page left showing, or -1 once closed
        size_t opens;
    } cases[] = {
        {{&D::OnClickPage1NoButton}, D::PageNo2, 0},
        {{&D::OnClickPage1YesButton}, D::PageNo3, 0},
        {{&D::OnClickPage1NoButton, &D::OnClickPage2NoButton}, -1, 0},
        {{&D::OnClickPage1NoButton, &D::OnClickPage2YesButton}, -1, 1},
        {{&D::OnClickPage1YesButton, &D::OnClickPage3YesButton}, -1, 1},
        {{&D::OnClickPage1YesButton, &D::OnClickPage3NoButton}, -1, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        opened.clear();
        D* d = D::Create(root);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->Owner().ActiveSelf());
        d->Show();
        ASSERT_TRUE(d->PageObject(D::PageNo1)->ActiveSelf());
        for (Click c : cases[i].clicks) (d->*c)();
        // A negative page stands for a closed dialog: IsEnd must be true, the owner inactive, and
        // the page loop below does not run.
        EXPECT_EQ(d->IsEnd(), cases[i].page < 0) << i;
        EXPECT_EQ(d->Owner().ActiveSelf(), cases[i].page >= 0) << i;
        for (int p = 0; p < D::kPageCount && cases[i].page >= 0; ++p)
            EXPECT_EQ(d->PageObject(p)->ActiveSelf(), p == cases[i].page) << i << " page " << p;
        EXPECT_EQ(opened.size(), cases[i].opens) << i;
        eng::Destroy(&d->Owner());
    }
}

}  // namespace
}  // namespace qeltest
