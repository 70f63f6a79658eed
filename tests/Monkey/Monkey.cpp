// The monkey's events and the rules it checks after each.
#include "Monkey/Monkey.h"

#include "Data/Configs.h"
#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/RecordingLinkOpener.h"
#include "Engine2D/Screen.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Selectable.h"
#include "Engine2D/Ui/UiRaycaster.h"
#include "Native/Ads/AdOverlay.h"
#include "Native/Store/StoreSheetOverlay.h"
#include "Players/PlayerController.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "Scenes/LauncherScene.h"
#include "Scenes/TableScene.h"
#include "UI/Dialog.h"
#include "support/FakeFirebaseSdk.h"
#include "support/SetCensus.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Monkey {

namespace {

// The share of each kind of event; taps on the controls shown lead the monkey through the scenes.
constexpr double TAP_CONTROL = 0.50;
constexpr double TAP_ANYWHERE = 0.10;
constexpr double DRAG = 0.14;
constexpr double KEY = 0.04;
constexpr double CLOSE = 0.07;
// The rest: waits.

// Controls that leave what the monkey is in the middle of (the table, a game) are tapped now and then only:
// the share of their picks that stand.
constexpr std::pair<std::string_view, double> RELUCTANT[] = {{"BackButton", 0.05},
                                                             {"MenuButton", 0.1},
                                                             {"RemakeButton", 0.1},
                                                             {"PauseButton", 0.08},
                                                             {"dialog_betvalue_continue", 0.3},
                                                             {"ShopButton", 0.3},
                                                             {"SettingButton", 0.3}};
// When the human is to play, the share of events that play a tile by the finger.
constexpr double PLAY_WHEN_ON_TURN = 0.5;
// Rolled only when the first roll did not play a tile, so on the human's turn 0.5 of events play,
// 0.25 wait and the last 0.25 fall through to the general mix.
constexpr double THINK_WHEN_ON_TURN = 0.5;

// Tries at finding a control that a touch at its centre reaches, before the monkey taps anywhere.
constexpr int CONTROL_TRIES = 4;
// A stroke moves in this many equal parts, one frame each.
constexpr int DRAG_MOVES = 5;
constexpr double LONGEST_WAIT = 6.0;
constexpr int FRAMES_PER_EVENT = 2;
// Frames a closing dialog gets to begin hiding.
constexpr int CLOSE_FRAMES = 3;
// Which error's text is kept, counting from 1: the first, as later ones are often only its
// consequences.
constexpr std::size_t KEPT_ERROR = 1;
// How many events a failure report lists; older ones drop off the front.
constexpr std::size_t RECENT_EVENTS = 24;
constexpr const char* PROMOTION_SWITCH = "starhaven_promotion";

std::string ModeName(Dominoes::Rules::GameMode mode) {
    switch (mode) {
    case Dominoes::Rules::GameMode::AllFives:
        return "AllFives";
    case Dominoes::Rules::GameMode::Block:
        return "Block";
    case Dominoes::Rules::GameMode::Draw:
        return "Draw";
    }
    // A value outside the enum is reported by its number, so it still shows up in the coverage.
    return "mode " + std::to_string(static_cast<int>(mode));
}

// The object is `root` or lies under it.
bool Within(const Engine2D::GameObject& object, const Engine2D::GameObject& root) {
    // The walk starts at the object itself, which is why `root` counts as within itself, and ends
    // at the top of the hierarchy, where the parent is null.
    for (const Engine2D::Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
        if (at->GetGameObject() == &root) {
            return true;
        }
    }
    return false;
}

std::string Join(const std::set<std::string>& names) {
    std::string joined;
    for (const auto& name : names) {
        joined += (joined.empty() ? "" : " ") + name;
    }
    return joined;
}

} // namespace

// Counts errors and lets every other level pass. Nothing is raised here: Check reads the count
// after the event and fails the run then.
void ErrorCounter::Write(Engine2D::LogLevel level, std::string_view message) {
    if (level != Engine2D::LogLevel::Error) {
        return;
    }
    if (++_errors == KEPT_ERROR) {
        _first = message;
    }
}

// Sets and the action map are sorted, so two runs with the same coverage print the same text.
std::string Coverage::Describe() const {
    std::ostringstream out;
    out << "scenes: " << Join(scenes) << "\ndialogs: " << Join(dialogs) << "\ntable modes: " << Join(modes)
        << "\nnative sheets: " << Join(overlays) << "\nlongest stay at a table: " << longestTableVisit
        << " s of game time\nevents:";
    for (const auto& [name, count] : actions) {
        out << " " << name << "=" << count;
    }
    return out.str();
}

// At least one launch is forced, because Run divides by this number. From here until the
// destructor the process-wide log goes to the error counter and links are only recorded, so no
// browser opens during a run.
Monkey::Monkey(std::uint64_t seed, int launches)
    : _seed(seed), _launches(std::max(launches, 1)), _random(seed),
      _previousSinks(Engine2D::Log::ReplaceSinks({_errors})),
      _previousLinks(Engine2D::LinkOpener::CurrentShared()) {
    Engine2D::LinkOpener::SetCurrent(std::make_shared<Engine2D::RecordingLinkOpener>());
}

Monkey::~Monkey() {
    // The program goes first, while the monkey's sinks and link opener are still in place; the
    // previous ones come back only when nothing of it is left to use them.
    _driver.reset();
    Engine2D::Log::ReplaceSinks(std::move(_previousSinks));
    Engine2D::LinkOpener::SetCurrent(std::move(_previousLinks));
}

// Launches count from 0, so the poor connection comes with the third launch, the sixth and so on.
// The native sheets run on the engine's clock, which keeps them in step with the frames the monkey
// advances.
ProgramOptions Monkey::Options(int launch) {
    ProgramOptions options;
    options.headless = true;
    options.nativeOnEngineClock = true;
    if (launch % 3 == 2) {
        // A poor connection: most ads never fill and the videos that play are often cut short.
        for (const char* network : {"admob", "facebook_ads", "iron_source", "unity_ads"}) {
            // Builds keys such as ads_admob_fill_rate and ads_admob_outcome, one pair for each
            // network.
            const std::string prefix = std::string("ads_") + network + "_";
            options.settings.emplace_back(prefix + "fill_rate", "0.2");
            options.settings.emplace_back(prefix + "outcome", "mixed");
        }
    }
    return options;
}

// Every other launch the promotion is switched on remotely, so the menu opens it over itself.
bool Monkey::Launch(int launch) {
    // The old program is torn down before the next is built over the same store, so a later launch
    // meets the balance and saved game the earlier one left. Each launch has its own seed: with
    // seed 7, the launch at index 2 runs on 9.
    _driver.reset();
    _driver.emplace(_store, _seed + static_cast<std::uint64_t>(launch), "en", Options(launch));
    // Firebase is there and answers at once (the desktop one would answer from its own thread).
    auto firebase = std::make_shared<OvraTest::FakeFirebaseSdk>();
    // Indexes 1, 3, 5 have the promotion on. The value has to be set before the fetch finishes,
    // and the whole fake installed before the driver launches.
    firebase->server->values[PROMOTION_SWITCH].BooleanValue = launch % 2 == 1;
    firebase->dependencies.TrySetResult(Ovra::DependencyStatus::Available);
    firebase->FinishFetch(0);
    Ovra::FirebaseRuntime::Install(firebase);
    // Noted only once the driver exists, because Note asks it for the active scene.
    Note("launch " + std::to_string(launch + 1));
    if (!_driver->Launch()) {
        return Fail("the launch: " + (_driver->faults.empty() ? std::string() : _driver->faults.front()));
    }
    _coverage.scenes.insert(Dominoes::Scenes::LauncherScene::Name);
    Observe();
    return true;
}

bool Monkey::Run(std::int64_t events) {
    _events = events;
    // Events are shared out evenly and the last launch takes the remainder: 1000 events over 3
    // launches give 333 each, with launches at 0, 333 and 666, and event 999 stays in the third.
    // With fewer events than launches each event gets a launch, and the surplus launches don't
    // happen.
    const std::int64_t perLaunch = std::max<std::int64_t>(events / _launches, 1);
    for (_index = 0; _index < events; ++_index) {
        if (_index % perLaunch == 0 && _index / perLaunch < _launches &&
            !Launch(static_cast<int>(_index / perLaunch))) {
            return false;
        }
        // An exception becomes an ordinary failure, so the report still names the seed, the event
        // and what led up to it.
        try {
            Event();
        } catch (const std::exception& e) {
            return Fail(std::string("thrown past a frame: ") + e.what());
        } catch (...) {
            return Fail("something not an exception thrown past a frame");
        }
        // Runs after every event, so a broken rule is pinned to the event that broke it.
        if (!Check()) {
            return false;
        }
    }
    return true;
}

void Monkey::Event() {
    // On the human's turn tiles get priority; random taps alone would seldom finish a game.
    if (HumanToAct()) {
        if (Chance(PLAY_WHEN_ON_TURN)) {
            return DragTile();
        }
        if (Chance(THINK_WHEN_ON_TURN)) {
            // A player who thinks before playing: games last long enough for the in-game ad's timer.
            return Wait();
        }
    }
    // One roll is compared with each edge in turn: 0.65 passes 0.50 and 0.60 and falls below 0.74,
    // so it drags.
    const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(_random);
    double edge = TAP_CONTROL;
    if (roll < edge) {
        return TapControl();
    }
    if (roll < (edge += TAP_ANYWHERE)) {
        return TapAnywhere();
    }
    if (roll < (edge += DRAG)) {
        return Drag();
    }
    if (roll < (edge += KEY)) {
        return Key();
    }
    if (roll < (edge += CLOSE)) {
        return Close();
    }
    Wait();
}

void Monkey::TapControl() {
    auto& graph = _driver->Graph();
    const auto controls = graph.FindObjectsOfType<Engine2D::Selectable>();
    // A pick that is hidden, disabled, shunned or covered uses up one of the tries. When all are
    // spent, or there are no controls, the event becomes a tap anywhere, so it still does
    // something.
    for (int attempt = 0; attempt < CONTROL_TRIES && !controls.empty(); ++attempt) {
        auto* control = controls[Pick(controls.size())];
        auto* object = control->GetGameObject();
        // Shunned comes last because it draws a random number for a listed name; hidden and
        // disabled controls are dropped without a draw.
        if (!object->ActiveInHierarchy() || !control->IsInteractable() || Shunned(object->Name())) {
            continue;
        }
        const auto centre = Engine2D::RectTransform::Of(*object).ScreenRect().Center();
        // The ray may hit a child such as a label, so any hit inside the control counts. A hit
        // elsewhere means something covers it, and a player's finger could not reach it either.
        const auto* hit = Engine2D::UiRaycaster::Raycast(graph, centre);
        if (hit != nullptr && Within(*hit->GetGameObject(), *object)) {
            Note("tap " + object->Name());
            _driver->headless.Tap(centre);
            return Frames(FRAMES_PER_EVENT);
        }
    }
    TapAnywhere();
}

void Monkey::TapAnywhere() {
    Note("tap anywhere");
    _driver->headless.Tap(RandomPoint());
    Frames(FRAMES_PER_EVENT);
}

void Monkey::Drag() {
    auto* game = _driver->Graph().FindObjectOfType<GameController>();
    // Whose turn it is does not matter here, so tiles are also dragged out of turn; the hand only
    // has to hold one.
    if (game != nullptr && game->humanPlayer1() != nullptr &&
        !game->humanPlayer1()->dominoControllers().empty() && Chance(0.8)) {
        return DragTile();
    }
    Note("drag anywhere");
    const auto from = RandomPoint();
    const auto to = RandomPoint();
    Stroke(from, to);
}

// A hand tile carried towards the middle of the table (where the line's ends are), or anywhere; mostly one
// that fits, as a player's would be.
void Monkey::DragTile() {
    // Callers must have checked that there is a game with a human player and a hand that is not
    // empty; neither is tested again here.
    auto* game = _driver->Graph().FindObjectOfType<GameController>();
    auto& human = *game->humanPlayer1();
    const auto& hand = human.dominoControllers();
    auto* tile = hand[Pick(hand.size())];
    // Takes the first tile in hand order that has a valid place. If none fits, the random pick
    // above stands, and the game is offered a tile it has to refuse.
    if (Chance(0.85)) {
        for (auto* candidate : hand) {
            if (human.ListOfValidPlaces(candidate).has_value()) {
                tile = candidate;
                break;
            }
        }
    }
    auto* tagged = _driver->Graph().FindWithTag(Dominoes::Scenes::TableScene::PlayerCameraTag);
    auto* camera = tagged != nullptr ? tagged->GetComponent<Engine2D::Camera>() : nullptr;
    if (camera == nullptr) {
        return TapAnywhere();
    }
    Note("drag tile");
    const auto from = camera->WorldToScreenPoint(tile->GetTransform()->Position()).XY();
    // Tiles live in world space but touches are in screen pixels, so both ends go through the
    // camera.
    const auto middle = camera->WorldToScreenPoint({0.0F, 0.0F, 0.0F}).XY();
    // A sixth of the width each way, on both axes: on a screen 1200 wide the drop lands up to 200
    // pixels from the middle.
    const float spread = static_cast<float>(Engine2D::Screen::width()) / 6.0F;
    const auto to =
        Chance(0.8)
            ? middle + Engine2D::Vector2{std::uniform_real_distribution<float>(-spread, spread)(_random),
                                         std::uniform_real_distribution<float>(-spread, spread)(_random)}
            : RandomPoint();
    Stroke(from, to);
}

// The keys a player can send: typed text, backspace and return. The game reads no hardware back key; the
// monkey's "back" is the close of the dialog on top.
void Monkey::Key() {
    // Each kind of key gets a third of the picks; the text is one letter from a to z.
    switch (Pick(3)) {
    case 0:
        Note("key text");
        _driver->headless.Type(std::string(1, static_cast<char>('a' + Pick(26))));
        break;
    case 1:
        Note("key backspace");
        _driver->headless.PressBackspace();
        break;
    default:
        Note("key return");
        _driver->headless.PressReturn();
        break;
    }
    Frames(FRAMES_PER_EVENT);
}

// Back: the top dialog's close button when it shows one a touch reaches, which must close it; otherwise a
// touch on the backdrop, which may (some dialogs want an answer).
void Monkey::Close() {
    Dialog* top = TopDialog();
    if (top == nullptr) {
        return TapAnywhere();
    }
    auto& graph = _driver->Graph();
    for (auto* control : graph.FindObjectsOfType<Engine2D::Selectable>()) {
        auto* object = control->GetGameObject();
        // The button must lie inside the top dialog, as a dialog underneath may have a close
        // button of its own.
        if (object->Name() != "Close" || !object->ActiveInHierarchy() || !control->IsInteractable() ||
            !Within(*object, *top->GetGameObject())) {
            continue;
        }
        const auto centre = Engine2D::RectTransform::Of(*object).ScreenRect().Center();
        const auto* hit = Engine2D::UiRaycaster::Raycast(graph, centre);
        if (hit == nullptr || !Within(*hit->GetGameObject(), *object)) {
            continue;
        }
        Note("close");
        // The tap may destroy the dialog, so it is watched through a weak reference and its name
        // is copied beforehand for the message.
        const Engine2D::WeakRef<Dialog> closing(top);
        const std::string name = top->GetGameObject()->Name();
        _driver->headless.Tap(centre);
        Frames(CLOSE_FRAMES);
        // A dialog already destroyed counts as closed, and so does one that has begun to hide; its
        // animation need not be over.
        if (closing && !closing->IsHiding()) {
            // The result is dropped here because Fail has stored the failure, and Check stops the
            // run on it straight after this event.
            Fail("the close button of " + name + " left it open");
        }
        return;
    }
    Note("close by backdrop");
    // Two pixels in from the screen's corner, where a dialog's panel is unlikely to reach.
    _driver->headless.Tap({2.0F, 2.0F});
    Frames(FRAMES_PER_EVENT);
}

void Monkey::Wait() {
    Note("wait");
    // The wait spans many frames but is one event, so the rules are checked only when it is over.
    _driver->headless.RunFor(std::uniform_real_distribution<double>(0.05, LONGEST_WAIT)(_random));
}

// A finger pressed at `from`, moved to `to` in a few frames and lifted there.
void Monkey::Stroke(Engine2D::Vector2 from, Engine2D::Vector2 to) {
    // Each step gives the press or move a frame of its own; without them the game would see the
    // finger jump. The parts run 0.2, 0.4 up to 1.0, so the finger is already at `to` when it
    // lifts.
    _driver->headless.Press(from);
    _driver->headless.Step();
    for (int i = 1; i <= DRAG_MOVES; ++i) {
        _driver->headless.Move(from + (to - from) * (static_cast<float>(i) / DRAG_MOVES));
        _driver->headless.Step();
    }
    _driver->headless.Release(to);
    Frames(FRAMES_PER_EVENT);
}

void Monkey::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _driver->headless.Step();
    }
}

bool Monkey::Check() {
    // Comes first because an event can fail by itself, as Close does; that message must stand and
    // the remaining checks are pointless.
    if (!_failure.empty()) {
        return false;
    }
    if (_errors->Errors() != 0) {
        return Fail("an error in the log: " + _errors->First());
    }
    if (const auto chips = _driver->Stored(Prefs::user_chip); chips < 0) {
        return Fail("the balance is " + std::to_string(chips));
    }
    Observe();
    // The table is checked before the dialogs, and a failure there skips the second check.
    return CheckTable() && CheckStuck();
}

bool Monkey::CheckTable() {
    auto* game = _driver->Graph().FindObjectOfType<GameController>();
    // A game without its tile or history is still being set up, so there is no set to count yet.
    if (game == nullptr || game->tile() == nullptr || game->history() == nullptr) {
        return true;
    }
    _coverage.modes.insert(ModeName(game->mode()));
    const auto& time = _driver->headless.GetEngine().GetTime();
    // A different controller means a new table, which restarts the clock. The weak reference keeps
    // a destroyed game from being taken for the current one.
    if (_tableGame.Get() != game) {
        _tableGame = Engine2D::WeakRef<GameController>(game);
        _tableSince = time.GameTime();
    }
    // Measured in game time, so one long wait adds its full seconds: a table first seen at 40 s
    // and still there at 95 s counts 55.
    _coverage.longestTableVisit = std::max(_coverage.longestTableVisit, time.GameTime() - _tableSince);
    // The census describes what is wrong with the set of tiles; an empty text means it is
    // complete.
    if (const auto census = TestSupport::SetCensus(*game); !census.empty()) {
        return Fail("the set at the table: " + census);
    }
    return true;
}

bool Monkey::CheckStuck() {
    Dialog* top = TopDialog();
    // Any change of the top dialog, including to none, restarts the count. A dialog seen first at
    // event 100 fails at the first check more than STUCK_EVENTS later.
    if (top != _top.Get()) {
        _top = Engine2D::WeakRef<Dialog>(top);
        _topSince = _index;
        return true;
    }
    // Having no dialog open for long is fine, so only a real dialog can be stuck.
    if (top != nullptr && _index - _topSince > STUCK_EVENTS) {
        return Fail(top->GetGameObject()->Name() + " stayed on top for " + std::to_string(STUCK_EVENTS) +
                    " events with " + _driver->ShownButtons() + " shown");
    }
    return true;
}

// Sampled once after each event, so something that opens and closes within a single wait is not
// recorded.
void Monkey::Observe() {
    _coverage.scenes.insert(std::string(_driver->headless.GetEngine().GetSceneManager().ActiveSceneName()));
    for (auto* dialog : _driver->Graph().FindObjectsOfType<Dialog>()) {
        _coverage.dialogs.insert(dialog->GetGameObject()->Name());
    }
    if (auto* ad = _driver->Graph().FindObjectOfType<Native::AdOverlay>(); ad != nullptr && ad->IsShowing()) {
        _coverage.overlays.insert("full-screen ad");
    }
    if (auto* sheet = _driver->Graph().FindObjectOfType<Native::StoreSheetOverlay>();
        sheet != nullptr && sheet->IsShowing()) {
        _coverage.overlays.insert("store sheet");
    }
}

// The open dialog a touch on the backdrop's corner reaches, or the last open one.
Dialog* Monkey::TopDialog() {
    // Among dialogs that are active and not hiding, the last in the order the graph lists them
    // wins; null means none is open.
    Dialog* last = nullptr;
    for (auto* dialog : _driver->Graph().FindObjectsOfType<Dialog>()) {
        if (!dialog->IsHiding() && dialog->GetGameObject()->ActiveInHierarchy()) {
            last = dialog;
        }
    }
    return last;
}

// Returns false in every case so that a check can end with it. Only the first failure is kept,
// since whatever follows may be its result.
bool Monkey::Fail(const std::string& what) {
    if (_failure.empty()) {
        _failure = "seed " + std::to_string(_seed) + ", event " + std::to_string(_index) + " of " +
                   std::to_string(_events) + ": " + what + "\nthe last events:";
        for (const auto& event : _recent) {
            _failure += "\n  " + event;
        }
    }
    return false;
}

// Called before the action is carried out, so the scene named is the one it began in, and an event
// that throws is already on the list.
void Monkey::Note(const std::string& action) {
    ++_coverage.actions[action];
    _recent.push_back(std::to_string(_index) + " " + action + " in " +
                      std::string(_driver->headless.GetEngine().GetSceneManager().ActiveSceneName()));
    if (_recent.size() > RECENT_EVENTS) {
        _recent.pop_front();
    }
}

// A point anywhere on screen, though seldom on a control the monkey is reluctant to touch.
Engine2D::Vector2 Monkey::RandomPoint() {
    // Draws again up to four times and then takes what it has, so a reluctant control can still be
    // hit now and then.
    auto point = AnyPoint();
    for (int attempt = 0; attempt < CONTROL_TRIES && OnShunnedControl(point); ++attempt) {
        point = AnyPoint();
    }
    return point;
}

bool Monkey::OnShunnedControl(Engine2D::Vector2 point) {
    const auto* hit = Engine2D::UiRaycaster::Raycast(_driver->Graph(), point);
    // Climbs from whatever was hit to the nearest control, so a touch on a button's label is
    // judged by the button's name. Controls further up are not asked.
    for (const Engine2D::Transform* at = hit != nullptr ? &hit->GetGameObject()->GetTransform() : nullptr;
         at != nullptr; at = at->Parent()) {
        if (at->GetGameObject()->GetComponent<Engine2D::Selectable>() != nullptr) {
            return Shunned(at->GetGameObject()->Name());
        }
    }
    return false;
}

Engine2D::Vector2 Monkey::AnyPoint() {
    // Braces fix the order of evaluation, x before y; a seed gives the same points only while that
    // order holds.
    return {
        std::uniform_real_distribution<float>(0.0F, static_cast<float>(Engine2D::Screen::width()))(_random),
        std::uniform_real_distribution<float>(0.0F, static_cast<float>(Engine2D::Screen::height()))(_random)};
}

bool Monkey::HumanToAct() {
    auto* game = _driver->Graph().FindObjectOfType<GameController>();
    // These conditions are also what DragTile relies on. The dialog test is there because a dialog
    // over the table would take the touch meant for a tile.
    return game != nullptr && game->humanPlayer1() != nullptr && game->humanPlayer1()->IsMyTurn() &&
           !game->humanPlayer1()->dominoControllers().empty() && !game->endRound() && !game->endGame() &&
           TopDialog() == nullptr;
}

bool Monkey::Shunned(std::string_view name) {
    for (const auto& [reluctant, share] : RELUCTANT) {
        if (name == reluctant) {
            // Decided anew on each call: with a share of 0.05, BackButton is turned down about 19
            // times in 20. Names not in the list are let through without a draw.
            return !Chance(share);
        }
    }
    return false;
}

bool Monkey::Chance(double p) {
    // Every call advances the one generator that all choices share, so adding, removing or
    // reordering a roll changes the rest of the run for a given seed.
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < p;
}

} // namespace Monkey
