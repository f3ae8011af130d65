/*
 * Turns the JSON server list into a checked ServerList and picks the entry in force. Load and
 * LoadDefault just fetch the text; Parse does the checking and stops with an error at the first
 * fault, so a half-read list never reaches the caller. Two copies of the entries are kept: the
 * file's own, which the Find methods search, and a second one whose selected entry carries the
 * address overrides. One index serves both, so their order must stay the same.
 */
#include "platform/ServerList.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Resources.h"
#include "platform/JsonReader.h"
#include "platform/Url.h"

namespace platform {
namespace {

std::string WithSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url.push_back('/');
    return url;
}

bool IsWebUrl(const std::string& url) {
    UrlParts parts;
    return Url::Split(url, parts) && (parts.scheme == "https" || parts.scheme == "http");
}

}  // namespace

// An unset variable leaves its field as it was; one set to nothing stores an empty text, which
// Parse treats as not given.
void ServerOverrides::ReadEnvironment() {
    if (const char* v = std::getenv("QEL_API_URL")) envApiUrl = v;
    if (const char* v = std::getenv("QEL_ASSET_URL")) envAssetUrl = v;
}

Result<ServerList> ServerList::Parse(std::string_view json, const ServerOverrides& overrides) {
    auto doc = JsonReader::Parse(json);
    if (!doc) return Fail("server list: " + doc.error());
    JsonReader root(*doc);
    if (!root.IsObject()) return Fail("server list: the top level is not an object");

    std::string defaultKey, defaultIv, selectedName;
    if (const auto* cipher = root.Get("cipher"))
        JsonReader(*cipher).Field("key", defaultKey).Field("iv", defaultIv);
    root.Field("selected", selectedName);

    const nlohmann::json* servers = root.Get("servers");
    if (servers == nullptr || !servers->is_array() || servers->empty())
        return Fail("server list: no servers");

    ServerList list;
    std::set<std::string> names;
    for (const auto& item : *servers) {
        JsonReader r(item);
        ServerEntry e;
        // The defaults go in before the fields are read, so an entry's own key or iv replaces
        // them; the other way round they would overwrite the entry's values.
        e.key = defaultKey;
        e.iv = defaultIv;
        r.Field("name", e.name).Field("type", e.type).Field("label", e.label);
        r.Field("api", e.apiUrl).Field("asset", e.assetUrl).Field("key", e.key).Field("iv", e.iv);
        if (e.name.empty()) return Fail("server list: an entry has no name");
        if (!names.insert(e.name).second) return Fail("server list: duplicate entry " + e.name);
        // An empty address stays empty here and then fails the check below, which is how a missing
        // api or asset is caught.
        e.apiUrl = WithSlash(e.apiUrl);
        e.assetUrl = WithSlash(e.assetUrl);
        if (!IsWebUrl(e.apiUrl) || !IsWebUrl(e.assetUrl))
            return Fail("server list: entry " + e.name + " needs http(s) api and asset addresses");
        // Sizes only: the values are secrets and stay out of every message.
        if (e.key.size() != 32)
            return Fail("server list: entry " + e.name + " has a cipher key that is not 32 bytes");
        if (e.iv.size() != 16)
            return Fail("server list: entry " + e.name + " has a cipher IV that is not 16 bytes");
        list.fileEntries_.push_back(std::move(e));
    }

    const std::string& wanted = !overrides.server.empty() ? overrides.server : selectedName;
    // The entry count marks "not found", as no valid index reaches it. With three entries
    // selected_ stays 3 unless a name matches; when neither the flag nor the file names one, entry
    // 0 is taken.
    list.selected_ = list.fileEntries_.size();
    for (size_t i = 0; i < list.fileEntries_.size(); ++i) {
        if (list.fileEntries_[i].name == wanted || (wanted.empty() && i == 0)) {
            list.selected_ = i;
            break;
        }
    }
    if (list.selected_ == list.fileEntries_.size())
        return Fail("server list: no entry named \"" + wanted + "\"");

    // Copied before the overrides are applied, so fileEntries_ keeps the file's addresses.
    // `chosen` refers into entries_, which must not grow while it is in use.
    list.entries_ = list.fileEntries_;
    ServerEntry& chosen = list.entries_[list.selected_];
    const std::string& api = !overrides.apiUrl.empty() ? overrides.apiUrl : overrides.envApiUrl;
    const std::string& asset =
        !overrides.assetUrl.empty() ? overrides.assetUrl : overrides.envAssetUrl;
    if (!api.empty()) {
        if (!IsWebUrl(WithSlash(api)))
            return Fail("server list: the API address override is not an http(s) URL");
        chosen.apiUrl = WithSlash(api);
    }
    if (!asset.empty()) {
        if (!IsWebUrl(WithSlash(asset)))
            return Fail("server list: the asset address override is not an http(s) URL");
        chosen.assetUrl = WithSlash(asset);
    }
    list.caFile_ = overrides.caFile;
    return list;
}

Result<ServerList> ServerList::Load(const std::string& path, const ServerOverrides& overrides) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail("server list: cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), overrides);
}

Result<ServerList> ServerList::LoadDefault(const ServerOverrides& overrides) {
    auto text = eng::Resources::ReadText("config/servers.json");
    if (!text) return Fail("server list: config/servers.json is missing from the content folder");
    return Parse(*text, overrides);
}

// The pointer leads into this list, so it must not outlive it. The entry shows the file's
// addresses even when it is the selected one.
const ServerEntry* ServerList::FindByName(std::string_view name) const {
    for (const auto& e : fileEntries_)
        if (e.name == name) return &e;
    return nullptr;
}

// Types, unlike names, are not checked for duplicates: the first entry in file order wins.
const ServerEntry* ServerList::FindByType(int type) const {
    for (const auto& e : fileEntries_)
        if (e.type == type) return &e;
    return nullptr;
}

}  // namespace platform
