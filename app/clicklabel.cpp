#include "clicklabel.h"

#include <QMouseEvent>

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_secondOfDouble = false;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class passes a double click on as a press, so the mark comes after it.
    QLabel::mouseDoubleClickEvent(event);
    m_secondOfDouble = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release both on the label; a release dragged away is none.
    const bool click = event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint()) && !m_secondOfDouble;
    m_secondOfDouble = false;
    if (click)
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
