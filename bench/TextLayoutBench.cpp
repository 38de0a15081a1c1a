/*
 * Measures text layout in two ways: breaking a paragraph into lines directly, and giving a label a
 * huge text. The paragraph is either one long run of letters or repeated words, so breaking is
 * timed both without and with spaces to break at.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/text/TextLayout.h"

namespace {
constexpr int kFontSize = 36;
constexpr float kWidth = 600.0f;

std::string Unbroken(long codePoints) {
    return std::string(static_cast<size_t>(codePoints), 'x');
}

// Whole words are added until the length is reached, then the surplus is cut: for 1024, 114 words
// of 9 characters give 1026, and the last two go. The text is ASCII, so bytes and code points are
// the same count.
std::string Words(long codePoints) {
    std::string text;
    while (static_cast<long>(text.size()) < codePoints) {
        text += "Homeward ";
    }
    text.resize(static_cast<size_t>(codePoints));
    return text;
}

// Breaking one paragraph into lines of a label's width: the cost must follow the length.
void BreakText(benchmark::State& state, std::string (*make)(long codePoints)) {
    std::string text = make(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::BreakLines(text, kFontSize, kWidth, true));
    }
    // Gives the library the length that Complexity() fits the measured times against.
    state.SetComplexityN(state.range(0));
    state.SetLabel("code points: " + std::to_string(state.range(0)));
}

// A label given a huge unbroken text lays out only its bounded beginning.
void LayOutHugeLabel(benchmark::State& state) {
    engine::World::Reset();
    engine::Logger::Instance().SetStderrEnabled(false);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* label = engine::GameObject::Create("Label", canvas)->AddComponent<engine::Label>();
    label->fontSize = kFontSize;
    label->transform().SetSizeDelta({kWidth, 400.0f});
    std::string text = Unbroken(state.range(0));
    long round = 0;
    // The last character goes b, a, b and so on; the text starts out all x, so the first round is
    // a change too.
    for (auto _ : state) {
        // A changed text each round, so nothing is left from the round before.
        text.back() = ++round % 2 == 0 ? 'a' : 'b';
        label->SetText(text);
        benchmark::DoNotOptimize(label->lines().size());
    }
    state.SetLabel("bytes: " + std::to_string(state.range(0)));
    engine::World::Reset();
}
}  // namespace

// Runs at 1024, 4096, 16384 and 65536 code points, enough spread to show growth faster than the
// length.
BENCHMARK_CAPTURE(BreakText, unbroken, Unbroken)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_CAPTURE(BreakText, words, Words)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(LayOutHugeLabel)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);
