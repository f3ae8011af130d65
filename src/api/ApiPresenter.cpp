/*
 * Takes a finished request from the transport to its sender's callback. EndApiCallback asks the
 * guard, lets ParseBaseResponse judge the envelope, completes the typed response and then calls
 * back. A failure on the way turns the response into null but does not skip the callback; only a
 * refusing guard or a missing entry or callback does. The dialog and the asset version checks are
 * hooks, and both are left out when not installed.
 */
#include "api/ApiPresenter.h"

#include <exception>

#include "api/AnswerReader.h"
#include "api/ApiController.h"
#include "api/ApiHooks.h"
#include "core/DebugLog.h"
#include "engine/Log.h"

namespace Qel::API::Presenter {

namespace {

// The text form of a request for log lines: its path and code, never its payload.
std::string Describe(const ConnectionInfo& info) {
    return info.apiName + (info.bError ? " (transport error)" : "");
}

std::shared_ptr<Controller::ApiRetryInfo> EntryOf(const ConnectionInfo& info) {
    return info.request ? info.request->entry : nullptr;
}

}  // namespace

void ApiPresenter::DisplayDialog(const Response::ResultBase* response,
                                 const std::shared_ptr<Controller::ApiRetryInfo>& failed) {
    if (const auto& show = ApiHooks::ErrorDialog().display) show(response, failed);
}

bool ApiPresenter::ParseBaseResponse(ConnectionInfo& info) {
    eng::Log::Info("ApiPresenter.ParseBaseResponse() = " + Describe(info));
    // The envelope's keys only: the payload is unpacked once, by the typed parse, so a large
    // answer costs one unpack in its frame, not two.
    // A large answer was read on a worker already: its keys are taken as read there.
    auto read = info.reader ? info.reader->Envelope()
                            : JsonMapper::ToObject<Response::ResultBase>(info.GetDownloadText());
    if (!read) {
        eng::Log::Error("ApiPresenter: unreadable answer of " + info.apiName + ": " + read.error());
        DisplayDialog(nullptr, EntryOf(info));
        return false;
    }
    Response::ResultBase& envelope = *read;
    const AssetBundleVersionHooks& assets = ApiHooks::Get().assetBundle;
    if (assets.Present() && envelope.assetVersion) {
        // Tested before the result code, so an answer with code "0000" and a changed asset version
        // still fails.
        if (assets.isChangeManifestVersion(*envelope.assetVersion)) {
            // Changes this function's own copy of the envelope. The dialog gets a pointer to that
            // copy, which is valid only during the call.
            envelope.code = "0003";
            eng::Log::Warning("ApiPresenter: asset version changed (" + info.apiName + ")");
            DisplayDialog(&envelope, EntryOf(info));
            return false;
        }
        // Taken over even when the result code below turns out to be a refusal.
        assets.setManifestVersion(*envelope.assetVersion);
    }
    // The transport flag counts on its own: a request marked as failed is never accepted, whatever
    // code its text carries.
    if (info.IsError() || envelope.CodeText() != "0000") {
        eng::Log::Info("ApiPresenter: " + info.apiName + " answered code " + envelope.CodeText());
        const auto entry = EntryOf(info);
        if (!info.IsError() && entry && entry->OnRefused && entry->OnRefused(envelope.CodeText()))
            return false;
        DisplayDialog(&envelope, entry);
        return false;
    }
    return true;
}

void ApiPresenter::EndApiCallback(ConnectionInfo& info) {
    const auto& ctx = info.request;
    Response::ResultBase* response = ctx ? ctx->response.get() : nullptr;
    eng::Log::Info("ApiPresenter.EndApiResponse() : " +
                   std::string(response ? response->ClassName() : "none") + " : " + Describe(info));
    // This copy keeps the entry alive to the end of the function, also after ForgetEntry and while
    // the callback runs.
    const auto entry = EntryOf(info);
    // Asked before the envelope is read, so a dropped answer opens no dialog and leaves the asset
    // version as it was.
    if (entry && entry->Guard && !entry->Guard()) {
        // The screen that asked has gone; its callback would reach a destroyed object.
        eng::Log::Info("ApiPresenter: late answer of " + info.apiName + " dropped");
        return;
    }
    const bool ok = ParseBaseResponse(info);
    eng::Log::Info(std::string("isParseSuccess = ") + (ok ? "True" : "False"));
    if (ok && response) {
        platform::Status status = platform::Ok();
        // When the reader has loaded the payload, its status replaces the parse, which would
        // otherwise be repeated within the frame. A reader that has not loaded it falls through to
        // the parse below.
        if (info.reader && info.reader->Loaded()) {
            if (info.reader->UnpackedChars()) response->LogUnpacked(*info.reader->UnpackedChars());
            status = info.reader->LoadStatus();
        } else {
            status = response->LoadFromJsonString(info.GetDownloadText());
        }
        if (!status) {
            eng::Log::Error("ApiPresenter: " + std::string(response->ClassName()) + " of " +
                            info.apiName + " could not be read: " + status.error());
            DisplayDialog(nullptr, entry);
            // The envelope was good but the payload was not, so the callback gets null instead of
            // a response whose parse failed.
            response = nullptr;
        }
    }
    if (!ok) response = nullptr;
    // The response is non-null only after a good envelope and a good parse, so a failed issue or
    // verify does not forget its entry here.
    if (response && entry &&
        (entry->ApiKindNo == Controller::ApiKind::No::TransferCodeIssue ||
         entry->ApiKindNo == Controller::ApiKind::No::TransferCodeVerify)) {
        Controller::ApiController::ForgetEntry(entry);
    }
    if (!entry || !entry->Callback) return;
    // Under the transport, an escaping exception would pass through Finish and Step into Update
    // and cut off the requests that come later in the same frame.
    try {
        entry->Callback(response);
    } catch (const std::exception& e) {
        DebugLog::LogException("ApiPresenter: the callback of " + info.apiName +
                               " failed: " + e.what());
    } catch (...) {
        DebugLog::LogException("ApiPresenter: the callback of " + info.apiName + " failed");
    }
}

}  // namespace Qel::API::Presenter
