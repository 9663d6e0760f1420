#pragma once
// A column of readouts, one row under the other, each as wide as the column (up to its own
// maximum width) and as high as its size hint. Unlike a layout, a readout whose text changes does
// not lay out the window again: the rows keep their places, and the window is asked for more room
// only when a text no longer fits.

#include <QMargins>
#include <QWidget>
#include <vector>

namespace trivox::ui {

class ReadoutColumn : public QWidget {
  public:
    ReadoutColumn(QMargins margins, int spacing, QWidget* parent);

    // The row becomes the column's child; a hidden row keeps its place.
    void AddRow(QWidget* row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int NeededWidth() const;
    bool SomeTextTooWide();
    void PlaceRows();

    QMargins margins_;
    int spacing_;
    std::vector<QWidget*> rows_;
    std::vector<QString> measuredTexts_; // the labels' texts as last measured
};

} // namespace trivox::ui
