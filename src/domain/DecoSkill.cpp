/*
 * Reads the skill notation of the deco table and turns it into bonuses, condition checks and
 * display text. Values are split at "_": the first part is the combo threshold, the last the
 * amount, and a single part serves as both. Target codes are read digit by digit, and the same
 * readers feed both the monster check and the text, so the two must change together. Malformed
 * numbers are logged and count as 0.
 */
#include "domain/DecoSkill.h"

#include <fmt/format.h>

#include "core/ConvertClass.h"
#include "core/DebugLog.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "domain/GlobalData.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterUtility.h"
#include "engine/Log.h"

namespace Qel::Domain::Deco {

namespace {

std::string Text(TextID id) {
    // Without a text resource every lookup yields an empty string.
    const PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string();
}

// Amounts come from the table; a cell that is no number counts 0 and is named in the log,
// so a broken row shows as a zero bonus instead of stopping the battle.
float ParseAmount(std::string_view text) {
    float value = 0.f;
    if (!ConvertClass::ParseFloat(text, value)) {
        eng::Log::Warning("DecoSkill: amount is not a number: [" + std::string(text) + "]");
        return 0.f;
    }
    return value;
}

// Also reads the combo threshold, so an unreadable threshold becomes 0 and any combo count from 0
// up meets it.
int ParseWhole(std::string_view text) {
    int32_t value = 0;
    if (!ConvertClass::ParseInt(text, value)) {
        eng::Log::Warning("DecoSkill: value is not a whole number: [" + std::string(text) + "]");
        return 0;
    }
    return value;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    return PuzzleTextResource::ReplaceAll(std::move(text), from, to);
}

// Translates table codes to the game's own class values. Code 0 also lands on the default, so
// callers must test for kAnyMonsterClassCode before trusting the result.
MonsterClass MapClassCode(int code) {
    switch (code) {
        case 101:
            return MonsterClass_Nijiri;
        case 102:
            return MonsterClass_Element;
        case 103:
            return MonsterClass_Gizmo;
        case 201:
            return MonsterClass_Gaji;
        case 202:
            return MonsterClass_Lilith;
        case 203:
            return MonsterClass_Mizugumo;
        case 301:
            return MonsterClass_Lizard;
        case 302:
            return MonsterClass_Arkeron;
        case 303:
            return MonsterClass_Loreley;
        case 304:
            return MonsterClass_Lady;
        case 305:
            return MonsterClass_Mimic;
        case 401:
            return MonsterClass_Hitogata;
        case 402:
            return MonsterClass_Skeleton;
        case 403:
            return MonsterClass_Demon;
        case 404:
            return MonsterClass_Jasin;
        case 405:
            return MonsterClass_Golem;
        case 406:
            return MonsterClass_Mandra;
        case 407:
            return MonsterClass_Makko;
        case 408:
            return MonsterClass_Culus;
        case 501:
            return MonsterClass_Dragon;
        default:
            return MonsterClass_Nijiri;
    }
}

int ClassCode(int effectObject) {
    return DecoSkill::GetEffectObjectIdByKind(DecoSkill::EffectObjectKind::MonsterClass,
                                              effectObject);
}

}  // namespace

// The result has at least one part, even for empty text, so callers may use front() and back()
// without a check. "10_5" gives "10" and "5"; "10_" gives "10" and an empty part.
std::vector<std::string> DecoSkill::SplitValue(std::string_view effectValue) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = effectValue.find('_', start);
        parts.emplace_back(
            effectValue.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

bool DecoSkill::IsParcentValue(int skillId) {
    // The last decimal digit of the skill id decides: 1042 is a percentage, 1041 a flat amount.
    const std::string text = std::to_string(skillId);
    return text.back() == DecoSkillPercentNumber;
}

float DecoSkill::CalcParcentValue(int effectId, std::string_view effectValue, float originValue) {
    const float amount = ParseAmount(SplitValue(effectValue).back());
    // The value "10_5" with origin 200 gives 5 / 100 * 200 = 10 for id 1042, and plain 5 for id
    // 1041.
    return IsParcentValue(effectId) ? amount / 100.f * originValue : amount;
}

bool DecoSkill::HasSkillConditionsComboAttack(int comboCount, std::string_view effectValue) {
    return comboCount >= ParseWhole(SplitValue(effectValue).front());
}

bool DecoSkill::HasSkillConditionsMonsterAttack(int monsterId, int effectObject) {
    // Class digits 000 are how the table writes "every class": reading them as the class
    // of value 0 would give a skill meant for all monsters to one family only.
    const int code = ClassCode(effectObject);
    if (code != kAnyMonsterClassCode &&
        Monster::MonsterUtility::GetClass(monsterId) != GetMonsterClass(effectObject))
        return false;
    // A digit of 0 reads as -1 and skips the check. Code 230120 asks for class 301 and type 1 with
    // any attribute; a code with fewer than six digits limits nothing.
    const int type = GetMonsterType(effectObject);
    if (type >= 0 && Monster::MonsterUtility::GetType(monsterId) != type) return false;
    const int attribute = GetMonsterAttribute(effectObject);
    if (attribute >= 0) {
        const auto* monsters = Core::GlobalData::Instance().MonsterEntity();
        // Without the monster entity the attribute cannot be confirmed, so the condition fails
        // rather than granting the bonus.
        if (!monsters || monsters->GetAttribute(monsterId) != attribute) return false;
    }
    return true;
}

int DecoSkill::GetEffectObjectIdByKind(EffectObjectKind kind, int effectObject) {
    if (effectObject < 0) return 0;  // a sign is no digit: no code
    const std::string text = std::to_string(effectObject);
    // Positions are counted from the left, so a shorter code would shift the fields; it reads as 0
    // throughout. Digits after the sixth are ignored.
    if (text.size() < 6) return 0;
    // Builds a number from count digits starting at from: in 230120, digits(1, 3) gives 301.
    const auto digits = [&](size_t from, size_t count) {
        int v = 0;
        for (size_t i = from; i < from + count; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    switch (kind) {
        case EffectObjectKind::SkillKind:
            return digits(0, 1);
        case EffectObjectKind::MonsterClass:
            return digits(1, 3);
        case EffectObjectKind::MonsterType:
            return digits(4, 1);
        case EffectObjectKind::MonsterAttribute:
            return digits(5, 1);
    }
    return 0;
}

MonsterClass DecoSkill::GetMonsterClass(int effectObject) {
    return MapClassCode(ClassCode(effectObject));
}

std::string DecoSkill::GetSkillText(const DecoSkillObject& skillObject) {
    const int id = skillObject.EffectId();
    if (id < 1) return "なし";
    std::string base = GetSkillIdText(id);
    // Only the combo and monster attack texts need more than the amount filled in; other skills
    // take the default path.
    switch (id) {
        case 1041:
        case 1042:
            return ReplaceComboAttackText(std::move(base), id, skillObject.EffectValue());
        case 1021:
        case 1022:
            return ReplaceMonsterAttack(std::move(base), id, skillObject.EffectValue(),
                                        skillObject.EffectObject());
        default:
            return ReplaceSkillText(std::move(base), id, skillObject.EffectValue());
    }
}

std::string DecoSkill::GetSkillIdText(int skillId) {
    // The text is found by a built name, such as DECO_SKILL_1041, so a new skill id needs a text
    // id named to match.
    if (const auto id = TextIdFromName(fmt::format("DECO_SKILL_{0}", skillId))) return Text(*id);
    DebugLog::LogError("Error SkillID Text : " + std::to_string(skillId));
    return {};
}

std::string DecoSkill::ReplaceSkillText(std::string skillText, int, std::string_view effectValue) {
    return ReplaceAll(std::move(skillText), "[NUM]", ConvertValueString(ParseWhole(effectValue)));
}

std::string DecoSkill::ReplaceComboAttackText(std::string skillText, int effectId,
                                              std::string_view effectValue) {
    const auto parts = SplitValue(effectValue);
    // A value without "_" has no separate threshold, so it is shown as a plain amount.
    if (parts.size() < 2) return ReplaceSkillText(std::move(skillText), effectId, effectValue);
    // The threshold goes in as written, without a sign, while the amount gets one: "10_5" yields
    // "10" and "+5". Replacing "[NUM]" cannot touch "[NUM01]", because the closing bracket is part
    // of the pattern.
    skillText = ReplaceAll(std::move(skillText), "[NUM]", parts[0]);
    return ReplaceAll(std::move(skillText), "[NUM01]", ConvertValueString(ParseWhole(parts[1])));
}

std::string DecoSkill::ReplaceMonsterAttack(std::string skillText, int effectId,
                                            std::string_view effectValue, int effectObject) {
    const std::string amount = ConvertValueString(ParseWhole(effectValue));
    if (GetSkillKind(effectObject) != static_cast<int>(DecoSkillKind::Monster)) {
        // No target in the code: the skill reaches every monster, and the line must not
        // show the bare placeholder.
        skillText = ReplaceAll(std::move(skillText), "[OBJ]", kAnyMonsterClassName);
        return ReplaceSkillText(std::move(skillText), effectId, effectValue);
    }

    // The name is found by adding the class value to the first class text id, so those text ids
    // must stay consecutive and in MonsterClass order. The types below rely on the same layout.
    const std::string className =
        ClassCode(effectObject) == kAnyMonsterClassCode
            ? std::string(kAnyMonsterClassName)
            : Text(static_cast<TextID>(static_cast<int>(TextID::ID_MONSTER_CLASS_0) +
                                       GetMonsterClass(effectObject)));
    const int type = GetMonsterType(effectObject);
    const int attribute = GetMonsterAttribute(effectObject);
    // The type digit can go up to 9, so the upper bound keeps the sum from running into unrelated
    // texts; a type beyond it gets an empty name.
    const std::string typeName =
        type >= 0 && type < MonsterType_Max
            ? Text(static_cast<TextID>(static_cast<int>(TextID::ID_MONSTER_TYPE_0) + type))
            : std::string();
    // The attribute names are the monster book's captions (the shared attribute lookup).
    const std::string attributeName =
        attribute >= 0 && attribute <= 2
            ? Text(static_cast<TextID>(
                  static_cast<int>(TextID::ID_MENU_MAOUROOM_BOOK_ATTRIBUTE_01) + attribute))
            : std::string();

    std::string target;
    // Chooses the wording by which limits exist, so that no empty name leaves a stray particle.
    // Code 230123 has type 1 and attribute 2 and takes the last form, with class, type and
    // attribute.
    if (type < 0 && attribute < 0)
        target = className;
    else if (attribute < 0)
        target = fmt::format("{0}{1}", className, typeName);
    else if (type < 0)
        target = fmt::format("{0}の{1}属性", className, attributeName);
    else
        target = fmt::format("{0}{1}の{2}属性", className, typeName, attributeName);

    skillText = ReplaceAll(std::move(skillText), "[OBJ]", target);
    return ReplaceAll(std::move(skillText), "[NUM]", amount);
}

std::string DecoSkill::ConvertValueString(int skillValue) {
    // Only positive values need a sign added: 5 becomes "+5", 0 stays "0" and -3 already carries
    // its minus.
    return skillValue >= 1 ? "+" + std::to_string(skillValue) : std::to_string(skillValue);
}

}  // namespace Qel::Domain::Deco
