// Small pieces the table's dialogs share: null-safe texts, stored counters read defensively, and the
// canvas a dialog opens the next one on.
#pragma once

#include "UI/MultilingualText.h"

#include <cstdint>
#include <string>
#include <string_view>

class Dialog;
class GameController;

namespace Engine2D {
class Text;
}

namespace Dominoes::UI::MatchDialogParts {

template <class... Args>
void SetKey(MultilingualText* text, const std::string& key, const Args&... args) {
    if (text != nullptr) {
        text->setKey(key, args...);
    }
}

void ShowNumber(Engine2D::Text* text, std::int32_t value);
void ShowText(Engine2D::Text* text, const std::string& value);

// A stored count or total that can only be 0 or more: a negative one (a damaged store) reads as 0, with a
// log line naming the key.
std::int32_t ReadNonNegative(std::string_view key);

// Shows `dialog` (may be null) on the table's canvas; one with nowhere to go is destroyed with a log line.
void ShowOnTable(Dialog* dialog, const GameController* game);

void PlayEndRoundSound();
void PlayResultSound();

} // namespace Dominoes::UI::MatchDialogParts
