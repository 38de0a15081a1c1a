/*
 * Opens an SDL window with its renderer and reports its state and sizes. Construction runs from
 * video subsystem to window to renderer, each needing the one before, and destruction goes the
 * other way. Sizes come in two units: windowSize in the units of pointer positions, outputSize in
 * the pixels that are drawn.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <cstring>

#include "engine/backends/sdl/SdlError.h"

namespace engine {

namespace {
constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;

// Returns -1 for a name SDL does not list, which lets SDL_CreateRenderer choose a driver that fits
// the flags.
int RenderDriverIndex(const char* name) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::strcmp(info.name, name) == 0) {
            return index;
        }
    }
    return -1;
}

void StartVideo(bool offscreen) {
    // A hint of normal priority: an SDL_VIDEODRIVER set by the user still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr);
    // Offscreen, the software renderer draws into the window's own pixels; otherwise SDL would
    // load OpenGL only to show that window surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, offscreen ? "0" : nullptr);
    // Each successful start needs one matching quit; a failed one needs none.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw SdlError("Cannot start SDL video");
    }
}
}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) {
    StartVideo(settings.offscreen);
    // The driver in use decides, not the setting, because the environment can override the hint.
    // The renderer below still follows the setting.
    offscreen_ = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags));
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("Cannot open the window");
    }
    SDL_SetWindowMinimumSize(window_.get(), kMinimumWidth, kMinimumHeight);
    try {
        CreateRenderer(settings.offscreen);
    } catch (...) {
        // The destructor does not run when the constructor throws. The window is destroyed here
        // because its member would otherwise outlive the video subsystem.
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::CreateRenderer(bool software) {
    if (software) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), RenderDriverIndex("software"),
                                           SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    } else {
        // Presenting waits for the display's refresh. Both kinds of renderer ask for target
        // textures, which screenshots draw into.
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer_) {
        throw SdlError("Cannot create a renderer");
    }
    // Makes the alpha of the draw colour count when shapes are filled.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

Vec2 SdlWindow::windowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// On a display with scale 2, a 400 by 800 window gives 800 by 1600 here.
Vec2 SdlWindow::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool SdlWindow::shown() const {
    Uint32 flags = SDL_GetWindowFlags(window_.get());
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void SdlWindow::ToggleFullscreen() {
    // The desktop full-screen flag contains this bit, so the test recognises both kinds of full
    // screen.
    bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetIcon(SDL_Surface* icon) {
    // Without a surface the window keeps the icon it has.
    if (icon != nullptr) {
        SDL_SetWindowIcon(window_.get(), icon);
    }
}

}  // namespace engine
