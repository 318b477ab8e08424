#pragma once

#include "core/animation_controllers.h"
#include "engine/ui/stack.h"

/// What the two result screens share in their look.
namespace corvessa::result_views {

/// A sunken frame in which the clerk stands and plays the screen's animations; with `rays`, turning sunbeams behind.
UiSkeletonAnimationController& Portrait(Object& parent, bool rays);

}  // namespace corvessa::result_views
