#pragma once
// The window's geometry is kept in twips, 1/1440 inch; this is the one place that turns it into
// Qt's logical pixels (15 twips a pixel at 96 dots per inch). Qt's high-DPI scaling does the
// rest on denser screens.

#include <QPoint>
#include <QRect>

namespace twips {

inline constexpr int kPerPixel = 15;

constexpr int toPixels(int twips)
{
    // Round half away from zero so negative positions mirror positive ones.
    return twips >= 0 ? (twips + kPerPixel / 2) / kPerPixel
                      : -((-twips + kPerPixel / 2) / kPerPixel);
}

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr QPoint toPixels(int x, int y)
{
    return {toPixels(x), toPixels(y)};
}
constexpr QRect toPixels(const Box &box)
{
    return {toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height)};
}

} // namespace twips
