// The client's server configuration: the environments of the server list (labels, API and
// asset base addresses, the request cipher's key and IV) read from config/servers.json, the
// run-time override of the base addresses by the version check, and the getters the request
// layer and the bundle loader read. No address or key lives in code, and none is logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/packing/PayloadCipher.h"
#include "core/savedata/ServerTypes.h"
#include "platform/Bytes.h"
#include "platform/ServerList.h"

namespace Qel::Plugins {

class ServerClass {
public:
    enum class ServerType : int { QEL_SERVER_TYPES(QEL_SERVER_TYPE_ENUMERATOR) };

    ServerClass() = delete;

    // The list in force: set at start from the flags and environment; a run that sets none
    // reads the built-in config/servers.json on first use (an unreadable list is logged and
    // leaves an empty entry, so requests fail cleanly instead of going anywhere).
    static void SetServerList(platform::ServerList list);
    static void ResetServerList();  // tests
    static const platform::ServerList* List();

    // The type number of the entry in force (what the preference keys embed).
    static int GetServerType();
    // Without argument: the entry in force. With one: the list's first entry of that type.
    static std::string GetServerUrl();
    static std::string GetServerUrl(ServerType type);
    static std::string GetAssetServerUrl();
    static std::string GetAssetServerUrl(ServerType type);
    static std::string GetAcsessPoints();
    static std::string GetAcsessPoints(ServerType type);
    static platform::Bytes GetEncryptKey();
    static platform::Bytes GetEncryptKey(ServerType type);
    static platform::Bytes GetEncryptIv();
    static platform::Bytes GetEncryptIv(ServerType type);
    // The key and IV of the entry in force, as the cipher helpers take them.
    static CipherKey GetCipherKey();
    // The label of the first entry whose API address is serverUrl, "未登録環境" when none.
    static std::string GetSearchAcsessPoints(std::string_view serverUrl);
    // The push service's sender ids; the stand-in push service needs none.
    static std::vector<std::string> SENDER_IDS() { return {}; }

private:
    static const platform::ServerEntry& Selected();
    static const platform::ServerEntry* ByType(ServerType type);
};

}  // namespace Qel::Plugins

namespace Qel {

// The base addresses that the version check names. Only https:// addresses, or plain http://
// to this machine (the local server), are taken: any other answer keeps the configured
// address, so a server reply cannot send the GUID and session elsewhere in clear.
class OverwriteSeverInfo {
public:
    OverwriteSeverInfo() = delete;
    // False (with a log line) when the address was refused; an empty text clears nothing.
    static bool SetServerUrl(std::string_view url);
    static bool SetAssetServerUrl(std::string_view url);
    static bool IsExistServerUrl() { return !serverUrl_.empty(); }
    static bool IsExistAssetServerUrl() { return !assetServerUrl_.empty(); }
    static const std::string& GetServerUrl() { return serverUrl_; }
    static const std::string& GetAssetServerUrl() { return assetServerUrl_; }
    static void Reset();  // tests

private:
    static inline std::string serverUrl_;
    static inline std::string assetServerUrl_;
};

class ServerClass {
public:
    ServerClass() = delete;
    // The override when the version check gave one, else the entry in force.
    static std::string SERVER_URL();
    static std::string ASSET_SERVER_URL();
    static std::string ACSESS_POINT() { return Plugins::ServerClass::GetAcsessPoints(); }
    static std::vector<std::string> SENDER_IDS() { return Plugins::ServerClass::SENDER_IDS(); }
};

}  // namespace Qel
