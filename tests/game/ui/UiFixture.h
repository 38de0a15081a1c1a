#pragma once

#include <string>

#include "GameFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace testing_support {

// A fresh game world with a reference canvas to put interface elements on.
class UiFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // Frames one fixed step long: one fixed step, and one pass of a loop that waits a fixed-step
    // length of real time, per frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Frame(engine::Time::kFixedDeltaTime);
        }
    }

    // An inactive element on the canvas, so that fields can be set before its components wake,
    // as a scene builder does.
    engine::GameObject* MakeInactive(const std::string& name,
                                     engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent : canvas);
        object->SetActive(false);
        return object;
    }

    // A 200 × 100 button showing `picture`, centred at `position` on the canvas.
    engine::Button* MakeButton(const std::string& name, engine::Vec2 position,
                               const std::string& picture = "button") {
        engine::GameObject* object = engine::GameObject::Create(name, canvas);
        object->transform().SetSizeDelta({200.0f, 100.0f});
        object->transform().SetAnchoredPosition(position - engine::Vec2{540.0f, 960.0f});
        object->AddComponent<engine::Image>()->sprite = engine::Sprite(picture, {200.0f, 100.0f});
        return object->AddComponent<engine::Button>();
    }

    engine::GameObject* canvas = nullptr;
};

}  // namespace testing_support
