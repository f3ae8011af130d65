// Reading JSON into plain records by field name over nlohmann-json, without exceptions
// reaching the caller. A field that is missing, null or of an unusable type leaves the
// record's default in place; numbers that arrive as texts ("12", "1.5") are read as numbers
// and numbers read into text fields become their decimal text, since servers mix both.
//   auto doc = platform::JsonReader::Parse(text);      // Result<nlohmann::json>
//   platform::JsonReader r(*doc);
//   r.Field("version", m.version).Field("name", m.name);
//   r.Objects("items", m.items, [](JsonReader& e, Item& it) { e.Field("id", it.id); });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace platform {

class JsonReader {
public:
    // Errors carry the parser's message with the byte offset.
    static Result<nlohmann::json> Parse(std::string_view text);

    explicit JsonReader(const nlohmann::json& value) : value_(value) {}
    bool IsObject() const { return value_.is_object(); }
    bool Has(std::string_view name) const;
    const nlohmann::json* Get(std::string_view name) const;  // null when absent or null

    // Each returns *this; Present() tells whether the last field was read.
    JsonReader& Field(std::string_view name, std::string& out);
    JsonReader& Field(std::string_view name, int32_t& out);
    JsonReader& Field(std::string_view name, int64_t& out);
    JsonReader& Field(std::string_view name, double& out);
    JsonReader& Field(std::string_view name, float& out);
    JsonReader& Field(std::string_view name, bool& out);
    JsonReader& Field(std::string_view name, std::vector<std::string>& out);
    bool Present() const { return lastPresent_; }

    // An array of objects: one default-made T per element, filled by readOne.
    template <typename T>
    JsonReader& Objects(std::string_view name, std::vector<T>& out,
                        const std::function<void(JsonReader&, T&)>& readOne) {
        lastPresent_ = false;
        const nlohmann::json* v = Get(name);
        if (v == nullptr || !v->is_array()) return *this;
        out.clear();
        for (const auto& element : *v) {
            T item{};
            JsonReader sub(element);
            if (sub.IsObject()) readOne(sub, item);
            out.push_back(std::move(item));
        }
        lastPresent_ = true;
        return *this;
    }
    // An object whose members are records keyed by name, in the order of their names.
    template <typename T>
    JsonReader& ObjectMap(std::string_view name, std::map<std::string, T>& out,
                          const std::function<void(JsonReader&, T&)>& readOne) {
        lastPresent_ = false;
        const nlohmann::json* v = Get(name);
        if (v == nullptr || !v->is_object()) return *this;
        out.clear();
        for (auto it = v->begin(); it != v->end(); ++it) {
            T item{};
            JsonReader sub(it.value());
            if (sub.IsObject()) readOne(sub, item);
            out.emplace(it.key(), std::move(item));
        }
        lastPresent_ = true;
        return *this;
    }

private:
    const nlohmann::json& value_;
    bool lastPresent_ = false;
};

}  // namespace platform
