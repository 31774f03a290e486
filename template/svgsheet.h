#pragma once
// A paint device that records a painter's drawing as an SVG document measured in millimetres,
// so that the template's sheet can be written as vectors without Qt SVG.

#include <QByteArray>
#include <QPaintDevice>
#include <QSizeF>
#include <QXmlStreamWriter>

#include <memory>

namespace cutting {

// Draws shapes, lines, paths, text and pictures with their pens, brushes, opacity and
// transforms; it leaves clipping out, since a sheet for a cutter shows everything it holds.
// The device has 254 dots to the inch, so that a painter set up with useMillimetres() draws in
// millimetres, the document's own units.
class SvgSheet final : public QPaintDevice
{
public:
    // The sheet's size is kept to whole tenths of a millimetre.
    explicit SvgSheet(QSizeF millimetres);
    ~SvgSheet() override;
    Q_DISABLE_COPY_MOVE(SvgSheet)

    // What is drawn from now on goes into a group of this id, until the next group starts; a
    // group with a label is an Inkscape layer of that name, which other readers take as a group.
    void startGroup(const QString &id, const QString &layer = {});
    // The finished document, empty if the writer failed; nothing should be drawn after it.
    QByteArray document();

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_dots; // whole dots, more than an int holds on the largest sheets
    QByteArray m_document;
    QXmlStreamWriter m_xml{&m_document};
    bool m_inGroup = false;
    std::unique_ptr<QPaintEngine> m_engine;
};

} // namespace cutting
