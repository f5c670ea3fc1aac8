#pragma once

#include <QColor>
#include <QLineSeries>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <optional>
#include <vector>

namespace pelmora::ui {

// One trace of the waveform chart: the exact, ordered list of its points plus a visibility
// flag, drawn through a QLineSeries.
//
// The points are the model: AddXY keeps them in ascending X order (a new point goes after
// every point whose X is less than or equal to its own), and Clear empties them. The line
// series is only a view of them; it is brought up to date once when the event loop next runs,
// however many points were added, so a feed of many points never redraws per point. For long
// traces the view holds a per-pixel minimum/maximum envelope of the points, which draws the
// same picture with far fewer vertices.
class ChartTrace : public QObject {
    Q_OBJECT
public:
    struct Bounds {
        double minX;
        double maxX;
        double minY;
        double maxY;
    };

    explicit ChartTrace(QObject* parent = nullptr);
    ~ChartTrace() override;

    // Removes every point. Visibility is unchanged.
    void Clear();
    // Inserts (x, y) at the place the ascending X order gives; equal X keep arrival order.
    void AddXY(double x, double y);

    bool Active() const { return m_active; }
    // A hidden trace keeps its points and is not drawn. Writing the current value does nothing.
    void setActive(bool active);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int lineWidth() const { return m_lineWidth; }

    std::size_t count() const { return m_points.size(); }
    const std::vector<QPointF>& points() const { return m_points; }
    // Smallest and largest X and Y of the points; empty when the trace holds none.
    std::optional<Bounds> bounds() const;

    // The series that draws this trace. The trace creates it; a chart that adds it takes it over.
    QLineSeries* series() const { return m_series; }

    // Width in pixels the trace is drawn across; above four points per pixel the view is
    // reduced to an envelope. 0 (the default) means unknown: the view holds every point.
    void setPixelWidth(int pixels);

    // Brings the series up to date now instead of at the next turn of the event loop.
    void syncNow();

signals:
    // The series has been brought up to date with the points.
    void synced();
    // The visibility flag changed.
    void activeChanged(bool active);

private:
    void scheduleSync();
    std::vector<QPointF> viewPoints() const;

    std::vector<QPointF> m_points;
    bool m_active = true;
    QColor m_color = Qt::white;
    int m_lineWidth = 2;
    int m_pixelWidth = 0;
    bool m_syncPending = false;
    // Running extremes of the points, reset by Clear.
    std::optional<Bounds> m_bounds;
    QPointer<QLineSeries> m_series;
};

} // namespace pelmora::ui
