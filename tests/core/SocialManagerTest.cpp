// Game-services sign-in and the push token: the login body they feed, the sign-in states and
// the saved account id, the single-instance rule, and the token kept out of the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "CoreFixture.h"
#include "core/notifications/SocialManager.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "platform/GameServices.h"
#include "platform/PushToken.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

namespace {

using Qel::GlobalVariable;
using Qel::SocialManager;

// A push service whose tokens the test hands over.
class FakePush final : public platform::PushTokenSource {
public:
    // Counting the calls lets a test see that listening a second time does not register again.
    void Register() override { ++registered; }
    void Poll() override {
        if (!next) return;
        token_ = std::move(next);
        // Moving from an optional leaves it engaged, so without the reset the next poll would
        // deliver a moved-from string as a new token.
        next.reset();
        if (OnTokenReceived) OnTokenReceived(*token_);
    }
    const std::optional<std::string>& Token() const override { return token_; }
    std::optional<std::string> next;
    int registered = 0;

private:
    std::optional<std::string> token_;
};

class SocialTest : public coretest::CoreFixture {
protected:
    // The global object and its system data are set up before the SocialManager, which saves the
    // account id there.
    void SetUp() override {
        CoreFixture::SetUp();
        folder = socialTemp / "social";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        auto* globalObject = eng::GameObject::Create("GlobalInstance");
        global = globalObject->AddComponent<GlobalVariable>();
        global->LoadSystemData();
        // The test keeps a share of the service, so it can make a sign-in fail and read the
        // counters while the manager uses the same object.
        services = std::make_shared<platform::OfflineGameServices>(folder);
        social = MakeSocial();
    }
    void TearDown() override {
        // The hook is static and would otherwise still be set when the next test begins.
        GlobalVariable::GetHooks().pushToken = nullptr;
        std::filesystem::remove_all(folder);
        CoreFixture::TearDown();
    }
    SocialManager* MakeSocial() {
        auto* object = eng::GameObject::Create("SocialManager");
        object->SetTag(SocialManager::kTag);
        auto push = std::make_unique<FakePush>();
        // The manager takes ownership of the push source, so this plain pointer is valid only as
        // long as the manager keeps it. A second call makes it point to the newer manager's
        // source.
        lastPush = push.get();
        auto* s = object->AddComponent<SocialManager>();
        s->SetPlatform(services, std::move(push));
        return s;
    }
    std::string SavedAccount() {
        // What the next start reads back.
        GlobalVariable fresh;
        // Reading into a separate object shows what was written to storage, not just what the live
        // object holds in memory.
        fresh.LoadSystemData();
        return fresh.GetSystemData()->accountID;
    }

    qeltest::EngineHarness h;
    qeltest::TempDir socialTemp;
    std::filesystem::path folder;
    GlobalVariable* global = nullptr;
    std::shared_ptr<platform::OfflineGameServices> services;
    SocialManager* social = nullptr;
    FakePush* lastPush = nullptr;
};

TEST_F(SocialTest, LoginBodyCarriesTheTokenAndTheSavedAccountInFieldOrder) {
    social->InitNotificationServices();
    EXPECT_EQ(lastPush->registered, 1);
    struct Case {
        std::optional<std::string> token;
        std::string account;
        std::string body;
    };
    // The order matters, because a token stays once it has been received: the cases without one
    // must come first, or their bodies would carry an earlier token.
    const Case cases[] = {
        {std::nullopt, "", R"({"pushdeviceid":"","snsid":"","language":"1","appversion":1000004})"},
        {std::nullopt, "g1029384756",
         R"({"pushdeviceid":"","snsid":"g1029384756","language":"1","appversion":1000004})"},
        {"fcm:AbC_12-x", "",
         R"({"pushdeviceid":"fcm:AbC_12-x","snsid":"","language":"1","appversion":1000004})"},
        // A later token replaces the earlier one; odd characters are escaped, not cut.
        {"t\"2/é", "a b",
         R"({"pushdeviceid":"t\"2/\u00E9","snsid":"a b","language":"1","appversion":1000004})"},
    };
    for (const Case& c : cases) {
        lastPush->next = c.token;
        // During the step the push source is polled and hands over the token placed in next.
        h.Step(1);
        global->GetSystemData()->accountID = c.account;
        EXPECT_EQ(global->CreateLoginJsonText(), c.body);
    }
    EXPECT_TRUE(social->IsReceivedNotificationToken());
    EXPECT_TRUE(h.Log().Contains("Received Registration Token: "));
    // Fragments are searched for, so a token logged in part would be caught too.
    EXPECT_FALSE(h.Log().Contains("AbC_12")) << h.Log().Joined();
    EXPECT_FALSE(h.Log().Contains("t\"2")) << h.Log().Joined();

    // A second start of listening keeps the first receiver and its token.
    social->InitNotificationServices();
    EXPECT_EQ(social->GetNotificationToken(), "t\"2/é");
    EXPECT_EQ(lastPush->registered, 1);
}

TEST_F(SocialTest, SignInStatesFollowThePlatformAnswerAndSaveTheAccountId) {
    social->ShowAchievementsUI();  // no answer yet: nothing opens
    social->Initialize();
    // Initialize only starts the sign-in; the platform's answer arrives with the next step.
    EXPECT_FALSE(social->IsInitialize());
    social->ShowAchievementsUI();
    h.Step(1);
    ASSERT_TRUE(social->IsInitialize());
    ASSERT_TRUE(social->IsSignin());
    const std::string id = social->GetSosialID();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(SavedAccount(), id);
    // Neither of the two earlier requests opened anything, and they were not saved up for after
    // the sign-in.
    EXPECT_EQ(services->ShowCount(), 0);
    social->ShowAchievementsUI();
    EXPECT_EQ(services->ShowCount(), 1);
    social->ReportAchievement("first_dig", 50.f);
    EXPECT_EQ(services->Achievements().at("first_dig"), 50.0);

    social->SignOut();
    // Signing out keeps the state at answered, so IsInitialize stays true while IsSignin turns
    // false and the saved id is cleared.
    EXPECT_TRUE(social->IsInitialize());
    EXPECT_FALSE(social->IsSignin());
    EXPECT_EQ(SavedAccount(), "");

    // A refused sign-in: failed state, the id cleared, nothing opens.
    global->GetSystemData()->accountID = id;
    // Signing out has already emptied the saved id, so it is put back first; otherwise the check
    // after the refusal would pass without anything being cleared.
    global->SaveSystemData();
    services->failNextSignIn = true;
    social->Initialize();
    EXPECT_FALSE(social->IsInitialize());  // back to idle until the answer
    h.Step(1);
    // A refusal counts as an answer too, so IsInitialize alone does not tell whether the player is
    // signed in.
    EXPECT_TRUE(social->IsInitialize());
    EXPECT_FALSE(social->IsSignin());
    EXPECT_EQ(SavedAccount(), "");
    social->ShowAchievementsUI();
    EXPECT_EQ(services->ShowCount(), 1);
}

TEST_F(SocialTest, ASecondTaggedObjectDestroysItselfAndTheFirstKeepsItsFlags) {
    social->Initialize();
    h.Step(1);
    ASSERT_TRUE(social->IsSignin());
    // The second manager is destroyed during the step, and an eng::Ref then tests false where a
    // plain pointer would dangle.
    eng::Ref<SocialManager> second(MakeSocial());
    h.Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SocialManager::Instance(), social);
    EXPECT_TRUE(social->IsSignin());
}

}  // namespace
