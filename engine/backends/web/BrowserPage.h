#pragma once

#include <functional>

namespace engine {

// The web page the browser build runs in (index.html and page.js beside this file): the browser
// owns the frame loop, may keep the screen awake, and sends its back gesture as the back key.
class BrowserPage {
  public:
    // From now on `frame` runs once per animation frame, until StopFrames(). Never returns: the
    // caller's stack stays as it is while the browser drives the frames.
    [[noreturn]] static void RunFrames(std::function<void()> frame);
    static void StopFrames();
    // A page cannot end itself: quitting leaves it the way the browser's back does, past the
    // entry that keeps the back gesture on the page.
    static void Leave();
    // Asks the browser to keep the screen on (a wake lock, where the browser grants one).
    static void KeepScreenAwake(bool awake);
};

}  // namespace engine
