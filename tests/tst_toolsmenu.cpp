// The main window's context menu and tools button: the two tools wait for a calculation, speak
// the window's language, open the template and working band windows for the last design, close
// on Escape, and leave the window itself as it was; their entries come just after the first paint.
// Qt's own texts follow the language too.

#include "simulationwindow.h"
#include "sweepcache.h"
#include "testsupport.h"
#include "windowtest.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

// The top-level windows of a class that are on the screen.
QList<QWidget *> shownWindows(const char *className)
{
    QList<QWidget *> windows;
    for (QWidget *const widget : QApplication::topLevelWidgets()) {
        if (widget->inherits(className) && widget->isVisible())
            windows << widget;
    }
    return windows;
}

// Whether a label of the window on the screen says this.
bool saysOnScreen(const QWidget *window, const QString &text)
{
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible() && label->text().contains(text))
            return true;
    return false;
}

} // namespace

class TestToolsMenu final : public windowtest::WindowTest
{
    Q_OBJECT

private slots:
    void entriesFollowTheFirstPaint();
    void entriesWaitForACalculation();
    void ctrlPOpensTheTemplateOfTheLastDesign();
    void theWorkingBandClosesWithTheWindow();
    void theWorkingBandModelsTheTemplatesConeHole();
    void theToolsButtonSaysWhenItCanBeUsed_data();
    void theToolsButtonSaysWhenItCanBeUsed();
    void theToolsButtonComesLastByKeyboard();
    void qtsOwnTextsFollowTheLanguage();
    void escapeClosesEachToolWindow();

private:
    QAction *action(const char *name) const
    {
        return m_window->findChild<QAction *>(QString::fromLatin1(name));
    }
    void calculate(const QString &frequency) const
    {
        control<QLineEdit>("Text1")->setText(frequency);
        click("Command1");
    }
};

void TestToolsMenu::entriesFollowTheFirstPaint()
{
    // Before the window first paints, the tools are only their button, which looks already as
    // it will with its menu.
    auto *const button = control<QToolButton>("toolsButton");
    const QImage early = button->grab().toImage();
    QVERIFY(m_window->actions().isEmpty());
    QVERIFY(!button->menu());
    QVERIFY(showWindow());
    QCOMPARE(m_window->actions().size(), 2);
    QVERIFY(button->menu());
    QCOMPARE(button->grab().toImage(), early);
}

void TestToolsMenu::entriesWaitForACalculation()
{
    QVERIFY(showWindow());
    QCOMPARE(m_window->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(m_window->actions(),
             (QList<QAction *>{action("templateAction"), action("simulationAction")}));
    // The frequency box keeps its own editing menu.
    QCOMPARE(control("Text1")->contextMenuPolicy(), Qt::DefaultContextMenu);
    QCOMPARE(action("templateAction")->text(), QStringLiteral("Modello di taglio…"));
    QCOMPARE(action("simulationAction")->text(), QStringLiteral("Banda di lavoro (simulazione)…"));
    QCOMPARE(action("templateAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    const windowtest::Message message =
        windowtest::messageBoxFrom([this] { calculate(QStringLiteral("abc")); });
    QVERIFY(!message.text.isEmpty());
    for (const char *const name : {"templateAction", "simulationAction"})
        QVERIFY2(!action(name)->isEnabled(), name);

    calculate(QStringLiteral("433"));
    for (const char *const name : {"templateAction", "simulationAction"})
        QVERIFY2(action(name)->isEnabled(), name);

    clickFlag();
    QCOMPARE(action("templateAction")->text(), QStringLiteral("Cutting template…"));
    QCOMPARE(action("simulationAction")->text(), QStringLiteral("Working band (simulation)…"));
}

void TestToolsMenu::ctrlPOpensTheTemplateOfTheLastDesign()
{
    QVERIFY(showWindow());
    QTest::keyClick(control("Text1"), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(shownWindows("cutting::TemplateWindow").isEmpty());

    calculate(QStringLiteral("433"));
    const QImage before = m_window->grab().toImage();
    QTest::keyClick(control("Text1"), Qt::Key_P, Qt::ControlModifier);
    QList<QWidget *> templates = shownWindows("cutting::TemplateWindow");
    QCOMPARE(templates.size(), 1);
    QWidget *const window = templates.constFirst();
    QCOMPARE(window->windowTitle(), QStringLiteral("Modello di taglio – 433 MHz"));

    // The open window follows the next design and the language, and stays the only one.
    m_window->activateWindow();
    calculate(QStringLiteral("2300"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Modello di taglio – 2300 MHz"));
    clickFlag();
    QCOMPARE(window->windowTitle(), QStringLiteral("Cutting template – 2300 MHz"));
    action("templateAction")->trigger();
    QCOMPARE(shownWindows("cutting::TemplateWindow"), QList<QWidget *>{window});

    // None of it shows on the main window.
    clickFlag();
    calculate(QStringLiteral("433"));
    QCOMPARE(m_window->grab().toImage(), before);

    m_window->close();
    QTRY_VERIFY(shownWindows("cutting::TemplateWindow").isEmpty());
}

void TestToolsMenu::theWorkingBandClosesWithTheWindow()
{
    // The fake nec2c, so that the sweep is over in moments wherever the tests run.
    const auto path =
        testsupport::EnvironmentGuard::pathFirst(QStringLiteral(DISCONE_FAKE_NEC2C_DIR));
    QVERIFY(showWindow());
    calculate(QStringLiteral("433"));
    action("simulationAction")->trigger();
    const QList<QWidget *> bands = shownWindows("simulation::SimulationWindow");
    QCOMPARE(bands.size(), 1);
    auto *const band = qobject_cast<simulation::SimulationWindow *>(bands.constFirst());
    QVERIFY(band->windowTitle().contains(QStringLiteral("433")));

    clickFlag();
    QVERIFY(band->windowTitle().startsWith(QStringLiteral("Simulated working band")));

    // The sweep is let finish: ending it is the simulation's own test, and under wine a child
    // killed while starting keeps the test's output open. Each child under wine takes a while.
    QTRY_VERIFY_WITH_TIMEOUT(!band->sweep().empty(), 60000);
    // The fake's answer at each frequency f, 25 + f/10 ohms to its four figures: the sweep went
    // through it.
    // An nec2c beside the program, as the Windows build installs it, is found before PATH's.
    if (QStandardPaths::findExecutable(QStringLiteral("nec2c"),
                                       {QCoreApplication::applicationDirPath()})
            .isEmpty()) {
        for (const nec::SweepPoint &point : band->sweep())
            QVERIFY2(std::abs(point.impedance.real() - (25.0 + point.frequency / 10.0)) < 0.02,
                     qPrintable(QString::number(point.frequency)));
    }

    m_window->close();
    QTRY_VERIFY(shownWindows("simulation::SimulationWindow").isEmpty());
}

// The cone's top rim is where the template's hole ends it: the working band models the hole set
// there, before it is opened and while it is open, and keeps a sweep for each hole.
void TestToolsMenu::theWorkingBandModelsTheTemplatesConeHole()
{
    const auto path =
        testsupport::EnvironmentGuard::pathFirst(QStringLiteral(DISCONE_FAKE_NEC2C_DIR));
    QVERIFY(showWindow());
    calculate(QStringLiteral("433"));
    action("templateAction")->trigger();
    const QList<QWidget *> templates = shownWindows("cutting::TemplateWindow");
    QCOMPARE(templates.size(), 1);
    auto *const coneHole =
        templates.constFirst()->findChild<QDoubleSpinBox *>(QStringLiteral("coneHole"));
    QVERIFY(coneHole);
    coneHole->setValue(6.0);

    action("simulationAction")->trigger();
    const QList<QWidget *> bands = shownWindows("simulation::SimulationWindow");
    QCOMPARE(bands.size(), 1);
    auto *const band = qobject_cast<simulation::SimulationWindow *>(bands.constFirst());
    QVERIFY(saysOnScreen(band, QStringLiteral(" 6.0\u00A0mm")));
    QVERIFY(!saysOnScreen(band, QStringLiteral(" 3.6\u00A0mm")));
    QTRY_VERIFY_WITH_TIMEOUT(!band->sweep().empty(), 60000);

    // Another hole is another antenna: its sweep is made anew, and the first one's is kept.
    coneHole->setValue(5.0);
    QVERIFY(band->sweep().empty());
    QVERIFY(saysOnScreen(band, QStringLiteral(" 5.0\u00A0mm")));
    QTRY_VERIFY_WITH_TIMEOUT(!band->sweep().empty(), 60000);
    coneHole->setValue(6.0);
    QVERIFY(!band->sweep().empty());
    QVERIFY(saysOnScreen(band, QStringLiteral(" 6.0\u00A0mm")));

    // A hole the inner conductor cannot pass leaves nothing to model, and the window says why.
    coneHole->setValue(0.5);
    QVERIFY(band->sweep().empty());
    QVERIFY(saysOnScreen(band, QStringLiteral("0.5 mm")));

    m_window->close();
    QTRY_VERIFY(shownWindows("simulation::SimulationWindow").isEmpty());
}

void TestToolsMenu::theToolsButtonSaysWhenItCanBeUsed_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("Italian") << false << QStringLiteral("&Strumenti")
                             << QStringLiteral("Premere prima Calcola")
                             << QStringLiteral("del progetto per 433 MHz");
    QTest::newRow("English") << true << QStringLiteral("&Tools")
                             << QStringLiteral("Press Calculation first")
                             << QStringLiteral("of the design for 433 MHz");
}

void TestToolsMenu::theToolsButtonSaysWhenItCanBeUsed()
{
    QFETCH(bool, english);
    QFETCH(QString, caption);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(showWindow());
    if (english)
        clickFlag();
    auto *const button = control<QToolButton>("toolsButton");
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), caption);
    QVERIFY(!button->accessibleName().isEmpty());
    QVERIFY(!button->isEnabled());
    QVERIFY2(button->toolTip().startsWith(before), qPrintable(button->toolTip()));
    QCOMPARE(button->accessibleDescription(), button->toolTip());
    // It holds the context menu's own two entries, not copies of them.
    QCOMPARE(button->menu()->actions(),
             (QList<QAction *>{action("templateAction"), action("simulationAction")}));

    // It lies in the free end of the input row, clear of every control of the window.
    for (QWidget *const other : m_window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other != button && other->isVisible())
            QVERIFY2(!other->geometry().intersects(button->geometry()),
                     qPrintable(other->objectName()));
    }
    QVERIFY(m_window->rect().contains(button->geometry()));

    calculate(QStringLiteral("433"));
    QVERIFY(button->isEnabled());
    QVERIFY2(button->toolTip().endsWith(after), qPrintable(button->toolTip()));
}

void TestToolsMenu::theToolsButtonComesLastByKeyboard()
{
    QVERIFY(showWindow());
    calculate(QStringLiteral("433"));
    auto *const button = control<QToolButton>("toolsButton");
    // Tab from the frequency box visits every control of the window before the button, then
    // comes back round.
    QWidget *const first = control("Text1");
    first->setFocus();
    QWidget *last = nullptr;
    for (QWidget *widget = first->nextInFocusChain(); widget != first;
         widget = widget->nextInFocusChain()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            last = widget;
    }
    QCOMPARE(last, button);
}

// A message box's button, and a folder's type in the file dialog, which Qt's Italian catalog
// lacks and the program's own supplies.
void TestToolsMenu::qtsOwnTextsFollowTheLanguage()
{
    QVERIFY(showWindow());
    const QTemporaryDir folder;
    const auto qtTexts = [&folder] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Cancel);
        return QStringList{box.button(QMessageBox::Cancel)->text(),
                           QAbstractFileIconProvider().type(QFileInfo(folder.path()))};
    };
#ifdef Q_OS_WIN
    // Qt names a folder as Windows' Explorer does there.
    const QStringList italian{QStringLiteral("Annulla"), QStringLiteral("Cartella di file")};
    const QStringList english{QStringLiteral("Cancel"), QStringLiteral("File Folder")};
#else
    const QStringList italian{QStringLiteral("Annulla"), QStringLiteral("Cartella")};
    const QStringList english{QStringLiteral("Cancel"), QStringLiteral("Folder")};
#endif
    QCOMPARE(qtTexts(), italian);
    clickFlag();
    QCOMPARE(qtTexts(), english);
    clickFlag();
    QCOMPARE(qtTexts(), italian);
    // The catalogs go with the window.
    m_window.reset();
    QCOMPARE(qtTexts(), english);
}

void TestToolsMenu::escapeClosesEachToolWindow()
{
    QVERIFY(showWindow());
    calculate(QStringLiteral("433"));
    action("templateAction")->trigger();
    QList<QWidget *> templates = shownWindows("cutting::TemplateWindow");
    QCOMPARE(templates.size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(templates.constFirst()));
    QTest::keyClick(templates.constFirst(), Qt::Key_Escape);
    QTRY_VERIFY(shownWindows("cutting::TemplateWindow").isEmpty());

    // A working band window that runs nothing, so that no sweep is started here.
    simulation::SweepCache cache;
    simulation::SimulationWindow band(cache);
    band.show();
    QVERIFY(QTest::qWaitForWindowActive(&band));
    QTest::keyClick(&band, Qt::Key_Escape);
    QVERIFY(!band.isVisible());
}

QTEST_MAIN(TestToolsMenu)
#include "tst_toolsmenu.moc"
