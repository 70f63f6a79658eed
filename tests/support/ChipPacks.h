// The store ids of the four chip packs, as the tests name them.
#pragma once

namespace TestSupport {

inline constexpr const char* PACK_1 = "com.marovell.domino.coin_pack_1";
inline constexpr const char* PACK_2 = "com.marovell.domino.coin_pack_2";
inline constexpr const char* PACK_3 = "com.marovell.domino.coin_pack_3";
inline constexpr const char* PACK_5 = "com.marovell.domino.coin_pack_5";

} // namespace TestSupport
