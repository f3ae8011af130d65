#include "app/StandaloneStartupChain.h"

#include <fmt/format.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "api/ApiController.h"
#include "api/ApiResponse.h"
#include "api/view/ApiView.h"
#include "api/SessionResponses.h"
#include "api/StoredResultReport.h"
#include "api/messages/AccountMessages.h"
#include "api/messages/BoxMessages.h"
#include "api/messages/DungeonMessages.h"
#include "api/messages/HomeMessages.h"
#include "api/messages/MessageGetters.h"
#include "api/messages/StageMessages.h"
#include "app/ClientServices.h"
#include "core/DebugLog.h"
#include "core/TimeUtility.h"
#include "core/notifications/AppLogManager.h"
#include "core/notifications/LocalNotificationManager.h"
#include "core/notifications/SocialManager.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "domain/MonsterDef.h"
#include "domain/MonsterEntity.h"
#include "engine/Log.h"
#include "masterdata/AssetBundleLoad.h"
#include "masterdata/EventCsvLoad.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvManager.h"
#include "puzzle/PuzzleStartData.h"
#include "title_home/title/TitleAccount.h"
#include "ui/TutorialManager.h"

namespace Qel::App {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;
using Data::Master::Csv::MasterCsvManager;
using LoginResponse = API::Response::LoginResponse;
using HomeDataResponse = API::Response::Home::HomeDataApiResponse;
using PartyListResponse = API::Response::Box::PartyListApiResponse;

// --- The start-up download ---
// One download per start, as the start's own loader.
std::unique_ptr<Domain::Core::AssetBundleLoad>& Download() {
    static std::unique_ptr<Domain::Core::AssetBundleLoad> load;
    return load;
}

void StartDownload(eng::Component& host) {
    Download() = std::make_unique<Domain::Core::AssetBundleLoad>();
    // The error codes first, so that the download's own dialogs find their messages.
    Download()->LoadErrorCode();
    Download()->LoadStart(host, nullptr);
}

// The kinds of the current events, for the per-event master files.
std::vector<int> CurrentEventKinds() {
    std::vector<int> kinds;
    const auto* events = Domain::Core::GlobalData::Instance().EventEntity();
    for (int i = 0; events && i < events->GetEventNum(); ++i)
        if (const auto* event = events->GetEventByIndex(i))
            kinds.push_back(event->Data().eventKind);
    return kinds;
}

// --- Login and home data ---
void ApplyHomeData(const HomeDataResponse& response, const std::function<void()>& done) {
    GlobalVariable* global = GlobalVariable::Instance();
    if (global) global->SetLoginUserInfo(response.playerinfo);
    if (auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
        monsters && response.monsters)
        monsters->UpdateMonsters(
            std::span<const API::ResponseParam::MonsterResponse>(*response.monsters));
    if (GameSaveData* save = GameSaveData::Instance();
        save && response.monsterlist && response.monsterlist->monsterlist) {
        const auto& slots = *response.monsterlist->monsterlist;
        for (size_t i = 0; i < slots.size() && i < 5; ++i)
            save->ChangeMonster(static_cast<int>(i), slots[i].GetID(), "");
    }
    // A scene without a tutorial manager keeps the state in the player info alone.
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && response.playerinfo) {
        if (auto state = response.playerinfo->GetMainTutorialState())
            tutorial->SetMainState(static_cast<MainTutorialState>(*state));
        tutorial->SetSubStateList(response.playerinfo->GetSubTutorialState());
    }
    eng::Log::Info("StandaloneSceneStartup: home data applied");
    done();
}

void SendHomeData(std::function<void()> done) {
    API::Request::Home::HomeDataApiRequest request;
    request.zublogin = "0";
    ApiController::Send<ApiKind::No::HomeData>(
        request, [done](HomeDataResponse& response) { ApplyHomeData(response, done); });
}

void SendLogin(std::function<void()> done);

void OnLogin(const LoginResponse& response, const std::function<void()>& done) {
    if (!TitleAccount::ApplyLoginOrAskRetry(response, [done] { SendLogin(done); })) return;
    eng::Log::Info("StandaloneSceneStartup: logged in");
    // A result the last run could not report goes first, so the home data includes it.
    API::Controller::StoredResultReport::ResendStored([done] { SendHomeData(done); });
}

void SendLogin(std::function<void()> done) {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global) return;
    ApiController::Send<ApiKind::No::Login>(
        global->CreateLoginRequest(), [done](LoginResponse& response) { OnLogin(response, done); });
}

// A device that never passed the title has no account yet: register one first, as the
// title does on a first start, so a fresh machine can start any scene directly. A store that
// cannot keep the new GUID would make a fresh server account on every run, so then nothing
// is registered: the player sees the store's problem, and Retry checks again.
void RegisterThenLogin(std::function<void()> done) {
    auto retry = [done] { RegisterThenLogin(done); };
    if (const std::string problem = TitleAccount::RegistrationRefused(); !problem.empty()) {
        TitleAccount::AskRetryRegistration(problem, retry);
        return;
    }
    // The same GUID on every retry and the next start, until a login with it succeeds.
    auto guid = TitleAccount::RegistrationGuid();
    if (!guid) {
        TitleAccount::AskRetryRegistration(guid.error(), retry);
        return;
    }
    const std::string fresh = *guid;
    const auto request = API::Request::Regist::RegistApiRequest::Make(
        API::Request::Regist::RegistApiRequest::kPlatformDesktop, API::Get::Base64Of("Player"));
    eng::Log::Info("StandaloneSceneStartup: no account on this device; registering one");
    ApiController::Send<ApiKind::No::Regist>(
        request,
        [fresh, done, retry](API::Response::RegistResponse& response) {
            TitleAccount::ApplyRegist(fresh, response);
            // Logging in on a GUID the store did not keep would lose the account next run.
            if (const std::string problem = TitleAccount::RegistrationRefused(&fresh);
                !problem.empty()) {
                TitleAccount::AskRetryRegistration(problem, retry);
                return;
            }
            SendLogin(done);
        },
        nullptr, {.uId = fresh});
}

void LoginAndLoadHomeData(std::function<void()> done) {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global) {
        eng::Log::Error("StandaloneSceneStartup: no GlobalVariable; cannot log in");
        return;
    }
    if (TitleAccount::IsFirstStart())
        RegisterThenLogin(std::move(done));
    else
        SendLogin(std::move(done));
}

// --- Battle and event preparation ---
void SendStageStart(const StandaloneBattleStart& start,
                    std::shared_ptr<const API::Response::Box::PartyListApiResponse> parties) {
    PuzzleStartData::SetPuzzleStartData(start.landId, start.dungeonId, start.stageId, start.eventId,
                                        "0", "0", start.dungeonName, start.stageName, 0, 100);
    PuzzleStartData::s_difficulty = start.Difficulty();
    const int partyIndex = start.partyId - 1;
    if (GlobalVariable* global = GlobalVariable::Instance()) global->SetPartyIndex(partyIndex);

    const auto body = API::Request::Stage::stage_start_info::Make(
        start.landId, start.dungeonId, PuzzleStartData::EventId, start.stageId, start.Difficulty(),
        start.partyId);
    ApiController::Send<ApiKind::No::StageStart>(
        body, [parties, partyIndex](API::Response::Stage::StageStartApiResponse& response) {
            // A party the list does not hold starts with no monsters rather than reading
            // past the list.
            std::span<const API::ResponseParam::MonsterListClass> monsters;
            if (parties && parties->partylist && partyIndex >= 0 &&
                partyIndex < static_cast<int>(parties->partylist->size())) {
                const auto& party = (*parties->partylist)[static_cast<size_t>(partyIndex)];
                if (party.monsterlist) monsters = *party.monsterlist;
            } else {
                eng::Log::Warning(fmt::format(
                    "StandaloneSceneStartup: no party {} in the party list", partyIndex + 1));
            }
            response.SetStageStartData(PuzzleStartData::EventId, PuzzleStartData::LandNo + 1,
                                       PuzzleStartData::DungeonNo + 1, PuzzleStartData::StageNo + 1,
                                       monsters);
            // The battle's scenes read the start data from the load's argument.
            SceneManager::LoadScene("Introduction", PuzzleStartData::Current());
        });
}

void PrepareBattle(const StandaloneBattleStart& start) {
    ApiController::Send<ApiKind::No::PartyList>([start](const PartyListResponse& response) {
        auto parties = std::make_shared<const PartyListResponse>(response);
        // A new start replaces the battle a stored result belongs to: that result goes first.
        API::Controller::StoredResultReport::ResendStored(
            [start, parties] { SendStageStart(start, parties); });
    });
}

void PrepareEvent() {
    ApiController::Send<ApiKind::No::DungeonLandList>(
        [](const API::Response::Dungeon::DungeonLandListApiResponse& response) {
            if (auto* events = Domain::Core::GlobalData::Instance().EventEntity())
                events->UpdateEvents(response.openEventInfos);
            SceneManager::LoadScene("Event");
        });
}

}  // namespace

void InstallStandaloneStartupHooks() {
    StandaloneStartupHooks& hooks = StandaloneStartupHooks::Get();
    hooks.configureServices = [] { ConfigureGlobalServices(); };
    hooks.initGlobalData = [] { Domain::Core::GlobalData::Instance().Initilize(); };
    hooks.initNotificationServices = [] {
        if (SocialManager* social = SocialManager::Instance()) social->InitNotificationServices();
    };
    hooks.isReceivedNotificationToken = [] {
        const SocialManager* social = SocialManager::Instance();
        return social && social->IsReceivedNotificationToken();
    };
    hooks.initLocalNotifications = [] {
        if (LocalNotificationManager* notifications = LocalNotificationManager::Instance())
            notifications->Initialize();
    };
    hooks.initMonsterDef = [] {
        if (MonsterDef* def = MonsterDef::Instance()) def->Initialize();
    };
    hooks.initAppLog = [] {
        if (AppLogManager* appLog = AppLogManager::Instance()) appLog->Initialize();
    };
    hooks.startDownload = [](eng::Component& host) { StartDownload(host); };
    hooks.isDownloadEnd = [] { return Download() && Download()->IsLoadEnd(); };
    hooks.loginAndLoadHomeData = [](std::function<void()> done) {
        LoginAndLoadHomeData(std::move(done));
    };
    Domain::Core::EventCsvLoad::SetCurrentEventKinds(CurrentEventKinds);
    hooks.eventCsvLoad = [] { return Domain::Core::EventCsvLoad::LoadCsv(); };
    hooks.isEventCsvLoadEnd = [] { return Domain::Core::EventCsvLoad::IsLoadEnd(); };
    hooks.removeTimeOutEvents = [] {
        Data::Master::Csv::RemoveTimeOutEvents(MasterCsvManager::Instance());
    };
    hooks.prepareBattle = [](const StandaloneBattleStart& start) { PrepareBattle(start); };
    hooks.prepareEvent = [] { PrepareEvent(); };
}

}  // namespace Qel::App
