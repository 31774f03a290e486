// The SVG paint device: what a painter draws on it comes out as elements in millimetres.

#include "millimetres.h"
#include "svgsheet.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

using Paint = void (*)(QPainter &);

// Characters that XML escapes, and spaces that it might fold.
const QString kAwkwardLine = QStringLiteral("R < 5 & \"\u00D8\" >  2'");

// The root's attributes and the first element of a name in a sheet painted in millimetres.
struct Drawn {
    QXmlStreamAttributes root;
    QXmlStreamAttributes attributes;
    QString text;
    bool wellFormed = false;
};

Drawn draw(QSizeF size, Paint paint, const QString &element)
{
    cutting::SvgSheet sheet(size);
    QPainter painter(&sheet);
    cutting::useMillimetres(painter, sheet.logicalDpiX());
    sheet.startGroup(QStringLiteral("drawing"));
    paint(painter);
    painter.end();

    Drawn drawn;
    bool found = false;
    QXmlStreamReader svg(sheet.document());
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == QLatin1String("svg")) {
            drawn.root = svg.attributes();
        } else if (!found && svg.name() == element) {
            found = true;
            drawn.attributes = svg.attributes();
            if (element == QLatin1String("text"))
                drawn.text = svg.readElementText();
        }
    }
    drawn.wellFormed = found && !svg.hasError();
    return drawn;
}

} // namespace

Q_DECLARE_METATYPE(Paint)

class TestSvgSheet final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void measuresTheSheetInMillimetres();
    void writesWhatThePainterDrew_data();
    void writesWhatThePainterDrew();
    void keepsTextAsWritten();
};

void TestSvgSheet::init()
{
    // Qt warns when a device leaves out something a painter asks of it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void TestSvgSheet::measuresTheSheetInMillimetres()
{
    const Drawn drawn = draw(
        QSizeF(210.04, 99.96), [](QPainter &painter) { painter.drawEllipse(QPointF(5, 5), 3, 3); },
        QStringLiteral("circle"));
    QVERIFY(drawn.wellFormed);
    QCOMPARE(drawn.root.value(QLatin1String("width")).toString(), QStringLiteral("210.0mm"));
    QCOMPARE(drawn.root.value(QLatin1String("height")).toString(), QStringLiteral("100.0mm"));
    QCOMPARE(drawn.root.value(QLatin1String("viewBox")).toString(),
             QStringLiteral("0 0 210.0 100.0"));
    QCOMPARE(drawn.attributes.value(QLatin1String("r")).toString(), QStringLiteral("3"));
    QVERIFY(!drawn.attributes.hasAttribute(QLatin1String("transform")));
}

void TestSvgSheet::writesWhatThePainterDrew_data()
{
    QTest::addColumn<Paint>("paint");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dashes are measured in pen widths") << Paint([](QPainter &painter) {
        QPen pen(Qt::black, 0.5, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({4.0, 2.0});
        painter.setPen(pen);
        painter.drawLine(QPointF(0, 0), QPointF(10, 0));
    }) << QStringLiteral("line") << QStringLiteral("stroke-dasharray")
                                                       << QStringLiteral("2 1");
    QTest::newRow("a closed outline joins its ends")
        << Paint([](QPainter &painter) {
               QPainterPath path(QPointF(0, 0));
               path.lineTo(10, 0);
               path.cubicTo(12, 2, 12, 8, 10, 10);
               path.closeSubpath();
               painter.drawPath(path);
           })
        << QStringLiteral("path") << QStringLiteral("d")
        << QStringLiteral("M0,0 L10,0 C12,2 12,8 10,10 Z");
    QTest::newRow("a moved and stretched painter gives its matrix")
        << Paint([](QPainter &painter) {
               painter.translate(5, 0);
               painter.scale(2, 3);
               painter.drawRect(QRectF(1, 1, 2, 2));
           })
        << QStringLiteral("rect") << QStringLiteral("transform")
        << QStringLiteral("matrix(2,0,0,3,5,0)");
    QTest::newRow("a see-through brush keeps its alpha") << Paint([](QPainter &painter) {
        painter.setBrush(QColor(255, 0, 0, 51));
        painter.drawRect(QRectF(1, 1, 2, 2));
    }) << QStringLiteral("rect") << QStringLiteral("fill-opacity")
                                                         << QStringLiteral("0.2");
    QTest::newRow("an ellipse keeps both radii")
        << Paint([](QPainter &painter) { painter.drawEllipse(QPointF(10, 10), 4, 2); })
        << QStringLiteral("ellipse") << QStringLiteral("ry") << QStringLiteral("2");
    QTest::newRow("an open polygon is not filled") << Paint([](QPainter &painter) {
        painter.setBrush(Qt::black);
        const QPointF corners[] = {{0, 0}, {5, 5}, {10, 0}};
        painter.drawPolyline(corners, 3);
    }) << QStringLiteral("polyline") << QStringLiteral("fill")
                                                   << QStringLiteral("none");
}

void TestSvgSheet::writesWhatThePainterDrew()
{
    QFETCH(Paint, paint);
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(QString, expected);
    const Drawn drawn = draw(QSizeF(100, 50), paint, element);
    QVERIFY(drawn.wellFormed);
    QCOMPARE(drawn.attributes.value(attribute).toString(), expected);
}

void TestSvgSheet::keepsTextAsWritten()
{
    const Drawn drawn = draw(
        QSizeF(100, 50),
        [](QPainter &painter) {
            painter.setFont(cutting::fontOfSize(5.0, *painter.device(), true));
            painter.drawText(QPointF(10, 20), kAwkwardLine);
        },
        QStringLiteral("text"));
    QVERIFY(drawn.wellFormed);
    QCOMPARE(drawn.text, kAwkwardLine);
    const auto value = [&drawn](const char *name) {
        return drawn.attributes.value(QLatin1String(name)).toString();
    };
    QCOMPARE(value("x"), QStringLiteral("10"));
    QCOMPARE(value("y"), QStringLiteral("20"));
    QCOMPARE(value("font-size"), QStringLiteral("5"));
    QCOMPARE(value("font-weight"), QStringLiteral("700"));
    QVERIFY(value("font-family").startsWith(QStringLiteral("'Liberation Sans'")));
}

QTEST_MAIN(TestSvgSheet)
#include "tst_svgsheet.moc"
