/*
 * Runs a plug-in's settings script against a panel and later calls single routines of that same
 * script. The constructor ties the controls and the host environment to the application; run then
 * builds and compiles a new interpreter and executes the main body. Calls to entry points and
 * control events use the engine kept from that run, so run has to come first. Faults while the
 * script executes pass through guarded, which turns exceptions into an error box and a false
 * result.
 */
#include "SettingsScript.h"

#include "FormControls.h"
#include "HostRoutines.h"
#include "Interpreter.h"
#include "RuntimeLibrary.h"
#include "ScriptError.h"
#include "core/AppState.h"
#include "core/Dialogs.h"
#include "core/IniFile.h"
#include "core/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QWidget>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::SettingsScript)
};

} // namespace

SettingsScript::SettingsScript(QWidget* panel, QLabel* header, core::AppState& state, core::Dialogs& dialogs)
    : state_(state), dialogs_(dialogs), controls_(std::make_unique<FormControls>(panel)),
      host_(std::make_unique<HostEnvironment>()) {
    // The host environment gets plain pointers to objects owned here or by the caller, all of
    // which must outlive it.
    host_->state = &state_;
    host_->dialogs = &dialogs_;
    host_->controls = controls_.get();
    host_->header = header;
    host_->programDir = core::programDir();
    const QString code = QLocale::languageToCode(QLocale::system().language(), QLocale::ISO639Part2);
    // A language without a three-letter code gives empty text and falls back to ENU.
    host_->language = code.isEmpty() ? QStringLiteral("ENU") : code.toUpper();
    host_->pixelsPerInch = [this] {
        QWidget* panel = controls_->panel();
        // The panel is asked for at each call, as it may be gone by then; 96 stands in when there
        // is none.
        return panel ? panel->logicalDpiX() : 96;
    };
    controls_->onEvent = [this](const Value& handler, const Value& sender) {
        // `engine_` is looked up when the event fires, so the handler runs in the engine of the
        // current run.
        guarded([&] { engine_->callHandler(handler, sender); });
    };
}

// Defined here because the header only declares the member types, and unique_ptr needs them
// complete to delete them.
SettingsScript::~SettingsScript() = default;

void SettingsScript::setProgramDir(const QString& folder) {
    // The folder is kept with a slash at its end.
    host_->programDir = folder.endsWith(u'/') ? folder : folder + u'/';
}

void SettingsScript::setLanguage(const QString& threeLetters) {
    host_->language = threeLetters;
}

void SettingsScript::setUrlOpener(std::function<void(const QString&)> open) {
    controls_->openUrl = std::move(open);
}

void SettingsScript::report(const QString& message) const {
    QWidget* panel = controls_->panel();
    dialogs_.showError(panel ? panel->window() : nullptr, message);
}

QString SettingsScript::compileErrorText(const CompileError& error) const {
    return Texts::tr("%1: line %2, column %3: %4")
        .arg(scriptName_)
        .arg(error.line())
        .arg(error.column())
        .arg(error.message());
}

// True means that `work` ended without an exception. The handler for std::exception must stay
// last, since it also matches the script's own error types.
bool SettingsScript::guarded(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const RuntimeError& e) {
        // A line of 0 or less means no script position is known, so the message stands alone.
        report(e.line() > 0 ? Texts::tr("%1: line %2: %3").arg(scriptName_).arg(e.line()).arg(e.message())
                            : e.message());
    } catch (const ScriptAbort& e) {
        report(Texts::tr("%1: line %2: %3").arg(scriptName_).arg(e.line()).arg(e.message()));
    } catch (const CompileError& e) {
        // A host routine whose declaration does not parse: a fault of the program, not the script.
        report(compileErrorText(e));
    } catch (const std::exception& e) {
        report(QString::fromStdString(e.what()));
    }
    return false;
}

bool SettingsScript::run(const QString& scriptPath) {
    // Controls go before the engine because their events call into it, and `engine_` is null from
    // the reset until a compile succeeds.
    controls_->destroyAll();
    // A fresh engine for every run: nothing of the script run before survives.
    engine_.reset();
    scriptName_ = QFileInfo(scriptPath).fileName();
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly)) {
        report(Texts::tr("Cannot open file \"%1\": %2").arg(scriptPath, file.errorString()));
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    auto engine = std::make_unique<Interpreter>();
    addRuntimeLibrary(*engine);
    controls_->addClasses(*engine);
    addHostRoutines(*engine, *host_);
    const int budget =
        core::IniReadInteger(QString::fromLatin1(kBudgetSection), QString::fromLatin1(kBudgetKey),
                             kDefaultStepBudget, state_.cfgFile);
    // A missing, zero or negative setting gives the default budget.
    engine->setStepBudget(budget > 0 ? budget : kDefaultStepBudget);
    engine->setMaxCallDepth(kMaxCallDepth);
    try {
        engine->compile(text);
    } catch (const CompileError& e) {
        report(compileErrorText(e));
        return false;
    }
    // The engine is kept only once it has compiled; after a failure above, callEntryPoint finds
    // none and reports it. A fault in the main body leaves the engine in place.
    engine_ = std::move(engine);
    return guarded([this] { engine_->run(); });
}

bool SettingsScript::callEntryPoint(const QString& name) {
    if (!engine_ || !engine_->compiled()) {
        report(Texts::tr("Unknown procedure"));
        return false;
    }
    return guarded([&] { engine_->callRoutine(name); });
}

} // namespace lumeno::script
