/*
 * Builds the scene the dice tests run in and records what the die announces. SetUp creates the
 * canvas objects first, then both seats, then the widget group that needs the seats' throw
 * buttons, then the listener, and last the die, which it hands to the human seat. From there a
 * test drives the die through the controller while the listener stores each announced value with
 * its time and time scale. The listener's list grows through the whole test, so waits are
 * expressed as a total count.
 */
#include "DiceFixture.h"

#include "content/dice/DiceSound.h"
#include "content/dice/DiceTemplate.h"
#include "engine/audio/HeadlessMixer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"
#include "game/dice/ButtonForThrowingDice.h"
#include "game/dice/ChangingPositionOfTheDiceWhenThrowing.h"
#include "game/dice/DiceController.h"
#include "game/dice/InitializingBordersOfPossiblePosition.h"
#include "game/ui/DisablingAllChangingAnchoredPositionAndScale.h"

namespace dice_tests {

using engine::GameObject;
using engine::Vec2;

void DiceResultListener::Awake() {
    game::EventManager::Instance()->StartListening(game::EventTypes::DICE_ROLLED_COMPLETE, this,
                                                   &DiceResultListener::DiceRolled);
}

void DiceResultListener::OnDestroy() {
    // The bus is reached through Instance() only while it is not shutting down, since scene
    // objects can be destroyed during that phase too.
    if (!game::EventManager::ShuttingDown()) {
        game::EventManager::Instance()->StopListening(game::EventTypes::DICE_ROLLED_COMPLETE, this,
                                                      &DiceResultListener::DiceRolled);
    }
}

void DiceResultListener::DiceRolled(const std::any& value) {
    // The payload must hold exactly an int32_t: any_cast throws std::bad_any_cast for another
    // integer type. Time and scale are read at delivery, so a test can tell whether the value came
    // during a freeze.
    heard.push_back({std::any_cast<int32_t>(value), engine::Time::realtimeSinceStartup(),
                     engine::Time::timeScale()});
}

namespace {
GameObject* CreateAt(const std::string& name, GameObject* parent, Vec2 world) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(world);
    return object;
}
}  // namespace

void DiceFixture::SetUp() {
    GameFixture::SetUp();
    mixer = &engine::HeadlessMixer::InstallNew();

    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    background = GameObject::Create("BG", canvas);
    background->AddComponent<engine::Image>();
    background->AddComponent<engine::Button>();
    content::CreateDiceSound(canvas);
    // The two landing rectangles do not overlap: x 250 to 450 and y 220 to 320 for the human, x
    // 750 to 950 and y 1420 to 1520 for the bot. A landing point therefore tells which seat's
    // markers were used.
    human = BuildSeat("Human", "icon_human", {200, 200});
    bot = BuildSeat("Bot", "icon_bot", {700, 1400});
    auto* widgets = GameObject::Create("Widgets", canvas)
                        ->AddComponent<game::DisablingAllChangingAnchoredPositionAndScale>();
    widgets->ButtonsForThrowingDice = {human.throwButton, bot.throwButton};
    listener = GameObject::Create("Listener")->AddComponent<DiceResultListener>();

    diceObject =
        content::MakeDiceTemplate().Instantiate(GameObject::Create("DicePosition", canvas));
    controller = diceObject->GetComponent<game::DiceController>();
    dice = diceObject->GetComponent<game::NewDice>();
    flight = diceObject->GetComponent<game::ChangingPositionOfTheDiceWhenThrowing>();
    // The die starts under a neutral parent, so this first hand-over counts as an arrival and
    // every test begins with one already made.
    GiveDiceTo(human);
}

void DiceFixture::TearDown() {
    // A throw can freeze time, so a test that stops during a freeze would otherwise pass a zero
    // scale on to the next one.
    engine::Time::SetTimeScale(1.0f);
    GameFixture::TearDown();
}

SeatPanel DiceFixture::BuildSeat(const std::string& name, const std::string& playerOrBotPicture,
                                 Vec2 origin) {
    SeatPanel seat;
    seat.root = CreateAt("Seat " + name, canvas, origin);
    GameObject* header = GameObject::Create("Header", seat.root);
    // These three take child indexes 0 to 2, which puts the human-or-bot image at index 3; adding
    // or reordering children here moves it.
    for (const char* part : {"Avatar", "Frame", "Turn"}) {
        GameObject::Create(part, header);
    }
    GameObject::Create("PlayerOrBot", header)->AddComponent<engine::Image>()->sprite =
        Picture(playerOrBotPicture);
    seat.dicePanel = GameObject::Create("DicePanel", seat.root);
    seat.throwControl = GameObject::Create("ThrowControl", seat.root);
    GameObject::Create("Name", seat.root);
    seat.throwButton = GameObject::Create("ThrowButton", seat.root);
    seat.throwButton->AddComponent<engine::Image>();
    seat.throwButton->AddComponent<engine::Button>();
    seat.throwButton->AddComponent<game::ButtonForThrowingDice>();
    // Starts hidden, so a test that finds it active knows the die's arrival switched it on.
    seat.throwButton->SetActive(false);

    seat.left = origin.x + 50;
    seat.right = origin.x + 250;
    seat.bottom = origin.y + 20;
    seat.top = origin.y + 120;
    // The start marker lies outside the landing rectangle, 50 units left of it and 20 below, so a
    // die that did not fly cannot pass for one that landed.
    seat.start = CreateAt("Start", seat.dicePanel, origin);
    auto* borders = seat.dicePanel->AddComponent<game::InitializingBordersOfPossiblePosition>();
    borders->StartingPosition = seat.start;
    borders->LeftBottomCorner = CreateAt("LeftBottom", seat.dicePanel, {seat.left, seat.bottom});
    borders->LeftTopCorner = CreateAt("LeftTop", seat.dicePanel, {seat.left, seat.top});
    borders->RightBottomCorner = CreateAt("RightBottom", seat.dicePanel, {seat.right, seat.bottom});
    borders->BotSprite = Picture("icon_bot");
    return seat;
}

// With 3, 2 and 0.125 the die gets tumble 1 to 3, then settle 1 and face n: five pictures, 0.625 s
// in all. A faceSequence of 0 still stores six sequences, each empty, so front() below has an
// element to return.
void DiceFixture::UsePictures(size_t tumbling, size_t faceSequence, float secondsPerPicture) {
    dice->SpritesForEveryThrowing.clear();
    for (size_t k = 1; k <= tumbling; ++k) {
        dice->SpritesForEveryThrowing.push_back(Picture("tumble " + std::to_string(k)));
    }
    dice->SpritesForSpecificNumbers.clear();
    for (int face = 1; face <= 6; ++face) {
        game::NewDice::Pictures sequence;
        for (size_t k = 1; k < faceSequence; ++k) {
            sequence.push_back(Picture("settle " + std::to_string(k)));
        }
        if (faceSequence > 0) {
            sequence.push_back(Picture("face " + std::to_string(face)));
        }
        dice->SpritesForSpecificNumbers.push_back(sequence);
    }
    dice->SpritesForGetting1 = dice->SpritesForSpecificNumbers.front();
    dice->SpeedOfChangingSprites = secondsPerPicture;
}

void DiceFixture::GiveDiceTo(const SeatPanel& seat) {
    controller->SetDicePanel(seat.dicePanel);
    RunSeconds(0.1, 0.01);
}

void DiceFixture::HidePanel(const SeatPanel& seat) {
    // Hides just the dice panel; the seat's throw control and throw button are its siblings and
    // keep their own state.
    seat.dicePanel->SetActive(false);
}

bool DiceFixture::RunUntilAnnounced(size_t count, double frameSeconds) {
    return backend.RunUntil([&] { return listener->heard.size() >= count; }, 10.0, frameSeconds);
}

std::string DiceFixture::ShownPicture() const {
    return dice->Dice->sprite.name();
}

size_t DiceFixture::DiceSoundsPlayed() const {
    return mixer->Count(engine::MixerEvent::Kind::Play, "dice_throw");
}

}  // namespace dice_tests
