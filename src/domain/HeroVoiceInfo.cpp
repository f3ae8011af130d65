/*
 * Looks up voice files in the parsed table, where a sound type is simply a row number.
 * GetSoundType turns a set name into that row, and the other methods read cells of it.
 */
#include "domain/HeroVoiceInfo.h"

#include <algorithm>

namespace Qel::Domain::Hero {

std::string HeroVoiceInfo::Cell(int row, int column) const {
    const CSVReader::Row* cells = csv_.GetRow(row);
    if (!cells || column < 0 || column >= static_cast<int>(cells->size())) return {};
    return (*cells)[static_cast<size_t>(column)];
}

int HeroVoiceInfo::GetSoundType(std::string_view type) const {
    for (int row = 0; row < csv_.GetNumRow(); ++row)
        if (Cell(row, col_type) == type) return row;
    return 0;
}

std::string HeroVoiceInfo::GetSoundPath(int soundType) const {
    return Cell(soundType, col_path);
}

// voiceType counts from col_start: 7 reads column 10, damage, while 8 or -1 reads column 11.
std::string HeroVoiceInfo::GetSoundName(int soundType, int voiceType) const {
    if (voiceType >= 0 && voiceType <= col_damage - col_start)
        return Cell(soundType, col_start + voiceType);
    return Cell(soundType, col_dead);
}

// Counts the cells from col_start on, blank ones included: a row of 12 cells gives 9.
int HeroVoiceInfo::GetSoundNum(int soundType) const {
    const CSVReader::Row* cells = csv_.GetRow(soundType);
    return cells ? std::max(0, static_cast<int>(cells->size()) - col_start) : 0;
}

}  // namespace Qel::Domain::Hero
