#include "engine/backends/web/BrowserPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <utility>

namespace engine {

namespace {
std::function<void()>& FrameFunction() {
    static std::function<void()> frame;
    return frame;
}

// clang-format off
EM_JS(void, MarkFirstFrame, (), {
    performance.mark("homeward-first-frame");
});
// clang-format on

void RunFrame() {
    static bool first = true;
    FrameFunction()();
    if (first) {
        // The page's load time ends here (the page test reads the mark).
        MarkFirstFrame();
        first = false;
    }
}

// clang-format off
EM_JS(void, RequestScreenAwake, (bool awake), {
    if (Module["homewardKeepScreenAwake"]) {
        Module["homewardKeepScreenAwake"](awake);
    }
});
// clang-format on

// clang-format off
EM_JS(void, LeaveThePage, (), {
    if (Module["homewardLeavePage"]) {
        Module["homewardLeavePage"]();
    }
});
// clang-format on
}  // namespace

void BrowserPage::RunFrames(std::function<void()> frame) {
    FrameFunction() = std::move(frame);
    // 0: at the display's rate; true: this call does not return.
    emscripten_set_main_loop(RunFrame, 0, true);
    __builtin_unreachable();
}

void BrowserPage::StopFrames() {
    emscripten_cancel_main_loop();
}

void BrowserPage::Leave() {
    LeaveThePage();
}

void BrowserPage::KeepScreenAwake(bool awake) {
    RequestScreenAwake(awake);
}

}  // namespace engine

// The page calls this for the browser's back gesture: it arrives as the back key.
extern "C" EMSCRIPTEN_KEEPALIVE void homeward_press_back() {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.state = SDL_PRESSED;
    SDL_PushEvent(&event);
}
