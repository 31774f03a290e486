#include "panel.h"

#include "drawing.h"

#include <QPainter>

#include <ranges>

namespace drawing {

Panel::Panel(std::string_view container, QWidget *parent)
    : QWidget(parent)
{
    // The labels of the window stand on the panel as widgets of their own, above all of it.
    for (const Item &item : kItems | std::views::reverse) {
        if (item.container == container && item.kind != Kind::LabelWidget)
            m_backToFront.push_back(&item);
    }
}

void Panel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    for (const Item *const item : m_backToFront)
        paint(painter, *item);
}

} // namespace drawing
