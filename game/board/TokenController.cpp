/*
 * Carries one token through its move: it tests a thrown value by walking the path ahead, pulses
 * the icon while the token may be chosen, steps it square by square in a coroutine, and then
 * settles the landing in a second one. The trail lastMovedSquares links these parts: its last
 * entry is the square the token stands on, its first the base square it goes back to.
 * IsValidToMove has to come before a click, because it stores the moveVal that the walk and the
 * step count read. The settling routine captures, narrates and parks the token, and raises the
 * turn-over event last, holding play by setting the time scale to 0 while a comment is read.
 */
#include "game/board/TokenController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SoundHandler.h"
#include "game/board/TokenSlotHandler.h"
#include "game/core/EventManager.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/Comments.h"
#include "game/presentation/FinalAnimation.h"
#include "game/scenes/Pause.h"
#include "game/scenes/PauseState.h"
#include "game/ui/UniformMotionToAnotherPoint.h"

namespace game {

namespace {
constexpr engine::Vec2 kPulsePunch{0.3f, 0.3f};
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseVibrato = 2;
constexpr float kPulseElasticity = 1.0f;
// A thousand pulses of half a second last about 500 seconds, so the pulse is long rather than
// endless; ValidToMove normally completes it much earlier.
constexpr int kPulseLoops = 1000;
constexpr engine::Vec2 kStepPunch{0.3f, 0.3f};
constexpr int kStepPunchVibrato = 0;
constexpr float kStepPunchElasticity = 1.0f;
// Counted in real seconds, because Narrate sets the time scale to 0 before it waits.
constexpr float kNarrationPauseSeconds = 1.0f;

// Made once: every move shows it.
const std::string kMovesForward = "Player {player_color} moves forward {number} cells.";
constexpr const char* kReachesGoal = "Player {player_color} reaches the goal.";
constexpr const char* kReachesSafeZone = "Player {player_color} reaches the safe zone.";
constexpr const char* kWinsTheGame = "Player {player_color} wins the game!";
constexpr const char* kFormsABlockade = "{player_color}'s pieces form a blockade.";
constexpr const char* kSendsBackToBase =
    "Player {player_color} sends {other_player_color}'s piece back to the base.";
// The placeholders must match the spelling inside the comment texts above, since they are handed
// over as the names to fill in.
constexpr const char* kPlayerColor = "{player_color}";
constexpr const char* kOtherPlayerColor = "{other_player_color}";
constexpr const char* kNumber = "{number}";

// Accepts null so that log lines also work for a token that was not created on a square.
std::string NameOf(const Square* square) {
    return square != nullptr ? square->name() : "none";
}
}  // namespace

// Null only while the trail is empty. During a step it still names the square being left, although
// the token's parent is already the next one: the trail grows when the step ends.
Square* TokenController::CurrentSquare() const {
    return lastMovedSquares.empty() ? nullptr : lastMovedSquares.back().get();
}

// The colour is taken over before the pictures are searched, so the path rules follow it even when
// no picture matches. The first matching row wins, and a token without an icon keeps its new
// colour silently.
void TokenController::SetColor(TokenColors newColor) {
    color = newColor;
    for (const Token& token : tokenSpriteSet) {
        if (token.tokenColor == newColor) {
            if (icon) {
                icon->sprite = token.tokenSprite;
            }
            return;
        }
    }
    engine::LogWarning(std::string("No token picture for ") + ToString(newColor), this);
}

void TokenController::Awake() {
    SinglePlayerOfflineController = engine::FindObjectOfType<game::SinglePlayerOfflineController>();
    Comments = engine::FindObjectOfType<game::Comments>();
    button = GetComponent<engine::Button>();
    engine::GameObject* parent = gameObject().parent();
    Square* baseSquare = parent != nullptr ? parent->GetComponent<Square>() : nullptr;
    if (baseSquare == nullptr) {
        // Without a base square the token has no place on the board and never moves.
        engine::LogError("Token '" + name() + "' is not created on a square", this);
    } else {
        // This has to be the first entry of the trail: ResetLastMoveSquares takes the front as the
        // base for the rest of the token's life.
        AddLastMovedSquare(baseSquare);
    }
    if (button) {
        button->onClick.AddListener(this, &TokenController::OnButtonPressed);
    }
    // Made in place rather than brought there: the resting place has not seen it arrive.
    if (auto* restingPlace = gameObject().GetComponentInParent<TokenSlotHandler>()) {
        restingPlace->RefreshTokens();
    }
}

// Keeps the value even when the move is refused, and also starts or ends the pulse, so it is not a
// plain query.
bool TokenController::IsValidToMove(int32_t val) {
    moveVal = val;
    bool valid = ValidateMove();
    ValidToMove(valid);
    return valid;
}

// CanMove is set before the icon is looked at, so a token without an icon can still be chosen; it
// just does not pulse.
void TokenController::ValidToMove(bool flag) {
    CanMove = flag;
    if (!icon) {
        return;
    }
    // Back to rest first: a pulse started on top of a running one would take the punched scale
    // for the rest scale. The pulse is the only tween of the icon.
    if (pulse_.IsActive()) {
        pulse_.Complete();
    }
    if (flag) {
        pulse_ = engine::Tweens::PunchScale(icon->gameObject(), kPulsePunch, kPulseSeconds,
                                            kPulseVibrato, kPulseElasticity)
                     .SetLoops(kPulseLoops);
    }
}

void TokenController::OnClicked() {
    if (!CanMove) {
        engine::Log("Invalid Piece or Not Turn : " + NameOf(CurrentSquare()), this);
        return;
    }
    if (EventManager* bus = EventManager::Instance()) {
        bus->TriggerEvent(EventTypes::TOKEN_STARTS_MOVING);
    }
    // The turn controller withdraws the choice from the whole seat; withdrawn here as well, so
    // that a second press can never start a second move of this token.
    ValidToMove(false);
    // Withdrawing the choice leaves moveVal untouched, and the routine still needs it for its step
    // count.
    movingForwardSequence = StartCoroutine(MovingForward());
}

// Filters presses on a bot's token. OnClicked has no such test, so code that moves a bot's token
// can call it directly.
void TokenController::OnButtonPressed() {
    if (!IsBotToken()) {
        OnClicked();
    }
}

Square* TokenController::GetNextSquare(Square* presentSquare) const {
    return presentSquare != nullptr ? NextSquareFor(*presentSquare, color) : nullptr;
}

// The colour matters only on a turn square: a red token on a red turn square enters the home
// column, while a green one there follows nextSquare round the track. Null means the path ends,
// either at home or at a link that is not set.
Square* TokenController::NextSquareFor(const Square& square, TokenColors tokenColor) {
    switch (square.squareType) {
        case SquareTypes::JAIL:
            return square.jailSquare.startSquare.get();
        case SquareTypes::START:
            return square.startSquare.nextSquare.get();
        case SquareTypes::NORMAL:
            return square.normalSquare.nextSquare.get();
        case SquareTypes::SAFE:
            return square.safeSquare.nextSquare.get();
        case SquareTypes::TURN:
            return square.turnSquare.color == tokenColor ? square.turnSquare.turningSquare.get()
                                                         : square.turnSquare.nextSquare.get();
        case SquareTypes::HOME_COLUMN:
            return square.homeColumnSquare.nextSquare.get();
        case SquareTypes::HOME:
            return nullptr;
    }
    return nullptr;
}

bool TokenController::ValidateMove() const {
    Square* current = CurrentSquare();
    // A die shows 1 to 6; anything else moves nothing.
    if (current == nullptr || moveVal < 1 || moveVal > GameConfig::SPECIAL_VAL) {
        return false;
    }
    switch (current->squareType) {
        case SquareTypes::JAIL:
            // Leaving the base needs the special value, and no blockade is looked for, since the
            // token lands on a start square and IsBlockedFor lets those through.
            return moveVal == GameConfig::SPECIAL_VAL;
        case SquareTypes::START:
        case SquareTypes::NORMAL:
        case SquareTypes::SAFE:
        case SquareTypes::TURN:
            return IsValidToMoveOnOtherSquares();
        case SquareTypes::HOME_COLUMN:
            return IsValidToMoveOnHomeColumn();
        case SquareTypes::HOME:
            return false;
    }
    return false;
}

// A blockade anywhere on the way refuses the move, not just one on the landing square. With a
// throw of 4 and a blockade on the second square, the walk still covers all four squares, but the
// first blocked one is remembered and the answer is false.
bool TokenController::IsValidToMoveOnOtherSquares() const {
    Square* blocked = nullptr;
    const int32_t walked = WalkAhead([this, &blocked](Square& square) {
        if (blocked == nullptr && IsBlockedFor(square)) {
            blocked = &square;
        }
    });
    if (blocked != nullptr) {
        engine::LogJoined(this, " # Square is Block # ", blocked->name());
        return false;
    }
    return walked == moveVal;
}

// With home three squares ahead, a throw of 3 walks 3 and is valid; a throw of 5 also walks 3 and
// is refused. Blockades are not checked here.
bool TokenController::IsValidToMoveOnHomeColumn() const {
    // The walk ends at the home square, so a throw that overshoots it comes up short.
    Square* last = nullptr;
    const int32_t walked = WalkAhead([&last](Square& square) { last = &square; });
    if (last != nullptr && last->squareType == SquareTypes::HOME) {
        engine::Log(" # HOME # ", this);
    }
    return walked == moveVal;
}

// Follows the path for up to moveVal squares without moving the token, and returns how many it
// entered. The visitor sees each entered square, the last included, but not the one the token
// stands on. A result below moveVal means that the path ended early.
template <class Visit>
int32_t TokenController::WalkAhead(Visit&& visit) const {
    int32_t walked = 0;
    Square* square = CurrentSquare();
    while (square != nullptr && walked < moveVal) {
        Square* next = GetNextSquare(square);
        // Home is the proper end of a path, so a missing link is logged for the other kinds only.
        if (next == nullptr && square->squareType != SquareTypes::HOME) {
            engine::LogError(
                "Square '" + square->name() + "' leads nowhere for a " + ToString(color) + " token",
                square);
        }
        square = next;
        if (square != nullptr) {
            ++walked;
            visit(*square);
        }
    }
    return walked;
}

// Only normal and turn squares can hold a blockade; tokens gathered on start, safe, home column or
// home squares stop nobody. A square without an active token slot counts as open.
bool TokenController::IsBlockedFor(Square& square) const {
    if (square.squareType != SquareTypes::NORMAL && square.squareType != SquareTypes::TURN) {
        return false;
    }
    TokenSlotHandler* handler = square.TokenSlot();
    return handler != nullptr && handler->IsSquareBlock(color);
}

void TokenController::AddLastMovedSquare(Square* currentSquare) {
    lastMovedSquares.emplace_back(currentSquare);
}

Square* TokenController::ResetLastMoveSquares() {
    if (lastMovedSquares.empty()) {
        return nullptr;
    }
    // Copied, not referenced, because clear() destroys the entry before it is put back.
    engine::Ref<Square> baseSquare = lastMovedSquares.front();
    lastMovedSquares.clear();
    lastMovedSquares.push_back(baseSquare);
    return baseSquare.get();
}

void TokenController::LateUpdate() {
    // Once the flag is set, the hook stays awake for the length of a move and puts the scale back
    // to (1, 1) at each run, over whatever the step's punch has made of it.
    if (ShouldScaleBeSetToOne) {
        transform().SetLocalScale({1.0f, 1.0f});
    }
    // Until the token is first sent back to its base there is no scale to hold, and at rest
    // nothing moves it off (1, 1): only a step's punch and reparenting do, and the return to base.
    // Those wake the hook again.
    if (!ShouldScaleBeSetToOne || !stepping_) {
        SetPhasesIdle(kLateUpdatePhase, true);
    }
}

// Leaving the base costs one step whatever was thrown: a 6 gives 1 step from a base square but 6
// steps from the track.
int32_t TokenController::StepsOfTheMoveFrom(const Square* start) const {
    return start != nullptr && start->squareType == SquareTypes::JAIL ? 1 : moveVal;
}

// Foretells where MovingForward would end, using the same step count and successor rule, so the
// two must change together. Null if the path ends before the steps are used up.
Square* TokenController::LandingSquare() const {
    Square* square = CurrentSquare();
    const int32_t steps = StepsOfTheMoveFrom(square);
    for (int32_t step = 0; step < steps && square != nullptr; ++step) {
        square = GetNextSquare(square);
    }
    return square;
}

engine::Routine TokenController::MovingForward() {
    stepping_ = true;
    // Fixed before the loop. After the first step out of the base the current square is the start
    // square, and a count taken again there would be 6 instead of 1.
    const int32_t steps = StepsOfTheMoveFrom(CurrentSquare());
    engine::LogJoined(this, " Token Moving ... ", steps);
    ShowComment(kMovesForward,
                {{NameOfSeat(color), kPlayerColor}, {std::to_string(steps), kNumber}});
    for (int32_t step = 0; step < steps; ++step) {
        engine::Ref<Square> next = GetNextSquare(CurrentSquare());
        if (!next) {
            engine::LogError("The move of '" + name() + "' runs past the end of its path", this);
            // Leaves the loop, not the routine: TokenMoved below still runs, so the turn is
            // settled and passed on from the last square reached.
            break;
        }
        StepOnto(*next);
        co_await engine::Seconds{movingForwardSec};
        // The step's tweens may be a frame short of their end; each step ends on its square.
        // Those two are the only tweens of the token.
        engine::Tween punch = stepPunch_;
        stepMove_.Complete();
        punch.Complete();
        // Added only on arrival; the next pass of the loop looks up its successor from this entry.
        AddLastMovedSquare(next.get());
    }
    stepping_ = false;
    TokenMoved();
}

void TokenController::StepOnto(Square& square) {
    if (ShouldScaleBeSetToOne) {
        SetPhasesIdle(kLateUpdatePhase, false);
    }
    // Reparented before the tween is made, because its target of zero is a local position and has
    // to mean the origin of the new square.
    gameObject().SetParent(&square.gameObject(), true);
    stepMove_ = engine::Tweens::LocalMove(gameObject(), {}, movingForwardSec).OnStart([this] {
        PunchOnStep();
    });
    PlaySound(AllSoundClips::TOKEN_MOVEMENT);
}

void TokenController::PunchOnStep() {
    stepPunch_ = engine::Tweens::PunchScale(gameObject(), kStepPunch, movingForwardSec,
                                            kStepPunchVibrato, kStepPunchElasticity);
}

// The move itself may finish during a pause, but its consequences wait: captures, comments and the
// turn-over event start only when play continues.
void TokenController::TokenMoved() {
    if (!PauseState::IsPaused()) {
        StartSequenceAfterFinishingMovement();
        return;
    }
    // Held by handle: the token may be gone by the time play continues.
    PauseState::AfterContinuing = [token = engine::Ref<TokenController>(this)] {
        if (token) {
            token->StartSequenceAfterFinishingMovement();
        }
    };
}

void TokenController::StartSequenceAfterFinishingMovement() {
    StartCoroutine(SequenceAfterFinishingMovement());
}

// Home and safe squares are told first. A safe or start square ends the routine early, before
// tokens are collected, so nobody is captured there. Other landings go on to the win, blockade and
// capture checks, which may follow one another in the same move.
engine::Routine TokenController::SequenceAfterFinishingMovement() {
    engine::Log("... Token Moved ...", this);
    // Kept in the routine's own frame while the narrations it awaits read it.
    const ValueAndPlaceholder mover[] = {{NameOfSeat(color), kPlayerColor}};
    // The freezes let the players read the comments; without commentary there is nothing to read.
    const float pause = Pause::ShouldPauseWorkNow && game::Comments::IsCommentaryOn()
                            ? kNarrationPauseSeconds
                            : 0.0f;
    Square* square = CurrentSquare();
    const bool isHome = square != nullptr && square->squareType == SquareTypes::HOME;
    if (isHome) {
        // Raised before the narration, so the bonus is announced well ahead of the turn-over event
        // that closes the routine.
        TriggerTurnBonusEvent();
        co_await Narrate(kReachesGoal, mover, pause, AfterNarration::ResumePlay);
    } else if (square != nullptr && IsSafe(*square)) {
        co_await Narrate(kReachesSafeZone, mover, pause, AfterNarration::ResumePlay);
        SetTokenInTheSlot();
        TriggerTurnOverEvent();
        co_return;
    }

    // The count includes this token, which became a child of the square in its last step. Two
    // therefore means one companion, and the full number at home means that the whole colour has
    // arrived.
    const int ownColour = CollectTokensOnCurrentSquare();
    if (isHome && ownColour == GameConfig::TOKEN_COUNT_PER_PLAYER) {
        co_await Narrate(kWinsTheGame, mover, pause, AfterNarration::ResumePlay);
        ShowFinalScreen();
    } else if (!isHome && ownColour >= 2) {
        co_await Narrate(kFormsABlockade, mover, pause, AfterNarration::ResumePlay);
    }

    if (!opponentTokens.empty()) {
        // One bonus for the landing, however many tokens are captured. The comment likewise names
        // only the first opponent's colour.
        TriggerTurnBonusEvent();
        const TokenColors victim = opponentTokens.front()->Color();
        CaptureOpponents();
        engine::Log(ToString(victim), this);
        const ValueAndPlaceholder moverAndVictim[] = {mover[0],
                                                      {NameOfSeat(victim), kOtherPlayerColor}};
        // Play stays frozen: the pause of the next turn releases it.
        co_await Narrate(kSendsBackToBase, moverAndVictim, pause, AfterNarration::StayFrozen);
    }
    // Comes after the capture, so the opponents have already left the square when the token takes
    // its resting place.
    SetTokenInTheSlot();
    TriggerTurnOverEvent();
}

// Takes the comment by value, so the text lives in the coroutine's frame across the wait. The
// pairs are not owned in that way: the caller keeps them alive until the narration ends.
engine::Routine TokenController::Narrate(std::string comment, CommentValues pairs, float seconds,
                                         AfterNarration after) {
    engine::Log(comment, this);
    ShowComment(comment, pairs);
    engine::Time::SetTimeScale(0.0f);
    // Must be a real-time wait, since scaled time stands still here. Even with 0 seconds the time
    // scale goes to 0 and, for ResumePlay, back to 1.
    co_await engine::RealSeconds{seconds};
    if (after == AfterNarration::ResumePlay) {
        engine::Time::SetTimeScale(1.0f);
    }
}

// Rebuilds opponentTokens on each call. For a red token sharing its square with one red and one
// green token, it returns 2 and lists the green one.
int TokenController::CollectTokensOnCurrentSquare() {
    opponentTokens.clear();
    Square* square = CurrentSquare();
    if (square == nullptr) {
        return 0;
    }
    int ownColour = 0;
    for (TokenController* token : TokensBelow(square->gameObject())) {
        if (token->Color() == color) {
            ++ownColour;
        } else {
            opponentTokens.emplace_back(token);
        }
    }
    return ownColour;
}

void TokenController::CaptureOpponents() {
    PlaySound(AllSoundClips::CAPTURED);
    for (const engine::Ref<TokenController>& opponent : opponentTokens) {
        if (opponent) {
            opponent->Captured();
        }
    }
}

void TokenController::ShowFinalScreen() {
    if (auto* finalScreen = engine::FindObjectOfType<FinalAnimation>(true)) {
        finalScreen->ShowFinalCanvas(color);
    } else {
        // Only logged: the settling routine goes on, parks the token and ends the turn even
        // without a final screen.
        engine::LogError("The scene has no final screen to show", this);
    }
}

void TokenController::Captured() {
    goingBackToJailSequence = StartCoroutine(GoingBackToJail());
}

// Starts the return and does not wait for it to finish. The trail is cut back first, so
// CurrentSquare names the base at once, while the token is still sliding.
engine::Routine TokenController::GoingBackToJail() {
    ShouldScaleBeSetToOne = true;
    SetPhasesIdle(kLateUpdatePhase, false);
    if (Square* baseSquare = ResetLastMoveSquares()) {
        gameObject().SetParent(&baseSquare->gameObject(), true);
        if (auto* motion = GetComponent<UniformMotionToAnotherPoint>()) {
            // Read after reparenting, so the position is relative to the base square. A token at
            // (30, -20) gets the displacement (-30, 20), which ends at (0, 0).
            motion->StartMovingWithNewDisplacementAndSpeed(
                -transform().anchoredPosition(), SpeedOfReturningToBaseWhenKnockedOut, nullptr);
        } else {
            engine::LogError("Token '" + name() + "' has no motion to slide back to base", this);
        }
    }
    co_await engine::NextFrame{};
}

// Moves the token from the square itself to the resting place within it; the trail does not
// change. When no place is found, the token stays a direct child of the square.
void TokenController::SetTokenInTheSlot() {
    Square* square = CurrentSquare();
    if (square == nullptr) {
        return;
    }
    if (IsSafe(*square)) {
        PlaySound(AllSoundClips::AT_SAFE_SQUARE);
    }
    engine::GameObject* place = RestingPlaceOf(*square, color);
    if (place == nullptr) {
        engine::LogError("Square '" + square->name() + "' has no resting place for a " +
                             ToString(color) + " token",
                         square);
        return;
    }
    gameObject().SetParent(place, false);
}

// Puts the token down directly, with no steps, sounds or events. The trail becomes the base
// followed by the given square. For a base square of any colour the token's own base is used
// instead, and the trail holds that alone.
void TokenController::PlaceOn(Square& square) {
    Square* baseSquare = ResetLastMoveSquares();
    Square* target = &square;
    if (square.squareType == SquareTypes::JAIL) {
        target = baseSquare;
    } else {
        AddLastMovedSquare(&square);
    }
    engine::GameObject* place = target != nullptr ? RestingPlaceOf(*target, color) : nullptr;
    if (place != nullptr) {
        gameObject().SetParent(place, false);
    }
}

void TokenController::TriggerTurnBonusEvent() {
    if (EventManager* bus = EventManager::Instance()) {
        bus->TriggerEvent(EventTypes::TURN_BONUS);
    }
}

// Each way through the settling routine ends with this call, after the token has been given its
// resting place.
void TokenController::TriggerTurnOverEvent() {
    if (EventManager* bus = EventManager::Instance()) {
        bus->TriggerEvent(EventTypes::TURN_OVER);
    }
}

void TokenController::ShowComment(const std::string& comment, CommentValues pairs) const {
    if (Comments) {
        Comments->ShowComment(comment, pairs);
    }
}

// Empty when the scene has no such controller, so comments are then built with an empty name.
std::string TokenController::NameOfSeat(TokenColors seatColor) const {
    return SinglePlayerOfflineController
               ? SinglePlayerOfflineController->GetNameOfPlayerByColor(seatColor)
               : std::string();
}

void TokenController::PlaySound(AllSoundClips clip) {
    if (SoundHandler* sound = SoundHandler::Instance()) {
        sound->PlaySFX(clip);
    }
}

bool TokenController::IsSafe(const Square& square) {
    return square.squareType == SquareTypes::SAFE || square.squareType == SquareTypes::START;
}

// Start squares read their slots from the safeSquare record, just as safe squares do, so that
// record must be filled for both kinds. Among slots of the same colour the first wins. A base
// square is its own resting place, and the remaining kinds use the token slot below them.
engine::GameObject* TokenController::RestingPlaceOf(Square& square, TokenColors tokenColor) {
    switch (square.squareType) {
        case SquareTypes::JAIL:
            return &square.gameObject();
        case SquareTypes::START:
        case SquareTypes::SAFE:
            for (const SafeSquare::SafeSlot& slot : square.safeSquare.slots) {
                if (slot.color == tokenColor) {
                    return slot.slotElement.get();
                }
            }
            return nullptr;
        default: {
            TokenSlotHandler* handler = square.TokenSlot();
            return handler != nullptr ? &handler->gameObject() : nullptr;
        }
    }
}

// The pointers are meant for immediate use; CollectTokensOnCurrentSquare turns those it keeps into
// handles, because they are held across waits.
std::vector<TokenController*> TokenController::TokensBelow(engine::GameObject& place) {
    return place.GetComponentsInChildren<TokenController>(true);
}

bool TokenController::AnyTokenBelow(engine::GameObject& place) {
    return place.GetComponentInChildren<TokenController>(true) != nullptr;
}

}  // namespace game
