// The settings page of the JPEG Optimizer plug-in, run from the source tree as the program runs
// it: the page it builds, and its three entry points behind the page's buttons.
#include "SettingsPageFixture.h"
#include "core/IniFile.h"
#include "support/TestFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumeno;

namespace {

const QString kScript = QStringLiteral(LUMENO_SHIPPED_PLUGINS "/jpegoptim-settings.pas");
const QString kSection = QStringLiteral("Plugin: JPEG Optimizer");
const QString kKey = QStringLiteral("Arguments");

QString storedTemplate(const test::SettingsPageFixture& page) {
    return core::IniFile(page.state.cfgFile).readString(kSection, kKey, QStringLiteral("<none>"));
}

// Aims at the check mark near the left edge. A click in the middle of a wide box can land beyond
// its caption, where a QCheckBox does not react.
void clickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace

// The template is stored before the script runs, since the page takes its first state from the
// configuration. Its parts are separated by #: -s ticks StripMetadata and --max=70 selects 70,
// while the boxes without an argument of their own stay clear.
TEST(ShippedScript, BuildsItsPageWithTheStoredSettings) {
    test::SettingsPageFixture page;
    core::IniWriteString(kSection, kKey, QStringLiteral("-s#--max=70#--dest={OutputDir}#{FILES}"),
                         page.state.cfgFile);
    // isVisible is true only when the parents are shown too, so the window has to be up before the
    // check boxes are asked.
    page.window.show();
    ASSERT_TRUE(page.script->run(kScript)) << page.dialogs->record->messages.join(u'|').toStdString();
    EXPECT_TRUE(page.takeMessages().isEmpty());
    EXPECT_EQ(page.header->text(), QStringLiteral("JPEG Optimizer"));
    auto* strip = test::child<QCheckBox>(*page.panel, "StripMetadata");
    auto* progressive = test::child<QCheckBox>(*page.panel, "Progressive");
    auto* preserve = test::child<QCheckBox>(*page.panel, "PreserveDates");
    auto* quality = test::child<QComboBox>(*page.panel, "MaxQuality");
    auto* templateEdit = test::child<QLineEdit>(*page.panel, "Edit1");
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(strip->isChecked());
    EXPECT_FALSE(progressive->isChecked());
    EXPECT_FALSE(preserve->isChecked());
    EXPECT_EQ(quality->currentText(), QStringLiteral("70"));
    EXPECT_EQ(quality->itemText(0), QStringLiteral("No limit (lossless)"));
    EXPECT_EQ(templateEdit->text(), QStringLiteral("-s#--max=70#--dest={OutputDir}#{FILES}"));
    test::child<QLabel>(*page.panel, "HomePageLink");
    test::child<QPushButton>(*page.panel, "ResetButton");
}

// One page goes through the whole sequence, and the steps depend on each other: later expectations
// start from the widgets and the stored template that earlier steps left.
TEST(ShippedScript, SaveReadAndAboutThroughTheEntryPoints) {
    test::SettingsPageFixture page;
    page.window.show();
    ASSERT_TRUE(page.script->run(kScript)) << page.dialogs->record->messages.join(u'|').toStdString();
    auto* strip = test::child<QCheckBox>(*page.panel, "StripMetadata");
    auto* progressive = test::child<QCheckBox>(*page.panel, "Progressive");
    auto* quality = test::child<QComboBox>(*page.panel, "MaxQuality");
    auto* templateEdit = test::child<QLineEdit>(*page.panel, "Edit1");
    // Nothing stored yet: the default template.
    EXPECT_EQ(templateEdit->text(),
              QStringLiteral("--dest={OutputDir}#--overwrite#--force#--preserve#--totals#{FILES}"));
    EXPECT_FALSE(strip->isChecked());
    EXPECT_FALSE(progressive->isChecked());

    // The options rewrite the template, keeping the other arguments in their order.
    clickBox(strip);
    // The text is looked up instead of a fixed index, so added entries do not shift the choice. In
    // the result --preserve has moved from fourth place to the front beside --strip-all and
    // --max=85, and the rest follows as before.
    quality->setCurrentIndex(quality->findText(QStringLiteral("85")));
    EXPECT_EQ(templateEdit->text(),
              QStringLiteral(
                  "--strip-all#--preserve#--max=85#--dest={OutputDir}#--overwrite#--force#--totals#{FILES}"));

    // "Save Settings"
    ASSERT_TRUE(page.script->callEntryPoint(QStringLiteral("plugin_SetSettings")));
    // Read from the configuration file, which proves that the entry point stored the edit's text.
    EXPECT_EQ(storedTemplate(page),
              QStringLiteral(
                  "--strip-all#--preserve#--max=85#--dest={OutputDir}#--overwrite#--force#--totals#{FILES}"));

    // A template typed by hand is saved as typed.
    templateEdit->clear();
    QTest::keyClicks(templateEdit, QStringLiteral("--preserve#{FILES}"));
    ASSERT_TRUE(page.script->callEntryPoint(QStringLiteral("plugin_SetSettings")));
    // Neither --strip-all nor --max=85 comes back, although both were chosen earlier: saving does
    // not rebuild the template from the options.
    EXPECT_EQ(storedTemplate(page), QStringLiteral("--preserve#{FILES}"));

    // "Read Settings" brings back what the configuration holds.
    core::IniWriteString(kSection, kKey, QStringLiteral("--strip-all#-m60#{FILES}"), page.state.cfgFile);
    // The stored text uses the short form -m60, and the quality box still has to show 60, so
    // reading understands both this and --max=.
    ASSERT_TRUE(page.script->callEntryPoint(QStringLiteral("plugin_GetSettings")));
    EXPECT_EQ(templateEdit->text(), QStringLiteral("--strip-all#-m60#{FILES}"));
    EXPECT_TRUE(strip->isChecked());
    EXPECT_FALSE(progressive->isChecked());
    EXPECT_EQ(quality->currentText(), QStringLiteral("60"));
    // Also empties the record, so that the count after the About call covers that call alone.
    EXPECT_TRUE(page.takeMessages().isEmpty());

    // The reset button restores the default template.
    QTest::mouseClick(test::child<QPushButton>(*page.panel, "ResetButton"), Qt::LeftButton);
    EXPECT_EQ(templateEdit->text(),
              QStringLiteral("--dest={OutputDir}#--overwrite#--force#--preserve#--totals#{FILES}"));

    // "About plugin"
    core::IniWriteString(QStringLiteral("Paths"), QStringLiteral("jpegoptim"),
                         QStringLiteral("/usr/bin/jpegoptim"), page.state.cfgFile);
    // The path is written to the configuration first because the About text quotes it from there.
    ASSERT_TRUE(page.script->callEntryPoint(QStringLiteral("plugin_ShowAbout")));
    const QStringList about = page.takeMessages();
    ASSERT_EQ(about.size(), 1);
    EXPECT_TRUE(about[0].startsWith(QStringLiteral("JPEG Optimizer plug-in"))) << about[0].toStdString();
    EXPECT_TRUE(about[0].contains(QStringLiteral("jpegoptim: /usr/bin/jpegoptim"))) << about[0].toStdString();
}
