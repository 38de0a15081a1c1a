/*
 * Finds breaks of the turn rules in two ways: event handlers count throws, moves and turn-overs as
 * they are announced, while LateUpdate inspects the die, the tokens and the throw controls once a
 * frame. TurnUpdated clears the per-turn counters. CheckTheDie notes which seat started a throw,
 * and DiceRolled later compares that seat with the one on turn. Both ways end in Break, which
 * writes to the shared RuleBreaks that a test reads through Total and Described.
 */
#include "MatchRuleWatch.h"

#include <numeric>
#include <set>

#include "engine/core/World.h"
#include "game/board/TokenController.h"
#include "game/core/EventManager.h"
#include "game/core/Player.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/dice/NewDice.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace testing_support {

namespace {
// Limits only the descriptions; the counts go on rising past it.
constexpr size_t kBreaksKept = 10;

// A panel with too few children counts as not showing, and so does a child hidden by an inactive
// parent.
bool ChildShows(const engine::GameObject& panel, size_t index) {
    return panel.childCount() > index && panel.GetChild(index)->activeInHierarchy();
}
}  // namespace

void MatchRuleWatch::Start() {
    // Counted here and not in Awake, which can run within AddComponent, before a shared `breaks`
    // has been assigned.
    ++breaks->matches;
}

void MatchRuleWatch::Awake() {
    controller_ = engine::FindObjectOfType<game::SinglePlayerOfflineController>(true);
    if (controller_) {
        controller_->TurnUpdated.AddListener(this, &MatchRuleWatch::TurnUpdated);
    }
    auto* bus = game::EventManager::Instance();
    bus->StartListening(game::EventTypes::DICE_ROLLED_COMPLETE, this, &MatchRuleWatch::DiceRolled);
    bus->StartListening(game::EventTypes::TOKEN_STARTS_MOVING, this,
                        &MatchRuleWatch::TokenStartsMoving);
    bus->StartListening(game::EventTypes::TURN_OVER, this, &MatchRuleWatch::TurnOver);
}

void MatchRuleWatch::OnDestroy() {
    if (controller_) {
        controller_->TurnUpdated.RemoveListener(this, &MatchRuleWatch::TurnUpdated);
    }
    if (auto* bus = game::EventManager::Instance()) {
        bus->StopListening(game::EventTypes::DICE_ROLLED_COMPLETE, this,
                           &MatchRuleWatch::DiceRolled);
        bus->StopListening(game::EventTypes::TOKEN_STARTS_MOVING, this,
                           &MatchRuleWatch::TokenStartsMoving);
        bus->StopListening(game::EventTypes::TURN_OVER, this, &MatchRuleWatch::TurnOver);
    }
}

void MatchRuleWatch::DiceRolled(const std::any& /*value*/) {
    // Each throw beyond the first is a break of its own, so three throws in a turn count as two.
    if (++throwsThisTurn_ > 1) {
        Break(kSecondThrowInATurn);
    }
    // No thrower is known when a value arrives without a throw having been seen, as with
    // MatchSceneFixture::Throw; the seat is then not compared.
    if (thrower_ && controller_ && controller_->TurnOf &&
        controller_->TurnOf->colorPlayer != *thrower_) {
        Break(kValueForAnotherSeat);
    }
    // Forgotten once used, so the next value is not held against an old throw; each new value also
    // allows one more move.
    thrower_.reset();
    movesSinceThrow_ = 0;
}

void MatchRuleWatch::TokenStartsMoving() {
    if (++movesSinceThrow_ > 1) {
        Break(kSecondMoveAfterAThrow);
    }
}

void MatchRuleWatch::TurnOver() {
    if (++turnOversThisTurn_ > 1) {
        Break(kSecondTurnOverInATurn);
    }
}

void MatchRuleWatch::TurnUpdated(game::TokenColors /*color*/) {
    // The thrower is kept on purpose: a value that arrives after the turn has passed on must still
    // be compared with the seat that threw.
    ++turn_;
    throwsThisTurn_ = 0;
    movesSinceThrow_ = 0;
    turnOversThisTurn_ = 0;
}

void MatchRuleWatch::LateUpdate() {
    if (!controller_ || !controller_->TurnOf) {
        return;
    }
    CheckTheDie();
    std::set<std::string> breakingNow;
    for (const char* kind : {CheckTokens(), CheckThrowControls()}) {
        if (kind != nullptr) {
            breakingNow.insert(kind);
        }
    }
    // A lasting break counts once, in the frame it begins.
    for (const std::string& kind : breakingNow) {
        if (breakingLastFrame_.count(kind) == 0) {
            Break(kind);
        }
    }
    // A kind that stops and comes back counts again: seen in frames 1 to 3 and in frame 5, it
    // counts twice.
    breakingLastFrame_ = std::move(breakingNow);
}

// A throw is seen from the frame it starts in; the seat on turn then is the one that threw.
void MatchRuleWatch::CheckTheDie() {
    if (!die_) {
        die_ = engine::FindObjectOfType<game::NewDice>();
    }
    bool throwing = die_ && die_->IsThrowedNow();
    // Only the change from resting to throwing matters, so a throw lasting many frames names its
    // seat once, even if the turn passes on meanwhile.
    if (throwing && !dieWasThrowing_) {
        thrower_ = controller_->TurnOf->colorPlayer;
        if (HasFinished(*controller_->TurnOf)) {
            Break(kFinishedSeatThrows);
        }
    }
    dieWasThrowing_ = throwing;
}

const char* MatchRuleWatch::CheckTokens() const {
    int moving = 0;
    bool waitingSeatMayMove = false;
    for (const auto& seat : controller_->players) {
        for (const auto& token : seat->tokens) {
            if (!token) {
                continue;
            }
            waitingSeatMayMove = waitingSeatMayMove || (token->CanMove && !OnTurn(*seat));
            // Counted over all seats, so one moving token from each of two seats is already too
            // many.
            if (engine::World::Instance().scheduler().IsRunning(token->movingForwardSequence)) {
                ++moving;
            }
        }
    }
    // A frame reports one kind, and this one comes first. If a waiting seat may also move, that is
    // counted when the double movement ends, provided it still lasts.
    if (moving > 1) {
        return kTwoTokensMoving;
    }
    return waitingSeatMayMove ? kWaitingSeatMayMove : nullptr;
}

const char* MatchRuleWatch::CheckThrowControls() const {
    for (const auto& seat : controller_->players) {
        if (!seat->playerHUD) {
            continue;
        }
        // A seat that may not throw can still have its panel visible; what counts is whether one
        // of the two throw controls on it shows.
        bool mayThrow = OnTurn(*seat) && !seat->IsBot() && !HasFinished(*seat);
        const engine::GameObject& panel = seat->playerHUD->gameObject();
        bool shows = ChildShows(panel, game::PanelLayout::kThrowControl) ||
                     ChildShows(panel, game::PanelLayout::kThrowButton);
        if (shows && !mayThrow) {
            return kThrowControlOffTurn;
        }
    }
    return nullptr;
}

bool MatchRuleWatch::HasFinished(const game::Player& seat) const {
    return controller_->HasFinished(seat.colorPlayer);
}

bool MatchRuleWatch::OnTurn(const game::Player& seat) const {
    // Compares the seat object itself, not its colour.
    return controller_->TurnOf.get() == &seat;
}

void MatchRuleWatch::Break(const std::string& kind) {
    ++breaks->counts[kind];
    if (breaks->first.size() < kBreaksKept) {
        // Reads for example "match 1, turn 3 (RED): a second throw in one turn".
        breaks->first.push_back("match " + std::to_string(breaks->matches) + ", turn " +
                                std::to_string(turn_) + " (" +
                                game::ToString(controller_->TurnOf->colorPlayer) + "): " + kind);
    }
}

int RuleBreaks::Total() const {
    return std::accumulate(counts.begin(), counts.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

// Gives one line per kind in alphabetical order, the order of the map, then the kept descriptions
// in the order they happened. Without breaks the text is empty.
std::string RuleBreaks::Described() const {
    std::string text;
    for (const auto& [kind, count] : counts) {
        text += std::to_string(count) + " x " + kind + "\n";
    }
    for (const std::string& line : first) {
        text += "  " + line + "\n";
    }
    return text;
}

}  // namespace testing_support
