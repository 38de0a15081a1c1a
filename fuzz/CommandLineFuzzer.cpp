// The program's command line: each input line is one argument.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> arguments;
    // A blank line becomes an empty argument, while a final line break adds none: "a\n\nb\n" gives
    // "a", "" and "b".
    for (std::string argument; std::getline(input, argument);) {
        arguments.push_back(argument);
    }
    CommandLine::Parsed parsed = CommandLine::Parse(arguments);
    // Refusing the arguments is a valid outcome; the ranges below are promised for accepted ones
    // only.
    if (!parsed.ok()) {
        return 0;
    }
    const LaunchOptions& options = parsed.options;
    if (options.at) {
        FUZZ_CHECK(std::isfinite(*options.at) && *options.at >= 0.0 && *options.at <= 3600.0);
    }
    if (options.simulate) {
        FUZZ_CHECK(*options.simulate >= 1);
    }
    // The two sizes come as a pair, which lets the next check read the height after testing the
    // width alone.
    FUZZ_CHECK(options.width.has_value() == options.height.has_value());
    if (options.width) {
        FUZZ_CHECK(*options.width >= 1 && *options.height >= 1);
    }
    return 0;
}
