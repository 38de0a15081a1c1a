/*
 * Drives the offscreen game with small text scripts of player actions, and checks both how scripts
 * are read and how they run. Script::Parse turns the text into commands or throws a ScriptError
 * with the line at fault; ScriptRunner then carries the commands out on the backend, whose fake
 * clock moves on as frames run. What happened is read from the captured log, the clock, the
 * objects or a written picture. The parsing tests use no fixture, as reading a script needs no
 * window.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/backends/sdl/Script.h"
#include "engine/backends/sdl/ScriptError.h"
#include "engine/backends/sdl/ScriptRunner.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::Script;
using engine::ScriptError;
using engine::Vec2;

namespace {

// A script that must fail: at which line, saying what.
struct FailingScript {
    std::string script;
    // Counted from 1, with empty lines and comments included.
    int line;
    // Only a part of the message; the check searches for it.
    std::string problem;
};

// Takes the action as a parameter, so that the same checks serve scripts that fail while being
// parsed and those that fail while running.
template <class Attempt>
void ExpectEachFails(const std::vector<FailingScript>& cases, Attempt&& attempt) {
    for (const FailingScript& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            attempt(c.script);
            ADD_FAILURE() << "the script went through";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line(), c.line);
            EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(":" + std::to_string(c.line) + ": "),
                      std::string::npos)
                << error.what();
        }
    }
}

// Shows a hidden object after a second of game time.
class ShowLater : public engine::Component {
  public:
    engine::Ref<engine::GameObject> target;
    // The second counts from this component's start, and the script has to keep frames running for
    // the routine to go on.
    void Start() override { StartCoroutine(Reveal()); }

  private:
    engine::Routine Reveal() {
        co_await engine::Seconds{1.0f};
        target->SetActive(true);
    }
};

// Logs each frame in which the back key went down.
class BackKeyWatcher : public engine::Component {
  public:
    void Update() override {
        // True just in the frame of the press, so the number of log lines is the number of
        // presses.
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
            engine::Log("back key pressed");
        }
    }
};

class ScriptRunnerTest : public testing_support::OffscreenFixture {
  protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // Every test begins with this button, covering x 390 to 690 and y 525 to 675. Its log line
        // is how the tests count clicks.
        AddButton("Button", {540, 600}, [] { engine::Log("clicked Button"); });
    }
    void AddButton(const std::string& name, Vec2 center, std::function<void()> onClick) {
        auto* object = Picture(name, center, {300, 150}, "white", {1, 0.5f, 0});
        object->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    }
    // The whole text is parsed before the first command runs, so a line that cannot be read leaves
    // the game untouched. Each call makes a new runner, but the backend, its clock and the
    // captured log carry on from one call to the next.
    void Run(const std::string& text) {
        engine::ScriptRunner(backend()).Run(Script::Parse(text, "test.script"));
    }
    // The error the script ends with; fails the test if it runs through.
    ScriptError RunFailing(const std::string& text) {
        try {
            Run(text);
        } catch (const ScriptError& error) {
            return error;
        }
        ADD_FAILURE() << "the script ran through:\n" << text;
        return ScriptError("test.script", 0, "none");
    }
};

TEST_F(ScriptRunnerTest, TapOnAButtonByNameOrPointRaisesItsClick) {
    Run("tap Button\nexpect-log clicked Button\n");
    EXPECT_EQ(LogCount("clicked Button"), 1u);
    Run("tap 540 600\n");
    EXPECT_EQ(LogCount("clicked Button"), 2u);
    // The count rises by one for two taps: the point (100, 100) lies outside the button, and the
    // quoted name finds the same object as the bare one.
    Run("tap 100 100\ntap \"Button\"\n");  // beside the button, then quoted name
    EXPECT_EQ(LogCount("clicked Button"), 3u);
}

TEST_F(ScriptRunnerTest, WaitsRunFramesOnTheFakeClockWithoutSleeping) {
    Run("wait 2\n");
    EXPECT_NEAR(backend().now(), 2.0, 1e-6);
    EXPECT_NEAR(engine::Time::time(), 2.0, 1e-6);
    Run("wait 0.25\nwait 0\n");
    // The clock goes on from the first run: 2 + 0.25 + 0 = 2.25. A wait of zero is accepted.
    EXPECT_NEAR(backend().now(), 2.25, 0.01);
}

TEST_F(ScriptRunnerTest, WaitUntilReturnsOnceTheObjectIsActive) {
    auto* later = Picture("Later", {540, 1200}, {100, 100});
    later->SetActive(false);
    // The component sits on the canvas and not on the hidden object it is to show.
    Canvas()->AddComponent<ShowLater>()->target = later;
    Run("wait-until Later\n");
    EXPECT_TRUE(later->activeInHierarchy());
    // The wait ends soon after the object appears at one second, long before the time limit.
    EXPECT_NEAR(backend().now(), 1.0, 0.05);
}

TEST_F(ScriptRunnerTest, TypeAndKeysEditTheTappedInputField) {
    auto* object = Picture("Field", {540, 1400}, {600, 120}, "white");
    auto* text = engine::GameObject::Create("Text", object);
    text->transform().Stretch();
    auto* field = object->AddComponent<engine::InputField>();
    field->textComponent = text->AddComponent<engine::Label>();
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& value) { ended = value; });
    // The tap gives the field the focus that typing needs. Backspace then takes the final d, and
    // return ends the edit, which raises onEndEdit with the finished text.
    Run("tap Field\ntype héllo wörld\nkey backspace\nkey return\n");
    EXPECT_EQ(field->text(), "héllo wörl");
    EXPECT_EQ(ended, "héllo wörl");
}

TEST_F(ScriptRunnerTest, BackIsTheBackKey) {
    Canvas()->AddComponent<BackKeyWatcher>();
    // Both presses come before both checks. Each expect-log uses up one match, so the second
    // passes only because there are two log lines.
    Run("back\nkey escape\nexpect-log back key pressed\nexpect-log back key pressed\n");
    EXPECT_EQ(LogCount("back key pressed"), 2u);
}

TEST_F(ScriptRunnerTest, ScreenshotCommandWritesTheFrameAsPng) {
    auto file = testing_support::TemporaryPath("script-shot.png");
    Run("wait 0.1\nscreenshot " + file.string() + "\n");
    engine::SurfacePtr written(IMG_Load(file.c_str()));
    // IMG_Load returns null when the file is missing or is no picture, and the lines below read
    // through the pointer.
    ASSERT_TRUE(written) << IMG_GetError();
    EXPECT_EQ(written->w, kWidth);
    EXPECT_EQ(written->h, kHeight);
    // In this format the bytes lie in the order red, green, blue, alpha on any machine, so the
    // first three can be read directly.
    engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(written.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The orange button's centre: canvas (540, 600) is window pixel (270, 660).
    const auto* pixel = static_cast<const Uint8*>(rgba->pixels) + 660 * rgba->pitch + 270 * 4;
    EXPECT_TRUE(Near({pixel[0], pixel[1], pixel[2]}, {255, 128, 0}));
    std::filesystem::remove(file);
}

TEST_F(ScriptRunnerTest, QuitEndsTheRunAndTheCommandsAfterItAreNotRun) {
    // Quitting by command ends the run without an error, although a tap follows. When a button
    // quits the game instead, the next command fails, as the last case of
    // FailingCommandsNameTheirLine shows.
    Run("quit\ntap Button\n");
    EXPECT_TRUE(engine::World::Instance().quitRequested());
    EXPECT_EQ(LogCount("clicked Button"), 0u);
}

TEST_F(ScriptRunnerTest, ExpectLogLooksAfterThePreviousMatchOnly) {
    engine::Log("logged before the run");
    // The search begins with the run itself, so a line logged earlier does not count.
    EXPECT_EQ(RunFailing("expect-log logged before the run\n").line(), 1);
    Run("tap Button\ntap Button\nexpect-log clicked\nexpect-log clicked\n");
    EXPECT_EQ(RunFailing("tap Button\nexpect-log clicked\nexpect-log clicked\n").line(), 3);
}

TEST_F(ScriptRunnerTest, FailingCommandsNameTheirLine) {
    AddButton("Quitter", {540, 1500}, [] { engine::World::Instance().Quit(); });
    // The cases share one game and run in order. The limit of 0.5 s set in the second script does
    // not carry over: the third waits the usual 10 s, on the fake clock.
    ExpectEachFails(
        {
            {"wait 0.1\ntap Missing\n", 2, "no active object named 'Missing'"},
            {"# waiting\n\ntimeout 0.5\nwait-until Never\n", 4,
             "'Never' did not become active within 0.5 s"},
            {"wait-until Nothing\n", 1, "'Nothing' did not become active within 10 s"},
            {"tap Button\nexpect-log nothing like this\n", 2, "contains 'nothing like this'"},
            {"screenshot /no/such/folder/shot.png\n", 1, "Cannot write the screenshot"},
            // Last: the game stays quit.
            {"tap Quitter\ntap Button\n", 2, "the game has quit before this line"},
        },
        [&](const std::string& script) { Run(script); });
}

TEST(ScriptParseTest, BadLinesAreRefusedWithTheirLineBeforeAnythingRuns) {
    // The seconds cover several kinds of bad number: 1e999 is too large for a double, 1e10 and
    // 1e300 fit but exceed the limit, 3600.5 is just past it, and nan compares false with both
    // limits, so a plain range check could miss it. Spaces alone are no text, and commands are
    // case sensitive.
    ExpectEachFails(
        {
            {"jump 1 2\n", 1, "unknown command 'jump'"},
            {"tap A\n\n# comment\nwait soon\n", 4, "'wait' needs a number of seconds"},
            {"wait -1\n", 1, "'wait' needs a number of seconds from 0 to 3600, not '-1'"},
            {"wait 1e999\n", 1, "'wait' needs a number of seconds"},
            {"wait 1e10\n", 1, "'wait' needs a number of seconds from 0 to 3600, not '1e10'"},
            {"wait 1e300\n", 1, "'wait' needs a number of seconds from 0 to 3600"},
            {"wait 3600.5\n", 1, "'wait' needs a number of seconds from 0 to 3600"},
            {"timeout 1e300\nwait-until Never\n", 1, "'timeout' needs a number of seconds"},
            {"wait nan\n", 1, "'wait' needs a number of seconds"},
            {"back now\n", 1, "'back' takes nothing after it"},
            {"quit please\n", 1, "'quit' takes nothing after it"},
            {"tap\n", 1, "'tap' needs a text"},
            {"type\n", 1, "'type' needs a text"},
            {"key space\n", 1, "'key' needs backspace, return or escape, not 'space'"},
            {"screenshot   \n", 1, "'screenshot' needs a text"},
            {"timeout x\n", 1, "'timeout' needs a number"},
            {"Tap Button\n", 1, "unknown command 'Tap'"},
        },
        [](const std::string& script) { Script::Parse(script, "bad.script"); });
}

TEST(ScriptParseTest, CommandsAndTheirArgumentsAreRead) {
    using Kind = engine::ScriptCommand::Kind;
    Script script = Script::Parse(
        "  tap 10 20.5\r\ntap Track 0\ntap \"12 34\"\nback\nkey return\ntype  two  words \n"
        "\t# a comment\nwait 1.5\nwait-until Player_HUD (1)\ntimeout 3\nscreenshot out/a b.png\n"
        "expect-log Seat 1 threw\nquit\n",
        "good.script");
    const auto& commands = script.commands();
    ASSERT_EQ(commands.size(), 12u);
    EXPECT_EQ(commands[0].kind, Kind::TapPoint);
    EXPECT_EQ(commands[0].point, (Vec2{10.0f, 20.5f}));
    EXPECT_EQ(commands[1].kind, Kind::TapObject);
    // Two words, but one is no number, so they name an object. Quotes do the same for two numbers,
    // as in the next command.
    EXPECT_EQ(commands[1].text, "Track 0");
    EXPECT_EQ(commands[2].kind, Kind::TapObject);
    EXPECT_EQ(commands[2].text, "12 34");
    EXPECT_EQ(commands[3].kind, Kind::Back);
    EXPECT_EQ(commands[4].key, engine::KeyCode::Return);
    // Spaces around the text are dropped, those within it are kept.
    EXPECT_EQ(commands[5].text, "two  words");
    EXPECT_EQ(commands[6].kind, Kind::Wait);
    EXPECT_EQ(commands[6].seconds, 1.5);
    EXPECT_EQ(commands[6].line, 8);
    EXPECT_EQ(commands[7].text, "Player_HUD (1)");
    EXPECT_EQ(commands[8].seconds, 3.0);
    EXPECT_EQ(commands[9].text, "out/a b.png");
    EXPECT_EQ(commands[10].text, "Seat 1 threw");
    EXPECT_EQ(commands[11].kind, Kind::Quit);
    EXPECT_EQ(commands[11].line, 13);
}

// Two words are a canvas point only when both are whole numbers a point can hold; a
// character 0 in a word is never the end of its number.
TEST(ScriptParseTest, WordsThatAreNoCanvasCoordinatesNameAnObject) {
    using Kind = engine::ScriptCommand::Kind;
    // The lengths are given because a character 0 would otherwise end the literal early. The last
    // two pairs hold numbers beyond the range of a float, which ends near 3.4e38.
    for (std::string words : {std::string("\0 5", 3), std::string("5 7\0", 4),
                              std::string("1e111 5"), std::string("5 -1e39")}) {
        Script script = Script::Parse("tap " + words + "\n", "tap.script");
        ASSERT_EQ(script.commands().size(), 1u);
        EXPECT_EQ(script.commands()[0].kind, Kind::TapObject) << words;
        EXPECT_EQ(script.commands()[0].text, words);
    }
    // Unlike tap, wait has no object name to fall back on, so the stray character makes the line
    // an error.
    EXPECT_THROW(Script::Parse(std::string("wait 1\0\n", 8), "wait.script"), ScriptError);
}

TEST(ScriptParseTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The three bytes are the UTF-8 byte order mark. A hex escape takes in every hex digit after
    // it, so the letter that follows the mark here must not be one of a to f.
    Script script = Script::Parse("\xEF\xBB\xBFwait 3600\nquit\n", "marked.script");
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].kind, engine::ScriptCommand::Kind::Wait);
    // The upper limit itself is allowed.
    EXPECT_EQ(script.commands()[0].seconds, 3600.0);
    EXPECT_THROW(Script::Parse("wait 1\n\xEF\xBB\xBFquit\n", "inner.script"), ScriptError)
        << "only a mark at the very start is one";
}

TEST(ScriptParseTest, AFileThatCannotBeReadIsAScriptErrorWithoutLine) {
    // One path does not exist; the other is a folder, which exists but cannot be read as a file.
    for (std::string file : {"/no/such/script.txt", "/tmp"}) {
        try {
            Script::Load(file);
            ADD_FAILURE() << "loaded " << file;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line(), 0);
            EXPECT_EQ(error.what(), file + ": cannot be read");
        }
    }
}

}  // namespace
