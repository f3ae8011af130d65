// The home with its real panels against the local game server: a player past the tutorial
// whose account state a test seeds, brought to the mine.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "app/ClientFlowFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Scenes.h"
#include "support/UiProbe.h"
#include "title_home/HomePanels.h"
#include "title_home/MainMenu.h"
#include "title_home/TitleHomeComponents.h"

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
    // Registers, then seeds the account with state (made once the session exists).
    ::testing::AssertionResult ReachHome(const std::function<nlohmann::json()>& state) {
        (void)h.LoadScene(Qel::MainMenu::kSceneName);
        if (auto r = Await([&] { return Sent("home_data") >= 1; }, "registered"); !r) return r;
        server->Control("POST", "account",
                        {{"status", {{"maintutorial", "19"}}}, {"state", state()}});
        Qel::GlobalVariable::Instance()->IsShowInfoView() = true;
        return Await([&] { return OnMine(); }, "home waiting");
    }
};

}  // namespace apptest
