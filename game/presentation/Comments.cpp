#include "game/presentation/Comments.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/audio/StoredSwitch.h"
#include "game/localisation/Localisation.h"
#include "game/presentation/SavingSetingsOfComments.h"

namespace game {

namespace {
const char* const kTimeIsUp = "the comment's time is up";

// Replaces every occurrence, left to right, and goes on after the inserted value, so a value
// holding its own placeholder cannot loop. An empty placeholder matches nothing.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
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
    DurationOfShowingTheCommentInFixedDeltaTimes =
        static_cast<int32_t>(DurationOfShowingTheCommentInSeconds / engine::Time::fixedDeltaTime());
}

void Comments::TimeIsUp() {
    Counter = std::max(DurationOfShowingTheCommentInFixedDeltaTimes, 1);
    HideComment();
    IsCommentShowedNow = false;
}

void Comments::ShowComment(const std::string& comment, const CommentPairs& ValuesAndTemplates) {
    Show(LocaliseComment(comment, ValuesAndTemplates));
}

void Comments::ShowComment(const std::string& comment) {
    Show(comment);
}

std::string Comments::LocaliseComment(const std::string& comment,
                                      const CommentPairs& ValuesAndTemplates) const {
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
    HideComment();
    IsCommentShowedNow = false;
}

bool Comments::IsCommentaryOn() {
    return StoredSwitch(SavingSetingsOfComments::kSettingsKey, StoredSwitch::Convention::OneIsOn)
        .IsOn(true);
}

void Comments::Show(const std::string& text) {
    if (!IsCommentaryOn()) {
        StopShowing();
        return;
    }
    Counter = 0;
    if (StripeWithComments) {
        StripeWithComments->SetActive(true);
    }
    if (TextOfComments) {
        TextOfComments->SetText(text);
    }
    IsCommentShowedNow = true;
    CancelInvoke(kTimeIsUp);
    InvokeAfterFixedSteps([this] { TimeIsUp(); }, DurationOfShowingTheCommentInFixedDeltaTimes,
                          kTimeIsUp);
}

}  // namespace game
