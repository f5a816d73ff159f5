#pragma once
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

// How one label is drawn; the whole of it is the text cache's key.
struct TextStyle {
    int size = 32;  // pixel height of the font
    Color color = Color::Black();
    TextAnchor align = TextAnchor::UpperLeft;
    bool wrap = true;
    int wrapWidth = 0;  // pixels; 0 or less: no wrapping
    bool rich = true;
    float lineSpacing = 1.0f;
    // The box the label must keep to, in pixels (0: no limit): lines below it
    // are left out and the last line kept, or a line too long for it when not
    // wrapping, ends in "…".
    int fitWidth = 0;
    int fitHeight = 0;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of one colour on one line, at x pixels from the line's start.
struct LinePiece {
    std::string text;
    Color color;
    int x = 0;
    int width = 0;
};
struct TextLine {
    std::vector<LinePiece> pieces;
    int width = 0;
};

// Breaks coloured runs into lines no wider than wrapWidth (when > 0): Chinese
// text breaks between any two characters, Latin words at spaces (a word too
// long for a line breaks between letters), "\n" always breaks.
std::vector<TextLine> LayoutText(TTF_Font* font, const std::vector<TextRun>& runs, int wrapWidth);
// Cuts laid-out lines to the style's box: at most the lines that fit its
// height (always one), and an ellipsis where anything was cut.
void FitLines(TTF_Font* font, std::vector<TextLine>& lines, const TextStyle& style, int lineSkip);

// Rasterises labels. Every call counts, so tests and benchmarks can tell
// whether an unchanged label was drawn again.
class TextRasterizer {
public:
    // A new ARGB surface with the label's lines aligned within it (caller
    // frees); null for an empty text or when no font is available.
    static SDL_Surface* Rasterize(const std::string& text, const TextStyle& style);
    // Width in pixels of one line of plain text at that size (0 without a font).
    static int MeasureWidth(const std::string& text, int size);
    static long long Count();
    static void ResetCount();
};

}  // namespace engine::render
