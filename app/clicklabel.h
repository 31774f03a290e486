#pragma once
// A label that reports a click of the left button, as the flag and the home page link need.

#include <QLabel>

class ClickLabel final : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
