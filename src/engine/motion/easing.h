#pragma once

#include <optional>
#include <string_view>

namespace corvessa {

/// How a change is spread over its time. The plain curves are cubic, the strong ones quintic.
enum class Ease { Linear, In, Out, InOut, InStrong, OutStrong, InOutStrong, InBack, OutBack, OutBounce, Step };

/// Takes 0 to 0 and 1 to 1; the back curves overshoot in between.
float Eased(Ease ease, float t);

/// By its name in a clip file, such as "outBack".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace corvessa
