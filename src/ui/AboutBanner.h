#pragma once
// The About window's banner: the logo over a night-blue band with the advance curve the tool
// edits glowing behind it, drawn for this tool at any size, keeping its proportions.

#include <QWidget>

namespace trivox::ui {

class AboutBanner : public QWidget {
    Q_OBJECT

  public:
    explicit AboutBanner(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {700, 158}; }
    QSize minimumSizeHint() const override { return {350, 79}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace trivox::ui
