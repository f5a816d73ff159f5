#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/state/ComicType.h"

// The new-comic form's creation button: turns the picks into a fresh comic in
// production with its pairings, counters, score window and no contracts.
class InitComic : public engine::Component {
public:
    void CreateComic();
    void InitAgency();
    // The creation itself: false, and nothing changed, when the picks cannot
    // make a comic. The start confirmation runs it once its checks pass.
    static bool Create();

    // What the start confirmation demands before the comic starts: a name
    // that is not empty and no forbidden word, and a cover.
    static constexpr const char* kForbiddenWordWarning = "违禁词，最好重新起一个。";
    static bool IsForbiddenWord(const std::string& name);
    static bool CanStart(const std::string& name, bool hasCover);

private:
    static void ClearAgency(Agency& agency);
};
