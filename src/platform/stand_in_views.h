#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"

/// The parts that the stand-ins' cards are made of. They stand for outside services, whose screens are no part of the
/// game's own look, so they are built of the engine's interface alone.
namespace corvessa::stand_in {

/// Over every layer of the game, the loading screen included.
inline constexpr int LAYER = 1500;

inline constexpr Color INK = Color::Hex(0x43284a);
inline constexpr Color CREAM = Color::Hex(0xfff6e8);
inline constexpr Color GOLD = Color::Hex(0xffd45c);
inline constexpr Color DIM = Color::Hex(0x14081a, 0.72f);

/// A stand-in's card, shown over the game on a screen of its own.
struct Overlay {
    /// On a screen of its own.
    Object& root;
    /// The column of the card's content.
    Stack& card;
};

/// A screen with a dim backdrop that takes every tap, and in its middle a card of that width and of the height of its
/// content.
Overlay MakeOverlay(Object& parent, std::string name, std::string_view cardSprite, float width, Insets padding);

Label& Text(Object& parent, std::string name, Phrase text, const TextStyle& style);

/// A button on a picture, with its caption.
Button& TextButton(Object& parent, std::string name, std::string_view sprite, Vec2 size, Phrase caption,
                   const TextStyle& style);

}  // namespace corvessa::stand_in
