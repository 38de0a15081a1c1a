/*
 * Compares the text written for trace events with exact expected JSON lines. Each event goes
 * through two routes, the direct member writer wrapped by Line() and the JSON object's own dump,
 * and both must give the same characters. Key order and spacing therefore count as much as the
 * values.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/TraceEvent.h"

using game::TokenColors;
using game::TraceEvent;

namespace {

// The event appends its members without the enclosing braces, so they are added here to form a
// complete object.
std::string Line(const TraceEvent& event) {
    std::string text = "{";
    event.AppendJsonMembers(text);
    return text + "}";
}

struct TraceCase {
    const char* what;
    TraceEvent event;
    const char* line;
};

// The trace's lines as the JSON library writes them: compact, keys in this order, names escaped.
TEST(TraceEventTest, EachKindIsWrittenAsCompactJsonWithItsFieldsInOrder) {
    using Kind = TraceEvent::Kind;
    const TraceCase cases[] = {
        {"order",
         {.kind = Kind::Order, .colours = {TokenColors::BLUE, TokenColors::RED}},
         R"({"event":"order","colours":["BLUE","RED"]})"},
        {"throw",
         {.kind = Kind::Throw, .colour = TokenColors::GREEN, .number = 6},
         R"({"event":"throw","colour":"GREEN","value":6})"},
        {"bonus",
         {.kind = Kind::Bonus, .colour = TokenColors::YELLOW},
         R"({"event":"bonus","colour":"YELLOW"})"},
        {"turn",
         {.kind = Kind::Turn, .colour = TokenColors::RED},
         R"({"event":"turn","colour":"RED"})"},
        {"move",
         {.kind = Kind::Move,
          .colour = TokenColors::RED,
          .number = 2,
          .from = "RedBase 2",
          .to = "Track 0"},
         R"({"event":"move","colour":"RED","token":2,"from":"RedBase 2","to":"Track 0"})"},
        {"capture",
         {.kind = Kind::Capture,
          .colour = TokenColors::BLUE,
          .victim = TokenColors::GREEN,
          .number = 3,
          .from = "Track 17"},
         R"({"event":"capture","colour":"BLUE","victim":"GREEN","token":3,"square":"Track 17"})"},
        {"final",
         {.kind = Kind::Final, .colour = TokenColors::BLUE},
         R"({"event":"final","winner":"BLUE"})"},
        {"end",
         {.kind = Kind::End, .colours = {TokenColors::BLUE, TokenColors::GREEN, TokenColors::RED}},
         R"({"event":"end","ranks":["BLUE","GREEN","RED"]})"},
        {"names that need escaping",
         {.kind = Kind::Move,
          .colour = TokenColors::GREEN,
          .from = "say \"hi\"\\\n\t\x01",
          .to = "Zürich"},
         "{\"event\":\"move\",\"colour\":\"GREEN\",\"token\":0,"
         "\"from\":\"say \\\"hi\\\"\\\\\\n\\t\\u0001\",\"to\":\"Zürich\"}"},
    };
    for (const TraceCase& c : cases) {
        EXPECT_EQ(Line(c.event), c.line) << c.what;
        EXPECT_EQ(c.event.ToJson().dump(), c.line) << c.what;
    }
}

}  // namespace
