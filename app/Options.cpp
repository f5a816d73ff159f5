/*
 * Reads the argument list in one pass from left to right and returns everything as an Options
 * value. A bad argument puts a message in `error` and ends the loop, while fields read before it
 * keep their values, so callers must check `error` before using the rest. When an option is
 * repeated, the last one wins.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace {

bool ParseInt(std::string_view s, int64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The end check rejects trailing text: "12ms" stops at 'm' and fails. Empty input and numbers
    // too big for 64 bits fail through `ec`.
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

const char* Options::Usage() {
    return "usage: comic-career [--data-dir DIR] [--assets-dir DIR] [--font FILE] [--window WxH]\n"
           "                    [--renderer auto|software|accelerated] [--screenshot FILE --after MS]\n"
           "  --window WxH       the window's size (default: as large as fits the screen, up to 540x960)\n"
           "  --renderer R       software draws on the CPU, accelerated on the GPU; auto (default)\n"
           "                     picks software where the only GL driver is a software one\n"
           "  --screenshot FILE  play headless for MS milliseconds of game time, write a PNG, quit\n";
}

Options Options::Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                o.error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            // Advancing `i` here consumes the value, so the loop won't read it again as an option.
            // It is taken as it stands, even when it starts with dashes.
            return std::string(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            if (auto v = value(a)) o.dataDir = *v;
        } else if (a == "--assets-dir") {
            if (auto v = value(a)) o.assetsDir = *v;
        } else if (a == "--font") {
            if (auto v = value(a)) o.font = *v;
        } else if (a == "--screenshot") {
            if (auto v = value(a)) o.screenshot = *v;
        } else if (a == "--after") {
            if (auto v = value(a)) {
                if (!ParseInt(*v, o.afterMs) || o.afterMs < 0) o.error = "--after takes milliseconds (0 or more)";
            }
        } else if (a == "--renderer") {
            if (auto v = value(a)) {
                if (*v == "auto" || *v == "software" || *v == "accelerated") o.renderer = *v;
                else o.error = "--renderer takes auto, software or accelerated";
            }
        } else if (a == "--window") {
            if (auto v = value(a)) {
                auto x = v->find('x');
                int64_t w = 0, h = 0;
                // For "540x960" x is 3, giving "540" and "960". The npos test must come first,
                // because npos + 1 wraps to 0. Both limits are inclusive, and checking them in 64
                // bits keeps the casts below from losing anything.
                if (x == std::string::npos || !ParseInt(std::string_view(*v).substr(0, x), w) ||
                    !ParseInt(std::string_view(*v).substr(x + 1), h) || w < 100 || h < 100 || w > 10000 || h > 10000) {
                    o.error = "--window takes WIDTHxHEIGHT, e.g. 540x960";
                } else {
                    o.windowWidth = static_cast<int>(w);
                    o.windowHeight = static_cast<int>(h);
                }
            }
        } else {
            o.error = "unknown option: " + std::string(a);
        }
        if (!o.error.empty()) break;
    }
    return o;
}
