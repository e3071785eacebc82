/*
 * Gives settings scripts their link to the program: messages, text helpers, page controls, INI
 * files, the registry file, file queries and a few bound variables. Each area has a function that
 * returns a table of script declarations paired with the code to run, and hostRoutines() joins the
 * tables. addHostRoutines() registers them with the interpreter, while hostDeclarations() reads
 * just the declarations. The routines share one HostEnvironment by reference and look into it when
 * they are called, so it has to stay alive as long as the interpreter can run them.
 */
#include "HostRoutines.h"

#include "ControlObject.h"
#include "FormControls.h"
#include "IniRegistry.h"
#include "Interpreter.h"
#include "controls/TitledPanel.h"
#include "core/AppState.h"
#include "core/Dialogs.h"
#include "core/IniFile.h"
#include "imaging/codecs/IconContainer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>
#include <cmath>
#include <iterator>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::HostRoutines)
};

using Args = std::vector<Value>;

// A routine as scripts see it, and what it does.
struct HostRoutine {
    // The parameter order here fixes the indexes `run` uses on its arguments. Adding or moving a
    // parameter means renumbering every a[n] in the routine.
    const char* declaration;
    NativeFunction run;
};

// The widget of a control value; a run-time error for anything else.
QWidget* widgetOf(Interpreter& engine, const Value& v) {
    // An object of another kind fails the cast, and a control without a widget is refused as well.
    // Since fail() does not return, the pointer handed back is not null.
    auto* control = v.kind == Value::Kind::Object ? dynamic_cast<ControlObject*>(v.object.get()) : nullptr;
    if (!control || !control->widget()) {
        engine.fail(Texts::tr("A control is needed"));
    }
    return control->widget();
}

// A control of `className` under `parent`, as a script would make it.
Value makeControl(Interpreter& e, FormControls& controls, const QString& className, const Value& parent) {
    // Called for its check alone: a bad parent raises the error before a control has been created,
    // so no unused control is left on the panel.
    widgetOf(e, parent);
    QWidget* w = controls.create(className);
    if (!w) {
        e.fail(Texts::tr("There is no panel to create a %1 on").arg(className));
    }
    Value object = controls.wrap(w, className);
    // Setting the parent through the script property takes the same path as an assignment in a
    // script, rather than reparenting the widget directly.
    object.object->setProperty(e, QStringLiteral("Parent"), parent);
    return object;
}

// The arguments come in the scripts' order, top before left, while setGeometry() wants left first.
// Values are held to the 16-bit range, so 100000 becomes 32767, and a negative width or height
// becomes 0. The integers are read without conversion, so the values must already be integers.
void placeControl(QWidget* w, const Value& top, const Value& left, const Value& width, const Value& height) {
    auto clamp = [](const Value& v) {
        return static_cast<int>(std::clamp<std::int64_t>(v.integer, -32768, 32767));
    };
    w->setGeometry(clamp(left), clamp(top), std::max(clamp(width), 0), std::max(clamp(height), 0));
}

// A click on `button` asks for a file and puts its name into the button's sibling named `target`
// (an edit, a combo box or a memo).
void fillEditOnClick(QToolButton* button, const QString& target, core::Dialogs& dialogs) {
    QPointer<QToolButton> guard(button);
    // With the button as the context object, the connection ends with the button. `dialogs` is
    // captured by reference and must outlive it.
    QObject::connect(button, &QToolButton::clicked, button, [guard, target, &dialogs] {
        if (!guard) {
            return;
        }
        const QString file = dialogs.openFileName(guard->window(), Texts::tr("Open"), {}, {});
        if (file.isEmpty() || !guard->parentWidget()) {
            return;
        }
        // The search runs at click time, so the target may be created after the button. Only
        // direct children of the same parent are looked at.
        for (QWidget* sibling : guard->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling->objectName().compare(target, Qt::CaseInsensitive) != 0) {
                continue;
            }
            if (auto* edit = qobject_cast<QLineEdit*>(sibling)) {
                edit->setText(file);
            } else if (auto* combo = qobject_cast<QComboBox*>(sibling)) {
                combo->setEditText(file);
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(sibling)) {
                memo->setPlainText(file);
            }
            // The first sibling with the name ends the search, even when it is none of the three
            // kinds and so receives nothing.
            return;
        }
    });
}

// Widgets draw their text from different palette roles, a label from WindowText and a button from
// ButtonText. Setting all three lets one helper serve each kind made here.
void whiteText(QWidget* w) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, Qt::white);
    }
    w->setPalette(p);
}

// Messages to the user.
std::vector<HostRoutine> dialogRoutines(HostEnvironment& host) {
    return {
        {"procedure ShowMessage(const aMsg:string);",
         [&host](Interpreter& e, Args& a) {
             // Without a panel the message is shown with no parent window.
             QWidget* panel = host.controls->panel();
             host.dialogs->showMessage(panel ? panel->window() : nullptr, e.toText(a[0]));
             return Value{};
         }},
    };
}

// Text routines the language lacks.
std::vector<HostRoutine> textRoutines(HostEnvironment&) {
    return {
        {"function StrReplace(const S:string; Const OldPattern:string; const NewPattern:string) :string;",
         [](Interpreter& e, Args& a) {
             // Matching ignores case here, whereas AnsiContainsStr below respects it. A script can
             // therefore replace text that its own containment test did not find.
             return Value::ofString(replaceIgnoringCase(e.toText(a[0]), e.toText(a[1]), e.toText(a[2])));
         }},
        {"function AnsiContainsStr(const AText: string;const ASubText: string ):Boolean;",
         [](Interpreter& e, Args& a) {
             return Value::ofBoolean(e.toText(a[0]).contains(e.toText(a[1]), Qt::CaseSensitive));
         }},
    };
}

// The settings page: its title, the controls the page builders make, sizes for the screen.
std::vector<HostRoutine> pageRoutines(HostEnvironment& host) {
    return {
        {"procedure LQP_SetTitle(ACaption: string);",
         [&host](Interpreter& e, Args& a) {
             // The title label is optional; without one the call does nothing.
             if (host.header) {
                 host.header->setText(e.toText(a[0]));
             }
             return Value{};
         }},
        {"function LQP_CreateGroupBox(ACaption, AName: string; ATop, ALeft, AWidth, AHeight: Integer; "
         "AParent: TWinControl):TWinControl",
         [&host](Interpreter& e, Args& a) {
             Value object = makeControl(e, *host.controls, QStringLiteral("TOKRPanel"), a[6]);
             // The unchecked cast depends on FormControls making a TitledPanel for "TOKRPanel".
             // The class name and the cast have to change together, and the same holds for the
             // label and button below.
             auto* panel = static_cast<controls::TitledPanel*>(widgetOf(e, object));
             // The name is what lookups by object name go by, as in fillEditOnClick().
             panel->setObjectName(e.toText(a[1]));
             placeControl(panel, a[2], a[3], a[4], a[5]);
             panel->setCaption(e.toText(a[0]));
             whiteText(panel);
             panel->setBorderVisible(true);
             return object;
         }},
        {"function LQP_CreateLabel(ACaption: string; ATop, ALeft: Integer; AParent: TWinControl):TLabel;",
         [&host](Interpreter& e, Args& a) {
             Value object = makeControl(e, *host.controls, QStringLiteral("TLabel"), a[3]);
             auto* label = static_cast<QLabel*>(widgetOf(e, object));
             label->setText(e.toText(a[0]));
             label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
             whiteText(label);
             // The width comes from the size hint, so the text must be set before this. The height
             // is fixed at 24.
             label->setGeometry(static_cast<int>(a[2].integer), static_cast<int>(a[1].integer),
                                label->sizeHint().width(), 24);
             // Marks the label as one whose caption may be an address, so that a click on it can
             // go to FormControls::openUrl.
             label->setProperty("opensLink", true);
             return object;
         }},
        {"procedure LQP_CreateButton(ACaption: string;AId: Integer;  AFlat: Boolean; ATop, ALeft, AWidth, "
         "AHeight: Integer; AParent: TWinControl);",
         [&host](Interpreter& e, Args& a) {
             Value object = makeControl(e, *host.controls, QStringLiteral("TSpeedButton"), a[7]);
             auto* button = static_cast<QToolButton*>(widgetOf(e, object));
             button->setAutoRaise(e.toBoolean(a[2]));
             placeControl(button, a[3], a[4], a[5], a[6]);
             button->setText(e.toText(a[0]));
             whiteText(button);
             button->setProperty("tag", static_cast<qlonglong>(a[1].integer));
             // The id links the button to its field: a button with id 3 fills the sibling named
             // "Edit3". The script has to give the field that name and the same parent.
             fillEditOnClick(button, QStringLiteral("Edit%1").arg(a[1].integer), *host.dialogs);
             // Declared as a procedure, so the script gets no reference to the button; it lives on
             // under its parent.
             return Value{};
         }},
        {"function SetScaledSize(AValue:integer):integer;",
         [&host](Interpreter& e, Args& a) {
             // Without a resolution callback 96 is assumed, which falls in the step with factor 1
             // and leaves the value unchanged.
             return Value::ofInteger(scaledSize(static_cast<int>(e.toInteger(a[0])),
                                                host.pixelsPerInch ? host.pixelsPerInch() : 96));
         }},
    };
}

// INI files, each call a whole read or an atomic write of the file.
std::vector<HostRoutine> iniRoutines(HostEnvironment&) {
    // These routines use nothing from the environment. The unnamed parameter is there so that the
    // function fits the common signature hostRoutines() loops over.
    return {
        {"function GetIniString(const Section, Key, Default, Filename: String): String;",
         [](Interpreter& e, Args& a) {
             return Value::ofString(
                 core::IniReadString(e.toText(a[0]), e.toText(a[1]), e.toText(a[2]), e.toText(a[3])));
         }},
        {"procedure SetIniString(const Section, Key, Value, Filename: String);",
         [](Interpreter& e, Args& a) {
             core::IniWriteString(e.toText(a[0]), e.toText(a[1]), e.toText(a[2]), e.toText(a[3]));
             return Value{};
         }},
        {"function GetIniInt(const Section, Key: String; const Default: Integer; const Filename: String): "
         "Integer;",
         [](Interpreter& e, Args& a) {
             return Value::ofInteger(core::IniReadInteger(e.toText(a[0]), e.toText(a[1]),
                                                          static_cast<int>(a[2].integer), e.toText(a[3])));
         }},
        {"procedure SetIniInt(const Section, Key: String; const Value: Integer; const Filename: String);",
         [](Interpreter& e, Args& a) {
             core::IniWriteInteger(e.toText(a[0]), e.toText(a[1]), static_cast<int>(a[2].integer),
                                   e.toText(a[3]));
             return Value{};
         }},
        {"function GetIniBool(const Section, Key: string; const Default: boolean; const Filename: "
         "String): boolean;",
         [](Interpreter& e, Args& a) {
             return Value::ofBoolean(
                 core::IniReadBool(e.toText(a[0]), e.toText(a[1]), e.toBoolean(a[2]), e.toText(a[3])));
         }},
    };
}

// The registry, kept in the settings folder's registry file.
std::vector<HostRoutine> registryRoutines(HostEnvironment& host) {
    return {
        {"function RegQueryStringValue(const RootKey: cardinal; const SubKeyName, ValueName: String; var "
         "ResultStr: String): Boolean;",
         [&host](Interpreter& e, Args& a) {
             // Starts empty and is copied to the script's variable whether or not the value was
             // found, so a script should go by the Boolean result and not expect its earlier text
             // to survive.
             QString result;
             // The registry object is built anew for each query from the current cfgDir, so a
             // script that assigns CfgDir reads from the new folder on its next call.
             const bool found =
                 IniRegistry(IniRegistry::fileIn(host.state->cfgDir))
                     .queryString(static_cast<quint32>(a[0].integer), e.toText(a[1]), e.toText(a[2]), result);
             a[3] = Value::ofString(result);
             return Value::ofBoolean(found);
         }},
        {"function RegQueryStringValueSearchKey(const RootKey: cardinal; const SubKeyName, KeyToSearch,  "
         "ValueName: String; var ResultStr: String): Boolean;",
         [&host](Interpreter& e, Args& a) {
             // Unlike in RegQueryStringValue, the search starts with the script's current text in
             // `result`.
             QString result = e.toText(a[4]);
             const bool found = IniRegistry(IniRegistry::fileIn(host.state->cfgDir))
                                    .searchString(static_cast<quint32>(a[0].integer), e.toText(a[1]),
                                                  e.toText(a[2]), e.toText(a[3]), result);
             // Writing to the argument slot is how the text goes back through the `var` parameter.
             a[4] = Value::ofString(result);
             return Value::ofBoolean(found);
         }},
    };
}

// Files and folders, program versions and the plug-ins' translations.
std::vector<HostRoutine> fileRoutines(HostEnvironment& host) {
    return {
        {"function FileExists(const FileName: string):boolean;",
         [](Interpreter& e, Args& a) {
             const QString name = e.toText(a[0]);
             // A folder gives False, as does an empty name.
             return Value::ofBoolean(!name.isEmpty() && QFileInfo(name).isFile());
         }},
        {"function ExtractFilePath ( const FullFileName : String ) : String;",
         [](Interpreter& e, Args& a) { return Value::ofString(extractFilePath(e.toText(a[0]))); }},
        {"function GetAppDirectory():String;",
         [&host](Interpreter&, Args&) { return Value::ofString(host.programDir); }},
        {"function GetFileVersion(const FileName: string): String;",
         [](Interpreter& e, Args& a) { return Value::ofString(fileVersion(e.toText(a[0]))); }},
        {"function GetSystemFolder:string;",
         [](Interpreter&, Args&) { return Value::ofString(systemFolder()); }},
        {"function TranslatePluginUI(const default_text:string;const id: string;const TranslateFile: "
         "String):string;",
         [&host](Interpreter& e, Args& a) {
             const QString fallback = e.toText(a[0]);
             // Plain joining works because programDir ends with '/'.
             const QDir plugins(host.programDir + QStringLiteral("plugins"));
             const QString name = e.toText(a[2]);
             if (name.isEmpty()) {
                 return Value::ofString(fallback);
             }
             // The plug-ins folder is matched without regard to case, as scripts were written for.
             QString file = plugins.filePath(name);
             // The exact name is tried first, and the folder is listed only when that fails. If
             // several entries differ just in case, the last one listed is taken.
             if (!QFileInfo(file).isFile()) {
                 file.clear();
                 for (const QString& entry : plugins.entryList(QDir::Files)) {
                     if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                         file = plugins.filePath(entry);
                     }
                 }
             }
             // A name with a separator gets the default text even if such a file exists, which
             // limits the lookup to files directly in the plug-ins folder.
             if (file.isEmpty() || name.contains(u'/') || name.contains(u'\\')) {
                 return Value::ofString(fallback);
             }
             // The language picks the section and the id is the key; the language "German" would
             // read from [Translation_German]. The script's own text is passed as the default.
             return Value::ofString(core::IniReadString(QStringLiteral("Translation_") + host.language,
                                                        e.toText(a[1]), fallback, file));
         }},
    };
}

// Every host routine, area by area.
std::vector<HostRoutine> hostRoutines(HostEnvironment& host) {
    std::vector<HostRoutine> all;
    // The order of this list is the order of registration and of hostDeclarations(). A new area
    // needs a function with the same signature as the others, as the list is deduced as one
    // function pointer type.
    for (auto table :
         {dialogRoutines, textRoutines, pageRoutines, iniRoutines, registryRoutines, fileRoutines}) {
        std::vector<HostRoutine> part = table(host);
        std::move(part.begin(), part.end(), std::back_inserter(all));
    }
    return all;
}

// The keys are typed Longword because they do not fit a signed 32-bit integer: HKCR is 2147483648,
// one above the maximum. The registry routines cast them back to quint32.
void addRootKeys(Interpreter& engine) {
    const std::pair<const char*, quint32> roots[] = {
        {"HKCR", 0x80000000u}, {"HKCU", 0x80000001u}, {"HKLM", 0x80000002u}, {"HKU", 0x80000003u}};
    for (const auto& [name, value] : roots) {
        engine.addConstant(QString::fromLatin1(name), Value::ofInteger(value),
                           engine.builtinType(QStringLiteral("Longword")));
    }
}

// Unlike the routines, this reads host.controls and host.state right away, so both must be set
// before addHostRoutines() is called. Pointing the environment at another state later would reach
// the routines but not these variables.
void bindHostVariables(Interpreter& engine, HostEnvironment& host) {
    FormControls& controls = *host.controls;
    const TypePtr text = engine.builtinType(QStringLiteral("String"));
    core::AppState* state = host.state;
    // The getter and setter go straight to the program's state and no copy is kept here, so a
    // change on either side is seen at the next access. The two variables below work the same way.
    engine.bindVariable(
        QStringLiteral("CFGFile"), text, [state] { return Value::ofString(state->cfgFile); },
        [state](const Value& v) { state->cfgFile = v.asText(); });
    engine.bindVariable(
        QStringLiteral("CfgDir"), text, [state] { return Value::ofString(state->cfgDir); },
        [state](const Value& v) { state->cfgDir = v.asText(); });
    engine.bindVariable(
        QStringLiteral("ExifToolPath"), text, [state] { return Value::ofString(state->exifToolPath); },
        [state](const Value& v) { state->exifToolPath = v.asText(); });
    engine.bindVariable(
        QStringLiteral("CfgPanel"), engine.builtinType(QStringLiteral("TScrollBox")),
        [&controls] { return controls.wrap(controls.panel(), QStringLiteral("TScrollBox")); },
        [](const Value&) {
            // The panel belongs to the settings page; a script cannot swap it.
        });
}

} // namespace

const QStringList& hostDeclarations() {
    // Built on the first call and kept for the rest of the run.
    static const QStringList declarations = [] {
        // The routines are made without running them: nothing reaches the environment.
        HostEnvironment none;
        QStringList all;
        // The environment's pointers are null here, so the table functions may touch `host` only
        // inside the routines they return, not while building the table.
        for (const HostRoutine& routine : hostRoutines(none)) {
            all << QString::fromLatin1(routine.declaration);
        }
        return all;
    }();
    return declarations;
}

int scaledSize(int value, int pixelsPerInch) {
    struct Step {
        int upTo;
        float factor;
    };
    // Must stay in ascending order, since the first step whose limit is not exceeded is used.
    static const Step steps[] = {{110, 1.0f}, {130, 1.25f}, {150, 1.5f}, {180, 1.75f}, {220, 2.0f},
                                 {260, 2.5f}, {320, 3.0f},  {430, 4.0f}, {480, 5.0f}};
    if (pixelsPerInch < 96 || pixelsPerInch > 480) {
        return value;
    }
    for (const Step& s : steps) {
        if (pixelsPerInch <= s.upTo) {
            // At 120 pixels per inch the 130 step applies with factor 1.25. A value of 10 gives
            // 12.5 and rounds to 12, while 30 gives 37.5 and rounds to 38.
            const float scaled = static_cast<float>(value) * s.factor;
            return static_cast<int>(std::nearbyintf(scaled)); // ties to even in the default mode
        }
    }
    // The last step ends at 480, the same limit as the check above, so the loop has already
    // returned for every resolution that passes it.
    return value;
}

QString replaceIgnoringCase(const QString& text, const QString& oldPattern, const QString& newPattern) {
    // QString::replace() with an empty pattern would insert the new text around every character,
    // so the text is returned unchanged instead.
    if (oldPattern.isEmpty()) {
        return text;
    }
    QString out = text;
    // Inserted text is not searched again: replacing "a" with "aa" in "Aa" gives "aaaa" and ends.
    return out.replace(oldPattern, newPattern, Qt::CaseInsensitive);
}

QString fileVersion(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return {};
    }
    // Canonical paths resolve symbolic links and relative parts, so the program recognises itself
    // under another spelling of its path. The isFile() check comes first because a missing file
    // has an empty canonical path.
    if (info.canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()) {
        QStringList parts = QStringLiteral(LUMENO_VERSION).split(u'.');
        while (parts.size() < 4) {
            parts << QStringLiteral("0");
        }
        return parts.mid(0, 4).join(u'.');
    }
    return imaging::codecs::IconContainer::fromFile(path).fixedFileVersion();
}

QString extractFilePath(const QString& path) {
    // Whichever separator comes last counts, so both path styles work: "C:\cfg\a.ini" gives
    // "C:\cfg\", and a bare "a.ini" gives an empty string.
    const qsizetype at = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return at < 0 ? QString() : path.left(at + 1);
}

QString systemFolder() {
    // Has no trailing separator, unlike the results of GetAppDirectory and ExtractFilePath, so a
    // script has to add one before a file name.
    return QStringLiteral("/usr/bin");
}

void addHostRoutines(Interpreter& engine, HostEnvironment& host) {
    for (HostRoutine& routine : hostRoutines(host)) {
        // The table is a temporary, so each function can be moved out of it. What is moved still
        // refers to `host`.
        engine.addNative(QString::fromLatin1(routine.declaration), std::move(routine.run));
    }
    addRootKeys(engine);
    bindHostVariables(engine, host);
}

} // namespace lumeno::script
