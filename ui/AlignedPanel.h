#pragma once

#include <QFrame>
#include <QPointer>

#include <vector>

namespace pelmora::ui {

// A panel that places its aligned children itself: inside its bevel, Top children are stacked
// from the top in the order of their current top edges, each at full width and its own height;
// the Client child takes what remains (possibly nothing). Unaligned children keep their
// geometry. Re-aligns on every resize, when shown, and on realign().
class AlignedPanel : public QFrame {
    Q_OBJECT

public:
    enum class Bevel { Raised, None };
    enum class Align { None, Top, Client };

    explicit AlignedPanel(Bevel bevel, QWidget* parent = nullptr);

    // child must be a child of this panel; Align::None forgets it. Aligns at once only when
    // the panel is visible (otherwise when it is shown, or on realign()).
    void setAlign(QWidget* child, Align align);
    Align alignOf(const QWidget* child) const;

    // The rectangle aligned children share: the panel minus its bevel.
    QRect alignRect() const;
    int bevelWidth() const { return m_bevel == Bevel::Raised ? 1 : 0; }

    // Sum of the heights of the visible Top children.
    int topChildrenHeight() const;

    void realign();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        Align align = Align::None;
    };

    Bevel m_bevel = Bevel::Raised;
    // Kept in the order of the last stacking, which breaks ties between equal top edges (a
    // control collapsed to height 0 shares its top with the one below it and stays above it).
    std::vector<Entry> m_entries;
};

} // namespace pelmora::ui
