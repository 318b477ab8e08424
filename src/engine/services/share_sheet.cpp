/*
 * Gives each share outcome a fixed text.
 */
#include "engine/services/share_sheet.h"

namespace corvessa {

std::string_view ShareResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Shared: return "Shared";
        case ShareResult::NotShared: return "NotShared";
        case ShareResult::Unknown: return "Unknown";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Unknown";
}

}  // namespace corvessa
