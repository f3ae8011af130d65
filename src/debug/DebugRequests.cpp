/*
 * Builds the menu's debug requests, sends them and hands each to the result presenter. The entry
 * points used by the pages go through Watch, which sends nothing while another request is pending;
 * the models turn numbers into a JSON payload and PostDirect adds path and ids. Follow-up work,
 * such as deleting local data, is passed along as a callback and runs only once the presenter has
 * seen a successful answer. The data folder is the only state kept here.
 */
#include "debug/DebugRequests.h"

#ifdef QEL_DEBUG_TOOLS

#include <system_error>

#include "api/NetworkManager.h"
#include "api/messages/AccountMessages.h"
#include "api/messages/DebugMessages.h"
#include "api/packing/JsonMapper.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "debug/DebugMenu.h"
#include "engine/ProcessState.h"

namespace Qel::DebugMenu {

using No = API::Controller::ApiKind::No;
namespace Req = API::RequestParam::Debug;

namespace {
// Empty until SetDataFolder is called and again after a process reset; DeleteLocalData then
// removes no file.
std::filesystem::path& DataFolder() {
    static std::filesystem::path folder;
    return folder;
}
[[maybe_unused]] const bool kDataFolderReset =
    eng::AddProcessReset("DeleteUserDataUsecase folder", [] { DataFolder().clear(); });

// Posts only when no other direct request is watched: the presenter reports one at a time.
void Watch(const std::function<std::shared_ptr<ConnectionInfo>()>& post, std::string successText,
           bool restart, std::function<void()> afterSuccess = {}) {
    // The post comes in as a function so that this check runs before anything is sent. The null
    // info below is never stored, because the presenter refuses it while it is watching.
    if (ResultTextPresenter::IsWatching()) {
        ResultTextPresenter::SetConnectionInfo(nullptr, false);  // refused: the busy line
        return;
    }
    auto info = post();
    // Without an info there is nothing to poll, so the failure is reported at once and
    // afterSuccess is dropped.
    if (!info) {
        ResultTextPresenter::SetResultText(ResultTextPresenter::kFailed);
        return;
    }
    ResultTextPresenter::SetConnectionInfo(std::move(info), std::move(successText), restart,
                                           std::move(afterSuccess));
}
}  // namespace

std::shared_ptr<ConnectionInfo> PostDirect(No kind, const std::optional<std::string>& data) {
    auto* network = API::NetworkManager::Instance();
    auto path = API::Controller::ApiName::GetName(kind);
    // Null tells the caller that nothing was sent, either for want of a network manager or because
    // the kind has no path. Missing GlobalVariable data does not stop the post; the ids are then
    // simply absent.
    if (!network || !path) return nullptr;
    GlobalVariable* gv = GlobalVariable::Instance();
    std::optional<std::string> uid, sid;
    if (gv) {
        uid = gv->GetPlayerUID();
        sid = gv->GetServerSID();
    }
    return network->ConnectApi(std::string(*path), uid, sid, data, false, nullptr);
}

std::shared_ptr<ConnectionInfo> DebugAddItemModel::SendDebugAddItem(int itemID, int itemKind,
                                                                    int itemNum) {
    // Numbers travel as decimal strings: an itemNum of 5 is sent as "5".
    Req::DebugAddItemRequestParam r{std::to_string(itemID), std::to_string(itemKind),
                                    std::to_string(itemNum)};
    return PostDirect(No::DebugAddItem, JsonMapper::ToJson(r));
}
std::shared_ptr<ConnectionInfo> DebugDeleteUserModel::SendDebugDeleteUser() {
    return PostDirect(No::DebugDeleteUser, std::nullopt);
}
std::shared_ptr<ConnectionInfo> DebugSetAxeModel::SendDebugSetAxe(int axe) {
    return PostDirect(No::DebugSetAxe,
                      JsonMapper::ToJson(Req::DebugSetAxeRequestParam{std::to_string(axe)}));
}
std::shared_ptr<ConnectionInfo> DebugSetPowerModel::SendDebugSetPower(int power) {
    return PostDirect(No::DebugSetPower,
                      JsonMapper::ToJson(Req::DebugSetPowerRequestParam{std::to_string(power)}));
}
std::shared_ptr<ConnectionInfo> DebugTutorialUpdateModel::SendTutrialUpdate(int state) {
    return PostDirect(
        No::TutorialUpdate,
        JsonMapper::ToJson(API::Request::Account::TutorialUpdateRequestParam::Main(state)));
}

void DeleteUserDataUsecase::SetDataFolder(std::filesystem::path folder) {
    DataFolder() = std::move(folder);
}

void DeleteUserDataUsecase::DeleteLocalData() {
    // Only the data folder's own file: its parent may hold anything of the user's.
    if (!DataFolder().empty()) {
        // With an error code, remove does not throw on a file system error, so a locked file
        // cannot keep the stored keys below from being deleted.
        std::error_code ec;
        std::filesystem::remove(DataFolder() / "SystemData.txt", ec);
    }
    LocalStorage::DeletePlayerPrefsAll();
}

void DeleteUserDataUsecase::DeleteUserData() {
    // The local half is the success callback, so a refused or failed request leaves this device's
    // data in place. The true adds the restart notice.
    Watch(DebugDeleteUserModel::SendDebugDeleteUser, kSuccess, true, DeleteLocalData);
}

void SetUserInfoUsecase::SendSetAxe(int value) {
    Watch([value] { return DebugSetAxeModel::SendDebugSetAxe(value); }, kSuccess, false);
}
void SetUserInfoUsecase::SendSetPower(int value) {
    Watch([value] { return DebugSetPowerModel::SendDebugSetPower(value); }, kSuccess, false);
}

void AddItemController::AddPresentItem(int itemID, int itemKind, int itemNum) {
    // The empty text makes the presenter show its general kDone line.
    Watch([=] { return DebugAddItemModel::SendDebugAddItem(itemID, itemKind, itemNum); }, "",
          false);
}

void TutorialStateController::SendTutorialUpdate(int state) {
    Watch([state] { return DebugTutorialUpdateModel::SendTutrialUpdate(state); }, "", true);
}

void UserInfoController::SendSetUserInfo(SetKind kind, int value) {
    switch (kind) {
        case SetKind::Power:
            SetUserInfoUsecase::SendSetPower(value);
            break;
        case SetKind::Axe:
            SetUserInfoUsecase::SendSetAxe(value);
            break;
        // A value outside the enum sends nothing.
        default:
            break;
    }
}

}  // namespace Qel::DebugMenu

#endif
