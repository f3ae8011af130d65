/*
 * Converts the JSON values of a layout into C++ values and tracks which keys were asked for and
 * which failed. The Read templates fetch a value through Take, which marks its key as read, then
 * pass it to a FromLayout overload or to ResolveRef; a returned message ends up in Fail.
 * UnreadKeys lists what was never taken, so it has meaning only once the reads are done.
 */
#include "engine/Properties.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Gives nothing for a non-number, so the vector overloads can check every part before they write
// to out.
std::optional<float> Number(const nlohmann::json& v) {
    if (v.is_number()) return v.get<float>();
    return std::nullopt;
}
}  // namespace

std::optional<std::string> FromLayout(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return "expected true or false";
    out = v.get<bool>();
    return std::nullopt;
}

std::optional<std::string> FromLayout(const nlohmann::json& v, int& out) {
    if (v.is_number_integer()) {
        out = v.get<int>();
        return std::nullopt;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // 3.0 is taken as 3 while 3.5 is refused. The 2e9 bound keeps the cast inside the range of
        // a 32-bit int, since casting a double that does not fit is undefined.
        if (std::floor(d) == d && std::fabs(d) < 2e9) {
            out = static_cast<int>(d);
            return std::nullopt;
        }
    }
    return "expected a whole number";
}

std::optional<std::string> FromLayout(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return "expected a number";
    out = v.get<float>();
    return std::nullopt;
}

std::optional<std::string> FromLayout(const nlohmann::json& v, double& out) {
    if (!v.is_number()) return "expected a number";
    out = v.get<double>();
    return std::nullopt;
}

std::optional<std::string> FromLayout(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) return "expected a text in quotes";
    out = v.get<std::string>();
    return std::nullopt;
}

std::optional<std::string> FromLayout(const nlohmann::json& v, Vec2& out) {
    if (!v.is_array() || v.size() != 2) return "expected [x, y]";
    auto x = Number(v[0]), y = Number(v[1]);
    if (!x || !y) return "expected [x, y] of numbers";
    out = {*x, *y};
    return std::nullopt;
}

std::optional<std::string> FromLayout(const nlohmann::json& v, Vec3& out) {
    if (!v.is_array() || (v.size() != 2 && v.size() != 3)) return "expected [x, y] or [x, y, z]";
    auto x = Number(v[0]), y = Number(v[1]);
    // A two-part list sets z to 0 rather than keeping the old z: [4, 5] becomes (4, 5, 0).
    auto z = v.size() == 3 ? Number(v[2]) : std::optional<float>(0.f);
    if (!x || !y || !z) return "expected [x, y] or [x, y, z] of numbers";
    out = {*x, *y, *z};
    return std::nullopt;
}

// values is held by reference, so the JSON must outlive this object. The error and read lists sit
// behind shared pointers: copies of a Properties add to the same two lists.
Properties::Properties(const nlohmann::json& values, std::string location, Resolver resolver)
    : values_(values),
      location_(std::move(location)),
      resolver_(std::move(resolver)),
      errors_(std::make_shared<std::vector<std::string>>()),
      read_(std::make_shared<std::vector<std::string>>()) {}

// Does not mark the key as read; a key only tested here still turns up in UnreadKeys.
bool Properties::Has(std::string_view key) const {
    return values_.is_object() && values_.contains(std::string(key));
}

const nlohmann::json* Properties::Raw(std::string_view key) const { return Take(key); }

const nlohmann::json* Properties::Take(std::string_view key) const {
    if (!values_.is_object()) return nullptr;
    auto it = values_.find(std::string(key));
    if (it == values_.end()) return nullptr;
    // Marked before the value's type is checked, so a value of the wrong type gives its own error
    // and is not reported as unknown too. Repeated reads add the key once.
    if (std::find(read_->begin(), read_->end(), key) == read_->end()) read_->emplace_back(key);
    return &*it;
}

void Properties::Fail(std::string_view key, std::string_view message) const {
    errors_->push_back(location_ + "." + std::string(key) + ": " + std::string(message));
}

std::vector<std::string> Properties::UnreadKeys() const {
    std::vector<std::string> unread;
    if (!values_.is_object()) return unread;
    // "type" and "enabled" are exempt, so a component's table need not declare them.
    for (auto it = values_.begin(); it != values_.end(); ++it)
        if (it.key() != "type" && it.key() != "enabled" &&
            std::find(read_->begin(), read_->end(), it.key()) == read_->end())
            unread.push_back(it.key());
    return unread;
}

GameObject* Properties::ResolveRef(const nlohmann::json& v, std::string& error) const {
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string()) {
        error = "expected an object reference like {\"ref\": \"Child/Path\"}";
        return nullptr;
    }
    std::string path = v["ref"].get<std::string>();
    // Calling an empty std::function would throw, so a missing resolver becomes an ordinary error
    // message.
    if (!resolver_) {
        error = "references cannot be resolved here";
        return nullptr;
    }
    return resolver_(path, error);
}

}  // namespace eng
