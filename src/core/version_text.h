#pragma once

#include "engine/runtime/component.h"

namespace corvessa {

/// Shows the build's version on its object's label, and adds the player class once that is known.
class VersionText : public Component {
public:
    void OnFirstFrame() override;

private:
    Routine Show();
};

}  // namespace corvessa
