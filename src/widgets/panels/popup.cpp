/*
 * Starts a popup's closing once; later calls return false and change nothing.
 */
#include "widgets/panels/popup.h"

namespace corvessa {

bool Popup::Close() {
    if (std::exchange(isClosing, true)) return false;
    animator().Play("Disappear");
    DestroyAfter(object(), CLOSE_SECONDS, TimeBase::Real);
    OnClosing();
    return true;
}

}  // namespace corvessa
