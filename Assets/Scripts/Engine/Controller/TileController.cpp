// Stock operations on the scene: the rule stock decides, the parked objects mirror it.
#include "Engine/Controller/TileController.h"

#include "Data/Prefs.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Random.h"
#include "Engine2D/SceneGraph.h"
#include "UI/SoundManager.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view absentRecord = "null";
const Engine2D::Vector3 parkedPosition{30.0F, 0.0F, 0.0F};

// A boolean's text as stored ("True", "false", ...); anything else reads as false, with a warning,
// rather than stopping the table.
bool ParseBoolean(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
               text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true" || text == "false") {
        return text == "true";
    }
    Engine2D::Log::Warning("TileController: load_game is not a boolean, starting from the regular set");
    return false;
}

} // namespace

TileController::TileController() : random(&Engine2D::Random::Shared()) {}

void TileController::Awake() {
    loadFromJson = ParseBoolean(Engine2D::KeyValueStore::Current().GetString(Prefs::load_game, "false"));
}

void TileController::Start() {
    BuildSetOnce();
}

// The match may prepare its first hand before this component's Start (the engine starts components in
// creation order); building the set again after the deal would hand out tiles already in the hands.
void TileController::BuildSetOnce() {
    if (_setBuilt) {
        return;
    }
    _setBuilt = true;
    dominoes.reserve(NUMTILE);
    const auto record = Engine2D::KeyValueStore::Current().GetString(Prefs::debug_tiles, absentRecord);
    if (loadFromJson && record != absentRecord) {
        InitFromString(record);
    } else {
        Init();
    }
}

void TileController::Init() {
    _stock.Init();
    BuildObjects();
}

bool TileController::InitFromString(std::string_view json) {
    std::string why;
    const auto records = Dominoes::Rules::ItemsFromJson(json, &why);
    std::optional<std::string> refusal;
    if (records) {
        refusal = _stock.InitFromRecords(*records);
    } else {
        _stock.Init();
        refusal = why;
    }
    if (refusal) {
        Engine2D::Log::Warning("TileController: stored tiles refused (" + *refusal +
                               "), using the regular set");
    }
    BuildObjects();
    return !refusal;
}

void TileController::BuildObjects() {
    if (dominoes.empty()) {
        for (std::int32_t k = 0; k < NUMTILE; ++k) {
            dominoes.push_back(NewTile(dominoTiles));
        }
    }
    SyncEntries();
    ShowTile();
}

// Every draw resyncs the whole set; only the stock's own SetTile turns a parked tile, so one that already
// holds its entry is already turned to match it.
void TileController::SyncEntries() {
    const auto entries = _stock.Entries();
    for (std::size_t k = 0; k < dominoes.size() && k < entries.size(); ++k) {
        if (!(dominoes[k]->GetTile() == entries[k])) {
            dominoes[k]->SetTile(entries[k]);
        }
    }
}

void TileController::ShowTile() {
    for (auto* tile : dominoes) {
        tile->GetTransform()->SetPosition(parkedPosition);
    }
}

void TileController::Shuffle() {
    BuildSetOnce();
    _dealNumber = _nextDealNumber ? *_nextDealNumber : Dominoes::Rules::NextDealNumber(*random);
    _nextDealNumber.reset();
    _stock.Deal(_dealNumber);
    AfterShuffle();
}

void TileController::Shuffle(Engine2D::Random& source) {
    BuildSetOnce();
    _stock.Shuffle(source);
    AfterShuffle();
}

void TileController::AfterShuffle() {
    SyncEntries();
    if (auto* sounds = SoundManager::instance) {
        sounds->PlayMusicShuffleDomino();
    }
    // The match trace (MatchTraceHooks::OnShuffle) hears each new order of the stock here.
    for (const auto& hook : _onShuffled) {
        hook();
    }
}

void TileController::ResetHand() {
    BuildSetOnce();
    _stock.ResetHand();
    SyncEntries();
}

DominoController* TileController::NewTile(Engine2D::Transform* parent) {
    auto* object = GetGameObject()->Graph().CreateObject("Domino", parent);
    return object->AddComponent<DominoController>();
}

DominoController* TileController::DrawInto(Engine2D::Transform* parent, bool faceUp,
                                           DominoController::GameRole owner) {
    const auto drawn = _stock.DrawCard();
    if (!drawn) {
        return nullptr;
    }
    SyncEntries();
    auto* tile = NewTile(parent);
    tile->SetUpperLowerValues(drawn->upperValue, drawn->lowerValue);
    tile->SetOwnership(owner);
    tile->SetObserveByAll(faceUp);
    return tile;
}

DominoController* TileController::DrawCard() {
    return DrawInto(dominoPlayer, true, DominoController::GameRole::Player1);
}

DominoController* TileController::DrawLuckyDomino() {
    return DrawInto(luckyDominos, false, DominoController::GameRole::BoneYard);
}

void TileController::RemoveAllLuckyDomino() {
    if (luckyDominos == nullptr) {
        return;
    }
    for (auto* child : luckyDominos->Children()) {
        GetGameObject()->Graph().Destroy(child->GetGameObject());
    }
}

void TileController::ReturnToStock(const DominoController& boardTile) {
    _stock.ReturnToStock(boardTile.upperValue, boardTile.lowerValue);
    SyncEntries();
}

std::string TileController::ShowLog() const {
    std::vector<Dominoes::Rules::DominoData> records;
    for (const auto& entry : _stock.Entries()) {
        records.push_back(Dominoes::Rules::DominoData::FromTile(entry));
    }
    auto json = Dominoes::Rules::ItemsToJson(records);
    Engine2D::Log::Info(json);
    return json;
}
