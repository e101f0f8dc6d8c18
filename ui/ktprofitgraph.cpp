#include "ktprofitgraph.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>

#include <cmath>

namespace {

// A geometry node that owns a flat-colour material and its geometry.
QSGGeometryNode *newGeometryNode(const QColor &colour, QSGGeometry::DrawingMode mode)
{
    auto *node = new QSGGeometryNode;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(mode);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    auto *material = new QSGFlatColorMaterial;
    material->setColor(colour);
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void copyVertices(QSGGeometry *geometry, const std::vector<KT::KTRingPoint> &points, size_t from)
{
    QSGGeometry::Point2D *vertex = geometry->vertexDataAsPoint2D();
    for (size_t i = from; i < points.size(); ++i)
        (vertex++)->set(float(points[i].x), float(points[i].y));
}

} // namespace

KTProfitGraph::KTProfitGraph(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptHoverEvents(true);
}

void KTProfitGraph::setValues(const QList<int> &values)
{
    if (values == m_input.values)
        return;
    m_input.values = values;
    Q_EMIT valuesChanged();
    update();
}

void KTProfitGraph::appendValue(int value)
{
    m_input.values.append(value);
    update();
}

void KTProfitGraph::relayout()
{
    // The size a screen gives the item, unless it sets an implicit size of its own.
    m_input.width = implicitWidth() > 0 ? implicitWidth() : width();
    m_input.height = implicitHeight() > 0 ? implicitHeight() : height();
    m_layout = KT::layoutGraph(m_input);
}

QSGNode *KTProfitGraph::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    relayout();
    if (!old && m_layout.isEmpty())
        return nullptr;
    QSGNode *root = old;
    QSGGeometryNode *area = nullptr;
    QSGGeometryNode *curve = nullptr;
    if (!root) {
        root = new QSGNode;
        area = newGeometryNode(m_fillColor, QSGGeometry::DrawTriangles);
        curve = newGeometryNode(m_color, QSGGeometry::DrawLineStrip);
        root->appendChildNode(area);
        area->appendChildNode(curve);
    } else {
        area = static_cast<QSGGeometryNode *>(root->firstChild());
        curve = static_cast<QSGGeometryNode *>(area->firstChild());
    }
    fillArea(area);
    fillCurve(curve);
    area->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    curve->markDirty(QSGNode::DirtyGeometry);
    return root;
}

void KTProfitGraph::fillArea(QSGGeometryNode *area)
{
    if (m_layout.isEmpty() || m_fillColor.alpha() == 0) {
        area->geometry()->allocate(0, 0);
        return;
    }
    auto *material = static_cast<QSGFlatColorMaterial *>(area->material());
    if (material->color() != m_fillColor) {
        material = new QSGFlatColorMaterial;
        material->setColor(m_fillColor);
        area->setMaterial(material); // the node owns it and deletes the old one
    }
    const std::vector<uint32_t> triangles = KT::earcut(m_layout.points);
    const int vertices = int(m_layout.points.size());
    // 16-bit indices as long as they reach every vertex, 32-bit beyond.
    const int indexType = vertices > maxShortIndexVertices ? QSGGeometry::UnsignedIntType : QSGGeometry::UnsignedShortType;
    if (area->geometry()->indexType() != indexType) {
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0, 0, indexType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        area->setGeometry(geometry);
    }
    QSGGeometry *geometry = area->geometry();
    geometry->allocate(vertices, int(triangles.size()));
    copyVertices(geometry, m_layout.points, 0);
    if (indexType == QSGGeometry::UnsignedIntType)
        std::copy(triangles.begin(), triangles.end(), geometry->indexDataAsUInt());
    else
        std::transform(triangles.begin(), triangles.end(), geometry->indexDataAsUShort(),
                       [](uint32_t i) { return quint16(i); });
}

void KTProfitGraph::fillCurve(QSGGeometryNode *curve)
{
    if (m_layout.isEmpty() || m_color.alpha() == 0) {
        curve->geometry()->allocate(0);
        return;
    }
    const size_t from = KT::KTGraphLayout::closingPoints;
    curve->geometry()->allocate(int(m_layout.points.size() - from));
    copyVertices(curve->geometry(), m_layout.points, from);
}

void KTProfitGraph::hoverMoveEvent(QHoverEvent *event)
{
    const QPointF at = event->position();
    setHoveredIndex(KT::hoveredIndexAt(m_layout, int(at.x()), int(at.y())));
}

void KTProfitGraph::hoverEnterEvent(QHoverEvent *)
{
    setHoveredIndex(-1);
}

void KTProfitGraph::hoverLeaveEvent(QHoverEvent *)
{
    setHoveredIndex(-1);
}
