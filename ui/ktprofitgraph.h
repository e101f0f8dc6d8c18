#pragma once

#include "ktprofitgraphlayout.h"

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <climits>

class QSGGeometryNode;

/// A series of integers drawn as a smooth curve over a filled area, straight
/// into the scene graph: the profit of the game, a method's balance. It tells
/// which value the mouse is over, for a tooltip.
///
/// Only a change of `values` (or appendValue) redraws; the other properties
/// take effect at the next redraw. The curve keeps the colour it had when it was
/// first drawn. The item lays itself out in its implicit size when one is set,
/// else in its size; the range starts at -1 ... 1 with no margin. The curve is
/// sampled inside the item (and its margin) only, and the area's indices turn
/// 32-bit past 65,535 vertices.
class KTProfitGraph : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QList<int> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(int valueMin READ valueMin WRITE setValueMin NOTIFY valueMinChanged)
    Q_PROPERTY(int valueMax READ valueMax WRITE setValueMax NOTIFY valueMaxChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY marginChanged)
    Q_PROPERTY(int hoveredIndex READ hoveredIndex WRITE setHoveredIndex NOTIFY hoveredIndexChanged)
    Q_PROPERTY(int xMin READ xMin WRITE setXMin NOTIFY xMinChanged)
    Q_PROPERTY(int xMax READ xMax WRITE setXMax NOTIFY xMaxChanged)
    Q_PROPERTY(QList<int> xValues READ xValues WRITE setXValues NOTIFY xValuesChanged)
    Q_PROPERTY(int xStart READ xStart WRITE setXStart NOTIFY xStartChanged)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(int align READ align WRITE setAlign NOTIFY alignChanged)
    Q_PROPERTY(bool fillUp READ fillUp WRITE setFillUp NOTIFY fillUpChanged)

public:
    /// Above this many vertices the area's indices are 32-bit.
    static constexpr int maxShortIndexVertices = 65535;

    explicit KTProfitGraph(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QList<int> values() const { return m_input.values; }
    void setValues(const QList<int> &values);
    int valueMin() const { return m_input.valueMin; }
    void setValueMin(int value) { store(m_input.valueMin, value, &KTProfitGraph::valueMinChanged); }
    int valueMax() const { return m_input.valueMax; }
    void setValueMax(int value) { store(m_input.valueMax, value, &KTProfitGraph::valueMaxChanged); }
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color) { store(m_fillColor, color, &KTProfitGraph::fillColorChanged); }
    int margin() const { return m_input.margin; }
    void setMargin(int value) { store(m_input.margin, value, &KTProfitGraph::marginChanged); }
    int hoveredIndex() const { return m_hoveredIndex; }
    void setHoveredIndex(int index) { store(m_hoveredIndex, index, &KTProfitGraph::hoveredIndexChanged); }
    int xMin() const { return m_input.xMin; }
    void setXMin(int value) { store(m_input.xMin, value, &KTProfitGraph::xMinChanged); }
    int xMax() const { return m_input.xMax; }
    void setXMax(int value) { store(m_input.xMax, value, &KTProfitGraph::xMaxChanged); }
    QList<int> xValues() const { return m_input.xValues; }
    void setXValues(const QList<int> &values) { store(m_input.xValues, values, &KTProfitGraph::xValuesChanged); }
    int xStart() const { return m_input.xStart; }
    void setXStart(int value) { store(m_input.xStart, value, &KTProfitGraph::xStartChanged); }
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int value) { store(m_lineWidth, value, &KTProfitGraph::lineWidthChanged); }
    int align() const { return m_input.align; }
    void setAlign(int value) { store(m_input.align, value, &KTProfitGraph::alignChanged); }
    bool fillUp() const { return m_input.fillUp; }
    void setFillUp(bool value) { store(m_input.fillUp, value, &KTProfitGraph::fillUpChanged); }

    /// The layout of the last redraw.
    const KT::KTGraphLayout &layout() const { return m_layout; }
    /// Lays the values out for the item's size as it is now (the redraw does it).
    void relayout();

public Q_SLOTS:
    /// Adds a value and redraws, without valuesChanged.
    void appendValue(int value);

Q_SIGNALS:
    void colorChanged();
    void valuesChanged();
    void valueMinChanged();
    void valueMaxChanged();
    void fillColorChanged();
    void marginChanged();
    void hoveredIndexChanged();
    void xMinChanged();
    void xMaxChanged();
    void xValuesChanged();
    void xStartChanged();
    void lineWidthChanged();
    void alignChanged();
    void fillUpChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;

private:
    template<typename T>
    void store(T &field, const T &value, void (KTProfitGraph::*changed)())
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT(this->*changed)();
    }
    void fillArea(QSGGeometryNode *area);
    void fillCurve(QSGGeometryNode *curve);

    KT::KTGraphInput m_input;
    QColor m_color = Qt::transparent;
    QColor m_fillColor = Qt::transparent;
    int m_hoveredIndex = -1;
    int m_lineWidth = 1;
    KT::KTGraphLayout m_layout;
};
