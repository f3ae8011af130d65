/*
 * Sends the shop's requests and keeps the latest answer of each manager for callers that poll for
 * it. A send hands the API a callback that holds the manager's pending state weakly; the answer is
 * stored there by Keep, and the getters read from it. Pointers they return lead into that stored
 * answer, so they hold only until the next one replaces it.
 */
#include "gacha_shop/ShopDataManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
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
    // A new object replaces the old answer, which stays unchanged for anyone still sharing it.
    data = std::make_shared<const Answer>(answer);
    sending = false;
}
// Keep is defined in this source file, so both versions must be instantiated here for other files
// to link to them.
template struct Pending<ShopDataManager::ShopData>;
template struct Pending<ShopBuyDataManager::ShopBuyData>;
}  // namespace ShopRequest

namespace {
// The callback of a send: the answer goes to the object's pending state while it lives.
template <class Answer, class Response>
auto Deliver(std::weak_ptr<ShopRequest::Pending<Answer>> weak) {
    // If the manager is destroyed before the answer comes, the answer is dropped, but the wait
    // icon must still be taken down.
    return [weak](Response& answer) {
        if (auto pending = weak.lock())
            pending->Keep(answer);
        else
            Screen::HideWaitIcon(0);
    };
}
}  // namespace

// Milliseconds, a dash and a counter: two calls at millisecond 5000 give "5000-1" and "5000-2".
// The counter is atomic, so calls from several threads differ too.
std::string NewPurchaseKey() {
    static std::atomic<uint32_t> counter{0};
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) +
           "-" + std::to_string(++counter);
}

// --- Item list ---

void ShopDataManager::DownloadStart() {
    ApiController::Send<ApiKind::No::ShopData>(
        Deliver<ShopData, API::Controller::ResponseOf<ApiKind::No::ShopData>>(poll_.Started()));
    Screen::UpdateWaitIcon();
}

void ShopDataManager::EndApiShopData(const ShopData& answer) {
    poll_.Keep(answer);
}

// Keeps the order of the server's list, and is empty before an answer or when it has no list.
std::vector<const ShopDataManager::ShopItemInfo*> ShopDataManager::Group(
    ShopMenuType menuType) const {
    std::vector<const ShopItemInfo*> out;
    const auto data = poll_.Data();
    if (!data || !data->list) return out;
    for (const ShopItemInfo& item : *data->list)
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
    // The index counts within the group, and one out of range gives null.
    return index >= 0 && index < static_cast<int>(group.size()) ? group[index] : nullptr;
}

// Returns copies, which outlast the next download.
std::vector<ShopDataManager::ShopItemInfo> ShopDataManager::GetShopItemInfoList(
    ShopMenuType menuType) const {
    std::vector<ShopItemInfo> out;
    for (const ShopItemInfo* item : Group(menuType)) out.push_back(*item);
    return out;
}

// --- Quote and purchase ---

void ShopBuyDataManager::Send(const API::Request::Shop::ShopBuyApiRequest& body) {
    // Quote and purchase share one pending state, so the purchase's answer replaces the quote.
    ApiController::Send<ApiKind::No::ShopBuy>(
        body,
        Deliver<ShopBuyData, API::Controller::ResponseOf<ApiKind::No::ShopBuy>>(poll_.Started()));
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
    auto request = API::Request::Shop::ShopBuyApiRequest::Purchase(item, priceKind, gridId);
    // Each purchase gets its own key; a quote gets none here.
    request.buykey = NewPurchaseKey();
    Send(request);
    _isDownload = false;
    _isSend = true;
    _shopMenuType = item.GetMenuType();
    _digGridId = gridId;
}

const API::ResponseParam::LoginUserInfo* ShopBuyDataManager::GetResultPlayerInfo() const {
    const auto data = poll_.Data();
    // Null until an answer with a player record has come.
    return data && data->playerinfo ? &*data->playerinfo : nullptr;
}

void ShopBuyDataManager::EndApiShopBy(const ShopBuyData& answer) {
    poll_.Keep(answer);
}

}  // namespace Qel
