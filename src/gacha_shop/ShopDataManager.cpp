#include "gacha_shop/ShopDataManager.h"

#include <algorithm>
#include <string>

#include "api/ApiController.h"
#include "engine/Log.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {
using API::Controller::ApiController;
using API::Controller::ApiKind;
}  // namespace

namespace ShopRequest {
template <class Answer>
void Pending<Answer>::Keep(const Answer& answer) {
    Screen::HideWaitIcon(0);
    data = std::make_shared<const Answer>(answer);
    sending = false;
}
}  // namespace ShopRequest

namespace {
// The callback of a send: the answer goes to the object's pending state while it lives.
template <class Answer, class Response>
auto Deliver(std::weak_ptr<ShopRequest::Pending<Answer>> weak) {
    return [weak](Response& answer) {
        if (auto pending = weak.lock())
            pending->Keep(answer);
        else
            Screen::HideWaitIcon(0);
    };
}
}  // namespace

// --- Item list ---

ShopDataManager::ShopDataManager() : shared_(std::make_shared<Shared>()) {}
ShopDataManager::~ShopDataManager() = default;

void ShopDataManager::DownloadStart() {
    ApiController::Send<ApiKind::No::ShopData>(
        Deliver<ShopData, API::Controller::ResponseOf<ApiKind::No::ShopData>>(shared_));
    shared_->sending = true;
    _isConnecting = true;
    Screen::UpdateWaitIcon();
}

bool ShopDataManager::DownloadProc() {
    if (shared_->sending) return false;
    _isConnecting = false;
    return true;
}

bool ShopDataManager::IsApiSending() const {
    return shared_->sending;
}

std::shared_ptr<const ShopDataManager::ShopData> ShopDataManager::GetShopData() const {
    return shared_->data;
}

void ShopDataManager::EndApiShopData(const ShopData& answer) {
    shared_->Keep(answer);
}

std::vector<const ShopDataManager::ShopItemInfo*> ShopDataManager::Group(
    ShopMenuType menuType) const {
    std::vector<const ShopItemInfo*> out;
    if (!shared_->data || !shared_->data->list) return out;
    for (const ShopItemInfo& item : *shared_->data->list)
        if (item.GetMenuType() == menuType) out.push_back(&item);
    return out;
}

bool ShopDataManager::IsCheckSaleItem(ShopMenuType menuType) const {
    const auto group = Group(menuType);
    return std::any_of(group.begin(), group.end(), [](auto* i) { return i->IsDiscount(); });
}

bool ShopDataManager::IsCheckLimitItem(ShopMenuType menuType) const {
    const auto group = Group(menuType);
    return std::any_of(group.begin(), group.end(), [](auto* i) { return i->IsLimit(); });
}

int ShopDataManager::GetCheckItemNum(ShopMenuType menuType) const {
    return static_cast<int>(Group(menuType).size());
}

const ShopDataManager::ShopItemInfo* ShopDataManager::GetShopItemInfo(ShopMenuType menuType,
                                                                      int index) const {
    const auto group = Group(menuType);
    return index >= 0 && index < static_cast<int>(group.size()) ? group[index] : nullptr;
}

std::vector<ShopDataManager::ShopItemInfo> ShopDataManager::GetShopItemInfoList(
    ShopMenuType menuType) const {
    std::vector<ShopItemInfo> out;
    for (const ShopItemInfo* item : Group(menuType)) out.push_back(*item);
    return out;
}

// --- Quote and purchase ---

ShopBuyDataManager::ShopBuyDataManager() : shared_(std::make_shared<Shared>()) {}
ShopBuyDataManager::~ShopBuyDataManager() = default;

void ShopBuyDataManager::Send(const API::Request::Shop::ShopBuyApiRequest& body) {
    ApiController::Send<ApiKind::No::ShopBuy>(
        body, Deliver<ShopBuyData, API::Controller::ResponseOf<ApiKind::No::ShopBuy>>(shared_));
    shared_->sending = true;
    _isConnecting = true;
    Screen::UpdateWaitIcon();
}

void ShopBuyDataManager::DownloadStart(const ShopItemInfo& item) {
    Send(API::Request::Shop::ShopBuyApiRequest::Preview(item));
    _isDownload = true;
    _isSend = false;
}

void ShopBuyDataManager::SendBuyStart(const ShopItemInfo& item, PriceKindType priceKind,
                                      int gridId) {
    eng::Log::Info("***送信時のgridid = " + std::to_string(gridId));
    Send(API::Request::Shop::ShopBuyApiRequest::Purchase(item, priceKind, gridId));
    _isDownload = false;
    _isSend = true;
    _shopMenuType = item.GetMenuType();
    _digGridId = gridId;
}

bool ShopBuyDataManager::DownloadProc() {
    if (shared_->sending) return false;
    _isConnecting = false;
    return true;
}

bool ShopBuyDataManager::IsApiSending() const {
    return shared_->sending;
}

std::shared_ptr<const ShopBuyDataManager::ShopBuyData> ShopBuyDataManager::GetShopBuyData() const {
    return shared_->data;
}

const API::ResponseParam::LoginUserInfo* ShopBuyDataManager::GetResultPlayerInfo() const {
    return shared_->data && shared_->data->playerinfo ? &*shared_->data->playerinfo : nullptr;
}

void ShopBuyDataManager::EndApiShopBy(const ShopBuyData& answer) {
    shared_->Keep(answer);
}

}  // namespace Qel
