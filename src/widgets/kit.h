#pragma once

#include <string>
#include <string_view>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "widgets/theme.h"

/// The pieces that every view is made of. Each adds one named child to `parent` and returns its main component. In a
/// row or a column a piece finds its own place; elsewhere it is centred until `Box::Of(piece)` says otherwise.
namespace corvessa::kit {

/// Green for the main action, gold for buying and upgrading, blue for the rest, red to close or destroy.
enum Style { Primary, Buy, Secondary, Danger };

// Containers

/// A canvas over the whole screen.
Object& Screen(Object& parent, std::string name, theme::Layer layer);
/// An empty box that fills its parent.
Object& Group(Object& parent, std::string name);
/// The same, which also keeps the finger from everything behind it.
Object& Blocker(Object& parent, std::string name);
Stack& Row(Object& parent, float gap = 20, std::string name = "Row");
Stack& Column(Object& parent, float gap = 16, std::string name = "Column");
Stack& Grid(Object& parent, int columns, float gap = 16, std::string name = "Grid");
/// A column sunk into a panel, and one raised from it.
Stack& Well(Object& parent, std::string name = "Well");
Stack& Card(Object& parent, std::string name = "Card");
/// A window of that size on a row or a column, which is its `content`.
ScrollView& ScrollList(Object& parent, std::string name, Vec2 size, Stack::Flow flow = Stack::Flow::Column);

/// Makes `root`, which fills the screen, a dialog: a dimmer, and a framed window under a ribbon that is as tall as
/// what it holds. Returns the column inside. `root` gets an animator with "Appear" and "Disappear", in real time.
Stack& Dialog(Object& root, Phrase title, float width = 620, Style ribbon = Danger);

// Pictures and texts

/// At its own size, or stretched to its box.
Image& Picture(Object& parent, std::string name, std::string_view sprite);
/// Undistorted in a square.
Image& Icon(Object& parent, std::string name, const Sprite* sprite, float size);
Image& Icon(Object& parent, std::string name, std::string_view sprite, float size);
Label& Text(Object& parent, std::string name, Phrase text, const TextStyle& style = theme::HEADING);
Label& Paragraph(Object& parent, Phrase text, std::string name = "Text");
/// A count or a mark on its parent's top right corner. The label's parent is the badge.
Label& Badge(Object& parent, std::string name, Phrase text, Style style = Danger);
/// Returns the filling, whose `fillAmount` is the progress. Its parent is the track.
Image& Bar(Object& parent, std::string name, float width, Style style = Primary);

// Controls

/// A button without a caption, for a view to fill. It squashes, clicks and ignores a second tap within a second.
corvessa::Button& BlankButton(Object& parent, std::string name, Style style, Vec2 size);
/// Its caption is the child "Label" of a row.
corvessa::Button& Button(Object& parent, std::string name, Style style, Phrase caption);
/// Widens a `Button` for an icon before its caption.
corvessa::Button& WithIcon(corvessa::Button& button, std::string_view icon);
corvessa::Button& IconButton(Object& parent, std::string name, Style style, std::string_view icon, float size = 76);
/// An icon button with a word under it, as at the sides of the lobby.
corvessa::Button& CaptionedButton(Object& parent, std::string name, Style style, std::string_view icon, Phrase caption);
/// The red cross named "Close" on the corner of the dialog that holds `body`.
corvessa::Button& CloseButton(Object& body);
Toggle& Switch(Object& parent, std::string name, bool on);
Toggle& Checkbox(Object& parent, std::string name, bool on);
corvessa::Slider& Slider(Object& parent, std::string name, float width, Style style = Buy);
TextInput& TextField(Object& parent, std::string name, float width, Phrase placeholder);

/// A button that calls a method (or a callback) for as long as `owner` lives.
template <class Owner, class Action>
corvessa::Button& Button(Object& parent, std::string name, Style style, Phrase caption, Owner& owner, Action action) {
    corvessa::Button& button = Button(parent, std::move(name), style, std::move(caption));
    button.onClick.Add(owner, std::move(action));
    return button;
}

}  // namespace corvessa::kit
