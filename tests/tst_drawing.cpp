// The antenna drawing: its rows, how one row paints, and the panel as the window shows it, with
// the labels and hover areas standing on it.

#include "drawing.h"
#include "language.h"
#include "mainwindow.h"
#include "utf8.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using drawing::Item;
using drawing::Kind;

namespace {

const QColor kBlack = Qt::black;
const QColor kWhite = Qt::white;
const QColor kLightGrey = QColor(224, 224, 224);
const QSize kPanelSize(637, 331);

// The drawing's row of this name; a name that finds none fails the test, which goes on with an
// empty row.
const Item &itemNamed(const QString &name)
{
    const auto found =
        std::find_if(drawing::kItems.cbegin(), drawing::kItems.cend(),
                     [&](const Item &item) { return utf8::toQString(item.name) == name; });
    if (found != drawing::kItems.cend())
        return *found;
    QTest::qFail(qPrintable(QStringLiteral("no row %1 in the drawing").arg(name)), __FILE__,
                 __LINE__);
    static constexpr Item kNoRow{};
    return kNoRow;
}

// One row painted alone on a transparent panel, as the panel paints it: whatever it paints has
// some alpha.
QImage paintedAlone(const Item &item)
{
    QImage image(kPanelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawing::paint(painter, item);
    return image;
}

QRect paintedBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Text is smoothed: its pixels are cyan blended into the black back.
bool isCyanShade(const QColor &pixel)
{
    return pixel.red() == 0 && pixel.green() > 0 && pixel.green() == pixel.blue();
}

bool paintsIn(const QImage &image, const QRect &box)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

// The pixels from one point to another along a row or a column.
QList<QColor> run(const QImage &image, QPoint from, QPoint to)
{
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    QList<QColor> pixels{image.pixelColor(from)};
    for (QPoint point = from; point != to;) {
        point += step;
        pixels << image.pixelColor(point);
    }
    return pixels;
}

} // namespace

class TestDrawing final : public windowtest::WindowTest
{
    Q_OBJECT

private slots:
    void holdsEveryControlOfTheDrawingOnce();
    void panelMeasures637By331();
    void dotsAreRoundAndFivePixelsAcross_data();
    void dotsAreRoundAndFivePixelsAcross();
    void linesAndBordersHaveTheirWidth_data();
    void linesAndBordersHaveTheirWidth();
    void onlyTheDashedBorderIsBroken_data();
    void onlyTheDashedBorderIsBroken();
    void showsWhatTheStackLeavesInView_data();
    void showsWhatTheStackLeavesInView();
    void resultsHideTheMiddleOfTheirDimensionLine_data();
    void resultsHideTheMiddleOfTheirDimensionLine();
    void centreHoleIsAtTheCentreOfTheDisc();
    void widgetsOnThePanelHideNothingAboveThem_data();
    void widgetsOnThePanelHideNothingAboveThem();
    void drawingIsTheSameInBothLanguages();

private:
    QWidget *panel() const { return control("Frame1"); }
    QImage panelWithResults() const;
};

// The panel as the window shows it, after a calculation has put the four results on it.
QImage TestDrawing::panelWithResults() const
{
    control<QLineEdit>("Text1")->setText(QStringLiteral("2300"));
    click("Command1");
    return panel()->grab().toImage();
}

void TestDrawing::holdsEveryControlOfTheDrawingOnce()
{
    QStringList expected{QStringLiteral("Label6")};
    for (int line = 1; line <= 35; ++line)
        expected << QStringLiteral("Line%1").arg(line);
    for (int shape : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11})
        expected << QStringLiteral("Shape%1").arg(shape);
    for (int dot = 0; dot <= 14; ++dot)
        expected << QStringLiteral("Shape4(%1)").arg(dot);
    for (int label : {1, 2, 3, 4, 7, 8, 9, 10})
        expected << QStringLiteral("Label%1").arg(label);

    QStringList names;
    for (const Item &item : drawing::kItems)
        names << utf8::toQString(item.name);
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
    QCOMPARE(utf8::toQString(itemNamed(QStringLiteral("Shape11")).container),
             QStringLiteral("Picture1"));
}

void TestDrawing::panelMeasures637By331()
{
    QVERIFY(showWindow());
    QCOMPARE(panel()->grab().size(), kPanelSize);
}

void TestDrawing::dotsAreRoundAndFivePixelsAcross_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("circle");

    for (const Item &item : drawing::kItems) {
        if (item.name.starts_with("Shape4(") && item.name != "Shape4(10)") {
            const QRect box = twips::toPixels(item.box);
            QTest::newRow(item.name.data())
                << utf8::toQString(item.name) << QRect(box.topLeft(), QSize(5, 5));
        }
    }
    // An 11 x 7 box: the circle is 7 pixels across, 2 pixels in from either side.
    QTest::newRow("Shape4(10)") << QStringLiteral("Shape4(10)") << QRect(324, 256, 7, 7);
}

void TestDrawing::dotsAreRoundAndFivePixelsAcross()
{
    QFETCH(QString, name);
    QFETCH(QRect, circle);
    const Item &dot = itemNamed(name);
    if (name == QStringLiteral("Shape4(10)"))
        QCOMPARE(twips::toPixels(dot.box), QRect(322, 256, 11, 7));

    const QImage image = paintedAlone(dot);

    QCOMPARE(paintedBounds(image), circle);
    for (const QPoint corner :
         {circle.topLeft(), circle.topRight(), circle.bottomLeft(), circle.bottomRight()})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(image.pixelColor(circle.center()), dot.fill.colour.toQColor());
    QCOMPARE(image.pixelColor(circle.left(), circle.center().y()), dot.pen.colour.toQColor());
}

void TestDrawing::linesAndBordersHaveTheirWidth_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<int>("width");

    // Across the line or border, from black to black; first is its first white pixel.
    QTest::newRow("Line9, 1 pixel") << QPoint(90, 60) << QPoint(90, 70) << QPoint(90, 64) << 1;
    QTest::newRow("Line2, 2 pixels: its row and the one above")
        << QPoint(90, 70) << QPoint(90, 85) << QPoint(90, 77) << 2;
    QTest::newRow("Line1, 2 pixels")
        << QPoint(400, 150) << QPoint(400, 165) << QPoint(400, 157) << 2;
    QTest::newRow("Line20, 5 pixels centred")
        << QPoint(118, 230) << QPoint(138, 230) << QPoint(126, 230) << 5;
    QTest::newRow("Shape5, left border inside the box")
        << QPoint(115, 258) << QPoint(122, 258) << QPoint(120, 258) << 1;
    QTest::newRow("Shape5, right border inside the box")
        << QPoint(133, 258) << QPoint(140, 258) << QPoint(136, 258) << 1;
    QTest::newRow("Shape10, 2-pixel border inside the box")
        << QPoint(240, 64) << QPoint(255, 64) << QPoint(247, 64) << 2;
    QTest::newRow("Shape1, 2-pixel border inside the box")
        << QPoint(440, 65) << QPoint(440, 80) << QPoint(440, 72) << 2;
}

void TestDrawing::linesAndBordersHaveTheirWidth()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, first);
    QFETCH(int, width);
    QVERIFY(showWindow());

    const QList<QColor> pixels = run(panel()->grab().toImage(), from, to);

    const qsizetype start = (first - from).manhattanLength();
    QList<QColor> expected(pixels.size(), kBlack);
    std::fill_n(expected.begin() + start, width, kWhite);
    QCOMPARE(pixels, expected);
}

void TestDrawing::onlyTheDashedBorderIsBroken_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("broken");

    QTest::newRow("Shape8, left border dashed") << QPoint(314, 292) << QPoint(314, 320) << true;
    QTest::newRow("Shape8, bottom border dashed") << QPoint(316, 320) << QPoint(338, 320) << true;
    QTest::newRow("Shape9, cross-hatched") << QPoint(319, 270) << QPoint(335, 270) << true;
    QTest::newRow("Line31, dashed but 2 pixels wide")
        << QPoint(290, 260) << QPoint(316, 260) << false;
    QTest::newRow("Shape5, solid border") << QPoint(120, 252) << QPoint(120, 266) << false;
}

void TestDrawing::onlyTheDashedBorderIsBroken()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, broken);
    QVERIFY(showWindow());

    const QList<QColor> pixels = run(panel()->grab().toImage(), from, to);

    if (!broken) {
        QCOMPARE(pixels, QList<QColor>(pixels.size(), kWhite));
        return;
    }
    // White and black, at least two white stretches apart.
    QVERIFY(std::all_of(pixels.cbegin(), pixels.cend(),
                        [](const QColor &pixel) { return pixel == kWhite || pixel == kBlack; }));
    int changes = 0;
    for (qsizetype i = 1; i < pixels.size(); ++i)
        changes += pixels[i] != pixels[i - 1];
    QVERIFY2(changes >= 3, qPrintable(QStringLiteral("%1 changes").arg(changes)));
}

void TestDrawing::showsWhatTheStackLeavesInView_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("arc: top") << QPoint(440, 72) << kWhite;
    QTest::newRow("arc: left end, above the first edge") << QPoint(355, 150) << kWhite;
    QTest::newRow("arc: right, above the end of the second edge") << QPoint(520, 185) << kWhite;
    QTest::newRow("circle under the left mask") << QPoint(374, 210) << kBlack;
    QTest::newRow("circle under the right mask, bottom") << QPoint(440, 241) << kBlack;
    QTest::newRow("circle under the right mask, lower right") << QPoint(496, 220) << kBlack;
    QTest::newRow("left mask: end dot Shape4(0)") << QPoint(362, 184) << kWhite;
    QTest::newRow("left mask: end dot Shape4(5)") << QPoint(434, 184) << kWhite;
    QTest::newRow("left mask: extension line Line13") << QPoint(356, 195) << kWhite;
    QTest::newRow("right mask: extension line Line14") << QPoint(440, 198) << kWhite;
    QTest::newRow("Line19 on the top border of Shape3") << QPoint(510, 196) << kWhite;
    QTest::newRow("Shape4(13) on the centre of the pattern") << QPoint(440, 158) << kLightGrey;
    QTest::newRow("Shape4(4), border in window text") << QPoint(576, 78) << kBlack;
    QTest::newRow("Shape4(4), light grey beside Line35") << QPoint(577, 78) << kLightGrey;
    QTest::newRow("Line35 over Shape4(4)") << QPoint(578, 78) << kWhite;
    QTest::newRow("Shape7, opaque white block") << QPoint(128, 87) << kWhite;
}

void TestDrawing::showsWhatTheStackLeavesInView()
{
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);
    QVERIFY(showWindow());

    QCOMPARE(panelWithResults().pixelColor(point), colour);
}

void TestDrawing::resultsHideTheMiddleOfTheirDimensionLine_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("lineStart");
    QTest::addColumn<QPoint>("lineEnd");

    QTest::newRow("Label1 on Line9") << "Label1" << QPoint(76, 64) << QPoint(178, 64);
    QTest::newRow("Label3 on Line15") << "Label3" << QPoint(358, 184) << QPoint(438, 184);
}

void TestDrawing::resultsHideTheMiddleOfTheirDimensionLine()
{
    QFETCH(QString, label);
    QFETCH(QPoint, lineStart);
    QFETCH(QPoint, lineEnd);
    QVERIFY(showWindow());
    const QImage panel = panelWithResults();
    const QRect box = control(label.toLatin1().constData())->geometry();

    // The line runs, white with its end dots, up to the label and on after it, never through it.
    for (QPoint point = lineStart; point.x() <= lineEnd.x(); point.rx()++) {
        const bool hidden = box.contains(point);
        QVERIFY2((panel.pixelColor(point) == kWhite) != hidden,
                 qPrintable(QStringLiteral("at %1, %2").arg(point.x()).arg(point.y())));
    }
    bool red = false;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            red = red || panel.pixelColor(x, y) == QColor(Qt::red);
    }
    QVERIFY2(red, "the result is not shown");
}

void TestDrawing::centreHoleIsAtTheCentreOfTheDisc()
{
    QVERIFY(showWindow());
    const QImage shown = panel()->grab().toImage();
    const QRect picture = control("Picture1")->geometry();

    // The hole shows white inside its black border, in the black picture box.
    QRect hole;
    for (int y = picture.top(); y <= picture.bottom(); ++y) {
        for (int x = picture.left(); x <= picture.right(); ++x) {
            if (shown.pixelColor(x, y) != kBlack)
                hole |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(hole.size(), QSize(3, 3));

    // From the hole's centre pixel out to the inner edge of the disc's circle, in four directions.
    const QPoint centre = hole.center();
    const auto reach = [&](QPoint step) {
        int distance = 1;
        while (shown.pixelColor(centre + distance * step) != kWhite ||
               hole.contains(centre + distance * step))
            ++distance;
        return distance;
    };
    const int left = reach({-1, 0});
    QCOMPARE(reach({1, 0}), left);
    QCOMPARE(reach({0, -1}), left);
    QCOMPARE(reach({0, 1}), left);
}

void TestDrawing::widgetsOnThePanelHideNothingAboveThem_data()
{
    QTest::addColumn<QString>("widget");

    for (const Item &item : drawing::kItems) {
        if (item.kind == Kind::LabelWidget)
            QTest::newRow(item.name.data()) << utf8::toQString(item.name);
    }
    // The hover areas lie above the whole drawing.
    for (const char *hoverArea : {"Text3", "Text4", "Picture1"})
        QTest::newRow(hoverArea) << QString::fromLatin1(hoverArea);
}

void TestDrawing::widgetsOnThePanelHideNothingAboveThem()
{
    QFETCH(QString, widget);
    QVERIFY(showWindow());
    const auto own =
        std::find_if(drawing::kItems.cbegin(), drawing::kItems.cend(),
                     [&](const Item &item) { return utf8::toQString(item.name) == widget; });

    // The widgets stand above every row; those that the stack puts above them must leave them
    // clear, in either language, as a label sizes itself to its caption.
    for (int language = 0; language < 2; ++language) {
        const QRect box = control(widget.toLatin1().constData())->geometry();
        for (auto row = drawing::kItems.cbegin(); row != own; ++row) {
            if (row->container != "Frame1")
                continue;
            QVERIFY2(
                !paintsIn(paintedAlone(*row), box),
                qPrintable(utf8::toQString(row->name) + QStringLiteral(" lies under ") + widget));
        }
        m_window->switchLanguage();
    }
}

void TestDrawing::drawingIsTheSameInBothLanguages()
{
    QVERIFY(showWindow());
    QWidget *const frame = panel();
    const auto drawing = [frame] {
        QImage image(frame->size(), QImage::Format_RGB32);
        frame->render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
    };
    const QImage italian = drawing();

    m_window->switchLanguage();

    QCOMPARE(m_window->language(), lang::Language::English);
    QCOMPARE(drawing(), italian);
    const QRect sma = twips::toPixels(itemNamed(QStringLiteral("Label6")).box);
    int cyan = 0;
    for (int y = sma.top(); y <= sma.bottom(); ++y) {
        for (int x = sma.left(); x <= sma.right(); ++x)
            cyan += isCyanShade(italian.pixelColor(x, y));
    }
    QVERIFY2(cyan > 0, "\"SMA\" is not shown");
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
