/*
 * Runs the confirmation of a draw, from the shown price to the server's prizes. PhaseChangeInit
 * stores the choice and enters Wait; a click asks the server whether the prizes fit, and the
 * answer leads either to a dialog or to the draw request. The replies only store data and set the
 * phase, and Process acts on it in a later call. The phase is the shared guard: clicks and the
 * footer count only in Wait.
 */
#include "gacha_shop/GachaCheck.h"

#include "api/ApiController.h"
#include "core/notifications/AttributionManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "gacha_shop/GachaPanelManager.h"
#include "gacha_shop/ShopDataManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

using API::Controller::ApiController;
using API::Controller::ApiKind;

// Opens a coloured run in the label's text; each text built below closes it with kTintEnd, so what
// follows keeps the label's own colour.
constexpr const char* kTint = "[C85A82FF]";
constexpr const char* kTintEnd = "[-]";

}  // namespace

void GachaCheck::SetLabel(eng::GameObject* root, const char* path, const std::string& text) {
    eng::GameObject* obj = root ? root->Find(path) : nullptr;
    if (auto* label = obj ? obj->GetComponent<eng::ui::Label>() : nullptr) label->SetText(text);
}

std::string GachaCheck::ValueText(int price) {
    return kTint + std::to_string(price) + kTintEnd;
}

std::string GachaCheck::CountText(int times) {
    return "ガチャを" + std::string(kTint) + std::to_string(times) + "回" + kTintEnd + "引きますか？";
}

// With 1200 held and a price of 300 this reads "1200→900", with the arrow and the 900 tinted. The
// subtraction is done in 64 bits, as held is an int64_t.
std::string GachaCheck::ResultText(int64_t held, int price) {
    return std::to_string(held) + kTint + "→" + std::to_string(held - price) + kTintEnd;
}

void GachaCheck::Initialize(GachaPanelManager* panels, eng::GameObject* page) {
    panels_ = panels;
    page_ = page;
    // In None both OnClickGachaCheck and Process do nothing, so the page stays idle until
    // PhaseChangeInit.
    _gachaCheckPhase = GachaCheckPhase::None;
}

// The values kept here are the ones both requests send later, so the draw uses the price that was
// shown. Without a GlobalVariable the held gold counts as 0 in the label.
void GachaCheck::PhaseChangeInit(int id, int kind, int times, int price, const std::string& name,
                                 int limitedFlag) {
    _gachaId = id;
    _gachaKind = kind;
    _gachaNum = times;
    _goldNum = price;
    _silverNum = 0;
    _limitedFlag = limitedFlag;
    GlobalVariable* global = GlobalVariable::Instance();
    const int64_t held = global ? global->GetGold() : 0;
    SetLabel(page_, "NameLabel", name);
    SetLabel(page_, "PriceLabel", ValueText(price));
    SetLabel(page_, "TimesLabel", CountText(times));
    SetLabel(page_, "StoneLabel", ResultText(held, price));
    _gachaCheckPhase = GachaCheckPhase::Wait;
}

void GachaCheck::OnClickGachaCheck() {
    // A second click while the check or the draw is under way is ignored, so it cannot send
    // another request.
    if (_gachaCheckPhase != GachaCheckPhase::Wait) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    API::Request::Gacha::GachaPresentCheckApiRequest request{
        std::to_string(_gachaId), std::to_string(_gachaKind), std::to_string(_gachaNum)};
    GachaCheck* self = this;
    // The callback holds a bare pointer to this object and uses the panel manager's Ref as its
    // sign of life. That needs this object to live at least as long as the manager.
    auto alive = eng::Ref<GachaPanelManager>(panels_.Get());
    // A failure shows the request layer's error dialog; its Retry answers this callback, so
    // the page waits in Check meanwhile.
    ApiController::Send<ApiKind::No::GachaPresentCheck>(
        request, [self, alive](API::Response::Gacha::GachaPresentCheckApiResponse& reply) {
            if (alive.Get())
                self->EndApiGachaPresentCheck(reply.GetPresentBoxCnt(),
                                              reply.GetPresentBoxOverCnt());
        });
    _gachaCheckPhase = GachaCheckPhase::Check;
}

// An overCount of 0 goes straight on to the draw. With 2, the dialog opens with both counts and
// the phase returns to Wait, so the page accepts a click or a give-up again.
void GachaCheck::EndApiGachaPresentCheck(int presentCount, int overCount) {
    Screen::HideLoadingCircle();
    if (overCount < 1) {
        GachaInfoDataDownload();
        return;
    }
    if (GachaPanelManager* panels = panels_.Get())
        panels->OpenGachaCheckDialog(presentCount, overCount);
    _gachaCheckPhase = GachaCheckPhase::Wait;
}

void GachaCheck::GachaInfoDataDownload() {
    API::Request::Gacha::GachaDrawApiRequest request{
        std::to_string(_gachaId), std::to_string(_gachaKind), std::to_string(_gachaNum),
        std::to_string(_goldNum),  std::to_string(_silverNum), NewPurchaseKey()};
    // The last draw's reply is dropped before the new request, so that its prizes cannot be taken
    // for the new ones.
    _gachaDrawApiResponse.reset();
    ++drawSends_;
    GachaCheck* self = this;
    auto alive = eng::Ref<GachaPanelManager>(panels_.Get());
    ApiController::Send<ApiKind::No::GachaDraw>(request, [self, alive](DrawReply& reply) {
        if (alive.Get()) self->EndApiGachaDraw(reply);
    });
    _gachaCheckPhase = GachaCheckPhase::Loading;
}

void GachaCheck::EndApiGachaDraw(const DrawReply& reply) {
    // Kept as a copy, because Process reads it in a later call, after this callback has returned.
    _gachaDrawApiResponse = reply;
    // A reply without an item list counts as 0 prizes.
    const int prizes = reply.itemlist ? static_cast<int>(reply.itemlist->size()) : 0;
    Library::AttributionManager::Instance().EventGachaManage(_gachaId, _gachaKind, _limitedFlag,
                                                             prizes);
    // The balances shown from now on are the server's.
    if (const auto& info = reply.GetResultPlayerInfo()) {
        // The saved player info and the header bar are updated from the same record, so both show
        // the same balance. A reply without player info leaves them as they were.
        if (GlobalVariable* global = GlobalVariable::Instance()) global->SetLoginUserInfo(*info);
        GachaPanelManager* panels = panels_.Get();
        if (MenuInfoManager* bar = panels ? panels->Header() : nullptr) bar->InitPlayerInfo(*info);
    }
    // Set last, when the reply and the balances are in place; the next Process starts the
    // animation.
    _gachaCheckPhase = GachaCheckPhase::Send;
}

// The header's Back and the footer's lottery button give the confirmation up as its No
// does; the other buttons do nothing here.
void GachaCheck::FooterUpdate() {
    GachaPanelManager* panels = panels_.Get();
    if (!GachaPanelManager::TakeGiveUpButton(panels ? panels->Header() : nullptr)) return;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
    // End stops Process from reading the header again for this confirmation.
    _gachaCheckPhase = GachaCheckPhase::End;
    panels->BackGachaMain();
}

void GachaCheck::Process() {
    GachaPanelManager* panels = panels_.Get();
    switch (_gachaCheckPhase) {
        case GachaCheckPhase::Wait:
            FooterUpdate();
            break;
        case GachaCheckPhase::Send:
            // The reply can be read here because EndApiGachaDraw stores it before it sets Send.
            if (panels) panels->InitGachaAnimationData(*_gachaDrawApiResponse);
            // Leaving Send at once makes the animation data and the music start a single time per
            // draw. SendAchievement then lasts until the next call, which sets End.
            _gachaCheckPhase = GachaCheckPhase::SendAchievement;
            if (SoundManager* sound = SoundManager::Instance())
                sound->PlayBGM(BGM_LIST::WORLDMAP, SoundManager::BGM_GATSHA, true, false, 0.f);
            break;
        case GachaCheckPhase::SendAchievement:
            _gachaCheckPhase = GachaCheckPhase::End;
            break;
        default:
            break;
    }
}

}  // namespace Qel
