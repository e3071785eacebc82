// The application's one dark look: the toolkit's own windows (message boxes, menus, file dialogs,
// tooltips) and the format option dialogs are drawn dark with light text, the program's own
// controls keep their colours, and every button that shows only an icon names its command.
#include "ShellFixture.h"
#include "controls/DarkLook.h"
#include "shell/TitleBar.h"
#include "view/FormatOptionDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QToolTip>

using namespace lumeno;
using lumeno::test::ShellTest;

namespace {

// Applies the look as start-up does, and gives the next test the toolkit's look back.
class AppLookTest : public ShellTest {
protected:
    void SetUp() override {
        styleName = QApplication::style()->name();
        palette = QApplication::palette();
        controls::useDarkLookEverywhere();
        ShellTest::SetUp();
    }
    void TearDown() override {
        ShellTest::TearDown();
        QApplication::setStyle(styleName);
        QApplication::setPalette(palette);
        QToolTip::setPalette(palette);
    }
    QString styleName;
    QPalette palette;
};

struct Shades {
    int dark = 0;  // pixels of lightness below 70
    int light = 0; // pixels of lightness above 170
    int total = 0;
};

Shades shadesOf(const QImage& image) {
    Shades s;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const int l = QColor(rgb.pixel(x, y)).lightness();
            s.dark += l < 70 ? 1 : 0;
            s.light += l > 170 ? 1 : 0;
            ++s.total;
        }
    }
    return s;
}

// A window drawn as the user sees it: mostly dark (a small tooltip is half text), with light text on it.
void expectDarkWithLightText(QWidget& window, const char* what) {
    SCOPED_TRACE(what);
    window.ensurePolished();
    window.adjustSize();
    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const Shades s = shadesOf(image);
    EXPECT_GT(s.dark, s.total / 2) << "the background is dark";
    EXPECT_GT(s.light, 10) << "the text on it is light";
    EXPECT_LT(QColor(image.pixel(2, image.height() - 3)).lightness(), 70) << "a corner is dark";
}

} // namespace

TEST_F(AppLookTest, ToolkitWindowsAndOptionDialogsAreDarkWithLightText) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("OKR :: Lumeno2"),
                    QStringLiteral("The file could not be opened."));
    expectDarkWithLightText(box, "message box");

    QMenu menu;
    menu.addAction(QStringLiteral("Refresh"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Properties"));
    expectDarkWithLightText(menu, "pop-up menu");

    QFileDialog files(nullptr, QStringLiteral("Open"), dir.path());
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.resize(640, 420);
    {
        SCOPED_TRACE("file dialog");
        const Shades s = shadesOf(files.grab().toImage());
        EXPECT_GT(s.dark, s.total * 3 / 4);
        EXPECT_GT(s.light, 10);
    }

    const view::FormatDialogs dialogs = view::FormatDialogs::create(state.cfgFile);
    for (view::FormatOptionsDialog* dialog : std::initializer_list<view::FormatOptionsDialog*>{
             dialogs.jpeg(), dialogs.webp(), dialogs.pnm(), dialogs.jng(), dialogs.mng(), dialogs.avif(),
             dialogs.jxl()}) {
        expectDarkWithLightText(*dialog, qPrintable(dialog->objectName()));
        delete dialog;
    }
}

TEST_F(AppLookTest, TooltipsAreDarkAndOwnControlsKeepTheirColours) {
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    auto* titleBar = test::child<shell::TitleBar>(*frm, "titleBar");
    QToolTip::showText(titleBar->mapToGlobal(QPoint(10, 10)), QStringLiteral("Explorer View"), titleBar);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            tip = top;
        }
    }
    ASSERT_NE(tip, nullptr) << "the tooltip is shown";
    expectDarkWithLightText(*tip, "tooltip");
    QToolTip::hideText();

    // The title bar's own 0x201717 and the image view tool bar's 0x353535 are drawn as before.
    const QImage bar = titleBar->grab().toImage();
    EXPECT_EQ(QColor(bar.pixel(bar.width() / 2, 2)), QColor(0x17, 0x17, 0x20));
    auto* toolBar = test::child<QWidget>(*test::child<QWidget>(*frm, "imageViewPage"), "toolBar");
    const QImage tools = toolBar->grab().toImage();
    EXPECT_EQ(QColor(tools.pixel(tools.width() - 3, tools.height() / 2)), QColor(0x35, 0x35, 0x35));
}

TEST_F(ShellTest, EveryIconOnlyButtonNamesItsCommand) {
    // The icon-only buttons a user meets first, with the command each names.
    const std::pair<const char*, const char*> expected[] = {
        {"appPanelButton", "File"},
        {"imageViewButton", "Image View"},
        {"explorerButton", "Explorer View"},
        {"qrButton", "QR Code Generator"},
        {"printScreenButton", "Print Screen"},
        {"playerButton", "Player"},
        {"pdfReaderButton", "PDF Reader"},
        {"albumCreatorButton", "Web Album Creator"},
        {"minimizeButton", "Minimize"},
        {"maximizeButton", "Maximize"},
        {"closeButton", "Close"},
        {"openButton", "Open"},
        {"saveAsButton", "Save as"},
        {"scrollBarsButton", "Scroll Bars"},
        {"rotateLeftButton", "Rotate Left"},
        {"rotateRightButton", "Rotate Right"},
        {"flipButton", "Flip"},
        {"mirrorButton", "Mirror"},
        {"scanButton", "Scan"},
        {"printButton", "Print"},
        {"fileListButton", "File List"},
        {"pasteButton", "Paste"},
        {"copyButton", "Copy"},
        {"runToolButton", "Run"},
    };
    for (const auto& [name, hint] : expected) {
        EXPECT_EQ(test::child<QAbstractButton>(*frm, name)->toolTip(), QLatin1String(hint)) << name;
    }
    // And no other button anywhere in the window shows a bare icon; the ones hidden and disabled
    // for good are never seen.
    int iconOnly = 0;
    for (QAbstractButton* button : frm->findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty() || button->icon().isNull() ||
            (button->isHidden() && !button->isEnabled())) {
            continue;
        }
        ++iconOnly;
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
    }
    EXPECT_GE(iconOnly, static_cast<int>(std::size(expected)));
}

TEST_F(ShellTest, MaximizeButtonSaysRestoreWhileMaximised) {
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    auto* maximize = test::child<QAbstractButton>(*frm, "maximizeButton");
    QTest::mouseClick(maximize, Qt::LeftButton);
    EXPECT_EQ(maximize->toolTip(), QStringLiteral("Restore"));
    QTest::mouseClick(maximize, Qt::LeftButton);
    EXPECT_EQ(maximize->toolTip(), QStringLiteral("Maximize"));
}
