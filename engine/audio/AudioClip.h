#pragma once
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Audio ready to play on the mixer. Shared by every source that plays it;
// the samples are freed with the last holder. A clip loaded from an OGG or
// WAV file keeps the file and decodes it the first time its samples are
// asked for (its first play); its length is known from the header before.
// An MP3 does the same, its length read from its frames.
class AudioClip {
public:
    AudioClip(std::string name, Mix_Chunk* chunk);  // takes the chunk
    // Keeps the encoded file to decode on first use; `lengthSeconds` is what
    // its header declares.
    AudioClip(std::string name, std::vector<unsigned char> encoded, double lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Length in seconds at the mixer's output rate; never needs the samples.
    double length() const { return lengthSeconds_; }
    // The samples, decoded on the first call (once, from any thread). Null when
    // the file will not decode (logged once) or there is no audio device.
    Mix_Chunk* chunk() const;
    // True once chunk() was asked for and the file would not decode: such a
    // clip is skipped where it is played. A clip without a file is not.
    bool undecodable() const { return undecodable_; }

    // Loads a whole file (OGG, WAV, MP3). Null, with the file's name in the log,
    // when it is missing, not audio or refused by CheckAudio (the extension of
    // the file or of `name` says the format). A sound whose length can be read
    // without decoding (OGG, WAV, MP3) decodes on first use.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> LoadFromBytes(const void* data, std::size_t size, std::string_view name);
    // Decodes now, without logging: a failure leaves its reason in *error.
    // `fileName`, when given, says the format instead of `name`.
    // Safe off the main thread once the device is open.
    static std::shared_ptr<AudioClip> Decode(const void* data, std::size_t size, std::string_view name,
                                             std::string* error, std::string_view fileName = {});

private:
    void DecodeOnce() const;

    std::string name_;
    mutable std::once_flag once_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable std::atomic<bool> undecodable_{false};
    mutable std::vector<unsigned char> encoded_;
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
