// The build's configuration asset (content/config/AppConfig.json): the configured server
// type and free-input addresses of the debug server page, where the master tables come from,
// and the asset-version rule. The debug menu's server override is applied only in builds
// with the debug tools; of it only the CSV load type changes where anything goes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "api/packing/JsonMapper.h"
#include "core/savedata/ServerTypes.h"

namespace Qel {

enum class AppConfigServerType : int32_t {
    QEL_SERVER_TYPES(QEL_SERVER_TYPE_ENUMERATOR) FreeInput = 14,
    Auto = 15,
};
enum class AppConfigLoadType : int32_t { Local = 0, Online = 1 };

class AppConfig {
public:
    int32_t SERVER_TYPE = 0;
    std::string SERVER_URL = "https://dev.qel.invalid/api/";
    std::string ASSET_SERVER_URL = "https://dev-asset.qel.invalid/asset/";
    int32_t CSV_LOAD_TYPE = static_cast<int32_t>(AppConfigLoadType::Online);
    bool IS_USE_TIME_FOR_ASSET_VERSION = false;

    static constexpr auto Fields = std::tuple{
        Field("SERVER_TYPE", &AppConfig::SERVER_TYPE),
        Field("SERVER_URL", &AppConfig::SERVER_URL),
        Field("ASSET_SERVER_URL", &AppConfig::ASSET_SERVER_URL),
        Field("CSV_LOAD_TYPE", &AppConfig::CSV_LOAD_TYPE),
        Field("IS_USE_TIME_FOR_ASSET_VERSION", &AppConfig::IS_USE_TIME_FOR_ASSET_VERSION),
    };

    // Loaded on first access; null (with an error line) when the asset is missing or damaged.
    static AppConfig* Entity();
    static void ResetEntity();  // tests

    // At start: the debug override of the server page, when one is stored (debug builds).
    static void Initialize();
    // Whether Initialize reads the stored override at all (what --list-exposed reports).
    static constexpr bool ReadsServerOverride() {
#if defined(QEL_DEBUG_TOOLS)
        return true;
#else
        return false;
#endif
    }
    // Applies one override text "type,api,asset,csvLoadType"; false (logged, nothing
    // changed) unless it has four non-empty parts with integers first and last.
    bool ApplyOverride(const std::string& text);

    int GetServerType() const { return SERVER_TYPE; }
    void SetServerType(int type) { SERVER_TYPE = type; }
    const std::string& GetFreeInputServerUrl() const { return SERVER_URL; }
    void SetFreeInputServerUrl(const std::string& v) { SERVER_URL = v; }
    const std::string& GetFreeInputAssetServerUrl() const { return ASSET_SERVER_URL; }
    void SetFreeInputAssetServerUrl(const std::string& v) { ASSET_SERVER_URL = v; }
    AppConfigLoadType GetCsvLoadType() const {
        return CSV_LOAD_TYPE == 1 ? AppConfigLoadType::Online : AppConfigLoadType::Local;
    }
    void SetCsvLoadType(AppConfigLoadType t) { CSV_LOAD_TYPE = static_cast<int32_t>(t); }
    bool IsUseTimeForAssetVersion() const { return IS_USE_TIME_FOR_ASSET_VERSION; }
    void SetUseTimeForAssetVersion(bool v) { IS_USE_TIME_FOR_ASSET_VERSION = v; }
};

}  // namespace Qel
