// Builds CSV lines for table fixtures: a line of n fields, each "0" unless set, so a test
// states only the columns its behaviour depends on.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Qel::Data::Master::Csv::testlines {

inline std::string Line(int fields, const std::vector<std::pair<int, std::string>>& set) {
    std::vector<std::string> f(static_cast<size_t>(fields), "0");
    for (const auto& [column, value] : set) f[static_cast<size_t>(column)] = value;
    std::string line;
    for (size_t i = 0; i < f.size(); ++i) {
        if (i) line += ',';
        line += f[i];
    }
    return line;
}

// A file of a header line and the given lines.
inline std::string File(const std::vector<std::string>& lines) {
    std::string text = "header";
    for (const auto& l : lines) text += "\n" + l;
    return text;
}

}  // namespace Qel::Data::Master::Csv::testlines
