/*
 * Answers hero-type questions by finding one record in the hero-type master table and copying out
 * the value asked for. There are two ways in: a type text is searched for in the table to get its
 * id, and a hero id first goes through the hero entity to get that text. Nothing is cached here,
 * so each call asks the manager for its table again.
 */
#include "domain/HeroTypeUtility.h"

#include "core/assets/PuzzleTextResource.h"
#include "domain/GlobalData.h"
#include "masterdata/MasterCsvHeroType.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Hero {

namespace {

using Data::Master::Csv::MasterCsvHeroTypeRecord;

const MasterCsvHeroTypeRecord* TypeRecord(int type) {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvHeroType();
    return table ? table->Find(type) : nullptr;
}

// Job names lie in a run of texts, so the type id is simply added to the first one: type 3 reads
// text 33. An unknown type arrives here as 0 and gets the first text of the run, not an empty
// name.
std::string JobName(int type) {
    const PuzzleTextResource* text = PuzzleTextResource::Instance();
    return text ? text->Get(static_cast<int>(TextID::ID_HERO_JOB_0) + type) : std::string{};
}

}  // namespace

int HeroTypeUtility::GetHeroType(std::string_view type) {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvHeroType();
    const auto* r = table ? table->FindByType(type) : nullptr;
    return r ? r->heroTypeID : 0;
}

int HeroTypeUtility::GetHeroType(int heroID) {
    const auto* entity = Core::GlobalData::Instance().HeroEntity();
    return GetHeroType(entity ? entity->GetHeroTypeStr(heroID) : std::string{});
}

std::string HeroTypeUtility::GetHeroTypeName(std::string_view type) {
    return JobName(GetHeroType(type));
}

std::string HeroTypeUtility::GetHeroTypeName(int heroID) {
    return JobName(GetHeroType(heroID));
}

std::string HeroTypeUtility::GetHeroTypeStr(int type) {
    const auto* r = TypeRecord(type);
    return r ? r->heroType.str() : std::string{};
}

// Scans the hero records one by one. A failed search gives -1 where GetHeroType gives 0, so
// callers must not test both the same way.
int HeroTypeUtility::GetHeroId(std::string_view heroTypeStr) {
    const auto* entity = Core::GlobalData::Instance().HeroEntity();
    const auto* table = entity ? entity->GetMasterCsvHero() : nullptr;
    if (!table) return -1;
    for (const auto& r : table->GetRecords())
        if (r.type == heroTypeStr) return r.heroID;
    return -1;
}

// nullopt means the type has no record; a record whose file name is blank still gives a value, an
// empty string.
std::optional<std::string> HeroTypeUtility::GetFileName(int type) {
    const auto* r = TypeRecord(type);
    return r ? std::optional<std::string>(r->fileName) : std::nullopt;
}

std::optional<std::string> HeroTypeUtility::GetEffectFileName(int type) {
    const auto* r = TypeRecord(type);
    return r ? std::optional<std::string>(r->effFileName) : std::nullopt;
}

// The table marks a type without an effect by the exact text "none"; a type without a record
// counts as having no effect too.
bool HeroTypeUtility::HasAttackEffect(int type) {
    const auto file = GetEffectFileName(type);
    return file && *file != "none";
}

int HeroTypeUtility::GetAnimInfo(int type, int animType, int offset) {
    const auto* r = TypeRecord(type);
    const auto* info = r ? r->GetAnimationInfo(animType) : nullptr;
    return info ? info->Get(offset) : 0;
}

int HeroTypeUtility::GetAnimNum(int type, int animType, int offset) {
    const auto* r = TypeRecord(type);
    const auto* value = r ? r->GetAnimationValue(animType) : nullptr;
    return value ? value->Get(offset) : 0;
}

// Only AttackEffectV selects the downward values; any other effectType, not just AttackEffectH,
// reads the horizontal ones.
int HeroTypeUtility::GetEffectAnimNum(int type, int effectType, int offset) {
    const auto* r = TypeRecord(type);
    if (!r) return 0;
    return (effectType == AttackEffectV ? r->attackEffDownValue : r->attackEffHorizontalValue)
        .Get(offset);
}

// The 1 is added before the cast, so a stored y of 4 comes back as 5. A missing record gives a
// default vector without that shift.
eng::Vec2 HeroTypeUtility::GetEffectAnimOffestDown(int type) {
    const auto* r = TypeRecord(type);
    if (!r) return {};
    return {static_cast<float>(r->attackEffDownOffsetX),
            static_cast<float>(r->attackEffDownOffsetY + 1)};
}

eng::Vec2 HeroTypeUtility::GetEffectAnimOffsetHorizontal(int type) {
    const auto* r = TypeRecord(type);
    if (!r) return {};
    return {static_cast<float>(r->attackEffHorizontalOffsetX),
            static_cast<float>(r->attackEffHorizontalOffsetY + 1)};
}

int HeroTypeUtility::GetEffectAnimTiming(int type, bool down) {
    const auto* r = TypeRecord(type);
    if (!r) return 0;
    return down ? r->attackEffDownPlayTiming : r->attackEffHorizontalPlayTiming;
}

}  // namespace Qel::Domain::Hero
