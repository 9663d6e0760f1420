#pragma once
// The About window: the tool's title line, its banner, the tool's facts (version, Qt, licence,
// how to report a problem) and the date and time of the build. Modal; its caption follows the
// window's language each time it is shown.

#include <QDialog>

#include "params/Session.h"

class QPushButton;

namespace trivox::ui {

class TFormAbout : public QDialog {
    Q_OBJECT

  public:
    // session: where the current language is read at each showing.
    explicit TFormAbout(const params::Session& session, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormActivate();

    const params::Session& session_;
    QPushButton* exit_ = nullptr;
};

} // namespace trivox::ui
