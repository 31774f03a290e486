#include "panel.h"

#include "drawing.h"

#include <QPainter>

namespace drawing {

Panel::Panel(std::string_view container, QWidget *parent)
    : QWidget(parent)
{
    // The labels of the window stand on the panel as widgets of their own, above all of it.
    for (auto item = kItems.crbegin(); item != kItems.crend(); ++item) {
        if (item->container == container && item->kind != Kind::LabelWidget)
            m_backToFront.push_back(&*item);
    }
}

void Panel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    // Pixel art: every line and dot on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Item *const item : m_backToFront)
        paint(painter, *item);
}

} // namespace drawing
