/*
 * Turns small tables of placements into full-screen help canvases, one table per screen that has
 * help. The two public builders pass their tables to BuildHelpPages, which makes each page in turn
 * and lets BuildHelpBlock fill it. A single FlippingPages component on the canvas root holds the
 * page list, and the buttons on the pages act on it. Page order therefore matters: a page's place
 * in the table is the index its neighbours open.
 */
#include "content/scenes/MenuHelpPages.h"

#include <string>
#include "content/kit/UiKit.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {
// The size the help block picture is drawn at, so that its corners are not stretched.
constexpr Vec2 kBlockSize{760.0f, 220.0f};
constexpr engine::Color kHelpDimmer{0.0f, 0.0f, 0.0f, 0.3f};

// Help pages: each page dims the screen lightly, holds its help blocks under "HelpBlocks" and
// its page buttons. Help blocks are boxes with a pointer at the element they explain; their
// places are given for left-to-right reading and mirrored with the screens they explain.

struct HelpBlockPlacement {
    const char* name;
    const char* key;
    Vec2 position;
    bool pointsDown;        // else up
    float pointerX = 0.0f;  // from the box's centre, towards the element explained
};

void BuildHelpBlock(GameObject& blocks, const HelpBlockPlacement& placement) {
    engine::Image* box = MakeImage(blocks, placement.name, "help_bubble_wide",
                                   InReadingDirection(placement.position), kBlockSize);
    // Neither the box nor its pointer takes touches, so a press on a help block is not caught by
    // the picture.
    box->raycastTarget = false;
    engine::Image* pointer = MakeImage(
        box->gameObject(), "Pointer", "help_pointer_up",
        InReadingDirection({placement.pointerX,
                            (kBlockSize.y * 0.5f + 24.0f) * (placement.pointsDown ? -1.0f : 1.0f)}),
        {80.0f, 60.0f});
    pointer->raycastTarget = false;
    if (placement.pointsDown) {
        // There is only an upward picture, so a pointer below the box is the same picture turned
        // half round.
        pointer->transform().SetLocalRotation(180.0f);
    }
    MakeLabel(box->gameObject(), std::string(placement.name) + "Text", placement.key, {},
              kBlockSize - Vec2{80.0f, 60.0f}, font::kSmall);
}

HelpPages BuildHelpPages(const Look& look, const std::string& name,
                         const std::vector<std::vector<HelpBlockPlacement>>& pageBlocks) {
    HelpPages help;
    help.root = MakeCanvas(name, kHelpSortOrder);
    help.pages = help.root->AddComponent<game::FlippingPages>();
    const int pageCount = static_cast<int>(pageBlocks.size());
    for (int i = 0; i < pageCount; ++i) {
        // Names count from 1 while page indices count from 0: index 0 of "SelectionHelp" is
        // "SelectionHelpPage1".
        GameObject* page = MakeFill(*help.root, name + "Page" + std::to_string(i + 1));
        MakeBackdrop(*page, "Dimmer", "", kHelpDimmer);
        GameObject* blocks = MakeFill(*page, "HelpBlocks");
        for (const HelpBlockPlacement& placement : pageBlocks[static_cast<size_t>(i)]) {
            BuildHelpBlock(*blocks, placement);
        }
        engine::Ref<game::FlippingPages> flipping = help.pages;
        // Makes a click listener for one target page. The target is copied into the listener, so
        // the loop may move on, and the reference is tested at each click in case the component is
        // gone.
        auto flipTo = [flipping](int target) {
            return [flipping, target] {
                if (flipping) {
                    flipping->OpenPage(target);
                }
            };
        };
        // The first page gets no previous button and the last no next button, so a target stays
        // within 0 to pageCount - 1.
        if (i > 0) {
            MakeIconButton(look, *page, "PreviousButton", PreviousArrowPicture(),
                           InReadingDirection(Vec2{-440.0f, -880.0f}), {110.0f, 110.0f})
                ->onClick.AddAuthoredListener(flipTo(i - 1));
        }
        if (i + 1 < pageCount) {
            MakeIconButton(look, *page, "NextButton", NextArrowPicture(),
                           InReadingDirection(Vec2{440.0f, -880.0f}), {110.0f, 110.0f})
                ->onClick.AddAuthoredListener(flipTo(i + 1));
        }
        for (int dot = 0; dot < pageCount; ++dot) {
            MakeImage(*page, "PageDot", dot == i ? "page_dot_on" : "page_dot_off",
                      InReadingDirection(Vec2{
                          (static_cast<float>(dot) - (pageCount - 1) * 0.5f) * 50.0f, -925.0f}),
                      {32.0f, 32.0f})
                ->raycastTarget = false;
        }
        engine::Button* close =
            MakeIconButton(look, *page, "CloseButton", "icon_close",
                           InReadingDirection({kTopBarButtonX, 840.0f}), kTopBarButtonSize);
        close->onClick.AddAuthoredListener(help.pages, &game::FlippingPages::CloseAllPages);
        // One close button per page, in page order. The menu's back key takes the first of them,
        // so a help needs at least one page.
        help.closeButtons.push_back(close);
        help.pages->Pages.emplace_back(page);
        // Only the pages are hidden, not the root: opening help is left to FlippingPages.
        page->SetActive(false);
    }
    return help;
}
}  // namespace

HelpPages BuildSelectionHelp(const Look& look) {
    return BuildHelpPages(
        look, "SelectionHelp",
        {{{"SeatHelpBlock", "help.selection.seat", {0.0f, 150.0f}, false},
          {"RemoveHelpBlock", "help.selection.remove", {80.0f, -520.0f}, false, 160.0f}},
         {{"StartHelpBlock", "help.selection.start", {0.0f, -560.0f}, true}}});
}

HelpPages BuildEditorHelp(const Look& look) {
    return BuildHelpPages(look, "EditorHelp",
                          {{{"AvatarHelpBlock", "help.editor.avatar", {0.0f, 150.0f}, false},
                            {"NameHelpBlock", "help.editor.name", {0.0f, -160.0f}, false}},
                           {{"TypeHelpBlock", "help.editor.type", {0.0f, -30.0f}, true},
                            {"SaveHelpBlock", "help.editor.save", {0.0f, -390.0f}, true, 230.0f}}});
}

}  // namespace content
