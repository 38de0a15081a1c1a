#pragma once

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

// Reads the program's arguments into LaunchOptions, checking each value and the combinations.
// Options take their value as the next argument or after '=' (--seed 7, --seed=7).
class CommandLine {
  public:
    struct Parsed {
        LaunchOptions options;
        std::string error;  // empty when the arguments are good
        bool ok() const { return error.empty(); }
    };

    // The arguments after the program's name.
    static Parsed Parse(const std::vector<std::string>& arguments);
    static Parsed Parse(int argc, char** argv);
    static std::string HelpText();
};
