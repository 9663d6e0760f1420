/*
 * Installs Qt's own translation catalogues for the chosen language into the application. It keeps
 * ownership of each translator it installed, so a later switch of language, or its own
 * destruction, can remove exactly those translators.
 */
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <array>

namespace trivox::ui {

namespace {

// Qt names Czech "cs"; English is Qt's own language.
constexpr std::array<const char*, 4> kQtLanguageCodes = {nullptr, "de", "fr", "cs"};
// Qt's catalogues the window draws texts from: widgets and dialogs, then the serial port.
constexpr std::array<const char*, 2> kCatalogues = {"qtbase", "qtserialport"};

} // namespace

QtTranslations::QtTranslations(QString folder) : folder_(std::move(folder)) {}

// The translators are removed from the application before the vector destroys them, so Qt keeps no
// pointer to a deleted translator.
QtTranslations::~QtTranslations() {
    RemoveInstalled();
}

QString QtTranslations::DefaultFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

void QtTranslations::Use(std::uint8_t languageIndex) {
    // Removing first means English, and any index past the table, ends with no Qt translator
    // installed.
    RemoveInstalled();
    const char* code =
        languageIndex < kQtLanguageCodes.size() ? kQtLanguageCodes.at(languageIndex) : nullptr;
    if (code == nullptr) {
        return;
    }
    for (const char* catalogue : kCatalogues) {
        auto translator = std::make_unique<QTranslator>();
        // The file is searched for in folder_, for example "qtbase_de".
        const QString file = QStringLiteral("%1_%2").arg(catalogue, code);
        // A catalogue that fails to load or install is destroyed with its unique_ptr; the other
        // catalogue is still used.
        if (translator->load(file, folder_) &&
            QCoreApplication::installTranslator(translator.get())) {
            installed_.push_back(std::move(translator));
        }
    }
}

void QtTranslations::RemoveInstalled() {
    for (const auto& translator : installed_) {
        QCoreApplication::removeTranslator(translator.get());
    }
    installed_.clear();
}

} // namespace trivox::ui
