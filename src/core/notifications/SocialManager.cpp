/*
 * Runs the sign-in to the platform's game services and collects the push token, both by polling.
 * Initialize starts a sign-in and raises awaitingAnswer_; Update polls until the state is SignedIn
 * or Failed and passes the result to ProcessAuthentication, which sets the flags and saves or
 * clears the account id. The achievement calls do nothing until a sign-in has succeeded. The push
 * side is separate: InitNotificationServices hands the push source to a receiver, which Update
 * polls whether or not a sign-in is under way.
 */
#include "core/notifications/SocialManager.h"

#include <utility>

#include "core/DebugLog.h"
#include "core/SingletonComponent.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/GameServices.h"
#include "platform/PushToken.h"

namespace Qel {

namespace {
eng::Ref<SocialManager>& SocialManagerSlot() {
    static eng::Ref<SocialManager> slot;
    return slot;
}
}  // namespace

PushTokenReceiver::PushTokenReceiver(std::unique_ptr<platform::PushTokenSource> source)
    : source_(std::move(source)) {}

PushTokenReceiver::~PushTokenReceiver() = default;

void PushTokenReceiver::Initialize() {
    if (!source_) return;
    // Set before Register, so that a token delivered during registration is not missed. The
    // callback captures this, which fits because the receiver owns the source that holds it.
    source_->OnTokenReceived = [this](const std::string& token) { OnTokenReceived(token); };
    source_->Register();
}

void PushTokenReceiver::Poll() {
    if (source_) source_->Poll();
}

void PushTokenReceiver::OnTokenReceived(const std::string& token) {
    _receivedToken = token;
    eng::Log::Info("Received Registration Token: ");
}

void PushTokenReceiver::OnMessageReceived(const std::string& from) {
    eng::Log::Info("Received a new message from: " + from);
}

SocialManager* SocialManager::Instance() {
    return FindInstance(SocialManagerSlot(), "SocialManager");
}

void SocialManager::SetPlatform(std::shared_ptr<platform::GameServices> gameServices,
                                std::unique_ptr<platform::PushTokenSource> pushSource) {
    gameServices_ = std::move(gameServices);
    pushSource_ = std::move(pushSource);
}

void SocialManager::Awake() {
    // More than one tagged object means a manager is already there; this one destroys itself and
    // returns before it is kept across scene loads.
    if (eng::GameObject::CountWithTag(kTag) > 1) {
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
    m_bInitialize = false;
    m_bInitSignin = false;
}

void SocialManager::Update() {
    // Polled ahead of the return below, so tokens arrive even without game services or a pending
    // sign-in.
    if (_pushTokenReceiver) _pushTokenReceiver->Poll();
    if (!gameServices_ || !awaitingAnswer_) return;
    gameServices_->Poll();
    // SignedIn and Failed both lower the flag, so one sign-in is reported once; in any other state
    // it stays up and the next Update asks again.
    const platform::SignInState state = gameServices_->State();
    if (state == platform::SignInState::SignedIn) {
        awaitingAnswer_ = false;
        ProcessAuthentication(true);
    } else if (state == platform::SignInState::Failed) {
        awaitingAnswer_ = false;
        ProcessAuthentication(false);
    }
}

void SocialManager::Initialize() {
    m_bInitialize = false;
    m_bInitSignin = false;
    DebugLog::Log("アクティブ");
    DebugLog::Log("認証開始");
    if (!gameServices_) {
        // No game services on this device: the answer is a failure, as a refused sign-in.
        ProcessAuthentication(false);
        return;
    }
    // The result is not read here; the flag makes the next Update look at State().
    awaitingAnswer_ = true;
    gameServices_->SignIn();
}

void SocialManager::ProcessAuthentication(bool success) {
    // Set on failure too: it tells that an answer has arrived, while m_bInitSignin tells whether
    // it was a success.
    m_bInitialize = true;
    if (success) {
        DebugLog::Log("認証完了");
        m_bInitSignin = true;
        const std::string id = GetSosialID();
        DebugLog::Log("SocialID[" + id + "]");
        StoreAccountId(id);
    } else {
        DebugLog::Log("認証失敗");
        // A failed sign-in also wipes the id saved by an earlier one.
        StoreAccountId("");
        m_bInitSignin = false;
    }
}

void SocialManager::StoreAccountId(const std::string& id) {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global || !global->GetSystemData()) {
        eng::Log::Error("SocialManager: no saved settings to keep the account id in");
        return;
    }
    global->GetSystemData()->accountID = id;
    global->SaveSystemData();
}

std::string SocialManager::GetSosialID() const {
    return gameServices_ ? gameServices_->AccountId() : std::string();
}

bool SocialManager::IsAuthenticated() const {
    return gameServices_ && gameServices_->State() == platform::SignInState::SignedIn;
}

void SocialManager::SignOut() {
    DebugLog::Log("Social SignOut...");
    if (gameServices_) gameServices_->SignOut();
    // Stops Update from acting on a sign-in still under way; m_bInitialize keeps its value.
    awaitingAnswer_ = false;
    m_bInitSignin = false;
    StoreAccountId("");
}

void SocialManager::ShowAchievementsUI() {
    if (!m_bInitialize || !m_bInitSignin || !gameServices_) return;
    DebugLog::Log("実績表示");
    gameServices_->ShowAchievements();
}

void SocialManager::ReportAchievement(const std::string& id, float fProgress) {
    if (!m_bInitialize || !m_bInitSignin || !gameServices_) return;
    DebugLog::Log("実績解除 -> " + id + "/" + std::to_string(fProgress));
    ProcessReport(gameServices_->ReportAchievement(id, fProgress));
}

void SocialManager::IncrementAchievement(const std::string& id, int num) {
    if (!m_bInitialize || !m_bInitSignin || !gameServices_) return;
    ProcessReport(gameServices_->IncrementAchievement(id, num));
}

void SocialManager::ProcessReport(bool success) {
    DebugLog::Log(success ? "報告成功" : "報告失敗");
}

void SocialManager::InitNotificationServices() {
    if (_pushTokenReceiver) return;
    // The source moves into the receiver, and the check above ends later calls early, so a source
    // given to SetPlatform after this is not picked up.
    _pushTokenReceiver = std::make_unique<PushTokenReceiver>(std::move(pushSource_));
    _pushTokenReceiver->Initialize();
    // The hook is stored globally and stays there after this call, hence a Ref checked at each use
    // instead of a raw this; with no manager to ask it yields an empty token.
    eng::Ref<SocialManager> self(this);
    GlobalVariable::GetHooks().pushToken = [self] {
        const SocialManager* social = self.Get();
        return social ? social->GetNotificationToken() : std::string();
    };
}

std::string SocialManager::GetNotificationToken() const {
    return _pushTokenReceiver ? _pushTokenReceiver->GetReceivedToken() : std::string();
}

}  // namespace Qel
