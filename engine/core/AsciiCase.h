#pragma once
#include <string>
#include <string_view>

namespace engine {

// Letter case of the ASCII letters only (file extensions, keys and names in
// data files); other bytes, UTF-8 included, compare as they are.
class AsciiCase {
public:
    static std::string Lower(std::string_view text);
    static bool Equal(std::string_view a, std::string_view b);
    // Whether `text` begins with `prefix`, ignoring case.
    static bool StartsWith(std::string_view text, std::string_view prefix);
    // The file name's extension with its dot, lower-cased ("" when it has none).
    static std::string Extension(std::string_view fileName);
};

}  // namespace engine
