// Every text the player sees, by text id, from the built-in language table (row = id, the
// Japanese column), with the "[NUM]", "[NUM01]", "[NUM02]" placeholders filled by callers.
// A persistent component: the object tagged "PuzzleTextResource" that a scene template
// brings; a second tagged copy destroys itself, so one table serves the whole process.
#pragma once

#include <string>
#include <string_view>

#include "core/CSVReader.h"
#include "core/TextID.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Qel {

class PuzzleTextResource final : public eng::Component {
public:
    static constexpr int col_id = 0;
    static constexpr int col_system = 1;
    static constexpr int col_jp = 2;
    static constexpr int col_en = 3;
    static constexpr int col_uk = 4;
    static constexpr int col_kr = 5;
    static constexpr int col_cn = 6;
    static constexpr std::string_view kTablePath = "data/CSV/Korvid_LanguageTable";

    static constexpr std::string_view kTag = "PuzzleTextResource";

    // The found-by-type instance; null, with "PuzzleTextResource Instance Error" in the
    // debug log, when no such component is active.
    static PuzzleTextResource* Instance();

    // The tag rule: more than one object tagged "PuzzleTextResource" means this one came
    // with a reloaded scene and destroys itself; otherwise it outlives scene changes.
    void Awake() override;

    // Loads the language table once; later calls keep the table as it is.
    bool Read();
    bool IsRead() const { return csv.GetNumRow() > 0; }

    // The text of an id; "" (and an error in the log) for an id outside the table.
    const std::string& Get(int id) const;
    const std::string& Get(TextID id) const { return Get(static_cast<int>(id)); }
    // A text picked by the game generator strictly between two ids; "" when no id lies
    // between them.
    const std::string& Get(int startid, int endid) const;

    // The text with every "[NUM]" replaced by changeText, then every "[NUM01]" and "[NUM02]"
    // by the next two when they are not empty (an empty one leaves its placeholder).
    std::string GetText(TextID eText, std::string_view changeText,
                        std::string_view changeText01 = {},
                        std::string_view changeText02 = {}) const;

    // The duration of an item effect given in minutes: hours below a day, days below a
    // week, weeks from then on; "" below one minute.
    std::string GetEffectTimeText(int effectTime) const;

    // Every occurrence of from in text replaced by to.
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

private:
    CSVReader csv;
};

}  // namespace Qel
