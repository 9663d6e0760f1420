#pragma once
// The product's logo below the curve: the word TRIVOX with a spark, drawn on a transparent
// background and scaled to the space it gets, keeping its proportions.

#include <QWidget>

class QPainter;

namespace trivox::ui {

// The logo drawn into an area of a painter, as large as it fits with its proportions, centred.
void DrawLogo(QPainter& painter, const QRectF& area);

class LogoWidget : public QWidget {
    Q_OBJECT

  public:
    explicit LogoWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {549, 118}; }
    QSize minimumSizeHint() const override { return {275, 59}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 118 / 549; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trivox::ui
