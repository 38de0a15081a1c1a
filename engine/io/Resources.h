#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Authored files by name, below the assets folder.
class Resources {
  public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // The assets folder: $HOMEWARD_ASSETS, beside the program, the installed share folder, or
    // the source tree the program was built from.
    static std::filesystem::path FindDefaultRoot(const std::filesystem::path& programPath);

    // The file for a resource name like "languages/English" (extension optional), or none when
    // it does not exist or the name would leave the assets folder.
    static std::optional<std::filesystem::path> Locate(const std::string& name,
                                                       const std::string& extension = {});
    // The whole text of a resource; none when it does not exist.
    static std::optional<std::string> LoadText(const std::string& name);
};

}  // namespace engine
