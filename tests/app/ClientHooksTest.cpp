// The hook registries say which of their slots nothing has installed, and the client's own
// start-up installs every one of them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "api/ApiHooks.h"
#include "app/ClientOptions.h"
#include "app/ClientServices.h"
#include "app/StandaloneStartupChain.h"
#include "core/CoreHooks.h"
#include "core/assets/TextureLoadManager.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "domain/DomainHooks.h"
#include "masterdata/EventCsvLoad.h"
#include "masterdata/MasterCsvCoreHooks.h"
#include "title_home/home/HomePanels.h"
#include "ui/PickBuyDialogHook.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These registries are reached through static calls, so whatever one test installs stays for the
// next test in the same process. Each is emptied through the call it offers: Reset, Uninstall, or
// assignment of an empty value.
void ResetHooks() {
    Qel::CoreHooks::Reset();
    Qel::API::ApiHooks::Reset();
    Qel::StandaloneStartupHooks::Reset();
    Qel::Domain::DomainHooks::Uninstall();
    Qel::Data::Master::Csv::MasterCsvCoreHooks::Uninstall();
    Qel::TextureLoadManager::Hooks() = {};
}

// The hooks are cleared on both sides of a test: before, because earlier code in the process may
// have filled slots, and after, so that nothing installed here outlives the test. TearDown also
// clears state kept outside the hook registries.
class ClientHooks : public ::testing::Test {
protected:
    void SetUp() override { ResetHooks(); }
    void TearDown() override {
        ResetHooks();
        Qel::Domain::Core::EventCsvLoad::SetCurrentEventKinds(nullptr);
        Qel::AppLogManager::SetSink(nullptr);
        Qel::LocalStorage::SetStore(nullptr);
        Qel::Plugins::ServerClass::ResetServerList();
        // Removed last, once the store and the log sink have been dropped. A test that never
        // created the directory is fine, as remove_all on a missing path is no error.
        std::filesystem::remove_all(dataDir_);
    }
    // Named after the running test, so two tests of this fixture never share stored data.
    const std::filesystem::path dataDir_ =
        std::filesystem::path(QEL_TEST_BINARY_DIR) / "client-hooks" /
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(ClientHooks, VerifyNamesTheSlotsNothingInstalled) {
    // One slot is filled so that the list below also proves an installed slot is left out;
    // ElementsAre fixes the order and refuses extra names.
    Qel::CoreHooks::Get().displaySnackBar = [](Qel::SnackBarId) {};
    EXPECT_THAT(Qel::CoreHooks::Verify(),
                ElementsAre("CoreHooks.isRequestInFlight", "CoreHooks.displayApiErrorDialog",
                            "CoreHooks.isMenuButtonTouchEnabled", "CoreHooks.isEndMainTutorial"));
    // The request layer's defaults reach the core.
    EXPECT_THAT(Qel::API::ApiHooks::Verify(), ::testing::IsEmpty());
    EXPECT_THAT(Qel::App::VerifyClientHooks(),
                ::testing::Contains("DomainHooks.saveDataMonsterMaster"));
}

TEST_F(ClientHooks, TheClientsInstallationLeavesNoSlotEmpty) {
    Qel::App::ClientOptions options;
    options.headless = true;
    options.dataDir = dataDir_;
    std::filesystem::create_directories(dataDir_);
    ASSERT_TRUE(Qel::App::InstallClientServices(options));
    Qel::App::InstallStandaloneStartupHooks();
    // Read only after both installations, as the check is on what they leave between them.
    EXPECT_THAT(Qel::App::VerifyClientHooks(), IsEmpty());
    // The shop's makers: the home's panel and the pick purchase every scene opens.
    EXPECT_TRUE(Qel::IsPickBuyDialogInstalled());
    EXPECT_TRUE(static_cast<bool>(Qel::HomePanelMakers::Get().shop));
}

}  // namespace
