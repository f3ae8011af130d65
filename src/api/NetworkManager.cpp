/*
 * Posts API requests as forms and moves each one along at most once per frame until it ends.
 * ConnectApi builds the form and the record, Update polls the client and steps the running
 * records, and Step takes a record from Waiting, through Reading for a large answer, to Finishing
 * and Ended. A session code can divert a request into a silent re-login instead, and then its end
 * callback does not run. The in-flight count and the input gate hang on shared handles and are
 * released with the last copy. The instance, the count and the HTTP options are shared by the
 * whole file.
 */
#include "api/NetworkManager.h"

#include "api/AnswerReader.h"
#include "api/ApiController.h"
#include "api/ApiHooks.h"
#include "api/ResultBase.h"
#include "api/packing/PayloadPacking.h"
#include "core/DebugLog.h"
#include "core/savedata/Identification.h"
#include "core/savedata/ServerClass.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/InputGate.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Time.h"

namespace Qel::API {

namespace {

eng::Ref<NetworkManager> g_instance;
int g_inFlight = 0;
std::optional<platform::HttpOptions> g_httpOptions;

bool IsReloginCode(const std::optional<std::string>& code) {
    return code && (*code == "0011" || *code == "0013");
}

}  // namespace

// Returns null, after logging an error, when no component is found. The search by tag covers a
// component that has not registered itself in Awake yet.
NetworkManager* NetworkManager::Instance() {
    if (!g_instance) {
        if (eng::GameObject* go = eng::GameObject::FindWithTag(kTag)) {
            g_instance = go->GetComponent<NetworkManager>();
        }
    }
    if (!g_instance) DebugLog::LogError("NetworkManager Instance Error");
    return g_instance.Get();
}

NetworkManager* NetworkManager::CreateDefault() {
    if (g_instance) return g_instance.Get();
    if (eng::GameObject* go = eng::GameObject::FindWithTag(kTag)) {
        if (auto* nm = go->GetComponent<NetworkManager>()) return nm;
    }
    eng::GameObject* go = eng::GameObject::Create(kTag);
    // Set before the component is added, because Awake counts objects by this tag.
    go->SetTag(kTag);
    return go->AddComponent<NetworkManager>();
}

int NetworkManager::InFlightCount() {
    return g_inFlight;
}

std::shared_ptr<void> NetworkManager::HoldInFlight() {
    ++g_inFlight;
    // Input stays out while the request is out, whatever else opens or shuts the gate.
    auto gate =
        std::make_shared<eng::InputGate::Hold>(eng::InputGate::Take(eng::InputGate::kRequest));
    // The stored pointer is null, yet the deleter runs when the last copy goes. A handle therefore
    // tests false even while it holds, so its use cannot be checked with a plain if. With two
    // handles out the count is 2, and it falls to 1 once all copies of one of them are gone.
    return std::shared_ptr<void>(nullptr, [gate](void*) {
        --g_inFlight;
        gate->Release();
    });
}

// Read only when Http builds its client, so a change made later does not reach a client that
// already exists.
void NetworkManager::SetHttpOptions(std::optional<platform::HttpOptions> options) {
    g_httpOptions = std::move(options);
}

void NetworkManager::Awake() {
    // Steps back only for another registered instance. With none registered, this component takes
    // over even if several objects carry the tag.
    if (eng::GameObject::CountWithTag(kTag) > 1 && g_instance && g_instance.Get() != this) {
        // Tells OnDestroy to skip the cleanup, which belongs to the registered instance.
        duplicate_ = true;
        eng::Destroy(gameObject());
        return;
    }
    g_instance = this;
    ApiHooks::InstallCoreHooks();
    eng::GameObject* root = gameObject();
    while (root->Parent()) root = root->Parent();
    eng::DontDestroyOnLoad(root);
}

void NetworkManager::OnDestroy() {
    if (duplicate_) return;
    // Requests still running are abandoned: nobody is left to poll them.
    for (auto& info : active_) {
        if (info->www) info->www->Cancel();
    }
    // The end callbacks of these requests do not run. Each hold on the count goes when the last
    // reference to its record does.
    active_.clear();
    readers_.clear();
    if (g_instance.Get() == this) g_instance.Reset();
}

platform::HttpClient& NetworkManager::Http() {
    // Built on first use. Options that were set explicitly replace the server list's CA file too,
    // since the list is consulted only without them.
    if (!http_) {
        platform::HttpOptions options;
        if (g_httpOptions) {
            options = *g_httpOptions;
        } else if (const platform::ServerList* list = Plugins::ServerClass::List()) {
            options.caFile = list->CaFile();
        }
        http_ = std::make_unique<platform::HttpClient>(options);
    }
    return *http_;
}

std::shared_ptr<ConnectionInfo> NetworkManager::ConnectApi(
    const std::string& apiName, const std::optional<std::string>& uid,
    const std::optional<std::string>& sid, const std::optional<std::string>& data, bool bComp,
    EndApiCallback endApiCallback, std::shared_ptr<Controller::ApiRequestContext> request) {
    auto info = std::make_shared<ConnectionInfo>();
    info->request = std::move(request);
    info->apiName = apiName;
    info->strConnectURL = ServerClass::SERVER_URL() + apiName;
    info->sendData = data;
    info->endApiCallback = std::move(endApiCallback);

    bool comp = bComp;
    std::optional<std::string> packed;
    if (data) {
        auto p =
            PayloadPacking::Pack(*data, _isCipherFlag, bComp, Plugins::ServerClass::GetCipherKey());
        if (p) {
            // The form must describe the data as it was really packed, so the flag reported by
            // Pack replaces the requested one.
            comp = p->comp;
            packed = std::move(p->data);
        } else {
            eng::Log::Error("NetworkManager: payload of " + apiName +
                            " could not be packed: " + p.error());
        }
    }
    // An absent id leaves its field out of the form; it is not posted as an empty value.
    if (uid) info->form.emplace_back("uid", *uid);
    if (sid) info->form.emplace_back("sid", *sid);
    info->form.emplace_back("cipher", _isCipherFlag ? "1" : "0");
    info->form.emplace_back("comp", comp ? "1" : "0");
    info->form.emplace_back("version", std::to_string(Identification::GetVersion()));
    if (packed) info->form.emplace_back("data", *packed);

    if (data && !packed) {
        // Nothing went out: end as a transport failure in the next frame.
        info->bError = true;
        // Shaped like a server answer, so the presenter can read it in the same way as a real
        // envelope.
        info->strDownloadText = Response::ResultBase::MakeClientEnvelope("PackError", "0001");
        info->phase = ConnectionInfo::Phase::Finishing;
    } else {
        info->www = Http().PostForm(info->strConnectURL, info->form);
    }
    DebugLog::Log(info->strConnectURL);
    // The hold is taken and the record listed before the first step, because a step can already
    // end the request and move the hold away.
    info->inFlight = HoldInFlight();
    active_.push_back(info);
    Step(info);
    return info;
}

void NetworkManager::Update() {
    if (active_.empty()) return;
    Http().Poll();
    // Callbacks may start new requests (they step once at once) or end this component.
    const eng::Ref<NetworkManager> self(this);
    // A copy, because a callback that sends a request appends to active_, which would invalidate a
    // loop over it. Requests added meanwhile join this loop in the next Update.
    auto running = active_;
    // Answers are handed over in request order: none passes one still being read.
    bool reading = false;
    for (auto& info : running) {
        if (!self) return;
        if (info->phase != ConnectionInfo::Phase::Ended) Step(info, reading);
        // Only Reading holds later answers back. If A is being read and B is finishing, B waits
        // until A has ended; if A is still waiting for the server, B can be handed over first.
        reading = reading || info->phase == ConnectionInfo::Phase::Reading;
    }
    std::erase_if(active_, [](const auto& i) { return i->phase == ConnectionInfo::Phase::Ended; });
    // This list keeps a reader until its worker is done, even when a timeout has already dropped
    // the request's own reference.
    std::erase_if(readers_, [](const auto& r) { return r->Done(); });
}

void NetworkManager::Step(const std::shared_ptr<ConnectionInfo>& info, bool holdAnswer) {
    const int frame = eng::Time::FrameCount();
    // ConnectApi steps a new request at once, so an Update later in the same frame must not step
    // it again. This makes iTime a count of frames, not of calls.
    if (info->lastStepFrame == frame) return;

    if (info->phase == ConnectionInfo::Phase::Finishing) {
        // Returns before iTime goes up, so an answer that is held back cannot time out while it
        // waits.
        if (holdAnswer) return;
        info->lastStepFrame = frame;
        Finish(*info);
        return;
    }
    info->lastStepFrame = frame;
    ++info->iTime;
    // Step number kTimeOutFrames is still in time and the next one ends the request, even if its
    // answer has just arrived or is still being read. A timeout is reported at once, without
    // regard to holdAnswer.
    if (info->iTime > kTimeOutFrames) {
        // The server may still apply the request; stop the transfer so no late answer lands.
        // A worker still reading it is left to end on its own; what it reads is never used.
        info->reader.reset();
        if (info->www) info->www->Cancel();
        info->bError = true;
        info->strDownloadText = Response::ResultBase::MakeClientEnvelope("TimeOut", "0001");
        Finish(*info);
        return;
    }
    if (info->phase == ConnectionInfo::Phase::Reading) {
        if (!info->reader->Done()) return;
        Answered(*info, info->reader->Envelope());
        // Answered may have ended the request for a re-login, so the phase is tested again. A held
        // answer stays in Finishing for a later Update.
        if (info->phase == ConnectionInfo::Phase::Finishing && !holdAnswer) Finish(*info);
        return;
    }
    // A request in Waiting has its www: a failed packing starts in Finishing, and a large answer
    // leaves this phase when www is dropped.
    if (!info->www->IsDone()) return;

    const platform::HttpResult& r = info->www->Result();
    std::string error = r.error;
    // A transport error keeps its own text. Without one, status 204 passes and status 302 becomes
    // "HTTP 302".
    if (error.empty() && (r.status < 200 || r.status >= 300))
        error = "HTTP " + std::to_string(r.status);
    if (!error.empty()) {
        DebugLog::Log("Error![" + error + "]");
        info->bError = true;
        info->strDownloadText = Response::ResultBase::MakeClientEnvelope(error, "0001");
        // The end callback runs from a step in a later frame, not from this one.
        info->phase = ConnectionInfo::Phase::Finishing;
        return;
    }
    // The record keeps its own text, so www can be dropped below while the worker reads.
    info->strDownloadText = r.BodyText();
    if (info->strDownloadText.size() >= AnswerReader::kThresholdBytes) {
        // Too long to unpack within a frame: a worker reads it while frames go on.
        info->reader = std::make_shared<AnswerReader>(info->strDownloadText, info->request,
                                                      Plugins::ServerClass::GetCipherKey());
        readers_.push_back(info->reader);
        info->www.reset();
        info->phase = ConnectionInfo::Phase::Reading;
        return;
    }
    // Only the code matters here; the presenter reads (and unpacks) the whole envelope.
    Answered(*info, JsonMapper::ToObject<Response::ResultBase>(info->strDownloadText));
}

void NetworkManager::Answered(ConnectionInfo& info,
                              const platform::Result<Response::ResultBase>& envelope) {
    if (!envelope) DebugLog::Log("NetworkManager: unreadable envelope from " + info.apiName);
    const auto& ctx = info.request;
    // An unreadable envelope, or a session code on a request that may not log in again, goes on to
    // Finishing like any other answer.
    if (envelope && IsReloginCode(envelope->code) && ctx && ctx->reloginAllowed) {
        eng::Log::Info("NetworkManager: session code " + *envelope->code + " for " + info.apiName +
                       ", logging in again");
        // The failed request stays counted until the re-login resends it.
        ctx->heldInFlight = std::move(info.inFlight);
        Controller::ApiController::StartSilentRelogin(ctx);
        info.bConnectEnd = true;
        info.www.reset();
        info.inFlight.reset();
        info.reader.reset();
        info.phase = ConnectionInfo::Phase::Ended;
        return;
    }
    info.phase = ConnectionInfo::Phase::Finishing;
}

void NetworkManager::Finish(ConnectionInfo& info) {
    info.bConnectEnd = true;
    // Set before the callback, so code that looks at the record from there already sees it as
    // ended.
    info.phase = ConnectionInfo::Phase::Ended;
    info.www.reset();
    // Released after the callback: a callback that sends the next request keeps the count up.
    auto hold = std::move(info.inFlight);
    if (info.endApiCallback) {
        // Moved out first, so the record cannot run it a second time and whatever it captured is
        // released when this block ends.
        auto cb = std::move(info.endApiCallback);
        cb(info);
    }
}

// False means that nothing was sent and the end callback will not run. True says only that the
// transport took the request: a payload that could not be packed also gives true and is reported
// through the callback.
bool ApiUsecase::SendApi(const std::string& apiName, const std::optional<std::string>& uId,
                         const std::optional<std::string>& sId,
                         const std::optional<std::string>& data,
                         NetworkManager::EndApiCallback endApiCallBack,
                         std::shared_ptr<Controller::ApiRequestContext> request) {
    eng::Log::Info("ApiUsecase.SendApi() : " + apiName);
    NetworkManager* nm = NetworkManager::Instance();
    if (!nm) {
        eng::Log::Error("ApiUsecase.SendApi() : no transport for " + apiName);
        return false;
    }
    nm->ConnectApi(apiName, uId, sId, data, false, std::move(endApiCallBack), std::move(request));
    return true;
}

}  // namespace Qel::API

namespace {
// Part of eng::ResetProcessState: NetworkManager.
[[maybe_unused]] const bool kNetworkManagerReset = eng::AddProcessReset(
    "NetworkManager", [] { Qel::API::NetworkManager::SetHttpOptions(std::nullopt); });
}  // namespace
