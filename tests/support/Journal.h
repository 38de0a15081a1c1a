#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

// Records every lifecycle hook it sees as "<object>.<hook>" into one shared journal.
class Probe : public engine::Component {
  public:
    static std::vector<std::string>& Journal();

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTransformChildrenChanged() override { Note("ChildrenChanged"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& what) const { Journal().push_back(name() + "." + what); }
};

// Journal entries of one hook, in order.
std::vector<std::string> EntriesEndingWith(const std::string& suffix);

}  // namespace testing_support
