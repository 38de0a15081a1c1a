#pragma once

namespace game::SoundSettingKeys {

// The settings panel's switches: 0 for on, 1 for off.
inline constexpr const char* IsSFX = "IsSFX";
inline constexpr const char* IsBG_Music = "IsBG_Music";
// The picture switches' default keys: 1 for on, 0 for off.
inline constexpr const char* IsSoundEnabled = "IsSoundEnabled";
inline constexpr const char* IsMusicEnabled = "IsMusicEnabled";

}  // namespace game::SoundSettingKeys
