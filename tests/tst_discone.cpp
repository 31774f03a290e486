// The dimension calculation: worked examples, rounding, locales and every refused input.

#include "discone.h"

#include <QTest>

#include <optional>
#include <string>

Q_DECLARE_METATYPE(calc::Error)

namespace {

const calc::NumberSymbols kPoint{".", "-", "+"};
const calc::NumberSymbols kComma{",", "-", "+"};

QStringList captionList(const calc::Captions &captions)
{
    QStringList list;
    for (const std::string &caption : captions)
        list << QString::fromStdString(caption);
    return list;
}

} // namespace

class TestDiscone final : public QObject
{
    Q_OBJECT

private slots:
    void givesFourCaptions_data();
    void givesFourCaptions();
    void refusesBadFrequencies_data();
    void refusesBadFrequencies();
    void formatsHundredthsWithTiesAwayFromZero_data();
    void formatsHundredthsWithTiesAwayFromZero();
};

void TestDiscone::givesFourCaptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("captions");

    const auto row = [](const char *name, const char *text, bool comma, QStringList captions) {
        QTest::newRow(name) << QString::fromUtf8(text) << comma << captions;
    };
    row("2300, the stored text", "2300", false, {"2.47 cm", "4.03 cm", "3.77 cm", "0.10 cm"});
    row("300: whole centimetres", "300", false, {"19 cm", "31 cm", "29 cm", "0.77 cm"});
    row("144", "144", false, {"39.52 cm", "64.48 cm", "60.32 cm", "1.60 cm"});
    row("433", "433", false, {"13.11 cm", "21.39 cm", "20.01 cm", "0.53 cm"});
    row("1000: 15 digits hide 9.299999999999999", "1000", false,
        {"5.7 cm", "9.3 cm", "8.7 cm", "0.23 cm"});
    row("2350 rounds before multiplying", "2350", false,
        {"2.47 cm", "4.03 cm", "3.77 cm", "0.10 cm"});
    row("2400: tie 0.125 rounds up", "2400", false, {"2.47 cm", "4.03 cm", "3.77 cm", "0.10 cm"});
    row("800: tie 0.375 rounds up", "800", false, {"7.22 cm", "11.78 cm", "11.02 cm", "0.29 cm"});
    row("480: tie 0.625 rounds up", "480", false, {"11.97 cm", "19.53 cm", "18.27 cm", "0.49 cm"});
    row("60000, the highest: the wavelength rounds up to a centimetre", "60000", false,
        {"0.19 cm", "0.31 cm", "0.29 cm", "0.01 cm"});
    row("0.001, the lowest", "0.001", false,
        {"5700000 cm", "9300000 cm", "8700000 cm", "231000.00 cm"});
    row("fraction and exponent", "0.3e3", false, {"19 cm", "31 cm", "29 cm", "0.77 cm"});
    row("blanks around and a plus sign", "  +300\t", false, {"19 cm", "31 cm", "29 cm", "0.77 cm"});
    row("comma locale", "2300", true, {"2,47 cm", "4,03 cm", "3,77 cm", "0,10 cm"});
    row("comma locale, decimal comma in the input", "1000,0", true,
        {"5,7 cm", "9,3 cm", "8,7 cm", "0,23 cm"});
}

void TestDiscone::givesFourCaptions()
{
    QFETCH(QString, text);
    QFETCH(bool, comma);
    QFETCH(QStringList, captions);

    const calc::Outcome outcome = calc::calculate(text.toStdString(), comma ? kComma : kPoint);
    const auto *const actual = std::get_if<calc::Captions>(&outcome);
    QVERIFY2(actual, "the calculation refused the frequency");
    QCOMPARE(captionList(*actual), captions);
}

void TestDiscone::refusesBadFrequencies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<calc::Error>("error");

    const auto row = [](const char *name, const std::string &text, bool comma, calc::Error error) {
        QTest::newRow(name) << QString::fromStdString(text) << comma << error;
    };
    using calc::Error;
    row("empty", "", false, Error::Empty);
    row("blanks only", "  \t ", false, Error::Empty);
    row("letters", "abc", false, Error::NotANumber);
    row("trailing letters", "2300MHz", false, Error::NotANumber);
    row("infinity", "inf", false, Error::NotANumber);
    row("not a number", "nan", false, Error::NotANumber);
    row("point alone", ".", false, Error::NotANumber);
    row("exponent without digits", "3e", false, Error::NotANumber);
    row("two signs", "--300", false, Error::NotANumber);
    row("comma in a point locale", "2,5", false, Error::NotANumber);
    row("group separator in a comma locale", "2.300", true, Error::NotANumber);
    row("zero", "0", false, Error::NotPositive);
    row("negative zero", "-0", false, Error::NotPositive);
    row("negative", "-300", false, Error::NotPositive);
    row("negative below the double range", "-1e-400", false, Error::NotPositive);
    row("just below the lowest", "0.0009999", false, Error::OutOfRange);
    row("far below the lowest", "1e-300", false, Error::OutOfRange);
    row("wavelength would overflow", "1e-307", false, Error::OutOfRange);
    row("below the double range", "1e-400", false, Error::OutOfRange);
    row("just above the highest: dimensions round to zero", "60000.01", false, Error::TooHigh);
    row("65535: dimensions round to zero", "65535", false, Error::TooHigh);
    row("1e300: dimensions round to zero", "1e300", false, Error::TooHigh);
    row("beyond the double range", "1e400", false, Error::TooHigh);
    row("beyond the double range in full", "1" + std::string(309, '0'), false, Error::TooHigh);
    row("comma locale, beyond the double range", "1,5e400", true, Error::TooHigh);
    row("negative beyond the double range", "-1e400", false, Error::NotPositive);
}

void TestDiscone::refusesBadFrequencies()
{
    QFETCH(QString, text);
    QFETCH(bool, comma);
    QFETCH(calc::Error, error);

    const calc::Outcome outcome = calc::calculate(text.toStdString(), comma ? kComma : kPoint);
    const auto *const actual = std::get_if<calc::Error>(&outcome);
    QVERIFY2(actual, "the calculation accepted the frequency");
    QCOMPARE(*actual, error);
}

void TestDiscone::formatsHundredthsWithTiesAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("tie up") << 0.125 << "0.13";
    QTest::newRow("tie on an odd digit") << 0.375 << "0.38";
    QTest::newRow("just below a tie") << 0.12499999999999999 << "0.12";
    QTest::newRow("0.015 is stored below the tie") << 0.015 << "0.01";
    QTest::newRow("9.995 is stored below the tie") << 9.995 << "9.99";
    QTest::newRow("carry through nines") << 99.9951 << "100.00";
    QTest::newRow("negative tie away from zero") << -0.125 << "-0.13";
    QTest::newRow("negative rounding to zero has no sign") << -0.001 << "0.00";
    QTest::newRow("large") << 1e20 << "100000000000000000000.00";
}

void TestDiscone::formatsHundredthsWithTiesAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(calc::formatFixed2(value)), text);
}

QTEST_APPLESS_MAIN(TestDiscone)
#include "tst_discone.moc"
