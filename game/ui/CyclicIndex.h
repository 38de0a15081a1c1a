#pragma once

#include <cstddef>

namespace game {

// Authored lists read by a stored index: a list shortened at run time starts over from its first
// entry rather than being read past its end.
inline size_t IndexInRange(int index, size_t count) {
    return index >= 0 && static_cast<size_t>(index) < count ? static_cast<size_t>(index) : 0;
}

// The index after `index` in a cycle of `count` entries (count > 0).
inline int NextCyclicIndex(size_t index, size_t count) {
    return static_cast<int>((index + 1) % count);
}

}  // namespace game
