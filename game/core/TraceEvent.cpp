#include "game/core/TraceEvent.h"

namespace game {

namespace {
nlohmann::ordered_json Names(const std::vector<TokenColors>& colours) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (TokenColors colour : colours) {
        names.push_back(ToString(colour));
    }
    return names;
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
    return "?";
}

nlohmann::ordered_json TraceEvent::ToJson() const {
    nlohmann::ordered_json json{{"event", Name()}};
    switch (kind) {
        case Kind::Order:
            json["colours"] = Names(colours);
            break;
        case Kind::Throw:
            json["colour"] = ToString(colour);
            json["value"] = number;
            break;
        case Kind::Bonus:
        case Kind::Turn:
            json["colour"] = ToString(colour);
            break;
        case Kind::Move:
            json["colour"] = ToString(colour);
            json["token"] = number;
            json["from"] = from;
            json["to"] = to;
            break;
        case Kind::Capture:
            json["colour"] = ToString(colour);
            json["victim"] = ToString(victim);
            json["token"] = number;
            json["square"] = from;
            break;
        case Kind::Final:
            json["winner"] = ToString(colour);
            break;
        case Kind::End:
            json["ranks"] = Names(colours);
            break;
    }
    return json;
}

}  // namespace game
