#include "templatewindow.h"

#include "dimensionnames.h"
#include "millimetrebox.h"
#include "printing.h"
#include "savedialog.h"
#include "templatepreview.h"
#include "templatetexts.h"
#include "templatewriter.h"
#include "unitspacing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace cutting {
namespace {

// The controls and texts beside the preview keep one width, whatever the design and language:
// enough for the longest label and its box, in the window's own font.
constexpr int kSideColumnCharacters = 46;

// A write that lasts longer than this shows its progress.
constexpr int kProgressAfterMs = 400;

QLabel *wrappingLabel(QWidget *parent)
{
    auto *const label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TemplateWindow::TemplateWindow(const calc::Design &design)
    : m_design(design)
    , m_preview(new cutting::TemplatePreview(this))
    , m_paperLabel(new QLabel(this))
    , m_paper(new QComboBox(this))
    , m_tabLabel(new QLabel(this))
    , m_tabWidth(new cutting::MillimetreBox(1.0, 50.0, 1, this))
    , m_discHoleLabel(new QLabel(this))
    , m_discHole(new cutting::MillimetreBox(0.1, 20.0, 1, this))
    , m_coneHoleLabel(new QLabel(this))
    , m_coneHole(new cutting::MillimetreBox(0.1, 50.0, 1, this))
    , m_kerfLabel(new QLabel(this))
    , m_kerf(new cutting::MillimetreBox(0.0, calc::kMostKerf, 2, this))
    , m_figures(wrappingLabel(this))
    , m_flaws(wrappingLabel(this))
    , m_pages(new QLabel(this))
    , m_manyPages(wrappingLabel(this))
    , m_savePdf(new QPushButton(this))
    , m_saveSvg(new QPushButton(this))
    , m_print(new QPushButton(this))
    , m_notice(wrappingLabel(this))
{
    setObjectName(QStringLiteral("TemplateWindow"));
    // Escape closes the window, as it closes a dialog.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);
    m_paper->setObjectName(QStringLiteral("paper"));
    m_tabWidth->setObjectName(QStringLiteral("tabWidth"));
    m_discHole->setObjectName(QStringLiteral("discHole"));
    m_coneHole->setObjectName(QStringLiteral("coneHole"));
    m_kerf->setObjectName(QStringLiteral("kerf"));
    m_notice->setObjectName(QStringLiteral("notice"));
    m_figures->setObjectName(QStringLiteral("figures"));
    m_flaws->setObjectName(QStringLiteral("flaws"));
    m_pages->setObjectName(QStringLiteral("pages"));
    m_manyPages->setObjectName(QStringLiteral("manyPages"));
    m_savePdf->setObjectName(QStringLiteral("savePdf"));
    m_saveSvg->setObjectName(QStringLiteral("saveSvg"));
    m_print->setObjectName(QStringLiteral("print"));
    for (const cutting::Paper paper : cutting::kPapers)
        m_paper->addItem(QString(), static_cast<int>(paper));
    m_paper->setCurrentIndex(m_paper->findData(static_cast<int>(cutting::defaultPaper(QLocale()))));
    m_paperLabel->setBuddy(m_paper);
    m_tabLabel->setBuddy(m_tabWidth);
    m_discHoleLabel->setBuddy(m_discHole);
    m_coneHoleLabel->setBuddy(m_coneHole);
    m_kerfLabel->setBuddy(m_kerf);

    auto *const form = new QFormLayout;
    form->addRow(m_paperLabel, m_paper);
    form->addRow(m_tabLabel, m_tabWidth);
    form->addRow(m_discHoleLabel, m_discHole);
    form->addRow(m_coneHoleLabel, m_coneHole);
    form->addRow(m_kerfLabel, m_kerf);

    // The texts scroll when the window is too short for them, so that they never run under the
    // buttons.
    auto *const texts = new QWidget;
    auto *const textsLayout = new QVBoxLayout(texts);
    textsLayout->setContentsMargins(0, 0, fontMetrics().averageCharWidth(), 0);
    textsLayout->addWidget(m_pages);
    textsLayout->addWidget(m_figures);
    textsLayout->addWidget(m_flaws);
    textsLayout->addWidget(m_manyPages);
    textsLayout->addStretch();
    auto *const scroll = new QScrollArea(this);
    scroll->setWidget(texts);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *const side = new QWidget(this);
    side->setFixedWidth(kSideColumnCharacters * fontMetrics().averageCharWidth());
    auto *const sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addLayout(form);
    sideLayout->addWidget(scroll, 1);
    sideLayout->addWidget(m_notice);
    sideLayout->addWidget(m_savePdf);
    sideLayout->addWidget(m_saveSvg);
    sideLayout->addWidget(m_print);

    auto *const layout = new QHBoxLayout(this);
    layout->addWidget(m_preview, 1);
    layout->addWidget(side);

    showOptions(calc::defaultCuttingOptions(design));
    rebuild();

    connect(m_paper, &QComboBox::currentIndexChanged, this, &TemplateWindow::rebuild);
    connect(m_tabWidth, &QDoubleSpinBox::valueChanged, this, [this] { m_tabChosen = true; });
    const std::pair<QLabel *, cutting::MillimetreBox *> boxes[] = {{m_tabLabel, m_tabWidth},
                                                                   {m_discHoleLabel, m_discHole},
                                                                   {m_coneHoleLabel, m_coneHole},
                                                                   {m_kerfLabel, m_kerf}};
    for (const auto &[label, box] : boxes) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &TemplateWindow::rebuild);
        connect(box, &cutting::MillimetreBox::broughtIntoRange, this,
                [this, label, box] { sayRange(label, box); });
    }
    connect(m_savePdf, &QPushButton::clicked, this, [this] { save(cutting::Format::Pdf); });
    connect(m_saveSvg, &QPushButton::clicked, this, [this] { save(cutting::Format::Svg); });
    connect(m_print, &QPushButton::clicked, this, &TemplateWindow::print);
}

TemplateWindow::~TemplateWindow() = default;

void TemplateWindow::setDesign(const calc::Design &design)
{
    m_design = design;
    calc::CuttingOptions kept = options();
    if (!m_tabChosen)
        kept.tabWidth = calc::ruledTabWidth(design);
    showOptions(kept);
    rebuild();
}

void TemplateWindow::changeEvent(QEvent *event)
{
    // The sheet's texts and layout are in the catalog it was made with: the sheet is made anew.
    if (event->type() == QEvent::LanguageChange)
        rebuild();
    QWidget::changeEvent(event);
}

void TemplateWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

calc::CuttingOptions TemplateWindow::options() const
{
    return {.tabWidth = m_tabWidth->value(),
            .discHole = m_discHole->value(),
            .coneHole = m_coneHole->value(),
            .kerf = m_kerf->value()};
}

void TemplateWindow::showOptions(const calc::CuttingOptions &options)
{
    for (cutting::MillimetreBox *const box : {m_tabWidth, m_discHole, m_coneHole, m_kerf})
        box->blockSignals(true);
    m_tabWidth->setValue(options.tabWidth);
    m_discHole->setValue(options.discHole);
    m_coneHole->setValue(options.coneHole);
    m_kerf->setValue(options.kerf);
    for (cutting::MillimetreBox *const box : {m_tabWidth, m_discHole, m_coneHole, m_kerf})
        box->blockSignals(false);
}

void TemplateWindow::rebuild()
{
    const auto paper = static_cast<cutting::Paper>(m_paper->currentData().toInt());
    auto sheet = std::make_unique<cutting::TemplateSheet>(m_design, options(), paper);
    m_preview->setSheet(sheet.get());
    m_sheet = std::move(sheet);
    // A notice speaks of the template as it was; this one is new.
    m_notice->clear();
    retranslate();
    emit optionsChanged(m_sheet->pieces().options);
}

void TemplateWindow::retranslate()
{
    const lang::TemplateTexts texts = lang::templateTexts();
    setWindowTitle(texts.windowTitle.arg(cutting::TemplateSheet::megahertz(m_design.frequency)));
    m_paperLabel->setText(texts.paper);
    for (int row = 0; row < m_paper->count(); ++row)
        m_paper->setItemText(
            row, cutting::paperName(static_cast<cutting::Paper>(m_paper->itemData(row).toInt())));
    m_tabLabel->setText(texts.tabWidth);
    m_discHoleLabel->setText(texts.discHole);
    m_coneHoleLabel->setText(texts.coneHole);
    m_kerfLabel->setText(texts.kerf);
    m_savePdf->setText(texts.savePdf);
    m_saveSvg->setText(texts.saveSvg);
    m_print->setText(texts.print);

    const calc::Sheet &layout = m_sheet->sheet();
    m_pages->setText(layout.pageCount() == 1
                         ? texts.onePage.arg(m_paper->currentText())
                         : texts.pages.arg(layout.pageCount()).arg(m_paper->currentText()));
    m_figures->setText(lang::keepUnitsWithNumbers(m_sheet->figures().join(QLatin1Char('\n'))));

    // Pieces that cannot be cut are neither saved nor printed; the reason stands in the window,
    // as do the warnings for pieces that can be cut but hardly built, and too many pages.
    const QString refusal = m_sheet->refusal();
    const bool tooManyPages = layout.pageCount() > cutting::kMostPages;
    QStringList flaws = refusal.isEmpty() ? m_sheet->flaws() : QStringList{refusal};
    if (tooManyPages)
        flaws << texts.tooManyPages.arg(layout.pageCount()).arg(cutting::kMostPages);
    m_flaws->setText(lang::keepUnitsWithNumbers(flaws.join(QLatin1Char('\n'))));
    m_flaws->setVisible(!flaws.isEmpty());
    m_savePdf->setEnabled(refusal.isEmpty() && !tooManyPages);
    m_print->setEnabled(refusal.isEmpty() && !tooManyPages);
    m_saveSvg->setEnabled(refusal.isEmpty());

    // Too many pages to tape: how to mark the sector straight on the copper, with the one figure
    // it needs that the list above does not hold; the chord and the arc are in the list.
    const bool many = layout.pageCount() > cutting::kHandfulOfPages;
    m_manyPages->setVisible(many);
    if (many) {
        const calc::ConePattern &pattern = m_sheet->pieces().pattern;
        const QStringList lines{texts.manyPages.arg(layout.pageCount()),
                                lang::dimensionNames()[calc::kPatternRadius] +
                                    QStringLiteral(": ") +
                                    cutting::TemplateSheet::centimetres(pattern.radius),
                                texts.stringAndNail};
        m_manyPages->setText(lang::keepUnitsWithNumbers(lines.join(QLatin1Char('\n'))));
    }
    m_notice->setVisible(!m_notice->text().isEmpty());
}

void TemplateWindow::sayRange(const QLabel *label, const cutting::MillimetreBox *box)
{
    const lang::TemplateTexts texts = lang::templateTexts();
    QString name = label->text().remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    m_notice->setText(texts.outOfRange.arg(name, box->textFromValue(box->minimum()) + box->suffix(),
                                           box->textFromValue(box->maximum()) + box->suffix()));
    m_notice->show();
}

void TemplateWindow::save(cutting::Format format)
{
    const cutting::OutputFormat &row = cutting::outputFormat(format);
    const lang::TemplateTexts texts = lang::templateTexts();
    const QString path = files::askSavePath(
        this, QString(texts.*row.saveCaption).remove(QLatin1Char('&')),
        files::suggestedName(m_design.frequency, row.suffix), texts.*row.filter, row.suffix);
    if (path.isEmpty())
        return;
    // Hundreds of pages take a while: their progress is shown, and Cancel leaves no file.
    // Its Cancel button is Qt's own, in the catalog of the interface's language.
    QProgressDialog progress(this);
    progress.setWindowTitle(windowTitle());
    progress.setLabelText(texts.writing);
    // Save PDF is offered for no more than kMostPages.
    progress.setRange(0, static_cast<int>(m_sheet->sheet().pageCount()));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    progress.setValue(0);
    const auto error = cutting::writeTemplate(*m_sheet, path, [&progress](int painted, int) {
        progress.setValue(painted);
        return !progress.wasCanceled();
    });
    // Closing the dialog forgets that it was cancelled.
    const bool cancelled = progress.wasCanceled();
    progress.reset();
    if (error) {
        // A cancel is the user's own doing: said in the window, not in a box to dismiss.
        if (cancelled)
            m_notice->setText(*error);
        else
            QMessageBox::warning(this, windowTitle(), *error);
        m_notice->setVisible(!m_notice->text().isEmpty());
        return;
    }
    m_notice->setText(texts.saved.arg(QFileInfo(path).fileName()));
    m_notice->show();
}

void TemplateWindow::print()
{
    const auto paint = [this](QPagedPaintDevice &printer) {
        return cutting::paintPages(*m_sheet, printer);
    };
    if (const auto error = cutting::print(this, paint))
        QMessageBox::warning(this, windowTitle(), *error);
}

} // namespace cutting
