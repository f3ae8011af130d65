/*
 * Appends records as single lines and reads them back, opening the file anew on each call so that
 * no handle stays open in between.
 */
#include "platform/JsonLinesFile.h"

#include <fstream>
#include <system_error>

namespace platform {

Status JsonLinesFile::Append(const nlohmann::json& record) {
    std::error_code ec;
    // An error here is not reported by itself; if the folder is missing, the open below fails and
    // gives the error.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Invalid UTF-8 in a text is replaced rather than failing the whole record.
    const std::string line =
        record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line;
    out.flush();
    if (!out) return Fail("cannot append to " + file_.string());
    return Ok();
}

std::vector<nlohmann::json> JsonLinesFile::ReadAll() const {
    std::vector<nlohmann::json> records;
    std::ifstream in(file_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions off, bad text, an empty line included, gives a discarded value.
        auto value = nlohmann::json::parse(line, nullptr, false);
        if (!value.is_discarded()) records.push_back(std::move(value));
    }
    return records;
}

}  // namespace platform
