#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Runs its authored actions the first time the selection screen opens on this installation.
class LoadingFirstPlayer : public engine::Component {
  public:
    static constexpr const char* KeyForStoredSettings = "IsItFirstLoadingGame";

    engine::Event<> LoadingSettingsOfFirstPlayer;

    void OnEnable() override;
};

}  // namespace game
