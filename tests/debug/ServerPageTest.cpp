// The debug menu's server page: the override switched on stores both keys in the form the
// configuration reads back, switched off deletes them; addresses that would break that form
// or the client's scheme rule are refused with nothing stored; the button's texts follow.
#include <gtest/gtest.h>

#include <string>

#include "core/savedata/AppConfig.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/ServerClass.h"
#include "debug/ServerPageView.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/DebugControls.h"
#include "engine/ui/Label.h"
#include "support/EngineHarness.h"

namespace {

using namespace Qel::DebugMenu;
using Qel::LocalStorage;
using Qel::LocalStorageKeys;

// Drives the server page's view on its own, with bare widgets instead of a loaded scene. Each test
// builds a page, writes values into its widgets, presses the button through OnButton and then
// reads three results: the two texts, the polled message and the keys in LocalStorage. The stored
// keys outlive the page that wrote them, which is how a second page and a restarted AppConfig can
// be checked against the first page's press.
template <class T>
T* Make(const char* name) {
    return eng::GameObject::Create(name)->AddComponent<T>();
}

// The harness is a member, so gtest builds a new one before each test's SetUp and destroys it
// after TearDown.
class ServerPageTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Resources::SetContentRoot(QEL_SOURCE_CONTENT_DIR); }
    // All widgets are assigned before Init, because Init fills the two lists and sets the texts
    // that the tests read straight after this call.
    ServerPageView* MakePage() {
        auto* page = Make<ServerPageView>("Server");
        page->_serverTypeDropdown = Make<eng::ui::PopupList>("Type");
        page->_assetBundleCsvLoadTypeDropdown = Make<eng::ui::PopupList>("Load");
        page->_serverUrlInputField = Make<eng::ui::TextInput>("Api");
        page->_assetServerUrlInputField = Make<eng::ui::TextInput>("Asset");
        page->_errorCodeInputField = Make<eng::ui::TextInput>("Code");
        page->_buttonText = Make<eng::ui::Label>("ButtonText");
        page->_enableText = Make<eng::ui::Label>("Enabled");
        page->Init();
        return page;
    }
    // Joins both texts so one comparison covers them: "反映|" is the page with the override off,
    // "キャンセル|反映中" with it on.
    static std::string Texts(const ServerPageView* page) {
        return page->_buttonText->Text() + "|" + page->_enableText->Text();
    }
    // Either key counts as stored, so a false result means that both are gone.
    static bool Stored() {
        return LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetDebugMenuAppConfigKey()) ||
               LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetDebugMenuAppConfigSettingKey());
    }
    qeltest::EngineHarness h;
};

TEST_F(ServerPageTest, SwitchingOnStoresWhatTheNextStartReadsAndOffDeletesIt) {
    ServerPageView* page = MakePage();
    EXPECT_EQ(page->_serverTypeDropdown->items.size(), 16u);
    EXPECT_EQ(page->_serverTypeDropdown->items[14], "FreeInput");
    EXPECT_EQ(page->_assetBundleCsvLoadTypeDropdown->items,
              (std::vector<std::string>{"StreamingAssets", "Online"}));
    EXPECT_EQ(page->_errorCodeInputField->Value(), ServerPageView::kErrorCodeHint);
    EXPECT_EQ(Texts(page), "反映|");

    page->_serverTypeDropdown->SetValue("FreeInput");
    page->_serverUrlInputField->SetValue("http://127.0.0.1:18080/api/");
    page->_assetServerUrlInputField->SetValue("https://assets.example/asset/");
    page->_assetBundleCsvLoadTypeDropdown->SetValue("Online");
    page->OnButton();
    EXPECT_EQ(Texts(page), "キャンセル|反映中");
    EXPECT_EQ(ResultTextPresenter::Poll(), std::string(ServerChangeController::kSet));
    EXPECT_EQ(LocalStorage::GetPlayerPrefsInt(LocalStorageKeys::GetDebugMenuAppConfigKey()), 1);
    // The fields are the type's place in its list (FreeInput is item 14), the two addresses, and
    // the load type's place (Online is item 1). Commas separate them, so an address holding one
    // would shift the fields after it.
    EXPECT_EQ(LocalStorage::GetPlayerPrefs(LocalStorageKeys::GetDebugMenuAppConfigSettingKey()),
              "14,http://127.0.0.1:18080/api/,https://assets.example/asset/,1");

    // The next start reads it back and the free-input addresses take over.
    Qel::AppConfig::ResetEntity();
    Qel::AppConfig::Initialize();
    EXPECT_EQ(Qel::AppConfig::Entity()->GetFreeInputServerUrl(), "http://127.0.0.1:18080/api/");
    EXPECT_EQ(Qel::ServerClass::SERVER_URL(), "http://127.0.0.1:18080/api/");
    EXPECT_EQ(Qel::ServerClass::ASSET_SERVER_URL(), "https://assets.example/asset/");
    EXPECT_EQ(Texts(MakePage()), "キャンセル|反映中") << "a page opened with the override stored";

    // The first page is pressed again here. Its button now cancels, because its earlier press
    // switched the override on.
    page->OnButton();
    EXPECT_EQ(Texts(page), "反映|");
    EXPECT_FALSE(Stored());
    EXPECT_EQ(ResultTextPresenter::Poll(), std::string(ServerChangeController::kDeleted));
    // Switching off with nothing stored still says so.
    ServerChangeController::DeleteAppConfigServerInfo();
    EXPECT_EQ(ResultTextPresenter::Poll(), std::string(ServerChangeController::kDeleted));
}

TEST_F(ServerPageTest, AddressesThatWouldBreakTheStoredFormOrTheSchemeRuleAreRefused) {
    struct Row {
        const char* api;
        const char* asset;
    };
    // Each row has one bad address beside a good one, so a refusal can be traced to that field
    // alone.
    const Row rows[] = {
        {"", "https://a.example/asset/"},
        {"https://a.example/api/,x", "https://a.example/asset/"},
        {"https://a.example/api/", "https://a.example/as,set/"},
        {"http://example.com/api/", "https://a.example/asset/"},  // http only to this machine
        {"ftp://127.0.0.1/api/", "https://a.example/asset/"},
    };
    // One page serves all the rows. A refusal leaves the override off, so the next OnButton is
    // again an attempt to switch it on and not a cancel.
    ServerPageView* page = MakePage();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.api + std::string(" ") + row.asset);
        page->_serverUrlInputField->SetValue(row.api);
        page->_assetServerUrlInputField->SetValue(row.asset);
        page->OnButton();
        EXPECT_FALSE(Stored());
        EXPECT_EQ(Texts(page), "反映|");
        EXPECT_EQ(ResultTextPresenter::Poll(), std::string(ServerChangeController::kRefused));
    }
}

}  // namespace
