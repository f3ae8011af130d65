// The debug menu's requests (debug builds only). The direct ones are posted by the menu
// itself and reported on its result line; the controllers take the player's ids, the use
// cases hand the pending post to the result presenter, the models build and post it.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "api/ApiKind.h"
#include "api/ConnectionInfo.h"

namespace Qel::DebugMenu {

// One direct post of the menu: the kind's path, the ids as uid and sid, the payload (none
// leaves the data field out), no forced compression and no end callback.
std::shared_ptr<ConnectionInfo> PostDirect(API::Controller::ApiKind::No kind,
                                           const std::optional<std::string>& data);

struct DebugAddItemModel {
    static std::shared_ptr<ConnectionInfo> SendDebugAddItem(int itemID, int itemKind, int itemNum);
};
struct DebugDeleteUserModel {
    static std::shared_ptr<ConnectionInfo> SendDebugDeleteUser();
};
struct DebugSetAxeModel {
    static std::shared_ptr<ConnectionInfo> SendDebugSetAxe(int axe);
};
struct DebugSetPowerModel {
    static std::shared_ptr<ConnectionInfo> SendDebugSetPower(int power);
};
struct DebugTutorialUpdateModel {
    static std::shared_ptr<ConnectionInfo> SendTutrialUpdate(int state);
};

struct DeleteUserDataUsecase {
    static constexpr const char* kSuccess = "ユーザーデータを削除しました。";
    static void DeleteUserData();
    // The folder of this device's files; the deletion touches nothing outside it.
    static void SetDataFolder(std::filesystem::path folder);
    // The local half of the deletion: "SystemData.txt" of the data folder and every key.
    static void DeleteLocalData();
};

struct SetUserInfoUsecase {
    static constexpr const char* kSuccess =
        "通信が完了しました。ホーム画面に遷移すると反映されます。";
    static void SendSetAxe(int value);
    static void SendSetPower(int value);
};

struct AddItemController {
    static void AddPresentItem(int itemID, int itemKind, int itemNum);
    static void AddHaveItem() {}
};
struct UserDataDeleteController {
    static void DeleteUserData() { DeleteUserDataUsecase::DeleteUserData(); }
};
struct TutorialStateController {
    static void SendTutorialUpdate(int state);
};
struct UserInfoController {
    enum class SetKind { Axe = 0, Power = 1 };
    static void SendSetUserInfo(SetKind kind, int value);
};

}  // namespace Qel::DebugMenu

#endif
