/*
 * Checks that a LogCapture records what Log and Console emit while it is alive, with log entries
 * and console lines held apart. Each test constructs its capture first, emits through the static
 * calls and then queries the capture, so the capture's lifetime decides what it sees. Captures may
 * nest, and entries arriving from several threads must all be kept.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Log.h"

using engine::Console;
using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(LogCapture, RecordsLevelsAndTextsInOrder) {
    LogCapture capture;
    Log::Info("loading");
    Log::Warning("slow disk");
    Log::Error("Failed to load image: Books/Cover/1");
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    EXPECT_EQ(entries[2].text, "Failed to load image: Books/Cover/1");
    EXPECT_TRUE(capture.Contains("Books/Cover"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Failed to load image"));
    // Level and text must match on the same entry: an Info entry and this text both exist here,
    // but not together.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "Failed to load image"));
    EXPECT_TRUE(capture.ConsoleLines().empty()) << "log entries are not console lines";
}

TEST(LogCapture, ConsoleLinesAreAChannelOfTheirOwn) {
    LogCapture capture;
    Console::WriteLine("状态存储文件位置：a.qsv");
    Console::WriteLine("");
    // The empty line counts as a line too, so two elements are expected.
    EXPECT_EQ(capture.ConsoleLines(), (std::vector<std::string>{"状态存储文件位置：a.qsv", ""}));
    EXPECT_TRUE(capture.ConsoleContains("a.qsv"));
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_FALSE(capture.Contains("a.qsv"));
}

TEST(LogCapture, NestedCapturesEachSeeTheirOwnLifetime) {
    LogCapture outer;
    Log::Info("before");
    {
        LogCapture inner;
        Log::Error("during");
        Console::WriteLine("line");
        EXPECT_FALSE(inner.Contains("before"));
        EXPECT_TRUE(inner.Contains("during"));
        EXPECT_EQ(inner.ConsoleLines().size(), 1u);
        inner.Clear();
        EXPECT_TRUE(inner.Entries().empty());
        EXPECT_TRUE(inner.ConsoleLines().empty());
    }
    Log::Warning("after");
    // Clearing the inner capture does not touch the outer one.
    ASSERT_EQ(outer.Entries().size(), 3u);
    // Index 1 was logged while the inner capture was alive, so the outer one kept recording
    // alongside it.
    EXPECT_EQ(outer.Entries()[1].text, "during");
    EXPECT_EQ(outer.ConsoleLines(), (std::vector<std::string>{"line"}));
}

TEST(LogCapture, SeesEntriesFromOtherThreads) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) Log::Info("worker " + std::to_string(t));
        });
    // Joining first ensures that no worker is still logging during the count: 4 threads times 50
    // entries give 200.
    for (auto& th : threads) th.join();
    EXPECT_EQ(capture.Entries().size(), 200u);
}
