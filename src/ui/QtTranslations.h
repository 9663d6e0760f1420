#pragma once
// Qt's own texts in the language of the window: the buttons of message and confirmation boxes,
// the file dialogs and the serial port's error texts, from the translations Qt ships (Debian's
// qt6-translations-l10n). Our own texts come from the language tables and never from here.
// A translation that is not installed leaves Qt's texts in English, without a message: the
// window is whole without them.

#include <QString>
#include <QTranslator>
#include <cstdint>
#include <memory>
#include <vector>

namespace trivox::ui {

class QtTranslations {
  public:
    // folder: where the translation files are; by default where this Qt keeps them.
    explicit QtTranslations(QString folder = DefaultFolder());
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Takes the translations of the language (0 English, 1 German, 2 French, 3 Czech) in place of
    // those in force; English needs none, any other index is English.
    void Use(std::uint8_t languageIndex);

    static QString DefaultFolder();

  private:
    void RemoveInstalled();

    QString folder_;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace trivox::ui
