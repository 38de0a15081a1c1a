#pragma once

#include <string>

#include "engine/canvas/Sprite.h"

namespace game {

// One profile, bot profile or seat: an authored record that exists once for the whole process
// and is shared by reference. Its record name prefixes its keys in the settings store, so it is
// unique and never changes between versions.
class PlayerParameters {
  public:
    PlayerParameters(std::string recordName, engine::Sprite profileImage, std::string profileName,
                     bool isBot)
        : ProfileImage(std::move(profileImage)),
          ProfileName(std::move(profileName)),
          IsBot(isBot),
          recordName_(std::move(recordName)) {}

    engine::Sprite ProfileImage;  // empty: no avatar
    std::string ProfileName;      // empty: no name
    bool IsBot = false;
    // A bot of the stronger kind; read only when `IsBot` is set. Not part of the stored profile.
    bool IsSmartBot = false;

    const std::string& recordName() const { return recordName_; }
    // No picture and no name.
    bool IsEmpty() const { return ProfileImage.empty() && ProfileName.empty(); }
    // A picture and a name.
    bool IsComplete() const { return !ProfileImage.empty() && !ProfileName.empty(); }
    // Takes the picture and the name away, as a seat's remove button does.
    void Empty() {
        ProfileImage = {};
        ProfileName.clear();
    }
    void CopyFrom(const PlayerParameters& other);

  private:
    std::string recordName_;
};

// A plain sample record, never persisted: the selection screen's help shows these.
struct PlayerParametersAsUsualClass {
    engine::Sprite ProfileImage;
    std::string Name;  // a localisation key
    bool IsBot = false;
};

}  // namespace game
