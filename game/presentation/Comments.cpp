#include "game/presentation/Comments.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/audio/StoredSwitch.h"
#include "game/localisation/Localisation.h"
#include "game/presentation/SavingSetingsOfComments.h"

namespace game {

namespace {
// The name of the call that hides the comment, scheduled about every three seconds of a match:
// short enough to be copied without an allocation.
const std::string kTimeIsUp = "comment ends";

uint64_t FixedStepNow() {
    return engine::World::Instance().time().fixedStep;
}

// Replaces every occurrence, left to right, and goes on after the inserted value, so a value
// holding its own placeholder cannot loop. An empty placeholder matches nothing.
void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    if (placeholder.empty()) {
        return;
    }
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}
}  // namespace

void Comments::Awake() {
    // The cast drops a part step: 1 second at 0.3 seconds a step gives 3 steps.
    DurationOfShowingTheCommentInFixedDeltaTimes =
        static_cast<int32_t>(DurationOfShowingTheCommentInSeconds / engine::Time::fixedDeltaTime());
}

void Comments::TimeIsUp() {
    // At least 1, so that a finished comment differs from the 0 that Show sets.
    Counter = std::max(DurationOfShowingTheCommentInFixedDeltaTimes, 1);
    HideComment();
    IsCommentShowedNow = false;
}

void Comments::ShowComment(const std::string& comment, CommentValues ValuesAndTemplates) {
    Show(LocaliseComment(comment, ValuesAndTemplates));
}

void Comments::ShowComment(const std::string& comment) {
    Show(comment);
}

std::string Comments::LocaliseComment(const std::string& comment,
                                      CommentValues ValuesAndTemplates) const {
    std::string text = Localisation::GetString(comment, &gameObject());
    for (const auto& pair : ValuesAndTemplates) {
        ReplaceAll(text, pair.placeholder, pair.value);
    }
    return text;
}

void Comments::HideComment() {
    if (StripeWithComments) {
        StripeWithComments->SetActive(false);
    }
}

void Comments::StopShowing() {
    CancelInvoke(kTimeIsUp);
    // Must be cleared along with the cancelled call. If it stayed set, the next comment would
    // schedule nothing and never be hidden.
    endIsScheduled_ = false;
    HideComment();
    IsCommentShowedNow = false;
}

bool Comments::IsCommentaryOn() {
    static const StoredSwitch commentary(SavingSetingsOfComments::kSettingsKey,
                                         StoredSwitch::Convention::OneIsOn);
    return commentary.IsOn(true);
}

void Comments::Show(std::string text) {
    // With the commentary off, a new comment is dropped and one still on screen is removed as
    // well.
    if (!IsCommentaryOn()) {
        StopShowing();
        return;
    }
    Counter = 0;
    if (StripeWithComments) {
        StripeWithComments->SetActive(true);
    }
    if (TextOfComments) {
        TextOfComments->SetText(std::move(text));
    }
    IsCommentShowedNow = true;
    HideAfterFixedSteps(DurationOfShowingTheCommentInFixedDeltaTimes);
}

// Comments come about once a second and stay for three: rather than cancel and schedule a call
// for each, the pending call is kept and the end moved on.
void Comments::HideAfterFixedSteps(int steps) {
    endsInFixedStep_ = FixedStepNow() + static_cast<uint64_t>(std::max(steps, 1));
    if (!endIsScheduled_) {
        endIsScheduled_ = true;
        InvokeAfterFixedSteps([this] { EndOfShowingIsDue(); },
                              static_cast<int>(endsInFixedStep_ - FixedStepNow()), kTimeIsUp);
    }
}

void Comments::EndOfShowingIsDue() {
    // Cleared before anything else, because HideAfterFixedSteps schedules a new call only while
    // none is marked as pending.
    endIsScheduled_ = false;
    uint64_t now = FixedStepNow();
    // The end may have moved since the call was scheduled. With 150 steps, a comment at step 100
    // schedules a call for 250; another at step 150 moves the end to 300, so the call at 250 finds
    // 50 steps left and waits for those.
    if (now < endsInFixedStep_) {
        HideAfterFixedSteps(static_cast<int>(endsInFixedStep_ - now));
        return;
    }
    TimeIsUp();
}

}  // namespace game
