/*
 * Turns dates, names and prices into the shop's texts, and judges whether a balance covers a price
 * and under which name a purchase is logged. The functions keep no state of their own and need no
 * call order. Format depends on the text table, and ReportSpend on the log manager and the free
 * gold in GlobalVariable at the moment of the call.
 */
#include "gacha_shop/ShopTexts.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/messages/MessageGetters.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"

namespace Qel::ShopTexts {

namespace {
constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr int64_t kTicksPerSecond = 10'000'000;
}  // namespace

std::string Format(TextID id, std::string_view num, std::string_view num01,
                   std::string_view num02) {
    const PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->GetText(id, num, num01, num02) : std::string();
}

eng::Color RowColor(bool discount, bool limit) {
    if (discount) return kDiscountColor;
    if (limit) return kLimitColor;
    return eng::Color::White();
}

std::string SaleEnd(const BinaryDateTime& end) {
    const CivilTime t = DateTimeOffset::FromUnixMillis(end.UnixMillis(), 0).WallClock();
    return fmt::format("{}-{}-{} {}:{}まで", t.year, t.month, t.day, t.hour, t.minute);
}

std::string RentalEnd(const DateTimeOffset& now) {
    const CivilTime t = (now + TimeSpan::FromSeconds(7 * 86400)).WallClock();
    return fmt::format("{:04d}年{:02d}月{:02d}日{:02d}:{:02d}まで", t.year, t.month, t.day, t.hour,
                       t.minute);
}

std::optional<std::string> RemainingTime(const BinaryDateTime& end, const BinaryDateTime& now) {
    if (now.ticks > end.ticks) return std::nullopt;
    const int64_t seconds = (end.ticks - now.ticks) / kTicksPerSecond;
    // Exactly 86400 seconds give 1 day. Below that, 3725 seconds give 01:02 as hours and minutes,
    // 3599 give 59:59 as minutes and seconds, and an end equal to now gives 00:00.
    if (seconds >= 86400) {
        return Format(TextID::ID_SHOP_DIALOG_EFFECT_TIME_DAY, std::to_string(seconds / 86400));
    }
    if (seconds >= 3600) return fmt::format("{:02d}:{:02d}", seconds / 3600, seconds / 60 % 60);
    return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

std::pair<std::string, std::string> SplitName(const std::string& name, bool marked) {
    const size_t at = marked ? name.find(kIdeographicSpace) : std::string::npos;
    if (at == std::string::npos) return {name, ""};
    // Skips the space by its length in bytes, since U+3000 takes three bytes in UTF-8 and skipping
    // one would leave a broken character in the description.
    return {name.substr(0, at), name.substr(at + kIdeographicSpace.size())};
}

void ReportSpend(const API::Response::Shop::ShopItemInfo& item, PriceKindType kind,
                 AppLogGameID game, AppLogScreenType screen, AppLogItemReasonID reason) {
    AppLogManager* log = AppLogManager::Instance();
    const GlobalVariable* global = GlobalVariable::Instance();
    if (!log || !global) return;
    if (kind == PriceKindType::Silver) {
        log->SendItemConsume("silver", game, screen, item.GetSilver().value_or(0), reason, "");
        return;
    }
    const int gold = item.GetGold().value_or(0);
    // A negative price is raised to 0 before the cast, which would otherwise turn -1 into
    // 4294967295. With 50 free gold, a price of 50 logs as Gold and 51 as PayGold.
    const bool free = global->GetFreeGold() >= static_cast<uint32_t>(std::max(0, gold));
    log->SendItemConsume(free ? "Gold" : "PayGold", game, screen, gold, reason, "");
}

bool IsShort(int64_t balance, const std::optional<std::string>& price) {
    const std::optional<int64_t> value = API::Get::StrictLong(price);
    if (!value) return true;
    // A balance equal to the price is enough, and a price of 0 is not short even at balance 0.
    return *value > 0 && balance < *value;
}

}  // namespace Qel::ShopTexts
