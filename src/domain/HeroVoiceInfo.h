// The built-in hero-voice table: one row per voice set, with the folder of its files and the
// file of each voice (appearance, waiting, finding the demon lord, three attacks, special
// attack, damage, defeat). Heroes name their set by the table's type column.
#pragma once

#include <string>
#include <string_view>

#include "core/CSVReader.h"

namespace Qel::Domain::Hero {

class HeroVoiceInfo {
public:
    static constexpr int col_id = 0;
    static constexpr int col_type = 1;
    static constexpr int col_path = 2;
    static constexpr int col_start = 3;
    static constexpr int col_wait = 4;
    static constexpr int col_find = 5;
    static constexpr int col_attack1 = 6;
    static constexpr int col_attack2 = 7;
    static constexpr int col_attack3 = 8;
    static constexpr int col_attack_sp = 9;
    static constexpr int col_damage = 10;
    static constexpr int col_dead = 11;
    static constexpr std::string_view kPath = "data/CSV/heroVoice";

    // Reads the built-in table; false (logged by the reader) when it is missing.
    bool Read() { return csv_.Read(kPath, true); }
    // Reads a table given as text, header line first.
    void ReadText(std::string_view text) { csv_.ReadText(text, true); }

    // The first row whose set name is type; 0 when none matches.
    int GetSoundType(std::string_view type) const;
    std::string GetSoundPath(int soundType) const;
    // voiceType 0 to 7: start .. damage; anything else: defeat.
    std::string GetSoundName(int soundType, int voiceType) const;
    // The voice files a row names; 0 for a row that is missing.
    int GetSoundNum(int soundType) const;

private:
    // A cell, "" when the row or cell is missing (without the reader's error line).
    std::string Cell(int row, int column) const;

    CSVReader csv_;
};

}  // namespace Qel::Domain::Hero
