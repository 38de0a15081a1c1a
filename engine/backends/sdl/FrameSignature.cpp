/*
 * Hashes a frame or a single item by feeding its fields, in a fixed order, through one byte-wise
 * FNV-1a step. The overloads break structures down until plain values reach that step.
 */
#include "engine/backends/sdl/FrameSignature.h"

namespace engine {

uint64_t FrameSignature::Of(const std::vector<DrawItem>& items, Vec2 targetSize) {
    FrameSignature signature;
    signature.Add(targetSize);
    signature.Add(items.size());
    for (const DrawItem& item : items) {
        signature.Add(item);
    }
    return signature.hash_;
}

uint64_t FrameSignature::Of(const DrawItem& item) {
    FrameSignature signature;
    signature.Add(item);
    return signature.hash_;
}

void FrameSignature::Add(const void* bytes, size_t count) {
    constexpr uint64_t kPrime = 1099511628211ull;
    const auto* data = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < count; ++i) {
        // Each byte is mixed in before the multiplication, so order matters; overflow simply
        // wraps, as the type is unsigned.
        hash_ = (hash_ ^ data[i]) * kPrime;
    }
}

void FrameSignature::Add(const std::string& text) {
    // With the length first, "ab" then "c" differs from "a" then "bc". The line and run counts
    // serve the same purpose.
    Add(text.size());
    Add(text.data(), text.size());
}

void FrameSignature::Add(std::initializer_list<float> values) {
    for (float value : values) {
        Add(value);
    }
}

void FrameSignature::Add(Vec2 point) {
    Add({point.x, point.y});
}

void FrameSignature::Add(const Color& color) {
    Add({color.r, color.g, color.b, color.a});
}

void FrameSignature::Add(const Affine& transform) {
    Add({transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty});
}

void FrameSignature::Add(const Rect& rect) {
    Add({rect.xMin, rect.yMin, rect.width, rect.height});
}

// Fields are added singly because the raw bytes of the structure would include padding and string
// pointers. A new field that affects drawing must be added here, or a change to it goes unnoticed.
void FrameSignature::Add(const DrawItem& item) {
    Add(static_cast<int>(item.kind));
    Add(item.transform);
    Add(item.rect);
    Add(item.color);
    Add(item.sprite);
    Add(item.preserveAspect);
    Add(item.spriteSize);
    Add(item.fontSize);
    Add(static_cast<int>(item.fontStyle));
    Add(item.lines.size());
    for (const DrawTextLine& line : item.lines) {
        Add(line);
    }
}

void FrameSignature::Add(const DrawTextLine& line) {
    Add(line.text);
    Add(line.topLeft);
    Add(line.width);
    Add(line.runs.size());
    for (const StyleRun& run : line.runs) {
        Add(run);
    }
}

void FrameSignature::Add(const StyleRun& run) {
    Add(run.start);
    Add(run.length);
    Add(run.hasColor);
    Add(run.color);
    Add(run.bold);
    Add(run.italic);
    Add(run.size);
}

}  // namespace engine
