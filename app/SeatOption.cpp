/*
 * Seats the next match from the command line's seat names, and leaves the seating untouched when
 * none were given.
 */
#include "app/SeatOption.h"

std::vector<content::SeatKind> SeatKindsOf(const std::vector<std::string>& seats) {
    std::vector<content::SeatKind> kinds;
    for (const std::string& seat : seats) {
        // An unknown name becomes Bot, so later seats keep their positions.
        kinds.push_back(content::SeatKindNamed(seat).value_or(content::SeatKind::Bot));
    }
    return kinds;
}

void ApplySeatOption(const LaunchOptions& options) {
    if (!options.seats.empty()) {
        content::SeatTheMatch(SeatKindsOf(options.seats));
    }
}
