#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/canvas/LabelBase.h"
#include "game/localisation/DeviceLanguage.h"

namespace content {

// A translator's check: opens every scene of the build list in each language on the headless
// backend, shows every screen and pop-up at once, puts the widest shipped player name into every
// name label, fills each commentary template with it, and lays out every label with the label
// layout that drawing uses. Reports one line per label whose text does not fit its rectangle, had
// a word broken inside, or whose rectangle runs under a control beside it (language, scene,
// object path, text, needed and available size, what went wrong), then a summary line. The
// world's build list must hold the scenes.
class TextCheck {
  public:
    TextCheck(std::vector<game::DeviceLanguage> languages, std::ostream& report);

    // True when every label of every language fits.
    bool Run();

    int labelsChecked() const { return labelsChecked_; }
    int failures() const { return failures_; }

  private:
    void CheckLanguage(game::DeviceLanguage language);
    void CheckScene(int buildIndex);
    void OpenEverything();
    void ShowBonusLabel();
    void FillNameLabels();
    void CheckLoadedLabels();
    void CheckCommentary();
    void CheckLabel(const engine::LabelBase& label, const std::string& path);
    std::string WidestShippedName() const;

    std::vector<game::DeviceLanguage> languages_;
    std::ostream& report_;
    engine::HeadlessBackend backend_;
    std::string language_;
    std::string scene_;
    std::string widestName_;
    int labelsChecked_ = 0;
    int failures_ = 0;
};

}  // namespace content
