#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"

namespace engine {

// An on/off switch; a tap flips it. onValueChanged is raised only when the state changes.
// The optional graphic (a check mark) is enabled exactly while the toggle is on.
class Toggle : public Selectable {
  public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(const PointerEventData& event) override;

  private:
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace engine
