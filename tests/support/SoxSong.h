#pragma once
// MP3 songs made for a test with sox (tools/install-deps.sh installs it with
// its MP3 encoder): a tone of some seconds, and a long song made by playing
// one such file over and over (the frames follow each other, as a decoder
// reads them), so an hour-long MP3 costs the test a second to make.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

using SongBytes = std::vector<unsigned char>;

// A mono sine tone as MP3; empty when sox cannot make one.
inline SongBytes SoxMp3(double seconds, int rate = 8000, int kbps = 8) {
    static int count = 0;
    const auto file = std::filesystem::temp_directory_path() /
                      ("cc-sox-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".mp3");
    const std::string command = "sox -q -n -r " + std::to_string(rate) + " -c 1 -C " + std::to_string(kbps) + " '" +
                                file.string() + "' synth " + std::to_string(seconds) + " sine 440 2>/dev/null";
    SongBytes bytes;
    if (std::system(command.c_str()) == 0) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return bytes;
}

// `song` played `times` times in one file.
inline SongBytes Repeated(const SongBytes& song, int times) {
    SongBytes out;
    out.reserve(song.size() * times);
    for (int i = 0; i < times; ++i) out.insert(out.end(), song.begin(), song.end());
    return out;
}

inline void WriteSong(const std::filesystem::path& file, const SongBytes& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testsupport
