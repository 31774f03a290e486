#pragma once
// The antenna drawing on the panel: every line, shape and painted caption, one row each, from
// front to back, in twips relative to its container: white lines and dots on the black panel.
// The labels of the window that stand on the panel are widgets of their own; their rows only mark
// their place in the stack.

#include "colours.h"
#include "twips.h"

#include <array>
#include <string_view>

class QPainter;

namespace drawing {

enum class Kind {
    Line,
    Rectangle,
    Circle,      // as wide as the smaller side of its box, centred in it
    Label,       // a caption painted in the pen's colour on the back
    LabelWidget, // a label of the window, a widget of its own: its row only places it in the stack
};

enum class Style { Solid, Dash };

enum class Pattern { Transparent, Solid, DiagonalCross };

struct Pen {
    colours::Colour colour = colours::kWhite;
    int width = 1; // in pixels, whatever the screen's twips per pixel
    Style style = Style::Solid;
};

struct Back {
    bool opaque = false;
    colours::Colour colour = colours::kWhite;
};

struct Fill {
    Pattern pattern = Pattern::Transparent;
    colours::Colour colour = colours::kBlack;
};

struct Segment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

struct Item {
    std::string_view name;
    Kind kind = Kind::Line;
    Segment segment = {}; // a line's end points
    twips::Box box = {};  // a shape's or a label's box
    Pen pen = {};         // a line, a shape's border, a label's caption
    Back back = {};
    Fill fill = {};
    std::string_view caption = {};
    std::string_view container = "Frame1";
};

// A shape's border, back and fill.
struct Look {
    Pen border = {};
    Back back = {};
    Fill fill = {};
};

constexpr Item line(std::string_view name, Segment segment, Pen pen = {})
{
    return {.name = name, .kind = Kind::Line, .segment = segment, .pen = pen};
}

constexpr Item shape(std::string_view name, Kind kind, twips::Box box, Look look,
                     std::string_view container)
{
    return {.name = name,
            .kind = kind,
            .box = box,
            .pen = look.border,
            .back = look.back,
            .fill = look.fill,
            .container = container};
}

constexpr Item rectangle(std::string_view name, twips::Box box, Look look = {})
{
    return shape(name, Kind::Rectangle, box, look, "Frame1");
}

constexpr Item circle(std::string_view name, twips::Box box, Look look = {},
                      std::string_view container = "Frame1")
{
    return shape(name, Kind::Circle, box, look, container);
}

constexpr Item labelWidget(std::string_view name)
{
    return {.name = name, .kind = Kind::LabelWidget};
}

constexpr Back opaque(colours::Colour colour)
{
    return {.opaque = true, .colour = colour};
}

constexpr Fill solid(colours::Colour colour)
{
    return {.pattern = Pattern::Solid, .colour = colour};
}

using colours::kBlack;
using colours::kCyan;
using colours::kLightGrey;
using colours::kWhite;

inline constexpr int kDot = 75;
inline constexpr Pen kBlackBorder = {.colour = kBlack};
inline constexpr Look kWhiteDot = {.fill = solid(kWhite)};
inline constexpr Look kGreyDot = {.fill = solid(kLightGrey)};
// Black on the black panel: it hides the parts of the rows behind it.
inline constexpr Look kMask = {.border = kBlackBorder, .fill = solid(kBlack)};

inline constexpr std::array kItems = std::to_array<Item>({
    labelWidget("Label10"),
    line("Line35", {8670, 1140, 8670, 1890}),
    circle("Shape4(14)", {3000, 1110, kDot, kDot}, kWhiteDot),
    line("Line34", {2970, 1140, 3570, 1140}),
    rectangle("Shape5", {1800, 3780, 255, 225}),
    circle("Shape10", {3690, 210, 1545, 1515}, {.border = {.width = 2}}),
    circle("Shape4(13)", {6570, 2340, kDot, kDot}, kGreyDot),
    labelWidget("Label9"),
    line("Line33", {5190, 4230, 6480, 4230}),
    circle("Shape4(12)", {5220, 4200, kDot, kDot}, kWhiteDot),
    circle("Shape4(11)", {5130, 3780, kDot, kDot}, kWhiteDot),
    line("Line32", {5100, 3810, 6210, 3540}),
    labelWidget("Label8"),
    circle("Shape4(10)", {4830, 3840, 165, 105}, kWhiteDot),
    line("Line31", {4320, 3900, 5550, 3900}, {.width = 2, .style = Style::Dash}),
    circle("Shape4(9)", {4560, 4590, kDot, kDot}, kWhiteDot),
    circle("Shape4(8)", {2040, 3330, kDot, kDot}, kWhiteDot),
    line("Line30", {4650, 4290, 5130, 4290}, {.width = 5}),
    line("Line29", {4710, 4320, 5100, 4320}, {.colour = kBlack}),
    line("Line28", {4710, 4320, 4170, 4860}, {.width = 2}),
    line("Line27", {5100, 4320, 5640, 4860}, {.width = 2}),
    line("Line26", {3810, 3840, 4650, 4680}),
    line("Line25", {2010, 3330, 2790, 3720}),
    labelWidget("Label7"),
    line("Line24", {4920, 3780, 4920, 3960}, {.width = 2}),
    rectangle("Shape9", {4770, 3960, 285, 195}, {.fill = {Pattern::DiagonalCross, kWhite}}),
    rectangle("Shape8", {4710, 4140, 405, 675}, {.border = {.style = Style::Dash}}),
    rectangle("Shape7", {1890, 1260, 75, 105}, {.back = opaque(kWhite)}),
    circle("Shape4(7)", {1890, 1140, kDot, kDot}, kWhiteDot),
    line("Line23", {1920, 1170, 1920, 1290}),
    {.name = "Label6",
     .kind = Kind::Label,
     .box = {2130, 3930, 555, 255},
     .pen = {.colour = kCyan},
     .back = opaque(kBlack),
     .caption = "SMA"},
    rectangle("Shape6", {1830, 3990, 195, 105}),
    line("Line22", {1980, 3780, 1980, 3990}),
    line("Line21", {1860, 3780, 1860, 3990}),
    line("Line20", {1920, 3090, 1920, 3750}, {.width = 5}),
    line("Line19", {7560, 2940, 7740, 2940}),
    line("Line18", {6600, 2370, 6660, 2490}),
    line("Line17", {6660, 2490, 7560, 2940}),
    circle("Shape4(6)", {8640, 2880, kDot, kDot}, kGreyDot),
    circle("Shape4(5)", {6480, 2730, kDot, kDot}, kWhiteDot),
    circle("Shape4(4)", {8640, 1140, kDot, kDot},
           {.border = {.colour = kBlack}, .fill = solid(kLightGrey)}),
    circle("Shape4(3)", {2130, 1290, kDot, kDot}, kWhiteDot),
    circle("Shape4(2)", {2580, 930, kDot, kDot}, kWhiteDot),
    circle("Shape4(1)", {1170, 930, kDot, kDot}, kWhiteDot),
    circle("Shape4(0)", {5400, 2730, kDot, kDot}, kWhiteDot),
    labelWidget("Label4"),
    line("Line16", {2100, 1290, 3600, 2040}),
    labelWidget("Label3"),
    line("Line15", {5370, 2760, 6570, 2760}),
    line("Line14", {6600, 2520, 6600, 3000}),
    line("Line13", {5340, 2520, 5340, 3000}),
    labelWidget("Label2"),
    line("Line12", {8670, 2190, 8670, 2970}),
    line("Line11", {7860, 3000, 8850, 3000}),
    line("Line10", {7020, 1080, 8880, 1080}),
    labelWidget("Label1"),
    line("Line9", {1140, 960, 2670, 960}),
    line("Line8", {2700, 840, 2700, 1080}),
    line("Line7", {1080, 840, 1080, 1080}),
    rectangle("Shape3", {6060, 2940, 1935, 1365}, kMask),
    rectangle("Shape2", {5010, 2400, 1575, 1335}, kMask),
    line("Line6", {1020, 3060, 2820, 3060}, {.width = 2}),
    line("Line5", {1920, 1260, 1020, 3060}, {.width = 2}),
    line("Line4", {1920, 1260, 2820, 3060}, {.width = 2}),
    line("Line2", {1080, 1170, 2700, 1170}, {.width = 2}),
    line("Line3", {6600, 2370, 7740, 2940}, {.width = 2}),
    line("Line1", {5340, 2370, 6600, 2370}, {.width = 2}),
    circle("Shape1", {4980, 1080, 3255, 2565}, {.border = {.width = 2}}),

    circle("Shape11", {510, 330, 105, 75}, {.border = kBlackBorder, .back = opaque(kWhite)},
           "Picture1"),
});

// Paints one row in its container's pixels. The painter draws without antialiasing, so that every
// line and dot falls on whole pixels.
void paint(QPainter &painter, const Item &item);

} // namespace drawing
