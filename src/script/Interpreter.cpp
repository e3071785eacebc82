/*
 * Registers the names a script may use, turns script text into a checked program and enters it
 * from the host. Registration comes first, since compile checks the script against the registered
 * names. compile leaves a syntax tree but no globals; run creates them, fills in the host's
 * variables, declares the program's own names and executes the main body. The globals outlive run,
 * so callRoutine and callHandler can enter the program again later. These three entry points each
 * hold an Entry, which looks after scope, line, step count and bound variables when entries nest.
 */
#include "Interpreter.h"

#include "NameCheck.h"
#include "NameKey.h"
#include "Parser.h"
#include "ScriptError.h"

#include <QCoreApplication>

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::Interpreter)
};

} // namespace

// Syncs the host's bound variables into the globals on the outermost entry and back out when
// it ends, and restores the scope an entry started from.
class Interpreter::Entry {
public:
    // Only the outermost entry resets the counters, so a handler called by a native routine in
    // mid-run goes on spending the same budget. The current scope and line are saved here, so an
    // Entry has to exist before its creator changes scope_. A bound variable without a slot is
    // passed over.
    explicit Entry(Interpreter& engine) : engine_(engine), scope_(engine.scope_), line_(engine.line_) {
        if (engine_.entryDepth_++ == 0) {
            engine_.steps_ = 0;
            engine_.callDepth_ = 0;
            for (const BoundVariable& b : engine_.bound_) {
                auto it = engine_.globals_->variables.find(nameKey(b.name));
                if (it != engine_.globals_->variables.end()) {
                    it->second.value = engine_.convert(b.read(), b.type);
                }
            }
        }
    }
    // Also runs while an exception unwinds, so the host receives the values the script had
    // reached. A nested entry writes nothing back and only restores scope and line.
    ~Entry() {
        if (--engine_.entryDepth_ == 0) {
            for (const BoundVariable& b : engine_.bound_) {
                auto it = engine_.globals_->variables.find(nameKey(b.name));
                if (it != engine_.globals_->variables.end()) {
                    b.write(it->second.value);
                }
            }
        }
        engine_.scope_ = scope_;
        engine_.line_ = line_;
    }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

private:
    Interpreter& engine_;
    Scope* scope_;
    int line_;
};

Interpreter::Interpreter() {
    using K = Type::Kind;
    const std::pair<const char*, K> types[] = {
        {"integer", K::Integer},   {"longint", K::Integer},   {"cardinal", K::Cardinal},
        {"longword", K::Cardinal}, {"dword", K::Cardinal},    {"int64", K::Int64},
        {"byte", K::Byte},         {"word", K::Word},         {"shortint", K::ShortInt},
        {"smallint", K::SmallInt}, {"boolean", K::Boolean},   {"char", K::Char},
        {"ansichar", K::Char},     {"widechar", K::Char},     {"string", K::String},
        {"ansistring", K::String}, {"widestring", K::String}, {"unicodestring", K::String},
        {"extended", K::Float},    {"double", K::Float},      {"single", K::Float},
        {"real", K::Float},        {"currency", K::Float},    {"tdatetime", K::Float},
        {"variant", K::Variant},   {"pointer", K::Variant},   {"tobject", K::Class},
    };
    // Each name gets a Type object of its own: `integer` and `longint` are different pointers of
    // the same kind, and callUser accepts either match for a var argument. The names are in lower
    // case already, so they serve as keys without nameKey.
    for (const auto& [name, kind] : types) {
        auto t = std::make_shared<Type>();
        t->kind = kind;
        t->name = QString::fromLatin1(name);
        if (kind == K::Class) {
            t->className = QStringLiteral("TObject");
        }
        builtinTypes_[t->name] = t;
    }
    // The root class is its own parent, which classInherits takes as the end of the chain. Having
    // no factory, it cannot be created by construct.
    classes_[QStringLiteral("tobject")] = {QStringLiteral("TObject"), nullptr};
}

Interpreter::~Interpreter() = default;

void Interpreter::addNative(const QString& declaration, NativeFunction run) {
    Parser parser(declaration);
    std::shared_ptr<Routine> routine = parser.parseDeclaration();
    NativeRoutine native;
    native.name = routine->name;
    Scope none;
    for (size_t i = 0; i < routine->parameters.size(); ++i) {
        const Parameter& p = routine->parameters[i];
        // The empty scope limits the search to built-in types and classes added so far. A
        // parameter written without a type keeps null.
        native.parameterTypes.push_back(p.type ? findType(p.type->name, none) : nullptr);
        if (p.type && !native.parameterTypes.back()) {
            throw CompileError(Texts::tr("Unknown type '%1'").arg(p.type->name), p.line, p.column);
        }
        // Ends up one past the last parameter without a default: 1 for (A; B = 1; C = 2).
        // callNative relies on this to find a default for each argument left out.
        if (!p.defaultValue) {
            native.minArgs = static_cast<int>(i) + 1;
        }
        if (p.mode == Parameter::Mode::Var || p.mode == Parameter::Mode::Out) {
            native.varMask |= 1u << i;
        }
    }
    native.maxArgs = static_cast<int>(routine->parameters.size());
    if (routine->resultType) {
        native.resultType = findType(routine->resultType->name, none);
    }
    native.declaration = std::move(routine);
    native.run = std::move(run);
    natives_[nameKey(native.name)] = std::move(native);
}

// Without a declaration callNative converts neither arguments nor result. Bit i of varMask belongs
// to argument i counted from 0, so a mask of 2 writes back the second argument alone.
void Interpreter::addBuiltin(const QString& name, int minArgs, int maxArgs, std::uint32_t varMask,
                             NativeFunction run) {
    NativeRoutine native;
    native.name = name;
    native.minArgs = minArgs;
    native.maxArgs = maxArgs;
    native.varMask = varMask;
    native.run = std::move(run);
    natives_[nameKey(name)] = std::move(native);
}

void Interpreter::addConstant(const QString& name, const Value& value, TypePtr type) {
    constants_[nameKey(name)] = {value, std::move(type)};
}

void Interpreter::bindVariable(const QString& name, TypePtr type, std::function<Value()> read,
                               std::function<void(const Value&)> write) {
    bound_.push_back({name, std::move(type), std::move(read), std::move(write)});
}

void Interpreter::addClass(const QString& name, const QString& parent, ClassFactory create) {
    classes_[nameKey(name)] = {parent, std::move(create)};
    // The type entry lets scripts declare variables of the class and cast to it; the entry in
    // classes_ serves creation and inheritance.
    auto t = std::make_shared<Type>();
    t->kind = Type::Kind::Class;
    t->name = name;
    t->className = name;
    builtinTypes_[nameKey(name)] = t;
}

bool Interpreter::isClass(const QString& name) const {
    return classes_.count(nameKey(name)) > 0;
}

bool Interpreter::classInherits(const QString& className, const QString& ancestor) const {
    QString current = className;
    // A class counts as inheriting from itself. The walk ends at the root, at an unregistered name
    // or at an empty parent, and the guard stops it after 64 names should the registered parents
    // form a circle.
    for (int guard = 0; guard < 64 && !current.isEmpty(); ++guard) {
        if (current.compare(ancestor, Qt::CaseInsensitive) == 0) {
            return true;
        }
        auto it = classes_.find(nameKey(current));
        if (it == classes_.end() || nameKey(it->second.first) == nameKey(current)) {
            return false;
        }
        current = it->second.first;
    }
    return false;
}

TypePtr Interpreter::builtinType(const QString& name) const {
    auto it = builtinTypes_.find(nameKey(name));
    return it == builtinTypes_.end() ? nullptr : it->second;
}

TypePtr Interpreter::findType(const QString& name, Scope& scope) const {
    const QString k = nameKey(name);
    for (const Scope* s = &scope; s; s = s->parent) {
        auto it = s->types.find(k);
        if (it != s->types.end()) {
            return it->second;
        }
    }
    return builtinType(name);
}

void Interpreter::compile(const QString& text) {
    // The old program goes first, so a failed compile leaves none behind. The type cache is keyed
    // by addresses of syntax nodes, and a new tree could reuse those of the old one.
    program_.reset();
    globals_.reset();
    typeCache_.clear();
    Parser parser(text);
    std::unique_ptr<Program> program = parser.parseProgram();
    NameCheck check([this](const QString& name) -> std::optional<NameCheck::Global> {
        const QString k = nameKey(name);
        auto native = natives_.find(k);
        // Natives are searched first, so a name that is also a constant or type is checked against
        // the native's argument limits.
        if (native != natives_.end()) {
            return NameCheck::Global{native->second.minArgs, native->second.maxArgs, false};
        }
        if (constants_.count(k) || builtinTypes_.count(k) || classes_.count(k)) {
            return NameCheck::Global{-1, -1, true};
        }
        for (const BoundVariable& b : bound_) {
            if (nameKey(b.name) == k) {
                return NameCheck::Global{-1, -1, false};
            }
        }
        return std::nullopt;
    });
    check.checkProgram(*program);
    program_ = std::move(program);
}

void Interpreter::fail(const QString& message, const QString& className) const {
    throw RuntimeError(message, className, line_);
}

void Interpreter::tick() {
    // With a budget of 100 the hundredth step still passes and the next one throws.
    if (++steps_ > stepBudget_) {
        throw ScriptAbort(
            Texts::tr("The script ran longer than its budget of %1 steps and was stopped").arg(stepBudget_),
            line_);
    }
}

void Interpreter::run() {
    if (!program_) {
        fail(Texts::tr("No script is compiled"));
    }
    globals_ = std::make_unique<Scope>();
    // The slots must exist before the Entry below is made, because its constructor looks them up
    // to store the host's values. Until then they hold the default of their type.
    for (const BoundVariable& b : bound_) {
        Slot slot;
        slot.type = b.type;
        slot.value = defaultValue(b.type);
        globals_->variables[nameKey(b.name)] = std::move(slot);
    }
    Entry entry(*this);
    scope_ = globals_.get();
    declare(*globals_, program_->block);
    if (program_->block.body) {
        exec(*program_->block.body);
    }
}

bool Interpreter::hasRoutine(const QString& name) const {
    if (!program_) {
        return false;
    }
    for (const Declaration& d : program_->block.declarations) {
        // A forward declaration alone does not count; the routine must be defined too.
        if (d.kind == Declaration::Kind::Routine && nameKey(d.routine->name) == nameKey(name) &&
            !d.routine->forward) {
            return true;
        }
    }
    return false;
}

void Interpreter::callRoutine(const QString& name) {
    if (!program_ || !globals_ || !hasRoutine(name)) {
        throw RuntimeError(Texts::tr("Unknown procedure"), QStringLiteral("Exception"), 0);
    }
    auto it = globals_->routines.find(nameKey(name));
    if (it == globals_->routines.end()) {
        throw RuntimeError(Texts::tr("Unknown procedure"), QStringLiteral("Exception"), 0);
    }
    Entry entry(*this);
    scope_ = globals_.get();
    const std::vector<ExprPtr> none;
    callUser(*it->second, globals_.get(), none);
}

void Interpreter::callHandler(const Value& handler, const Value& sender) {
    // A value that holds no routine is ignored without an error, so an unset event handler does
    // nothing.
    if (handler.kind != Value::Kind::Routine || !handler.routine || !globals_) {
        return;
    }
    Entry entry(*this);
    scope_ = globals_.get();
    const std::vector<ExprPtr> none;
    std::vector<Value> values;
    if (!handler.routine->parameters.empty()) {
        values.push_back(sender);
    }
    callUser(*handler.routine, globals_.get(), none, &values);
}

} // namespace lumeno::script
