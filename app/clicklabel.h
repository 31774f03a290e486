#pragma once
// A label that reports a click of the left button. The flag and the link act on it; the other
// labels and images are made the same way and simply have nothing connected.

#include <QLabel>

class ClickLabel final : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Whether the press being released completed a double click, which is one click, not two.
    bool m_secondOfDouble = false;
};
