/*
 * Writes a rank and a name into two labels, leaving out whichever label is unset.
 */
#include "game/presentation/PlayerRankLabel.h"

namespace game {

void PlayerRankLabel::SetRank(int32_t rank) {
    if (rankLabel) {
        // Rank 2 reads "2 nd"; rank 5 has no suffix and reads "5" with the blank still after it.
        rankLabel->SetText(std::to_string(rank) + " " + GetRankPostFix(rank));
    }
}

void PlayerRankLabel::SetName(const std::string& name) {
    if (nameLabel) {
        nameLabel->SetText(name);
    }
}

void PlayerRankLabel::SetNameLabelColor(engine::Color color) {
    if (nameLabel) {
        nameLabel->color = color;
    }
}

std::string PlayerRankLabel::GetRankPostFix(int32_t rank) {
    switch (rank) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        case 4:
            return "th";
        // The suffix is matched on the whole number, not its last digit, so 21 gets none.
        default:
            return "";
    }
}

}  // namespace game
