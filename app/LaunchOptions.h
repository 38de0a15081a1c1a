#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the command line asked for. Everything not given stays empty (or false).
struct LaunchOptions {
    std::optional<std::string> scene;  // --scene NAME: start there instead of the first scene
    std::vector<std::string> seats;    // --seats human,bot,…: 2 to 4 seats, in seat order
    std::optional<int> simulate;       // --simulate N: N bot matches without a window
    std::optional<uint64_t> seed;      // --seed S
    bool json = false;                 // --json: the simulation's report as JSON
    std::optional<std::filesystem::path> trace;       // --trace FILE
    std::optional<std::filesystem::path> script;      // --script FILE
    std::optional<std::filesystem::path> screenshot;  // --screenshot FILE
    std::optional<double> at;                         // --at SECONDS
    std::optional<std::filesystem::path> settings;    // --settings FILE
    std::optional<std::string> language;              // --lang NAME
    bool headless = false;                            // --headless
    std::optional<long> monkey;                       // --monkey N: random input events
    bool checkTexts = false;                          // --check-texts
    std::optional<int> width;                         // --size WIDTHxHEIGHT
    std::optional<int> height;
    bool help = false;     // --help
    bool version = false;  // --version
};
