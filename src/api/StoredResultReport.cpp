#include "api/StoredResultReport.h"

#include <fmt/format.h>

#include <memory>

#include "api/ApiController.h"
#include "api/messages/StageMessages.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/Log.h"

namespace Qel::API::Controller {

using Response::Common::CommonResultReflectBaseApiResponse;

bool StoredResultReport::IsResultKind(ApiKind::No kind) {
    return kind == ApiKind::No::StageResultReflect || kind == ApiKind::No::GuerrillaResultReflect ||
           kind == ApiKind::No::HierarchyResultReflect;
}

void StoredResultReport::Store(ApiKind::No kind, const std::string& body) {
    // Body and kind before the marker: a marker never stands for a report that is not kept.
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody(), body);
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndKind(),
                                 static_cast<int32_t>(kind));
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd(), 1);
}

void StoredResultReport::Clear() {
    LocalStorage::DeletePlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd());
    LocalStorage::DeletePlayerPrefs(LocalStorageKeys::GetPuzzleGameEndKind());
    LocalStorage::DeletePlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody());
}

std::optional<StoredResultReport::Stored> StoredResultReport::Load() {
    const std::string bodyKey = LocalStorageKeys::GetPuzzleGameEndBody();
    if (!LocalStorage::HasKeyPlayerPrefs(bodyKey)) return std::nullopt;
    const auto kind = static_cast<ApiKind::No>(
        LocalStorage::GetPlayerPrefsInt(LocalStorageKeys::GetPuzzleGameEndKind()));
    if (!IsResultKind(kind)) {
        eng::Log::Error(fmt::format("StoredResultReport: kind {} is no result report; dropped",
                                    static_cast<int>(kind)));
        Clear();
        return std::nullopt;
    }
    return Stored{kind, LocalStorage::GetPlayerPrefs(bodyKey)};
}

namespace {
constexpr const char* kMaintenanceCode = "9000";
}  // namespace

void StoredResultReport::ResendStored(std::function<void()> done) {
    const auto stored = Load();
    if (!stored) {
        if (done) done();
        return;
    }
    eng::Log::Info("StoredResultReport: sending the stored result report again");
    auto refused = std::make_shared<std::string>();
    auto onRefused = [refused](const std::string& code) {
        // Maintenance turns every request away for a while, not this report: it stays for the
        // next road, and the maintenance dialog shows as for any request.
        if (code == kMaintenanceCode) return false;
        *refused = code.empty() ? "?" : code;
        return true;
    };
    auto callback = [refused, done](Response::ResultBase* response) {
        if (response) {
            if (const auto* answer = dynamic_cast<CommonResultReflectBaseApiResponse*>(response))
                KeepFirstClearRewards(*answer);
            Clear();
            eng::Log::Info("StoredResultReport: the stored result report was accepted");
        } else if (!refused->empty()) {
            eng::Log::Warning("StoredResultReport: the server refused the stored result report (" +
                              *refused + "); dropped");
            Clear();
        } else {
            // The error dialog is up; its Retry sends the report again and comes back here.
            return;
        }
        if (done) done();
    };
    if (!ApiController::SendApi(stored->kind, stored->body, std::move(callback), false,
                                {.onRefused = std::move(onRefused)})) {
        // Nothing can be sent now; the report stays for the next road that asks.
        if (done) done();
    }
}

void StoredResultReport::KeepFirstClearRewards(const CommonResultReflectBaseApiResponse& answer) {
    if (!answer.firstClearRewards || answer.firstClearRewards->empty()) return;
    std::string text;
    for (const auto& reward : *answer.firstClearRewards) text += reward.ConvertString();
    GlobalVariable* global = GlobalVariable::Instance();
    PlayerSystemData* system = global ? global->GetSystemData() : nullptr;
    if (!system) return;
    system->SetFirstRewards(text);
    global->SaveSystemData();
}

}  // namespace Qel::API::Controller
