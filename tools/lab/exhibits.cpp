#include "lab/gallery.h"

namespace corvessa {

std::vector<Exhibit> Exhibits() {
    return {
        {"courtyard", [](Driver& driver) { driver.Until("Menu"); }},
    };
}

}  // namespace corvessa
