/*
 * Turns one comma-separated text per block level into active and passive skill objects. The
 * Initialize without arguments only gathers the texts from the save and hands them to the
 * overload, which empties both arrays and the levels before refilling them, so nothing of the
 * previous setup survives. Skill levels therefore have to be set after Initialize. The getters
 * hand out pointers that this object owns, and the next Initialize ends their life.
 */
#include "domain/BlockTypeMonsterSkill.h"

#include <string>
#include <vector>

#include "core/ConvertClass.h"
#include "core/savedata/GameSaveData.h"
#include "domain/MonsterSkillData.h"

namespace Qel::Domain::Monster {

namespace {
// Yields at least one part, and empty parts are kept: "0,12,7" gives "0", "12" and "7", while an
// empty text gives one empty part. The parts are views into text, which must outlive them.
std::vector<std::string_view> SplitAtComma(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}
}  // namespace

void BlockTypeMonsterSkill::Initialize() {
    std::array<std::string, kMonsterBlockLevels> texts;
    if (const GameSaveData* save = GameSaveData::Instance())
        for (int level = 0; level < kMonsterBlockLevels; ++level)
            texts[static_cast<size_t>(level)] =
                save->GetMonsterSkillDataFromEquippedMonsterBlockLevel(level);
    // Runs even without a save: five empty texts then clear every slot and still mark the object
    // initialized.
    Initialize(texts);
}

void BlockTypeMonsterSkill::Initialize(
    const std::array<std::string, kMonsterBlockLevels>& skillTexts) {
    for (auto& s : _activeSkillInfos) s.reset();
    for (auto& s : _passiveSkillInfos) s.reset();
    _skillLevels.fill(0);
    initialized_ = true;
    for (int level = 0; level < kMonsterBlockLevels; ++level) {
        const auto parts = SplitAtComma(skillTexts[static_cast<size_t>(level)]);
        // The first part is never read. "0,12,0" sets active skill 12 and leaves the passive slot
        // null, because an id must be above 0.
        if (parts.size() > 1) {
            const int id = ConvertClass::TryParseInt(parts[1]);
            if (id > 0) SetSkillInfo(level, id, MonsterSkillData::Active);
        }
        if (parts.size() > 2) {
            const int id = ConvertClass::TryParseInt(parts[2]);
            if (id > 0) SetSkillInfo(level, id, MonsterSkillData::Passive);
        }
    }
}

void BlockTypeMonsterSkill::SetSkillInfo(int blockType, int skillID, int type) {
    auto* slots = type == MonsterSkillData::Active    ? &_activeSkillInfos
                  : type == MonsterSkillData::Passive ? &_passiveSkillInfos
                                                      : nullptr;
    // An unknown skill type or a special block such as BlockTypeClay (5) would index past the five
    // slots, so both are dropped.
    if (!slots || !IsMonsterBlockLevel(blockType)) return;
    auto info = std::make_unique<Skill::SkillInfo>();
    info->Initialize(skillID);
    (*slots)[static_cast<size_t>(blockType)] = std::move(info);
}

void BlockTypeMonsterSkill::SetSkillLevel(int blockType, int lv) {
    if (initialized_ && IsMonsterBlockLevel(blockType))
        _skillLevels[static_cast<size_t>(blockType)] = lv;
}

int BlockTypeMonsterSkill::GetSkillLevel(int blockType) const {
    return initialized_ && IsMonsterBlockLevel(blockType)
               ? _skillLevels[static_cast<size_t>(blockType)]
               : 0;
}

const Skill::SkillInfo* BlockTypeMonsterSkill::GetActiveSkillInfo(int blockType) const {
    return IsMonsterBlockLevel(blockType) ? _activeSkillInfos[static_cast<size_t>(blockType)].get()
                                          : nullptr;
}

const Skill::SkillInfo* BlockTypeMonsterSkill::GetPassiveSkillInfo(int blockType) const {
    return IsMonsterBlockLevel(blockType) ? _passiveSkillInfos[static_cast<size_t>(blockType)].get()
                                          : nullptr;
}

}  // namespace Qel::Domain::Monster
