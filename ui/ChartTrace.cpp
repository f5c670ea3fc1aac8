#include "ChartTrace.h"

#include <QLineSeries>
#include <QList>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace pelmora::ui {

ChartTrace::ChartTrace(QObject* parent) : QObject(parent), m_series(new QLineSeries(this)) {
    setColor(m_color);
}

ChartTrace::~ChartTrace() {
    // A series still parented to this trace goes with it; one a chart took over stays the chart's.
}

void ChartTrace::Clear() {
    m_points.clear();
    m_bounds.reset();
    scheduleSync();
}

void ChartTrace::AddXY(double x, double y) {
    if (m_points.empty() || x >= m_points.back().x()) {
        m_points.emplace_back(x, y);
    } else {
        // Search backwards for the last point with X <= x; the new point goes right after it,
        // or at the front when every point lies to its right.
        auto it = m_points.end();
        while (it != m_points.begin() && std::prev(it)->x() > x)
            --it;
        m_points.insert(it, QPointF(x, y));
    }
    if (!m_bounds) {
        m_bounds = Bounds{x, x, y, y};
    } else {
        m_bounds->minX = std::min(m_bounds->minX, x);
        m_bounds->maxX = std::max(m_bounds->maxX, x);
        m_bounds->minY = std::min(m_bounds->minY, y);
        m_bounds->maxY = std::max(m_bounds->maxY, y);
    }
    scheduleSync();
}

void ChartTrace::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    if (m_series)
        m_series->setVisible(active);
    emit activeChanged(active);
}

void ChartTrace::setColor(const QColor& color) {
    m_color = color;
    if (!m_series)
        return;
    QPen pen(color);
    pen.setWidth(m_lineWidth);
    m_series->setPen(pen);
    m_series->setColor(color);
}

std::optional<ChartTrace::Bounds> ChartTrace::bounds() const {
    return m_bounds;
}

void ChartTrace::setPixelWidth(int pixels) {
    pixels = std::max(0, pixels);
    if (pixels == m_pixelWidth)
        return;
    m_pixelWidth = pixels;
    scheduleSync();
}

void ChartTrace::scheduleSync() {
    if (m_syncPending)
        return;
    m_syncPending = true;
    QMetaObject::invokeMethod(this, &ChartTrace::syncNow, Qt::QueuedConnection);
}

void ChartTrace::syncNow() {
    m_syncPending = false;
    if (m_series) {
        const std::vector<QPointF> view = viewPoints();
        m_series->replace(QList<QPointF>(view.begin(), view.end()));
    }
    emit synced();
}

std::vector<QPointF> ChartTrace::viewPoints() const {
    const std::size_t n = m_points.size();
    if (m_pixelWidth <= 0 || n <= 4 * static_cast<std::size_t>(m_pixelWidth) || !m_bounds ||
        !(m_bounds->maxX > m_bounds->minX))
        return m_points;

    // Envelope: split the X range into one column per pixel and keep, per column, its first
    // and last point and its lowest and highest point in their original order. The polyline
    // through them covers the same pixels as the polyline through every point.
    const double x0 = m_bounds->minX;
    const double scale = m_pixelWidth / (m_bounds->maxX - x0);
    std::vector<QPointF> out;
    out.reserve(4 * static_cast<std::size_t>(m_pixelWidth) + 4);
    std::size_t begin = 0;
    while (begin < n) {
        const auto column = static_cast<long long>(std::floor((m_points[begin].x() - x0) * scale));
        std::size_t end = begin + 1;
        std::size_t lo = begin;
        std::size_t hi = begin;
        while (end < n &&
               static_cast<long long>(std::floor((m_points[end].x() - x0) * scale)) == column) {
            if (m_points[end].y() < m_points[lo].y())
                lo = end;
            if (m_points[end].y() > m_points[hi].y())
                hi = end;
            ++end;
        }
        std::size_t picks[] = {begin, std::min(lo, hi), std::max(lo, hi), end - 1};
        std::size_t last = n; // none yet
        for (std::size_t index : picks) {
            if (index != last)
                out.push_back(m_points[index]);
            last = index;
        }
        begin = end;
    }
    return out;
}

} // namespace pelmora::ui
