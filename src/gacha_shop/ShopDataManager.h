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
}  // namespace ShopRequest

class ShopDataManager {
public:
    using ShopData = API::Response::Shop::ShopDataApiResponse;
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;

    ShopDataManager();
    ~ShopDataManager();
    ShopDataManager(const ShopDataManager&) = delete;
    ShopDataManager& operator=(const ShopDataManager&) = delete;

    void DownloadStart();
    // False while the request is out; then true, with the download collected.
    bool DownloadProc();
    bool IsConnect() const { return _isConnecting; }
    bool IsApiSending() const;
    // The last answer, shared with the screens reading it; null before the first.
    std::shared_ptr<const ShopData> GetShopData() const;

    bool IsCheckSaleItem(ShopMenuType menuType) const;
    bool IsCheckLimitItem(ShopMenuType menuType) const;
    int GetCheckItemNum(ShopMenuType menuType) const;
    // The index-th item of the group in server order; null past the group's end.
    const ShopItemInfo* GetShopItemInfo(ShopMenuType menuType, int index) const;
    std::vector<ShopItemInfo> GetShopItemInfoList(ShopMenuType menuType) const;

    // The answer callback (tests deliver answers through it too).
    void EndApiShopData(const ShopData& answer);

private:
    using Shared = ShopRequest::Pending<ShopData>;
    std::vector<const ShopItemInfo*> Group(ShopMenuType menuType) const;

    std::shared_ptr<Shared> shared_;
    bool _isConnecting = false;
};

class ShopBuyDataManager {
public:
    using ShopBuyData = API::Response::Shop::ShopBuyApiResponse;
    using ShopItemInfo = API::Response::Shop::ShopItemInfo;

    ShopBuyDataManager();
    ~ShopBuyDataManager();
    ShopBuyDataManager(const ShopBuyDataManager&) = delete;
    ShopBuyDataManager& operator=(const ShopBuyDataManager&) = delete;

    // The price quote of the item.
    void DownloadStart(const ShopItemInfo& item);
    // Buys the item in the price kind, for the dig slot gridId (0: none).
    void SendBuyStart(const ShopItemInfo& item, PriceKindType priceKind, int gridId);
    bool DownloadProc();
    bool IsConnect() const { return _isConnecting; }
    bool IsApiSending() const;
    bool IsDownload() const { return _isDownload; }
    bool IsSend() const { return _isSend; }
    ShopMenuType GetShopMenuType() const { return _shopMenuType; }
    int GetDigGridId() const { return _digGridId; }
    std::shared_ptr<const ShopBuyData> GetShopBuyData() const;
    // The player after the request; null before an answer or when it carries none.
    const API::ResponseParam::LoginUserInfo* GetResultPlayerInfo() const;

    void EndApiShopBy(const ShopBuyData& answer);

private:
    using Shared = ShopRequest::Pending<ShopBuyData>;
    void Send(const API::Request::Shop::ShopBuyApiRequest& body);

    std::shared_ptr<Shared> shared_;
    bool _isConnecting = false;
    bool _isDownload = false;
    bool _isSend = false;
    ShopMenuType _shopMenuType = ShopMenuType::None;
    int _digGridId = 0;
};

}  // namespace Qel
