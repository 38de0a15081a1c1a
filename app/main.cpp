/*
 * Parses the command line and hands over to one kind of run, whose result becomes the exit code.
 * Bad arguments, help and version end the program before any run object is made.
 */
#include <cstdio>

#include "app/CommandLine.h"
#include "app/Launcher.h"
#include "app/MatchSimulation.h"
#include "app/TextCheckRun.h"
#include "engine/backends/sdl/FontMeasurer.h"

int main(int argc, char** argv) {
    // Every run measures text with the interface fonts, headless ones too.
    engine::TextMeasurer::Use(&engine::FontMeasurer::Instance());
    CommandLine::Parsed parsed = CommandLine::Parse(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "homeward: %s\n", parsed.error.c_str());
        return Launcher::kExitBadArguments;
    }
    if (parsed.options.help) {
        std::fputs(CommandLine::HelpText().c_str(), stdout);
        return Launcher::kExitDone;
    }
    if (parsed.options.version) {
        std::printf("homeward %s\n", HOMEWARD_VERSION);
        return Launcher::kExitDone;
    }
    // The order decides when several modes are set: the text check comes before the simulation,
    // and the launcher takes what is left.
    if (parsed.options.checkTexts) {
        return TextCheckRun(parsed.options).Run();
    }
    if (parsed.options.simulate) {
        return MatchSimulation(parsed.options).Run();
    }
    return Launcher(parsed.options).Run();
}
