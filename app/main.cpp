#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/scenes/DemoScene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {
void PrintHelp() {
    std::puts(
        "Usage: homeward [options]\n"
        "  --seed S     fix the random seed\n"
        "  --version    print the version and exit\n"
        "  --help       print this help and exit");
}

bool ParseSeed(std::string_view text, unsigned long long& seed) {
    char* end = nullptr;
    std::string copy(text);
    seed = std::strtoull(copy.c_str(), &end, 10);
    return !copy.empty() && end != nullptr && *end == '\0';
}
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--help") {
            PrintHelp();
            return 0;
        }
        if (argument == "--version") {
            std::printf("homeward %s\n", HOMEWARD_VERSION);
            return 0;
        }
        if (argument == "--seed" && i + 1 < argc) {
            unsigned long long seed = 0;
            if (!ParseSeed(argv[++i], seed)) {
                std::fprintf(stderr, "homeward: --seed takes a whole number, not '%s'\n", argv[i]);
                return 2;
            }
            engine::Random::SetSeed(seed);
            continue;
        }
        std::fprintf(stderr, "homeward: unknown option '%s' (try --help)\n", argv[i]);
        return 2;
    }

    auto& world = engine::World::Instance();
    world.scenes().AddToBuildList("Demo", BuildDemoScene);
    world.scenes().RequestLoad(0, engine::LoadSceneMode::Single);
    engine::HeadlessBackend backend;
    backend.RunUntil([&] { return world.quitRequested(); }, 60.0);
    return 0;
}
