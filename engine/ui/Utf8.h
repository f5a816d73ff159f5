#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Code points in a UTF-8 text (a stray byte counts as one).
std::size_t Length(std::string_view s);
// Byte offset of code point `index` (the end when past it).
std::size_t Offset(std::string_view s, std::size_t index);
// The first `count` code points.
std::string Prefix(std::string_view s, std::size_t count);

}  // namespace engine::utf8
