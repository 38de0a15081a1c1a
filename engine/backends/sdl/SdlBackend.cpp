/*
 * Joins window, events, painter and mixer into a frame loop. A frame polls events, advances the
 * world, applies the screen sleep setting and then presents, so input reaches the world in the
 * frame that polled it. Present compares a signature of the draw list and size with the last one
 * shown and skips equal pictures. DrawNow and Capture paint regardless and leave that signature
 * and the frame count alone.
 */
#include "engine/backends/sdl/SdlBackend.h"

#include <SDL_image.h>

#include "engine/audio/HeadlessMixer.h"
#include "engine/backends/sdl/FrameSignature.h"
#include "engine/backends/sdl/PictureCache.h"
#include "engine/backends/sdl/SdlError.h"
#include "engine/backends/sdl/SdlMixer.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"

#ifdef __EMSCRIPTEN__
#include "engine/backends/web/BrowserPage.h"
#endif

namespace engine {

namespace {
constexpr int kIconSize = 128;
}  // namespace

SdlBackend::SdlBackend(const SdlBackendSettings& settings)
    : window_(settings.window), events_(window_), painter_(window_.renderer()) {
    if (!settings.iconPicture.empty()) {
        window_.SetIcon(PictureCache::Rasterise(settings.iconPicture, kIconSize).get());
    }
    // Offscreen runs are silent unless SDL_AUDIODRIVER asks for a device (a normal-priority
    // hint gives way to the environment variable).
    SDL_SetHint(SDL_HINT_AUDIODRIVER, settings.window.offscreen ? "dummy" : nullptr);
    // SDL reads the driver hint when its audio starts, which happens in this call, so the hint has
    // to be set first.
    Mixer::Install(SdlMixer::CreateOrHeadless());
}

SdlBackend::~SdlBackend() {
    // The SDL mixer must go while SDL still runs.
    Mixer::Install(std::make_unique<HeadlessMixer>());
}

void SdlBackend::Play() {
    // The browser callback captures the pacer by value, so it does not depend on this local
    // variable.
    FramePacer pacer;
#ifdef __EMSCRIPTEN__
    // In the browser the page runs the frames at the display's rate.
    BrowserPage::RunFrames([this, pacer] {
        PlayFrame(pacer.Now());
        if (World::Instance().quitRequested()) {
            BrowserPage::StopFrames();
            BrowserPage::Leave();
        }
    });
#else
    while (!World::Instance().quitRequested()) {
        PlayFrame(pacer.Now());
        pacer.WaitForNextFrame();
    }
#endif
}

void SdlBackend::PlayFrame(double now) {
    events_.PollEvents();
    World::Instance().Frame(now);
    ApplyScreenSleepSetting();
    // A hidden or minimised window skips only the drawing; the world goes on.
    if (window_.shown()) {
        Present();
    }
}

void SdlBackend::ApplyScreenSleepSetting() {
    bool wanted = Platform::IsScreenSleepEnabled();
    // An empty optional equals neither true nor false, so the first call gets past this test.
    if (appliedScreenSleep_ == wanted) {
        return;
    }
    appliedScreenSleep_ = wanted;
    if (wanted) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
#ifdef __EMSCRIPTEN__
    BrowserPage::KeepScreenAwake(!wanted);
#endif
}

void SdlBackend::Frame() {
    events_.PollEvents();
    // The clock moves before the world runs: the first frame sees 1/60 s, not 0.
    fakeNow_ += kFrameSeconds;
    World::Instance().Frame(fakeNow_);
    ApplyScreenSleepSetting();
    // Offscreen frames are not painted here; Capture paints when a picture is wanted.
    if (!window_.offscreen() && window_.shown()) {
        Present();
    }
}

void SdlBackend::Present() {
    std::vector<DrawItem> items = CollectDrawList();
    Vec2 size = window_.outputSize();
    uint64_t signature = FrameSignature::Of(items, size);
    // An unchanged frame is not drawn again, unless it is still settling: an idle game costs
    // next to nothing.
    if (!events_.TakeRedrawRequest() && !painter_.settling() && presentedSignature_ == signature) {
        return;
    }
    painter_.Paint(items, size);
    SDL_RenderPresent(window_.renderer());
    presentedSignature_ = signature;
    ++presentedFrames_;
}

void SdlBackend::DrawNow() {
    painter_.Paint(CollectDrawList(), window_.outputSize());
    SDL_RenderPresent(window_.renderer());
}

SurfacePtr SdlBackend::Capture(bool still) {
    SDL_Renderer* renderer = window_.renderer();
    Vec2 size = window_.outputSize();
    int width = static_cast<int>(size.x);
    int height = static_cast<int>(size.y);
    TexturePtr target(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        width, height));
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // The target is switched last, once both texture and surface exist, so a failed creation
    // leaves the renderer drawing to the window.
    if (!target || !surface || SDL_SetRenderTarget(renderer, target.get()) != 0) {
        throw SdlError("Cannot prepare a screenshot");
    }
    painter_.Paint(CollectDrawList(), size, still);
    // The pixels must be read while the texture is still the render target. Surface and read use
    // the same format, and the pitch gives the surface's row length in bytes.
    int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                    surface->pitch);
    // The window becomes the target again before a failed read is reported, so later frames do not
    // draw into the texture, which is destroyed on return.
    SDL_SetRenderTarget(renderer, nullptr);
    if (read != 0) {
        throw SdlError("Cannot read the screenshot's pixels");
    }
    return surface;
}

void SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    SurfacePtr surface = Capture();
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw SdlError("Cannot write the screenshot " + file.string());
    }
}

}  // namespace engine
