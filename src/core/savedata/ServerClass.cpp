/*
 * Answers which server the client talks to and with which cipher key. One process-wide State holds
 * the server list, loaded on first use by List(); the Plugins getters read the selected entry or
 * the first one of a given type. Addresses accepted from the version check are kept apart from the
 * list, in OverwriteSeverInfo. Only SERVER_URL() and ASSET_SERVER_URL() combine the two, so code
 * that calls the Plugins getters directly does not see an override.
 */
#include "core/savedata/ServerClass.h"

#include <memory>

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "platform/Url.h"

namespace Qel::Plugins {
namespace {

struct State {
    std::optional<platform::ServerList> list;
    bool triedDefault = false;
};

State& S() {
    static State state;
    return state;
}

// Static, so Selected() can return a reference even when there is no list.
const platform::ServerEntry& Empty() {
    static const platform::ServerEntry empty{};
    return empty;
}

}  // namespace

// Replaces the whole list, so references to entries of the old one must not be kept across this
// call.
void ServerClass::SetServerList(platform::ServerList list) {
    S().list = std::move(list);
    S().triedDefault = true;
}

void ServerClass::ResetServerList() {
    S().list.reset();
    // Clearing the flag as well lets the next List() read the default list again.
    S().triedDefault = false;
}

const platform::ServerList* ServerClass::List() {
    State& s = S();
    if (!s.list && !s.triedDefault) {
        // Set before loading, so a list that fails to load is tried and logged once, not on every
        // getter call.
        s.triedDefault = true;
        platform::ServerOverrides overrides;
        overrides.ReadEnvironment();
        auto loaded = platform::ServerList::LoadDefault(overrides);
        if (loaded) {
            s.list = std::move(loaded).value();
        } else {
            eng::Log::Error("ServerClass: no usable server list: " + loaded.error());
        }
    }
    return s.list ? &*s.list : nullptr;
}

const platform::ServerEntry& ServerClass::Selected() {
    const auto* list = List();
    return list ? list->Selected() : Empty();
}

const platform::ServerEntry* ServerClass::ByType(ServerType type) {
    const auto* list = List();
    return list ? list->FindByType(static_cast<int>(type)) : nullptr;
}

int ServerClass::GetServerType() {
    const auto* list = List();
    // Does not go through Selected(): without a list the type is Release, so preference keys still
    // carry a defined server type.
    return list ? list->Selected().type : static_cast<int>(ServerType::Release);
}

std::string ServerClass::GetServerUrl() {
    return Selected().apiUrl;
}
std::string ServerClass::GetServerUrl(ServerType type) {
    // Null when there is no list or no entry of that type; the typed getters turn both cases into
    // an empty result.
    const auto* e = ByType(type);
    return e ? e->apiUrl : std::string();
}
std::string ServerClass::GetAssetServerUrl() {
    return Selected().assetUrl;
}
std::string ServerClass::GetAssetServerUrl(ServerType type) {
    const auto* e = ByType(type);
    return e ? e->assetUrl : std::string();
}
std::string ServerClass::GetAcsessPoints() {
    return Selected().label;
}
std::string ServerClass::GetAcsessPoints(ServerType type) {
    const auto* e = ByType(type);
    return e ? e->label : std::string();
}

platform::Bytes ServerClass::GetEncryptKey() {
    const auto& k = Selected().key;
    return {k.begin(), k.end()};
}
platform::Bytes ServerClass::GetEncryptKey(ServerType type) {
    const auto* e = ByType(type);
    return e ? platform::Bytes(e->key.begin(), e->key.end()) : platform::Bytes{};
}
platform::Bytes ServerClass::GetEncryptIv() {
    const auto& v = Selected().iv;
    return {v.begin(), v.end()};
}
platform::Bytes ServerClass::GetEncryptIv(ServerType type) {
    const auto* e = ByType(type);
    return e ? platform::Bytes(e->iv.begin(), e->iv.end()) : platform::Bytes{};
}

CipherKey ServerClass::GetCipherKey() {
    // Key and IV must come from the same entry. PlayerSystemData also enciphers the stored GUID
    // and user id with them, so changing them leaves those saved values undecipherable.
    return CipherKey{Selected().key, Selected().iv};
}

std::string ServerClass::GetSearchAcsessPoints(std::string_view serverUrl) {
    if (const auto* list = List()) {
        for (const auto& e : list->Entries())
            if (e.apiUrl == serverUrl) return e.label;
    }
    return "未登録環境";
}

}  // namespace Qel::Plugins

namespace Qel {
namespace {

bool Accept(std::string_view url, std::string& slot, const char* what) {
    if (url.empty()) return false;  // the built-in address stays in force
    if (!platform::Url::IsAllowed(url)) {
        eng::Log::Warning(std::string("OverwriteSeverInfo: the version check named an ") + what +
                          " address that is neither https nor this machine; the configured "
                          "address stays in force");
        return false;
    }
    // Reached only after both checks, so a refused address also leaves an earlier accepted
    // override in force.
    slot = std::string(url);
    return true;
}

}  // namespace

bool OverwriteSeverInfo::SetServerUrl(std::string_view url) {
    return Accept(url, serverUrl_, "API");
}

bool OverwriteSeverInfo::SetAssetServerUrl(std::string_view url) {
    return Accept(url, assetServerUrl_, "asset");
}

// An empty slot means no override. Accept() never stores an empty text, so this is the way back to
// the configured addresses.
void OverwriteSeverInfo::Reset() {
    serverUrl_.clear();
    assetServerUrl_.clear();
}

std::string ServerClass::SERVER_URL() {
    // API and asset overrides are independent: with only the API one set, assets still come from
    // the selected entry.
    return OverwriteSeverInfo::IsExistServerUrl() ? OverwriteSeverInfo::GetServerUrl()
                                                  : Plugins::ServerClass::GetServerUrl();
}

std::string ServerClass::ASSET_SERVER_URL() {
    return OverwriteSeverInfo::IsExistAssetServerUrl() ? OverwriteSeverInfo::GetAssetServerUrl()
                                                       : Plugins::ServerClass::GetAssetServerUrl();
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: ServerClass.
[[maybe_unused]] const bool kServerClassReset = eng::AddProcessReset("ServerClass", [] {
    // Both are reset because an override is stored outside the list and would otherwise outlive
    // it.
    Qel::Plugins::ServerClass::ResetServerList();
    Qel::OverwriteSeverInfo::Reset();
});
}  // namespace
