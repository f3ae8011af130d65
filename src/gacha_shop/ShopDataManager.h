// The shop's two requests as plain objects that a screen creates and polls once per frame:
// ShopDataManager asks for the items on sale and looks them up by group, ShopBuyDataManager
// asks for the price quote of an item or buys it. A request that fails leaves the object
// waiting (the error dialog's Retry answers the same callback); an object destroyed while
// its request is out simply never hears the answer.
#pragma once

#include <memory>
#include <vector>

#include "api/messages/ShopMessages.h"

namespace Qel {

namespace ShopRequest {
// One request's answer and in-flight flag, apart from the object that sent it, so an answer
// arriving after its screen part has gone writes into nothing the screen still reads.
template <class Answer>
struct Pending {
    std::shared_ptr<const Answer> data;
    bool sending = false;
    void Keep(const Answer& answer);
};

// The polling both request objects share: a send marks the request out, its answer is kept,
// and DownloadProc collects it once the answer is in.
template <class Answer>
class Poll {
public:
    Poll() : pending_(std::make_shared<Pending<Answer>>()) {}
    // Marks a request out; what its answer callback writes into.
    std::weak_ptr<Pending<Answer>> Started() {
        pending_->sending = connecting_ = true;
        return pending_;
    }
    bool DownloadProc() {
        if (pending_->sending) return false;
        connecting_ = false;
        return true;
    }
    bool IsConnect() const { return connecting_; }
    bool IsApiSending() const { return pending_->sending; }
    std::shared_ptr<const Answer> Data() const { return pending_->data; }
    void Keep(const Answer& answer) { pending_->Keep(answer); }

private:
    std::shared_ptr<Pending<Answer>> pending_;
    bool connecting_ = false;
};
}  // namespace ShopRequest

class ShopDataManager {
public:
    using ShopData = API::Response::Shop::ShopDataApiResponse;
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;

    ShopDataManager() = default;
    ShopDataManager(const ShopDataManager&) = delete;
    ShopDataManager& operator=(const ShopDataManager&) = delete;

    void DownloadStart();
    // False while the request is out; then true, with the download collected.
    bool DownloadProc() { return poll_.DownloadProc(); }
    bool IsConnect() const { return poll_.IsConnect(); }
    bool IsApiSending() const { return poll_.IsApiSending(); }
    // The last answer, shared with the screens reading it; null before the first.
    std::shared_ptr<const ShopData> GetShopData() const { return poll_.Data(); }

    bool IsCheckSaleItem(ShopMenuType menuType) const;
    bool IsCheckLimitItem(ShopMenuType menuType) const;
    int GetCheckItemNum(ShopMenuType menuType) const;
    // The index-th item of the group in server order; null past the group's end.
    const ShopItemInfo* GetShopItemInfo(ShopMenuType menuType, int index) const;
    std::vector<ShopItemInfo> GetShopItemInfoList(ShopMenuType menuType) const;

    // The answer callback (tests deliver answers through it too).
    void EndApiShopData(const ShopData& answer);

private:
    std::vector<const ShopItemInfo*> Group(ShopMenuType menuType) const;

    ShopRequest::Poll<ShopData> poll_;
};

// A key of its own for every purchase or draw: one the error dialog's Retry sends again
// carries the same key, so the server answers it with the first result instead of granting
// it twice.
std::string NewPurchaseKey();

class ShopBuyDataManager {
public:
    using ShopBuyData = API::Response::Shop::ShopBuyApiResponse;
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;

    ShopBuyDataManager() = default;
    ShopBuyDataManager(const ShopBuyDataManager&) = delete;
    ShopBuyDataManager& operator=(const ShopBuyDataManager&) = delete;

    // The price quote of the item.
    void DownloadStart(const ShopItemInfo& item);
    // Buys the item in the price kind, for the dig slot gridId (0: none).
    void SendBuyStart(const ShopItemInfo& item, PriceKindType priceKind, int gridId);
    bool DownloadProc() { return poll_.DownloadProc(); }
    bool IsConnect() const { return poll_.IsConnect(); }
    bool IsApiSending() const { return poll_.IsApiSending(); }
    bool IsDownload() const { return _isDownload; }
    bool IsSend() const { return _isSend; }
    ShopMenuType GetShopMenuType() const { return _shopMenuType; }
    int GetDigGridId() const { return _digGridId; }
    std::shared_ptr<const ShopBuyData> GetShopBuyData() const { return poll_.Data(); }
    // The player after the request; null before an answer or when it carries none.
    const API::ResponseParam::LoginUserInfo* GetResultPlayerInfo() const;

    void EndApiShopBy(const ShopBuyData& answer);

private:
    void Send(const API::Request::Shop::ShopBuyApiRequest& body);

    ShopRequest::Poll<ShopBuyData> poll_;
    bool _isDownload = false;
    bool _isSend = false;
    ShopMenuType _shopMenuType = ShopMenuType::None;
    int _digGridId = 0;
};

}  // namespace Qel
