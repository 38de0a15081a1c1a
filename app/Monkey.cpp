/*
 * Feeds the game random input events and records the errors logged and the scenes reached. Each
 * event is one roll that sends input, asks for a scene or just waits, followed by one or more
 * frames for the game to react; the errors logged meanwhile are then added to the figures. The
 * random choices all come from one generator in the object, so adding or moving a draw changes the
 * events after it.
 */
#include "app/Monkey.h"

#include <array>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace {
constexpr size_t kDistinctProblemsKept = 10;
constexpr uint64_t kLongestWaitFrames = 120;

// The array size is fixed at 10: with fewer texts the rest would be null pointers, from which
// TypeSomething cannot build a string.
const std::array<const char*, 10> kTexts{
    "Ada",
    "",
    "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7",  // Arabic
    "\xF0\x9F\x8E\xB2\xF0\x9F\x8F\xA0",          // emoji
    "<b>bold</b><color=red>",
    "{0}{next_player_color}",
    "a very long name that goes on and on and on and on and on and on and on and on",
    "\t\r\n\x01",
    "\xC3\x28",  // broken UTF-8
    "Ωmega \xD0\x96",
};
}  // namespace

Monkey::Figures Monkey::Run(engine::HeadlessBackend& backend, long events) {
    Figures figures;
    auto& logger = engine::Logger::Instance();
    // Drops entries from before the run, so that start-up errors are not counted.
    logger.ClearCapture();
    logger.StartCapture();
    double start = backend.now();
    auto& world = engine::World::Instance();
    while (figures.events < events && !world.quitRequested()) {
        PlayOne(backend, figures);
        ++figures.events;
        for (engine::Scene* scene : world.scenes().LoadedScenes()) {
            if (scene->name() != engine::SceneManager::kSurvivorSceneName) {
                figures.scenes.insert(scene->name());
            }
        }
        CountLogged(figures);
    }
    figures.quit = world.quitRequested();
    figures.gameSeconds = backend.now() - start;
    return figures;
}

void Monkey::PlayOne(engine::HeadlessBackend& backend, Figures& figures) {
    // The roll runs from 0 to 99, so the width of each band is its share in percent: 30 for an
    // element tap, 20 for a tap anywhere, 1 for a scene jump. From 84 up nothing is sent and 1 to
    // 120 frames pass; the other events get one frame each.
    uint64_t roll = Below(100);
    uint64_t frames = 1;
    if (roll < 30) {
        TapAnInteractiveElement();
    } else if (roll < 50) {
        engine::Input::Tap({Coordinate(engine::Canvas::kReferenceWidth),
                            Coordinate(engine::Canvas::kReferenceHeight)});
    } else if (roll < 58) {
        // Press and release fall on separately drawn points with no frame between them. The braces
        // fix the order of the draws, x before y.
        engine::Input::PointerDown({Coordinate(engine::Canvas::kReferenceWidth),
                                    Coordinate(engine::Canvas::kReferenceHeight)});
        engine::Input::PointerUp({Coordinate(engine::Canvas::kReferenceWidth),
                                  Coordinate(engine::Canvas::kReferenceHeight)});
    } else if (roll < 64) {
        engine::Input::BackKey();
    } else if (roll < 74) {
        TypeSomething();
    } else if (roll < 78) {
        engine::Input::Key(Below(2) == 0 ? engine::KeyCode::Backspace : engine::KeyCode::Return);
    } else if (roll < 83) {
        focused_ = !focused_;
        engine::Input::FocusChange(focused_);
    } else if (roll < 84) {
        JumpToAScene();
    } else {
        frames = 1 + Below(kLongestWaitFrames);
    }
    for (uint64_t i = 0; i < frames && !engine::World::Instance().quitRequested(); ++i) {
        backend.Frame();
        ++figures.frames;
    }
}

void Monkey::TapAnInteractiveElement() {
    std::vector<engine::Selectable*> selectables;
    for (engine::Selectable* selectable :
         engine::World::Instance().FindObjectsOfType<engine::Selectable>()) {
        if (!IsSpared(selectable->gameObject())) {
            selectables.push_back(selectable);
        }
    }
    if (!selectables.empty()) {
        engine::Input::TapObject(selectables[Below(selectables.size())]->gameObject());
    }
}

// Looks at the object and all its ancestors, so a button anywhere under QuitPanel is spared too.
// Taps at random points do not ask here and can still hit one.
bool Monkey::IsSpared(const engine::GameObject& object) const {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (spared_.count(at->name()) != 0) {
            return true;
        }
    }
    return false;
}

void Monkey::TypeSomething() {
    std::string text = kTexts[Below(kTexts.size())];
    // Doubles the text 0, 1 or 2 times, giving 1, 2 or 4 copies: "Ada" can grow to 12 characters.
    for (uint64_t repeat = Below(3); repeat > 0; --repeat) {
        text += text;
    }
    engine::Input::TypeText(text);
}

void Monkey::JumpToAScene() {
    auto& scenes = engine::World::Instance().scenes();
    int index = static_cast<int>(Below(scenes.buildCount()));
    // The tutorial is only ever shown on top of another scene.
    bool onTop = scenes.BuildName(index) == "Tutorial";
    scenes.RequestLoad(index,
                       onTop ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

// Counts every error but keeps only the first 10 distinct texts; a text already kept goes on
// counting. With 12 different errors, errors is 12 and problems has 10 entries.
void Monkey::CountLogged(Figures& figures) const {
    auto& logger = engine::Logger::Instance();
    for (const engine::LogEntry& entry : logger.Captured()) {
        if (entry.level != engine::LogLevel::Error) {
            continue;
        }
        ++figures.errors;
        auto known = figures.problems.find(entry.text);
        if (known != figures.problems.end()) {
            ++known->second;
        } else if (figures.problems.size() < kDistinctProblemsKept) {
            figures.problems.emplace(entry.text, 1);
        }
    }
    // Run calls this after each event, so without clearing, old entries would be counted again.
    logger.ClearCapture();
}

// Gives whole units with both edges included: 0 to 1080 for an extent of 1080.
float Monkey::Coordinate(float extent) {
    return static_cast<float>(Below(static_cast<uint64_t>(extent) + 1));
}

// Gives 0 to bound - 1. A bound of 0 gives 0 without a draw, since a remainder by zero is
// undefined.
uint64_t Monkey::Below(uint64_t bound) {
    return bound == 0 ? 0 : Next() % bound;
}

// splitmix64: small, fast and the same on every platform.
uint64_t Monkey::Next() {
    // The sum and the products may overflow; unsigned arithmetic wraps, and the generator relies
    // on that.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
