#include "VipsImages.h"

#include "DecodeError.h"
#include "VipsHeaders.h"

#include <QCoreApplication>
#include <mutex>

namespace lumeno::imaging {

void startVips() {
    static std::once_flag started;
    std::call_once(started, [] {
        if (vips_init("lumeno2") != 0) {
            throw DecodeError(QCoreApplication::translate("lumeno::imaging::TileSource",
                                                          "The picture library could not start: %1")
                                  .arg(takeVipsError()));
        }
        // libvips's cache of operations keeps whole results alive; tiles have their own cache.
        vips_cache_set_max(0);
        // Its warnings (a damaged file read as far as it goes) would reach standard error;
        // failures come back as errors, which the callers report.
        g_log_set_handler(
            "VIPS", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO),
            [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
}

void prepareVipsEnvironment(const char* argv0) {
    vips_guess_prefix(argv0, "VIPSHOME"); // sets it when the environment does not already
}

void VipsUnref::operator()(VipsImage* image) const {
    if (image != nullptr) {
        g_object_unref(image);
    }
}

VipsRef shareVips(VipsImage* image) {
    if (image != nullptr) {
        g_object_ref(image);
    }
    return VipsRef(image);
}

QString takeVipsError() {
    QString text = QString::fromUtf8(vips_error_buffer()).trimmed();
    vips_error_clear();
    return text;
}

VipsRef checkedVips(int status, VipsImage* image, const QString& what) {
    VipsRef owned(image);
    if (status != 0 || owned == nullptr) {
        const QString reason = takeVipsError();
        throw DecodeError(reason.isEmpty() ? what : what + QStringLiteral(": ") + reason);
    }
    return owned;
}

} // namespace lumeno::imaging
