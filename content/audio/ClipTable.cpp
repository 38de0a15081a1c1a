/*
 * Builds the table that pairs each listed sound with its loaded clip. The rows are fixed at
 * compile time, while the clips are loaded anew at each call.
 */
#include "content/audio/ClipTable.h"

namespace content {

namespace {
struct ClipFile {
    game::AllSoundClips type;
    const char* file;  // below assets/sounds, without ".ogg"
};

// A new sound needs a row here, since the table is built from these rows alone.
constexpr ClipFile kClipFiles[] = {
    {game::AllSoundClips::MENU_BG, "menu_bg"},
    {game::AllSoundClips::GAMEPLAY_BG, "gameplay_bg"},
    {game::AllSoundClips::TOKEN_MOVEMENT, "token_movement"},
    {game::AllSoundClips::DICE_ROLLING, "dice_rolling"},
    {game::AllSoundClips::TURN_BONUS, "turn_bonus"},
    {game::AllSoundClips::GAME_END, "game_end"},
    {game::AllSoundClips::CAPTURED, "captured"},
    {game::AllSoundClips::AT_SAFE_SQUARE, "at_safe_square"},
    {game::AllSoundClips::AT_HOME, "at_home"},
};
}  // namespace

std::vector<game::Clip> ClipTable() {
    std::vector<game::Clip> table;
    for (const ClipFile& row : kClipFiles) {
        table.push_back({row.type, engine::AudioClip::Load(row.file)});
    }
    return table;
}

}  // namespace content
