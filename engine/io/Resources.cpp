/*
 * Turns resource names into files below one root folder and reads them as text. LoadText goes
 * through Locate, which checks the name and joins it to Root. The root sits in a function-local
 * static and is looked up on first use unless SetRoot has already filled it.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
std::filesystem::path& RootSlot() {
    static std::filesystem::path root;
    return root;
}

bool IsSafeName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) {
        return false;
    }
    std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_name()) {
        return false;
    }
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}
}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    RootSlot() = root;
}

const std::filesystem::path& Resources::Root() {
    if (RootSlot().empty()) {
        RootSlot() = FindDefaultRoot("/proc/self/exe");
    }
    return RootSlot();
}

std::filesystem::path Resources::FindDefaultRoot(const std::filesystem::path& programPath) {
    if (const char* fromEnvironment = std::getenv("HOMEWARD_ASSETS")) {
        return fromEnvironment;
    }
    std::error_code error;
    // Resolves the /proc/self/exe link to the program's real place: /opt/game/bin/app tries
    // /opt/game/bin/assets, then /opt/game/share/homeward/assets.
    std::filesystem::path program = std::filesystem::weakly_canonical(programPath, error);
    std::filesystem::path folder = program.parent_path();
    for (const auto& candidate :
         {folder / "assets", folder.parent_path() / "share" / "homeward" / "assets"}) {
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate;
        }
    }
    return HOMEWARD_SOURCE_ASSETS;
}

std::optional<std::filesystem::path> Resources::Locate(const std::string& name,
                                                       const std::string& extension) {
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    std::filesystem::path path = Root() / name;
    std::error_code error;
    // The longer name goes first: "map.v2" with ".xml" looks for map.v2.xml, then for map.v2.
    // Appending keeps the ".v2" that replace_extension would drop.
    if (!extension.empty() && path.extension() != extension) {
        std::filesystem::path withExtension = path;
        withExtension += extension;
        if (std::filesystem::is_regular_file(withExtension, error)) {
            return withExtension;
        }
    }
    if (std::filesystem::is_regular_file(path, error)) {
        return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    // The bare name wins, then .xml, .txt and .json in that order; a name written with its
    // extension is found on the first pass.
    for (const char* extension : {"", ".xml", ".txt", ".json"}) {
        if (auto path = Locate(name, extension)) {
            std::ifstream in(*path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    return std::nullopt;
}

}  // namespace engine
