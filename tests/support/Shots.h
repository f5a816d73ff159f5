#pragma once
// Screenshots that road tests leave for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/testing/Driver.h"

namespace testsupport {

// Into the folder the environment variable names; nothing when it is unset.
inline void ShotIfAsked(engine::testing::Driver& d, const char* dirVariable, const std::string& name) {
    const char* dir = std::getenv(dirVariable);
    if (!dir || !*dir) return;
    EXPECT_TRUE(d.screenshot(std::string(dir) + "/" + name + ".png")) << name;
}

// Always, into a folder of that name under the temporary directory.
inline void ShotInTemp(engine::testing::Driver& d, const std::string& folder, const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(d.screenshot((dir / (name + ".png")).string()));
}

}  // namespace testsupport
