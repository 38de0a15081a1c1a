/*
 * Resolves a font name and pixel size to an open SDL_ttf font in two steps. byResource_ answers
 * repeated requests without touching the file system; behind it fonts_, keyed by the located path,
 * owns the handles. SDL_ttf itself is started when the first font has to be opened.
 */
#include "engine/backends/sdl/FontCache.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

FontCache& FontCache::Instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    // Closes through fonts_ alone, as byResource_ repeats the same pointers, and before TTF_Quit,
    // which must come after the fonts are closed.
    for (auto& [key, font] : fonts_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (library_ == LibraryState::Running) {
        TTF_Quit();
    }
}

TTF_Font* FontCache::Get(const std::string& resourceName, int pixelSize) {
    // Under another root a name may mean another file. The fonts stay open, so pointers handed out
    // earlier remain valid.
    if (Resources::Root().native() != searchedRoot_) {
        byResource_.clear();
        searchedRoot_ = Resources::Root().native();
    }
    std::pair<std::string, int> resource{resourceName, pixelSize};
    if (auto known = byResource_.find(resource); known != byResource_.end()) {
        return known->second;
    }
    auto path = Resources::Locate(resourceName);
    if (!path) {
        // This miss is not remembered, so a file that appears later is found.
        ReportOnce(resourceName, "Font '" + resourceName + "' not found");
        return nullptr;
    }
    std::pair<std::string, int> key{path->string(), pixelSize};
    auto cached = fonts_.find(key);
    TTF_Font* font = nullptr;
    if (cached != fonts_.end()) {
        font = cached->second;
    } else {
        font = StartLibrary() ? Open(key.first, pixelSize) : nullptr;
        // A failure is stored as null and not tried again.
        fonts_.emplace(std::move(key), font);
    }
    byResource_.emplace(std::move(resource), font);
    return font;
}

bool FontCache::StartLibrary() {
    if (library_ == LibraryState::NotStarted) {
        library_ = TTF_Init() == 0 ? LibraryState::Running : LibraryState::Failed;
        if (library_ == LibraryState::Failed) {
            ReportOnce("SDL_ttf", std::string("SDL_ttf cannot start: ") + TTF_GetError());
        }
    }
    return library_ == LibraryState::Running;
}

TTF_Font* FontCache::Open(const std::string& path, int pixelSize) {
    // SDL_ttf's default resolution is 72 dpi, so a point size equals a pixel size.
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (font == nullptr) {
        ReportOnce(path, "Font '" + path + "' cannot be opened: " + TTF_GetError());
    }
    return font;
}

void FontCache::ReportOnce(const std::string& failing, const std::string& problem) {
    if (reported_.insert(failing).second) {
        LogError(problem + "; text is measured with approximate metrics");
    }
}

}  // namespace engine
