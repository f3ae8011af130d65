// Chooses the error dialog's message and buttons for a result code (from the error-code
// table, with fixed rows when it is not loaded yet) and opens the dialog. One instance; the
// asset loader and the debug tools open it for a bare code with callbacks of their own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "api/ApiRetryInfo.h"
#include "api/view/ApiViewDialog.h"
#include "core/SingletonComponent.h"

namespace Qel::Data::Master::Csv {
struct MasterCsvErrorCodeRecord;
class MasterCsvManager;
}  // namespace Qel::Data::Master::Csv

namespace Qel::API::Response {
class ResultBase;
}

namespace Qel::API::View {

class ApiView : public SingletonComponent<ApiView> {
public:
    using Record = Data::Master::Csv::MasterCsvErrorCodeRecord;
    static constexpr const char* kLayout = "Prefab/UI/ApiView";

    // The instance, made from the dialog's layout when there is none yet.
    static ApiView* CreateDefault();

    // The dialog for an answer (nothing: "9900"). failed is the request Retry resends.
    void DisplayApiErrorDialog(const Response::ResultBase* resultBase,
                               std::shared_ptr<Controller::ApiRetryInfo> failed = nullptr);
    void DisplayApiErrorDialogByErrorCode(const std::string& errorCode,
                                          ApiViewDialog::Callback retryCallback,
                                          ApiViewDialog::Callback titleCallback,
                                          ApiViewDialog::Callback closeCallback);
    static std::string GetRecordMessage(const Record* record);
    static std::string GetRecordButtonType(const Record* record);

    // Gives the request layer below its way to the dialog (done again on every wake).
    static void InstallHooks();

    // The table manager to read codes from (tests; the game uses the single instance).
    static void SetErrorCodeSource(Data::Master::Csv::MasterCsvManager* manager);

    ApiViewDialog* Dialog();

    void Awake() override;
    void ReadLayout(const eng::Properties& props) override;

private:
    void Open(const Response::ResultBase* resultBase);
    eng::Ref<ApiViewDialog> _dialog;
};

}  // namespace Qel::API::View
