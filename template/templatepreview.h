#pragma once
// The template window's preview: the pages side by side as they are taped together, scaled to
// the widget; a template of too many pages to show one by one shows its map instead.

#include <QWidget>

namespace cutting {

class TemplateSheet;

class TemplatePreview final : public QWidget
{
    Q_OBJECT

public:
    explicit TemplatePreview(QWidget *parent = nullptr);

    // The sheet outlives the preview's use of it: the window replaces both together.
    void setSheet(const TemplateSheet *sheet);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TemplateSheet *m_sheet = nullptr;
};

} // namespace cutting
