// What happens when a request ends: the envelope is tested (readable, asset version, result
// code), the error dialog opens for anything but success, the request's own response object
// gets the typed parse, and the request's callback runs. An exception escaping a callback is
// caught and logged here, so a bad getter inside a screen's callback never ends the process.
#pragma once

#include <memory>

#include "api/ConnectionInfo.h"
#include "api/ResultBase.h"

namespace Qel::API::Presenter {

class ApiPresenter {
public:
    ApiPresenter() = delete;

    // The end callback of every request sent through the request entry.
    static void EndApiCallback(ConnectionInfo& info);
    // True when the answer is good; otherwise the dialog is already showing.
    static bool ParseBaseResponse(ConnectionInfo& info);
    // The error dialog for an envelope, or for nothing ("9900"); failed is what its Retry
    // resends. Nothing shows when there is no dialog.
    static void DisplayDialog(const Response::ResultBase* response,
                              const std::shared_ptr<Controller::ApiRetryInfo>& failed);
};

}  // namespace Qel::API::Presenter
