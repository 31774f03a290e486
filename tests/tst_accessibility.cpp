// What a screen reader finds in the main window: the controls the user works with named in the
// interface's language, the results named by their dimension and read after a calculation, and
// the hover areas described by their hints.

#include "mainwindow.h"
#include "windowtest.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    QAccessibleInterface *const interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return interface;
}

} // namespace

class TestAccessibility final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void resultsReadTheirDimension();
    void hoverAreasDescribeThemselvesWithTheirHint_data();
    void hoverAreasDescribeThemselvesWithTheirHint();

private:
    QWidget *control(const QString &name) const { return windowtest::control(*m_window, name); }
    QString name(const QString &control) const
    {
        return accessible(this->control(control))->text(QAccessible::Name);
    }
    void clickFlag() { QTest::mouseClick(control(QStringLiteral("Image3")), Qt::LeftButton); }

    std::unique_ptr<MainWindow> m_window;
};

void TestAccessibility::init()
{
    QLocale::setDefault(QLocale::c());
    m_window = std::make_unique<MainWindow>();
}

void TestAccessibility::cleanup()
{
    m_window.reset();
}

void TestAccessibility::namesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("italian");
    QTest::addColumn<QString>("english");

    const auto row = [](const char *name, const char *control, const char *italian,
                        const char *english) {
        QTest::newRow(name) << QString::fromUtf8(control) << QString::fromUtf8(italian)
                            << QString::fromUtf8(english);
    };
    row("frequency box", "Text1", "Frequenza minima inferiore in MHz", "Lower frequency in MHz");
    row("calculate button", "Command1", "Calcola", "Calculation");
    row("photo button", "Command2", "Foto", "Picture");
    row("flag", "Image3", "Passa all'inglese", "Switch to Italian");
    row("link", "Label10", "Home page dell'autore", "The author's home page");
    row("disc diameter", "Label1", "Diametro del disco", "Disc diameter");
    row("pattern height", "Label2", "Altezza dello sviluppo del cono",
        "Height of the cone pattern");
    row("pattern radius", "Label3", "Raggio dello sviluppo del cono", "Radius of the cone pattern");
    row("feed gap", "Label4", "Distanza di alimentazione", "Feed gap");
}

void TestAccessibility::namesFollowTheLanguage()
{
    QFETCH(QString, control);
    QFETCH(QString, italian);
    QFETCH(QString, english);

    QCOMPARE(name(control), italian);
    clickFlag();
    QCOMPARE(name(control), english);
    clickFlag();
    QCOMPARE(name(control), italian);
}

void TestAccessibility::resultsReadTheirDimension()
{
    const auto results = m_window->results();
    for (QLabel *const result : results)
        QCOMPARE(accessible(result)->text(QAccessible::Description), QString());

    QTest::mouseClick(control(QStringLiteral("Command1")), Qt::LeftButton);
    clickFlag();

    QStringList names;
    QStringList descriptions;
    for (QLabel *const result : results) {
        names << accessible(result)->text(QAccessible::Name);
        descriptions << accessible(result)->text(QAccessible::Description);
    }
    QCOMPARE(names, QStringList({"Disc diameter", "Height of the cone pattern",
                                 "Radius of the cone pattern", "Feed gap"}));
    QCOMPARE(descriptions, QStringList({"2.47 cm", "4.03 cm", "3.77 cm", "0.10 cm"}));
}

void TestAccessibility::hoverAreasDescribeThemselvesWithTheirHint_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("hint");

    const QString cut = QStringLiteral(
        "Ritagliare da un foglio di rame da basso-rilievo da acquistare in cartoleria");
    const QString cutEnglish =
        QStringLiteral("Cut from a copper sheet for low-relief to acquire in stationery store");
    QTest::newRow("Text3 in Italian") << "Text3" << 0 << cut;
    QTest::newRow("Text3 in English") << "Text3" << 1 << cutEnglish;
    QTest::newRow("Text4 in Italian")
        << "Text4" << 0 << QStringLiteral("Arrotolare e saldare la linguetta all'interno");
    QTest::newRow("Text4 in English")
        << "Text4" << 1 << QStringLiteral("Bind and weld the little flag below the other edge");
    QTest::newRow("Picture1 in Italian") << "Picture1" << 0 << cut;
    QTest::newRow("Picture1 in English") << "Picture1" << 1 << cutEnglish;
}

void TestAccessibility::hoverAreasDescribeThemselvesWithTheirHint()
{
    QFETCH(QString, control);
    QFETCH(int, clicks);
    QFETCH(QString, hint);

    for (int click = 0; click < clicks; ++click)
        clickFlag();
    QCOMPARE(accessible(this->control(control))->text(QAccessible::Description), hint);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
