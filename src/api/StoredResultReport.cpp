#include "api/StoredResultReport.h"

#include <fmt/format.h>

#include <memory>

#include "api/ApiController.h"
#include "api/messages/StageMessages.h"
#include "api/packing/JsonMapper.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "domain/EventKind.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"

namespace Qel::API::Controller {

using Response::Common::CommonResultReflectBaseApiResponse;

bool StoredResultReport::IsResultKind(ApiKind::No kind) {
    return kind == ApiKind::No::StageResultReflect || kind == ApiKind::No::GuerrillaResultReflect ||
           kind == ApiKind::No::HierarchyResultReflect;
}

ApiKind::No StoredResultReport::ReportKindOf(int eventKind) {
    switch (static_cast<Domain::Event::EventKind>(eventKind)) {
        case Domain::Event::EventKind::Hierarchy:
            return ApiKind::No::HierarchyResultReflect;
        case Domain::Event::EventKind::Guerrilla:
            return ApiKind::No::GuerrillaResultReflect;
        default:
            return ApiKind::No::StageResultReflect;
    }
}

void StoredResultReport::Store(ApiKind::No kind, const std::string& body) {
    // One transaction: a kill leaves the whole report or none of it, never a body whose
    // kind is lost.
    LocalStorage::CommitPlayerPrefs(
        platform::PreferenceStore::Batch()
            .SetText(LocalStorageKeys::GetPuzzleGameEndBody(), body)
            .SetInt(LocalStorageKeys::GetPuzzleGameEndKind(), static_cast<int32_t>(kind))
            .SetInt(LocalStorageKeys::GetPuzzleGameEnd(), 1));
}

void StoredResultReport::Clear() {
    LocalStorage::CommitPlayerPrefs(platform::PreferenceStore::Batch()
                                        .Delete(LocalStorageKeys::GetPuzzleGameEnd())
                                        .Delete(LocalStorageKeys::GetPuzzleGameEndKind())
                                        .Delete(LocalStorageKeys::GetPuzzleGameEndBody()));
}

namespace {

// The kind of a kept body whose kind row is missing (a store written row by row by an older
// build): the kind of the battle this process started, when the body is that battle's. An
// event battle's report sent as a stage result would be taken for another battle's, so no
// kind is guessed.
std::optional<ApiKind::No> KindOfRunningBattle(const std::string& body) {
    const GlobalVariable* global = GlobalVariable::Instance();
    if (!global || !global->GetPuzzleSEQ() || global->GetPuzzleSEQ()->empty()) return std::nullopt;
    auto info = JsonMapper::ToObject<Request::Stage::ResultSendInfo>(body);
    if (!info || info->stageseq != *global->GetPuzzleSEQ()) return std::nullopt;
    return StoredResultReport::ReportKindOf(global->GetEventKind());
}

}  // namespace

std::optional<StoredResultReport::Stored> StoredResultReport::Load() {
    const std::string bodyKey = LocalStorageKeys::GetPuzzleGameEndBody();
    if (!LocalStorage::HasKeyPlayerPrefs(bodyKey)) return std::nullopt;
    const std::string body = LocalStorage::GetPlayerPrefs(bodyKey);
    // Whether the marker is there does not matter: an older build wrote it last and deleted
    // it first, so a body and kind without it are a report, possibly one already accepted,
    // which the server's one answer per battle makes harmless to send again.
    const auto storedKind = LocalStorage::Store().GetInt(LocalStorageKeys::GetPuzzleGameEndKind());
    std::optional<ApiKind::No> kind;
    if (storedKind) {
        kind = static_cast<ApiKind::No>(*storedKind);
    } else {
        kind = KindOfRunningBattle(body);
        if (!kind) {
            eng::Log::Error(
                "StoredResultReport: a kept result report has no kind and its battle is not "
                "known; dropped");
            Clear();
            return std::nullopt;
        }
    }
    if (!IsResultKind(*kind)) {
        eng::Log::Error(fmt::format("StoredResultReport: kind {} is no result report; dropped",
                                    static_cast<int>(*kind)));
        Clear();
        return std::nullopt;
    }
    return Stored{*kind, body};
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
