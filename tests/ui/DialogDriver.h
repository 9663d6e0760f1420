#pragma once
// Drives the window's real file dialogs and boxes from a test: the answer is armed before the
// command and given as soon as the dialog or box is up.

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace trivox::test {

// Calls `act` with the next modal widget of type T as soon as one is up (checked every 5 ms, for
// at most `limitMs`).
template <typename T>
void WhenModal(std::function<void(T*)> act, int limitMs = 5000, int waitedMs = 0) {
    QTimer::singleShot(5, [act = std::move(act), limitMs, waitedMs]() mutable {
        if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
            act(widget);
        } else if (waitedMs < limitMs) {
            WhenModal<T>(std::move(act), limitMs, waitedMs + 5);
        }
    });
}

// The answer to the next file dialog: a path typed and accepted, or Cancel. A save onto an
// existing file is asked about in a box, answered with `replace`.
struct FileDialogAnswer {
    explicit FileDialogAnswer(QString typed = {}) : path(std::move(typed)) {}

    QString path;
    bool cancel = false;
    bool replace = true;
    // Runs when the dialog has been answered, e.g. to arm the answer to the box that follows.
    std::function<void()> then;

    // What the dialog was.
    QString dialogName;
    QString directory; // where the dialog opened
    QStringList filters;
    QString defaultSuffix;
    int replaceQuestions = 0;

    void Arm() {
        WhenModal<QFileDialog>([this](QFileDialog* dialog) {
            dialogName = dialog->objectName();
            directory = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            defaultSuffix = dialog->defaultSuffix();
            if (cancel) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            const QStringList chosen = dialog->selectedFiles();
            if (dialog->acceptMode() == QFileDialog::AcceptSave && !chosen.isEmpty() &&
                QFileInfo::exists(chosen.first())) {
                WhenModal<QMessageBox>([this](QMessageBox* box) {
                    ++replaceQuestions;
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                });
            }
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog's, which checks the name
            if (dialog->isVisible()) {
                dialog->reject(); // the replacement was refused: the user cancels
            }
            if (then) {
                then();
            }
        });
    }
};

// Closes the next message box, keeping its texts.
struct BoxAnswer {
    QString text;
    QString informativeText;
    int boxes = 0;

    void Arm() {
        WhenModal<QMessageBox>([this](QMessageBox* box) {
            text = box->text();
            informativeText = box->informativeText();
            ++boxes;
            box->done(QMessageBox::Ok);
        });
    }
};

} // namespace trivox::test
