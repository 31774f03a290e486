// What a screen reader finds in the main window: the controls the user works with named in the
// interface's language, the results named by their dimension and read after a calculation, and
// the hover areas described by their hints.

#include "mainwindow.h"
#include "windowtest.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// What a screen reader reads of a widget; a widget without an accessible interface fails the
// test and reads nothing.
QString accessibleText(QWidget *widget, QAccessible::Text text)
{
    const QAccessibleInterface *const interface = QAccessible::queryAccessibleInterface(widget);
    if (!interface) {
        QTest::qFail(
            qPrintable(QStringLiteral("no accessible interface for %1").arg(widget->objectName())),
            __FILE__, __LINE__);
        return {};
    }
    return interface->text(text);
}

} // namespace

class TestAccessibility final : public windowtest::WindowTest
{
    Q_OBJECT

private slots:
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void resultsReadTheirDimension();
    void hoverAreasDescribeThemselvesWithTheirHint_data();
    void hoverAreasDescribeThemselvesWithTheirHint();

private:
    QString name(const QString &control) const
    {
        return accessibleText(this->control(control.toLatin1().constData()), QAccessible::Name);
    }
};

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
        QCOMPARE(accessibleText(result, QAccessible::Description), QString());

    click("Command1");
    clickFlag();

    QStringList names;
    QStringList descriptions;
    for (QLabel *const result : results) {
        names << accessibleText(result, QAccessible::Name);
        descriptions << accessibleText(result, QAccessible::Description);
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
    QCOMPARE(
        accessibleText(this->control(control.toLatin1().constData()), QAccessible::Description),
        hint);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
