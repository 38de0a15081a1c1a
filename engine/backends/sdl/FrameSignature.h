#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/canvas/DrawList.h"

namespace engine {

// A 64-bit digest of everything that decides how a frame looks: two frames with the same
// signature draw the same pixels, so a window need not redraw an unchanged game.
class FrameSignature {
  public:
    static uint64_t Of(const std::vector<DrawItem>& items, Vec2 targetSize);
    // The digest of one item: two items with the same digest draw the same pixels.
    static uint64_t Of(const DrawItem& item);

  private:
    void Add(const void* bytes, size_t count);
    void Add(float value) { Add(&value, sizeof value); }
    void Add(std::initializer_list<float> values);
    void Add(int value) { Add(&value, sizeof value); }
    void Add(bool value) { Add(&value, sizeof value); }
    void Add(size_t value) { Add(&value, sizeof value); }
    void Add(const std::string& text);
    void Add(Vec2 point);
    void Add(const Color& color);
    void Add(const Affine& transform);
    void Add(const Rect& rect);
    void Add(const DrawItem& item);
    void Add(const DrawTextLine& line);
    void Add(const StyleRun& run);

    uint64_t hash_ = 14695981039346656037ull;  // FNV-1a offset basis
};

}  // namespace engine
