#include "Translation.h"

#include "IniFile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace lumeno::core {

namespace {

// The installed catalogues, owned by the application object; replaced on a second call.
QPointer<QTranslator> programCatalogue;
QPointer<QTranslator> qtCatalogue;

void replace(QPointer<QTranslator>& slot, QTranslator* fresh) {
    if (slot != nullptr) {
        QCoreApplication::removeTranslator(slot);
        delete slot.data();
    }
    slot = fresh;
    if (fresh != nullptr) {
        QCoreApplication::installTranslator(fresh);
    }
}

} // namespace

QString languageSetting(const QString& cfgFile) {
    return IniReadString(QStringLiteral("Settings"), QLatin1String(kLanguageKey),
                         QLatin1String(kSystemLanguage), cfgFile);
}

QStringList shippedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr")};
}

QLocale interfaceLocale(const QString& languageSetting) {
    const QString code = languageSetting.trimmed();
    if (code.isEmpty() || code.compare(QLatin1String(kSystemLanguage), Qt::CaseInsensitive) == 0) {
        return QLocale::system();
    }
    const QLocale forced(code);
    // An unknown code gives the C locale; the desktop's language is the better guess then.
    return forced.language() == QLocale::C && code != QLatin1String("C") ? QLocale::system() : forced;
}

QString translationsFolder(const QString& programFolder) {
    return programFolder + QStringLiteral("translations/");
}

bool installTranslations(const QLocale& locale, const QString& folder) {
    QLocale::setDefault(locale);
    auto* own = new QTranslator(QCoreApplication::instance());
    const bool found = own->load(locale, QStringLiteral("lumeno2"), QStringLiteral("_"), folder);
    replace(programCatalogue, found ? own : nullptr);
    if (!found) {
        delete own;
    }
    // Qt's standard dialogs and buttons follow only when the program itself speaks the language,
    // so an untranslated program does not get half its buttons in another language.
    auto* qt = new QTranslator(QCoreApplication::instance());
    const bool qtFound = found && qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    replace(qtCatalogue, qtFound ? qt : nullptr);
    if (!qtFound) {
        delete qt;
    }
    return found;
}

bool catalogueInstalled() {
    return programCatalogue != nullptr;
}

} // namespace lumeno::core
