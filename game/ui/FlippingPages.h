#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Help pages of which at most one is open; a page is open while its object is active.
class FlippingPages : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> Pages;

    bool IsAtLeastOneFlippingPageOpened() const;
    void CloseAllPages();
    // Closes the others and opens page `indexOfPageToBeOpened` (from 0).
    void OpenPage(int indexOfPageToBeOpened);
    // Opens the first page unless one is open already.
    void EnableFlipping();
};

}  // namespace game
