// The title scene against the local game server, headless, from a fresh data folder: the
// splash and caution, the version check and download, the terms, the name entry typed on
// the kana keyboard, registration, the login a second later, the tutorial-skip question and
// the title screen's tap into the home; then a re-entered title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/ApiHooks.h"
#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/scenes/FadeTask.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "masterdata/AssetBundleLoad.h"
#include "support/ButtonFaces.h"
#include "support/FrameCapture.h"
#include "support/UiProbe.h"
#include "title_home/home/MainMenu.h"
#include "title_home/title/Title.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"

namespace {

using Qel::Title;
constexpr const char* kOver = "OverUIRoot/Camera/";

class TitleFlowTest : public apptest::ClientFlowFixture {
protected:
    Title* Root() { return eng::Scenes::ActiveRoot<Title>(); }
    Title::State State() { return Root() ? Root()->GetState() : Title::State::None; }
    ::testing::AssertionResult AwaitState(Title::State state, int frames = 1500) {
        return Await([&] { return State() == state; },
                     "title state " + std::to_string(static_cast<int>(state)), frames);
    }
    // What a touch there would reach is the object itself.
    bool Touchable(const std::string& path) {
        const auto point = h.ScreenPointOf(std::string(kOver) + path);
        return point && eng::ui::UICamera::Pick(*point) == h.Find(std::string(kOver) + path);
    }
    ::testing::AssertionResult TapOver(const std::string& path) {
        return h.Tap(std::string(kOver) + path);
    }
    // The name entry's prompt shown and its fade-in over.
    ::testing::AssertionResult AwaitNamePrompt() {
        auto r = Await(
            [&] {
                return h.Text(std::string(kOver) + "NameEntryPanel/NameWindow/Label") ==
                       std::optional<std::string>("名前を入力してください");
            },
            "name prompt", 60);
        if (r) h.Step(20);
        return r;
    }
    // Taps the keys of the kana keyboard, one character at a time, then its end key.
    void TypeOnKeyboard(const std::vector<std::string>& keys) {
        auto* keyboard =
            h.Find(std::string(kOver) + "KeyboardPanel")->GetComponent<Qel::KeyboardManager>();
        ASSERT_NE(keyboard, nullptr);
        QEL_STEP_UNTIL(h, keyboard->GetState() == Qel::KeyboardManager::State::Wait, 120);
        for (const auto& key : keys) {
            auto* item = keyboard->FindKey(key);
            ASSERT_NE(item, nullptr) << key;
            h.TapAt(h.ScreenPointOf(item->Owner()));
        }
        ASSERT_NE(keyboard->EndKey(), nullptr);
        h.TapAt(h.ScreenPointOf(keyboard->EndKey()->Owner()));
    }
};

TEST_F(TitleFlowTest, FirstStartRegistersLogsInSkipsTheTutorialAndEntersTheHome) {
    ASSERT_TRUE(h.LoadScene(Title::kSceneName));
    ASSERT_TRUE(AwaitState(Title::State::SplashWindow, 10));
    EXPECT_TRUE(Root()->CreatedGlobalInstance());
    // Nothing reads the text table before it is loaded.
    EXPECT_FALSE(h.Log().Contains("no text for id")) << h.Log().Joined();
    // A tap during the fade-in does nothing; during the wait it ends the wait at once.
    ASSERT_EQ(Root()->GetSplashTask(), Title::SplashTask::FadeIn);
    ASSERT_TRUE(TapOver("TitleSprite/FullSizeButton"));
    EXPECT_NE(Root()->GetSplashTask(), Title::SplashTask::FadeOut);
    ASSERT_TRUE(Await([&] { return Root()->GetSplashTask() == Title::SplashTask::Wait; }, "wait"));
    ASSERT_TRUE(TapOver("TitleSprite/FullSizeButton"));
    EXPECT_TRUE(h.StepUntil([&] { return Root()->GetSplashTask() == Title::SplashTask::FadeOut; },
                            3, "splash wait cut"));

    ASSERT_TRUE(AwaitState(Title::State::Caution));
    ASSERT_TRUE(AwaitState(Title::State::TermsOfService));
    ASSERT_TRUE(Await([&] { return Root()->GetTermsType() == Title::TeamsOfServiceType::Wait; },
                      "terms shown"));
    EXPECT_EQ(qeltest::UncaptionedButtons(), std::vector<std::string>{}) << "the terms";
    EXPECT_EQ(server->Paths(), std::vector<std::string>{"check_version"});
    EXPECT_EQ(Root()->Download()->LoadCount(), Root()->Download()->LoadNum());

    // Offline the terms cannot be accepted; back online they can.
    SetOnline(false);
    h.Step(2);
    ASSERT_TRUE(TapOver("TermsOfService/DecideBtn"));
    h.Step(20);
    EXPECT_EQ(State(), Title::State::TermsOfService);
    EXPECT_EQ(Root()->GetTermsType(), Title::TeamsOfServiceType::Wait);
    SetOnline(true);
    h.Step(2);
    // Cancel shows the notice, whose button leads back to the terms.
    ASSERT_TRUE(TapOver("TermsOfService/CanselBtn"));
    ASSERT_TRUE(Await([&] { return Root()->GetTermsType() == Title::TeamsOfServiceType::Msg; },
                      "cancel notice"));
    auto* global = Qel::GlobalVariable::Instance();
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetSystemData()->policyFlag, 0);
    ASSERT_TRUE(TapOver("TermsOfServiceCansel/Button"));
    ASSERT_TRUE(Await([&] { return Root()->GetTermsType() == Title::TeamsOfServiceType::Wait; },
                      "terms again"));
    ASSERT_TRUE(TapOver("TermsOfService/DecideBtn"));
    ASSERT_TRUE(AwaitState(Title::State::NameEntry));
    EXPECT_EQ(global->GetSystemData()->policyFlag, 1);

    // The name: typed on the keyboard, then asked about and accepted.
    ASSERT_TRUE(AwaitNamePrompt());
    EXPECT_EQ(qeltest::UncaptionedButtons(), std::vector<std::string>{}) << "the name entry";
    ASSERT_TRUE(TapOver("NameEntryPanel/NameWindow"));
    ASSERT_NO_FATAL_FAILURE(TypeOnKeyboard({"ま", "お"}));
    ASSERT_TRUE(Await([&] { return Root()->GetNameEntryState() == Title::NameEntryState::None; },
                      "keyboard closed"));
    EXPECT_EQ(Root()->NameBuffer(), "まお");
    ASSERT_TRUE(TapOver("NameEntryPanel/DecideBtn"));
    ASSERT_TRUE(
        Await([&] { return Root()->GetNameEntryState() == Title::NameEntryState::MaouTalk; },
              "name question"));
    // Its answer buttons come once the question is written out.
    ASSERT_TRUE(Await([&] { return Touchable("NameEntryPanel/AdviceWindow/Button1"); },
                      "question buttons", 300));
    // The decide button is gone whole while the question waits; its answers read.
    EXPECT_EQ(qeltest::UncaptionedButtons(), std::vector<std::string>{}) << "the name question";
    for (const eng::ui::Widget* w :
         h.Find(std::string(kOver) + "NameEntryPanel/DecideBtn")->GetComponentsInChildren<eng::ui::Widget>())
        EXPECT_FALSE(w->Enabled()) << w->Owner().HierarchyPath() << " stays alone on the screen";
    ASSERT_TRUE(TapOver("NameEntryPanel/AdviceWindow/Button1"));
    ASSERT_TRUE(AwaitState(Title::State::Regist));

    // The login follows the registration's answer a second later, without a tap.
    ASSERT_TRUE(Await(
        [&] {
            return !Qel::LocalStorage::Store()
                        .GetText(Qel::LocalStorageKeys::GetUIDKey())
                        .value_or("")
                        .empty();
        },
        "registered"));
    const int registered = eng::Time::FrameCount();
    ASSERT_TRUE(AwaitState(Title::State::Login));
    EXPECT_EQ(eng::Time::FrameCount() - registered, 30);
    // The stored user id is enciphered, never the plain id.
    EXPECT_NE(Qel::LocalStorage::Store().GetText(Qel::LocalStorageKeys::GetUIDKey()).value_or(""),
              global->GetPlayerUID());

    ASSERT_TRUE(AwaitState(Title::State::TutorialSkipDialog));
    ASSERT_TRUE(TapOver("TutorialSkipDialog/YesBtn"));
    ASSERT_TRUE(AwaitState(Title::State::TitleWait));
    const auto requests = server->Requests();
    ASSERT_EQ(server->Paths(), (std::vector<std::string>{"check_version", "ngword_check", "regist",
                                                         "login", "tutorial_skip"}));
    // The desktop's push token, then the keys in the protocol's order.
    const std::string token =
        nlohmann::json::parse(requests[3]["json"].get<std::string>()).value("pushdeviceid", "");
    EXPECT_EQ(
        requests[3]["json"].get<std::string>(),
        R"({"pushdeviceid":")" + token + R"(","snsid":"","language":"1","appversion":1000004})");
    EXPECT_EQ(requests[2]["json"].get<std::string>(),
              R"({"platformtype":"9","arealocate":"1","sName":"44G+44GK"})");
    EXPECT_EQ(global->GetSystemData()->showStoreReview, 1);

    // The title screen: no tap before its fade-in ends; then a tap fades to the home.
    ASSERT_TRUE(Await(
        [&] {
            return h.Text(std::string(kOver) + "TitleSprite/InfoWindow/Version") ==
                   std::optional<std::string>("Version 1.0.4 (29)");
        },
        "version label", 10));
    ASSERT_TRUE(Await([&] { return Qel::FadeTask::Instance()->isShow(); }, "title shown", 200));
    // The title's pieces stand alone over the background: around the touch-to-start bar and
    // the takeover button the background shows as it does at the screen's left edge.
    ASSERT_TRUE(Await(
        [&] {
            eng::GameObject* company = h.Find(std::string(kOver) + "TitleSprite/Company");
            return company && company->ActiveInHierarchy();
        },
        "the title's pieces", 60));
    h.Step(30);
    {
        qeltest::FrameCapture frame(h);
        ASSERT_TRUE(frame.Capture());
        for (const char* piece : {"TitleSprite/Window", "TitleSprite/TakeOverBtn/Window"}) {
            eng::GameObject* obj = h.Find(std::string(kOver) + piece);
            ASSERT_NE(obj, nullptr) << piece;
            const auto rect = qeltest::UiProbe::ScreenRect(*obj);
            ASSERT_TRUE(rect) << piece;
            for (float y : {rect->y - 8.f, rect->y + rect->h + 8.f})
                for (float x : {rect->x + 4.f, rect->x + rect->w / 2, rect->x + rect->w - 4.f}) {
                    const eng::Color edge = frame.At(eng::Vec2{2.f, y});
                    EXPECT_FALSE(qeltest::Differs(frame.At(eng::Vec2{x, y}), edge, 30))
                        << piece << " at " << x << "," << y << ": " << qeltest::Rgb(frame.At(eng::Vec2{x, y}))
                        << " for the background's " << qeltest::Rgb(edge);
                }
        }
    }
    ASSERT_TRUE(TapOver("TitleSprite/Button1"));
    ASSERT_TRUE(h.StepUntilSceneLoaded("MainMenu", 60));
    EXPECT_EQ(global->GetDispMenuMode(), Qel::DispMenuMode::Mine);
    // The home fetches its data once and opens on the mine.
    ASSERT_TRUE(Await(
        [] {
            auto* home = eng::Scenes::ActiveRoot<Qel::MainMenu>();
            return home && home->GetState() == Qel::MainMenu::Status::Waiting;
        },
        "home waiting"));
    EXPECT_EQ(server->Paths().back(), "home_data");
    EXPECT_EQ(eng::Scenes::ActiveRoot<Qel::MainMenu>()->GetMenuType(),
              Qel::MainMenu::MenuType::Mine);

    // No log line carries an identity (the local server's user ids are small numbers that
    // any line may hold, so the GUID and the session id stand for them).
    const std::string guid = global->GetPlayerGUID();
    const std::string sid = global->GetServerSID().value_or("");
    ASSERT_FALSE(guid.empty());
    EXPECT_FALSE(h.Log().Contains(guid));
    if (!sid.empty()) {
        EXPECT_FALSE(h.Log().Contains(sid));
    }

    // A re-entered title skips splash and caution and, as a known player, goes from the
    // download straight to the login.
    server->ClearLog();
    ASSERT_TRUE(h.LoadScene(Title::kSceneName));
    ASSERT_TRUE(AwaitState(Title::State::VersionDownload, 5));
    EXPECT_FALSE(Root()->CreatedGlobalInstance());
    ASSERT_TRUE(Await([&] { return State() == Title::State::TitleWait; }, "title again"));
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"check_version", "login"}));

    // The back key opens the app-end dialog and closes it again; Yes fades out and quits.
    bool quit = false;
    Qel::API::ApiHooks::Get().quitApplication = [&] { quit = true; };
    ASSERT_TRUE(Await([&] { return Qel::FadeTask::Instance()->isShow(); }, "title shown", 200));
    h.PressBack();
    ASSERT_TRUE(AwaitState(Title::State::AppEnd, 3));
    ASSERT_TRUE(Await([&] { return Touchable("AppEnd/NoBtn"); }, "app-end dialog", 30));
    h.PressBack();
    ASSERT_TRUE(AwaitState(Title::State::TitleWait, 3));
    ASSERT_TRUE(Await([&] { return !h.IsActive(std::string(kOver) + "AppEnd"); }, "closed", 30));
    h.PressBack();
    ASSERT_TRUE(AwaitState(Title::State::AppEnd, 3));
    // A tap while the dialog fades in is not read.
    ASSERT_TRUE(Root()->IsAppEndFading());
    ASSERT_TRUE(TapOver("AppEnd/YesBtn"));
    ASSERT_TRUE(Await([&] { return !Root()->IsAppEndFading(); }, "dialog shown", 30));
    h.Step(2);
    EXPECT_EQ(State(), Title::State::AppEnd);
    ASSERT_TRUE(TapOver("AppEnd/YesBtn"));
    ASSERT_TRUE(Await([&] { return quit; }, "quit", 60));
    EXPECT_TRUE(Qel::FadeTask::Instance()->isHide());
    Qel::API::ApiHooks::Reset();
}

TEST_F(TitleFlowTest, ADroppedNameCheckRetriedAcceptsTheNameAndTheTitleGoesOn) {
    ASSERT_TRUE(h.LoadScene(Title::kSceneName));
    ASSERT_TRUE(AwaitState(Title::State::TermsOfService));
    ASSERT_TRUE(Await([&] { return Root()->GetTermsType() == Title::TeamsOfServiceType::Wait; },
                      "terms shown"));
    ASSERT_TRUE(TapOver("TermsOfService/DecideBtn"));
    ASSERT_TRUE(AwaitState(Title::State::NameEntry));
    ASSERT_TRUE(AwaitNamePrompt());

    server->Control("POST", "faults", {{"path", "ngword_check"}, {"kind", "drop"}});
    ASSERT_TRUE(TapOver("NameEntryPanel/NameWindow"));
    ASSERT_NO_FATAL_FAILURE(TypeOnKeyboard({"ま", "お"}));
    auto* dialog = Qel::API::View::ApiView::Instance()->Dialog();
    ASSERT_TRUE(Await([&] { return dialog->IsEnableButton(); }, "error dialog"));
    auto* keyboard =
        h.Find(std::string(kOver) + "KeyboardPanel")->GetComponent<Qel::KeyboardManager>();
    EXPECT_EQ(keyboard->GetState(), Qel::KeyboardManager::State::CheckWord);
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(Await([&] { return Root()->GetNameEntryState() == Title::NameEntryState::None; },
                      "keyboard closed"));
    EXPECT_EQ(Root()->NameBuffer(), "まお");
    EXPECT_EQ(keyboard->TitleLabel()->Text().find("[ff0000]"), std::string::npos);

    // The registration that carries the name goes through its own Retry the same way.
    server->Control("POST", "faults", {{"path", "regist"}, {"kind", "drop"}});
    ASSERT_TRUE(TapOver("NameEntryPanel/DecideBtn"));
    ASSERT_TRUE(Await([&] { return Touchable("NameEntryPanel/AdviceWindow/Button1"); },
                      "question buttons", 300));
    ASSERT_TRUE(TapOver("NameEntryPanel/AdviceWindow/Button1"));
    ASSERT_TRUE(Await([&] { return dialog->IsEnableButton(); }, "regist error dialog"));
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(AwaitState(Title::State::TutorialSkipDialog));
    EXPECT_EQ(server->Paths(),
              (std::vector<std::string>{"check_version", "ngword_check", "ngword_check", "regist",
                                        "regist", "login"}));
    EXPECT_EQ(server->Control("GET", "accounts")["accounts"].size(), 1u);
}

}  // namespace
