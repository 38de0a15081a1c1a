#pragma once

#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "content/profiles/Seating.h"

// The seats of --seats (already checked by the command line) as seat kinds.
std::vector<content::SeatKind> SeatKindsOf(const std::vector<std::string>& seats);

// Seats the next match as --seats asks.
void ApplySeatOption(const LaunchOptions& options);
