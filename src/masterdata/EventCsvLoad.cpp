/*
 * Loads the master files that the current events need, chosen by event kind. Each load has its own
 * Load object holding its counts and failed files; Begin makes it the newest, and the progress
 * functions report on that one. Request counts a file and Fetch asks for it, with the answer going
 * to the table loader or to the shared retry dialog. The two routines wait until their load is
 * done, while the plain LoadCsvDetails returns at once and leaves the caller to poll.
 */
#include "masterdata/EventCsvLoad.h"

#include <utility>

#include "core/assets/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "masterdata/AssetBundleLoad.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Core {

namespace {

// EventKind values (the enumeration is the domain's).
constexpr int kDaily = 2;
constexpr int kBingo = 5;
constexpr int kGuerrilla = 7;
constexpr int kHierarchy = 8;

// The newest load is kept without its type. Begin is the one place that stores a load here, and it
// stores a Load, which is what makes the static casts back to Load valid.
struct Shared {
    EventCsvLoad::CurrentEventKinds source;
    std::shared_ptr<void> newest;
};

Shared& Get() {
    static Shared shared;
    return shared;
}

}  // namespace

void EventCsvLoad::SetCurrentEventKinds(CurrentEventKinds source) {
    Get().source = std::move(source);
}

// Drops both the source of kinds and the newest load. A routine still waiting keeps its own
// pointer, so its load goes on, but the progress functions no longer see it.
void EventCsvLoad::Reset() {
    Get() = Shared{};
}

std::vector<std::string> EventCsvLoad::FilesOfKind(int eventKind) {
    switch (eventKind) {
        case kGuerrilla:
            return {"event_guerrilla.csv", "event_guerrilla_text.csv"};
        case kBingo:
            return {"bingo.csv", "bingo_reward.csv", "bingo_square.csv", "bingo_open_kind.csv"};
        case kHierarchy:
            return {"event_hierarchy_text.csv", "event_hierarchy_special.csv"};
        default:
            return {};
    }
}

std::vector<std::string> EventCsvLoad::StageFilesOfKind(int eventKind) {
    switch (eventKind) {
        case kHierarchy:
            return {"puzzle_hierarchy_stage.csv"};
        case kGuerrilla:
            return {"puzzle_guerrilla_stage.csv"};
        default:
            return {};
    }
}

// Without a source there are no kinds, so a routine started then requests no files.
std::vector<int> EventCsvLoad::CurrentKinds() {
    const auto& source = Get().source;
    return source ? source() : std::vector<int>{};
}

EventCsvLoad::LoadPtr EventCsvLoad::Begin() {
    auto load = std::make_shared<Load>();
    Get().newest = load;
    return load;
}

// When no load has begun this counts as ended, and the two counts below are 0.
bool EventCsvLoad::IsLoadEnd() {
    auto load = std::static_pointer_cast<Load>(Get().newest);
    return !load || load->Done();
}

int EventCsvLoad::LoadCsvCount() {
    auto load = std::static_pointer_cast<Load>(Get().newest);
    return load ? load->completed : 0;
}

int EventCsvLoad::LoadCsvNum() {
    auto load = std::static_pointer_cast<Load>(Get().newest);
    return load ? load->requested : 0;
}

void EventCsvLoad::Request(const LoadPtr& load, const std::string& fileName) {
    // Counted here and not in Fetch, since a retry calls Fetch directly. For a guerrilla event
    // requested becomes 2; if one file fails, completed stays at 1 until its retry succeeds, and
    // requested is still 2.
    ++load->requested;
    Fetch(load, fileName);
}

void EventCsvLoad::Fetch(const std::weak_ptr<Load>& weak, const std::string& fileName) {
    AssetBundleManager* m = AssetBundleManager::Instance();
    if (!m) {
        eng::Log::Error("EventCsvLoad: there is no asset-bundle manager for " + fileName);
        return;
    }
    m->LoadNewCreateData(
        AssetBundleLoad::CsvLoadType(), fileName, std::string(AssetBundleLoad::kCsvBundle), {},
        false, true, [weak, fileName](const std::string&, const std::any&, BundleAssetPtr asset) {
            // The check comes before parsing, so a late answer to an abandoned load does not touch
            // the tables either.
            LoadPtr load = weak.lock();
            if (!load) return;  // nobody waits for this load any more
            const bool ok =
                asset && LoadMasterCsvByFile(Data::Master::Csv::MasterCsvManager::Instance(),
                                             fileName, asset->Text());
            if (!ok) {
                eng::Log::Error("EventCsvLoad: " + fileName +
                                (asset ? " did not parse" : " brought no text"));
                // One dialog for every file of this load that failed meanwhile; its Retry
                // asks for them all (a file two events share counts twice).
                load->failedFiles.push_back(fileName);
                if (load->dialogOpen) return;
                load->dialogOpen = true;
                ReportFailedMasterFile(fileName, [weak] {
                    LoadPtr l = weak.lock();
                    if (!l) return;
                    l->dialogOpen = false;
                    // Takes the list out before fetching, so that files failing again collect in
                    // an empty list and can open a new dialog.
                    const std::vector<std::string> files = std::exchange(l->failedFiles, {});
                    for (const std::string& file : files) Fetch(l, file);
                });
                return;
            }
            ++load->completed;
        });
}

eng::Routine EventCsvLoad::LoadCsv() {
    // This pointer lives in the routine and keeps the load alive for its answers, even if another
    // Begin replaces the newest one during the wait.
    LoadPtr load = Begin();
    for (int kind : CurrentKinds())
        for (const std::string& file : FilesOfKind(kind)) Request(load, file);
    while (!load->Done()) co_await eng::NextFrame{};
}

void EventCsvLoad::LoadCsvDetails(int eventKind, bool isResetCount) {
    auto load = std::static_pointer_cast<Load>(Get().newest);
    // Without a reset the files join the newest load's counts: a hierarchy call with a reset and
    // then a guerrilla call without one give requested 2. After the return only the shared newest
    // pointer is sure to hold the load, so a new Begin can abandon its pending answers.
    if (isResetCount || !load) load = Begin();
    for (const std::string& file : StageFilesOfKind(eventKind)) Request(load, file);
}

eng::Routine EventCsvLoad::LoadCsvDetails() {
    LoadPtr load = Begin();
    for (int kind : CurrentKinds())
        if (kind != kDaily)
            for (const std::string& file : StageFilesOfKind(kind)) Request(load, file);
    while (!load->Done()) co_await eng::NextFrame{};
}

}  // namespace Qel::Domain::Core

namespace {
// Part of eng::ResetProcessState: EventCsvLoad.
[[maybe_unused]] const bool kEventCsvLoadReset =
    eng::AddProcessReset("EventCsvLoad", [] { Qel::Domain::Core::EventCsvLoad::Reset(); });
}  // namespace
