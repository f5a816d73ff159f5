#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

// Decoded audio, ready to play on the mixer. Shared by every source that
// plays it; the samples are freed with the last holder.
class AudioClip {
public:
    AudioClip(std::string name, Mix_Chunk* chunk);  // takes the chunk
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Length in seconds at the mixer's output rate.
    double length() const { return lengthSeconds_; }
    Mix_Chunk* chunk() const { return chunk_; }

    // Decodes a whole file (OGG, WAV, MP3) at once. Null, with the file's name
    // in the log, when it is missing or not audio.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> LoadFromBytes(const void* data, std::size_t size, std::string_view name);
    // As LoadFromBytes, without logging: a failure leaves its reason in *error.
    // Safe off the main thread once the device is open.
    static std::shared_ptr<AudioClip> Decode(const void* data, std::size_t size, std::string_view name,
                                             std::string* error);

private:
    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    double lengthSeconds_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Opens the audio device once (the real one, else a silent dummy so clips still
// decode) and tells whether mixing is possible at all.
class AudioDevice {
public:
    static bool Ensure();
    static bool IsOpen();
};

}  // namespace engine
