/*
 * Routes failed requests to the one error dialog. Awake fills the hook table with lambdas that
 * look up the view, a display method sets what Retry will do, and Open picks the message and
 * button flags and hands them to the dialog, which fades and handles the presses. A file-level
 * pointer, while set, replaces the single manager as source of the code table.
 */
#include "api/view/ApiView.h"

#include "api/ApiController.h"
#include "api/ApiHooks.h"
#include "api/ResultBase.h"
#include "engine/ComponentRegistry.h"
#include "engine/Layout.h"
#include "engine/ProcessState.h"
#include "engine/Properties.h"
#include "engine/PropertyTable.h"
#include "engine/Utf8.h"
#include "masterdata/MasterCsvErrorCode.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::API::View {

// Returns null when the layout cannot be instantiated or the object made from it carries no
// ApiView.
ApiView* ApiView::CreateDefault() {
    if (ApiView* existing = Instance()) return existing;
    eng::GameObject* go = eng::Instantiate(kLayout);
    return go ? go->GetComponent<ApiView>() : nullptr;
}

namespace {
Data::Master::Csv::MasterCsvManager* g_errorCodeSource = nullptr;

// Callers hold the shared pointer while they use a record found through it; null sends Open to its
// fixed rows.
std::shared_ptr<const Data::Master::Csv::MasterCsvErrorCode> ErrorCodeTable() {
    if (g_errorCodeSource) return g_errorCodeSource->MasterCsvErrorCode();
    return Data::Master::Csv::MasterCsvManager::Instance().MasterCsvErrorCode();
}
}  // namespace

// The pointer is stored without ownership, so the manager must outlive its use here; null goes
// back to the single instance.
void ApiView::SetErrorCodeSource(Data::Master::Csv::MasterCsvManager* manager) {
    g_errorCodeSource = manager;
}

void ApiView::InstallHooks() {
    ErrorDialogHooks& hooks = ApiHooks::ErrorDialog();
    // Each call finds the single instance then, so a destroyed view shows nothing.
    hooks.display = [](const Response::ResultBase* response,
                       std::shared_ptr<Controller::ApiRetryInfo> failed) {
        if (ApiView* view = Instance()) view->DisplayApiErrorDialog(response, std::move(failed));
    };
    hooks.displayByCode = [](const std::string& code, ApiViewDialog::Callback retry,
                             ApiViewDialog::Callback title, ApiViewDialog::Callback close) {
        if (ApiView* view = Instance())
            view->DisplayApiErrorDialogByErrorCode(code, std::move(retry), std::move(title),
                                                   std::move(close));
    };
    hooks.offersRetry = [] {
        ApiView* view = Instance();
        return view && view->Dialog()->OffersRetry();
    };
}

void ApiView::Awake() {
    SingletonComponent<ApiView>::Awake();
    // A second copy stops here, before it could reinstall the hooks or keep its own object tree
    // across scene loads.
    if (IsDuplicate()) return;
    InstallHooks();
    ApiHooks::InstallCoreHooks();
    eng::GameObject* root = gameObject();
    while (root->Parent()) root = root->Parent();
    eng::DontDestroyOnLoad(root);
}

void ApiView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("dialog", &ApiView::_dialog);
}

ApiViewDialog* ApiView::Dialog() {
    // Without a dialog from the layout the logic still runs, on a dialog of its own.
    if (!_dialog) _dialog = gameObject()->AddComponent<ApiViewDialog>();
    return _dialog.Get();
}

// A code without a record gives an empty text, which the dialog replaces with its default message.
std::string ApiView::GetRecordMessage(const Record* record) {
    return record ? record->dialogMessage.str() : std::string();
}

std::string ApiView::GetRecordButtonType(const Record* record) {
    return record ? record->buttonType.str() : std::string();
}

void ApiView::Open(const Response::ResultBase* resultBase, const std::string* ownMessage) {
    ApiViewDialog* dialog = Dialog();
    dialog->Initialize();
    const std::string code = resultBase ? resultBase->CodeText() : "9900";
    std::string message;
    std::string buttons;
    if (auto table = ErrorCodeTable()) {
        const Record* record = table->Find(code);
        message = GetRecordMessage(record);
        buttons = GetRecordButtonType(record);
    } else {
        // Counting non-empty items, the first row sets flags 2 and 3 (Retry and Close), the second
        // 1 and 2 (Title and Retry). The message stays empty, so the default one shows.
        buttons = code == "0001" ? "|0||1|1|" : "|1|1|";
    }
    // The server's own text is capped at what a dialog can show: a huge one would be laid
    // out and drawn every frame for nothing.
    if (code == "9000" && resultBase)
        message = eng::Utf8::Truncate(resultBase->resultMessage.value_or(""), kMaxMessageChars);
    // Comes last, so a caller's text wins over both the table and the server; an empty one still
    // ends as the default message.
    if (ownMessage) message = *ownMessage;
    // Has to precede Display, where a Store button without an address is turned into Title.
    if (code == "0018" && resultBase)
        dialog->SetStoreUrl(resultBase->androidStoreUrlVersionUp.value_or(""));
    dialog->Display(code, message, buttons);
}

void ApiView::DisplayApiErrorDialog(const Response::ResultBase* resultBase,
                                    std::shared_ptr<Controller::ApiRetryInfo> failed) {
    ApiViewDialog* dialog = Dialog();
    // Callbacks another caller installed belong to its own dialog, not to this request.
    dialog->ClearCallback();
    if (failed) {
        // The lambda shares ownership of the request, keeping it alive until the action is
        // replaced or dropped.
        dialog->SetRetryAction([failed] { Controller::ApiController::RetrySend(failed); });
    } else {
        dialog->SetRetryAction(nullptr);
    }
    Open(resultBase);
}

void ApiView::DisplayApiErrorDialogByErrorCode(const std::string& errorCode,
                                               ApiViewDialog::Callback retryCallback,
                                               ApiViewDialog::Callback titleCallback,
                                               ApiViewDialog::Callback closeCallback) {
    Response::ResultBase envelope;
    envelope.code = errorCode;
    ApiViewDialog* dialog = Dialog();
    dialog->SetRetryAction(nullptr);
    Open(&envelope);
    // Setting all three, empty ones included, replaces whatever an earlier dialog left, so no
    // ClearCallback is needed.
    dialog->EntryRetryCallback(std::move(retryCallback));
    dialog->EntryTitleCallback(std::move(titleCallback));
    dialog->EntryCloseCallback(std::move(closeCallback));
}

void ApiView::DisplayLocalErrorDialog(const std::string& errorCode, const std::string& message,
                                      ApiViewDialog::Callback retryCallback) {
    Response::ResultBase envelope;
    envelope.code = errorCode;
    ApiViewDialog* dialog = Dialog();
    dialog->ClearCallback();
    dialog->SetRetryAction(nullptr);
    Open(&envelope, &message);
    // Title and Close keep their built-in actions here, as their callbacks were cleared above.
    dialog->EntryRetryCallback(std::move(retryCallback));
}

}  // namespace Qel::API::View

namespace {
// Part of eng::ResetProcessState: ApiView.
[[maybe_unused]] const bool kApiViewReset =
    eng::AddProcessReset("ApiView", [] { Qel::API::View::ApiView::SetErrorCodeSource(nullptr); });
}  // namespace
