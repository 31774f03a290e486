#pragma once
// A container of the window that shows its share of the antenna drawing: the panel Frame1 nearly
// all of it, the picture box Picture1 the centre hole of the disc pattern.

#include <QWidget>
#include <string_view>
#include <vector>

namespace drawing {

struct Item;

class Panel final : public QWidget
{
    Q_OBJECT

public:
    // Shows the rows of the drawing whose container has this name.
    explicit Panel(std::string_view container, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<const Item *> m_backToFront;
};

} // namespace drawing
