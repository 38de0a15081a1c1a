#pragma once

#include <optional>
#include <string>

#include "app/LaunchOptions.h"

// `homeward --check-texts [--lang NAME]`: the translator's check of content::TextCheck over every
// shipped language, or the one named. The report goes to stdout; exit 1 when a label does not fit.
class TextCheckRun {
  public:
    explicit TextCheckRun(const LaunchOptions& options) : options_(options) {}

    int Run();

  private:
    std::optional<std::string> Refusal() const;

    const LaunchOptions& options_;
};
