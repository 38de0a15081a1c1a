// Rich-text markup as players type it into names: the labels' tag parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/canvas/RichText.h"
#include "engine/text/Utf8.h"

namespace {

// The runs must cover the plain text from end to end, in order, with no gap, overlap or empty run,
// counted in code points: a text of 5 fits runs of start 0, length 3 and start 3, length 2.
void CheckRuns(const engine::RichText& rich, const std::string& markedUp) {
    size_t length = engine::CodePointCount(rich.plain);
    size_t covered = 0;
    for (const engine::StyleRun& run : rich.runs) {
        FUZZ_CHECK(run.start == covered);
        FUZZ_CHECK(run.length > 0);
        covered += run.length;
    }
    FUZZ_CHECK(covered == length);
    // One source position for each plain code point and one for the end, so an empty input must
    // give the single entry 0.
    FUZZ_CHECK(rich.sourceIndex.size() == length + 1);
    for (size_t i = 1; i < rich.sourceIndex.size(); ++i) {
        FUZZ_CHECK(rich.sourceIndex[i - 1] < rich.sourceIndex[i]);
    }
    FUZZ_CHECK(rich.sourceIndex.back() == engine::CodePointCount(markedUp));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string markedUp(reinterpret_cast<const char*>(data), size);
    CheckRuns(engine::RichText::Parse(markedUp), markedUp);
    return 0;
}
