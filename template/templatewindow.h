#pragma once
// The template window: a preview of the cutting template's pages with the paper, the tab and
// the holes to adjust, the figures derived from the design, and the buttons that save it as PDF
// or SVG and print it.

#include "templatesheet.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace cutting {

enum class Format;
class MillimetreBox;
class TemplatePreview;

class TemplateWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit TemplateWindow(const calc::Design &design);
    ~TemplateWindow() override;

    // A new design keeps the paper, the holes (they belong to the cable) and the kerf (it
    // belongs to the cutter), and the tab where the user has set it; an untouched tab follows
    // the rule for the new size.
    void setDesign(const calc::Design &design);

    const cutting::TemplateSheet &sheet() const { return *m_sheet; }

signals:
    void closed();
    // The template is made anew, maybe with other holes, which the working band models.
    void optionsChanged(const calc::CuttingOptions &options);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();
    void rebuild();
    void save(cutting::Format format);
    void print();
    void sayRange(const QLabel *label, const cutting::MillimetreBox *box);
    calc::CuttingOptions options() const;
    void showOptions(const calc::CuttingOptions &options);

    calc::Design m_design;
    bool m_tabChosen = false; // the user has set the tab's width
    std::unique_ptr<cutting::TemplateSheet> m_sheet;

    cutting::TemplatePreview *m_preview;
    QLabel *m_paperLabel;
    QComboBox *m_paper;
    QLabel *m_tabLabel;
    cutting::MillimetreBox *m_tabWidth;
    QLabel *m_discHoleLabel;
    cutting::MillimetreBox *m_discHole;
    QLabel *m_coneHoleLabel;
    cutting::MillimetreBox *m_coneHole;
    QLabel *m_kerfLabel;
    cutting::MillimetreBox *m_kerf;
    QLabel *m_figures;
    QLabel *m_flaws;
    QLabel *m_pages;
    QLabel *m_manyPages;
    QPushButton *m_savePdf;
    QPushButton *m_saveSvg;
    QPushButton *m_print;
    QLabel *m_notice;
};

} // namespace cutting
