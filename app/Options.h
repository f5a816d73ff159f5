#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The command line of the game.
struct Options {
    std::optional<std::filesystem::path> dataDir;     // --data-dir DIR
    std::optional<std::filesystem::path> assetsDir;   // --assets-dir DIR
    std::optional<std::filesystem::path> font;        // --font FILE
    std::optional<std::filesystem::path> screenshot;  // --screenshot FILE
    int64_t afterMs = 0;                              // --after MS
    int windowWidth = 0;                              // --window WxH (0: fit the display)
    int windowHeight = 0;
    std::string renderer = "auto";  // --renderer auto|software|accelerated
    bool help = false;
    std::string error;  // set when the line could not be read

    static Options Parse(int argc, char** argv);
    static const char* Usage();
};
