/*
 * Turns a notification kind into the title and description a player sees. The kind's number
 * indexes a fixed table of text ids, and each id is resolved through the text resource at the
 * moment of the call. A description can gain a prefix naming the dig slot and its leader, using a
 * look-up held in one function-local static that the setter and the readers share.
 */
#include "core/notifications/LocalNotificationUtility.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "core/assets/PuzzleTextResource.h"

namespace Qel {

namespace {

using Kind = LocalNotificationUtility::Kind;
using TextInfo = LocalNotificationUtility::TextInfo;

// Indexed by the value of Kind, so the order must follow the enum from 0 to 6. Rows 1 to 5, the
// five dig kinds, share one pair of texts.
constexpr std::array<TextInfo, 7> kTextList{{
    {TextID::PUSH_TITLE_01, TextID::PUSH_TEXT_01},
    {TextID::PUSH_TITLE_02, TextID::PUSH_TEXT_02},
    {TextID::PUSH_TITLE_02, TextID::PUSH_TEXT_02},
    {TextID::PUSH_TITLE_02, TextID::PUSH_TEXT_02},
    {TextID::PUSH_TITLE_02, TextID::PUSH_TEXT_02},
    {TextID::PUSH_TITLE_02, TextID::PUSH_TEXT_02},
    {TextID::PUSH_TITLE_04, TextID::PUSH_TEXT_04},
}};

LocalNotificationUtility::HeroNameLookup& Lookup() {
    static LocalNotificationUtility::HeroNameLookup lookup;
    return lookup;
}

std::string Text(TextID id) {
    const PuzzleTextResource* text = PuzzleTextResource::Instance();
    return text ? text->Get(id) : std::string();
}

}  // namespace

void LocalNotificationUtility::SetHeroNameLookup(HeroNameLookup lookup) {
    Lookup() = std::move(lookup);
}

bool LocalNotificationUtility::HasHeroNameLookup() {
    return static_cast<bool>(Lookup());
}

const TextInfo* LocalNotificationUtility::FindTextInfo(Kind kind) {
    // IsValid keeps None (-1) and Max (7) out of the subscript.
    return IsValid(kind) ? &kTextList[static_cast<size_t>(kind)] : nullptr;
}

std::string LocalNotificationUtility::GetTitleText(Kind kind) {
    const TextInfo* info = FindTextInfo(kind);
    return info ? Text(info->TitleTextId) : std::string();
}

std::string LocalNotificationUtility::GetDescriptionText(Kind kind, int digGridId,
                                                         int digLeaderHeroId) {
    const TextInfo* info = FindTextInfo(kind);
    if (!info) return {};
    std::string prefix;
    if (digLeaderHeroId != DigLeaderHeroNone && digGridId != DigGridNone) {
        // An id the hero table lacks (a table changed since the dig began) loses only the
        // prefix; the reminder itself still goes out.
        const auto& lookup = Lookup();
        // The look-up is tested first because calling an empty std::function throws. Slot 3 is
        // written as "03" between the label and the name.
        if (auto name = lookup ? lookup(digLeaderHeroId) : std::nullopt)
            prefix = Text(TextID::ID_WORLDMAP_COMPULSORY_LABOR) + fmt::format("{:02d}", digGridId) +
                     "：" + *name + "の";
    }
    return prefix + Text(info->DescriptionTextId);
}

Kind LocalNotificationUtility::GetKindFromDigGridId(int gridId) {
    // The bounds matter: 0 and 6 are valid Kind values but not dig slots, so both give None, while
    // 3 gives DigEnd3.
    return gridId >= 1 && gridId <= 5 ? static_cast<Kind>(gridId) : Kind::None;
}

const char* LocalNotificationUtility::KindName(Kind kind) {
    static constexpr const char* kNames[] = {
        "MaxAxeRecovery",       "DigEnd1", "DigEnd2", "DigEnd3", "DigEnd4", "DigEnd5",
        "TimeElapsedFromLogout"};
    if (IsValid(kind)) return kNames[static_cast<int>(kind)];
    return kind == Kind::Max ? "Max" : "None";
}

}  // namespace Qel
