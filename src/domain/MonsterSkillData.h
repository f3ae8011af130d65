// The constants of monster skills: skill levels, effects per skill, kinds and the effect
// ids. Effect ids are decimal texts because the battle matches them against the skill
// records' effect numbers written as text.
#pragma once

#include <string_view>

namespace Qel::Domain::Monster {

// Groups compile-time constants under one name; it has no state, so no object of it is needed. The
// skill levels run from 1 to MAX_SKILL_LV, which is the range the skill entity accepts for turn
// counts. The effect ids are compared as text, so a number must be written without leading zeros
// or blanks to match: 7 as "7", not "07".
struct MonsterSkillData {
    static constexpr int MAX_SKILL_LV = 10;
    // The skill entity's slot check and its arrays of three follow the same count but spell it out
    // themselves, so a change here has to be made there too.
    static constexpr int SKILL_EFFECT_NUM = 3;

    // Counts from 1, so the 0 that the skill entity returns for an unknown skill matches neither
    // kind.
    enum SkillType : int { Active = 1, Passive = 2, Max = 3 };
    // The values equal the slot numbers 0 to 2 that the skill entity's effect getters take; being
    // a scoped enum, it needs a cast to be passed there.
    enum class EffectType : int { First = 0, Second = 1, Third = 2 };
    enum class SkillDirect : int { DragonEgg = 0, Time = 1, LilithSong = 2, Max = 3 };
    enum class SkillData : int { UseType = 0, Active = 1, Passive = 2, Max = 3 };

    static constexpr std::string_view SKILL_EFFECT_ERASE_OJYAMA_BLOCK = "1";
    static constexpr std::string_view SKILL_EFFECT_HERO_BACK_TIME = "2";
    static constexpr std::string_view SKILL_EFFECT_HERO_CATCH = "3";
    static constexpr std::string_view SKILL_EFFECT_CHANGE_BLOCK = "4";
    static constexpr std::string_view SKILL_EFFECT_ERASE_BLOCK = "5";
    static constexpr std::string_view SKILL_EFFECT_EXTENSION_FALL_BLOCK = "6";
    static constexpr std::string_view SKILL_EFFECT_HERO_DAMAGE = "7";
    static constexpr std::string_view SKILL_EFFECT_HERO_ATTRIBUTE_DAMAGE = "8";
    static constexpr std::string_view SKILL_EFFECT_HERO_FIX_DAMAGE = "9";
    static constexpr std::string_view SKILL_EFFECT_HERO_COMPLETE_FIX_DAMAGE = "10";
    static constexpr std::string_view SKILL_EFFECT_HERO_PERCENTE_DAMAGE = "11";
    static constexpr std::string_view SKILL_EFFECT_MONSTER_ATTRIBUTE_POWER_UP = "12";
    static constexpr std::string_view SKILL_EFFECT_PARTY_POWERUP = "13";
    static constexpr std::string_view SKILL_EFFECT_HERO_WALK_WAIT = "14";
    static constexpr std::string_view SKILL_EFFECT_HERO_DEFENSE_DOWN = "15";
    static constexpr std::string_view SKILL_EFFECT_BLOCK_SET_MONSTER = "16";
    static constexpr std::string_view SKILL_EFFECT_BLOCK_LEVELUP = "17";
    // The ids have gaps, with no constant for 18 or 20, so an id cannot be worked out from a
    // constant's place in the list.
    static constexpr std::string_view SKILL_EFFECT_HERO_ATTACK_CANSEL = "19";
    static constexpr std::string_view SKILL_EFFECT_MONSTER_DIVISION = "21";
    static constexpr std::string_view SKILL_EFFECT_LOWER_ATTACK_FREQUENCY = "22";
    static constexpr std::string_view SKILL_EFFECT_COMBO_FEVER = "23";
    static constexpr std::string_view SKILL_EFFECT_HERO_WALK_TIME = "24";
    static constexpr std::string_view SKILL_EFFECT_SKILL_TURN = "25";
    static constexpr std::string_view SKILL_EFFECT_TREASURE_CATCH = "26";
    static constexpr std::string_view SKILL_EFFECT_GIVE_SLEEP = "27";
    static constexpr std::string_view SKILL_EFFECT_GIVE_PARALYZE = "28";
    static constexpr std::string_view SKILL_EFFECT_GIVE_POISON = "29";
};

}  // namespace Qel::Domain::Monster
