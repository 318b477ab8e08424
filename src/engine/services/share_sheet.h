#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/image_codec.h"
#include "engine/services/services.h"

namespace corvessa {

/// What the player is offered to share: a subject, a text, a link and, when there is one, a picture file.
struct ShareRequest {
    std::string subject, text, url;
    /// The file name of a picture in the data folder, or empty.
    std::string imageFile;
};

/// How a share sheet closed.
enum class ShareResult { Shared, NotShared, Unknown };

/// "Shared", "NotShared" or "Unknown".
std::string_view ShareResultName(ShareResult result);

/// The platform's sheet through which the player passes something on to another app or person. It answers once, on
/// the main thread at the start of a later frame, with the outcome and the target that was picked (empty when none
/// is known).
class ShareSheet : public ServiceBase {
public:
    using Done = std::function<void(ShareResult result, std::string target)>;

    virtual void Open(ShareRequest request, Done done) = 0;
    /// The screen as it was last drawn, or none where it cannot be read.
    virtual std::optional<Bitmap> CaptureScreen() = 0;
};

}  // namespace corvessa
