// The four ends of the line as the computer seats name them; the rules' own enumeration, same values.
#pragma once

#include "Engine/Rules/Line.h"

namespace Model {

using PositionInHistory = Dominoes::Rules::PositionInHistory;

} // namespace Model
