// The dominoes program: reads the command line, prepares the data folder, log, store, random seed and
// language, then runs the game in a window or headless.
#pragma once

#include "App/CommandLine.h"
#include "App/ProgramOptions.h"
#include "Engine2D/DataFolder.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Environment.h"
#include "Engine2D/KeyValueStore.h"

#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>

class Program {
public:
    Program(std::ostream& out, std::ostream& err, Engine2D::Environment::Lookup environment);

    // Exit status when a window is wanted and none can be opened.
    static constexpr int NO_DISPLAY_STATUS = 3;

    // The exit status: 0 after a normal run, 2 for a command line the program cannot follow (or an
    // unknown scene), 3 when there is no display for the window.
    int Run(std::span<const std::string> arguments);

private:
    int Start(const ProgramOptions& options);
    // The status of a run a stop signal ended, with the line that says so; `status` when none came.
    int AfterStopSignal(int status) const;
    // A --setting that names no build setting: a mistake on the command line like any other.
    std::optional<CommandLineError> UnknownSetting(const ProgramOptions& options);
    // --simulate and --bench: computer seats only, on a store of their own (in memory, or in the folder
    // --data-dir names), never the player's.
    int RunSimulation(const ProgramOptions& options);
    // The arena needs no store, no scene and no window: only the rules' values.
    int RunArena(const ProgramOptions& options) const;
    std::optional<Engine2D::DataFolder> PrepareDataFolder(const ProgramOptions& options) const;
    std::shared_ptr<Engine2D::KeyValueStore>
    OpenStore(const std::optional<Engine2D::DataFolder>& folder) const;
    void SeedRandom(const ProgramOptions& options) const;
    std::string ChooseLanguage(const ProgramOptions& options) const;
    // Runs the engine on a virtual clock for a few seconds (after the launch has reached its first scene),
    // in the launcher and the menu, at the quick-start table, or in the scene asked for, and says what
    // happened.
    int RunHeadless(const ProgramOptions& options);
    // Opens the window and plays until it is closed (or the screenshot is saved).
    int RunWindow(const ProgramOptions& options);
    // Registers the scenes and loads the first: the launcher, the --table quick start (with the launch's
    // start-up behind it) or the --scene asked for (directly, without the services); false (with a
    // message) for an unknown one.
    bool OpenScene(Engine2D::Engine& engine, const ProgramOptions& options);
    // False, with a message, when the --table stake is more than the player's chips.
    bool StakeCovered(const ProgramOptions& options) const;
    // Fills the match setup the menu would: the --table mode and stake.
    static void QuickStartTable(const ProgramOptions& options);
    // The --replay deal: the table about to be built deals its first hand from it.
    static void DealTheTableFrom(Engine2D::Engine& engine, Dominoes::Rules::DealNumber deal);

    std::ostream& _out;
    std::ostream& _err;
    Engine2D::Environment::Lookup _environment;
    // The run's data folder, if it could be made.
    std::optional<Engine2D::DataFolder> _folder;
};
