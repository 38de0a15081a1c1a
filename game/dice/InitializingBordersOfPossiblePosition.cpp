/*
 * Checks on fixed steps whether the die has entered this panel, then gives the die's flight the
 * seat's four markers. Awake first finds the throw button and the human-or-bot image by child
 * index in the parent panel. IsItFirstTime allows one setup per showing: FixedUpdate clears it and
 * goes idle, and OnDisable sets it and wakes the fixed steps again.
 */
#include "game/dice/InitializingBordersOfPossiblePosition.h"

#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "game/dice/ChangingPositionOfTheDiceWhenThrowing.h"

namespace game {

namespace {
constexpr const char* kDiceObjectName = "Dice(Clone)";

// A null object gives null, so lookups can be chained: a missing header simply leads to a missing
// image.
engine::GameObject* ChildOrNone(const engine::GameObject* object, size_t index) {
    if (object == nullptr || object->childCount() <= index) {
        return nullptr;
    }
    return object->GetChild(index);
}

engine::GameObject* LastChild(const engine::GameObject& object) {
    return object.childCount() > 0 ? object.GetChild(object.childCount() - 1) : nullptr;
}
}  // namespace

void InitializingBordersOfPossiblePosition::Awake() {
    engine::GameObject* seatPanel = gameObject().parent();
    ObjectWithButtonForThrowingDice = ChildOrNone(seatPanel, kThrowButtonIndex);
    engine::GameObject* header = ChildOrNone(seatPanel, kHeaderIndex);
    engine::GameObject* playerOrBot = ChildOrNone(header, kPlayerOrBotImageIndexInHeader);
    ImageWhichShowsIsItPlayerOrBot =
        playerOrBot != nullptr ? playerOrBot->GetComponent<engine::Image>() : nullptr;
    if (!ObjectWithButtonForThrowingDice || !ImageWhichShowsIsItPlayerOrBot) {
        engine::LogWarning(
            "The seat panel around this dice panel lacks its throw button or its "
            "human-or-bot image",
            this);
    }
}

void InitializingBordersOfPossiblePosition::FixedUpdate() {
    if (!IsItFirstTime) {
        // Nothing to watch for until the panel is hidden and shown again.
        SetPhasesIdle(kFixedUpdatePhase, true);
        return;
    }
    if (DiceHasJustArrived()) {
        ConfigureTheDice(*LastChild(gameObject()));
        IsItFirstTime = false;
        SetPhasesIdle(kFixedUpdatePhase, true);
    }
}

void InitializingBordersOfPossiblePosition::OnDisable() {
    IsItFirstTime = true;
    // Without this the phase would stay idle after the first die, and later arrivals would go
    // unnoticed.
    SetPhasesIdle(kFixedUpdatePhase, false);
}

bool InitializingBordersOfPossiblePosition::DiceHasJustArrived() const {
    engine::GameObject* last = LastChild(gameObject());
    // Only the last child is examined, so a die with another child after it does not count as
    // arrived.
    return last != nullptr && last->name() == kDiceObjectName;
}

void InitializingBordersOfPossiblePosition::ConfigureTheDice(engine::GameObject& dice) {
    engine::Log("Initialize", this);
    // A missing image counts as a human seat, so the throw button is still shown.
    bool isBotSeat =
        ImageWhichShowsIsItPlayerOrBot && ImageWhichShowsIsItPlayerOrBot->sprite == BotSprite;
    if (!isBotSeat && ObjectWithButtonForThrowingDice) {
        ObjectWithButtonForThrowingDice->SetActive(true);
    }
    auto* flight = dice.GetComponent<ChangingPositionOfTheDiceWhenThrowing>();
    // FixedUpdate marks the setup as done even after this return, so there is no retry until the
    // panel has been disabled.
    if (flight == nullptr) {
        engine::LogWarning("The object named \"Dice(Clone)\" has no flight to configure", this);
        return;
    }
    // These replace the markers of the previous seat; the flight reads them when it returns to the
    // start and when it picks a landing point.
    flight->StartingPosition = StartingPosition;
    flight->LeftBottomCorner = LeftBottomCorner;
    flight->LeftTopCorner = LeftTopCorner;
    flight->RightBottomCorner = RightBottomCorner;
}

}  // namespace game
