#include "lab/gallery.h"

namespace corvessa {
namespace {

void ToFirstLevel(Driver& driver) {
    driver.Until("Splash");
    driver.Tap("Play");
    driver.Until("Hotel_1_1");
}

}  // namespace

std::vector<Exhibit> Exhibits() {
    return {
        {"boot", [](Driver& driver) { driver.Step(); }},
        {"loading", [](Driver& driver) { driver.Until("Mask"); }},
        {"splash", [](Driver& driver) { driver.Until("Splash"); }},
        {"courtyard", ToFirstLevel},
    };
}

}  // namespace corvessa
