#pragma once

#include <string>

namespace game {

// An on/off switch kept as an integer in the settings store. Two conventions coexist: the
// settings panel's keys store 0 for on, the other switches store 1 for on.
class StoredSwitch {
  public:
    enum class Convention { ZeroIsOn, OneIsOn };

    StoredSwitch(std::string key, Convention convention)
        : key_(std::move(key)), convention_(convention) {}

    const std::string& key() const { return key_; }
    bool IsStored() const;
    // The stored state, or `whenAbsent` while nothing is stored under the key.
    bool IsOn(bool whenAbsent) const;
    void Store(bool on) const;

  private:
    int OnValue() const { return convention_ == Convention::ZeroIsOn ? 0 : 1; }

    std::string key_;
    Convention convention_;
};

}  // namespace game
