/*
 * Serves texts from a table read once into memory, and fills their placeholders. Read must succeed
 * before the lookups, which otherwise log an error and give the empty text. The formatting methods
 * build on the plain lookup and return new strings, while the lookups return references to strings
 * kept elsewhere.
 */
#include "core/assets/PuzzleTextResource.h"

#include "core/DebugLog.h"
#include "core/SingletonComponent.h"
#include "core/libdef.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Qel {
namespace {

eng::Ref<PuzzleTextResource>& TextResourceSlot() {
    static eng::Ref<PuzzleTextResource> slot;
    return slot;
}

// Lookups return a reference, so the fallback has to outlive the call; a temporary would dangle.
const std::string kEmptyText;

}  // namespace

PuzzleTextResource* PuzzleTextResource::Instance() {
    return FindInstance(TextResourceSlot(), "PuzzleTextResource");
}

void PuzzleTextResource::Awake() {
    if (eng::GameObject::CountWithTag(kTag) > 1) {
        eng::Destroy(gameObject());
        return;
    }
    eng::DontDestroyOnLoad(gameObject());
}

bool PuzzleTextResource::Read() {
    // The reader appends, so a second read would double every row.
    if (IsRead()) return true;
    return csv.Read(kTablePath, false);
}

const std::string& PuzzleTextResource::Get(int id) const {
    // The id is itself the row index; the id column is not searched, so rows must stay in id order
    // without gaps.
    if (id < 0 || id >= csv.GetNumRow()) {
        eng::Log::Error("PuzzleTextResource: no text for id " + std::to_string(id));
        return kEmptyText;
    }
    return csv.GetByIndexS(id, col_jp);
}

const std::string& PuzzleTextResource::Get(int startid, int endid) const {
    const int span = endid - startid - 1;
    if (span < 1) {
        eng::Log::Error("PuzzleTextResource: no id between " + std::to_string(startid) + " and " +
                        std::to_string(endid));
        return kEmptyText;
    }
    // Both ends are excluded: for 10 and 14 the span is 3, r is 0 to 2, and the id is 11, 12 or
    // 13.
    const int r = libdef::g_random.GetI() % span;
    return Get(startid + 1 + r);
}

std::string PuzzleTextResource::ReplaceAll(std::string text, std::string_view from,
                                           std::string_view to) {
    // An empty pattern matches at every position, so the loop below would not end.
    if (from.empty()) return text;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Continues behind the inserted text, so a replacement that contains the pattern is not
        // replaced again.
        at += to.size();
    }
    return text;
}

std::string PuzzleTextResource::GetText(TextID eText, std::string_view changeText,
                                        std::string_view changeText01,
                                        std::string_view changeText02) const {
    // The closing bracket keeps this pass from touching "[NUM01]" or "[NUM02]". An empty
    // changeText deletes the placeholder.
    std::string text = ReplaceAll(Get(eText), "[NUM]", changeText);
    if (!changeText01.empty()) text = ReplaceAll(std::move(text), "[NUM01]", changeText01);
    if (!changeText02.empty()) text = ReplaceAll(std::move(text), "[NUM02]", changeText02);
    return text;
}

std::string PuzzleTextResource::GetEffectTimeText(int effectTime) const {
    if (effectTime < 1) return {};
    if (effectTime < 1440) {
        return GetText(TextID::ID_SHOP_DIALOG_EFFECT_TIME_HOUR, std::to_string(effectTime / 60));
    }
    if (effectTime < 10080) {
        // Division drops the remainder: 2000 minutes give 1 day.
        return GetText(TextID::ID_SHOP_DIALOG_EFFECT_TIME_DAY, std::to_string(effectTime / 1440));
    }
    return GetText(TextID::ID_SHOP_DIALOG_EFFECT_TIME_WEEK, std::to_string(effectTime / 10080));
}

}  // namespace Qel
