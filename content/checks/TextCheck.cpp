/*
 * Sweeps the languages, and within each language the build list's scenes, measuring the labels of
 * one loaded scene at a time. A scene is seated, loaded, run for a few frames with its objects
 * switched on, given the widest name and then measured; the commentary comes last because it
 * overwrites one label again and again. Measurements end in CheckLabel, which counts them and
 * writes the entries from the language and scene that the outer steps left in members. The order
 * matters: language before names, seats before loading, filling before measuring.
 */
#include "content/checks/TextCheck.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

#include "content/kit/UiKit.h"
#include "content/profiles/Profiles.h"
#include "content/profiles/Seating.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/text/TextLayout.h"
#include "game/localisation/Localisation.h"
#include "game/presentation/Comments.h"
#include "game/presentation/GameUI_Controller.h"

namespace content {

namespace {
// Frames that let the opened screens run their first-frame work (translation among it).
constexpr int kSettlingFrames = 3;
constexpr const char* kNumberPlaceholder = "{number}";
// The greatest number a move comment carries.
constexpr const char* kWidestNumber = "6";

// Climbs the parents and puts each name in front, so Text in Panel under Canvas gives
// Canvas/Panel/Text.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
        path = up->name() + "/" + path;
    }
    return path;
}

// Goes by the ending alone, case included: PlayerName counts, NameText does not. The length test
// keeps size() - 4 from wrapping round on shorter names.
bool IsNameLabel(const engine::GameObject& object) {
    const std::string& name = object.name();
    return name.size() >= 4 && name.compare(name.size() - 4, 4, "Name") == 0;
}

std::string Size(engine::Vec2 size) {
    char text[48];
    // Rounds to whole units, so an entry can show equal sizes for a near miss: 300.4 and 300.0
    // both print as 300.
    std::snprintf(text, sizeof text, "%.0fx%.0f", static_cast<double>(size.x),
                  static_cast<double>(size.y));
    return text;
}

// A control beside the label (under the label's parent, not holding the label) that the label's
// rectangle runs under, or none. Best fit fills the rectangle, so all of it must stay clear;
// controls elsewhere belong to other screens, which the check opens all at once.
const engine::Selectable* ControlBeside(const engine::LabelBase& label) {
    engine::GameObject* parent = label.gameObject().parent();
    if (parent == nullptr) {
        return nullptr;
    }
    engine::Rect text = label.rectTransform().WorldBounds();
    for (auto* control : parent->GetComponentsInChildren<engine::Selectable>()) {
        // A button's own caption normally lies within the button, so controls that hold the label
        // are passed over; otherwise every caption would be reported.
        if (!label.gameObject().IsChildOf(&control->gameObject()) &&
            text.Overlaps(control->gameObject().transform().WorldBounds())) {
            return control;
        }
    }
    return nullptr;
}

// Line feeds written as "\n", so that each report entry stays on one line.
std::string OnOneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return line;
}

// The commentary templates: the English file's keys with placeholders in them.
std::vector<std::string> CommentTemplates() {
    std::vector<std::string> templates;
    auto text = engine::Resources::LoadText(
        game::Localisation::ResourceName(game::DeviceLanguage::English));
    pugi::xml_document document;
    if (!text || !document.load_string(text->c_str())) {
        // With no file, or one that does not parse, the list stays empty and CheckCommentary
        // measures nothing.
        return templates;
    }
    for (pugi::xml_node entry : document.child("strings").children("string")) {
        std::string key = entry.attribute("name").value();
        if (key.find('{') != std::string::npos) {
            templates.push_back(key);
        }
    }
    return templates;
}

// Every placeholder of the template with the value it gets: a name, or the widest number. The
// placeholders are views into `comment`, which must outlive the pairs.
game::CommentPairs FilledPlaceholders(const std::string& comment, const std::string& name) {
    game::CommentPairs pairs;
    for (size_t open = comment.find('{'); open != std::string::npos;
         open = comment.find('{', open + 1)) {
        // In "{x} moves {number}" the first pass has open 0 and close 2, and the length 2 - 0 + 1
        // takes in both braces; {x} gets the name and {number} gets 6. A brace that is never
        // closed ends the search, keeping the pairs found so far.
        size_t close = comment.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        std::string_view placeholder = std::string_view(comment).substr(open, close - open + 1);
        pairs.push_back({placeholder == kNumberPlaceholder ? kWidestNumber : name, placeholder});
    }
    return pairs;
}
}  // namespace

TextCheck::TextCheck(std::vector<game::DeviceLanguage> languages, std::ostream& report)
    : languages_(std::move(languages)), report_(report) {}

// The counts are not reset here, so a second call on the same object adds to the first one's
// totals and failures.
bool TextCheck::Run() {
    for (game::DeviceLanguage language : languages_) {
        CheckLanguage(language);
    }
    report_ << "check-texts: " << labelsChecked_ << " labels in " << languages_.size()
            << (languages_.size() == 1 ? " language, " : " languages, ") << failures_
            << (failures_ == 1 ? " does" : " do") << " not fit\n";
    return failures_ == 0;
}

void TextCheck::CheckLanguage(game::DeviceLanguage language) {
    language_ = game::ToString(language);
    // LoadLanguage takes no argument, so the language is set first; the widest name is looked up
    // in the loaded texts, so it comes last. The setting is global and stays on the last language
    // checked.
    game::Localisation::CurrentLanguage = language;
    game::Localisation::LoadLanguage();
    widestName_ = WidestShippedName();
    auto& scenes = engine::World::Instance().scenes();
    for (size_t index = 0; index < scenes.buildCount(); ++index) {
        CheckScene(static_cast<int>(index));
    }
}

void TextCheck::CheckScene(int buildIndex) {
    auto& scenes = engine::World::Instance().scenes();
    scene_ = scenes.BuildName(buildIndex);
    // The records are shared by the whole process, so each scene starts again from the authored
    // values. Seating must come before the load, because the match scene counts its filled seats
    // while it is built.
    RestoreAuthoredProfiles();
    SeatTheMatch({SeatKind::Human, SeatKind::Bot, SeatKind::Bot, SeatKind::Bot});
    scenes.RequestLoad(buildIndex, engine::LoadSceneMode::Single);
    backend_.Frame();
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        // Repeated before each frame, so that whatever the previous frame switched off is on again
        // for the next.
        OpenEverything();
        backend_.Frame();
    }
    // The added label gets a frame of its own before measuring. No frame runs once the names are
    // filled in, so no per-frame work can replace them.
    ShowBonusLabel();
    backend_.Frame();
    OpenEverything();
    FillNameLabels();
    CheckLoadedLabels();
    CheckCommentary();
}

void TextCheck::OpenEverything() {
    for (engine::Scene* scene : engine::World::Instance().scenes().LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            root->ForEachInHierarchy([](engine::GameObject& object) { object.SetActive(true); });
        }
    }
}

void TextCheck::ShowBonusLabel() {
    auto* screen = engine::World::Instance().FindObjectOfType<game::GameUI_Controller>(true);
    if (screen != nullptr && screen->gameoverPanel) {
        screen->inGameLabelTemplate.Instantiate(screen->gameoverPanel->parent());
    }
}

void TextCheck::FillNameLabels() {
    for (auto* label : engine::World::Instance().FindObjectsOfType<engine::LabelBase>(true)) {
        if (IsNameLabel(label->gameObject())) {
            label->SetText(widestName_);
        }
    }
}

void TextCheck::CheckLoadedLabels() {
    for (auto* label : engine::World::Instance().FindObjectsOfType<engine::LabelBase>(true)) {
        if (!label->text().empty()) {
            CheckLabel(*label, PathOf(label->gameObject()));
        }
    }
}

void TextCheck::CheckCommentary() {
    auto* comments = engine::World::Instance().FindObjectOfType<game::Comments>(true);
    if (comments == nullptr || !comments->TextOfComments) {
        return;
    }
    engine::LabelBase& stripe = *comments->TextOfComments;
    std::string path = PathOf(stripe.gameObject());
    for (const std::string& comment : CommentTemplates()) {
        stripe.SetText(
            comments->LocaliseComment(comment, FilledPlaceholders(comment, widestName_)));
        // The template's key joins the path, since all these entries share one label.
        CheckLabel(stripe, path + " [" + comment + "]");
    }
    stripe.SetText({});
}

void TextCheck::CheckLabel(const engine::LabelBase& label, const std::string& path) {
    ++labelsChecked_;
    engine::LabelFit fit = label.fit();
    const engine::Selectable* control = ControlBeside(label);
    // A label that both overflows and runs under a control counts as one failure, with both
    // reasons in its entry.
    if (fit.fits && control == nullptr) {
        return;
    }
    ++failures_;
    report_ << language_ << "\t" << scene_ << "\t" << path << "\t\"" << OnOneLine(label.text())
            << "\"\tneeds " << Size(fit.needed) << ", has " << Size(fit.available)
            << (fit.wordBroken ? ", word broken" : "")
            << (control != nullptr ? ", runs into " + PathOf(control->gameObject()) : "") << "\n";
}

std::string TextCheck::WidestShippedName() const {
    std::vector<std::string> names;
    for (const auto& records : {HumanProfiles(), BotProfiles()}) {
        for (const game::PlayerParameters* record : records) {
            names.push_back(game::Localisation::GetString(record->ProfileName));
        }
    }
    for (const char* numbered : {"Player 1", "Player 2", "Player 3", "Player 4"}) {
        names.push_back(game::Localisation::GetString(numbered));
    }
    std::string widest;
    // Starting below zero lets even a zero-width first name be taken, and the strict comparison
    // keeps the earlier of equals: widths 180, 210, 210 give the second name.
    float widestWidth = -1.0f;
    for (const std::string& name : names) {
        float width = engine::MeasureWidth(name, font::kBody);
        if (width > widestWidth) {
            widest = name;
            widestWidth = width;
        }
    }
    return widest;
}

}  // namespace content
