#pragma once

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine {

// The interface fonts, opened through SDL_ttf once per (font file, pixel size) and kept for the
// whole process. SDL_ttf needs no display, so headless tools measure with the real font too.
class FontCache {
  public:
    static constexpr const char* kRegularFont = "fonts/ui.ttf";
    static constexpr const char* kBoldFont = "fonts/ui-bold.ttf";

    static FontCache& Instance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font resource (a name below the assets folder) at a pixel size, or none when it cannot
    // be found or opened. Each font file that fails is reported once as an error.
    TTF_Font* Get(const std::string& resourceName, int pixelSize);
    // The interface font, regular or bold.
    TTF_Font* InterfaceFont(bool bold, int pixelSize) {
        return Get(bold ? kBoldFont : kRegularFont, pixelSize);
    }

  private:
    enum class LibraryState { NotStarted, Running, Failed };

    FontCache() = default;
    bool StartLibrary();
    TTF_Font* Open(const std::string& path, int pixelSize);
    void ReportOnce(const std::string& failing, const std::string& problem);

    LibraryState library_ = LibraryState::NotStarted;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // none: that font cannot be opened
    // By resource name, found below searchedRoot_: text is measured and drawn many times a
    // frame, and finding a resource asks the file system.
    std::map<std::pair<std::string, int>, TTF_Font*> byResource_;
    std::string searchedRoot_;
    std::set<std::string> reported_;
};

}  // namespace engine
