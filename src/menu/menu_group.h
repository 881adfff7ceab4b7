#pragma once
// The 22 elements shown together while the menu is up: the exercise buttons, the setting buttons, the
// best-result line, the exercise marker, the start button, the task line, the privacy-policy button and
// the menu pistol.

#include <array>

namespace menu {

using MenuGroupRequests = std::array<bool*, 22>;

// Their show requests, in the order they are set.
const MenuGroupRequests& menuGroupShowRequests();
// Requests all 22 shown or hidden.
void setMenuGroupShown(bool shown);

}  // namespace menu
