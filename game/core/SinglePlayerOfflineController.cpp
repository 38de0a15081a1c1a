/*
 * Runs a match turn by turn: it draws the order of play, spawns the tokens or restores a saved
 * match, and after each move decides who plays next or that the match is over. A throw arrives on
 * the bus as DICE_ROLLED_COMPLETE and goes to the seat's EvaluateMove; TURN_OVER then starts the
 * coroutine that ranks the seat, passes the turn and hands over the die. CurrentTurn is the colour
 * on turn and TurnOf its seat, which DisplayTurn brings into step. RANK_TABLE doubles as the
 * record of finished seats. The turn order must exist before InitializeGame, which stops without
 * one.
 */
#include "game/core/SinglePlayerOfflineController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/EventManager.h"
#include "game/core/SettingBots.h"
#include "game/dice/DiceController.h"
#include "game/presentation/Comments.h"
#include "game/presentation/PlayerHUD.h"
#include "game/scenes/Pause.h"
#include "game/setup/RotatingWheel.h"

namespace game {

namespace {
constexpr float kWaitBeforeTheTurnDecisionInRealSeconds = 0.1f;
constexpr float kPauseAfterTheTurnDecisionInSeconds = 1.0f;
// Made once: a comment is shown at every turn decision.
const std::string kBonusMoveComment = "Player {player_color} gets a bonus move.";
// The name in braces must equal the placeholder passed beside the value in PassTheTurn.
const std::string kTurnGoesToComment = "Turn goes to player {next_player_color}.";

// Only the first `seats` colours of kOrderOfPlay take part, rotated to begin at `firstIndex`: 3
// seats from index 2 give YELLOW, RED, GREEN, and BLUE stays out. `seats` may not exceed the four
// colours listed there.
std::vector<TokenColors> CycleOf(int seats, int firstIndex) {
    std::vector<TokenColors> table;
    for (int i = 0; i < seats; ++i) {
        table.push_back(kOrderOfPlay[(firstIndex + i) % seats]);
    }
    return table;
}

// Index into the cycle of the colour that starts. Two seats: GREEN in 6 of 10. Three seats:
// RED 4/15, then YELLOW 9/15 and GREEN 6/15 of the rest. Four seats: each a quarter.
int DrawFirstIndex(int seats) {
    constexpr int kRed = 0;
    constexpr int kGreen = 1;
    constexpr int kYellow = 2;
    switch (seats) {
        case 2:
            return engine::Random::Range(0, 10) >= 6 ? kRed : kGreen;
        // The upper bound of Range is exclusive, so 11 to 14 are the 4 values in 15 that pick RED.
        case 3:
            if (engine::Random::Range(0, 15) >= 11) {
                return kRed;
            }
            // A second, independent draw that shares out the remaining 11/15: YELLOW starts in
            // 11/15 × 9/15 = 44% of matches, GREEN in about 29%.
            return engine::Random::Range(0, 15) >= 6 ? kYellow : kGreen;
        default:
            return engine::Random::Range(0, seats);
    }
}

std::string LowerCase(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Delivery is synchronous, so the listeners have run by the time this returns. Without a bus the
// event is dropped silently.
void Raise(EventTypes event) {
    if (EventManager* bus = EventManager::Instance()) {
        bus->TriggerEvent(event);
    }
}

// Each handle read once: a seat is named in every comment.
std::string NameLabelTextOf(const Player& seat) {
    // The name is read from the panel's label because Player::SetName stores nothing. A seat
    // without a panel or label gives an empty name.
    PlayerHUD* panel = seat.playerHUD.get();
    engine::LabelBase* label = panel != nullptr ? panel->playerNameLabel.get() : nullptr;
    return label != nullptr ? label->text() : std::string();
}
}  // namespace

void SinglePlayerOfflineController::Start() {
    SetTurnTable();
}

// Mirrors InitializingEvents: a subscription added there needs its removal here, or the bus keeps
// a listener on a destroyed controller.
void SinglePlayerOfflineController::OnDestroy() {
    if (EventManager* bus = EventManager::Instance()) {
        bus->StopListening(EventTypes::DICE_ROLLED_COMPLETE, this,
                           &SinglePlayerOfflineController::DiceRolled);
        bus->StopListening(EventTypes::TURN_OVER, this, &SinglePlayerOfflineController::TurnOver);
        bus->StopListening(EventTypes::TOKEN_STARTS_MOVING, this,
                           &SinglePlayerOfflineController::TokenMoving);
        bus->StopListening(EventTypes::TURN_BONUS, this, &SinglePlayerOfflineController::TurnBonus);
    }
}

void SinglePlayerOfflineController::SetTurnTable() {
    // A table already filled, as when a saved match is carried on, is kept: nothing is drawn and
    // the wheel is not armed.
    if (!TURN_TABLE.empty()) {
        return;
    }
    int32_t seats = GameConfig::TotalPlayingPlayers();
    engine::Log(std::to_string(seats), this);
    // CycleOf indexes the four-colour order of play, so the count is checked first. On refusal the
    // table stays empty, which InitializeGame later treats as a reason not to start.
    if (seats < 2 || seats > GameConfig::MAX_PLAYERS_IN_A_GAME) {
        engine::LogError("No turn order for " + std::to_string(seats) +
                             " seats: a match takes 2 to 4 players and bots together",
                         this);
        return;
    }
    TURN_TABLE = CycleOf(seats, DrawFirstIndex(seats));
    engine::Log(ToString(TURN_TABLE.front()), this);
    ArmTheWheel(TURN_TABLE.front());
}

// The first colour is already settled in TURN_TABLE, so a missing wheel costs only the display and
// the order still stands.
void SinglePlayerOfflineController::ArmTheWheel(TokenColors firstColor) {
    auto* wheel = engine::FindObjectOfType<RotatingWheel>();
    if (wheel == nullptr) {
        engine::LogWarning("No colour wheel to show the first colour", this);
        return;
    }
    switch (firstColor) {
        case TokenColors::RED:
            wheel->SelectRed();
            break;
        case TokenColors::GREEN:
            wheel->SelectGreen();
            break;
        case TokenColors::BLUE:
            wheel->SelectBlue();
            break;
        case TokenColors::YELLOW:
            wheel->SelectYellow();
            break;
    }
}

void SinglePlayerOfflineController::InitializeGame(const SpawnPositions& data, DiceController* dice,
                                                   const PlayerList& playerList) {
    // Bots are marked before the tokens are spawned, because AddPieceToPlayer copies the seat's
    // bot flag into each token as it is added.
    if (SettingBots) {
        SettingBots->players = playerList;
        SettingBots->SetBots();
    }
    engine::Log(" Total Players : " + std::to_string(GameConfig::TotalPlayingPlayers()), this);
    if (TURN_TABLE.empty()) {
        engine::LogError("The match cannot start without a turn order", this);
        return;
    }
    RANK_TABLE.clear();
    InitializingEvents();
    spawnPositionData = data;
    gameDice = dice;
    players = playerList;
    SetIsTurnBonus(false);
    SpawnPiecesOnBoard();
    // Both branches need the steps above: CarryOn moves tokens that are already spawned and
    // replaces the ranking and bonus just reset. DisplayTurn must then come before UpdatePlay,
    // which works on the TurnOf it sets.
    if (matchToResume) {
        CarryOn(*matchToResume);
    } else {
        PerformToss();
    }
    DisplayTurn();
    UpdatePlay();
}

void SinglePlayerOfflineController::InitializingEvents() {
    EventManager* bus = EventManager::Instance();
    if (bus == nullptr) {
        return;
    }
    // DiceRolled takes a value, so this overload subscribes on the channel with an argument; the
    // other three use the one without. An event triggered on the wrong channel would not arrive.
    bus->StartListening(EventTypes::DICE_ROLLED_COMPLETE, this,
                        &SinglePlayerOfflineController::DiceRolled);
    bus->StartListening(EventTypes::TURN_OVER, this, &SinglePlayerOfflineController::TurnOver);
    bus->StartListening(EventTypes::TOKEN_STARTS_MOVING, this,
                        &SinglePlayerOfflineController::TokenMoving);
    bus->StartListening(EventTypes::TURN_BONUS, this, &SinglePlayerOfflineController::TurnBonus);
}

void SinglePlayerOfflineController::SpawnPiecesOnBoard() {
    for (TokenColors color : TURN_TABLE) {
        std::shared_ptr<Player> seat = FirstSeatOf(color);
        if (!seat) {
            engine::LogError(std::string("No seat for ") + ToString(color), this);
            continue;
        }
        seat->EnableHUDPanel();
        // A list that is too short and an empty handle both count as a missing base; that token is
        // skipped and the rest are still created. CarryOn finds tokens by their position in the
        // seat's list, which equals `k` only while no base is missing.
        const auto& bases = spawnPositionData[color];
        for (int32_t k = 0; k < GameConfig::TOKEN_COUNT_PER_PLAYER; ++k) {
            engine::GameObject* base =
                static_cast<size_t>(k) < bases.size() ? bases[k].get() : nullptr;
            if (base == nullptr) {
                engine::LogError(std::string("No base position ") + std::to_string(k) + " for " +
                                     ToString(color),
                                 this);
                continue;
            }
            engine::GameObject* copy =
                tokenTemplate.Instantiate(base, base->transform().position());
            copy->SetName(LowerCase(ToString(color)) + "_token_" + std::to_string(k));
            auto* token = copy->GetComponent<TokenController>();
            token->SetColor(color);
            seat->AddPieceToPlayer(token);
        }
    }
}

void SinglePlayerOfflineController::PerformToss() {
    // The draw itself took place in SetTurnTable, which put the starting colour at the front.
    CurrentTurn = TURN_TABLE.front();
}

void SinglePlayerOfflineController::CarryOn(const SavedMatch& saved) {
    CurrentTurn = saved.turn;
    SetIsTurnBonus(saved.bonus);
    // The ranking has to be restored before HasFinished is asked below, since that reads nothing
    // else.
    RANK_TABLE = saved.ranks;
    // A match saved with the turn at a seat that has finished goes on with the next one playing.
    if (HasFinished(CurrentTurn)) {
        CurrentTurn = NextPlayingColourAfter(CurrentTurn);
        SetIsTurnBonus(false);
    }
    std::string board;
    for (const SavedMatch::Token& entry : saved.tokens) {
        std::shared_ptr<Player> seat = FirstSeatOf(entry.color);
        engine::GameObject* squareObject = engine::Find(entry.square);
        Square* square = squareObject != nullptr ? squareObject->GetComponent<Square>() : nullptr;
        // The order of the tests matters: the seat before its list, the bound before the element.
        // A negative index turns into a huge size_t and fails the bound as well. A refused entry
        // leaves its token where it was spawned and the remaining entries are still placed.
        if (!seat || static_cast<size_t>(entry.index) >= seat->tokens.size() || square == nullptr ||
            !seat->tokens[entry.index]) {
            engine::LogError("The saved match puts a token where the board has no place for it",
                             this);
            continue;
        }
        TokenController& token = *seat->tokens[entry.index];
        token.PlaceOn(*square);
        // The log names the square the token really ended on, which can differ from the saved one:
        // a base square sends it to its own base.
        const Square* placed = token.CurrentSquare();
        board += std::string(board.empty() ? "" : ", ") + ToString(entry.color) + " " +
                 std::to_string(entry.index) + " on " + (placed ? placed->name() : "none");
    }
    engine::Log(std::string("Match carried on, turn of ") + ToString(CurrentTurn) + ": " + board,
                this);
}

void SinglePlayerOfflineController::DisplayTurn() {
    // Every seat is switched off first, so that exactly one panel shows the turn whichever seat
    // had it before.
    for (const auto& seat : players) {
        if (seat) {
            seat->ToggleTurn(false);
        }
    }
    // CurrentTurn must have a seat in `players`, as TurnOf is dereferenced from here on without a
    // test. TurnShown comes last, so its listeners find the new seat in place.
    TurnOf = FirstSeatOf(CurrentTurn);
    TurnOf->ToggleTurn(true);
    TurnShown.Invoke();
}

void SinglePlayerOfflineController::UpdatePlay() {
    if (!gameDice) {
        engine::LogError("The match has no die", this);
        return;
    }
    // The die switches the throw ring of the panel it sits in, so it moves to the new panel before
    // it is toggled. For bot and human alike, play goes on in DiceRolled.
    gameDice->SetDicePanel(TurnOf->playerHUD ? TurnOf->playerHUD->dicePanel.get() : nullptr);
    if (TurnOf->IsBot()) {
        gameDice->Toggle(false);
        gameDice->Emulate(false);
    } else {
        engine::Log("Player's move", this);
        gameDice->Toggle(true);
    }
}

void SinglePlayerOfflineController::DiceRolled(const std::any& diceVal) {
    // The event must carry exactly an int32_t; any other type, even another integer, makes
    // any_cast throw.
    auto v = std::any_cast<int32_t>(diceVal);
    engine::LogJoined(this, "Dice Rolled : ", v);
    // The bonus is raised before the move is evaluated, because EvaluateMove can raise TURN_OVER
    // itself. A 6 with no movable token therefore still leaves the seat its extra throw.
    if (v == GameConfig::SPECIAL_VAL) {
        Raise(EventTypes::TURN_BONUS);
    }
    engine::Log(TurnOf->IsBot() ? " Bot Move .." : " Player Move ..", this);
    TurnOf->EvaluateMove(v);
}

void SinglePlayerOfflineController::TokenMoving() {
    // Once one token moves, the seat's tokens stop being legal choices, the moving one included,
    // so a second press cannot start another move with the same throw.
    for (const auto& token : TurnOf->tokens) {
        if (token) {
            token->ValidToMove(false);
        }
    }
}

void SinglePlayerOfflineController::TurnBonus() {
    // A flag, not a count: a 6 that also captures raises the event twice but earns one extra
    // throw.
    SetIsTurnBonus(true);
}

void SinglePlayerOfflineController::TurnOver() {
    // TURN_OVER can be raised from inside DiceRolled, through EvaluateMove. Deciding in a
    // coroutine lets that nested call finish before the turn changes.
    StartCoroutine(TurnOverSequence());
}

engine::Routine SinglePlayerOfflineController::TurnOverSequence() {
    co_await engine::RealSeconds{kWaitBeforeTheTurnDecisionInRealSeconds};
    // Ranking comes first, since both the end-of-match test and PassTheTurn depend on who has
    // finished.
    AdjustRankingTabel();
    if (EndGameIfOneSeatIsLeft()) {
        co_return;
    }
    PassTheTurn();
    if (ThePause) {
        // The pause runs as a coroutine of its own and is not awaited, so the new turn is shown
        // and the die handed over without waiting for it to end.
        StartCoroutine(ThePause->SetPause(kPauseAfterTheTurnDecisionInSeconds));
    }
    engine::LogJoined(this, "Turn Updated: ", ToString(CurrentTurn));
    // Listeners run while CurrentTurn is already decided but TurnOf is still the seat that just
    // played; DisplayTurn changes it afterwards.
    TurnUpdated.Invoke(CurrentTurn);
    DisplayTurn();
    UpdatePlay();
}

void SinglePlayerOfflineController::AdjustRankingTabel() {
    // Without this test a finished seat would be ranked twice, and the count in
    // EndGameIfOneSeatIsLeft would end the match early.
    if (HasFinished(TurnOf->colorPlayer)) {
        return;
    }
    auto tokensAtHome =
        std::count_if(TurnOf->tokens.begin(), TurnOf->tokens.end(),
                      [](const engine::Ref<TokenController>& token) {
                          Square* square = token ? token->CurrentSquare() : nullptr;
                          return square != nullptr && square->squareType == SquareTypes::HOME;
                      });
    // Destroyed tokens and tokens without a square are not counted, so four live tokens must stand
    // on home squares. Entries are appended as seats finish, which makes their order the ranking.
    if (tokensAtHome == GameConfig::TOKEN_COUNT_PER_PLAYER) {
        RANK_TABLE.emplace_back(TurnOf->colorPlayer, TurnOf->PlayerName());
    }
}

bool SinglePlayerOfflineController::EndGameIfOneSeatIsLeft() {
    // With four seats the match ends at the third ranked one (4 = 3 + 1); with two, as soon as the
    // first finishes.
    if (SeatCount() != static_cast<int32_t>(RANK_TABLE.size()) + 1) {
        return false;
    }
    engine::Log("** GAME-OVER **", this);
    // The seat still playing takes last place, which completes the ranking before it is published.
    for (TokenColors color : TURN_TABLE) {
        if (!HasFinished(color)) {
            std::shared_ptr<Player> seat = FirstSeatOf(color);
            RANK_TABLE.emplace_back(color, seat ? seat->PlayerName() : std::string());
            break;
        }
    }
    if (EventManager* bus = EventManager::Instance()) {
        // The std::any holds a copy of the table, so listeners must cast to that exact type and
        // cannot alter the controller's own.
        bus->TriggerEvent(EventTypes::GAME_END, std::any(RANK_TABLE));
    }
    return true;
}

// A finished seat never plays again: a bonus it earned with its last token is void, and the turn
// goes straight to the next seat that is still playing, so no throw is ever started for a seat
// that has finished.
void SinglePlayerOfflineController::PassTheTurn() {
    // Read and cleared before the branch, so a bonus is spent once whether it is granted or void.
    // When granted, CurrentTurn simply stays as it is.
    bool bonus = IsTurnBonus();
    SetIsTurnBonus(false);
    if (bonus && !HasFinished(TurnOf->colorPlayer)) {
        engine::Log("## TURN-BONUS ##", this);
        if (Comments) {
            Comments->ShowComment(kBonusMoveComment,
                                  {{NameLabelTextOf(*TurnOf), "{player_color}"}});
        }
        return;
    }
    CurrentTurn = NextPlayingColourAfter(TurnOf->colorPlayer);
    if (Comments) {
        Comments->ShowComment(kTurnGoesToComment,
                              {{GetNameOfPlayerByColor(CurrentTurn), "{next_player_color}"}});
    }
}

TokenColors SinglePlayerOfflineController::NextPlayingColourAfter(TokenColors color) const {
    auto position = std::find(TURN_TABLE.begin(), TURN_TABLE.end(), color);
    size_t from = static_cast<size_t>(position - TURN_TABLE.begin());
    // With RED, GREEN, YELLOW and YELLOW just played, step 1 gives (2 + 1) % 3 = 0, RED; if RED
    // has finished, step 2 gives GREEN. The last step comes back to `color` itself, so a sole
    // remaining seat follows itself.
    for (size_t step = 1; step <= TURN_TABLE.size(); ++step) {
        TokenColors next = TURN_TABLE[(from + step) % TURN_TABLE.size()];
        if (!HasFinished(next)) {
            return next;
        }
    }
    return color;
}

std::string SinglePlayerOfflineController::GetNameOfPlayerByColor(TokenColors color) const {
    const std::shared_ptr<Player>& seat = FirstSeatOf(color);
    return seat ? NameLabelTextOf(*seat) : std::string();
}

bool SinglePlayerOfflineController::HasFinished(TokenColors color) const {
    return std::any_of(RANK_TABLE.begin(), RANK_TABLE.end(),
                       [color](const auto& entry) { return entry.first == color; });
}

const std::shared_ptr<Player>& SinglePlayerOfflineController::FirstSeatOf(TokenColors color) const {
    for (const auto& seat : players) {
        if (seat && seat->colorPlayer == color) {
            return seat;
        }
    }
    // The result is a reference, so "no seat" needs an object that outlives the call. A reference
    // to a real seat points into `players` and lasts only until that list is changed.
    static const std::shared_ptr<Player> kNoSeat;
    return kNoSeat;
}

}  // namespace game
