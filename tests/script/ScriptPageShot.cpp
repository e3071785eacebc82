// Shows the JPEG Optimizer settings page as the settings page hosts it (header, the panel the
// script builds on, the three buttons) and saves a picture of the window:
//   script_page_shot OUT.png [CONFIG-FOLDER]
#include "controls/DarkLook.h"
#include "controls/FlatButton.h"
#include "core/AppState.h"
#include "core/Dialogs.h"
#include "script/SettingsScript.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

using namespace lumeno;

int main(int argc, char** argv) {
    controls::useDarkLookEverywhere();
    QApplication app(argc, argv);
    if (argc < 2) {
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Without a second argument the page gets this empty folder as its configuration. It is
    // removed when main returns, after the page has gone.
    QTemporaryDir temporary;
    core::AppState state;
    // The file path below is made by plain concatenation, so the folder must end in a slash.
    state.cfgDir = (argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path()) + u'/';
    state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");

    QWidget window;
    window.setWindowTitle(QStringLiteral("Plug-in settings"));
    auto* layout = new QVBoxLayout(&window);
    auto* header = new QLabel(QStringLiteral("Plugin_Name"));
    QFont big = header->font();
    big.setPointSize(14);
    header->setFont(big);
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    auto* panel = new QWidget;
    area->setWidget(panel);
    auto* buttons = new QHBoxLayout;
    // Declared after the window that comes to own the panel and the header, so it is destroyed
    // first and does not outlive them.
    script::SettingsScript page(panel, header, state, core::Dialogs::current());
    const std::pair<const char*, const char*> entries[] = {{"Save Settings", "plugin_SetSettings"},
                                                           {"Read Settings", "plugin_GetSettings"},
                                                           {"About plugin", "plugin_ShowAbout"}};
    for (const auto& [caption, entry] : entries) {
        auto* button = new controls::FlatButton(QString::fromLatin1(caption));
        controls::applyDarkCommandLook(button);
        button->setFixedSize(130, 32);
        // The entry name is copied into the lambda because the handler runs long after this loop
        // step; the page can be held by reference since it lives until main returns.
        QObject::connect(button, &controls::FlatButton::clicked,
                         [&page, name = QString::fromLatin1(entry)] { page.callEntryPoint(name); });
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addWidget(header);
    layout->addWidget(area, 1);
    layout->addLayout(buttons);
    window.resize(560, 460);
    window.show();
    page.run(QStringLiteral(LUMENO_SHIPPED_PLUGINS "/jpegoptim-settings.pas"));
    // The timer can fire only once exec is running, which leaves half a second for layout and
    // painting before the picture is taken. The locals captured by reference are still alive then,
    // as exec has not returned.
    QTimer::singleShot(500, [&] {
        window.grab().save(out);
        app.quit();
    });
    return app.exec();
}
