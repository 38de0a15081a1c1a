#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace engine {

// A map for things made for drawing: each lookup marks its entry as used in the current drawn
// frame, and entries left unused for kFramesKeptUnused drawn frames are dropped.
template <class Key, class Value>
class RecentlyUsedCache {
  public:
    static constexpr uint64_t kFramesKeptUnused = 300;

    // The entry, marked as used; none when absent.
    Value* Find(const Key& key) {
        auto found = slots_.find(key);
        if (found == slots_.end()) {
            return nullptr;
        }
        found->second.lastUsedFrame = frame_;
        return &found->second.value;
    }
    Value& Add(Key key, Value value) {
        return slots_.insert_or_assign(std::move(key), Slot{std::move(value), frame_})
            .first->second.value;
    }

    // Counts a drawn frame; now and then drops what has not been used for a while.
    void EndFrame() {
        ++frame_;
        if (frame_ % kFramesBetweenSweeps != 0) {
            return;
        }
        std::erase_if(slots_, [&](const auto& slot) {
            return frame_ - slot.second.lastUsedFrame > kFramesKeptUnused;
        });
    }
    size_t size() const { return slots_.size(); }

  private:
    static constexpr uint64_t kFramesBetweenSweeps = 60;

    struct Slot {
        Value value;
        uint64_t lastUsedFrame = 0;
    };

    std::map<Key, Slot> slots_;
    uint64_t frame_ = 0;
};

}  // namespace engine
