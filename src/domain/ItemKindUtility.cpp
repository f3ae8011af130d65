/*
 * Routes each question about an item to the source that knows its kind. Heroes, monsters and
 * decorations are answered by the entities of the domain holder, bait by its own master table, and
 * picks, powers and stones by the item table. Kinds a method does not handle, and sources that are
 * not there yet, give an empty text, 0 or the plain item atlas, so callers can pass any kind
 * without checking first.
 */
#include "domain/ItemKindUtility.h"

#include <fmt/format.h>

#include "core/FoodItemClass.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "domain/HeroUtility.h"
#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvItem.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Scripts::Domain::ItemKind {

namespace {

using Data::Master::Csv::MasterCsvManager;
namespace Holder = ::Qel::Domain::Core;

// Records live as long as their table is held; copy what is read while holding it.
template <class F>
auto ReadBait(int id, F read) {
    // The local table pointer keeps the record alive until read has returned its copy. With no
    // record the result is the default of whatever read returns: 0 for a rank, an empty text for a
    // string.
    auto table = MasterCsvManager::Instance().MasterCsvBait();
    const auto* r = table ? table->Find(id) : nullptr;
    return r ? read(*r) : decltype(read(*r)){};
}

// Looks up by id and kind together, so the kind must be the one the item is filed under. The field
// is turned into a std::string while the table is still held, so the result does not depend on the
// table afterwards.
template <class F>
std::string ReadItem(ItemKindID kind, int id, F read) {
    auto table = MasterCsvManager::Instance().MasterCsvItem();
    const auto* r = table ? table->Find(id, static_cast<int>(kind)) : nullptr;
    return r ? std::string(read(*r)) : std::string();
}

}  // namespace

std::string ItemKindUtility::GetItemName(ItemKindID kind, int itemId) {
    auto& holder = Holder::GlobalData::Instance();
    switch (kind) {
        case ItemKindID::Hero:
            return holder.HeroEntity() ? holder.HeroEntity()->GetName(itemId) : std::string();
        case ItemKindID::Monster:
            return holder.MonsterEntity() ? holder.MonsterEntity()->GetMonsterName(itemId)
                                          : std::string();
        case ItemKindID::Item:
            return ReadBait(itemId, [](const auto& r) { return r.baitName; });
        case ItemKindID::Pick:
        case ItemKindID::Power:
        case ItemKindID::Stone:
            return ReadItem(kind, itemId, [](const auto& r) { return r.itemName; });
        case ItemKindID::Deco:
            return holder.DecoEntity() ? holder.DecoEntity()->GetName(itemId) : std::string();
        default:
            return {};
    }
}

// Picks have an atlas of their own only for the normal icon; their white version shares WhiteItem
// with the other items. Kinds outside these four ignore isWhiteEffect.
ItemKindUtility::AtlasObjType ItemKindUtility::GetItemAtlas(ItemKindID kind, bool isWhiteEffect) {
    switch (kind) {
        case ItemKindID::Item:
        case ItemKindID::Power:
        case ItemKindID::Stone:
            return isWhiteEffect ? AtlasObjType::WhiteItem : AtlasObjType::Item;
        case ItemKindID::Pick:
            return isWhiteEffect ? AtlasObjType::WhiteItem : AtlasObjType::Pickel;
        default:
            return AtlasObjType::Item;
    }
}

std::shared_ptr<eng::Atlas> ItemKindUtility::GetItemAtlasObject(ItemKindID kind,
                                                                bool isWhiteEffect) {
    AtlasManager* atlases = AtlasManager::Instance();
    return atlases ? atlases->GetAtlas(GetItemAtlas(kind, isWhiteEffect)) : nullptr;
}

std::string ItemKindUtility::GetItemPalletName(ItemKindID kind, int itemId) {
    switch (kind) {
        case ItemKindID::Power:
        case ItemKindID::Stone:
            return FoodItemClass::GetFoodItemIconFileName(static_cast<int>(kind), itemId);
        // The icon follows the player's current pick level and not itemId: level 3 gives
        // "pickel_03". Without the global state the level counts as 0, which gives "pickel_00".
        case ItemKindID::Pick: {
            const GlobalVariable* global = GlobalVariable::Instance();
            return fmt::format("pickel_{:02d}", global ? global->GetPickLevel() : 0);
        }
        default:
            return {};
    }
}

// The star count is a different value for each kind: the number of the rarity enum for a hero, the
// entity's rarity for a monster, the rank column for bait.
int ItemKindUtility::GetItemStar(ItemKindID kind, int itemId) {
    auto& holder = Holder::GlobalData::Instance();
    switch (kind) {
        case ItemKindID::Hero:
            // The leading :: is needed: inside this namespace a plain Domain would find
            // Qel::Scripts::Domain first, which is not where HeroUtility lives.
            return static_cast<int>(::Qel::Domain::Hero::HeroUtility::GetHeroRarityType(itemId));
        case ItemKindID::Monster:
            return holder.MonsterEntity() ? holder.MonsterEntity()->GetRarity(itemId) : 0;
        case ItemKindID::Item:
            return ReadBait(itemId, [](const auto& r) { return r.rank; });
        default:
            return 0;
    }
}

std::string ItemKindUtility::GetItemText(ItemKindID kind, int itemId) {
    auto& holder = Holder::GlobalData::Instance();
    switch (kind) {
        // Builds a small profile: the job text, then a line with name and level, a blank line, and
        // three quoted messages for appearing, finding the demon lord and being defeated. The line
        // breaks are part of the text, so the display needs room for six lines even when no
        // message wraps.
        case ItemKindID::Hero: {
            const auto* heroes = holder.HeroEntity();
            if (!heroes) return {};
            return heroes->GetJobText(itemId) + "\n" + heroes->GetName(itemId) + "　Lv." +
                   std::to_string(heroes->GetLv(itemId)) + "\n\n" + "「" +
                   heroes->GetMessageAppearance(itemId) + "」\n" + "「" +
                   heroes->GetMessageMaouFind(itemId) + "」\n" + "「" +
                   heroes->GetMessageDead(itemId) + "」";
        }
        case ItemKindID::Monster:
            return holder.MonsterEntity() ? holder.MonsterEntity()->GetText(itemId) : std::string();
        case ItemKindID::Item:
            return ReadBait(itemId, [](const auto& r) { return r.text; });
        case ItemKindID::Pick:
        case ItemKindID::Power:
        case ItemKindID::Stone:
            return ReadItem(kind, itemId, [](const auto& r) { return r.itemDetail; });
        case ItemKindID::Deco:
            return holder.DecoEntity() ? holder.DecoEntity()->GetDetail(itemId) : std::string();
        default:
            return {};
    }
}

std::string ItemKindUtility::GetItemLogString(ItemKindID itemKind, int itemId) {
    // One rule for every analytics record, kept with the item icons.
    return FoodItemClass::GetItemLogString(static_cast<int>(itemKind), itemId);
}

}  // namespace Qel::Scripts::Domain::ItemKind
