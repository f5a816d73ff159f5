#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/audio/AudioHeader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::once_flag g_openOnce;
bool g_open = false;

bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}
}  // namespace

bool AudioDevice::Ensure() {
    std::call_once(g_openOnce, [] {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (TryOpen()) {
            g_open = true;
        } else {
            std::string why = SDL_GetError();
            // No sound card: mix into the void so decoding and timing still work.
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
            g_open = TryOpen();
            Log::Warning("No audio output (" + why + "); the game plays silently");
        }
        if (g_open) {
            Mix_AllocateChannels(32);
        } else {
            Log::Error(std::string("Audio unavailable: ") + Mix_GetError());
        }
    });
    return g_open;
}

bool AudioDevice::IsOpen() { return g_open; }

namespace {

// Why these bytes, loaded under `name`, cannot become a clip before anything
// is decoded, if they cannot.
std::string Refusal(const void* data, std::size_t size, std::string_view name) {
    if (!AudioDevice::IsOpen()) return "no audio device";
    if (!data || size == 0) return "empty data";
    if (size > static_cast<std::size_t>(INT32_MAX)) return "file too large";
    return CheckAudio(data, size, name).refusal;
}

// The one place sound bytes reach the mixer's decoder, and only once
// CheckAudio let them through: it guesses formats and trusts sizes, so a
// file it should not see never gets to it.
Mix_Chunk* DecodeChunk(const void* data, std::size_t size, std::string_view name, std::string* error) {
    std::string why = Refusal(data, size, name);
    if (!why.empty()) {
        if (error) *error = std::move(why);
        return nullptr;
    }
    // The mixer's decoders load and share their backends without a lock, so
    // decodes from the worker threads and the main thread take turns here.
    static std::mutex decoding;
    std::lock_guard lock(decoding);
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The stream stays ours: handed over, the mixer loses it when an MP3
    // decoder refuses the bytes.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    if (!chunk && error) *error = Mix_GetError();
    SDL_RWclose(rw);
    return chunk;
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk) : name_(std::move(name)), chunk_(chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (chunk_ && Mix_QuerySpec(&freq, &format, &channels) && freq > 0 && channels > 0) {
        int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
        if (bytesPerSample > 0) lengthSeconds_ = static_cast<double>(chunk_->alen) / (bytesPerSample * channels) / freq;
    }
}

AudioClip::AudioClip(std::string name, std::vector<unsigned char> encoded, double lengthSeconds)
    : name_(std::move(name)), encoded_(std::move(encoded)), lengthSeconds_(lengthSeconds) {}

AudioClip::~AudioClip() {
    if (chunk_ && AudioDevice::IsOpen()) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() const {
    std::call_once(once_, [this] { DecodeOnce(); });
    return chunk_;
}

void AudioClip::DecodeOnce() const {
    if (chunk_ || encoded_.empty()) return;
    std::string why;
    chunk_ = DecodeChunk(encoded_.data(), encoded_.size(), name_, &why);
    if (!chunk_) {
        undecodable_ = true;
        Log::Error("Failed to load audio: " + name_ + " (" + why + ")");
    }
    std::vector<unsigned char>().swap(encoded_);  // the samples are all we need from now on
}

std::shared_ptr<AudioClip> AudioClip::Decode(const void* data, std::size_t size, std::string_view name,
                                             std::string* error, std::string_view fileName) {
    std::string why;
    Mix_Chunk* chunk = DecodeChunk(data, size, fileName.empty() ? name : fileName, &why);
    if (!chunk) {
        if (error) *error = std::move(why);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::string(name), chunk);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromBytes(const void* data, std::size_t size, std::string_view name) {
    AudioDevice::Ensure();
    std::string why = Refusal(data, size, name);
    if (why.empty()) {
        if (auto seconds = ReadAudioSeconds(data, size)) {
            const auto* b = static_cast<const unsigned char*>(data);
            return std::make_shared<AudioClip>(std::string(name), std::vector<unsigned char>(b, b + size), *seconds);
        }
    }
    // Refused bytes are refused again there, before any decoder, with the same reason.
    auto clip = Decode(data, size, name, &why);
    if (!clip) Log::Error("Failed to load audio: " + std::string(name) + " (" + why + ")");
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Failed to load audio: " + file.string());
        return nullptr;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadFromBytes(bytes.data(), bytes.size(), file.filename().string());
}

}  // namespace engine
