// A language file as the game loads it from its assets folder.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "FuzzFolder.h"
#include "engine/io/Resources.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/Localisation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzzing::QuietLog(), true);
    (void)quiet;
    auto root = fuzzing::FreshFolder();
    std::filesystem::create_directories(root / "languages");
    std::ofstream(root / "languages" / "English.xml", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::Resources::SetRoot(root);
    game::Localisation::ResetForNewProcess();
    game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
    game::Localisation::LoadProblem(game::DeviceLanguage::English);
    try {
        game::Localisation::LoadLanguage();
        game::Localisation::GetString("Play");
    } catch (const std::runtime_error&) {
        // A malformed file is refused with its reason; that is the expected answer.
    }
    return 0;
}
