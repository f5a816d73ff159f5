#include "engine/json/Fields.h"

#include "engine/core/AsciiCase.h"

namespace engine::json {

const Json* FindMember(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto exact = object.find(std::string(key));
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (AsciiCase::Equal(it.key(), key)) return &it.value();
    return nullptr;
}

Json FloatToJson(float v) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, p, d);
    // -0 stays a float: a whole number would read back as +0.
    if (std::floor(d) == d && std::fabs(d) < 9e15 && !(d == 0 && std::signbit(d))) return static_cast<int64_t>(d);
    return d;
}

namespace detail {

void Fail(const std::string& path, const std::string& what) {
    throw ReadError((path.empty() ? std::string("value") : path) + ": " + what);
}

namespace {
// Dumping recurses once per level: a hostile file nested a hundred thousand
// deep would overflow the stack in an error message.
bool Shallow(const Json& j, int levels) {
    if (!j.is_structured()) return true;
    if (levels == 0) return false;
    for (const auto& item : j)
        if (!Shallow(item, levels - 1)) return false;
    return true;
}
}  // namespace

std::string Describe(const Json& j) {
    if (!Shallow(j, 16)) return std::string(j.type_name()) + " nested too deep to show";
    std::string s = j.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return std::string(j.type_name()) + " " + s;
}

std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Join(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

}  // namespace detail
}  // namespace engine::json
