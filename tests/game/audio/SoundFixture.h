#pragma once

#include <string>

#include "GameFixture.h"
#include "content/audio/SoundService.h"
#include "engine/audio/HeadlessMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/audio/SoundHandler.h"

namespace testing_support {

// A fresh world with a fresh headless mixer, and the scenes "Menu" (holding the sound service,
// as the game's menu does), "Game" and "Tutorial". `menuExtras` and `gameExtras` add to them.
class SoundFixture : public GameFixture {
  protected:
    using Kind = engine::MixerEvent::Kind;

    void SetUp() override {
        GameFixture::SetUp();
        mixer = &engine::HeadlessMixer::InstallNew();
        AddScenes();
    }

    // After a world reset too: the build list belongs to the world.
    void AddScenes() {
        auto& scenes = engine::World::Instance().scenes();
        scenes.AddToBuildList("Menu", [this](engine::Scene&) {
            content::BuildSoundHandler();
            if (menuExtras) {
                menuExtras();
            }
        });
        scenes.AddToBuildList("Game", [this](engine::Scene&) {
            if (gameExtras) {
                gameExtras();
            }
        });
        scenes.AddToBuildList("Tutorial", [](engine::Scene&) {});
    }

    // A new process within one test, for tables of start conditions.
    void StartOver() {
        TearDown();
        SetUp();
    }

    void Load(const std::string& scene,
              engine::LoadSceneMode mode = engine::LoadSceneMode::Single) {
        engine::SceneManager::LoadScene(scene, mode);
        Frame();
    }

    static game::SoundHandler& Service() { return *game::SoundHandler::Instance(); }
    static engine::AudioSource& MusicSource() { return *Service().BG_AudioSource; }
    static void StoreInt(const std::string& key, int value) {
        engine::SettingsStore::Instance().SetInt(key, value);
    }
    static int StoredInt(const std::string& key) {
        return engine::SettingsStore::Instance().GetInt(key, -1);
    }

    std::function<void()> menuExtras;
    std::function<void()> gameExtras;
    engine::HeadlessMixer* mixer = nullptr;
};

}  // namespace testing_support
