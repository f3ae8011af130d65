// The home with its real panels against the local game server: a player past the tutorial
// whose account state a test seeds, brought to the mine; and the title screen with its
// account takeover, which a device reaches from an account of its own.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "api/view/ApiView.h"
#include "app/ClientFlowFixture.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "engine/Scenes.h"
#include "engine/SoftwareKeyboard.h"
#include "support/UiProbe.h"
#include "title_home/home/HomePanels.h"
#include "title_home/home/MainMenu.h"
#include "title_home/title/Title.h"
#include "title_home/TitleHomeComponents.h"
#include "title_home/title/TitleUserTakeOver.h"
#include "ui/MenuButton.h"

namespace apptest {

class HomePanelFixture : public ClientFlowFixture {
protected:
    void SetUp() override {
        ClientFlowFixture::SetUp();
        if (HasFatalFailure()) return;
        qeltest::UiProbe::Install();
        Qel::HomePanelMakers::Get() = {};
        Qel::InstallHomePanels();
    }
    void TearDown() override {
        Qel::HomePanelMakers::Get() = {};
        ClientFlowFixture::TearDown();
    }
    Qel::MainMenu* Root() { return eng::Scenes::ActiveRoot<Qel::MainMenu>(); }
    bool OnMine() {
        return Root() && Root()->GetState() == Qel::MainMenu::Status::Waiting &&
               Root()->GetMenuType() == Qel::MainMenu::MenuType::Mine;
    }
    int Sent(const std::string& path) {
        auto p = server->Paths();
        return static_cast<int>(std::count(p.begin(), p.end(), path));
    }
    // The JSON bodies posted to path, in order.
    std::vector<std::string> Bodies(const std::string& path) {
        std::vector<std::string> out;
        // A dropped request's body was never read: it is logged without one.
        for (auto& r : server->Requests())
            if (r["path"] == path && r["json"].is_string())
                out.push_back(r["json"].get<std::string>());
        return out;
    }
    static std::string Text(TextID id) {
        return Qel::PuzzleTextResource::Instance()->Get(static_cast<int>(id));
    }
    // Registers, then seeds the account with state (made once the session exists).
    ::testing::AssertionResult ReachHome(const std::function<nlohmann::json()>& state) {
        (void)h.LoadScene(Qel::MainMenu::kSceneName);
        if (auto r = Await([&] { return Sent("home_data") >= 1; }, "registered"); !r) return r;
        server->Control("POST", "account",
                        {{"status", {{"maintutorial", "19"}}}, {"state", state()}});
        Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
        return Await([&] { return OnMine(); }, "home waiting");
    }

    // --- The title screen and its takeover ---

    using TakeOverPage = Qel::TitleUserTakeOver::State;
    Qel::Title* TitleRoot() { return eng::Scenes::ActiveRoot<Qel::Title>(); }
    Qel::TitleUserTakeOver* TakeOverPanel() {
        return TitleRoot() ? TitleRoot()->TakeOverPanel() : nullptr;
    }
    static bool DialogShown() {
        auto* view = Qel::API::View::ApiView::Instance();
        return view && view->Dialog() && view->Dialog()->IsShown();
    }
    // A device with an account of its own, on its title screen.
    ::testing::AssertionResult ReachTitle() {
        (void)h.LoadScene(Qel::MainMenu::kSceneName);
        if (auto r = Await([&] { return Sent("home_data") >= 1; }, "registered"); !r) return r;
        // Past the tutorial, so the title asks no tutorial question.
        server->Control("POST", "account",
                        {{"uid", Qel::GlobalVariable::Instance()->GetPlayerGUID()},
                         {"status", {{"maintutorial", "19"}}}});
        return TitleAgain();
    }
    // A folder whose account came from the home's own start has not seen the terms: their
    // decide button, once they wait for it.
    void PassTerms() {
        if (TitleRoot() && TitleRoot()->GetState() == Qel::Title::State::TermsOfService &&
            TitleRoot()->GetTermsType() == Qel::Title::TeamsOfServiceType::Wait)
            (void)h.Tap(std::string(kTakeOverOver) + "TermsOfService/DecideBtn");
    }
    ::testing::AssertionResult TitleAgain() {
        (void)h.LoadScene(Qel::Title::kSceneName);
        return Await(
                   [&] {
                       auto* button =
                           h.Find(std::string(kTakeOverOver) + "TitleSprite/TakeOverBtn");
                       auto* menu = button ? button->GetComponent<Qel::MenuButton>() : nullptr;
                       PassTerms();
                       return TitleRoot() &&
                              TitleRoot()->GetState() == Qel::Title::State::TitleWait &&
                              Qel::FadeTask::Instance()->isShow() && menu && menu->IsEnableTouch();
                   },
                   "title screen")
               << " title " << (TitleRoot() ? static_cast<int>(TitleRoot()->GetState()) : -1)
               << " dialog " << DialogShown() << " last "
               << (server->Paths().empty() ? "" : server->Paths().back());
    }
    // Retry on the error dialog once it has come up.
    ::testing::AssertionResult Retry() {
        auto* view = Qel::API::View::ApiView::Instance();
        if (auto r =
                Await([&] { return DialogShown() && !view->Dialog()->IsFading(); }, "dialog up");
            !r)
            return r;
        if (auto r = h.TapErrorDialog("リトライ"); !r) return r;
        h.Step(2);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult TakeOverSettled(TakeOverPage page) {
        return Await(
            [&] { return TakeOverPanel()->GetState() == page && !TakeOverPanel()->IsFading(); },
            "page " + std::to_string(static_cast<int>(page)));
    }
    // The takeover opened from the title screen, on its entry page.
    ::testing::AssertionResult OpenTakeOver() {
        if (auto r = h.Tap(std::string(kTakeOverOver) + "TitleSprite/TakeOverBtn"); !r) return r;
        if (auto r = TakeOverSettled(TakeOverPage::StoneCheck); !r) return r;
        TakeOverPanel()->Button("StoneCheckPanel/Button")->OnClick();
        return TakeOverSettled(TakeOverPage::Password);
    }
    // Types text into one of the takeover's fields through the software keyboard.
    void TypeTakeOver(const char* field, const std::string& text) {
        // A touch, as a player gives it: a page out of view must not take it.
        ASSERT_TRUE(h.Tap(std::string(kTakeOverOver) + "TitleUserTakeOver/" + field));
        eng::SoftwareKeyboard* keyboard = eng::SoftwareKeyboard::Current();
        ASSERT_NE(keyboard, nullptr);
        EXPECT_EQ(keyboard->GetOptions().type, eng::KeyboardType::ASCIICapable);
        EXPECT_EQ(keyboard->GetOptions().secure, std::string(field) == "PasswordPanel/PasswordBtn");
        keyboard->SetText(text);
        keyboard->Submit();
        h.Step(2);
    }

private:
    static constexpr const char* kTakeOverOver = "OverUIRoot/Camera/";
};

}  // namespace apptest
