#include "view/SaveAs.h"

#include "core/Dialogs.h"
#include "support/TestFixtures.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace lumeno::view {
namespace {

// Answers the save dialog with a name and a filter, and records the filter offered.
class SaveDialogs final : public core::Dialogs {
public:
    QString name;
    QString filter;
    QString offeredFilter;
    QString preselected;

    void showMessage(QWidget*, const QString&) override {}
    void showError(QWidget*, const QString&) override {}
    Answer askYesNo(QWidget*, const QString&, const QString&) override { return Answer::No; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override {
        return {};
    }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString& f,
                         QString* selected) override {
        offeredFilter = f;
        preselected = selected ? *selected : QString();
        if (selected) {
            *selected = filter;
        }
        return name;
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
};

TEST(SaveAs, FilterListIndexesAndTheirDialogs) {
    EXPECT_EQ(view::saveAsFilter().split(QStringLiteral(";;")).size(), 15);
    EXPECT_TRUE(
        view::saveAsFilter().startsWith(QStringLiteral("AVif (*.Avif);;Bitmap (*.bmp);;JPEG (*.jpg);;")));
    EXPECT_TRUE(view::saveAsFilter().endsWith(QStringLiteral("DirectDraw Surface File Format (*.dds)")));
    EXPECT_EQ(view::saveAsFilterIndex(QStringLiteral("Portable Bitmap (*.pbm)")), 4);
    EXPECT_EQ(view::saveAsFilterIndex(QStringLiteral("WebP (*.WebP)")), 11);
    EXPECT_EQ(view::saveAsFilterIndex(QStringLiteral("nothing")), 0);
    view::FormatDialogs d = FormatDialogs::create(QString());
    const struct {
        int index;
        QDialog* dialog;
    } cases[] = {{1, nullptr},   {2, nullptr},  {3, d.jpeg()}, {4, d.pnm()},  {5, nullptr},
                 {6, d.pnm()},   {7, nullptr},  {8, d.pnm()},  {9, nullptr},  {10, nullptr},
                 {11, d.webp()}, {12, nullptr}, {13, d.jng()}, {14, d.mng()}, {15, nullptr}};
    for (const auto& c : cases) {
        EXPECT_EQ(view::saveAsOptionsDialog(c.index, d), c.dialog) << c.index;
    }
    for (QDialog* dialog :
         std::initializer_list<QDialog*>{d.jpeg(), d.webp(), d.pnm(), d.jng(), d.mng(), d.avif()}) {
        delete dialog;
    }
}

class SaveAsCommand : public testing::Test {
protected:
    QTemporaryDir dir;
    SaveDialogs* dialogs = nullptr;
    FormatDialogs formatDialogs;
    QWidget owner;

    void SetUp() override {
        auto d = std::make_unique<SaveDialogs>();
        dialogs = d.get();
        core::Dialogs::install(std::move(d));
        formatDialogs = FormatDialogs::create(QString(), &owner);
    }
    void TearDown() override { core::Dialogs::install(nullptr); }

    QString cfg() const { return dir.filePath(QStringLiteral("Lumeno2.cfg")); }

    // Runs the command while closing whichever option dialog opens with Cancel.
    QString saveCancellingOptions(const QString& name, const QString& filter, QString* opened) {
        dialogs->name = name;
        dialogs->filter = filter;
        for (view::FormatOptionsDialog* d : {static_cast<FormatOptionsDialog*>(formatDialogs.jpeg()),
                                             static_cast<FormatOptionsDialog*>(formatDialogs.pnm())}) {
            d->setSettingsFile(cfg());
        }
        QTimer::singleShot(0, &owner, [opened] {
            if (auto* modal = qobject_cast<view::FormatOptionsDialog*>(QApplication::activeModalWidget())) {
                *opened = modal->objectName();
                modal->reject();
            }
        });
        return view::saveShownPictureAs(&owner, test::cornerPicture(40, 30), formatDialogs, cfg());
    }
};

TEST_F(SaveAsCommand, JpegShowsItsDialogAndUsesTheStoredOptionsAfterCancel) {
    test::writeBytes(cfg(), "[Format_JPEG]\nCompression_Level=30\n");
    QString opened;
    const QString name = dir.filePath(QStringLiteral("typed-without-extension"));
    EXPECT_EQ(saveCancellingOptions(name, QStringLiteral("JPEG (*.jpg)"), &opened), name);
    EXPECT_EQ(dialogs->preselected, QStringLiteral("JPEG (*.jpg)"));
    EXPECT_EQ(opened, QStringLiteral("jpegOptionsDialog"));
    ASSERT_TRUE(QFileInfo::exists(name)) << "written under the exact name typed";
    QByteArray out;
    ASSERT_EQ(test::runTool(QStringLiteral("identify"),
                            {QStringLiteral("-format"), QStringLiteral("%m %Q %w %h"), name}, &out),
              0);
    EXPECT_EQ(out.trimmed(), "JPEG 30 40 30");
}

TEST_F(SaveAsCommand, ToolkitPngAndACancelledSaveDialog) {
    QString opened;
    const QString name = dir.filePath(QStringLiteral("shot"));
    EXPECT_EQ(saveCancellingOptions(name, QStringLiteral("Portable Network Graphic (*.png)"), &opened), name);
    EXPECT_TRUE(opened.isEmpty()) << "PNG has no options";
    EXPECT_EQ(QImageReader(name).format(), "png");
    EXPECT_EQ(QImage(name).convertToFormat(QImage::Format_ARGB32).pixel(0, 0), qRgb(255, 0, 0));

    EXPECT_TRUE(saveCancellingOptions(QString(), QStringLiteral("JPEG (*.jpg)"), &opened).isEmpty());
}

} // namespace
} // namespace lumeno::view
