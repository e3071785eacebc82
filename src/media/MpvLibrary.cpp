#include "MpvLibrary.h"

#include "core/Dialogs.h"
#include "core/DynamicLibrary.h"
#include "core/Trace.h"

#include <QCoreApplication>
#include <memory>
#include <mutex>
#include <vector>

namespace lumeno::media {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::media::MpvLibrary)
};

struct Binding {
    core::DynamicLibrary library;
    MpvFunctions functions;

    // Every name is looked up, so each missing one is reported, not only the first.
    QStringList bindAll() {
        QStringList missing;
        const auto bind = [&](auto& target, const char* name) {
            if (!library.bind(target, name)) {
                missing << QLatin1String(name);
            }
        };
        MpvFunctions& f = functions;
        bind(f.clientApiVersion, "mpv_client_api_version");
        bind(f.errorString, "mpv_error_string");
        bind(f.free, "mpv_free");
        bind(f.freeNodeContents, "mpv_free_node_contents");
        bind(f.create, "mpv_create");
        bind(f.initialize, "mpv_initialize");
        bind(f.terminateDestroy, "mpv_terminate_destroy");
        bind(f.requestLogMessages, "mpv_request_log_messages");
        bind(f.setProperty, "mpv_set_property");
        bind(f.getProperty, "mpv_get_property");
        bind(f.command, "mpv_command");
        bind(f.commandString, "mpv_command_string");
        bind(f.observeProperty, "mpv_observe_property");
        bind(f.waitEvent, "mpv_wait_event");
        bind(f.wakeup, "mpv_wakeup");
        bind(f.renderContextCreate, "mpv_render_context_create");
        bind(f.renderContextSetUpdateCallback, "mpv_render_context_set_update_callback");
        bind(f.renderContextUpdate, "mpv_render_context_update");
        bind(f.renderContextRender, "mpv_render_context_render");
        bind(f.renderContextReportSwap, "mpv_render_context_report_swap");
        bind(f.renderContextFree, "mpv_render_context_free");
        return missing;
    }
};

struct LoadState {
    std::mutex mutex;
    QString name = QStringLiteral("libmpv.so.2");
    std::unique_ptr<Binding> binding;
    std::vector<std::unique_ptr<Binding>> retired;
    // A library that lacks names is reported once and not retried until the name changes.
    bool refused = false;
};

// Never destroyed: libmpv and the libraries it pulls in keep process-wide state, and unloading
// them while the process exits gains nothing.
LoadState& loadState() {
    static auto* state = new LoadState;
    return *state;
}

} // namespace

void MpvLibrary::setLibraryName(const QString& fileName) {
    LoadState& s = loadState();
    std::lock_guard lock(s.mutex);
    if (fileName == s.name) {
        return;
    }
    s.name = fileName;
    // Players made before still call into the old library: it stays loaded.
    if (s.binding) {
        s.retired.push_back(std::move(s.binding));
    }
    s.refused = false;
}

QString MpvLibrary::libraryName() {
    LoadState& s = loadState();
    std::lock_guard lock(s.mutex);
    return s.name;
}

const MpvFunctions* MpvLibrary::functions() {
    LoadState& s = loadState();
    QStringList missing;
    {
        std::lock_guard lock(s.mutex);
        if (s.binding) {
            return &s.binding->functions;
        }
        if (s.refused) {
            return nullptr;
        }
        auto fresh = std::make_unique<Binding>();
        // A missing library is no error: the player page just stays empty.
        if (!fresh->library.load(s.name)) {
            core::debugTrace(QStringLiteral("libmpv: %1").arg(fresh->library.errorString()));
            return nullptr;
        }
        missing = fresh->bindAll();
        if (missing.isEmpty()) {
            s.binding = std::move(fresh);
            return &s.binding->functions;
        }
        s.refused = true;
    }
    // Outside the lock: the boxes run an event loop.
    for (const QString& name : missing) {
        core::Dialogs::current().showError(nullptr,
                                           Texts::tr("MPV DLL miss function: %1\nMPVLibLoaded()").arg(name));
    }
    return nullptr;
}

} // namespace lumeno::media
