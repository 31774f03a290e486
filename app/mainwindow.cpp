#include "mainwindow.h"

#include "accessiblenames.h"
#include "clicklabel.h"
#include "controlfactory.h"
#include "discone.h"
#include "homepage.h"
#include "language.h"
#include "localenumbers.h"
#include "messages.h"
#include "utf8.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The title as stored with the window: two blanks after "by", unlike either language's title.
QString storedTitle()
{
    return QStringLiteral("Calcolo antenna discone by  Arvenzo  - ") +
           utf8::toQString(site::kHostName);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(storedTitle());
    setWindowIcon(pictures::windowIcon());
    setFont(fonts::font(fonts::Face::Window));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours::kButtonFace.toQColor());
    setPalette(palette);
    setFixedSize(twips::toPixels(controls::kClientWidth), twips::toPixels(controls::kClientHeight));

    createControls();
    lang::nameControls(*this);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(Image3, &ClickLabel::clicked, this, [this] { lang::switchLanguage(*this); });
    connect(Command2, &QPushButton::clicked, this, [this] { Form2.show(Label12->text()); });
    connect(Label10, &ClickLabel::clicked, this, &homepage::open);

    Text1->setFocus();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centred when first shown, frame included; where the user moves it after, it stays.
    if (testAttribute(Qt::WA_Moved))
        return;
    if (const QScreen *const screen = this->screen())
        move(pos() + screen->availableGeometry().center() - frameGeometry().center());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The photo window never outlives the main window.
    Form2.unload();
    QWidget::closeEvent(event);
}

void MainWindow::createControls()
{
    std::map<controls::Container, QWidget *> containers{{controls::Container::Form, this}};
    std::vector<std::pair<int, QWidget *>> tabStops;
    for (const controls::Control &control : controls::kControls) {
        QWidget *const widget = controls::create(control, containers.at(control.container));
        if (control.name == "Frame1")
            containers.emplace(controls::Container::Frame1, widget);
        // The hover areas take the focus only on a click, so Tab never lands on them; they
        // still join the chain at their tab index, so that Tab and Shift+Tab leave them for
        // the controls next to them in the tab order.
        if (widget->focusPolicy() != Qt::NoFocus)
            tabStops.emplace_back(control.tabIndex, widget);
    }
    std::sort(tabStops.begin(), tabStops.end());
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        setTabOrder(tabStops[i - 1].second, tabStops[i].second);

    Text1 = findChild<QLineEdit *>(QStringLiteral("Text1"));
    Command1 = findChild<QPushButton *>(QStringLiteral("Command1"));
    Command2 = findChild<QPushButton *>(QStringLiteral("Command2"));
    Image3 = findChild<ClickLabel *>(QStringLiteral("Image3"));
    Label1 = findChild<QLabel *>(QStringLiteral("Label1"));
    Label2 = findChild<QLabel *>(QStringLiteral("Label2"));
    Label3 = findChild<QLabel *>(QStringLiteral("Label3"));
    Label4 = findChild<QLabel *>(QStringLiteral("Label4"));
    Label10 = findChild<ClickLabel *>(QStringLiteral("Label10"));
    Label12 = findChild<QLabel *>(QStringLiteral("Label12"));
}

void MainWindow::calculate()
{
    const QString text = Text1->text();
    const calc::Outcome outcome = calc::calculate(text.toStdString(), numberSymbols(QLocale()));
    if (const auto *const captions = std::get_if<calc::Captions>(&outcome)) {
        const auto labels = results();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QString caption = QString::fromStdString((*captions)[i]);
            labels[i]->setText(caption);
            // Its accessible name says which dimension a label shows; a screen reader reads the
            // dimension itself from the description.
            labels[i]->setAccessibleDescription(caption);
        }
        return;
    }
    QMessageBox box(
        QMessageBox::Warning, windowTitle(),
        lang::errorMessage(std::get<calc::Error>(outcome), text, lang::currentLanguage(*this)),
        QMessageBox::Ok, this);
    box.exec();
    activateWindow();
    Text1->setFocus();
    Text1->selectAll();
}
