#pragma once
// Records declare their JSON fields once, in field order:
//
//   struct MappingTable {
//       int id = 0;
//       std::string name;
//       static constexpr auto Fields() {
//           return std::make_tuple(engine::json::Field("id", &MappingTable::id),
//                                  engine::json::Field("name", &MappingTable::name));
//       }
//   };
//
// That one list serves the table reader (Read), the save writer (Write) and
// property copies (CopyFields). Enumerations read by name or by number once
// they declare their names with EnumNames. Other types plug in by
// specialising Traits<T>.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/AsciiCase.h"
#include "engine/json/JsonText.h"

namespace engine::json {

template <class T, class M>
struct FieldDef {
    const char* name;
    M T::*member;
    using Record = T;
    using Member = M;
};

template <class T, class M>
constexpr FieldDef<T, M> Field(const char* name, M T::*member) {
    return {name, member};
}

template <class T>
concept Record = requires {
    T::Fields();
};

// A value that does not fit its field; `what()` names the field path.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names of an enumeration's values, from 0: specialise with
//   template <> struct EnumNames<Sex> { static constexpr std::array names{"Man", "Woman"}; };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names;
};

// Finds an object member whose key matches ignoring letter case (an exact
// match wins). Null when there is none.
const Json* FindMember(const Json& object, std::string_view key);
// Float stored as the shortest decimal that reads back as the same float.
Json FloatToJson(float v);

template <class T, class = void>
struct Traits;

template <class T>
void Read(const Json& j, T& out, const std::string& path = "");
template <class T>
Json Write(const T& value);

namespace detail {
[[noreturn]] void Fail(const std::string& path, const std::string& what);
std::string Describe(const Json& j);
std::string Join(const std::string& path, std::string_view key);
std::string Join(const std::string& path, std::size_t index);
}  // namespace detail

// Whole numbers, from a number with no fraction or a number text.
template <class T>
struct Traits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, const std::string& path) {
        if (j.is_number_integer()) {
            if constexpr (std::is_signed_v<T>) {
                // A huge unsigned value would wrap to a negative int64 and slip through.
                if (j.is_number_unsigned() &&
                    j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                    detail::Fail(path, "whole number out of range: " + j.dump());
                auto v = j.get<int64_t>();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    detail::Fail(path, "whole number out of range: " + j.dump());
                out = static_cast<T>(v);
            } else {
                if (j.is_number_unsigned()) {
                    auto v = j.get<uint64_t>();
                    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                        detail::Fail(path, "whole number out of range: " + j.dump());
                    out = static_cast<T>(v);
                } else {
                    detail::Fail(path, "negative value for an unsigned field: " + j.dump());
                }
            }
            return;
        }
        if (j.is_number_float()) {
            double d = j.get<double>();
            // Range-checked before the cast: converting 1e30 to int64 is undefined.
            if (std::floor(d) == d && std::isfinite(d) && d >= -9.2233720368547758e18 && d < 9.2233720368547758e18) {
                Json whole = static_cast<int64_t>(d);
                Read(whole, out, path);
                return;
            }
            detail::Fail(path, "expected a whole number, got " + j.dump());
        }
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            int64_t v = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && p == s.data() + s.size()) {
                Read(Json(v), out, path);
                return;
            }
        }
        if (j.is_null()) {
            detail::Fail(path, "null for a whole-number field");
        }
        detail::Fail(path, "expected a whole number, got " + detail::Describe(j));
    }
    static Json Write(const T& v) { return v; }
};

template <class T>
struct Traits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    // A number past the type's range reads as infinity, which the table
    // checks refuse; the plain cast of 1e300 to float is undefined. The
    // shortest text of the largest float ("3.4028235e+38") lies just above it
    // and must still round to it, so the cut is half a step past the largest.
    static T Narrow(double d) {
        if constexpr (sizeof(T) < sizeof(double)) {
            constexpr T top = std::numeric_limits<T>::max();
            const double cut = static_cast<double>(top) +
                               (static_cast<double>(top) - static_cast<double>(std::nextafter(top, T(0)))) / 2;
            if (std::isfinite(d) && std::fabs(d) >= cut)
                return d > 0 ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity();
        }
        return static_cast<T>(d);
    }
    static void Read(const Json& j, T& out, const std::string& path) {
        if (j.is_number()) {
            out = Narrow(j.get<double>());
            return;
        }
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            double v = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && p == s.data() + s.size()) {
                out = Narrow(v);
                return;
            }
            if (s == "NaN") {
                out = std::numeric_limits<T>::quiet_NaN();
                return;
            }
            if (s == "Infinity") {
                out = std::numeric_limits<T>::infinity();
                return;
            }
            if (s == "-Infinity") {
                out = -std::numeric_limits<T>::infinity();
                return;
            }
        }
        detail::Fail(path, "expected a number, got " + detail::Describe(j));
    }
    static Json Write(const T& v) {
        if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
        if constexpr (std::is_same_v<T, float>) return FloatToJson(v);
        else return v;
    }
};

template <>
struct Traits<bool> {
    static void Read(const Json& j, bool& out, const std::string& path) {
        if (j.is_boolean()) {
            out = j.get<bool>();
            return;
        }
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            if (AsciiCase::Equal(s, "true")) {
                out = true;
                return;
            }
            if (AsciiCase::Equal(s, "false")) {
                out = false;
                return;
            }
        }
        detail::Fail(path, "expected true or false, got " + detail::Describe(j));
    }
    static Json Write(const bool& v) { return v; }
};

template <>
struct Traits<std::string> {
    static void Read(const Json& j, std::string& out, const std::string& path) {
        if (j.is_string()) {
            out = j.get<std::string>();
            return;
        }
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (j.is_number() || j.is_boolean()) {
            out = j.dump();
            return;
        }
        detail::Fail(path, "expected a text, got " + detail::Describe(j));
    }
    static Json Write(const std::string& v) { return v; }
};

template <NamedEnum E>
struct Traits<E> {
    static void Read(const Json& j, E& out, const std::string& path) {
        const auto& names = EnumNames<E>::names;
        if (j.is_number_integer()) {
            auto v = j.get<int64_t>();
            if (v < 0 || v >= static_cast<int64_t>(names.size())) detail::Fail(path, "no such value: " + j.dump());
            out = static_cast<E>(v);
            return;
        }
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            for (std::size_t i = 0; i < names.size(); ++i)
                if (AsciiCase::Equal(s, names[i])) {
                    out = static_cast<E>(i);
                    return;
                }
            int64_t v = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && p == s.data() + s.size()) {
                Read(Json(v), out, path);
                return;
            }
            detail::Fail(path, "no such value: " + detail::Describe(j));
        }
        detail::Fail(path, "expected a name or a number, got " + detail::Describe(j));
    }
    static Json Write(const E& v) { return static_cast<int64_t>(v); }
};

template <class T>
struct Traits<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, const std::string& path) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_array()) detail::Fail(path, "expected a list, got " + detail::Describe(j));
        std::vector<T> items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            T item{};
            json::Read(j[i], item, detail::Join(path, i));
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }
    static Json Write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& item : v) a.push_back(json::Write(item));
        return a;
    }
};

template <class T, std::size_t N>
struct Traits<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& out, const std::string& path) {
        if (!j.is_array() || j.size() != N)
            detail::Fail(path, "expected a list of " + std::to_string(N) + ", got " + detail::Describe(j));
        for (std::size_t i = 0; i < N; ++i) json::Read(j[i], out[i], detail::Join(path, i));
    }
    static Json Write(const std::array<T, N>& v) {
        Json a = Json::array();
        for (const auto& item : v) a.push_back(json::Write(item));
        return a;
    }
};

template <class T>
struct Traits<std::optional<T>> {
    static void Read(const Json& j, std::optional<T>& out, const std::string& path) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        T v{};
        json::Read(j, v, path);
        out = std::move(v);
    }
    static Json Write(const std::optional<T>& v) { return v ? json::Write(*v) : Json(nullptr); }
};

// Shared records (records that several owners hold, such as a comic standing
// in several lists) read into a fresh record and write null when empty.
template <class T>
struct Traits<std::shared_ptr<T>> {
    static void Read(const Json& j, std::shared_ptr<T>& out, const std::string& path) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        auto v = std::make_shared<T>();
        json::Read(j, *v, path);
        out = std::move(v);
    }
    static Json Write(const std::shared_ptr<T>& v) { return v ? json::Write(*v) : Json(nullptr); }
};

template <class T>
struct Traits<std::map<std::string, T>> {
    static void Read(const Json& j, std::map<std::string, T>& out, const std::string& path) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_object()) detail::Fail(path, "expected an object, got " + detail::Describe(j));
        std::map<std::string, T> m;
        for (auto it = j.begin(); it != j.end(); ++it)
            json::Read(it.value(), m[it.key()], detail::Join(path, it.key()));
        out = std::move(m);
    }
    static Json Write(const std::map<std::string, T>& v) {
        Json o = Json::object();
        for (const auto& [k, item] : v) o[k] = json::Write(item);
        return o;
    }
};

template <Record T>
struct Traits<T> {
    static void Read(const Json& j, T& out, const std::string& path) {
        if (j.is_null()) {
            out = T{};
            return;
        }
        if (!j.is_object()) detail::Fail(path, "expected an object, got " + detail::Describe(j));
        std::apply([&](const auto&... f) { (ReadField(j, out, f, path), ...); }, T::Fields());
    }
    static Json Write(const T& v) {
        Json o = Json::object();
        std::apply([&](const auto&... f) { ((o[f.name] = json::Write(v.*(f.member))), ...); }, T::Fields());
        return o;
    }

private:
    template <class F>
    static void ReadField(const Json& j, T& out, const F& f, const std::string& path) {
        if (const Json* m = FindMember(j, f.name)) json::Read(*m, out.*(f.member), detail::Join(path, f.name));
    }
};

template <class T>
void Read(const Json& j, T& out, const std::string& path) {
    Traits<T>::Read(j, out, path);
}

template <class T>
Json Write(const T& value) {
    return Traits<T>::Write(value);
}

// Parses a text into a value; the value is only changed when the whole text
// reads. Throws ReadError naming the problem (a parse error and a text
// nested too deep too).
template <class T>
T Parse(std::string_view text) {
    Json j = ParseText(text);
    T value{};
    Read(j, value);
    return value;
}

// Copies each declared field of `from` into `to` (same record type).
template <Record T>
void CopyFields(const T& from, T& to) {
    std::apply([&](const auto&... f) { ((to.*(f.member) = from.*(f.member)), ...); }, T::Fields());
}

}  // namespace engine::json
