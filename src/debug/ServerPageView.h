// The debug menu's server page (debug builds only): stores or removes the server override
// that the configuration reads at the next start, and shows the error dialog of any code.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <string>
#include <vector>

#include "debug/DebugMenu.h"
#include "engine/ui/Controls.h"

namespace eng::ui {
class PopupList;
class TextInput;
}  // namespace eng::ui

namespace Qel::DebugMenu {

struct ServerChangeController {
    static constexpr const char* kSet =
        "サーバーの設定を反映しました。\n反映中は設定が上書きされます。\nアプリを再起動してください。";
    static constexpr const char* kDeleted = "設定の上書きが解除されました\nアプリを再起動してください。";
    // The stored text is split at ",", so an address holding one (or an empty one) would
    // shift the fields; addresses follow the client's scheme rule.
    static constexpr const char* kRefused =
        "アドレスが正しくありません。https:// か、この端末への http:// を入力してください。";

    // False (nothing stored, the refusal on the result line) for an address it refuses.
    static bool SetAppConfigServerInfo(int serverType, const std::string& serverUrl,
                                       const std::string& assetServerUrl, int csvLoadType);
    static void DeleteAppConfigServerInfo();
    static bool IsAcceptedUrl(const std::string& url);
};

class ServerPageView : public PageViewBase {
public:
    static constexpr const char* kErrorCodeHint = "エラーコードを入力してください";

    eng::Ref<eng::ui::PopupList> _serverTypeDropdown, _assetBundleCsvLoadTypeDropdown;
    eng::Ref<eng::ui::TextInput> _serverUrlInputField, _assetServerUrlInputField,
        _errorCodeInputField;
    eng::Ref<eng::ui::Button> _button, _errorDialogDisplayButton;
    eng::Ref<eng::ui::Label> _buttonText, _enableText;

    // The list entries: the configuration's server types and load types, in value order.
    static std::vector<std::string> ServerTypeNames();
    static std::vector<std::string> LoadTypeNames();

    void SetPageName() override { TitleName = "サーバー情報"; }
    void Init() override;
    void OnButton();
    void OnErrorDialogDisplayButton();
    bool IsDebugMenuServerUrlEnable() const { return _isDebugMenuServerUrlEnable; }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void UpdateTexts();
    bool _isDebugMenuServerUrlEnable = false;
};

void RegisterServerPageComponents();

}  // namespace Qel::DebugMenu

#endif
