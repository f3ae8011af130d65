/*
 * Runs the start-up download and routes each master file's text to the loader of its table.
 * LoadStart makes a new State and starts DownloadRoutine, which waits for the manifest and then
 * requests the image bundles and master files in one go. The answers reach the State through weak
 * pointers and raise loadCount, which IsLoadEnd compares with loadNum. A failed master file stays
 * uncounted until a retry succeeds. The event file loader shares LoadMasterCsvByFile and
 * ReportFailedMasterFile.
 */
#include "masterdata/AssetBundleLoad.h"

#include <utility>

#include "core/CoreHooks.h"
#include "core/savedata/AppConfig.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "masterdata/MasterCsvCatalog.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Core {

using Data::Master::Csv::MasterCsvManager;
using LoadType = AssetBundleManager::LoadType;

namespace {

// One value for the whole process, created on first use. Image bundle names are built from it when
// DownloadRoutine makes its requests, so a later change does not affect requests already made.
std::string& Extension() {
    static std::string extension = ".bundle";
    return extension;
}

constexpr const char* kImageBundles[AssetBundleLoad::kImageBundleCount] = {
    "monster_image", "hero_image", "bait_image"};

MasterCsvManager& TablesOf(MasterCsvManager* tables) {
    return tables ? *tables : MasterCsvManager::Instance();
}

}  // namespace

bool LoadMasterCsvByFile(MasterCsvManager& manager, std::string_view fileName,
                         std::string_view text) {
// Expands to one comparison per master table. The first matching name returns its loader's result
// at once, so the error below is reached only by a name no table has.
#define QEL_LOAD_BY_FILE(cls, loader, file, ...) \
    if (fileName == file) return manager.loader(text);
    QEL_MASTER_CSV_TABLES(QEL_LOAD_BY_FILE)
#undef QEL_LOAD_BY_FILE
    eng::Log::Error("master data: \"" + std::string(fileName) + "\" is no master table");
    return false;
}

void ReportFailedMasterFile(const std::string& fileName, std::function<void()> retry) {
    eng::Log::Error("master data: " + fileName + " did not load; waiting for a retry");
    const auto& show = CoreHooks::Get().displayApiErrorDialog;
    if (!show) {
        eng::Log::Error("master data: there is no error dialog to offer the retry");
        return;
    }
    // Title (cache cleared, back to the title) and Close keep the dialog's own defaults.
    // The kept "csv" bundle is dropped first, so the retry reads the bundle afresh (a copy
    // whose hash no longer matches the manifest is downloaded again).
    show(
        "0002",
        [retry = std::move(retry)] {
            if (AssetBundleManager* m = AssetBundleManager::Instance())
                m->UnloadAsset(std::string(AssetBundleLoad::kCsvBundle), true);
            if (retry) retry();
        },
        nullptr, nullptr);
}

AssetBundleLoad::AssetBundleLoad(MasterCsvManager* manager)
    : tables_(manager), state_(std::make_shared<State>()) {
    state_->tables = tables_;
}

bool AssetBundleLoad::LoadErrorCode() {
    auto text = eng::Resources::ReadText(kBuiltinErrorCode);
    if (!text) {
        eng::Log::Error("AssetBundleLoad: the built-in error codes are missing");
        return false;
    }
    return TablesOf(tables_).LoadMasterCsvErrorCode(*text);
}

void AssetBundleLoad::SetBundleFileExtension(std::string extension) {
    Extension() = std::move(extension);
}

const std::string& AssetBundleLoad::BundleFileExtension() {
    return Extension();
}

LoadType AssetBundleLoad::CsvLoadType() {
    const AppConfig* config = AppConfig::Entity();
    if (!config) return LoadType::Online;
    return config->GetCsvLoadType() == AppConfigLoadType::Local ? LoadType::StreamingAssets
                                                                : LoadType::Online;
}

void AssetBundleLoad::LoadStart(eng::Component& belong, std::function<void()> loadCallback) {
    // Dropping the old State is what cancels an earlier start: its routine and its pending answers
    // hold only weak pointers, which now find nothing.
    state_ = std::make_shared<State>();
    state_->tables = tables_;
    state_->loadCallback = std::move(loadCallback);
    assetBundleManager = eng::Ref<AssetBundleManager>(AssetBundleManager::Instance());
    managerSet_ = true;
    belong.StartRoutine(DownloadRoutine(state_));
}

bool AssetBundleLoad::IsLoadedAssetBundleManifest() const {
    const AssetBundleManager* m = assetBundleManager.Get();
    return m && m->IsLoadedAssetBundleManifest();
}

bool AssetBundleLoad::IsLoadEnd() const {
    // Before the requests go out both counts are 0, and 0 >= 0 would pass as finished, hence the
    // test for a nonzero loadNum.
    return managerSet_ && IsLoadedAssetBundleManifest() && state_->loadNum != 0 &&
           state_->loadCount >= state_->loadNum;
}

// Takes the State weakly and by value, so that waiting for the manifest does not keep an abandoned
// load alive.
eng::Routine AssetBundleLoad::DownloadRoutine(std::weak_ptr<State> weak) {
    AssetBundleManager* m = AssetBundleManager::Instance();
    if (!m) {
        eng::Log::Error("AssetBundleLoad: there is no asset-bundle manager");
        co_return;
    }
    eng::Ref<AssetBundleManager> manager(m);
    m->LoadAssetBundleManifest([](const std::string&, const std::any&, BundleAssetPtr asset) {
        eng::Log::Info(std::string("LoadManifestCallback() pData : ") +
                       (asset && asset->manifest ? "AssetBundleManifest" : "null"));
    });
    while (manager && !manager->IsLoadedAssetBundleManifest()) co_await eng::NextFrame{};
    // Locked only after the wait. If LoadStart ran again meanwhile, the old State is gone and this
    // routine ends without requesting anything.
    StatePtr state = weak.lock();
    if (!manager || !state) co_return;

    for (const char* bundle : kImageBundles) {
        // The callback counts the answer without looking at the asset, unlike a master file, which
        // counts only once its table has loaded.
        manager->LoadNewCreateData(LoadType::Online, "", bundle + Extension(), {}, false, true,
                                   [weak](const std::string&, const std::any&, BundleAssetPtr) {
                                       // The bundle stays with the manager for the image loaders; a
                                       // bundle that cannot be had ends in the manager's own
                                       // dialogs.
                                       if (StatePtr s = weak.lock()) Completed(*s);
                                   });
        ++state->loadNum;
    }
    // Takes the first 33 entries of kMasterCsvTables, so the order of that table decides which
    // files start-up loads. With the three image bundles, loadNum reaches 36.
    for (int i = 0; i < kMasterFileCount; ++i) {
        const std::string file(
            Data::Master::Csv::kMasterCsvTables[static_cast<size_t>(i)].fileName);
        RequestMasterFile(state, file);
        ++state->loadNum;
    }
}

// Leaves loadNum alone, because a retry comes through here too and counting it again would raise
// the total above the number of files.
void AssetBundleLoad::RequestMasterFile(const StatePtr& state, const std::string& fileName) {
    AssetBundleManager* m = AssetBundleManager::Instance();
    if (!m) {
        eng::Log::Error("AssetBundleLoad: there is no asset-bundle manager for " + fileName);
        return;
    }
    std::weak_ptr<State> weak = state;
    m->LoadNewCreateData(
        CsvLoadType(), fileName, std::string(kCsvBundle), {}, false, true,
        [weak, fileName](const std::string&, const std::any&, BundleAssetPtr asset) {
            OnMasterFile(weak, fileName, std::move(asset));
        });
}

void AssetBundleLoad::OnMasterFile(const std::weak_ptr<State>& weak, const std::string& fileName,
                                   BundleAssetPtr asset) {
    StatePtr state = weak.lock();
    if (!state) return;
    // The asset is tested first, so a missing one counts as a failure without its text being read.
    const bool ok = asset && LoadMasterCsvByFile(TablesOf(state->tables), fileName, asset->Text());
    if (!ok) {
        eng::Log::Error("AssetBundleLoad: " + fileName +
                        (asset ? " did not parse" : " brought no text"));
        // If two of the 36 requests fail, the first opens the dialog and the second only joins the
        // set; loadCount stays at 34 until the retried files load.
        state->failedFiles.insert(fileName);
        // One dialog for every file that failed meanwhile; its Retry asks for them all.
        if (state->dialogOpen) return;
        state->dialogOpen = true;
        ReportFailedMasterFile(fileName, [weak] {
            StatePtr s = weak.lock();
            if (!s) return;
            s->dialogOpen = false;
            // The set is emptied and dialogOpen cleared before the new requests, so a file that
            // fails again is recorded afresh and can open another dialog. The loop walks its own
            // copy, which such a failure cannot change.
            const std::set<std::string> files = std::exchange(s->failedFiles, {});
            for (const std::string& file : files) RequestMasterFile(s, file);
        });
        return;
    }
    Completed(*state);
}

void AssetBundleLoad::Completed(State& state) {
    ++state.loadCount;
    // Called after the count is raised, so the callback already sees its own answer in
    // LoadCount(). It runs once for each counted answer, not just at the end.
    if (state.loadCallback) state.loadCallback();
}

}  // namespace Qel::Domain::Core
