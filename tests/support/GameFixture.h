#pragma once

#include "EngineFixture.h"

namespace testing_support {

// A fresh world plus the game's process-wide state as a new process has it.
class GameFixture : public EngineFixture {
  protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace testing_support
