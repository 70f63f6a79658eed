// A seeded monkey over the whole program: taps on the controls it finds on screen, taps anywhere, drags
// (hand tiles to the board at the table), typed keys, taps meant to close the dialog on top and idle
// waits, each event followed by frames on the virtual clock. After every event it checks what must always
// hold; the first broken rule stops the run with the seed and the event's index, so the run replays.
#pragma once

#include "Engine2D/LinkOpener.h"
#include "Engine2D/Log.h"
#include "Engine2D/Vector2.h"
#include "Engine2D/WeakRef.h"
#include "support/JourneyDriver.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

class Dialog;
class GameController;

namespace Monkey {

// Counts the error lines and keeps the first few; drops the rest, so a million events keep no log.
class ErrorCounter final : public Engine2D::ILogSink {
public:
    void Write(Engine2D::LogLevel level, std::string_view message) override;
    std::size_t Errors() const { return _errors; }
    const std::string& First() const { return _first; }

private:
    std::size_t _errors = 0;
    std::string _first;
};

// What the monkey reached: scenes, dialogs (by template name), table modes and the native side's sheets.
struct Coverage {
    std::set<std::string> scenes;
    std::set<std::string> dialogs;
    std::set<std::string> modes;
    std::set<std::string> overlays;
    std::map<std::string, std::int64_t> actions;
    double longestTableVisit = 0.0;

    std::string Describe() const;
};

class Monkey {
public:
    // How long a dialog may stay on top while the monkey keeps at it before it counts as one that
    // cannot be closed.
    static constexpr int STUCK_EVENTS = 3000;

    // A player's first launch on a fresh store, and `launches` in all on it, the events shared among them.
    Monkey(std::uint64_t seed, int launches);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Runs `events` events; false at the first broken rule, described by Failure().
    bool Run(std::int64_t events);
    // The program's settings for a launch: as a player gets them, headless, with the desktop ad networks
    // and store on the engine's clock; every third launch on a poor connection.
    static ProgramOptions Options(int launch);
    const std::string& Failure() const { return _failure; }
    const Coverage& Reached() const { return _coverage; }

private:
    bool Launch(int launch);
    void Event();
    void TapControl();
    void TapAnywhere();
    void Drag();
    void DragTile();
    void Key();
    void Close();
    void Wait();
    void Stroke(Engine2D::Vector2 from, Engine2D::Vector2 to);
    void Frames(int count);

    bool Check();
    bool CheckTable();
    bool CheckStuck();
    void Observe();
    bool Fail(const std::string& what);
    void Note(const std::string& action);

    Dialog* TopDialog();
    Engine2D::Vector2 RandomPoint();
    Engine2D::Vector2 AnyPoint();
    bool OnShunnedControl(Engine2D::Vector2 point);
    bool Chance(double p);
    bool HumanToAct();
    bool Shunned(std::string_view name);
    template <class T>
    T Pick(T count) {
        return std::uniform_int_distribution<T>(0, count - 1)(_random);
    }

    std::shared_ptr<Engine2D::MemoryKeyValueStore> _store = std::make_shared<Engine2D::MemoryKeyValueStore>();
    std::optional<TestSupport::JourneyDriver> _driver;
    std::uint64_t _seed;
    int _launches;
    std::mt19937_64 _random;
    std::int64_t _index = 0;
    std::int64_t _events = 0;
    std::string _failure;
    Coverage _coverage;
    std::shared_ptr<ErrorCounter> _errors = std::make_shared<ErrorCounter>();
    std::vector<std::shared_ptr<Engine2D::ILogSink>> _previousSinks;
    // Links are remembered, never opened.
    std::shared_ptr<Engine2D::LinkOpener> _previousLinks;
    // The dialog on top and the event since which it is.
    Engine2D::WeakRef<Dialog> _top;
    std::int64_t _topSince = 0;
    // The table of this visit, and the game time it opened at.
    Engine2D::WeakRef<GameController> _tableGame;
    double _tableSince = 0.0;
    // The last events, for the report of a failure.
    std::deque<std::string> _recent;
};

} // namespace Monkey
