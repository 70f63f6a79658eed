// The app shell's scenes and dialog templates on a headless engine, and a launch run up to the menu.
#pragma once

#include "Data/Configs.h"
#include "Data/Prefs.h"
#include "Engine2D/Device.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/KeyValueStore.h"
#include "Scenes/LauncherScene.h"
#include "Scenes/LoadingScene.h"
#include "Scenes/MenuScene.h"
#include "Scenes/TableScene.h"
#include "Scenes/Templates/DialogTemplates.h"

namespace TestSupport {

// Virtual seconds a launch may take: the services' start windows and the launcher's own limit fit inside.
inline constexpr double LAUNCH_LIMIT = 20.0;

inline void RegisterShellScenes(Engine2D::Engine& engine) {
    auto& scenes = engine.GetSceneManager();
    Dominoes::Scenes::LauncherScene::Register(scenes);
    Dominoes::Scenes::MenuScene::Register(scenes);
    Dominoes::Scenes::LoadingScene::Register(scenes);
    Dominoes::Scenes::TableScene::Register(scenes);
    Dominoes::Scenes::DialogTemplates::Register(engine.GetTemplates());
}

inline bool InScene(Engine2D::Headless& headless, std::string_view name) {
    return headless.GetEngine().GetSceneManager().ActiveSceneName() == name;
}

// A player who has launched this version before and had the welcome gift: the menu opens nothing over its
// buttons by itself (a new version would reset the gift).
inline void WelcomeGiftTaken() {
    auto& store = Engine2D::KeyValueStore::Current();
    store.SetString(Prefs::key_version, Engine2D::Device::AppVersion());
    store.SetInt(Prefs::welcom_gift, 1);
}

// Loads the launcher and runs until the menu is the scene shown.
inline bool LaunchToMenu(Engine2D::Headless& headless) {
    RegisterShellScenes(headless.GetEngine());
    headless.GetEngine().GetSceneManager().LoadScene(Dominoes::Scenes::LauncherScene::Name);
    return headless.RunUntil([&] { return InScene(headless, Configs::SCENE_MENU); }, LAUNCH_LIMIT);
}

} // namespace TestSupport
