#pragma once

#include <functional>
#include <optional>

#include "engine/runtime/component.h"
#include "engine/services/share_sheet.h"

namespace corvessa {

/// The share sheet of the desktop: a card of its own that shows what would be shared, with the picture kept in the
/// data folder. "Share" puts the text and the link on the clipboard and reports the share; "Cancel", or the card
/// taken down, reports it dismissed. The card is no part of the game's look: it stands for the platform's sheet.
class DesktopShareSheet final : public ShareSheet {
public:
    /// `capture` reads the window's last frame; without it there is no screenshot.
    explicit DesktopShareSheet(std::function<std::optional<Bitmap>()> capture = {}) : capture_(std::move(capture)) {}

    void Open(ShareRequest request, Done done) override;
    std::optional<Bitmap> CaptureScreen() override { return capture_ ? capture_() : std::nullopt; }

private:
    std::function<std::optional<Bitmap>()> capture_;
};

/// The card on screen. It reports once.
class ShareCard final : public Component {
public:
    ShareSheet::Done onDone;
    ShareRequest request;

    void Share();
    void Cancel() { Answer(ShareResult::NotShared); }
    void OnDestroy() override { Report(ShareResult::NotShared); }

private:
    void Answer(ShareResult result);
    void Report(ShareResult result);
    bool reported_ = false;
};

}  // namespace corvessa
