// Opens the real table scene headless in one line, with the dialog templates the program registers: a fresh
// match of `mode` for no stake, its first frame run.
#pragma once

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/GameConfigs.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Random.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"

#include <cstdint>

namespace TestSupport {

inline void OpenTable(Engine2D::Headless& headless, GameConfigs::GameMode mode, std::uint64_t seed) {
    DataManager::Reopen();
    Engine2D::Random::Shared().Seed(seed);
    DataManager::Instance()->matchInfo =
        MatchInfo(Configs::NUM_READY_PLAYER, mode, 0, Configs::WIN_SCORE, Configs::NUM_READY_PLAYER, 0);
    auto& scenes = headless.GetEngine().GetSceneManager();
    Dominoes::Scenes::TableScene::Register(scenes);
    Dominoes::Scenes::DialogTemplates::Register(headless.GetEngine().GetTemplates());
    scenes.LoadScene(Dominoes::Scenes::TableScene::Name);
    headless.Step();
}

} // namespace TestSupport
