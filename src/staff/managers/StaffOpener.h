#pragma once

namespace Pelcro {

class UIBase;

// Where the hiring and replacement panels lead back to.
enum class StaffOpener { None = -1, ShopPanel, ShopList };

// Closes a staff panel, and brings back the one that it was opened from for a shop (kNoId for none). The shop panel
// comes back only for a shop of this town, and greets the manager if asked to.
void ReturnToOpener(UIBase& panel, StaffOpener opener, int shopId, bool greetManager = false);

} // namespace Pelcro
