// Every window of the program built in German and in French beside the same windows in English:
// each shown text must differ from its English twin (names and numbers apart) and fit its widget
// at 1280 × 800. Under a German or French desktop locale (LANG) the catalogue is chosen by itself
// and the plug-in scripts get the same language.
#include "ShownTexts.h"
#include "controls/Command.h"
#include "controls/FlatButton.h"
#include "core/AppState.h"
#include "core/Paths.h"
#include "core/Translation.h"
#include "explorer/FilePropertiesDialog.h"
#include "explorer/OsServices.h"
#include "imaging/codecs/JxlCodec.h"
#include "imaging/codecs/PdnCodec.h"
#include "imaging/codecs/TgaCodec.h"
#include "script/Interpreter.h"
#include "script/ScriptError.h"
#include "script/SettingsScript.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "update/UpdateDialog.h"
#include "view/ViewerKeysDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace lumeno;

namespace {

QString translationsFolder() {
    return core::translationsFolder(test::programDir() + u'/');
}

// The program's windows as one run makes them, every tool window, dialog and menu made too.
struct ProgramWindows {
    ProgramWindows() {
        state.cfgDir = dir.path() + QStringLiteral("/cfg/");
        state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
        QDir().mkpath(state.cfgDir);
        window = std::make_unique<shell::MainWindow>(state);
        state.setMainWindow(window.get());
        window->formatDialogs();
        window->commands().run(controls::Command::ShowAlbumCreator);
        properties = std::make_unique<explorer::FilePropertiesDialog>(test::programDir() +
                                                                      QStringLiteral("/lqformats.ini"));
        keys = std::make_unique<view::ViewerKeysDialog>();
        update =
            std::make_unique<update::UpdateDialog>(QStringLiteral("2.1.0"), QStringLiteral("-"), nullptr);
    }

    // The parts a user opens on demand (the ☰ panel and its pages, the explorer's pop-up, the
    // Open With panel, the image view's side bar and its pages, the note shown without a
    // printer), brought out so the walk reaches them.
    void revealPanels() const {
        for (const char* name : {"appPanel", "helpPage", "recentPage", "popupPanel", "openWithPanel",
                                 "sideBar", "printPage", "fileListPage", "scanPage", "noPrinterLabel"}) {
            for (QWidget* part : window->findChildren<QWidget*>(QLatin1String(name))) {
                part->setVisible(true);
            }
        }
    }

    QList<QWidget*> roots() const {
        return {window.get(), window->batchWindow(), window->qrWindow(), properties.get(),
                keys.get(),   update.get()};
    }

    // Shows every window at the screen's size or its own, as a user would open them.
    void showAll() const {
        window->resize(1280, 800);
        for (QWidget* root : roots()) {
            root->show();
        }
        QApplication::processEvents();
    }

    QTemporaryDir dir;
    core::AppState state;
    std::unique_ptr<shell::MainWindow> window;
    std::unique_ptr<explorer::FilePropertiesDialog> properties;
    std::unique_ptr<view::ViewerKeysDialog> keys;
    std::unique_ptr<update::UpdateDialog> update;
};

// Texts that stay in every language: names, units, file types, and what the windows show of the
// machine (paths, versions).
bool staysAsItIs(const QString& text) {
    static const std::set<QString> names = {
        QStringLiteral("OKR :: Lumeno2"),
        QStringLiteral("Lumeno2"),
        QStringLiteral("Lumeno 2"),
        QStringLiteral("OK"),
        QStringLiteral("Exif"),
        QStringLiteral("EXIF"),
        QStringLiteral("ID"),
        QStringLiteral("PDF"),
        QStringLiteral("RGB"),
        QStringLiteral("SVG"),
        QStringLiteral("RAW"),
        QStringLiteral("WWW:"),
        QStringLiteral("E-Mail:"),
        QStringLiteral("ShowUI"),
        QStringLiteral("x"),
        QStringLiteral("y"),
        QStringLiteral(" MB"),
        QStringLiteral(" s"),
        QStringLiteral(" ms"),
        QStringLiteral("English"),
        QStringLiteral("Deutsch"),
        QStringLiteral("Français"),
        QStringLiteral("QR Code"),
        QStringLiteral("Plugin_Name"),
        QStringLiteral("Webp"),
        QStringLiteral("Avif"),
        // The format option dialogs' window titles are their form names.
        QStringLiteral("FRM_JNG"),
        QStringLiteral("FRM_MNG"),
        QStringLiteral("Frm_PNM"),
        // The stored watermark font's default value.
        QStringLiteral("Default"),
        // The author on the About page.
        QStringLiteral("OKR Software"),
    };
    if (names.count(text) != 0 || !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}")))) {
        return true;
    }
    // Rename schemes ("YYYYMMDD_[oryginal_name]") are patterns, not words.
    if (!text.contains(u' ') && text.contains(u'_')) {
        return true;
    }
    // Output formats by their own names ("JPG - JPEG", "BMP - Windows Bitmap") and file paths.
    static const QRegularExpression formatName(QStringLiteral("^[A-Z0-9]{2,5}( - .*)?$"));
    return formatName.match(text).hasMatch() || text.startsWith(u'/') ||
           text.contains(QStringLiteral("://")) || text.contains(u'@');
}

// Words the language writes as English does.
bool sameInLanguage(const QString& language, const QString& text) {
    static const std::map<QString, std::set<QString>> same = {
        {QStringLiteral("fr"),
         {QStringLiteral("Type"), QStringLiteral("Pause"), QStringLiteral("Volume"), QStringLiteral("Image"),
          QStringLiteral("Orientation"), QStringLiteral("Portrait"), QStringLiteral("Position"),
          QStringLiteral("Conversion"), QStringLiteral("Options")}},
        {QStringLiteral("de"),
         {QStringLiteral("Name"), QStringLiteral("Name:"), QStringLiteral("Details"),
          QStringLiteral("Copyright"), QStringLiteral("Pause"), QStringLiteral("Plugins"),
          QStringLiteral("Plugins:"), QStringLiteral("System"), QStringLiteral("Explorer"),
          QStringLiteral("Index:"), QStringLiteral("Player"), QStringLiteral("Position"),
          QStringLiteral("Text"), QStringLiteral("Text:"), QStringLiteral("Update"),
          QStringLiteral("Version:")}},
    };
    const auto words = same.find(language);
    return words != same.end() && words->second.count(text) != 0;
}

class LanguageTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { test::ScriptedDialogs::install(); }
    void TearDown() override {
        core::installTranslations(QLocale::c(), translationsFolder());
        core::Dialogs::install(nullptr);
    }
};

} // namespace

TEST_P(LanguageTest, EveryWindowSpeaksTheLanguageAndItsTextsFit) {
    const QString language = QString::fromLatin1(GetParam());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(test::programDir()));

    // English first: the sources, as no catalogue is installed.
    core::installTranslations(QLocale::c(), translationsFolder());
    std::map<QString, test::ShownText> english;
    {
        const ProgramWindows windows;
        windows.revealPanels();
        english = test::shownTexts(windows.roots());
    }
    ASSERT_TRUE(core::installTranslations(QLocale(language), translationsFolder()))
        << "no catalogue for " << language.toStdString() << " in " << translationsFolder().toStdString();
    const ProgramWindows windows;
    windows.revealPanels();
    const std::map<QString, test::ShownText> translated = test::shownTexts(windows.roots());

    QStringList untranslated;
    for (const auto& [key, shown] : translated) {
        const auto twin = english.find(key);
        // The file properties' values are the file's own.
        if (shown.widget != nullptr && shown.widget->objectName().endsWith(QLatin1String("Value"))) {
            continue;
        }
        if (twin != english.end() && twin->second.text == shown.text && !staysAsItIs(shown.text) &&
            !sameInLanguage(language, shown.text)) {
            untranslated << key + QStringLiteral(": \"") + shown.text + u'"';
        }
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.size() << " texts still in English:\n"
                                        << untranslated.join(u'\n').toStdString();
    EXPECT_GT(english.size(), 300U) << "the walk found too few texts to be a walk of the program";

    windows.showAll();
    windows.revealPanels();
    const QStringList cut = test::textsCutOff(windows.roots());
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts cut off:\n" << cut.join(u'\n').toStdString();
    // LUMENO_LANGUAGE_SHOTS=folder keeps a picture of every window for a person to look at.
    if (const QString shots = qEnvironmentVariable("LUMENO_LANGUAGE_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        const QList<QWidget*> roots = windows.roots();
        for (int i = 0; i < roots.size(); ++i) {
            int page = 0;
            for (QStackedWidget* stack : roots[i]->findChildren<QStackedWidget*>()) {
                if (!stack->isVisible() || stack->count() < 2) {
                    continue;
                }
                const int front = stack->currentIndex();
                for (int p = 0; p < stack->count(); ++p) {
                    stack->setCurrentIndex(p);
                    QApplication::processEvents();
                    roots[i]->grab().save(
                        QStringLiteral("%1/%2-%3-stack-%4.png").arg(shots, language).arg(i).arg(page++));
                }
                stack->setCurrentIndex(front);
            }
            roots[i]->grab().save(
                QStringLiteral("%1/%2-%3-%4.png").arg(shots, language).arg(i).arg(roots[i]->objectName()));
        }
        using controls::Command;
        for (const auto& [command, name] :
             {std::pair{Command::ShowExplorer, "explorer"}, std::pair{Command::ShowPlayer, "player"},
              std::pair{Command::ShowPdfReader, "pdf"}, std::pair{Command::ShowSettings, "settings"},
              std::pair{Command::ShowAlbumCreator, "album"}, std::pair{Command::ShowImageView, "view"}}) {
            windows.window->commands().run(command);
            QApplication::processEvents();
            windows.window->grab().save(
                QStringLiteral("%1/%2-page-%3.png").arg(shots, language, QLatin1String(name)));
        }
    }
    QDir::setCurrent(previous);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest, testing::Values("de", "fr"));

namespace {

// The message a failing reader or script gives, as the error box shows it.
QString messageOf(const std::function<void()>& failing) {
    try {
        failing();
    } catch (const script::CompileError& e) {
        return e.message();
    } catch (const script::RuntimeError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

void compileAndRun(const QString& text) {
    script::Interpreter engine;
    engine.compile(text);
    engine.run();
}

} // namespace

// The readers' and the script engine's messages reach the catalogue too (lupdate files a text
// under a bare context where it misreads the code around it): each keeps its English words under
// no catalogue and comes in the language where one is installed, the format's name kept.
TEST_P(LanguageTest, ReaderAndScriptMessagesSpeakTheLanguage) {
    struct Case {
        const char* english;
        const char* kept;
        std::function<void()> failing;
    };
    const std::vector<Case> cases = {
        {"TGA: the header is incomplete.", "TGA", [] { imaging::codecs::decodeTga(QByteArray(5, '\0')); }},
        {"Paint.NET: not a Paint.NET document.", "Paint.NET",
         [] { imaging::codecs::decodePdn(QByteArray("no document here")); }},
        {"JPEG XL: the file is damaged or not a JPEG XL picture.", "JPEG XL",
         [] { imaging::codecs::decodeJxl(QByteArray("\xFF\x0A no codestream", 15)); }},
        {"Unknown identifier 'nothingNamedSo'", "nothingNamedSo",
         [] { compileAndRun(QStringLiteral("begin nothingNamedSo; end.")); }},
        {"expression expected but ';' found", ";",
         [] { compileAndRun(QStringLiteral("var i: Integer; begin i := ; end.")); }},
    };
    core::installTranslations(QLocale::c(), translationsFolder());
    for (const Case& c : cases) {
        EXPECT_EQ(messageOf(c.failing), QString::fromUtf8(c.english));
    }
    ASSERT_TRUE(core::installTranslations(QLocale(QString::fromLatin1(GetParam())), translationsFolder()));
    for (const Case& c : cases) {
        const QString shown = messageOf(c.failing);
        EXPECT_NE(shown, QString::fromUtf8(c.english));
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.kept))) << shown.toStdString();
    }
    core::installTranslations(QLocale::c(), translationsFolder());
}

// The walk's measure itself: a label, a check box and a flat button too narrow for their texts are
// named, a wrapping label and a wide enough button are not.
TEST(ShownTexts, NamesTheTextsThatDoNotFit) {
    QWidget window;
    auto* narrow = new QLabel(QStringLiteral("Eine ziemlich lange Beschriftung"), &window);
    narrow->setObjectName(QStringLiteral("narrowLabel"));
    narrow->setGeometry(0, 0, 40, 20);
    auto* wrapping = new QLabel(QStringLiteral("Eine ziemlich lange Beschriftung, die umbricht"), &window);
    wrapping->setWordWrap(true);
    wrapping->setGeometry(0, 20, 40, 80);
    auto* box = new QCheckBox(QStringLiteral("Fichiers supprimés dans la corbeille"), &window);
    box->setObjectName(QStringLiteral("narrowBox"));
    box->setGeometry(0, 100, 60, 20);
    auto* button = new controls::FlatButton(QStringLiteral("Abbrechen"), &window);
    button->setObjectName(QStringLiteral("narrowButton"));
    button->setGeometry(0, 120, 30, 30);
    auto* wide = new controls::FlatButton(QStringLiteral("OK"), &window);
    wide->setGeometry(0, 150, 200, 30);
    window.resize(300, 200);
    window.show();
    const QString cut = test::textsCutOff({&window}).join(u'\n');
    EXPECT_TRUE(cut.contains(QStringLiteral("narrowLabel"))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QStringLiteral("narrowBox"))) << cut.toStdString();
    EXPECT_TRUE(cut.contains(QStringLiteral("narrowButton"))) << cut.toStdString();
    EXPECT_EQ(cut.count(u'\n'), 2) << cut.toStdString();
}

// Under a German desktop (the suite runs once more with LANG=de_DE.UTF-8): the catalogue comes from
// the locale alone, and the plug-in scripts read their "Translation_DEU" sections.
TEST(DesktopLocale, GermanDesktopGivesGermanWindowsAndScripts) {
    if (!qEnvironmentVariable("LANG").startsWith(QLatin1String("de"))) {
        GTEST_SKIP() << "runs under LANG=de_DE.UTF-8 (its own ctest entry)";
    }
    test::ScriptedDialogs::install();
    ASSERT_TRUE(
        core::installTranslations(core::interfaceLocale(QStringLiteral("System")), translationsFolder()));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    const QString language =
        explorer::localeString(explorer::kSystemDefaultLocale, explorer::kAbbreviatedLanguageName);
    EXPECT_EQ(language, QStringLiteral("DEU"));

    // The shipped JPEG Optimizer page, run as the settings page runs it.
    QWidget window;
    auto* header = new QLabel(&window);
    auto* area = new QScrollArea(&window);
    auto* panel = new QWidget;
    area->setWidget(panel);
    core::AppState state;
    QTemporaryDir dir;
    state.cfgDir = dir.path() + u'/';
    state.cfgFile = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    script::SettingsScript page(panel, header, state, core::Dialogs::current());
    page.setProgramDir(test::programDir());
    page.setLanguage(language);
    ASSERT_TRUE(page.run(test::programDir() + QStringLiteral("/plugins/jpegoptim-settings.pas")));
    EXPECT_EQ(header->text(), QStringLiteral("JPEG-Optimierer"));

    // Qt's own texts (the standard dialogs' buttons) follow from its catalogue.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // A window's text from the catalogue.
    EXPECT_EQ(QCoreApplication::translate("lumeno::shell::TitleBar", "Explorer View") ==
                  QLatin1String("Explorer View"),
              false);
    core::installTranslations(QLocale::c(), translationsFolder());
    core::Dialogs::install(nullptr);
}

// A language without a catalogue, and the stored choice overriding the desktop's.
TEST(DesktopLocale, ForcedLanguageAndEnglishWhereNoCatalogueMatches) {
    EXPECT_EQ(core::interfaceLocale(QStringLiteral("fr")).language(), QLocale::French);
    EXPECT_EQ(core::interfaceLocale(QStringLiteral("System")), QLocale::system());
    EXPECT_EQ(core::interfaceLocale(QStringLiteral("zz")), QLocale::system());
    EXPECT_FALSE(core::installTranslations(QLocale(QLocale::Japanese), translationsFolder()));
    EXPECT_FALSE(core::catalogueInstalled());
    EXPECT_EQ(QCoreApplication::translate("lumeno::shell::TitleBar", "Explorer View"),
              QStringLiteral("Explorer View"));
    EXPECT_EQ(explorer::localeString(explorer::kSystemDefaultLocale, explorer::kAbbreviatedLanguageName),
              QStringLiteral("JPN"));
    // Plural forms where a number is shown: the catalogue picks the form for the count.
    ASSERT_TRUE(core::installTranslations(QLocale(QStringLiteral("de")), translationsFolder()));
    const char* leftOut = "%n photos were left out of the album.";
    EXPECT_EQ(QCoreApplication::translate("lumeno::album::AlbumRun", leftOut, nullptr, 1),
              QStringLiteral("1 Foto wurde nicht ins Album übernommen."));
    EXPECT_EQ(QCoreApplication::translate("lumeno::album::AlbumRun", leftOut, nullptr, 3),
              QStringLiteral("3 Fotos wurden nicht ins Album übernommen."));
    EXPECT_TRUE(core::installTranslations(QLocale(QStringLiteral("fr_CA")), translationsFolder()));
    EXPECT_EQ(explorer::localeString(explorer::kSystemDefaultLocale, explorer::kAbbreviatedLanguageName),
              QStringLiteral("FRC"));
    core::installTranslations(QLocale::c(), translationsFolder());
}
