/*
 * Turns the colour, square and mode enums into text, and prints or resets the static settings that
 * the next match reads.
 */
#include "game/core/GameConfig.h"

#include "engine/core/Log.h"

namespace game {

// These strings also go into saved matches, where a colour is read back by exact comparison, so a
// changed spelling makes earlier saves unreadable.
const char* ToString(TokenColors color) {
    switch (color) {
        case TokenColors::RED:
            return "RED";
        case TokenColors::GREEN:
            return "GREEN";
        case TokenColors::BLUE:
            return "BLUE";
        case TokenColors::YELLOW:
            return "YELLOW";
    }
    // Reached only by a number cast to the enum that matches none of its enumerators.
    return "UNKNOWN";
}

const char* ToString(SquareTypes type) {
    switch (type) {
        case SquareTypes::JAIL:
            return "JAIL";
        case SquareTypes::START:
            return "START";
        case SquareTypes::NORMAL:
            return "NORMAL";
        case SquareTypes::SAFE:
            return "SAFE";
        case SquareTypes::TURN:
            return "TURN";
        case SquareTypes::HOME_COLUMN:
            return "HOME_COLUMN";
        case SquareTypes::HOME:
            return "HOME";
    }
    return "UNKNOWN";
}

const char* ToString(GameModes mode) {
    switch (mode) {
        case GameModes::SINGLE_OFFLINE:
            return "SINGLE_OFFLINE";
    }
    return "UNKNOWN";
}

void GameConfig::DisplayGameParameters() {
    const std::string rule(68, '=');
    engine::Log(rule);
    engine::Log("Number Of Players: " + std::to_string(NumberOfPlayers) +
                "\nMode: " + ToString(currentGameMode) + "\nBots: " + std::to_string(NumberOfBots));
    engine::Log(rule);
}

// Repeats the initialisers in the header, so a changed default has to be changed in both places.
// Three players and one bot add up to the maximum of four.
void GameConfig::RestoreStartValues() {
    currentGameMode = GameModes::SINGLE_OFFLINE;
    NumberOfPlayers = 3;
    NumberOfBots = 1;
    GameScene = "Game";
    MenuScene = "Menu";
    RedJailTag = "RedJail";
    BlueJailTag = "BlueJail";
    GreenJailTag = "GreenJail";
    YellowJailTag = "YellowJail";
    IsSFX = true;
    IsBG_Music = true;
}

}  // namespace game
