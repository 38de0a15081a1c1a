#include "content/scenes/DemoScene.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
class Timeline : public engine::Component {
  public:
    void Start() override { StartCoroutine(Run()); }

  private:
    static void Say(const char* what) {
        std::printf("frame %4llu  game %6.2fs  real %6.2fs  %s\n",
                    static_cast<unsigned long long>(engine::Time::frameCount()),
                    engine::Time::time(), engine::Time::realtimeSinceStartup(), what);
    }
    engine::Routine Run() {
        Say("the die is thrown");
        co_await engine::Seconds{1.0f};
        Say("one second of game time later, play freezes");
        engine::Time::SetTimeScale(0.0f);
        co_await engine::RealSeconds{1.5f};
        Say("1.5 s of real time later, play goes on");
        engine::Time::SetTimeScale(1.0f);
        for (int step = 1; step <= 3; ++step) {
            co_await engine::Seconds{0.2f};
            Say("a token steps");
        }
        engine::World::Instance().Quit();
    }
};
}  // namespace

void BuildDemoScene(engine::Scene&) {
    engine::GameObject::Create("Timeline")->AddComponent<Timeline>();
}
