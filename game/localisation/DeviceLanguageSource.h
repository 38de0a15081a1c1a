#pragma once

#include <optional>
#include <string_view>

#include "game/localisation/DeviceLanguage.h"

namespace game {

// The language the device reports: the one given on the command line (--lang NAME), or else the
// one named by the environment's locale.
class DeviceLanguageSource {
  public:
    static DeviceLanguage Current();
    static void SetOverride(DeviceLanguage language);
    static void ClearOverride();

    // From the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty; Unknown when
    // none is.
    static DeviceLanguage FromEnvironment();
    // A locale name "language[_territory][.codeset][@modifier]" ("ru_RU.UTF-8", also "pt-BR")
    // → its language. "C", "POSIX", an empty name and languages outside the list are Unknown.
    static DeviceLanguage FromLocaleName(std::string_view locale);

  private:
    static inline std::optional<DeviceLanguage> override_;
};

}  // namespace game
