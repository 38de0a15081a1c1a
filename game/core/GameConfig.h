#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class TokenColors : int32_t { RED = 0, GREEN = 1, BLUE = 2, YELLOW = 3 };

enum class SquareTypes : int32_t {
    JAIL = 0,
    START = 1,
    NORMAL = 2,
    SAFE = 3,
    TURN = 4,
    HOME_COLUMN = 5,
    HOME = 6,
};

enum class AllSoundClips : int32_t {
    MENU_BG = 0,
    GAMEPLAY_BG = 1,
    TOKEN_MOVEMENT = 2,
    DICE_ROLLING = 3,
    TURN_BONUS = 4,
    GAME_END = 5,
    CAPTURED = 6,
    AT_SAFE_SQUARE = 7,
    AT_HOME = 8,
};

enum class GameModes : int32_t { SINGLE_OFFLINE = 0 };

// The order of play: every turn order is a rotation of it restricted to the playing colours.
inline constexpr TokenColors kOrderOfPlay[] = {TokenColors::RED, TokenColors::GREEN,
                                               TokenColors::YELLOW, TokenColors::BLUE};

const char* ToString(TokenColors color);
const char* ToString(SquareTypes type);
const char* ToString(GameModes mode);

// The process-wide settings of the next match. Shared and unguarded: whoever runs writes them.
struct GameConfig {
    static constexpr int32_t MAX_PLAYERS_IN_A_GAME = 4;
    static constexpr int32_t SPECIAL_VAL = 6;
    static constexpr int32_t TOKEN_COUNT_PER_PLAYER = 4;

    static inline GameModes currentGameMode = GameModes::SINGLE_OFFLINE;
    static inline int32_t NumberOfPlayers = 3;
    static inline int32_t NumberOfBots = 1;
    static inline std::string GameScene = "Game";
    static inline std::string MenuScene = "Menu";
    static inline std::string RedJailTag = "RedJail";
    static inline std::string BlueJailTag = "BlueJail";
    static inline std::string GreenJailTag = "GreenJail";
    static inline std::string YellowJailTag = "YellowJail";
    static inline bool IsSFX = true;
    static inline bool IsBG_Music = true;

    static int32_t TotalPlayingPlayers() { return NumberOfPlayers + NumberOfBots; }
    static void DisplayGameParameters();
    // Back to the values a fresh process starts with (for tools that run many matches).
    static void RestoreStartValues();
};

}  // namespace game
