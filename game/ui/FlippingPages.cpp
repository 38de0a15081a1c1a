/*
 * Shows help pages one at a time by switching page objects on and off. The open page is not stored
 * anywhere: it is read back from the objects' active state, so a page closed from elsewhere counts
 * as closed here too.
 */
#include "game/ui/FlippingPages.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

bool FlippingPages::IsAtLeastOneFlippingPageOpened() const {
    return std::any_of(Pages.begin(), Pages.end(),
                       [](const auto& page) { return page && page->activeInHierarchy(); });
}

void FlippingPages::CloseAllPages() {
    for (const auto& page : Pages) {
        if (page) {
            page->SetActive(false);
        }
    }
}

void FlippingPages::OpenPage(int indexOfPageToBeOpened) {
    // This comes before the index check, so a bad index leaves no page open: with three pages, 3
    // or -1 closes them, logs the error and returns.
    CloseAllPages();
    if (indexOfPageToBeOpened < 0 || indexOfPageToBeOpened >= static_cast<int>(Pages.size()) ||
        !Pages[static_cast<size_t>(indexOfPageToBeOpened)]) {
        engine::LogError("There is no page " + std::to_string(indexOfPageToBeOpened) + " to open",
                         this);
        return;
    }
    Pages[static_cast<size_t>(indexOfPageToBeOpened)]->SetActive(true);
}

void FlippingPages::EnableFlipping() {
    if (!IsAtLeastOneFlippingPageOpened()) {
        OpenPage(0);
    }
}

}  // namespace game
