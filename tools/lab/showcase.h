#pragma once

#include "lab/driver.h"
#include "lab/temporary_folder.h"

namespace corvessa {

/// The game's assets with the lab's showcase hotel beside the real ones: hotel 9, whose level has a station of every
/// kind, in two floor plans ("Showcase" with the float storage, "ShowcaseTaxi" with the taxi station).
class ShowcaseAssets {
public:
    ShowcaseAssets();

    /// Has the runs of `options` read these assets.
    void UseIn(DriverOptions& options) const;
    /// The two scenes, once the game has started.
    static void DefineScenes();

private:
    TemporaryFolder folder_;
};

}  // namespace corvessa
