/*
 * Lets a tester replace the server settings and call up the error dialog for a typed code. The
 * page fills its controls from AppConfig, and its main button switches the override on or off
 * through ServerChangeController, which checks the input, writes it to local storage and reports
 * on the result line. One flag, read from storage in Init and updated by OnButton, decides both
 * what the button does next and what the page shows.
 */
#include "debug/ServerPageView.h"

#ifdef QEL_DEBUG_TOOLS

#include "api/view/ApiView.h"
#include "core/savedata/AppConfig.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/ServerTypes.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/DebugControls.h"
#include "engine/ui/Label.h"
#include "platform/Url.h"

namespace Qel::DebugMenu {

void RegisterServerPageComponents() {
    eng::ComponentRegistry::Register<ServerPageView>("DebugMenu.ServerPageView");
}

// --- ServerChangeController ------------------------------------------------------------------

bool ServerChangeController::IsAcceptedUrl(const std::string& url) {
    return !url.empty() && url.find(',') == std::string::npos && platform::Url::IsAllowed(url);
}

// Both addresses are tested before anything changes, so a refusal leaves configuration and storage
// as they were. They must pass for every server type, not just the free-input one.
bool ServerChangeController::SetAppConfigServerInfo(int serverType, const std::string& serverUrl,
                                                    const std::string& assetServerUrl,
                                                    int csvLoadType) {
    if (!IsAcceptedUrl(serverUrl) || !IsAcceptedUrl(assetServerUrl)) {
        ResultTextPresenter::SetResultText(kRefused);
        return false;
    }
    // Without a configuration object the override is still stored below; only the running values
    // are left alone.
    if (AppConfig* cfg = AppConfig::Entity()) {
        cfg->SetServerType(serverType);
        cfg->SetFreeInputServerUrl(serverUrl);
        cfg->SetFreeInputAssetServerUrl(assetServerUrl);
        // Only 1 means Online and any other number becomes Local, while the stored text keeps the
        // number as given.
        cfg->SetCsvLoadType(csvLoadType == 1 ? AppConfigLoadType::Online : AppConfigLoadType::Local);
    }
    // Both keys in one write: a kill between them never leaves the switch without its text.
    platform::PreferenceStore::Batch batch;
    // Type 2 with addresses A and B and load type 1 is stored as "2,A,B,1". The other key holds 1
    // as the switch that Init looks for.
    batch.SetInt(LocalStorageKeys::GetDebugMenuAppConfigKey(), 1)
        .SetText(LocalStorageKeys::GetDebugMenuAppConfigSettingKey(),
                 std::to_string(serverType) + "," + serverUrl + "," + assetServerUrl + "," +
                     std::to_string(csvLoadType));
    LocalStorage::CommitPlayerPrefs(batch);
    ResultTextPresenter::SetResultText(kSet);
    return true;
}

// Removes the switch and its text in one write. The AppConfig object is not touched, so the
// running values stay until the restart that the message asks for.
void ServerChangeController::DeleteAppConfigServerInfo() {
    platform::PreferenceStore::Batch batch;
    batch.Delete(LocalStorageKeys::GetDebugMenuAppConfigKey())
        .Delete(LocalStorageKeys::GetDebugMenuAppConfigSettingKey());
    LocalStorage::CommitPlayerPrefs(batch);
    ResultTextPresenter::SetResultText(kDeleted);
}

// --- ServerPageView ----------------------------------------------------------------------------

std::vector<std::string> ServerPageView::ServerTypeNames() {
// Turns each name in the server type list into a string followed by a comma, which makes the list
// an initializer; the value is ignored. The position in the dropdown is later used as the type
// number, so the order matters.
#define QEL_SERVER_TYPE_NAME(name, value) #name,
    std::vector<std::string> names{QEL_SERVER_TYPES(QEL_SERVER_TYPE_NAME)};
#undef QEL_SERVER_TYPE_NAME
    // These two are added by hand after the listed types, so their numbers follow on from the last
    // of those.
    names.emplace_back("FreeInput");
    names.emplace_back("Auto");
    return names;
}

// Position 1 must stay "Online", as SetAppConfigServerInfo compares the chosen index with 1.
std::vector<std::string> ServerPageView::LoadTypeNames() { return {"StreamingAssets", "Online"}; }

void ServerPageView::Init() {
    const AppConfig* cfg = AppConfig::Entity();
    auto fill = [](eng::ui::PopupList* list, std::vector<std::string> items, int chosen) {
        if (!list) return;
        list->items = std::move(items);
        // A number outside the list falls back to the first entry: 7 in a list of two selects
        // entry 0. The list must not be empty, which holds for both callers.
        const size_t at = chosen >= 0 && static_cast<size_t>(chosen) < list->items.size()
                              ? static_cast<size_t>(chosen)
                              : 0;
        list->SetValue(list->items[at]);
    };
    fill(_serverTypeDropdown.Get(), ServerTypeNames(), cfg ? cfg->GetServerType() : 0);
    // Without a configuration the load type starts at 1, "Online", while the server type starts at
    // its first entry.
    fill(_assetBundleCsvLoadTypeDropdown.Get(), LoadTypeNames(),
         cfg ? static_cast<int>(cfg->GetCsvLoadType()) : 1);
    if (auto* f = _serverUrlInputField.Get()) f->SetValue(cfg ? cfg->GetFreeInputServerUrl() : "");
    if (auto* f = _assetServerUrlInputField.Get())
        f->SetValue(cfg ? cfg->GetFreeInputAssetServerUrl() : "");
    if (auto* b = _button.Get()) b->onClick.Set([this] { OnButton(); });
    // On only if the key exists and holds 1, the value SetAppConfigServerInfo writes. It must be
    // read before UpdateTexts, which picks the captions from it.
    _isDebugMenuServerUrlEnable =
        LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetDebugMenuAppConfigKey()) &&
        LocalStorage::GetPlayerPrefsInt(LocalStorageKeys::GetDebugMenuAppConfigKey()) == 1;
    UpdateTexts();
    if (auto* f = _errorCodeInputField.Get()) f->SetValue(kErrorCodeHint);
    if (auto* b = _errorDialogDisplayButton.Get())
        b->onClick.Set([this] { OnErrorDialogDisplayButton(); });
}

void ServerPageView::UpdateTexts() {
    // The button names what the next press does, cancel or apply, while the other label tells
    // whether the override is on.
    if (auto* l = _buttonText.Get()) l->SetText(_isDebugMenuServerUrlEnable ? "キャンセル" : "反映");
    if (auto* l = _enableText.Get()) l->SetText(_isDebugMenuServerUrlEnable ? "反映中" : "");
}

// A toggle: with the override on, a press removes it and the input fields are not read.
void ServerPageView::OnButton() {
    if (_isDebugMenuServerUrlEnable) {
        ServerChangeController::DeleteAppConfigServerInfo();
        _isDebugMenuServerUrlEnable = false;
    } else {
        // A field that is not there gives an empty string, which IsAcceptedUrl refuses, so nothing
        // is stored.
        const std::string api = _serverUrlInputField ? _serverUrlInputField.Get()->Value() : "";
        const std::string asset =
            _assetServerUrlInputField ? _assetServerUrlInputField.Get()->Value() : "";
        // Takes the returned result instead of plain true, so after a refusal the button still
        // offers to apply.
        _isDebugMenuServerUrlEnable = ServerChangeController::SetAppConfigServerInfo(
            ChosenIndex(_serverTypeDropdown.Get()), api, asset,
            ChosenIndex(_assetBundleCsvLoadTypeDropdown.Get()));
    }
    UpdateTexts();
}

void ServerPageView::OnErrorDialogDisplayButton() {
    // The code goes on as typed, without a check here. With no ApiView instance the press does
    // nothing.
    if (auto* view = API::View::ApiView::Instance())
        view->DisplayApiErrorDialogByErrorCode(
            _errorCodeInputField ? _errorCodeInputField.Get()->Value() : std::string(), nullptr,
            nullptr, nullptr);
}

// Ties each control to its member under the member's name without the leading underscore. Init and
// UpdateTexts test every reference before use, so a control left unset is skipped.
void ServerPageView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("serverTypeDropdown", &ServerPageView::_serverTypeDropdown);
    t.Ref("assetBundleCsvLoadTypeDropdown", &ServerPageView::_assetBundleCsvLoadTypeDropdown);
    t.Ref("serverUrlInputField", &ServerPageView::_serverUrlInputField);
    t.Ref("assetServerUrlInputField", &ServerPageView::_assetServerUrlInputField);
    t.Ref("errorCodeInputField", &ServerPageView::_errorCodeInputField);
    t.Ref("button", &ServerPageView::_button);
    t.Ref("errorDialogDisplayButton", &ServerPageView::_errorDialogDisplayButton);
    t.Ref("buttonText", &ServerPageView::_buttonText);
    t.Ref("enableText", &ServerPageView::_enableText);
}

}  // namespace Qel::DebugMenu

#endif
