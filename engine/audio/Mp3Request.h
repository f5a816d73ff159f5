#pragma once
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/DecodeBudget.h"

namespace engine {

// How a local audio request ended.
enum class RequestOutcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// "Success", "ConnectionError", ... (what the log lines print).
std::string_view OutcomeName(RequestOutcome outcome);

using Mp3Callback = std::function<void(RequestOutcome outcome, const std::string& errorText, AudioClipPtr clip)>;

// Decodes the MP3 file named by a file URL ("file:///abs/path/song.mp3", the
// path taken as written, not unescaped) on the engine's worker pool and calls back on
// the main thread (through MainThread's queue) exactly once:
//   Success + clip; ConnectionError when the file cannot be read;
//   ProtocolError for a URL that is not file://; DataProcessingError (no clip)
//   when the data is not decodable audio. Several requests run at once.
void DecodeMp3Async(std::string fileUrl, Mp3Callback callback);
// The same for a file named by its path, opened as it is (no URL reading).
// With a budget, the decoded size the file declares is taken from it before
// decoding; a file it cannot pay for is refused (DataProcessingError).
void DecodeMp3FileAsync(std::filesystem::path file, Mp3Callback callback, DecodeBudgetPtr budget = nullptr);

// Requests started and not yet called back (tests wait on it).
int PendingAudioRequests();

// Decoding threads alive now (the engine's WorkerPool): none until a request
// comes, and they end once idle for the linger time (5 s; tests shorten it).
int LiveDecodeWorkers();
void SetDecodeWorkerLinger(std::chrono::milliseconds linger);

}  // namespace engine
