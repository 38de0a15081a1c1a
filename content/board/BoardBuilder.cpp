#include "content/board/BoardBuilder.h"

#include <array>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/World.h"
#include "game/board/CountLabel.h"
#include "game/board/SafeSlotHandler.h"
#include "game/board/SafeSquareHandler.h"
#include "game/board/TokenSlotHandler.h"

namespace content {

namespace {
using game::Square;
using game::SquareTypes;
using game::TokenColors;

// A slot of a safe or start square: at the square's centre while its colour is alone there,
// moved towards the corner of the colour's yard while colours share the square. Slots keep
// scale 1: a token leaving one keeps its size on screen, so a smaller slot would shrink it.
struct SlotLook {
    TokenColors color;
    const char* name;
    engine::Vec2 sharedPlace;
    const char* mark;
};
constexpr float kSharedShift = BoardBuilder::kCellSize / 5.0f;
constexpr std::array<SlotLook, 4> kSlotLooks = {{
    {TokenColors::RED, "Slot Red", {-kSharedShift, kSharedShift}, "token_red"},
    {TokenColors::GREEN, "Slot Green", {kSharedShift, kSharedShift}, "token_green"},
    {TokenColors::YELLOW, "Slot Yellow", {kSharedShift, -kSharedShift}, "token_yellow"},
    {TokenColors::BLUE, "Slot Blue", {-kSharedShift, -kSharedShift}, "token_blue"},
}};
// The slot's picture: its colour's token as a faint shadow ring under the resting token.
constexpr float kSlotMarkSize = 70.0f;
constexpr engine::Color kSlotMarkTint{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color kPanelTint{1.0f, 1.0f, 1.0f, 0.8f};

constexpr float kCountSize = 30.0f;
constexpr int kCountFontSize = 26;
constexpr engine::Color kCountTint{0.16f, 0.10f, 0.07f, 1.0f};

// Only the record of the square's kind is read; the colour goes into each record that has one.
void SetColour(Square& square, TokenColors color) {
    square.startSquare.color = color;
    square.turnSquare.color = color;
    square.homeColumnSquare.color = color;
    square.homeTriangle.color = color;
}

engine::GameObject& AddFilling(const std::string& name, engine::GameObject& parent) {
    auto* object = engine::GameObject::Create(name, &parent);
    object->transform().Stretch();
    return *object;
}
}  // namespace

BoardBuilder::BoardBuilder(engine::GameObject& board) : board_(board) {
    engine::World::Instance().BeginDeferredWake();
}

BoardBuilder::~BoardBuilder() {
    engine::World::Instance().EndDeferredWake(board_);
}

Square& BoardBuilder::AddSquare(const std::string& name, SquareTypes type, engine::Vec2 position,
                                TokenColors color) {
    auto* object = engine::GameObject::Create(name, &board_);
    object->transform().SetSizeDelta({kCellSize, kCellSize});
    object->transform().SetAnchoredPosition(position);
    auto* square = object->AddComponent<Square>();
    square->squareType = type;
    SetColour(*square, color);
    if (type == SquareTypes::SAFE || type == SquareTypes::START) {
        AddSafeSlots(*square);
    } else if (type != SquareTypes::JAIL) {
        AddTokenSlot(*square);
    }
    return *square;
}

Square& BoardBuilder::AddBase(const std::string& name, TokenColors color, engine::Vec2 position,
                              Square& start) {
    Square& base = AddSquare(name, SquareTypes::JAIL, position, color);
    base.gameObject().SetTag(game::JailTagOf(color));
    Link(base, start);
    return base;
}

void BoardBuilder::Link(Square& from, Square& to) {
    switch (from.squareType) {
        case SquareTypes::JAIL:
            from.jailSquare.startSquare = &to;
            return;
        case SquareTypes::START:
            from.startSquare.nextSquare = &to;
            return;
        case SquareTypes::NORMAL:
            from.normalSquare.nextSquare = &to;
            return;
        case SquareTypes::SAFE:
            from.safeSquare.nextSquare = &to;
            return;
        case SquareTypes::TURN:
            from.turnSquare.nextSquare = &to;
            return;
        case SquareTypes::HOME_COLUMN:
            from.homeColumnSquare.nextSquare = &to;
            return;
        case SquareTypes::HOME:
            return;
    }
}

// Tokens rest at the square's centre; a count in the top-right corner shows how many.
void BoardBuilder::AddTokenSlot(Square& square) {
    engine::GameObject& slot = AddFilling("Tokens", square.gameObject());
    auto* count = engine::GameObject::Create("Count", &slot);
    count->transform().SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    count->transform().SetPivot({1.0f, 1.0f});
    count->transform().SetSizeDelta({kCountSize, kCountSize});
    auto* text = count->AddComponent<engine::Label>();
    text->fontSize = kCountFontSize;
    text->alignment = engine::Alignment::MiddleCenter;
    text->color = kCountTint;
    text->raycastTarget = false;
    count->AddComponent<game::CountLabel>()->label = text;
    slot.AddComponent<game::TokenSlotHandler>();
}

// A panel behind one slot per colour. The slots are the panel's siblings, not its children, so
// hiding the panel never hides a token.
void BoardBuilder::AddSafeSlots(Square& square) {
    engine::GameObject& panel = AddFilling("TokenDialog", square.gameObject());
    auto* backdrop = panel.AddComponent<engine::Image>();
    backdrop->sprite = engine::Sprite::Load("panel");
    backdrop->color = kPanelTint;
    backdrop->raycastTarget = false;
    panel.SetActive(false);
    auto* handler = square.gameObject().AddComponent<game::SafeSquareHandler>();
    handler->tokenDialog = &panel;
    for (const SlotLook& look : kSlotLooks) {
        auto* slot = engine::GameObject::Create(look.name, &square.gameObject());
        slot->transform().SetSizeDelta({kSlotMarkSize, kSlotMarkSize});
        auto* picture = slot->AddComponent<engine::Image>();
        picture->sprite = engine::Sprite::Load(look.mark);
        picture->color = kSlotMarkTint;
        picture->raycastTarget = false;
        auto* slotHandler = slot->AddComponent<game::SafeSlotHandler>();
        slotHandler->safeSquareHandler = handler;
        slotHandler->sharedPlace = look.sharedPlace;
        square.safeSquare.slots.push_back({look.color, slot});
    }
}

}  // namespace content
