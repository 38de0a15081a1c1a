/*
 * Builds compact JSON text for a match event by appending straight to a string, with the event's
 * kind choosing which fields are written. AppendJsonMembers puts the event's name first, so that
 * later members can start with a comma through AppendKey. ToJson adds braces to that same text and
 * parses it, which keeps the text and the object from drifting apart.
 */
#include "game/core/TraceEvent.h"

#include <algorithm>
#include <string_view>

namespace game {

namespace {
// A JSON string as nlohmann's dump writes it: plain printable ASCII as it stands, anything else
// through the library itself.
void AppendQuoted(std::string& out, std::string_view text) {
    // A byte of a multi-byte UTF-8 character fails this test whether char is signed (negative, so
    // below 0x20) or unsigned (above 0x7e). Empty text passes and is written as a pair of quotes.
    bool plain = std::all_of(text.begin(), text.end(),
                             [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (!plain) {
        // dump throws on text that is not valid UTF-8.
        out += nlohmann::ordered_json(text).dump();
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void AppendKey(std::string& out, const char* key) {
    // The comma assumes a member already stands in `out`. The key is not escaped, so it must be
    // plain text without quotes or backslashes.
    out += ",\"";
    out += key;
    out += "\":";
}

void AppendText(std::string& out, const char* key, std::string_view value) {
    AppendKey(out, key);
    AppendQuoted(out, value);
}

void AppendNumber(std::string& out, const char* key, int value) {
    AppendKey(out, key);
    out += std::to_string(value);
}

void AppendNames(std::string& out, const char* key, const std::vector<TokenColors>& colours) {
    AppendKey(out, key);
    out += '[';
    for (size_t i = 0; i < colours.size(); ++i) {
        // The comma goes before each entry but the first, so an empty list gives [].
        if (i > 0) {
            out += ',';
        }
        AppendQuoted(out, ToString(colours[i]));
    }
    out += ']';
}
}  // namespace

const char* TraceEvent::Name() const {
    switch (kind) {
        case Kind::Order:
            return "order";
        case Kind::Throw:
            return "throw";
        case Kind::Bonus:
            return "bonus";
        case Kind::Move:
            return "move";
        case Kind::Capture:
            return "capture";
        case Kind::Turn:
            return "turn";
        case Kind::Final:
            return "final";
        case Kind::End:
            return "end";
    }
    // Reached only if `kind` holds a value outside the enum.
    return "?";
}

void TraceEvent::AppendJsonMembers(std::string& out) const {
    out += "\"event\":";
    AppendQuoted(out, Name());
    switch (kind) {
        case Kind::Order:
            AppendNames(out, "colours", colours);
            break;
        case Kind::Throw:
            AppendText(out, "colour", ToString(colour));
            AppendNumber(out, "value", number);
            break;
        case Kind::Bonus:
        case Kind::Turn:
            AppendText(out, "colour", ToString(colour));
            break;
        case Kind::Move:
            AppendText(out, "colour", ToString(colour));
            AppendNumber(out, "token", number);
            AppendText(out, "from", from);
            AppendText(out, "to", to);
            break;
        case Kind::Capture:
            AppendText(out, "colour", ToString(colour));
            AppendText(out, "victim", ToString(victim));
            AppendNumber(out, "token", number);
            AppendText(out, "square", from);
            break;
        case Kind::Final:
            AppendText(out, "winner", ToString(colour));
            break;
        case Kind::End:
            AppendNames(out, "ranks", colours);
            break;
    }
}

nlohmann::ordered_json TraceEvent::ToJson() const {
    std::string text = "{";
    AppendJsonMembers(text);
    text += '}';
    // ordered_json keeps the members in the order they were written; plain json would sort them by
    // key.
    return nlohmann::ordered_json::parse(text);
}

}  // namespace game
