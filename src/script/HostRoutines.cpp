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

namespace lumeno::script {

namespace {

using Args = std::vector<Value>;

// The widget of a control value; a run-time error for anything else.
QWidget* widgetOf(Interpreter& engine, const Value& v) {
    auto* control = v.kind == Value::Kind::Object ? dynamic_cast<ControlObject*>(v.object.get()) : nullptr;
    if (!control || !control->widget()) {
        engine.fail(QStringLiteral("A control is needed"));
    }
    return control->widget();
}

void whiteText(QWidget* w) {
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, Qt::white);
    }
    w->setPalette(p);
}

} // namespace

const QStringList& hostDeclarations() {
    static const QStringList declarations = {
        QStringLiteral("procedure ShowMessage(const aMsg:string);"),
        QStringLiteral(
            "function StrReplace(const S:string; Const OldPattern:string; const NewPattern:string) :string;"),
        QStringLiteral("function AnsiContainsStr(const AText: string;const ASubText: string ):Boolean;"),
        QStringLiteral("procedure LQP_SetTitle(ACaption: string);"),
        QStringLiteral(
            "function LQP_CreateGroupBox(ACaption, AName: string; ATop, ALeft, AWidth, AHeight: Integer; "
            "AParent: TWinControl):TWinControl"),
        QStringLiteral(
            "function LQP_CreateLabel(ACaption: string; ATop, ALeft: Integer; AParent: TWinControl):TLabel;"),
        QStringLiteral(
            "procedure LQP_CreateButton(ACaption: string;AId: Integer;  AFlat: Boolean; ATop, ALeft, AWidth, "
            "AHeight: Integer; AParent: TWinControl);"),
        QStringLiteral("function GetIniString(const Section, Key, Default, Filename: String): String;"),
        QStringLiteral("procedure SetIniString(const Section, Key, Value, Filename: String);"),
        QStringLiteral(
            "function GetIniInt(const Section, Key: String; const Default: Integer; const Filename: String): "
            "Integer;"),
        QStringLiteral(
            "procedure SetIniInt(const Section, Key: String; const Value: Integer; const Filename: String);"),
        QStringLiteral(
            "function GetIniBool(const Section, Key: string; const Default: boolean; const Filename: "
            "String): boolean;"),
        QStringLiteral(
            "function RegQueryStringValue(const RootKey: cardinal; const SubKeyName, ValueName: String; var "
            "ResultStr: String): Boolean;"),
        QStringLiteral(
            "function RegQueryStringValueSearchKey(const RootKey: cardinal; const SubKeyName, KeyToSearch,  "
            "ValueName: String; var ResultStr: String): Boolean;"),
        QStringLiteral("function FileExists(const FileName: string):boolean;"),
        QStringLiteral("function ExtractFilePath ( const FullFileName : String ) : String;"),
        QStringLiteral("function GetAppDirectory():String;"),
        QStringLiteral("function GetFileVersion(const FileName: string): String;"),
        QStringLiteral("function GetSystemFolder:string;"),
        QStringLiteral(
            "function TranslatePluginUI(const default_text:string;const id: string;const TranslateFile: "
            "String):string;"),
        QStringLiteral("function SetScaledSize(AValue:integer):integer;"),
    };
    return declarations;
}

int scaledSize(int value, int pixelsPerInch) {
    struct Step {
        int upTo;
        float factor;
    };
    static const Step steps[] = {{110, 1.0f}, {130, 1.25f}, {150, 1.5f}, {180, 1.75f}, {220, 2.0f},
                                 {260, 2.5f}, {320, 3.0f},  {430, 4.0f}, {480, 5.0f}};
    if (pixelsPerInch < 96 || pixelsPerInch > 480) {
        return value;
    }
    for (const Step& s : steps) {
        if (pixelsPerInch <= s.upTo) {
            const float scaled = static_cast<float>(value) * s.factor;
            return static_cast<int>(std::nearbyintf(scaled)); // ties to even in the default mode
        }
    }
    return value;
}

QString replaceIgnoringCase(const QString& text, const QString& oldPattern, const QString& newPattern) {
    if (oldPattern.isEmpty()) {
        return text;
    }
    QString out = text;
    return out.replace(oldPattern, newPattern, Qt::CaseInsensitive);
}

QString fileVersion(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return {};
    }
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
    const qsizetype at = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return at < 0 ? QString() : path.left(at + 1);
}

QString systemFolder() {
    return QStringLiteral("/usr/bin");
}

void addHostRoutines(Interpreter& engine, HostEnvironment& host) {
    const QStringList& d = hostDeclarations();
    FormControls& controls = *host.controls;

    // A control of `className` under `parent`, as a script would make it.
    auto make = [&controls](Interpreter& e, const QString& className, const Value& parent) {
        widgetOf(e, parent);
        QWidget* w = controls.create(className);
        if (!w) {
            e.fail(QStringLiteral("There is no panel to create a %1 on").arg(className));
        }
        Value object = controls.wrap(w, className);
        object.object->setProperty(e, QStringLiteral("Parent"), parent);
        return object;
    };
    auto bounds = [](QWidget* w, const Value& top, const Value& left, const Value& width,
                     const Value& height) {
        auto clamp = [](const Value& v) {
            return static_cast<int>(std::clamp<std::int64_t>(v.integer, -32768, 32767));
        };
        w->setGeometry(clamp(left), clamp(top), std::max(clamp(width), 0), std::max(clamp(height), 0));
    };

    engine.addNative(d[0], [&host](Interpreter& e, Args& a) {
        QWidget* panel = host.controls->panel();
        host.dialogs->showMessage(panel ? panel->window() : nullptr, e.toText(a[0]));
        return Value{};
    });
    engine.addNative(d[1], [](Interpreter& e, Args& a) {
        return Value::ofString(replaceIgnoringCase(e.toText(a[0]), e.toText(a[1]), e.toText(a[2])));
    });
    engine.addNative(d[2], [](Interpreter& e, Args& a) {
        return Value::ofBoolean(e.toText(a[0]).contains(e.toText(a[1]), Qt::CaseSensitive));
    });
    engine.addNative(d[3], [&host](Interpreter& e, Args& a) {
        if (host.header) {
            host.header->setText(e.toText(a[0]));
        }
        return Value{};
    });
    engine.addNative(d[4], [make, bounds](Interpreter& e, Args& a) {
        Value object = make(e, QStringLiteral("TOKRPanel"), a[6]);
        auto* panel = static_cast<controls::TitledPanel*>(widgetOf(e, object));
        panel->setObjectName(e.toText(a[1]));
        bounds(panel, a[2], a[3], a[4], a[5]);
        panel->setCaption(e.toText(a[0]));
        whiteText(panel);
        panel->setBorderVisible(true);
        return object;
    });
    engine.addNative(d[5], [make](Interpreter& e, Args& a) {
        Value object = make(e, QStringLiteral("TLabel"), a[3]);
        auto* label = static_cast<QLabel*>(widgetOf(e, object));
        label->setText(e.toText(a[0]));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        whiteText(label);
        label->setGeometry(static_cast<int>(a[2].integer), static_cast<int>(a[1].integer),
                           label->sizeHint().width(), 24);
        label->setProperty("opensLink", true);
        return object;
    });
    engine.addNative(d[6], [make, bounds, &host](Interpreter& e, Args& a) {
        Value object = make(e, QStringLiteral("TSpeedButton"), a[7]);
        auto* button = static_cast<QToolButton*>(widgetOf(e, object));
        button->setAutoRaise(e.toBoolean(a[2]));
        bounds(button, a[3], a[4], a[5], a[6]);
        button->setText(e.toText(a[0]));
        whiteText(button);
        button->setProperty("tag", static_cast<qlonglong>(a[1].integer));
        const QString target = QStringLiteral("Edit%1").arg(a[1].integer);
        QPointer<QToolButton> guard(button);
        QObject::connect(button, &QToolButton::clicked, button, [guard, target, &host] {
            if (!guard) {
                return;
            }
            const QString file = host.dialogs->openFileName(guard->window(), QStringLiteral("Open"), {}, {});
            if (file.isEmpty() || !guard->parentWidget()) {
                return;
            }
            for (QWidget* sibling :
                 guard->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
                return;
            }
        });
        return Value{};
    });
    engine.addNative(d[7], [](Interpreter& e, Args& a) {
        return Value::ofString(
            core::IniReadString(e.toText(a[0]), e.toText(a[1]), e.toText(a[2]), e.toText(a[3])));
    });
    engine.addNative(d[8], [](Interpreter& e, Args& a) {
        core::IniWriteString(e.toText(a[0]), e.toText(a[1]), e.toText(a[2]), e.toText(a[3]));
        return Value{};
    });
    engine.addNative(d[9], [](Interpreter& e, Args& a) {
        return Value::ofInteger(core::IniReadInteger(e.toText(a[0]), e.toText(a[1]),
                                                     static_cast<int>(a[2].integer), e.toText(a[3])));
    });
    engine.addNative(d[10], [](Interpreter& e, Args& a) {
        core::IniWriteInteger(e.toText(a[0]), e.toText(a[1]), static_cast<int>(a[2].integer), e.toText(a[3]));
        return Value{};
    });
    engine.addNative(d[11], [](Interpreter& e, Args& a) {
        return Value::ofBoolean(
            core::IniReadBool(e.toText(a[0]), e.toText(a[1]), e.toBoolean(a[2]), e.toText(a[3])));
    });
    engine.addNative(d[12], [&host](Interpreter& e, Args& a) {
        QString result;
        const bool found =
            IniRegistry(IniRegistry::fileIn(host.state->cfgDir))
                .queryString(static_cast<quint32>(a[0].integer), e.toText(a[1]), e.toText(a[2]), result);
        a[3] = Value::ofString(result);
        return Value::ofBoolean(found);
    });
    engine.addNative(d[13], [&host](Interpreter& e, Args& a) {
        QString result = e.toText(a[4]);
        const bool found = IniRegistry(IniRegistry::fileIn(host.state->cfgDir))
                               .searchString(static_cast<quint32>(a[0].integer), e.toText(a[1]),
                                             e.toText(a[2]), e.toText(a[3]), result);
        a[4] = Value::ofString(result);
        return Value::ofBoolean(found);
    });
    engine.addNative(d[14], [](Interpreter& e, Args& a) {
        const QString name = e.toText(a[0]);
        return Value::ofBoolean(!name.isEmpty() && QFileInfo(name).isFile());
    });
    engine.addNative(
        d[15], [](Interpreter& e, Args& a) { return Value::ofString(extractFilePath(e.toText(a[0]))); });
    engine.addNative(d[16], [&host](Interpreter&, Args&) { return Value::ofString(host.programDir); });
    engine.addNative(d[17],
                     [](Interpreter& e, Args& a) { return Value::ofString(fileVersion(e.toText(a[0]))); });
    engine.addNative(d[18], [](Interpreter&, Args&) { return Value::ofString(systemFolder()); });
    engine.addNative(d[19], [&host](Interpreter& e, Args& a) {
        const QString fallback = e.toText(a[0]);
        const QDir plugins(host.programDir + QStringLiteral("plugins"));
        const QString name = e.toText(a[2]);
        if (name.isEmpty()) {
            return Value::ofString(fallback);
        }
        // The plug-ins folder is matched without regard to case, as scripts were written for.
        QString file = plugins.filePath(name);
        if (!QFileInfo(file).isFile()) {
            file.clear();
            for (const QString& entry : plugins.entryList(QDir::Files)) {
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    file = plugins.filePath(entry);
                }
            }
        }
        if (file.isEmpty() || name.contains(u'/') || name.contains(u'\\')) {
            return Value::ofString(fallback);
        }
        return Value::ofString(core::IniReadString(QStringLiteral("Translation_") + host.language,
                                                   e.toText(a[1]), fallback, file));
    });
    engine.addNative(d[20], [&host](Interpreter& e, Args& a) {
        return Value::ofInteger(
            scaledSize(static_cast<int>(e.toInteger(a[0])), host.pixelsPerInch ? host.pixelsPerInch() : 96));
    });

    const std::pair<const char*, quint32> roots[] = {
        {"HKCR", 0x80000000u}, {"HKCU", 0x80000001u}, {"HKLM", 0x80000002u}, {"HKU", 0x80000003u}};
    for (const auto& [name, value] : roots) {
        engine.addConstant(QString::fromLatin1(name), Value::ofInteger(value),
                           engine.builtinType(QStringLiteral("Longword")));
    }

    const TypePtr text = engine.builtinType(QStringLiteral("String"));
    core::AppState* state = host.state;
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

} // namespace lumeno::script
