// The start-up download: the built-in error-code table first, then, once the bundle manifest
// is there, the three image bundles and the 33 master files of the "csv" bundle, each table
// loaded as its file arrives. The title and the standalone start poll IsLoadEnd().
//
// A master file that arrives without text or fails to parse is not counted; it opens the
// cannot-connect dialog, whose Retry asks for the file again, so start-up never waits on
// it silently.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/assets/AssetBundleManager.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace eng {
class Component;
}
namespace Qel::Data::Master::Csv {
class MasterCsvManager;
}

namespace Qel::Domain::Core {

class AssetBundleLoad {
public:
    static constexpr int kImageBundleCount = 3;
    static constexpr int kMasterFileCount = 33;
    static constexpr int kRequestCount = kImageBundleCount + kMasterFileCount;
    static constexpr std::string_view kCsvBundle = "csv";
    static constexpr std::string_view kBuiltinErrorCode = "data/CSV/error_code";

    // The tables go to manager (the process's own by default; tests pass their own).
    explicit AssetBundleLoad(Data::Master::Csv::MasterCsvManager* manager = nullptr);

    // The built-in error codes, so the dialogs of the version check find their messages.
    // False (logged) when the resource is missing or does not parse.
    bool LoadErrorCode();

    // Restarts the counts and runs the download on belong (it stops with belong).
    void LoadStart(eng::Component& belong, std::function<void()> loadCallback);

    bool IsLoadEnd() const;
    bool IsLoadedAssetBundleManifest() const;
    int LoadCount() const { return state_->loadCount; }
    int LoadNum() const { return state_->loadNum; }
    // Master files whose last arrival failed and that wait for the dialog's Retry.
    const std::set<std::string>& FailedFiles() const { return state_->failedFiles; }

    // The image bundles' file extension on the content server.
    static void SetBundleFileExtension(std::string extension);
    static const std::string& BundleFileExtension();

    // The load type of master files, from the configuration (Online when it is missing).
    static AssetBundleManager::LoadType CsvLoadType();

private:
    // What the answers update. Each LoadStart makes a new one, so answers to an earlier start
    // are not counted in this one; answers that arrive after the loader is gone find nothing.
    struct State {
        Data::Master::Csv::MasterCsvManager* tables = nullptr;
        int loadCount = 0;
        int loadNum = 0;
        std::function<void()> loadCallback;
        std::set<std::string> failedFiles;
        bool dialogOpen = false;
    };
    using StatePtr = std::shared_ptr<State>;

    static eng::Routine DownloadRoutine(std::weak_ptr<State> state);
    static void RequestMasterFile(const StatePtr& state, const std::string& fileName);
    static void OnMasterFile(const std::weak_ptr<State>& weak, const std::string& fileName,
                             BundleAssetPtr asset);
    static void Completed(State& state);

    Data::Master::Csv::MasterCsvManager* tables_;
    StatePtr state_;
    eng::Ref<AssetBundleManager> assetBundleManager;
    bool managerSet_ = false;
};

// Gives a master file's text to its table's loader; false for a file that is no master
// table or a text that does not load.
bool LoadMasterCsvByFile(Data::Master::Csv::MasterCsvManager& manager, std::string_view fileName,
                         std::string_view text);

// Reports a master file that failed: logs it and opens the cannot-connect dialog (Retry calls
// retry; Title and Close keep the dialog's defaults). Without a dialog the log is all.
void ReportFailedMasterFile(const std::string& fileName, std::function<void()> retry);

}  // namespace Qel::Domain::Core
