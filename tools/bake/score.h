#pragma once

#include <string_view>

#include "bake/audio.h"
#include "bake/workshop.h"

namespace corvessa::bake {

/// A tune in ABC notation, turned into MIDI in a workshop. Every warning about the notation is a failure.
class Score {
public:
    Score(const Workshop& place, std::string_view abc);

    /// The written length, closing rests included. Throws unless it is whole bars of one metre and tempo.
    double LoopSeconds() const;

    /// Plays it until the last note has rung out.
    Audio Perform() const;

private:
    const Workshop& workshop;
};

}  // namespace corvessa::bake
