/*
 * Sends log messages to spdlog and console lines to standard output, then copies each into every
 * live LogCapture. A capture registers its Impl in a shared list when built and takes it out when
 * destroyed. One mutex guards both the list and the contents of the captures, so writers and
 * readers may be on different threads.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

struct LogCapture::Impl {
    std::vector<LogEntry> entries;
    std::vector<std::string> lines;
};

namespace {

// Built on first use, so logging during another file's static initialization finds it ready.
std::mutex& CaptureMutex() {
    static std::mutex m;
    return m;
}

// Holds plain pointers owned by their LogCapture; touch the list only with CaptureMutex held.
std::vector<LogCapture::Impl*>& Captures() {
    static std::vector<LogCapture::Impl*> captures;
    return captures;
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // The message is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    switch (level) {
        case LogLevel::Info: spdlog::info("{}", message); break;
        case LogLevel::Warning: spdlog::warn("{}", message); break;
        case LogLevel::Error: spdlog::error("{}", message); break;
    }
    std::lock_guard lock(CaptureMutex());
    for (auto* c : Captures()) c->entries.push_back({level, std::string(message)});
}

void Console::WriteLine(std::string_view line) {
    // A string_view need not end in a null character, so the length is given.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    std::lock_guard lock(CaptureMutex());
    for (auto* c : Captures()) c->lines.emplace_back(line);
}

LogCapture::LogCapture() : impl_(new Impl) {
    std::lock_guard lock(CaptureMutex());
    Captures().push_back(impl_);
}

// The Impl leaves the list under the lock before it is deleted; otherwise a writer on another
// thread could still append to it.
LogCapture::~LogCapture() {
    {
        std::lock_guard lock(CaptureMutex());
        auto& all = Captures();
        all.erase(std::remove(all.begin(), all.end(), impl_), all.end());
    }
    delete impl_;
}

// Returns a copy made under the lock, which later writes do not change.
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(CaptureMutex());
    return impl_->entries;
}

std::vector<std::string> LogCapture::ConsoleLines() const {
    std::lock_guard lock(CaptureMutex());
    return impl_->lines;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(CaptureMutex());
    return std::any_of(impl_->entries.begin(), impl_->entries.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

// Level and text must match in the same entry.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(CaptureMutex());
    return std::any_of(impl_->entries.begin(), impl_->entries.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text.find(text) != std::string::npos; });
}

bool LogCapture::ConsoleContains(std::string_view text) const {
    std::lock_guard lock(CaptureMutex());
    return std::any_of(impl_->lines.begin(), impl_->lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Empties this capture only; it stays registered and goes on recording.
void LogCapture::Clear() {
    std::lock_guard lock(CaptureMutex());
    impl_->entries.clear();
    impl_->lines.clear();
}

}  // namespace engine
