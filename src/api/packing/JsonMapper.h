// The protocol's JSON mapper: one field list per record drives both the writer and the
// reader, so the key names and their order (the server's byte-exact form) are said once.
//
//   struct LoginApiRequest {
//       std::optional<std::string> pushdeviceid;  // absent text: written as null
//       int32_t appversion = 0;
//       static constexpr auto Fields = std::tuple{
//           Qel::Field("pushdeviceid", &LoginApiRequest::pushdeviceid),
//           Qel::Field("appversion", &LoginApiRequest::appversion)};
//   };
//   std::string json = JsonMapper::ToJson(request);
//   platform::Result<LoginApiResponse> r = JsonMapper::ToObject<LoginApiResponse>(text);
//
// A derived record lists its base's fields first: std::tuple_cat(Base::Fields, std::tuple{..}).
// Value types: std::string, std::optional<T> (null when empty), bool, integers, float
// (written widened to double), double, enums (as their integer), std::vector<T>, records.
// Other types join by specialising JsonCodec<T> with Write and Read as below.
//
// Reading: keys match fields exactly (case-sensitive); unknown keys are skipped; null leaves
// an optional empty and any other field at its constructed value; a JSON value that the
// field's type cannot take (a number for a text, a text for a number, a fraction or an
// out-of-range integer for an integer field) fails the whole read, naming the key path.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "api/packing/JsonWriter.h"
#include "platform/Result.h"

namespace Qel {

template <class C, class M>
struct JsonField {
    std::string_view name;
    M C::*member;
};

template <class C, class M>
constexpr JsonField<C, M> Field(std::string_view name, M C::*member) {
    return {name, member};
}

template <class T>
concept JsonRecord = requires {
    std::tuple_size<std::remove_cvref_t<decltype(T::Fields)>>::value;
};

// Write(JsonWriter&, const T&) and Read(const nlohmann::json&, T&, std::string& error) -> bool.
// Read is never called with null; the caller applies the null rule.
template <class T>
struct JsonCodec;

namespace json_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

inline std::string Expected(const char* what, const nlohmann::json& j) {
    return std::string("expected ") + what + ", got " + j.type_name();
}

// The null rule in one place: an optional becomes empty, anything else keeps its value.
template <class M>
bool ReadValue(const nlohmann::json& j, M& out, std::string& err) {
    if (j.is_null()) {
        if constexpr (IsOptional<M>::value) out.reset();
        return true;
    }
    return JsonCodec<M>::Read(j, out, err);
}

}  // namespace json_detail

template <>
struct JsonCodec<std::string> {
    static void Write(JsonWriter& w, const std::string& v) { w.String(v); }
    static bool Read(const nlohmann::json& j, std::string& out, std::string& err) {
        if (!j.is_string()) {
            err = json_detail::Expected("a string", j);
            return false;
        }
        out = j.get_ref<const std::string&>();
        return true;
    }
};

template <>
struct JsonCodec<bool> {
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
    static bool Read(const nlohmann::json& j, bool& out, std::string& err) {
        if (!j.is_boolean()) {
            err = json_detail::Expected("true or false", j);
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct JsonCodec<T> {
    static void Write(JsonWriter& w, T v) {
        if constexpr (std::is_signed_v<T>) {
            w.Int(static_cast<int64_t>(v));
        } else {
            w.Uint(static_cast<uint64_t>(v));
        }
    }
    static bool Read(const nlohmann::json& j, T& out, std::string& err) {
        using L = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            const auto v = j.get<uint64_t>();
            if (v <= static_cast<uint64_t>(L::max())) {
                out = static_cast<T>(v);
                return true;
            }
        } else if (j.is_number_integer()) {
            const auto v = j.get<int64_t>();
            const bool fits =
                std::is_signed_v<T>
                    ? (v >= static_cast<int64_t>(L::min()) && v <= static_cast<int64_t>(L::max()))
                    : (v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(L::max()));
            if (fits) {
                out = static_cast<T>(v);
                return true;
            }
        } else {
            err = json_detail::Expected("an integer", j);
            return false;
        }
        err = "integer out of range";
        return false;
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    // A float is widened first: 0.1f is written 0.100000001490116, as the server expects.
    static void Write(JsonWriter& w, T v) { w.Double(static_cast<double>(v)); }
    static bool Read(const nlohmann::json& j, T& out, std::string& err) {
        if (!j.is_number()) {
            err = json_detail::Expected("a number", j);
            return false;
        }
        out = static_cast<T>(j.get<double>());
        return true;
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using U = std::underlying_type_t<T>;
    static void Write(JsonWriter& w, T v) { JsonCodec<U>::Write(w, static_cast<U>(v)); }
    static bool Read(const nlohmann::json& j, T& out, std::string& err) {
        U u{};
        if (!JsonCodec<U>::Read(j, u, err)) return false;
        out = static_cast<T>(u);
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(JsonWriter& w, const std::optional<T>& v) {
        if (v) {
            JsonCodec<T>::Write(w, *v);
        } else {
            w.Null();
        }
    }
    static bool Read(const nlohmann::json& j, std::optional<T>& out, std::string& err) {
        T value{};
        if (!JsonCodec<T>::Read(j, value, err)) return false;
        out = std::move(value);
        return true;
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(JsonWriter& w, const std::vector<T>& v) {
        w.BeginArray();
        for (const auto& e : v) {
            w.Element();
            JsonCodec<T>::Write(w, e);
        }
        w.EndArray();
    }
    static bool Read(const nlohmann::json& j, std::vector<T>& out, std::string& err) {
        if (!j.is_array()) {
            err = json_detail::Expected("an array", j);
            return false;
        }
        std::vector<T> items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T e{};
            if (!json_detail::ReadValue(j[i], e, err)) {
                err = "[" + std::to_string(i) + "]" + (err.starts_with("[") ? "" : ": ") + err;
                return false;
            }
            items.push_back(std::move(e));
        }
        out = std::move(items);
        return true;
    }
};

template <JsonRecord T>
struct JsonCodec<T> {
    static void Write(JsonWriter& w, const T& v) {
        w.BeginObject();
        std::apply([&](const auto&... f) { ((w.Key(f.name), WriteMember(w, v.*(f.member))), ...); },
                   T::Fields);
        w.EndObject();
    }
    static bool Read(const nlohmann::json& j, T& out, std::string& err) {
        if (!j.is_object()) {
            err = json_detail::Expected("an object", j);
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            bool ok = true;
            std::apply(
                [&](const auto&... f) {
                    // The first field of that name takes the value; the rest are not tried.
                    (void)((f.name == key
                                ? (ok = json_detail::ReadValue(*it, out.*(f.member), err), true)
                                : false) ||
                           ...);
                },
                T::Fields);
            if (!ok) {
                err = key + (err.starts_with("[") ? "" : ": ") + err;
                return false;
            }
        }
        return true;
    }

private:
    template <class M>
    static void WriteMember(JsonWriter& w, const M& m) {
        JsonCodec<M>::Write(w, m);
    }
};

class JsonMapper {
public:
    // The JSON text of a record (or of any value the codecs know: a list, a text).
    template <class T>
    static std::string ToJson(const T& value) {
        JsonWriter w;
        JsonCodec<T>::Write(w, value);
        return w.Take();
    }

    // A default-made T filled from the text; members the text lacks keep their defaults.
    template <class T>
    static platform::Result<T> ToObject(std::string_view text) {
        nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (j.is_discarded()) return platform::Fail("malformed JSON");
        return FromValue<T>(j);
    }

    // The same from an already parsed value (the envelope's nested data).
    template <class T>
    static platform::Result<T> FromValue(const nlohmann::json& j) {
        T value{};
        std::string err;
        // Not ReadValue: a top-level null is no record.
        if (!JsonCodec<T>::Read(j, value, err)) return platform::Fail(std::move(err));
        return value;
    }

    // Fills an existing object; on failure it may be partly filled.
    template <class T>
    static bool ReadInto(const nlohmann::json& j, T& out, std::string& err) {
        return json_detail::ReadValue(j, out, err);
    }
};

}  // namespace Qel
