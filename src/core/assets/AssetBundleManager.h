// The one service that fetches downloadable content: the bundle manifest, image and data
// bundles, text files and pictures from the content server or the built-in storage.
// Callers queue requests; the per-frame update works the queue one request at a time in
// arrival order, keeps loaded bundles until they are unloaded, and hands the named asset
// to the request's callback. It owns the asset version of the URLs, the retries and the
// time-out ("0001") and cannot-connect ("0002") dialogs.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "core/sound/SoundManager.h"
#include "engine/Routine.h"
#include "platform/Bytes.h"

namespace eng {
class Texture;
}
namespace platform {
class BundleArchive;
class BundleCache;
class BundleManifest;
class HttpClient;
class HttpRequest;
}  // namespace platform

namespace Qel {

// One asset handed to a load callback: the bytes of an entry of a bundle, a decoded
// picture (texture requests), or the manifest (the manifest request).
struct BundleAsset {
    std::string name;
    platform::Bytes bytes;
    std::shared_ptr<eng::Texture> texture;
    std::shared_ptr<const platform::BundleManifest> manifest;
    std::string Text() const { return platform::ToText(bytes); }
};
using BundleAssetPtr = std::shared_ptr<const BundleAsset>;

class AssetBundleManager : public SingletonComponent<AssetBundleManager> {
public:
    enum class LoadType {
        StreamingAssets = 0,
        Online = 1,
        OnlineNoCache = 2,
        OnlineNoCacheNoAssetsBundle = 3,
        OnlineTexture = 4,
        OnlineManifest = 5,
        max = 6,
    };
    // (item name, the caller's context or the downloaded text, the loaded asset or nothing).
    using onLoadComplete = std::function<void(const std::string& itemName, const std::any& pObject,
                                              BundleAssetPtr pLoadData)>;

    struct LoadRequestItem {
        LoadType loadType = LoadType::Online;
        bool isLoaded = false;
        bool isLoading = false;
        bool isUnload = false;
        bool isKeep = false;
        std::string itemName;
        std::string assetFileName;
        std::string url;
        int32_t version = -1;
        std::any systemObject;
        onLoadComplete callback;
        // Set when the request leaves the queue unfinished: its routine ends without calling back.
        bool cancelled = false;
        // A bundle name that may not become a path or a URL part: answered with nothing.
        bool refused = false;
    };
    using RequestPtr = std::shared_ptr<LoadRequestItem>;

    struct AssetItem {
        AssetItem(std::shared_ptr<platform::BundleArchive> bundle, std::string name, bool keep);
        std::shared_ptr<platform::BundleArchive> assetBundle;
        std::string assetFileName;
        bool isKeep = false;
    };

    static constexpr int kTimeOutFrames = 30 * 30;  // libdef::FPS x 30
    static constexpr int kAttempts = 4;
    static constexpr const char* kManifestItem = "AssetBundleManifest";

    AssetBundleManager();
    ~AssetBundleManager() override;

    void Initialize();
    bool IsLoadedAssetBundleManifest() const { return _assetBundleManifest != nullptr; }
    const platform::BundleManifest* Manifest() const { return _assetBundleManifest.get(); }
    // Takes a manifest read elsewhere (tests, or a start from built-in content only).
    void AdoptManifest(std::shared_ptr<const platform::BundleManifest> manifest) {
        _assetBundleManifest = std::move(manifest);
    }
    void SetAssetBundleManifestVersion(const std::string& version);
    bool IsChangeAssetBundleManifestVersion(const std::string& version) const;
    const std::string& ManifestVersionText() const { return _assetBundleManifestVersion; }
    std::string GetAssetVersion() const;

    void LoadAssetBundleManifest(onLoadComplete Callback);
    void LoadData(LoadType eLoadType, const std::string& name, const std::string& assetType,
                  std::any pObject, int version, bool bUnloadFlag, bool bKeep,
                  onLoadComplete Callback, bool isNewAssetFolder);
    void LoadData(LoadType eLoadType, const std::string& name, const std::string& assetType,
                  std::any pObject, bool bUnloadFlag, bool bKeep, onLoadComplete Callback,
                  bool isNewAssetFolder) {
        LoadData(eLoadType, name, assetType, std::move(pObject), -1, bUnloadFlag, bKeep,
                 std::move(Callback), isNewAssetFolder);
    }
    void LoadNewCreateData(LoadType eLoadType, const std::string& name,
                           const std::string& assetType, std::any pObject, bool bUnloadFlag,
                           bool bKeep, onLoadComplete Callback) {
        LoadData(eLoadType, name, assetType, std::move(pObject), -1, bUnloadFlag, bKeep,
                 std::move(Callback), true);
    }
    // The asset of a loaded bundle, at once; nothing when the bundle is not loaded or lacks it.
    BundleAssetPtr LoadNewCreateData(const std::string& fileName,
                                     const std::string& assetBundleName) const;

    // The loaded bundle of that name (the manifest's entry holds no archive).
    const platform::BundleArchive* GetAssetBundle(const std::string& bundleName) const;
    const AssetItem* FindItem(const std::string& bundleName) const;
    void UnloadAsset(const std::string& bundleName, bool unload);
    void UnloadAllAsset();
    void ClearCaching();
    // Empties the queue; a load already running stops without calling back.
    void CancelRequestAll();
    int GetLoadStackNum() const { return static_cast<int>(_loadRequestItems.size()); }
    void ResetTimeOut();
    void StartCheckTimeOut();

    // Where downloaded bundles are cached (set at start-up; a temporary folder otherwise).
    void SetCacheFolder(const std::filesystem::path& folder);
    // The folder under which built-in bundles live, as a resource path ("StreamingAssets/").
    static constexpr const char* kBuiltinFolder = "StreamingAssets/";

    // For the sound manager: music out of a bundle through this queue.
    static SoundManager::BundleLoader MakeSoundBundleLoader();

    // Read-outs for diagnostics and tests.
    const std::vector<AssetItem>& LoadedBundles() const { return _assetItems; }
    const std::deque<RequestPtr>& Queue() const { return _loadRequestItems; }
    // One of its own error dialogs (time-out, cannot connect) waits for the player: the
    // loads behind it are held by the player's choice, not lost.
    bool IsErrorDialogShown() const { return errorDialogShown_; }
    bool IsTimeOut() const { return _isTimeOut; }
    bool IsCheckTimeOut() const { return _isCheckTimeOut; }
    int TimeOutCount() const { return _timeOutCount; }
    int RetryTimeOutCount() const { return _retryTimeOutCount; }
    int ErrorCount() const { return _errorCount; }

    void Awake() override;
    void Update() override;

private:
    enum class DialogAnswer { Retry, Title, Unavailable };
    struct Fetch;

    eng::Routine LoadRoutine(RequestPtr r);
    // Answers a request out of a bundle in memory at once; false when it must be loaded
    // (or was cancelled, or the queue changed under its callback).
    bool AnswerFromLoadedBundle(const RequestPtr& r);
    eng::Routine FileRoutine(RequestPtr r);
    // After a failed attempt: quiet retries up to kAttempts, then the player's choice. Sets
    // retry_ when the load goes round again; otherwise dialogAnswer_ says why not.
    eng::Routine RetryOrAsk(RequestPtr r);
    eng::Routine CannotConnectDialog(RequestPtr r);
    eng::Routine Download(RequestPtr r, std::shared_ptr<Fetch> out);
    void CheckTimeOut();
    void StopTimeOutWatch();
    BundleAssetPtr ReadItem(const platform::BundleArchive& bundle, const std::string& item) const;
    std::shared_ptr<platform::BundleManifest> ParseManifest(const platform::Bytes& bytes) const;
    platform::HttpClient& Http();
    platform::BundleCache& Cache();

    std::string _assetBundleManifestVersion = "17";
    std::deque<RequestPtr> _loadRequestItems;
    int _errorCount = 0;
    std::vector<AssetItem> _assetItems;
    std::shared_ptr<const platform::BundleManifest> _assetBundleManifest;
    bool _isErrorRetry = false;
    bool _isErrorEnd = false;
    bool _isCheckTimeOut = false;
    bool _isTimeOut = false;
    int _timeOutCount = 0;
    int _retryTimeOutCount = 0;
    bool _isSetAssetBundleManifestVersion = false;
    std::string _assetBundleManifestFileName = "Android";
    std::string _assetBundlePlatformPath = "Android/";

    DialogAnswer dialogAnswer_ = DialogAnswer::Retry;
    // Addresses already logged as answered from memory: a table asked for many items
    // would otherwise log the same line dozens of times a start.
    std::set<std::string> loggedReuse_;
    bool retry_ = false;
    bool errorDialogShown_ = false;
    eng::RoutineId running_ = 0;
    std::shared_ptr<platform::HttpRequest> activeDownload_;
    std::unique_ptr<platform::HttpClient> http_;
    std::unique_ptr<platform::BundleCache> cache_;
    std::filesystem::path cacheFolder_;
};

}  // namespace Qel
