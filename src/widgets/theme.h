#pragma once

#include "engine/ui/label.h"

/// The game's look: its colours, its kinds of text, and what is drawn over what.
namespace corvessa::theme {

inline constexpr Color PLUM = Color::Hex(0x43284a);
inline constexpr Color CREAM = Color::Hex(0xfff6e8);
inline constexpr Color GOLD = Color::Hex(0xffd45c);
inline constexpr Color MUTED = Color::Hex(0x9a8299);
inline constexpr Color DIMMER = Color::Hex(0x24122b, 0.62f);

/// White with a plum edge, for use on colour.
inline constexpr TextStyle ON_COLOR{.size = 26, .outline = PLUM};
inline constexpr TextStyle TITLE = ON_COLOR.Sized(40);
inline constexpr TextStyle BUTTON = ON_COLOR.Sized(34);
/// Plum, for use on cream.
inline constexpr TextStyle HEADING{.size = 26, .color = PLUM};
inline constexpr TextStyle BODY{.size = 27, .color = PLUM, .weight = Weight::Bold, .wraps = true};

/// The orders of sorting groups and canvases, from the back to the front.
enum Layer {
    GROUND = -10,
    /// People and furniture, which stand in front of one another by height.
    ACTORS = 0,
    /// Clocks, bubbles and effects over the actors.
    MARKERS = 10,
    /// The lobby's buttons, or the bars of a level.
    SCREEN = 100,
    PANEL = 200,
    /// The shop, and whatever else opens over a panel.
    OVERLAY = 300,
    CURRENCY_BAR = 400,
    /// Panels that are made as copies: questions, notices, rewards.
    POPUP = 500,
    /// Coins and gems in flight.
    FLIGHTS = 600,
    TUTORIAL = 700,
    /// Full-screen adverts, over everything that the game shows but its notices.
    ADVERT = 750,
    TOAST = 800,
    LOADING = 1000,
};

}  // namespace corvessa::theme
