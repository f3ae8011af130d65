/*
 * Queues load requests and works them off one at a time from Update, which answers the head from a
 * bundle in memory or starts LoadRoutine for it. That routine downloads, checks and opens the
 * content, calls the request's callback and sets isLoaded, on which the next Update removes the
 * request. The manifest has to be present before other requests are accepted. RetryOrAsk and the
 * dialog report back through the shared members retry_ and dialogAnswer_, which works because a
 * new routine starts only once the previous one has ended. Cancelling marks a request, and the
 * routines test that mark after waiting.
 */
#include "core/assets/AssetBundleManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/CoreHooks.h"
#include "core/DateTime.h"
#include "core/DebugLog.h"
#include "core/savedata/AppConfig.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/SceneManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Texture.h"
#include "platform/BundleArchive.h"
#include "platform/BundleCache.h"
#include "platform/BundleManifest.h"
#include "platform/Digest.h"
#include "platform/HttpClient.h"
#include "platform/Url.h"

namespace Qel {

using platform::BundleArchive;
using platform::BundleManifest;

// Result of one download attempt. It starts as a failure without a text, and a download cancelled
// while waiting leaves it that way, so callers test the request's cancelled mark before ok.
struct AssetBundleManager::Fetch {
    bool ok = false;
    platform::Bytes body;
    std::string error;
};

namespace {

// These answers are plain files, not bundles: they go through FileRoutine, are not looked up in
// the manifest or the cache, and are not kept in _assetItems.
bool IsFileType(AssetBundleManager::LoadType t) {
    return t == AssetBundleManager::LoadType::OnlineNoCacheNoAssetsBundle ||
           t == AssetBundleManager::LoadType::OnlineTexture;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Unity-style asset names leave the extension off: "hero" finds "hero.csv".
std::string Stem(const std::string& name) {
    // The folder is cut off first, so a dot in a folder name is not taken for an extension:
    // "v1.2/hero" gives "hero", and "data/hero.v2.csv" gives "hero.v2".
    const size_t slash = name.find_last_of('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

}  // namespace

AssetBundleManager::AssetItem::AssetItem(std::shared_ptr<BundleArchive> bundle, std::string name,
                                         bool keep)
    : assetBundle(std::move(bundle)), assetFileName(std::move(name)), isKeep(keep) {}

// Defined here because the header only forward-declares HttpClient and BundleCache, and the
// unique_ptr members need the complete types to destroy them.
AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

void AssetBundleManager::Awake() {
    SingletonComponent<AssetBundleManager>::Awake();
    if (IsDuplicate()) return;
    Initialize();
}

void AssetBundleManager::Initialize() {
    eng::Log::Info("##### Initialize #####");
    // Clearing the queue does not stop a running routine, which holds its own pointer to the
    // request; the mark does.
    for (auto& r : _loadRequestItems) r->cancelled = true;
    _loadRequestItems.clear();
    _assetItems.clear();
    _isErrorRetry = false;
    _isErrorEnd = false;
    _isCheckTimeOut = false;
    _isTimeOut = false;
    _timeOutCount = 0;
}

void AssetBundleManager::SetCacheFolder(const std::filesystem::path& folder) {
    cacheFolder_ = folder;
    // Dropped so that the next Cache() call opens the new folder.
    cache_.reset();
}

platform::BundleCache& AssetBundleManager::Cache() {
    if (!cache_) {
        if (cacheFolder_.empty())
            cacheFolder_ = std::filesystem::temp_directory_path() / "qel_bundle_cache";
        cache_ = std::make_unique<platform::BundleCache>(cacheFolder_);
    }
    return *cache_;
}

// Built on first use, with the CA file the server list gives at that moment; a list that changes
// later does not reach a client already built.
platform::HttpClient& AssetBundleManager::Http() {
    if (!http_) {
        platform::HttpOptions options;
        if (const platform::ServerList* list = Plugins::ServerClass::List())
            options.caFile = list->CaFile();
        http_ = std::make_unique<platform::HttpClient>(options);
    }
    return *http_;
}

void AssetBundleManager::SetAssetBundleManifestVersion(const std::string& version) {
    _assetBundleManifestVersion = version;
    _isSetAssetBundleManifestVersion = true;
}

bool AssetBundleManager::IsChangeAssetBundleManifestVersion(const std::string& version) const {
    // The starting value of the member does not count as a version: until one is set, and again
    // after ClearCaching, no difference is reported.
    return _isSetAssetBundleManifestVersion && _assetBundleManifestVersion != version;
}

std::string AssetBundleManager::GetAssetVersion() const {
    const AppConfig* config = AppConfig::Entity();
    if (!config || !config->IsUseTimeForAssetVersion()) return _assetBundleManifestVersion;
    // The local time down to the second, as fourteen digits, takes the place of the version, so
    // URLs built in different seconds differ.
    const int64_t now = eng::Device().UtcNowMillis();
    const CivilTime t =
        DateTimeOffset::FromUnixMillis(now, eng::Device().LocalUtcOffsetSeconds(now)).WallClock();
    return fmt::format("{:04d}{:02d}{:02d}{:02d}{:02d}{:02d}", t.year, t.month, t.day, t.hour,
                       t.minute, t.second);
}

void AssetBundleManager::LoadAssetBundleManifest(onLoadComplete Callback) {
    eng::Log::Info("##### AssetBundleマニュフェストの読み込み開始！！ #####");
    // The old entry must go first, or Update would find it and answer this request from memory
    // instead of downloading.
    UnloadAsset(_assetBundleManifestFileName, true);
    // ClearCaching empties the queue, so it has to run before LoadData adds the manifest request.
    if (const AppConfig* config = AppConfig::Entity(); config && config->IsUseTimeForAssetVersion())
        ClearCaching();
    LoadData(LoadType::OnlineManifest, "", "", {}, -1, false, true, std::move(Callback), true);
}

void AssetBundleManager::LoadData(LoadType eLoadType, const std::string& name,
                                  const std::string& assetType, std::any pObject, int version,
                                  bool bUnloadFlag, bool bKeep, onLoadComplete Callback,
                                  bool isNewAssetFolder) {
    // Returns without calling the callback, unlike a refused name. A caller that must have an
    // answer checks for the manifest first, as MakeSoundBundleLoader does.
    if (eLoadType != LoadType::OnlineManifest && !IsLoadedAssetBundleManifest()) {
        eng::Log::Error("Please Load AssetBundleManifest!!");
        return;
    }
    if (eLoadType < LoadType::StreamingAssets || eLoadType >= LoadType::max) {
        eng::Log::Error("AssetBundleManager: not a load type");
        return;
    }
    auto r = std::make_shared<LoadRequestItem>();
    r->loadType = eLoadType;
    r->isUnload = bUnloadFlag;
    r->isKeep = bKeep;
    r->itemName = name;
    r->version = version;
    r->systemObject = std::move(pObject);
    r->callback = std::move(Callback);
    // Bundle names are lower-cased, picture names keep their case. The manifest's own name is put
    // in afterwards with its capital, so it cannot equal a lower-cased bundle name.
    std::string n = eLoadType == LoadType::OnlineTexture ? assetType : Lower(assetType);
    if (eLoadType == LoadType::OnlineManifest) {
        n = _assetBundleManifestFileName;
        r->itemName = kManifestItem;
    }
    r->assetFileName = n;
    // Names come from data and the server: they may neither climb out of a folder nor
    // change the address they are put into.
    if (!platform::BundleCache::IsValidName(n)) {
        eng::Log::Error("AssetBundleManager: refused bundle name \"" + n + "\"");
        // Still queued, so that the callback hears of it in its turn, with a null asset.
        r->refused = true;
    } else {
        // With version "17" and the new asset folder, bundle "Hero" becomes
        // "AssetBundles/Android/hero?v=17" behind the server's address. A built-in one becomes the
        // resource path "StreamingAssets/Android/hero", without a version.
        const std::string v = platform::Url::FormEncode(GetAssetVersion());
        const std::string f = isNewAssetFolder ? "AssetBundles/" : "";
        const std::string segment = platform::Url::PathSegmentEncode(n);
        if (eLoadType == LoadType::StreamingAssets)
            r->url = std::string(kBuiltinFolder) + _assetBundlePlatformPath + n;
        else
            r->url = ServerClass::ASSET_SERVER_URL() + f + _assetBundlePlatformPath + segment +
                     "?v=" + v;
    }
    _loadRequestItems.push_back(std::move(r));
}

BundleAssetPtr AssetBundleManager::ReadItem(const BundleArchive& bundle,
                                            const std::string& item) const {
    // The exact entry name wins; otherwise the first entry whose stem equals the item is taken.
    // "hero" finds "data/hero.csv", but "hero.csv" does not, because the stem has lost its
    // extension.
    std::string entry;
    if (bundle.Contains(item)) {
        entry = item;
    } else {
        for (const std::string& n : bundle.Names())
            if (Stem(n) == item) {
                entry = n;
                break;
            }
    }
    if (entry.empty()) return nullptr;
    auto bytes = bundle.Read(entry);
    if (!bytes.ok()) {
        eng::Log::Error("AssetBundleManager: " + entry + ": " + bytes.error());
        return nullptr;
    }
    auto asset = std::make_shared<BundleAsset>();
    asset->name = item;
    asset->bytes = std::move(bytes).value();
    return asset;
}

std::shared_ptr<BundleManifest> AssetBundleManager::ParseManifest(
    const platform::Bytes& bytes) const {
    // The manifest is served as its JSON, or as a bundle holding it under its item name.
    std::string text = platform::ToText(bytes);
    // If the bytes do not open as a bundle, or the bundle lacks the item, text stays the raw bytes
    // and Parse decides whether they are a manifest.
    if (auto zip = BundleArchive::OpenBytes(bytes); zip.ok()) {
        if (BundleAssetPtr inner = ReadItem(zip.value(), kManifestItem)) text = inner->Text();
    }
    auto parsed = BundleManifest::Parse(text);
    if (!parsed.ok()) {
        eng::Log::Error("AssetBundleManager: manifest: " + parsed.error());
        return nullptr;
    }
    return std::make_shared<BundleManifest>(std::move(parsed).value());
}

BundleAssetPtr AssetBundleManager::LoadNewCreateData(const std::string& fileName,
                                                     const std::string& assetBundleName) const {
    const BundleArchive* bundle = GetAssetBundle(assetBundleName);
    return bundle ? ReadItem(*bundle, fileName) : nullptr;
}

// The pointer leads into the _assetItems vector, so adding or erasing an entry can make it
// invalid. Use it before calling anything that may do either, such as a load callback.
const AssetBundleManager::AssetItem* AssetBundleManager::FindItem(
    const std::string& bundleName) const {
    for (const AssetItem& item : _assetItems)
        if (item.assetFileName == bundleName) return &item;
    return nullptr;
}

const BundleArchive* AssetBundleManager::GetAssetBundle(const std::string& bundleName) const {
    const AssetItem* item = FindItem(bundleName);
    return item ? item->assetBundle.get() : nullptr;
}

// Takes no notice of isKeep, which protects a bundle from UnloadAllAsset only. An unknown name
// does nothing.
void AssetBundleManager::UnloadAsset(const std::string& bundleName, bool /*unload*/) {
    // Assets handed out are copies, so a bundle goes with or without its objects alike.
    for (auto it = _assetItems.begin(); it != _assetItems.end(); ++it) {
        if (it->assetFileName != bundleName) continue;
        eng::Log::Info("Unload AssetBundle : " + bundleName);
        _assetItems.erase(it);
        return;
    }
}

void AssetBundleManager::UnloadAllAsset() {
    // Runs from the back so that an erase shifts only entries already visited.
    for (size_t i = _assetItems.size(); i-- > 0;) {
        if (_assetItems[i].isKeep) continue;
        eng::Log::Info("Unload AssetBundle : " + _assetItems[i].assetFileName);
        _assetItems.erase(_assetItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AssetBundleManager::ClearCaching() {
    if (auto cleared = Cache().ClearAll(); !cleared.ok())
        eng::Log::Error("AssetBundleManager: clearing the cache: " + cleared.error());
    // Bundles named by the current manifest also leave memory, kept or not. The manifest itself
    // stays in use, so later requests are still accepted.
    if (_assetBundleManifest) {
        for (const std::string& name : _assetBundleManifest->Names()) {
            const platform::BundleInfo* info = _assetBundleManifest->Find(name);
            if (info && Cache().DropAllExcept(name, info->sha256).ok()) UnloadAsset(name, true);
        }
    }
    CancelRequestAll();
    _isSetAssetBundleManifestVersion = false;
}

void AssetBundleManager::CancelRequestAll() {
    for (auto& r : _loadRequestItems) r->cancelled = true;
    _loadRequestItems.clear();
    // The mark alone would stop the transfer only at the routine's next step.
    if (activeDownload_) activeDownload_->Cancel();
}

void AssetBundleManager::ResetTimeOut() {
    _isCheckTimeOut = false;
    _isTimeOut = false;
    _timeOutCount = 0;
}

// Called once for each load that needs a routine. Unlike a retry from the time-out dialog, it also
// sets the retry count back to zero.
void AssetBundleManager::StartCheckTimeOut() {
    _isTimeOut = false;
    _timeOutCount = 0;
    _isCheckTimeOut = true;
    _retryTimeOutCount = 0;
}

void AssetBundleManager::StopTimeOutWatch() {
    _isCheckTimeOut = false;
    _isTimeOut = false;
    _timeOutCount = 0;
}

void AssetBundleManager::Update() {
    if (_loadRequestItems.empty()) return;
    // A finished request leaves here, and the next one can start in the same frame.
    if (_loadRequestItems.front()->isLoaded) {
        _loadRequestItems.pop_front();
    } else if (_loadRequestItems.front()->isLoading) {
        CheckTimeOut();
        return;
    }
    // A cancelled load's routine ends at its next step; the next one waits for that.
    if (running_ && IsRoutineRunning(running_)) return;
    // Items of bundles already in memory need no download: each is answered now, in queue
    // order, until the head is one that must wait (a callback may queue or cancel more).
    while (!_loadRequestItems.empty() && AnswerFromLoadedBundle(_loadRequestItems.front()))
        _loadRequestItems.pop_front();
    if (_loadRequestItems.empty()) return;
    // A copy of the pointer, so the request stays alive for its routine even when the queue is
    // emptied.
    RequestPtr head = _loadRequestItems.front();
    StartCheckTimeOut();
    // Until the routine sets isLoaded, this makes the following Updates only count frames for the
    // time-out.
    head->isLoading = true;
    running_ = StartRoutine(LoadRoutine(head));
}

bool AssetBundleManager::AnswerFromLoadedBundle(const RequestPtr& r) {
    // A file request is downloaded even if its name matches a loaded bundle, and a refused one is
    // left to LoadRoutine, which answers it with null.
    if (r->cancelled || r->refused || IsFileType(r->loadType)) return false;
    const AssetItem* loaded = FindItem(r->assetFileName);
    if (!loaded) return false;
    r->isLoading = true;
    if (r->callback) {
        BundleAssetPtr asset;
        if (!r->itemName.empty()) {
            if (loggedReuse_.insert(r->url).second)
                eng::Log::Info("LoadStreamingAssets 既に読み込んでいる: " + r->url);
            // The manifest's entry has no archive, so asking it for an item gives null.
            if (loaded->assetBundle) asset = ReadItem(*loaded->assetBundle, r->itemName);
            // A loaded bundle does not change by asking again, and the connection is not
            // at fault: the caller hears "not found" at once.
            if (!asset) DebugLog::LogError("not found : " + r->itemName);
        }
        // Held: the callback may empty the queue that owns the request.
        const RequestPtr keep = r;
        keep->callback(keep->itemName, keep->systemObject, asset);
    }
    r->isLoaded = true;
    // The callback may have cancelled everything (the queue is then empty already).
    return !_loadRequestItems.empty() && _loadRequestItems.front() == r;
}

void AssetBundleManager::CheckTimeOut() {
    if (!_isCheckTimeOut || _isTimeOut) return;
    // With kTimeOutFrames at 900, the first 900 frames pass quietly and the 901st raises the
    // time-out. _isTimeOut then keeps the dialog from being raised again on the frames that
    // follow.
    if (++_timeOutCount <= kTimeOutFrames) return;
    _isTimeOut = true;
    const auto& show = CoreHooks::Get().displayApiErrorDialog;
    if (!show) {
        eng::Log::Error(
            "AssetBundleManager: a bundle load timed out, and there is no dialog to say so");
        return;
    }
    // The answer may come after this component is gone, so the callbacks hold a Ref and test it
    // instead of using this.
    eng::Ref<AssetBundleManager> self(this);
    errorDialogShown_ = true;
    show(
        "0001",
        [self] {
            if (AssetBundleManager* m = self.Get()) {
                m->errorDialogShown_ = false;
                // Retrying here only starts the frame count again; the download under way is left
                // running.
                m->_isTimeOut = false;
                m->_timeOutCount = 0;
                m->_isCheckTimeOut = true;
                ++m->_retryTimeOutCount;
            }
        },
        nullptr,
        [self] {
            if (AssetBundleManager* m = self.Get()) {
                m->errorDialogShown_ = false;
                m->CancelRequestAll();
            }
            // Stands outside the test, so the scene is loaded again even if the manager no longer
            // exists.
            SceneManager::LoadNowScene();
        });
}

eng::Routine AssetBundleManager::Download(RequestPtr r, std::shared_ptr<Fetch> out) {
    // For built-in content url is a resource path, read at once without waiting a frame.
    if (r->loadType == LoadType::StreamingAssets) {
        if (auto bytes = eng::Resources::ReadBytes(r->url)) {
            out->ok = true;
            out->body = std::move(*bytes);
        } else {
            out->error = "not in the built-in storage";
        }
        co_return;
    }
    const bool isBundle = !IsFileType(r->loadType) && r->loadType != LoadType::OnlineManifest;
    // Stays null for the manifest and for file types, which have no entry to compare with; the
    // cache and the hash check below both depend on it.
    const platform::BundleInfo* info =
        isBundle && _assetBundleManifest ? _assetBundleManifest->Find(r->assetFileName) : nullptr;
    const std::string sha = info ? info->sha256 : std::string();
    // A request without a version carries -1 and so shares cache version 0 with an explicit 0.
    const int cacheVersion = std::max(0, r->version);
    // OnlineNoCache bundles have info too, so their hash is checked, but they are neither read
    // from the cache nor stored in it.
    const bool cached = r->loadType == LoadType::Online && info;
    if (cached) {
        if (auto hit = Cache().Load(r->assetFileName, cacheVersion, sha,
                                    static_cast<uint64_t>(std::max<int64_t>(0, info->size)));
            hit.ok()) {
            out->ok = true;
            out->body = std::move(hit).value();
            co_return;
        }
    }
    eng::Log::Info("AssetBundle download : " + r->url);
    std::shared_ptr<platform::HttpRequest> req = Http().Get(r->url);
    // Shared so that CancelRequestAll can stop the transfer from outside the routine.
    activeDownload_ = req;
    for (;;) {
        req->Poll();
        if (req->IsDone()) break;
        co_await eng::NextFrame{};
        if (r->cancelled) {
            req->Cancel();
            if (activeDownload_ == req) activeDownload_.reset();
            co_return;
        }
    }
    if (activeDownload_ == req) activeDownload_.reset();
    const platform::HttpResult& res = req->Result();
    if (!res.Succeeded()) {
        out->error = res.error.empty() ? fmt::format("HTTP status {}", res.status) : res.error;
        co_return;
    }
    // A bundle that is not what the manifest lists is never used: the attempt fails and
    // the retry fetches it again.
    if (info && platform::Sha256::HexOf(res.body) != sha) {
        out->error = "the content hash differs from the manifest";
        co_return;
    }
    if (cached) {
        // A failed store costs only the caching: the bytes in hand are still used.
        if (auto stored = Cache().Store(r->assetFileName, cacheVersion, sha, res.body);
            !stored.ok())
            eng::Log::Warning("AssetBundleManager: caching " + r->assetFileName + ": " +
                              stored.error());
    }
    out->ok = true;
    out->body = res.body;
}

eng::Routine AssetBundleManager::RetryOrAsk(RequestPtr r) {
    // With kAttempts at 4, failures one to three retry without asking and the fourth opens the
    // dialog. A Retry answer sets the count back to 0, so the next three failures are quiet again.
    retry_ = ++_errorCount < kAttempts;
    if (retry_) co_return;
    co_await CannotConnectDialog(r);
    if (r->cancelled) co_return;
    if (dialogAnswer_ == DialogAnswer::Retry) {
        _errorCount = 0;
        retry_ = true;
    }
}

eng::Routine AssetBundleManager::CannotConnectDialog(RequestPtr r) {
    // Cleared before the dialog is shown, as a leftover answer would end the wait below at once.
    _isErrorRetry = false;
    _isErrorEnd = false;
    const auto& show = CoreHooks::Get().displayApiErrorDialog;
    if (!show) {
        eng::Log::Error("AssetBundleManager: cannot connect, and there is no dialog to say so");
        dialogAnswer_ = DialogAnswer::Unavailable;
        co_return;
    }
    eng::Ref<AssetBundleManager> self(this);
    errorDialogShown_ = true;
    show(
        "0002",
        [self] {
            if (AssetBundleManager* m = self.Get()) {
                m->StopTimeOutWatch();
                m->errorDialogShown_ = false;
                m->_isErrorRetry = true;
            }
        },
        [self] {
            if (AssetBundleManager* m = self.Get()) {
                m->errorDialogShown_ = false;
                m->_isErrorEnd = true;
            }
        },
        nullptr);
    // The dialog's callbacks only set flags, and this loop looks at them once a frame. On a cancel
    // dialogAnswer_ keeps its earlier value, so callers test cancelled before reading it.
    while (!_isErrorRetry && !_isErrorEnd) {
        co_await eng::NextFrame{};
        if (r->cancelled) {
            errorDialogShown_ = false;
            co_return;
        }
    }
    errorDialogShown_ = false;
    if (_isErrorEnd) {
        dialogAnswer_ = DialogAnswer::Title;
        StopTimeOutWatch();
        // Cancels the whole queue, r included, so the routines waiting on this dialog end without
        // calling back.
        ClearCaching();
        SceneManager::LoadScene("Title");
        co_return;
    }
    dialogAnswer_ = DialogAnswer::Retry;
}

eng::Routine AssetBundleManager::LoadRoutine(RequestPtr r) {
    // Counts the failures of one request across its retries, those in FileRoutine too, so it is
    // reset outside the loop.
    _errorCount = 0;
    for (;;) {  // every retry starts here
        _isErrorRetry = false;
        _isErrorEnd = false;
        if (r->cancelled) co_return;
        if (r->refused) {
            if (r->callback) r->callback(r->itemName, r->systemObject, nullptr);
            break;
        }
        if (IsFileType(r->loadType)) {
            // FileRoutine has its own retry loop and sets isLoaded itself.
            co_await FileRoutine(r);
            co_return;
        }
        // Loaded while this request waited for its retry: answered as Update answers it.
        if (FindItem(r->assetFileName)) {
            AnswerFromLoadedBundle(r);
            co_return;
        }
        // Only what the manifest lists, with the hash it gives, is ever fetched and used.
        const bool online =
            r->loadType == LoadType::Online || r->loadType == LoadType::OnlineNoCache;
        // Ends without a retry, since downloading again would not add the name to the manifest.
        // Built-in bundles pass without being listed.
        if (online && !(_assetBundleManifest && _assetBundleManifest->Find(r->assetFileName))) {
            eng::Log::Error("AssetBundleManager: \"" + r->assetFileName +
                            "\" is not in the bundle manifest; refused");
            if (r->callback) r->callback(r->itemName, r->systemObject, nullptr);
            break;
        }
        // A new result for each attempt, so no error text or bytes of the last one carry over.
        auto fetch = std::make_shared<Fetch>();
        co_await Download(r, fetch);
        // Tested before ok: a cancelled download looks like a failed one and would otherwise use
        // up a retry or open the dialog.
        if (r->cancelled) co_return;
        // Update goes on counting while isLoading is set, and RetryOrAsk may wait for the player
        // for any length of time, so the watch ends before that.
        StopTimeOutWatch();
        std::shared_ptr<BundleArchive> bundle;
        std::shared_ptr<BundleManifest> manifest;
        if (fetch->ok) {
            if (r->loadType == LoadType::OnlineManifest) {
                manifest = ParseManifest(fetch->body);
                if (!manifest) {
                    // Content that arrives but does not parse counts as a failed attempt and takes
                    // the same retry path as a lost connection.
                    fetch->ok = false;
                    fetch->error = "not a bundle manifest";
                }
            } else if (auto opened = BundleArchive::OpenBytes(std::move(fetch->body));
                       opened.ok()) {
                bundle = std::make_shared<BundleArchive>(std::move(opened).value());
            } else {
                fetch->ok = false;
                fetch->error = "not a bundle: " + opened.error();
            }
        }
        if (!fetch->ok) {
            eng::Log::Error("AssetBundle load error : " + r->assetFileName + " : " + fetch->error);
            UnloadAsset(r->assetFileName, true);
            co_await RetryOrAsk(r);
            if (r->cancelled) co_return;
            if (retry_) continue;
            // No dialog to ask: the caller hears of the failure rather than waiting forever.
            if (dialogAnswer_ == DialogAnswer::Unavailable && r->callback)
                r->callback(r->itemName, r->systemObject, nullptr);
            break;
        }
        BundleAssetPtr asset;
        if (manifest) {
            auto m = std::make_shared<BundleAsset>();
            m->name = kManifestItem;
            m->manifest = manifest;
            asset = m;
            eng::Log::Info("マニュフェストの読み込み完了 : " + std::string(kManifestItem));
            // Set before the callback runs, so that the callback can already queue bundle requests
            // with LoadData.
            _assetBundleManifest = manifest;
            // Answers are compared with the version of the bundles in use, not with whatever
            // the first answer said: a change before or in the first answer shows at once.
            SetAssetBundleManifestVersion(std::to_string(manifest->version));
            eng::Log::Info(
                fmt::format("_assetBundleManifest : {} bundles", manifest->bundles.size()));
        }
        if (r->callback) {
            // With an empty item name the callback only learns that the bundle has arrived, and
            // gets a null asset. A manifest request already has its asset from above.
            if (!r->itemName.empty() && !manifest) {
                // bundle is not null here: a successful fetch leaves either a manifest or an
                // opened archive.
                asset = ReadItem(*bundle, r->itemName);
                if (!asset) {
                    co_await RetryOrAsk(r);
                    if (r->cancelled) co_return;
                    // A quiet retry is logged; one the player chose has its dialog as record.
                    if (retry_ && _errorCount > 0)
                        eng::Log::Info(fmt::format("##### AssetBundleの読み込みをリトライ！！({})",
                                                   _errorCount));
                    if (retry_) continue;
                    // When there is no dialog to ask, the code goes on instead: the callback gets
                    // null, and the bundle can still be kept below.
                    if (dialogAnswer_ == DialogAnswer::Title) break;
                }
            }
            r->callback(r->itemName, r->systemObject, asset);
        }
        // Stored only after the callback, which therefore does not yet find this bundle through
        // GetAssetBundle. With isUnload set it is not stored and goes when this attempt ends.
        if (!r->isUnload && bundle) _assetItems.emplace_back(bundle, r->assetFileName, r->isKeep);
        // The manifest is kept as an entry of its own (it has no assets to load out of it).
        if (!r->isUnload && manifest)
            _assetItems.emplace_back(nullptr, r->assetFileName, r->isKeep);
        break;
    }
    // Update removes the request on seeing this. The cancelled paths return without setting it,
    // because the queue has already let go of them.
    r->isLoaded = true;
}

// Follows the retry pattern of LoadRoutine, but hands the body over as it came, with no manifest
// entry, archive or stored item.
eng::Routine AssetBundleManager::FileRoutine(RequestPtr r) {
    for (;;) {
        _isErrorRetry = false;
        _isErrorEnd = false;
        auto fetch = std::make_shared<Fetch>();
        co_await Download(r, fetch);
        if (r->cancelled) co_return;
        StopTimeOutWatch();
        if (!fetch->ok) {
            eng::Log::Error("AssetBundle load error : " + r->assetFileName + " : " + fetch->error);
            co_await RetryOrAsk(r);
            if (r->cancelled) co_return;
            if (retry_) continue;
            if (dialogAnswer_ == DialogAnswer::Unavailable && r->callback)
                r->callback(r->itemName, r->systemObject, nullptr);
            break;
        }
        if (r->callback) {
            if (r->loadType == LoadType::OnlineNoCacheNoAssetsBundle) {
                // The text travels in the second argument, in place of the caller's context, and
                // the asset is null even on success.
                r->callback(r->itemName, std::any(platform::ToText(fetch->body)), nullptr);
            } else {
                auto asset = std::make_shared<BundleAsset>();
                asset->name = r->itemName;
                asset->texture = eng::Texture::FromImageBytes(fetch->body, r->assetFileName);
                // A picture that cannot be decoded gives null at once, without a retry.
                r->callback(r->itemName, std::any(), asset->texture ? asset : nullptr);
            }
        }
        break;
    }
    r->isLoaded = true;
}

SoundManager::BundleLoader AssetBundleManager::MakeSoundBundleLoader() {
    return [](const std::string& bundleName, const std::string& assetName,
              std::function<void(std::optional<std::vector<uint8_t>>)> done) {
        // Looked up at each call, since the returned function captures nothing and may outlive the
        // manager.
        AssetBundleManager* m = Instance();
        // LoadData would return without a callback here and leave done uncalled.
        if (!m || !m->IsLoadedAssetBundleManifest()) {
            done(std::nullopt);
            return;
        }
        // Music is asked for without the new asset folder, straight under the platform one.
        m->LoadData(
            LoadType::Online, assetName, bundleName, {}, false, false,
            [done](const std::string&, const std::any&, BundleAssetPtr asset) {
                // Reached on success and on a reported failure, but a request cancelled before its
                // answer does not call done.
                if (asset)
                    done(asset->bytes);
                else
                    done(std::nullopt);
            },
            false);
    };
}

}  // namespace Qel
