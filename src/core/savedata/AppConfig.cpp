/*
 * Loads the configuration asset into one shared object and, in builds with the debug tools, lays a
 * stored override over it. Entity does the loading and remembers the attempt, whatever its result.
 * Initialize reads the switch and the override text from local storage, lets ApplyOverride change
 * the object, and passes the addresses on for the free-input type.
 */
#include "core/savedata/AppConfig.h"

#include <memory>
#include <vector>

#include "api/records/RecordNumbers.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "core/savedata/ServerClass.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Resources.h"

namespace Qel {
namespace {

struct ConfigState {
    std::unique_ptr<AppConfig> entity;
    bool tried = false;
};

ConfigState& S() {
    static ConfigState s;
    return s;
}

}  // namespace

AppConfig* AppConfig::Entity() {
    ConfigState& s = S();
    if (!s.tried) {
        // Marked before the read, so a missing or damaged asset is reported once and not read
        // again until ResetEntity.
        s.tried = true;
        auto text = eng::Resources::ReadText("config/AppConfig.json");
        if (!text) {
            eng::Log::Error("AppConfig: config/AppConfig.json is missing");
        } else if (auto cfg = JsonMapper::ToObject<AppConfig>(*text)) {
            s.entity = std::make_unique<AppConfig>(std::move(cfg).value());
        } else {
            eng::Log::Error("AppConfig: config/AppConfig.json is damaged: " + cfg.error());
        }
    }
    return s.entity.get();
}

void AppConfig::ResetEntity() {
    S().entity.reset();
    S().tried = false;
}

namespace {
// Registers the reset during static initialisation; after a process reset the next Entity call
// loads the asset afresh.
[[maybe_unused]] const bool kAppConfigReset =
    eng::AddProcessReset("AppConfig", [] { AppConfig::ResetEntity(); });
}  // namespace

void AppConfig::Initialize() {
#if defined(QEL_DEBUG_TOOLS)
    // The override counts only if the switch is stored and equal to 1.
    if (!LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetDebugMenuAppConfigKey()) ||
        LocalStorage::GetPlayerPrefsInt(LocalStorageKeys::GetDebugMenuAppConfigKey()) != 1) {
        return;
    }
    AppConfig* cfg = Entity();
    if (!cfg) return;
    eng::Log::Info("サーバー情報の上書きを行います。");
    if (!cfg->ApplyOverride(
            LocalStorage::GetPlayerPrefs(LocalStorageKeys::GetDebugMenuAppConfigSettingKey())))
        return;
    // The free-input addresses take the place of the configured server's; each must be
    // https, or http to this machine, or the configured one stays.
    if (cfg->SERVER_TYPE == static_cast<int32_t>(AppConfigServerType::FreeInput)) {
        OverwriteSeverInfo::SetServerUrl(cfg->SERVER_URL);
        OverwriteSeverInfo::SetAssetServerUrl(cfg->ASSET_SERVER_URL);
    }
#endif
}

bool AppConfig::ApplyOverride(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits at commas and drops empty pieces: "14,a,b,1" gives four parts, while "14,a,,1" gives
    // three and is refused below.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > start) parts.push_back(text.substr(start, end - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The count is checked before parts[0] and parts[3] are touched, as a short text may have
    // neither.
    const auto type = parts.size() == 4 ? API::ParseStrictLong(parts[0]) : std::nullopt;
    const auto load = parts.size() == 4 ? API::ParseStrictLong(parts[3]) : std::nullopt;
    // Values outside 32 bits are refused here, because the casts below could not keep them.
    if (!type || !load || *type < INT32_MIN || *type > INT32_MAX || *load < INT32_MIN ||
        *load > INT32_MAX) {
        eng::Log::Warning(
            "AppConfig: the stored server override is not type,api,asset,load; ignored");
        return false;
    }
    SERVER_TYPE = static_cast<int32_t>(*type);
    SERVER_URL = parts[1];
    ASSET_SERVER_URL = parts[2];
    CSV_LOAD_TYPE = static_cast<int32_t>(*load);
    return true;
}

}  // namespace Qel
