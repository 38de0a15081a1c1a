/*
 * Builds a window of pages on a canvas of its own. Each entry of the page table becomes a page
 * with art, text, progress dots and buttons, and the first page alone starts active. Flip buttons
 * call the paging component with a page index and close buttons call the tutorial component, so
 * each component has to exist before the buttons that refer to it. Labels holding text keys are
 * gathered in one list along the way and handed over for translation at the end.
 */
#include "content/scenes/TutorialScene.h"

#include <string>
#include <vector>

#include "content/kit/UiKit.h"
#include "game/tutorial/OpeningAndClosingTutorial.h"
#include "game/ui/FlippingPages.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Vec2;

// Above every canvas of the scene it covers.
constexpr int kTutorialSortOrder = 100;
constexpr Vec2 kWindowSize{980.0f, 1560.0f};
constexpr Vec2 kPageSize{900.0f, 1300.0f};
constexpr Vec2 kArtPosition{0.0f, 270.0f};
// With its height of 440 the text box runs from y 0 down to -440, which keeps it clear of the dots
// at -500 and the buttons at -590.
constexpr Vec2 kTextPosition{0.0f, -220.0f};
constexpr Vec2 kTextSize{820.0f, 440.0f};
constexpr float kHeadingHeight = 90.0f;
constexpr float kDotsY = -500.0f;
constexpr float kDotSpacing = 44.0f;
constexpr Vec2 kDotSize{32.0f, 32.0f};
constexpr float kFlipButtonsY = -590.0f;
constexpr Vec2 kFlipButtonSize{140.0f, 140.0f};
constexpr Vec2 kFinishButtonSize{360.0f, 144.0f};

// The labels that hold text keys, translated before the tutorial is first drawn.
using KeyLabels = std::vector<engine::Ref<engine::Label>>;

// One picture of a page's art. Offsets let several share the art position: -150 and 150 put a
// 200-wide token and a 220-wide die at x -150 and 150, leaving 90 units between them.
struct Picture {
    const char* name;
    Vec2 offset;  // from the page's art position
    Vec2 size;
    // Drawn for left-to-right reading, and mirrored in a right-to-left language as the screen
    // it shows is.
    bool facesTheReadingDirection = false;
};

// A page: the art above its text, and a heading above the text on the rules pages.
struct PageContent {
    std::vector<Picture> art;
    std::string heading;  // a key, or empty
    std::string text;     // a key
};

// The tour of one turn, then the rules of the game.
const std::vector<PageContent> kPages = {
    {{{"logo_homeward", {0, 0}, {770, 280}}}, {}, "tutorial.1"},
    {{{"seat_panel_red", {0, 0}, {650, 300}, true}}, {}, "tutorial.2"},
    {{{"icon_dice", {0, 0}, {260, 260}}}, {}, "tutorial.3"},
    {{{"token_red", {-150, 0}, {200, 200}}, {"dice_6", {150, 0}, {220, 220}}}, {}, "tutorial.4"},
    {{{"highlight_ring", {0, 0}, {320, 320}}, {"token_red", {0, 0}, {200, 200}}}, {}, "tutorial.5"},
    {{{"comment_stripe", {0, 0}, {800, 112}}}, {}, "tutorial.6"},
    {{{"token_red", {-120, 0}, {200, 200}}, {"token_blue", {120, 0}, {200, 200}}},
     {},
     "tutorial.7"},
    {{{"star", {-150, 0}, {200, 200}},
      {"token_green", {120, 20}, {170, 170}},
      {"token_green", {170, -20}, {170, 170}}},
     {},
     "tutorial.8"},
    {{{"board", {0, 0}, {400, 400}}}, {}, "tutorial.9"},
    {{{"crown", {0, 0}, {375, 300}}}, {}, "tutorial.10"},
    {{{"board", {0, 0}, {300, 300}}}, "help.1.title", "help.1.text"},
    {{{"token_red", {-150, 0}, {180, 180}}, {"dice_6", {150, 0}, {200, 200}}},
     "help.2.title",
     "help.2.text"},
    {{{"token_yellow", {0, 0}, {200, 200}}}, "help.3.title", "help.3.text"},
    {{{"star", {0, 0}, {220, 220}}}, "help.4.title", "help.4.text"},
    {{{"token_blue", {-150, 0}, {180, 180}},
      {"token_green", {120, 20}, {160, 160}},
      {"token_green", {170, -20}, {160, 160}}},
     "help.5.title",
     "help.5.text"},
    {{{"dice_6", {-150, 0}, {200, 200}}, {"crown", {150, 0}, {250, 200}}},
     "help.6.title",
     "help.6.text"},
};
// The first page of the rules, which the first page's Rules button opens.
constexpr int kFirstRulesPage = 10;

// Places the pictures in list order. They are decoration, so none of them may take a press.
void MakeArt(GameObject& page, const std::vector<Picture>& art) {
    for (const Picture& picture : art) {
        engine::Image* image = MakeImage(page, picture.name, picture.name,
                                         kArtPosition + picture.offset, picture.size);
        image->raycastTarget = false;
        if (picture.facesTheReadingDirection) {
            FaceTheReadingDirection(image->gameObject());
        }
    }
}

// Fills the text box, splitting it when the page has a heading. The heading takes the top 90
// units, y 0 to -90. The text then loses 90 units of height and its centre drops by half of that,
// from -220 to -265, so it covers -90 to -440 and the bottom edge stays where it is on pages
// without a heading.
void MakeText(GameObject& page, const PageContent& content, KeyLabels& keyLabels) {
    Vec2 textPosition = kTextPosition;
    Vec2 textSize = kTextSize;
    if (!content.heading.empty()) {
        engine::Label* heading =
            MakeLabel(page, "Heading", content.heading,
                      kTextPosition + Vec2{0.0f, kTextSize.y * 0.5f - kHeadingHeight * 0.5f},
                      {kTextSize.x, kHeadingHeight}, font::kHeading);
        heading->fontStyle = engine::FontStyle::Bold;
        keyLabels.emplace_back(heading);
        textPosition.y -= kHeadingHeight * 0.5f;
        textSize.y -= kHeadingHeight;
    }
    engine::Label* text = MakeLabel(page, "Text", content.text, textPosition, textSize,
                                    content.heading.empty() ? font::kButton : font::kBody,
                                    engine::Alignment::UpperCenter);
    keyLabels.emplace_back(text);
}

// Draws one dot per page and lights the one at `index`. The row is centred: with 16 pages the
// first dot is at -0.5 * 44 * 15 = -330 and the last at 330. Positions go through the reading
// direction so that the row advances the same way as the pages.
void MakePageDots(GameObject& page, int index, int count) {
    float firstX = -0.5f * kDotSpacing * static_cast<float>(count - 1);
    for (int dot = 0; dot < count; ++dot) {
        MakeImage(page, "Dot " + std::to_string(dot + 1),
                  dot == index ? "page_dot_on" : "page_dot_off",
                  InReadingDirection(Vec2{firstX + kDotSpacing * static_cast<float>(dot), kDotsY}),
                  kDotSize)
            ->raycastTarget = false;
    }
}

// `x` is the place for left-to-right reading.
void MakeFlipButton(GameObject& page, const char* name, const char* picture, float x,
                    engine::Ref<game::FlippingPages> pages, int target) {
    MakeButton(page, name, picture, InReadingDirection(Vec2{x, kFlipButtonsY}), kFlipButtonSize)
        ->onClick.AddAuthoredListener([pages, target] {
            // The listener keeps a Ref and tests it on each press, so a press does nothing once
            // the Ref is empty.
            if (pages) {
                pages->OpenPage(target);
            }
        });
}

// On the first page: straight to the rules, for a player who knows how a turn goes.
void MakeRulesButton(GameObject& page, engine::Ref<game::FlippingPages> pages,
                     KeyLabels& keyLabels) {
    // Takes the middle place that Finish has on the last page. The target index counts from zero,
    // so 10 is the eleventh entry, "help.1"; adding or removing a tour page before it means
    // changing kFirstRulesPage as well.
    engine::Button* button = MakeButton(page, "RulesButton", "button_green", {0.0f, kFlipButtonsY},
                                        kFinishButtonSize, "Rules");
    button->onClick.AddAuthoredListener([pages] {
        if (pages) {
            pages->OpenPage(kFirstRulesPage);
        }
    });
    // The caption is a key too. It is reached through the button's child named "Text", which must
    // exist here because a caption was passed.
    keyLabels.emplace_back(button->gameObject().FindChild("Text")->GetComponent<engine::Label>());
}

// Makes either kind of closing button: the window's icon, which has no caption, or the captioned
// Finish button. The caption is looked up afterwards and joins the labels to translate only when
// it is there.
void MakeCloseButton(GameObject& parent, const char* name, const char* picture, Vec2 position,
                     Vec2 size, const std::string& text,
                     engine::Ref<game::OpeningAndClosingTutorial> tutorial, KeyLabels& keyLabels) {
    engine::Button* button = MakeButton(parent, name, picture, position, size, text);
    button->onClick.AddAuthoredListener([tutorial] {
        if (tutorial) {
            tutorial->CloseTutorial();
        }
    });
    if (engine::GameObject* label = button->gameObject().FindChild("Text")) {
        keyLabels.emplace_back(label->GetComponent<engine::Label>());
    }
}

// Builds the page at `index`, which must be a valid position in kPages. The first page gets Rules
// and Next, those between get Previous and Next, and the last gets Previous and Finish. Rules and
// Finish share one place, so the first page must not also be the last. At 360 wide they reach x
// 180, well short of the flip buttons, whose inner edges are at 260.
GameObject* MakePage(GameObject& window, int index, game::FlippingPages& pages,
                     game::OpeningAndClosingTutorial& tutorial, KeyLabels& keyLabels) {
    int count = static_cast<int>(kPages.size());
    const PageContent& content = kPages[static_cast<size_t>(index)];
    GameObject* page =
        MakeRect(window, "Page " + std::to_string(index + 1), {0.0f, -60.0f}, kPageSize);
    MakeArt(*page, content.art);
    MakeText(*page, content, keyLabels);
    MakePageDots(*page, index, count);
    if (index > 0) {
        MakeFlipButton(*page, "PreviousButton", PreviousArrowPicture(), -330.0f, &pages, index - 1);
    }
    if (index == 0) {
        MakeRulesButton(*page, &pages, keyLabels);
    }
    if (index + 1 < count) {
        MakeFlipButton(*page, "NextButton", NextArrowPicture(), 330.0f, &pages, index + 1);
    } else {
        MakeCloseButton(*page, "FinishButton", "button_green", {0.0f, kFlipButtonsY},
                        kFinishButtonSize, "Finish", &tutorial, keyLabels);
    }
    // Matches the state in which the tutorial opens: one page showing, the others waiting to be
    // opened by index.
    page->SetActive(index == 0);
    return page;
}

// Makes the frame shared by the pages, so its title and close button stay in view whichever page
// is open. The title reaches x 300 on either side and the close button starts at 340, so they stay
// apart on whichever side the button is placed.
GameObject* MakeWindow(GameObject& canvas, game::OpeningAndClosingTutorial& tutorial,
                       KeyLabels& keyLabels) {
    GameObject* window = &MakeImage(canvas, "Window", "panel", {}, kWindowSize)->gameObject();
    // Clear of the close button at its end, and as far from the window's other edge.
    engine::Label* title = MakeLabel(*window, "Title", "tutorial.title", {0.0f, 680.0f},
                                     {600.0f, 110.0f}, font::kTitle);
    title->fontStyle = engine::FontStyle::Bold;
    keyLabels.emplace_back(title);
    MakeCloseButton(*window, "CloseButton", "icon_close", InReadingDirection({400.0f, 690.0f}),
                    {120.0f, 120.0f}, {}, &tutorial, keyLabels);
    return window;
}
}  // namespace

void BuildTutorialScene(engine::Scene&) {
    GameObject* canvas = MakeCanvas("TutorialCanvas", kTutorialSortOrder);
    // Every canvas below is switched off while the tutorial is open, so it brings its own
    // background, which also takes every press that misses the window.
    MakeBackdrop(*canvas, "Background", "background");
    // Added before the window because the close buttons made with the window and the last page
    // refer to it.
    auto* tutorial = canvas->AddComponent<game::OpeningAndClosingTutorial>();
    // The window and its pages all hang under the canvas, so listing the canvas alone covers the
    // whole tutorial.
    tutorial->ObjectsWhichWillBeDeletedWhenUnloadingTutorial = {canvas};
    KeyLabels keyLabels;
    GameObject* window = MakeWindow(*canvas, *tutorial, keyLabels);
    // The component exists before the first page is made, since the pages' buttons capture it
    // while the list is still being filled.
    auto* pages = window->AddComponent<game::FlippingPages>();
    for (int index = 0; index < static_cast<int>(kPages.size()); ++index) {
        // Pages are appended in table order, so a position in this list equals the index that the
        // flip and Rules buttons pass to OpenPage.
        pages->Pages.push_back(MakePage(*window, index, *pages, *tutorial, keyLabels));
    }
    // Has to follow the last page, or labels made later would go on showing their keys. The list
    // is moved away here and must not be used again.
    LocaliseLabels(*canvas, std::move(keyLabels));
}

}  // namespace content
