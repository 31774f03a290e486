#pragma once
// A label that reports a click of the left button. Every label and image of the main window is
// one; the window connects only the flag's and the link's clicks.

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
