/*
 * Parses JSON text and copies named fields into typed variables, also accepting numbers and
 * booleans held in strings and, for text fields, bare numbers and booleans. Each Field looks its
 * name up through Get and writes the target only if the value fits, so callers can preset a
 * default. lastPresent_ records whether the latest Field stored something, and returning the
 * reader lets calls be chained.
 */
#include "platform/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// The whole text must be one decimal number: "+12" gives 12, while "12x", " 12", an empty text and
// values beyond 64 bits fail and leave out untouched.
bool TextToInt64(const std::string& text, int64_t& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not accept a leading plus, so it is stepped over by hand.
    if (begin != end && *begin == '+') ++begin;
    int64_t v = 0;
    auto [p, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || p != end || begin == end) return false;
    out = v;
    return true;
}

bool TextToDouble(const std::string& text, double& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    double v = 0;
    auto [p, ec] = std::from_chars(begin, end, v);
    // from_chars also reads "inf" and "nan"; the finite test turns them away.
    if (ec != std::errc() || p != end || begin == end || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool AsInt64(const nlohmann::json& v, int64_t& out) {
    if (v.is_number_integer()) {
        // An unsigned value above 9223372036854775807 would turn negative in the conversion below,
        // so it is refused.
        if (v.is_number_unsigned() &&
            v.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
            return false;
        out = v.get<int64_t>();
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Only whole numbers pass: 3.0 gives 3, 3.5 fails. The bound lies below the 64-bit limit
        // of about 9.22e18, which keeps the cast defined.
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.0e18) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    if (v.is_string()) return TextToInt64(v.get_ref<const std::string&>(), out);
    return false;
}

bool AsDouble(const nlohmann::json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) return TextToDouble(v.get_ref<const std::string&>(), out);
    return false;
}

}  // namespace

Result<nlohmann::json> JsonReader::Parse(std::string_view text) {
    // The library throws on malformed text; the catch turns that into an error result, so callers
    // need no try block.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        return Fail(std::string("json: ") + e.what());
    }
}

bool JsonReader::Has(std::string_view name) const {
    return Get(name) != nullptr;
}

// A null value counts as absent, and so does any name when the document is not an object. The
// result points into value_ rather than to a copy.
const nlohmann::json* JsonReader::Get(std::string_view name) const {
    if (!value_.is_object()) return nullptr;
    auto it = value_.find(name);
    if (it == value_.end() || it->is_null()) return nullptr;
    return &*it;
}

JsonReader& JsonReader::Field(std::string_view name, std::string& out) {
    lastPresent_ = false;
    const nlohmann::json* v = Get(name);
    if (v == nullptr) return *this;
    if (v->is_string()) {
        out = v->get<std::string>();
    } else if (v->is_number() || v->is_boolean()) {
        // dump gives the JSON spelling: 12 becomes "12" and true becomes "true".
        out = v->dump();
    } else {
        return *this;
    }
    lastPresent_ = true;
    return *this;
}

JsonReader& JsonReader::Field(std::string_view name, int64_t& out) {
    lastPresent_ = false;
    const nlohmann::json* v = Get(name);
    int64_t value = 0;
    if (v != nullptr && AsInt64(*v, value)) {
        out = value;
        lastPresent_ = true;
    }
    return *this;
}

JsonReader& JsonReader::Field(std::string_view name, int32_t& out) {
    lastPresent_ = false;
    const nlohmann::json* v = Get(name);
    int64_t value = 0;
    // The range is tested in 64 bits before narrowing, so 3000000000 is refused instead of
    // wrapping to a negative number.
    if (v != nullptr && AsInt64(*v, value) && value >= std::numeric_limits<int32_t>::min() &&
        value <= std::numeric_limits<int32_t>::max()) {
        out = static_cast<int32_t>(value);
        lastPresent_ = true;
    }
    return *this;
}

JsonReader& JsonReader::Field(std::string_view name, double& out) {
    lastPresent_ = false;
    const nlohmann::json* v = Get(name);
    double value = 0;
    if (v != nullptr && AsDouble(*v, value)) {
        out = value;
        lastPresent_ = true;
    }
    return *this;
}

JsonReader& JsonReader::Field(std::string_view name, float& out) {
    double value = out;
    // The double overload does the lookup and sets lastPresent_, which then decides whether the
    // target is written.
    Field(name, value);
    if (lastPresent_) out = static_cast<float>(value);
    return *this;
}

JsonReader& JsonReader::Field(std::string_view name, bool& out) {
    lastPresent_ = false;
    const nlohmann::json* v = Get(name);
    if (v == nullptr) return *this;
    if (v->is_boolean()) {
        out = v->get<bool>();
        lastPresent_ = true;
    } else if (v->is_string() && (*v == "true" || *v == "false")) {
        // Only these two exact spellings count; "True", "1" and the number 1 leave the target
        // alone.
        out = *v == "true";
        lastPresent_ = true;
    }
    return *this;
}

JsonReader& JsonReader::Field(std::string_view name, std::vector<std::string>& out) {
    lastPresent_ = false;
    const nlohmann::json* v = Get(name);
    if (v == nullptr || !v->is_array()) return *this;
    // Items gather in a local list, so one element that is not a string, as in ["a", 1], rejects
    // the array without touching out. An empty array is accepted and empties out.
    std::vector<std::string> items;
    for (const auto& e : *v) {
        if (!e.is_string()) return *this;
        items.push_back(e.get<std::string>());
    }
    out = std::move(items);
    lastPresent_ = true;
    return *this;
}

}  // namespace platform
