// Saves a photo in place, turned clockwise: once ("once PATH", exit 3 with the message on standard
// error when the save is refused), or again and again until killed ("loop PATH", a dot on
// standard output after each save).
#include "core/UserError.h"
#include "imaging/InPlaceSave.h"

#include <QCoreApplication>
#include <cstdio>

using namespace lumeno::imaging;

namespace {

void saveTurned(const QString& path) {
    InPlaceRequest request;
    request.path = path;
    request.edits = {PictureEdit::rotateRight()};
    saveInPlace(request);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        return 2;
    }
    const QString path = arguments.at(2);
    try {
        if (arguments.at(1) == QLatin1String("once")) {
            saveTurned(path);
            return 0;
        }
        for (;;) {
            saveTurned(path);
            std::fputc('.', stdout);
            std::fflush(stdout);
        }
    } catch (const lumeno::core::UserError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 3;
    }
}
