#pragma once

#include <SDL.h>

#include <compare>
#include <string>
#include <utility>
#include <vector>

#include "engine/backends/sdl/QuadPainter.h"
#include "engine/backends/sdl/RecentlyUsedCache.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/ScreenMapping.h"

namespace engine {

// Draws labels with SDL_ttf: exactly the lines the draw list gives, each at its place, split
// into pieces by the label's style runs (bold, italic, colour, size). Text is rendered at the
// pixel size it appears at, in white, and coloured while drawing; the rendered pieces are kept
// while they are in use.
class LabelPainter {
  public:
    LabelPainter(SDL_Renderer* renderer, QuadPainter& quads) : renderer_(renderer), quads_(quads) {}

    void Draw(const DrawItem& label, const ScreenMapping& mapping);
    // Counts a drawn frame and releases what has not been drawn for a while.
    void EndFrame() { textures_.EndFrame(); }
    size_t textureCount() const { return textures_.size(); }

  private:
    struct Style {
        bool bold = false;
        bool italic = false;
        int pixelSize = 0;
        auto operator<=>(const Style&) const = default;
    };
    struct Piece {
        std::string text;
        Style style;
        Color color;
    };
    struct Entry {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        int ascent = 0;
    };

    static std::vector<Piece> PiecesOf(const DrawTextLine& line, const DrawItem& label,
                                       float pixelsPerUnit);
    void DrawLine(const DrawTextLine& line, const DrawItem& label, const ScreenMapping& mapping,
                  float pixelsPerUnit);
    const Entry* Rendered(const Piece& piece);
    static int Ascent(Style style);

    SDL_Renderer* renderer_;
    QuadPainter& quads_;
    RecentlyUsedCache<std::pair<Style, std::string>, Entry> textures_;
};

}  // namespace engine
