#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/canvas/LabelBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/presentation/ValueAndPlaceholder.h"

namespace game {

// The commentary stripe. A comment is a template, which is also its localisation key, plus the
// values for its placeholders, filled in after translation. It stays for a display time counted
// in fixed steps, so it does not run down while play is frozen: a call scheduled that many fixed
// steps ahead hides it, and `Counter` reads the full count once it is hidden. A comment shown while
// that call is pending moves its end later; the call, once due, waits the steps still left. Keep
// this component off the stripe's own object: hiding the stripe must not stop the count. While the
// player has switched the commentary off, no comment shows.
class Comments : public engine::Component {
  public:
    engine::Ref<engine::GameObject> StripeWithComments;
    engine::Ref<engine::LabelBase> TextOfComments;
    float DurationOfShowingTheCommentInSeconds = 3.0f;
    int32_t DurationOfShowingTheCommentInFixedDeltaTimes = 0;
    int32_t Counter = 0;
    bool IsCommentShowedNow = false;

    void Awake() override;

    // Replaces any comment on screen and starts its time again.
    void ShowComment(const std::string& comment, CommentValues ValuesAndTemplates);
    // The values written in the call: no list is made for them.
    void ShowComment(const std::string& comment,
                     std::initializer_list<ValueAndPlaceholder> ValuesAndTemplates) {
        ShowComment(comment, CommentValues(ValuesAndTemplates.begin(), ValuesAndTemplates.size()));
    }
    // A comment without values is shown as written, without a lookup.
    void ShowComment(const std::string& comment);
    std::string LocaliseComment(const std::string& comment, CommentValues ValuesAndTemplates) const;
    void HideComment();
    // Hides the comment on screen and stops its time.
    void StopShowing();
    // The player's stored choice; on until chosen otherwise.
    static bool IsCommentaryOn();

  private:
    void Show(std::string text);
    // Hides the comment `steps` fixed steps from now (at least the next) unless a later comment
    // moves that on.
    void HideAfterFixedSteps(int steps);
    void EndOfShowingIsDue();
    void TimeIsUp();

    // The fixed step in which the comment on screen goes; a call is pending for it while
    // `endIsScheduled_`.
    uint64_t endsInFixedStep_ = 0;
    bool endIsScheduled_ = false;
};

}  // namespace game
