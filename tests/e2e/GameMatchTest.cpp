#include <gtest/gtest.h>
#include <iostream>
#include "MatchSceneFixture.h"
#include "game/board/TokenController.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/scenes/Pause.h"
#include "engine/core/GameObject.h"

using game::TokenColors;
class GameMatchTest : public testing_support::MatchSceneFixture {};

static void Dump(const char* what, engine::GameObject& o) {
    engine::Vec2 c[4];
    o.transform().GetWorldCorners(c);
    std::cerr << what << " " << o.name() << " parent " << (o.parent() ? o.parent()->name() : "-")
              << " local " << o.transform().localScale.x << " lossy " << o.transform().lossyScale().x
              << " width " << (c[2].x - c[0].x) << "\n";
}

TEST_F(GameMatchTest, Probe) {
    game::Pause::ShouldPauseWorkNow = false;
    LoadGameScene({content::SeatKind::Human, content::SeatKind::Human});
    StartTheMatch();
    auto& token = TokenOf(SeatOnTurn().colorPlayer, 0);
    Dump("yard", token.gameObject());
    Throw(6);
    RunSeconds(0.2);
    Dump("after throw", token.gameObject());
    token.OnClicked();
    for (int i = 0; i < 10; ++i) { RunSeconds(0.1); Dump("moving", token.gameObject()); }
    Throw(3);
    RunSeconds(0.2);
    token.OnClicked();
    for (int i = 0; i < 20; ++i) { RunSeconds(0.1); Dump("moving", token.gameObject()); }
}
