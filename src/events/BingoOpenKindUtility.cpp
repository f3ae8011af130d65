/*
 * Builds a square's texts in two stages: ReplaceParam puts the raw parameters into the open kind's
 * template, then ReplaceKeyword swaps each name keyword for what Lookup finds in the master tables
 * and entities. Both stages get the same raw parameters, which Lookup reads as ids or numbers.
 * Lookup reports a failure as an empty string, and ReplaceKeyword then leaves the keyword standing
 * unless EmptyIsAnswer accepts the empty result. SetInfoTextureAndLabel works from the untouched
 * template instead, because its keywords decide which picture is shown. Nothing is kept between
 * calls.
 */
#include "events/BingoOpenKindUtility.h"

#include <array>
#include <optional>
#include <vector>

#include "core/ConvertClass.h"
#include "core/assets/PuzzleTextResource.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroTypeUtility.h"
#include "domain/MonsterEntity.h"
#include "domain/StageUtility.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvBingoOpenKind.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvHeroText.h"
#include "masterdata/MasterCsvLand.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Bingo {

namespace {

using Data::Master::Csv::MasterCsvManager;
// Offset into the puzzle texts: the class number in param2 is added to it, so class 3 reads text
// 747.
constexpr int kMonsterClassTextBase = 744;

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty: find would match at every position and
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Keeps a failed parse apart from a real 0, which several callers treat differently.
std::optional<int> Number(std::string_view text) {
    int32_t v = 0;
    if (!ConvertClass::ParseInt(text, v)) return std::nullopt;
    return v;
}

// land, event, dungeon, stage of a stage-like parameter.
std::optional<std::array<int, 4>> StageIds(std::string_view text) {
    // "3_0_12_5" becomes {3, 0, 12, 5}. Exactly four numbers are accepted: "3_0_12" ends with part
    // at 3 and is refused after the loop.
    std::array<int, 4> ids{};
    size_t part = 0;
    while (true) {
        const size_t end = text.find('_');
        // Tested before the write below, so a fifth part is refused instead of being stored past
        // the array.
        if (part >= ids.size()) return std::nullopt;
        const auto v = Number(text.substr(0, end));
        if (!v) return std::nullopt;
        ids[part++] = *v;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    if (part != ids.size()) return std::nullopt;
    return ids;
}

void LogMissing(std::string_view param, std::string_view what) {
    eng::Log::Error("[" + std::string(param) + "]" + std::string(what));
}

// The keyword decides which parameter counts: monster, minute and rank keywords read param2, the
// others param1. Every failure comes back as an empty string.
std::string Lookup(std::string_view keyword, std::string_view param1, std::string_view param2) {
    auto& master = MasterCsvManager::Instance();
    auto& global = Core::GlobalData::Instance();
    // Both are parsed up front, but a parameter that is no number matters only to the keywords
    // that use it.
    const auto id1 = Number(param1);
    const auto id2 = Number(param2);
    // The job is looked up by the parameter's text, not by a parsed number.
    if (keyword == "#HERO_JOB#") return Hero::HeroTypeUtility::GetHeroTypeName(param1);
    if (keyword == "#HERO_NAME#") {
        auto* heroes = global.HeroEntity();
        return heroes && id1 ? heroes->GetName(*id1) : std::string();
    }
    if (keyword == "#HERO_PLACE#") {
        const auto table = master.MasterCsvHeroText();
        const auto* r = table && id1 ? table->Find(*id1) : nullptr;
        return r ? r->encounterPlaceName.str() : std::string();
    }
    if (keyword == "#MONSTER_NAME#") {
        auto* monsters = global.MonsterEntity();
        return monsters && id2 ? monsters->GetMonsterName(*id2) : std::string();
    }
    if (keyword == "#MONSTER_CLASS#") {
        auto* texts = PuzzleTextResource::Instance();
        return texts && id2 ? texts->Get(kMonsterClassTextBase + *id2) : std::string();
    }
    if (keyword == "#LAND_NAME#" || keyword == "#DUNGEON_NAME#" || keyword == "#STAGE_NAME#") {
        const auto ids = StageIds(param1);
        const bool land = keyword == "#LAND_NAME#";
        const bool dungeon = keyword == "#DUNGEON_NAME#";
        if (land) {
            const auto table = master.MasterCsvLand();
            const auto* r = table && ids ? table->Find((*ids)[0]) : nullptr;
            // This error names the parameter that failed; the caller adds its own warning naming
            // the keyword left in the text.
            if (!r) LogMissing(param1, "の大陸が存在しません。");
            return r ? r->landName.str() : std::string();
        }
        if (dungeon) {
            const auto table = master.MasterCsvDungeon();
            const auto* r = table && ids ? table->Find((*ids)[0], (*ids)[1], (*ids)[2]) : nullptr;
            if (!r) LogMissing(param1, "のダンジョンが存在しません。");
            return r ? r->name.str() : std::string();
        }
        if (!ids) return std::string();
        // The argument order differs from the order in the text: event comes first, then land.
        // "3_0_12_5" is passed as 0, 3, 12, 5.
        return Stage::StageUtility::GetStageName((*ids)[1], (*ids)[0], (*ids)[2], (*ids)[3]);
    }
    if (keyword == "#DIGSKILL_NAME#") {
        const auto table = master.MasterCsvDigSkill();
        const auto* r = table && id1 ? table->Find(*id1) : nullptr;
        if (!r) LogMissing(param1, "の堀スキルが存在しません。");
        return r ? r->skillName.str() : std::string();
    }
    if (keyword == "#EVENT_NAME#") {
        const auto table = master.MasterCsvEvent();
        const auto* r = table && id1 ? table->Find(*id1) : nullptr;
        if (!r) LogMissing(param1, "のイベントが存在しません。");
        return r ? r->eventName.str() : std::string();
    }
    if (keyword == "#MINUTE#") return id2 ? BingoOpenKindUtility::MinuteText(*id2) : std::string();
    // A param2 that is no number is taken as rank 0 and gives an empty text, the same as an
    // out-of-range rank. EmptyIsAnswer tells the two apart.
    if (keyword == "#CLEAR_RANK#") return BingoOpenKindUtility::ClearRankText(id2.value_or(0));
    return std::string();
}

// Keywords whose empty result is a real answer rather than a failed lookup.
bool EmptyIsAnswer(std::string_view keyword, std::string_view param2) {
    // With param2 "0" the keyword is removed from the text; with "x" it stays.
    return keyword == "#CLEAR_RANK#" && Number(param2).has_value();
}

const Data::Master::Csv::MasterCsvBingoOpenKindRecord* OpenKind(int openkind) {
    const auto table = MasterCsvManager::Instance().MasterCsvBingoOpenKind();
    return table ? table->Find(openkind) : nullptr;
}

}  // namespace

std::string BingoOpenKindUtility::MinuteText(int seconds) {
    // ReplaceKeyword takes this empty text as a failed lookup, so a negative time leaves its
    // keyword visible.
    if (seconds < 0) return std::string();
    std::string text = std::to_string(seconds / 60) + "分";
    if (seconds % 60 > 0) text += std::to_string(seconds % 60) + "秒";
    return text;
}

std::string BingoOpenKindUtility::ClearRankText(int rank) {
    static constexpr std::array<const char*, 5> kRanks{"C", "B", "A", "S", "SS"};
    // Ranks count from 1 and the array from 0, so rank 5 reads index 4, "SS". The range test keeps
    // the index inside the array.
    return rank >= 1 && rank <= 5 ? kRanks[static_cast<size_t>(rank - 1)] : "";
}

std::string BingoOpenKindUtility::ReplaceParam(std::string text, std::string_view param1,
                                               std::string_view param2,
                                               std::string_view param3) {
    // Line breaks are converted before the parameters go in, so a "|" that arrives inside a
    // parameter stays an ordinary character. The first pattern is a backslash followed by the
    // letter n, as written in the template.
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "|", "\n");
    ReplaceAll(text, "$1$", param1);
    ReplaceAll(text, "$2$", param2);
    ReplaceAll(text, "$3$", param3);
    return text;
}

std::string BingoOpenKindUtility::ReplaceKeyword(std::string text, std::string_view param1,
                                                 std::string_view param2,
                                                 std::string_view param3) {
    eng::Log::Info("ReplaceKeyword() : " + text + "\n" + std::string(param1) + " : " +
                   std::string(param2) + " : " + std::string(param3));
    static constexpr std::array<std::string_view, 12> kKeywords{
        "#HERO_JOB#",     "#HERO_NAME#",  "#HERO_PLACE#",    "#MONSTER_NAME#",
        "#MONSTER_CLASS#", "#LAND_NAME#", "#DUNGEON_NAME#",  "#STAGE_NAME#",
        "#DIGSKILL_NAME#", "#EVENT_NAME#", "#MINUTE#",       "#CLEAR_RANK#"};
    for (std::string_view keyword : kKeywords) {
        // Without this test every call would run all twelve lookups and log errors for keywords
        // the text does not contain.
        if (text.find(keyword) == std::string::npos) continue;
        const std::string name = Lookup(keyword, param1, param2);
        if (name.empty() && !EmptyIsAnswer(keyword, param2)) {
            eng::Log::Warning("ReplaceKeyword() : " + std::string(keyword) + " left in place");
            continue;
        }
        // One lookup fills every occurrence of the keyword.
        ReplaceAll(text, keyword, name);
    }
    return text;
}

std::string BingoOpenKindUtility::GetSquareText(int openkind, std::string_view param1,
                                                std::string_view param2,
                                                std::string_view param3) {
    const auto* r = OpenKind(openkind);
    // An open kind without a record gives an empty text, and no lookup runs.
    if (!r) return std::string();
    return ReplaceKeyword(ReplaceParam(r->squareText.str(), param1, param2, param3), param1,
                          param2, param3);
}

std::string BingoOpenKindUtility::GetInfoText(int openkind, std::string_view param1,
                                              std::string_view param2, std::string_view param3) {
    const auto* r = OpenKind(openkind);
    if (!r) return std::string();
    return ReplaceKeyword(ReplaceParam(r->infoText.str(), param1, param2, param3), param1,
                          param2, param3);
}

void BingoOpenKindUtility::SetInfoTextureAndLabel(int openkind, std::string_view param1,
                                                  std::string_view param2,
                                                  std::string_view param3,
                                                  eng::ui::TextureWidget* texture,
                                                  eng::ui::Label* textureLabel) {
    // The first keyword found wins, in the order hero name, hero job, monster name. An unknown
    // open kind leaves info empty and so ends in the last branch, which blanks both widgets.
    const auto* r = OpenKind(openkind);
    const std::string_view info = r ? r->infoText.view() : std::string_view();
    auto& global = Core::GlobalData::Instance();
    // Either widget may be null and is then skipped. The tint is set with every picture because
    // the last branch leaves the colour fully transparent.
    auto show = [&](Core::TexturePtr picture, eng::Color tint, std::string caption) {
        if (texture) {
            texture->SetTexture(std::move(picture));
            texture->SetColor(tint);
        }
        if (textureLabel) textureLabel->SetText(std::move(caption));
    };
    if (info.find("#HERO_NAME#") != std::string_view::npos) {
        const int heroId = Number(param1).value_or(-1);
        // Returning here leaves the widgets as the caller had them; only the last branch blanks
        // them.
        if (heroId == -1) return;
        auto* heroes = global.HeroEntity();
        show(Hero::HeroLoadTexture::Instance().LoadTexture(heroId), eng::Color::White(),
             heroes ? heroes->GetName(heroId) : std::string());
    } else if (info.find("#HERO_JOB#") != std::string_view::npos) {
        const int heroId = Hero::HeroTypeUtility::GetHeroId(param1);
        if (heroId == -1) return;
        // The job case tints the picture opaque black instead of white and captions it with a
        // level: param3 "20" gives "Lv. 20 以上", and a param3 that is no number counts as 0.
        show(Hero::HeroLoadTexture::Instance().LoadTexture(heroId), eng::Color{0, 0, 0, 1},
             "Lv. " + std::to_string(Number(param3).value_or(0)) + " 以上");
    } else if (info.find("#MONSTER_NAME#") != std::string_view::npos) {
        const int monsterId = Number(param2).value_or(-1);
        if (monsterId == -1) return;
        auto* monsters = global.MonsterEntity();
        show(Monster::MonsterLoadTexture::Instance().LoadTexture(monsterId), eng::Color::White(),
             monsters ? monsters->GetMonsterName(monsterId) : std::string());
    } else {
        // Only the alpha hides the picture. The texture stays assigned until the next show call
        // replaces it.
        if (texture) texture->SetColor(eng::Color{1, 1, 1, 0});
        if (textureLabel) textureLabel->SetText("");
    }
}

}  // namespace Qel::Domain::Bingo
