#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/res/Resources.h"
#include "game/data/LoadData.h"

// A copy of the small content fixture in a temp folder, changed by the test
// before the loader reads it, with holders of its own.
class LoaderFixture : public LoadData::Holders {
public:
    explicit LoaderFixture(const std::string& tag) {
        root_ = std::filesystem::temp_directory_path() /
                ("cc-loader-" + tag + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(root_);
        std::filesystem::copy(std::filesystem::path(CC_FIXTURES_DIR) / "data" / "minimal", root_,
                              std::filesystem::copy_options::recursive);
    }
    ~LoaderFixture() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void Remove(const std::string& relative) { std::filesystem::remove(root_ / relative); }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

    // Builds the index now (after the changes) and runs one pass.
    void RunPass() {
        store_ = std::make_unique<engine::Resources>(root_);
        LoadData loader(*store_, Targets());
        loader.Run();
    }
    LoadData::Targets Targets() { return targets(); }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Resources> store_;
};
