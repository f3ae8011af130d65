// The shop's texts and checks that hold no screen state, shared by the home shop's rows and
// dialog and by the dig shop: sale ends, rental ends, remaining effect times, the split of a
// marked item's name, the row colours, the balance check against a quoted price and the
// analytics record of a purchase.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "api/messages/ShopMessages.h"
#include "core/DateTime.h"
#include "core/notifications/AppLogManager.h"
#include "core/TextID.h"
#include "engine/ui/Color.h"

namespace Qel::ShopTexts {

inline constexpr eng::Color kDiscountColor = eng::Color::FromBytes(255, 35, 135);
inline constexpr eng::Color kLimitColor = eng::Color::FromBytes(30, 200, 200);

// Text id with "[NUM]", "[NUM01]" and "[NUM02]" filled ("" without the text table).
std::string Format(TextID id, std::string_view num, std::string_view num01 = {},
                   std::string_view num02 = {});

// White, the discount colour, else the limit colour.
eng::Color RowColor(bool discount, bool limit);

// "2017-5-3 9:5まで": the date-time's own fields, without leading zeros.
std::string SaleEnd(const BinaryDateTime& end);

// "2017年02月06日23:50まで": a rental bought at now runs seven days.
std::string RentalEnd(const DateTimeOffset& now);

// The rest of a running effect: whole days by text 1084, else "hh:mm" from an hour on, else
// "mm:ss"; nothing once now is past the end.
std::optional<std::string> RemainingTime(const BinaryDateTime& end, const BinaryDateTime& now);

// A discounted or limited item's name splits at the first U+3000 into name and
// description; other names, and a marked one without the space, stay whole.
std::pair<std::string, std::string> SplitName(const std::string& name, bool marked);

// The analytics record of a purchase: "silver" with the silver price, else "Gold" with the
// gold price when the free stones cover it and "PayGold" when they do not.
void ReportSpend(const API::Response::Shop::ShopItemInfo& item, PriceKindType kind,
                 AppLogGameID game, AppLogScreenType screen, AppLogItemReasonID reason);

// The balance is below the quoted price. A price that is not a number counts as short, so an
// unreadable quote never offers a purchase; a negative price is never short.
bool IsShort(int64_t balance, const std::optional<std::string>& price);

}  // namespace Qel::ShopTexts
