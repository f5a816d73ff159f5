#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/AudioClip.h"

namespace engine {

// How a local audio request ended.
enum class RequestOutcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// "Success", "ConnectionError", ... (what the log lines print).
std::string_view OutcomeName(RequestOutcome outcome);

using Mp3Callback = std::function<void(RequestOutcome outcome, const std::string& errorText, AudioClipPtr clip)>;

// Decodes the MP3 file named by a file URL ("file:///abs/path/song.mp3", the
// path taken as written, not unescaped) on a worker thread and calls back on
// the main thread (through MainThread's queue) exactly once:
//   Success + clip; ConnectionError when the file cannot be read;
//   ProtocolError for a URL that is not file://; DataProcessingError (no clip)
//   when the data is not decodable audio. Several requests run at once.
void DecodeMp3Async(std::string fileUrl, Mp3Callback callback);
// The same for a file named by its path, opened as it is (no URL reading).
void DecodeMp3FileAsync(std::filesystem::path file, Mp3Callback callback);

// Requests started and not yet called back (tests wait on it).
int PendingAudioRequests();

}  // namespace engine
