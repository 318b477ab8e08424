/*
 * Puts up a card for a share request and passes the outcome to the caller's callback. A button
 * leads through `Answer`, which takes the card down and reports; a card taken down otherwise
 * reports from `OnDestroy`. Both ways end in `Report`, where `reported_` lets only the first
 * result through.
 */
#include "platform/desktop_share_sheet.h"

#include <SDL.h>

#include "engine/runtime/scenes.h"
#include "platform/stand_in_views.h"

namespace corvessa {
namespace {

ShareCard& BuildShareCard(Object& parent, const ShareRequest& request) {
    constexpr TextStyle TITLE{.size = 36, .minSize = 24, .color = stand_in::INK, .wraps = true};
    constexpr TextStyle BODY{.size = 26, .minSize = 18, .color = stand_in::INK, .weight = Weight::Bold, .wraps = true};
    constexpr TextStyle CAPTION{.size = 32, .minSize = 22, .outline = stand_in::INK};

    const stand_in::Overlay overlay = stand_in::MakeOverlay(parent, "ShareSheet", "ui/panel", 700, {58, 46, 58, 46});
    auto& card = overlay.root.Add<ShareCard>();
    Stack& column = overlay.card;
    column.gap = 16;
    stand_in::Text(column, "Subject", request.subject, TITLE);
    stand_in::Text(column, "Text", request.text, BODY);
    stand_in::Text(column, "Link", request.url, BODY.Colored(Color::Hex(0x2e6fb5)));
    if (!request.imageFile.empty()) {
        stand_in::Text(column, "Picture",
                       Tr("share_picture", "With a picture of the screen: {0}").With(request.imageFile), BODY);
    }
    auto& buttons = column.object().AddChild("Buttons").Add<Stack>(Stack::Flow::Row, 24);
    stand_in::TextButton(buttons, "Cancel", "ui/button_blue", {230, 80}, Tr("share_cancel", "Cancel"), CAPTION)
        .onClick.Add(card, &ShareCard::Cancel);
    stand_in::TextButton(buttons, "Share", "ui/button_green", {230, 80}, Tr("share_confirm", "Share"), CAPTION)
        .onClick.Add(card, &ShareCard::Share);
    return card;
}

}  // namespace

void DesktopShareSheet::Open(ShareRequest request, Done done) {
    // The builder reads `request` by reference, so it must run before the request is moved into
    // the card.
    ShareCard& card = Instantiate([&request](Object& parent) -> ShareCard& { return BuildShareCard(parent, request); });
    card.request = std::move(request);
    card.onDone = std::move(done);
}

void ShareCard::Share() {
    const std::string shared = request.text + "\n" + request.url;
    // Where the clipboard cannot be written, nothing was passed on.
    Answer(SDL_SetClipboardText(shared.c_str()) == 0 ? ShareResult::Shared : ShareResult::NotShared);
}

void ShareCard::Answer(ShareResult result) {
    // A second click on a card that is already being taken down does nothing.
    if (object().Doomed()) return;
    // This order needs `Destroy` to leave `OnDestroy` for later: called at once, it would report
    // `NotShared` first and the real result would be lost.
    Destroy(object());
    Report(result);
}

void ShareCard::Report(ShareResult result) {
    // Marked before the callback runs, so a callback that leads back here cannot report twice.
    if (std::exchange(reported_, true)) return;
    if (onDone) onDone(result, "");
}

}  // namespace corvessa
