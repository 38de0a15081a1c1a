#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../ui/UiFixture.h"
#include "TemporaryPath.h"
#include "engine/io/Resources.h"
#include "game/localisation/Localisation.h"

namespace localisation_test {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A game world on a reference canvas whose assets folder is a fresh temporary one, so each test
// writes exactly the language files it needs.
class LanguageFolderFixture : public testing_support::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        shippedRoot_ = engine::Resources::Root();
        root_ = testing_support::TemporaryPath(
            "l10n-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "languages");
        engine::Resources::SetRoot(root_);
    }
    void TearDown() override {
        engine::Resources::SetRoot(shippedRoot_);
        std::filesystem::remove_all(root_);
        UiFixture::TearDown();
    }

    // languages/<name>.xml holding the entries (keys and texts are written as XML-safe text).
    void WriteLanguage(const std::string& name, const Entries& entries) const {
        std::ofstream file(root_ / "languages" / (name + ".xml"));
        file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<strings>\n";
        for (const auto& [key, text] : entries) {
            file << "  <string name=\"" << key << "\">" << text << "</string>\n";
        }
        file << "</strings>\n";
    }
    // languages/<name>.xml holding exactly `text`.
    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream(root_ / "languages" / (name + ".xml")) << text;
    }
    static void Load(game::DeviceLanguage language) {
        game::Localisation::CurrentLanguage = language;
        game::Localisation::LoadLanguage();
    }

  private:
    std::filesystem::path shippedRoot_;
    std::filesystem::path root_;
};

}  // namespace localisation_test
