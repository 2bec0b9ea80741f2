#pragma once

#include <string_view>

namespace lk {

// Opens the window registered as `type` and fills it as the game's own opener does, from the player's records
// and the real tables; a window that reads the services itself opens by its name alone. Throws PlayError when
// the window cannot open or the game holds nothing for it to show.
void OpenLikeItsOpener(std::string_view type);

}  // namespace lk
