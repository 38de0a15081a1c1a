/*
 * Turns a picture name into a handle on the name and the size read from the picture's SVG. Load
 * tries its cache, then checks the name, then reads the file's width and height or else its
 * viewBox. The constructor finds or makes the lasting record the handle points to, in a store
 * separate from the cache, so clearing the cache leaves existing sprites intact.
 */
#include "engine/canvas/Sprite.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <forward_list>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
std::unordered_map<std::string, Sprite>& Cache() {
    static std::unordered_map<std::string, Sprite> cache;
    return cache;
}

// The name is joined to a folder path, so separators and ".." are refused, the latter anywhere:
// "a..b" fails too. A NUL would end the path early where it is handed over as a C string.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// "120", "120px" or "120.5": a length in pixels; other units are not lengths we can use.
std::optional<float> PixelLength(const char* value) {
    char* end = nullptr;
    float length = std::strtof(value, &end);
    if (end == value || length <= 0.0f) {
        return std::nullopt;
    }
    std::string unit(end);
    return unit.empty() || unit == "px" ? std::optional<float>(length) : std::nullopt;
}

std::optional<Vec2> ViewBoxSize(const char* value) {
    std::string text(value);
    // Commas may separate the numbers as well as spaces: "0,0,64,32" gives 64 by 32. The origin is
    // read but dropped.
    for (char& c : text) {
        if (c == ',')
            c = ' ';
    }
    std::istringstream in(text);
    float minX = 0, minY = 0, width = 0, height = 0;
    if (!(in >> minX >> minY >> width >> height) || width <= 0.0f || height <= 0.0f) {
        return std::nullopt;
    }
    return Vec2{width, height};
}

std::optional<Vec2> SvgSize(const std::string& name) {
    auto path = Resources::Locate("pictures/" + name, ".svg");
    if (!path) {
        return std::nullopt;
    }
    pugi::xml_document document;
    if (!document.load_file(path->c_str())) {
        return std::nullopt;
    }
    pugi::xml_node svg = document.child("svg");
    auto width = PixelLength(svg.attribute("width").as_string());
    auto height = PixelLength(svg.attribute("height").as_string());
    // Both are needed: width="100%" has no pixel length, so even with a usable height both sides
    // come from the viewBox.
    if (width && height) {
        return Vec2{*width, *height};
    }
    return ViewBoxSize(svg.attribute("viewBox").as_string());
}
}  // namespace

Sprite::Sprite(const std::string& name, Vec2 nativeSize) {
    // Each name's sizes in a list: its nodes, which the sprites point to, never move. Made on the
    // heap and never destroyed, so a sprite read while statics are torn down still has its name.
    static auto* records = new std::unordered_map<std::string, std::forward_list<Picture>>();
    std::forward_list<Picture>& sizes = (*records)[name];
    // A name has more than one record when its size changed between loads; older sprites keep the
    // size they were made with.
    for (const Picture& picture : sizes) {
        if (picture.nativeSize == nativeSize) {
            picture_ = &picture;
            return;
        }
    }
    picture_ = &sizes.emplace_front(Picture{name, nativeSize});
}

const std::string& Sprite::NoName() {
    static const auto* none = new std::string();
    return *none;
}

Sprite Sprite::Load(const std::string& name) {
    auto& cache = Cache();
    if (auto cached = cache.find(name); cached != cache.end()) {
        return cached->second;
    }
    if (!IsPlainName(name)) {
        LogWarning("Picture name is not a plain name: '" + name + "'");
        return {};
    }
    auto size = SvgSize(name);
    if (!size) {
        LogWarning("Picture not found or without a size: '" + name + "'");
        return {};
    }
    Sprite sprite(name, *size);
    cache.emplace(name, sprite);
    return sprite;
}

void Sprite::ClearCache() {
    Cache().clear();
}

}  // namespace engine
