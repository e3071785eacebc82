#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace lumeno::core {

// [Settings] Language: "System" (the default) follows the desktop's locale, a language code
// ("de", "fr", "en", …) forces that language.
inline constexpr const char* kLanguageKey = "Language";
inline constexpr const char* kSystemLanguage = "System";

// [Settings] Language of the settings file `cfgFile`.
QString languageSetting(const QString& cfgFile);

// The languages the program folder carries a catalogue for, as stored in [Settings] Language
// (ISO 639-1 codes); English is the source and needs none.
QStringList shippedLanguages();

// The locale the windows speak: the stored language when it names one (a code such as "de"),
// otherwise the system's (LC_ALL, LC_MESSAGES, LANG, as the desktop sets them).
QLocale interfaceLocale(const QString& languageSetting);

// Where the program's catalogues live: `programFolder` + "translations/".
QString translationsFolder(const QString& programFolder);

// Makes `locale` the process's language: the program's catalogue from `folder` and Qt's own
// (qtbase) from Qt's translation folder are installed on the application, and `locale` becomes
// the default locale, which the plug-in scripts' language name is read from. A locale without
// a catalogue leaves the English texts. Returns whether the program's catalogue was found.
// Needs the application object; may be called again to switch (the old catalogues go).
bool installTranslations(const QLocale& locale, const QString& folder);

// Whether the program's catalogue is installed: without one the texts are the English sources,
// whose plural forms the callers pick themselves.
bool catalogueInstalled();

} // namespace lumeno::core
