#include "Interpreter.h"

#include "NameCheck.h"
#include "Parser.h"
#include "ScriptError.h"

#include <cmath>
#include <limits>

namespace lumeno::script {

namespace {

QString key(const QString& name) {
    return name.toLower();
}

std::int64_t wrapAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrapSub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
std::int64_t wrapMul(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

// Runs `f` when leaving the scope, also by an exception.
template <typename F> class Finally {
public:
    explicit Finally(F f) : f_(std::move(f)) {}
    ~Finally() { f_(); }

private:
    F f_;
};

} // namespace

// Syncs the host's bound variables into the globals on the outermost entry and back out when
// it ends, and restores the scope an entry started from.
class Interpreter::Entry {
public:
    explicit Entry(Interpreter& engine) : engine_(engine), scope_(engine.scope_), line_(engine.line_) {
        if (engine_.entryDepth_++ == 0) {
            engine_.steps_ = 0;
            engine_.callDepth_ = 0;
            for (const BoundVariable& b : engine_.bound_) {
                auto it = engine_.globals_->variables.find(key(b.name));
                if (it != engine_.globals_->variables.end()) {
                    it->second.value = engine_.convert(b.read(), b.type);
                }
            }
        }
    }
    ~Entry() {
        if (--engine_.entryDepth_ == 0) {
            for (const BoundVariable& b : engine_.bound_) {
                auto it = engine_.globals_->variables.find(key(b.name));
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
    for (const auto& [name, kind] : types) {
        auto t = std::make_shared<Type>();
        t->kind = kind;
        t->name = QString::fromLatin1(name);
        if (kind == K::Class) {
            t->className = QStringLiteral("TObject");
        }
        builtinTypes_[t->name] = t;
    }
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
        native.parameterTypes.push_back(p.type ? findType(p.type->name, none) : nullptr);
        if (p.type && !native.parameterTypes.back()) {
            throw CompileError(QStringLiteral("Unknown type '%1'").arg(p.type->name), p.line, p.column);
        }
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
    natives_[key(native.name)] = std::move(native);
}

void Interpreter::addBuiltin(const QString& name, int minArgs, int maxArgs, std::uint32_t varMask,
                             NativeFunction run) {
    NativeRoutine native;
    native.name = name;
    native.minArgs = minArgs;
    native.maxArgs = maxArgs;
    native.varMask = varMask;
    native.run = std::move(run);
    natives_[key(name)] = std::move(native);
}

void Interpreter::addConstant(const QString& name, const Value& value, TypePtr type) {
    constants_[key(name)] = {value, std::move(type)};
}

void Interpreter::bindVariable(const QString& name, TypePtr type, std::function<Value()> read,
                               std::function<void(const Value&)> write) {
    bound_.push_back({name, std::move(type), std::move(read), std::move(write)});
}

void Interpreter::addClass(const QString& name, const QString& parent, ClassFactory create) {
    classes_[key(name)] = {parent, std::move(create)};
    auto t = std::make_shared<Type>();
    t->kind = Type::Kind::Class;
    t->name = name;
    t->className = name;
    builtinTypes_[key(name)] = t;
}

bool Interpreter::isClass(const QString& name) const {
    return classes_.count(key(name)) > 0;
}

bool Interpreter::classInherits(const QString& className, const QString& ancestor) const {
    QString current = className;
    for (int guard = 0; guard < 64 && !current.isEmpty(); ++guard) {
        if (current.compare(ancestor, Qt::CaseInsensitive) == 0) {
            return true;
        }
        auto it = classes_.find(key(current));
        if (it == classes_.end() || key(it->second.first) == key(current)) {
            return false;
        }
        current = it->second.first;
    }
    return false;
}

TypePtr Interpreter::builtinType(const QString& name) const {
    auto it = builtinTypes_.find(key(name));
    return it == builtinTypes_.end() ? nullptr : it->second;
}

TypePtr Interpreter::findType(const QString& name, Scope& scope) const {
    const QString k = key(name);
    for (const Scope* s = &scope; s; s = s->parent) {
        auto it = s->types.find(k);
        if (it != s->types.end()) {
            return it->second;
        }
    }
    return builtinType(name);
}

void Interpreter::compile(const QString& text) {
    program_.reset();
    globals_.reset();
    typeCache_.clear();
    Parser parser(text);
    std::unique_ptr<Program> program = parser.parseProgram();
    NameCheck check([this](const QString& name) -> std::optional<NameCheck::Global> {
        const QString k = key(name);
        auto native = natives_.find(k);
        if (native != natives_.end()) {
            return NameCheck::Global{native->second.minArgs, native->second.maxArgs, false};
        }
        if (constants_.count(k) || builtinTypes_.count(k) || classes_.count(k)) {
            return NameCheck::Global{-1, -1, true};
        }
        for (const BoundVariable& b : bound_) {
            if (key(b.name) == k) {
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
    if (++steps_ > stepBudget_) {
        throw ScriptAbort(QStringLiteral("The script ran longer than its budget of %1 steps and was stopped")
                              .arg(stepBudget_),
                          line_);
    }
}

void Interpreter::run() {
    if (!program_) {
        fail(QStringLiteral("No script is compiled"));
    }
    globals_ = std::make_unique<Scope>();
    for (const BoundVariable& b : bound_) {
        Slot slot;
        slot.type = b.type;
        slot.value = defaultValue(b.type);
        globals_->variables[key(b.name)] = std::move(slot);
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
        if (d.kind == Declaration::Kind::Routine && key(d.routine->name) == key(name) &&
            !d.routine->forward) {
            return true;
        }
    }
    return false;
}

void Interpreter::callRoutine(const QString& name) {
    if (!program_ || !globals_ || !hasRoutine(name)) {
        throw RuntimeError(QStringLiteral("Unknown procedure"), QStringLiteral("Exception"), 0);
    }
    auto it = globals_->routines.find(key(name));
    if (it == globals_->routines.end()) {
        throw RuntimeError(QStringLiteral("Unknown procedure"), QStringLiteral("Exception"), 0);
    }
    Entry entry(*this);
    scope_ = globals_.get();
    const std::vector<ExprPtr> none;
    callUser(*it->second, globals_.get(), none);
}

void Interpreter::callHandler(const Value& handler, const Value& sender) {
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

void Interpreter::declare(Scope& scope, const Block& block) {
    Scope* saved = scope_;
    scope_ = &scope;
    Finally restore([&] { scope_ = saved; });
    for (const Declaration& d : block.declarations) {
        line_ = d.line;
        switch (d.kind) {
        case Declaration::Kind::Constant: {
            Slot slot;
            slot.type = d.type ? resolveType(d.type, scope) : nullptr;
            slot.value = convert(eval(*d.value), slot.type);
            slot.constant = true;
            scope.variables[key(d.names.front())] = std::move(slot);
            break;
        }
        case Declaration::Kind::Type:
            scope.types[key(d.names.front())] = resolveType(d.type, scope);
            break;
        case Declaration::Kind::Variable: {
            const TypePtr type = resolveType(d.type, scope);
            for (const QString& name : d.names) {
                Slot slot;
                slot.type = type;
                slot.value = d.value ? convert(eval(*d.value), type) : defaultValue(type);
                scope.variables[key(name)] = std::move(slot);
            }
            break;
        }
        case Declaration::Kind::Routine: {
            const QString k = key(d.routine->name);
            if (!d.routine->forward || !scope.routines.count(k)) {
                scope.routines[k] = d.routine.get();
            }
            break;
        }
        }
    }
}

TypePtr Interpreter::resolveType(const TypeSyntaxPtr& declared, Scope& scope) {
    if (!declared) {
        return nullptr;
    }
    auto cached = typeCache_.find(declared.get());
    TypePtr type;
    if (cached != typeCache_.end()) {
        type = cached->second;
    } else {
        line_ = declared->line;
        switch (declared->kind) {
        case TypeSyntax::Kind::Named:
            type = findType(declared->name, scope);
            if (!type) {
                fail(QStringLiteral("Unknown type '%1'").arg(declared->name));
            }
            break;
        case TypeSyntax::Kind::Array: {
            auto t = std::make_shared<Type>();
            t->element = resolveType(declared->element, scope);
            if (declared->dynamic) {
                t->kind = Type::Kind::DynamicArray;
            } else {
                t->kind = Type::Kind::StaticArray;
                const Value low = eval(*declared->low), high = eval(*declared->high);
                t->low = toInteger(low.kind == Value::Kind::Char || low.kind == Value::Kind::Boolean
                                       ? Value::ofInteger(low.integer)
                                       : low);
                t->high = toInteger(high.kind == Value::Kind::Char || high.kind == Value::Kind::Boolean
                                        ? Value::ofInteger(high.integer)
                                        : high);
                if (t->high < t->low - 1 || t->high - t->low >= kMaxArrayLength) {
                    fail(QStringLiteral("Array bounds %1..%2 are out of range").arg(t->low).arg(t->high));
                }
            }
            type = t;
            break;
        }
        case TypeSyntax::Kind::Record: {
            auto t = std::make_shared<Type>();
            t->kind = Type::Kind::Record;
            for (const auto& [name, fieldSyntax] : declared->fields) {
                t->fields.emplace_back(name, resolveType(fieldSyntax, scope));
            }
            type = t;
            break;
        }
        case TypeSyntax::Kind::Enumeration: {
            auto t = std::make_shared<Type>();
            t->kind = Type::Kind::Enumeration;
            t->enumNames = declared->names;
            type = t;
            break;
        }
        case TypeSyntax::Kind::Subrange:
            type = builtinType(QStringLiteral("Int64"));
            break;
        case TypeSyntax::Kind::Set: {
            auto t = std::make_shared<Type>();
            t->kind = Type::Kind::Set;
            t->element = resolveType(declared->element, scope);
            type = t;
            break;
        }
        }
        typeCache_[declared.get()] = type;
    }
    if (type->kind == Type::Kind::Enumeration) {
        for (int i = 0; i < type->enumNames.size(); ++i) {
            Slot slot;
            slot.type = type;
            slot.value = Value::ofInteger(i);
            slot.constant = true;
            scope.variables[key(type->enumNames[i])] = std::move(slot);
        }
    }
    return type;
}

// ---- statements ----

Interpreter::Flow Interpreter::execList(const std::vector<StmtPtr>& list) {
    for (const StmtPtr& s : list) {
        const Flow flow = exec(*s);
        if (flow != Flow::Normal) {
            return flow;
        }
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::exec(const Stmt& stmt) {
    line_ = stmt.line;
    tick();
    switch (stmt.kind) {
    case Stmt::Kind::Empty:
        return Flow::Normal;
    case Stmt::Kind::Compound:
        return execList(stmt.body);
    case Stmt::Kind::Assign: {
        const Value value = eval(*stmt.value);
        line_ = stmt.line;
        assign(*stmt.target, value);
        return Flow::Normal;
    }
    case Stmt::Kind::Call: {
        const Expr& target = *stmt.target;
        if (target.kind == Expr::Kind::Identifier) {
            Found found = lookup(key(target.text));
            if (found.routine && !found.slot && !found.with) {
                const std::vector<ExprPtr> none;
                callUser(*found.routine, found.routineScope, none);
                return Flow::Normal;
            }
        }
        eval(target);
        return Flow::Normal;
    }
    case Stmt::Kind::If:
        if (toBoolean(eval(*stmt.value))) {
            return exec(*stmt.then);
        }
        return stmt.otherwise ? exec(*stmt.otherwise) : Flow::Normal;
    case Stmt::Kind::Case:
        return execCase(stmt);
    case Stmt::Kind::For:
        return execFor(stmt);
    case Stmt::Kind::While:
        for (;;) {
            line_ = stmt.line;
            tick();
            if (!toBoolean(eval(*stmt.value))) {
                return Flow::Normal;
            }
            const Flow flow = exec(*stmt.then);
            if (flow == Flow::Break) {
                return Flow::Normal;
            }
            if (flow == Flow::Exit) {
                return flow;
            }
        }
    case Stmt::Kind::Repeat:
        for (;;) {
            line_ = stmt.line;
            tick();
            const Flow flow = execList(stmt.body);
            if (flow == Flow::Break) {
                return Flow::Normal;
            }
            if (flow == Flow::Exit) {
                return flow;
            }
            if (toBoolean(eval(*stmt.value))) {
                return Flow::Normal;
            }
        }
    case Stmt::Kind::TryExcept:
        return execTryExcept(stmt);
    case Stmt::Kind::TryFinally: {
        Flow flow = Flow::Normal;
        Scope* scope = scope_;
        try {
            flow = execList(stmt.body);
        } catch (const RuntimeError&) {
            scope_ = scope;
            execList(stmt.elseBody);
            throw;
        } catch (const ScriptAbort&) {
            throw; // a stopped script runs nothing more
        }
        const Flow after = execList(stmt.elseBody);
        return after != Flow::Normal ? after : flow;
    }
    case Stmt::Kind::Raise: {
        if (!stmt.value) {
            if (handling_.empty()) {
                fail(QStringLiteral("Re-raising an exception only works inside an exception handler"));
            }
            throw handling_.back();
        }
        const Value v = eval(*stmt.value);
        line_ = stmt.line;
        if (v.kind == Value::Kind::Object && v.object &&
            classInherits(v.object->className(), QStringLiteral("Exception"))) {
            Value message =
                v.object->property(*this, QStringLiteral("Message")).value_or(Value::ofString({}));
            fail(message.asText(), v.object->className());
        }
        if (v.isText()) {
            fail(v.asText());
        }
        fail(QStringLiteral("Only exception objects can be raised"));
    }
    case Stmt::Kind::With:
        return execWith(stmt);
    case Stmt::Kind::Break:
        return Flow::Break;
    case Stmt::Kind::Continue:
        return Flow::Continue;
    case Stmt::Kind::Exit:
        if (stmt.value) {
            const Value v = eval(*stmt.value);
            auto it = scope_->variables.find(QStringLiteral("result"));
            if (!scope_->routine || !scope_->routine->isFunction || it == scope_->variables.end()) {
                fail(QStringLiteral("Exit with a value is only allowed in a function"));
            }
            store(Ref{&it->second.get(), it->second.type}, v);
        }
        return Flow::Exit;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::execFor(const Stmt& stmt) {
    const Ref var = requireReference(*stmt.target);
    if (var.type && !var.type->isOrdinal()) {
        fail(QStringLiteral("The loop variable must be of an ordinal type"));
    }
    const Value startValue = eval(*stmt.value);
    const Value limitValue = eval(*stmt.limit);
    auto ordinal = [&](const Value& v) {
        if (v.kind == Value::Kind::Char || v.kind == Value::Kind::Boolean) {
            return v.integer;
        }
        return toInteger(v);
    };
    const std::int64_t start = ordinal(startValue), limit = ordinal(limitValue);
    const Value::Kind kind = startValue.kind;
    if (stmt.downto ? start < limit : start > limit) {
        return Flow::Normal;
    }
    for (std::int64_t i = start;; i = stmt.downto ? i - 1 : i + 1) {
        line_ = stmt.line;
        tick();
        Value v = kind == Value::Kind::Char      ? Value::ofChar(static_cast<char16_t>(i))
                  : kind == Value::Kind::Boolean ? Value::ofBoolean(i != 0)
                                                 : Value::ofInteger(i);
        store(var, v);
        const Flow flow = exec(*stmt.then);
        if (flow == Flow::Break) {
            return Flow::Normal;
        }
        if (flow == Flow::Exit) {
            return flow;
        }
        if (i == limit) {
            return Flow::Normal;
        }
    }
}

Interpreter::Flow Interpreter::execCase(const Stmt& stmt) {
    const Value selector = eval(*stmt.value);
    for (const CaseBranch& branch : stmt.branches) {
        for (const ExprPtr& label : branch.labels) {
            bool match = false;
            if (label->kind == Expr::Kind::Binary && label->op == TokenKind::DotDot) {
                match = compare(selector, eval(*label->left), TokenKind::GreaterEqual) &&
                        compare(selector, eval(*label->right), TokenKind::LessEqual);
            } else {
                match = compare(selector, eval(*label), TokenKind::Equal);
            }
            if (match) {
                return exec(*branch.body);
            }
        }
    }
    return execList(stmt.elseBody);
}

Interpreter::Flow Interpreter::execTryExcept(const Stmt& stmt) {
    Scope* scope = scope_;
    const size_t withs = scope_->withs.size();
    const int depth = callDepth_;
    try {
        return execList(stmt.body);
    } catch (const RuntimeError& error) {
        scope_ = scope;
        scope_->withs.resize(withs);
        callDepth_ = depth;
        handling_.push_back(error);
        Finally done([&] { handling_.pop_back(); });
        if (stmt.handlers.empty()) {
            return execList(stmt.elseBody);
        }
        for (const ExceptHandler& h : stmt.handlers) {
            if (!classInherits(error.className(), h.className)) {
                continue;
            }
            if (h.variable.isEmpty()) {
                return exec(*h.body);
            }
            // The handler's variable lives in a scope of its own around the handler.
            Scope handlerScope;
            handlerScope.parent = scope_;
            handlerScope.routine = scope_->routine;
            Slot slot;
            std::vector<Value> args{Value::ofString(error.message())};
            slot.value = construct(error.className(), args);
            slot.type = builtinType(QStringLiteral("TObject"));
            handlerScope.variables[key(h.variable)] = std::move(slot);
            // Result and the routine's own names stay reachable through the parent link.
            scope_ = &handlerScope;
            Finally back([&] { scope_ = scope; });
            return exec(*h.body);
        }
        if (!stmt.elseBody.empty()) {
            return execList(stmt.elseBody);
        }
        throw;
    }
}

Interpreter::Flow Interpreter::execWith(const Stmt& stmt) {
    const size_t before = scope_->withs.size();
    Scope* scope = scope_;
    Finally restore([&] { scope->withs.resize(before); });
    for (const ExprPtr& object : stmt.objects) {
        WithEntry entry;
        if (std::optional<Ref> ref = reference(*object); ref && ref->value->kind == Value::Kind::Record) {
            entry.ref = ref->value;
            entry.type = ref->value->record->type;
        } else {
            entry.subject = eval(*object);
            if (entry.subject.kind == Value::Kind::Record) {
                entry.type = entry.subject.record->type;
            } else if (entry.subject.kind != Value::Kind::Object || !entry.subject.object) {
                fail(QStringLiteral("'with' needs a record or an object"));
            }
        }
        scope_->withs.push_back(std::move(entry));
    }
    return exec(*stmt.then);
}

// ---- names ----

Interpreter::Found Interpreter::lookup(const QString& k) {
    Found found;
    for (auto it = scope_->withs.rbegin(); it != scope_->withs.rend(); ++it) {
        Value& subject = it->ref ? *it->ref : it->subject;
        if (subject.kind == Value::Kind::Record) {
            if (subject.record->type->fieldIndex(k) >= 0) {
                found.with = &*it;
                return found;
            }
        } else if (subject.object && subject.object->hasMember(k)) {
            found.with = &*it;
            return found;
        }
    }
    for (Scope* s = scope_; s; s = s->parent) {
        auto v = s->variables.find(k);
        if (v != s->variables.end()) {
            found.slot = &v->second;
            return found;
        }
        auto r = s->routines.find(k);
        if (r != s->routines.end()) {
            found.routine = r->second;
            found.routineScope = s;
            return found;
        }
        auto t = s->types.find(k);
        if (t != s->types.end()) {
            found.type = t->second;
            return found;
        }
    }
    return found;
}

void Interpreter::unknown(const Expr& expr) const {
    throw RuntimeError(QStringLiteral("Unknown identifier '%1'").arg(expr.text), QStringLiteral("Exception"),
                       expr.line);
}

// ---- expressions ----

Value Interpreter::eval(const Expr& expr) {
    switch (expr.kind) {
    case Expr::Kind::Integer:
        return Value::ofInteger(expr.integer);
    case Expr::Kind::Float:
        return Value::ofFloat(expr.real);
    case Expr::Kind::String:
        if (expr.text.size() == 1) {
            return Value::ofChar(expr.text.at(0).unicode());
        }
        return Value::ofString(expr.text);
    case Expr::Kind::Nil:
        return Value::nil();
    case Expr::Kind::Identifier:
        return evalIdentifier(expr, true);
    case Expr::Kind::Unary:
        return evalUnary(expr);
    case Expr::Kind::Binary:
        return evalBinary(expr);
    case Expr::Kind::Call:
        return evalCall(expr);
    case Expr::Kind::Index:
        return evalIndex(expr);
    case Expr::Kind::Field:
        return evalField(expr);
    case Expr::Kind::AddressOf:
        if (expr.left->kind == Expr::Kind::Identifier) {
            Found found = lookup(key(expr.left->text));
            if (found.routine) {
                Value v;
                v.kind = Value::Kind::Routine;
                v.routine = found.routine;
                return v;
            }
        }
        return eval(*expr.left);
    case Expr::Kind::SetBuilder:
        return evalSet(expr);
    }
    return {};
}

Value Interpreter::evalIdentifier(const Expr& expr, bool call) {
    const QString k = key(expr.text);
    Found found = lookup(k);
    if (found.with) {
        Value& subject = found.with->ref ? *found.with->ref : found.with->subject;
        if (subject.kind == Value::Kind::Record) {
            return subject.record->fields[static_cast<size_t>(subject.record->type->fieldIndex(k))];
        }
        if (std::optional<Value> v = subject.object->property(*this, expr.text)) {
            return *v;
        }
        std::vector<Value> none;
        if (std::optional<Value> v = subject.object->call(*this, expr.text, none)) {
            return *v;
        }
        unknown(expr);
    }
    if (found.slot) {
        return found.slot->get();
    }
    if (found.routine) {
        if (found.routine->isFunction && call) {
            const std::vector<ExprPtr> none;
            return callUser(*found.routine, found.routineScope, none);
        }
        Value v;
        v.kind = Value::Kind::Routine;
        v.routine = found.routine;
        return v;
    }
    if (found.type) {
        Value v;
        v.kind = Value::Kind::Class;
        v.text = found.type->name;
        return v;
    }
    auto constant = constants_.find(k);
    if (constant != constants_.end()) {
        return constant->second.first;
    }
    auto native = natives_.find(k);
    if (native != natives_.end()) {
        const std::vector<ExprPtr> none;
        return callNative(native->second, none);
    }
    if (classes_.count(k) || builtinTypes_.count(k)) {
        Value v;
        v.kind = Value::Kind::Class;
        v.text = classes_.count(k) ? expr.text : builtinTypes_.at(k)->name;
        return v;
    }
    unknown(expr);
}

std::int64_t Interpreter::toInteger(const Value& value) const {
    if (value.kind == Value::Kind::Integer) {
        return value.integer;
    }
    fail(QStringLiteral("Type mismatch: %1 where an integer is needed").arg(value.kindName()));
}

double Interpreter::toFloat(const Value& value) const {
    if (value.kind == Value::Kind::Integer) {
        return static_cast<double>(value.integer);
    }
    if (value.kind == Value::Kind::Float) {
        return value.real;
    }
    fail(QStringLiteral("Type mismatch: %1 where a number is needed").arg(value.kindName()));
}

bool Interpreter::toBoolean(const Value& value) const {
    if (value.kind == Value::Kind::Boolean) {
        return value.integer != 0;
    }
    fail(QStringLiteral("Type mismatch: %1 where a Boolean is needed").arg(value.kindName()));
}

QString Interpreter::toText(const Value& value) const {
    if (value.isText()) {
        return value.asText();
    }
    fail(QStringLiteral("Type mismatch: %1 where a string is needed").arg(value.kindName()));
}

Value Interpreter::convert(const Value& value, const TypePtr& type) const {
    if (!type || type->kind == Type::Kind::Variant) {
        return value.copied();
    }
    auto integer = [&]() -> std::int64_t {
        if (value.kind == Value::Kind::Integer) {
            return value.integer;
        }
        fail(QStringLiteral("Type mismatch: %1 cannot be stored in a variable of type %2")
                 .arg(value.kindName(), type->name.isEmpty() ? QStringLiteral("integer") : type->name));
    };
    switch (type->kind) {
    case Type::Kind::Integer:
        return Value::ofInteger(static_cast<std::int32_t>(static_cast<std::uint32_t>(integer())));
    case Type::Kind::Cardinal:
        return Value::ofInteger(static_cast<std::uint32_t>(integer()));
    case Type::Kind::Int64:
    case Type::Kind::Enumeration:
        return Value::ofInteger(integer());
    case Type::Kind::Byte:
        return Value::ofInteger(static_cast<std::uint8_t>(integer()));
    case Type::Kind::Word:
        return Value::ofInteger(static_cast<std::uint16_t>(integer()));
    case Type::Kind::ShortInt:
        return Value::ofInteger(static_cast<std::int8_t>(static_cast<std::uint8_t>(integer())));
    case Type::Kind::SmallInt:
        return Value::ofInteger(static_cast<std::int16_t>(static_cast<std::uint16_t>(integer())));
    case Type::Kind::Float:
        return Value::ofFloat(toFloat(value));
    case Type::Kind::Boolean:
        return Value::ofBoolean(toBoolean(value));
    case Type::Kind::Char:
        if (value.kind == Value::Kind::Char) {
            return value;
        }
        if (value.kind == Value::Kind::String && value.text.size() == 1) {
            return Value::ofChar(value.text.at(0).unicode());
        }
        fail(QStringLiteral("Type mismatch: %1 cannot be stored in a Char").arg(value.kindName()));
    case Type::Kind::String:
        return Value::ofString(toText(value));
    case Type::Kind::Record:
        if (value.kind != Value::Kind::Record || value.record->type != type) {
            fail(QStringLiteral("Type mismatch: %1 cannot be stored in a record").arg(value.kindName()));
        }
        return value.copied();
    case Type::Kind::StaticArray:
    case Type::Kind::DynamicArray:
    case Type::Kind::Set: {
        if (value.kind != Value::Kind::Array) {
            fail(QStringLiteral("Type mismatch: %1 cannot be stored in an array").arg(value.kindName()));
        }
        if (value.array->type == type) {
            return value.copied();
        }
        if (type->kind == Type::Kind::StaticArray &&
            static_cast<std::int64_t>(value.array->items.size()) != type->high - type->low + 1) {
            fail(QStringLiteral("Type mismatch: arrays of different lengths"));
        }
        Value r;
        r.kind = Value::Kind::Array;
        r.array = std::make_shared<ArrayData>();
        r.array->type = type;
        r.array->low = type->kind == Type::Kind::StaticArray ? type->low : 0;
        for (const Value& item : value.array->items) {
            r.array->items.push_back(convert(item, type->element));
        }
        return r;
    }
    case Type::Kind::Class:
        if (value.kind != Value::Kind::Object) {
            fail(QStringLiteral("Type mismatch: %1 where an object is needed").arg(value.kindName()));
        }
        if (value.object && !classInherits(value.object->className(), type->className)) {
            fail(QStringLiteral("Type mismatch: a %1 where a %2 is needed")
                     .arg(value.object->className(), type->className));
        }
        return value;
    case Type::Kind::Variant:
        break;
    }
    return value.copied();
}

Value Interpreter::evalUnary(const Expr& expr) {
    const Value v = eval(*expr.left);
    line_ = expr.line ? line_ : line_;
    switch (expr.op) {
    case TokenKind::Not:
        if (v.kind == Value::Kind::Boolean) {
            return Value::ofBoolean(v.integer == 0);
        }
        return Value::ofInteger(~toInteger(v));
    case TokenKind::Minus:
        if (v.kind == Value::Kind::Float) {
            return Value::ofFloat(-v.real);
        }
        return Value::ofInteger(wrapSub(0, toInteger(v)));
    default:
        toFloat(v);
        return v;
    }
}

int Interpreter::compare(const Value& a, const Value& b, TokenKind op) {
    int order = 0;
    bool orderable = true;
    if (a.isNumber() && b.isNumber()) {
        if (a.kind == Value::Kind::Integer && b.kind == Value::Kind::Integer) {
            order = a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
        } else {
            const double x = toFloat(a), y = toFloat(b);
            if (std::isnan(x) || std::isnan(y)) {
                return op == TokenKind::NotEqual;
            }
            order = x < y ? -1 : x > y ? 1 : 0;
        }
    } else if (a.isText() && b.isText()) {
        const int c = QString::compare(a.asText(), b.asText(), Qt::CaseSensitive);
        order = c < 0 ? -1 : c > 0 ? 1 : 0;
    } else if (a.kind == Value::Kind::Boolean && b.kind == Value::Kind::Boolean) {
        order = a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
    } else if (a.kind == Value::Kind::Object && b.kind == Value::Kind::Object) {
        orderable = false;
        order = a.object == b.object ? 0 : 1;
    } else if (a.kind == Value::Kind::Routine && b.kind == Value::Kind::Routine) {
        orderable = false;
        order = a.routine == b.routine ? 0 : 1;
    } else {
        fail(QStringLiteral("Type mismatch: cannot compare %1 with %2").arg(a.kindName(), b.kindName()));
    }
    switch (op) {
    case TokenKind::Equal:
        return order == 0;
    case TokenKind::NotEqual:
        return order != 0;
    default:
        break;
    }
    if (!orderable) {
        fail(QStringLiteral("Type mismatch: objects have no order"));
    }
    switch (op) {
    case TokenKind::Less:
        return order < 0;
    case TokenKind::LessEqual:
        return order <= 0;
    case TokenKind::Greater:
        return order > 0;
    case TokenKind::GreaterEqual:
        return order >= 0;
    default:
        return false;
    }
}

Value Interpreter::evalBinary(const Expr& expr) {
    const TokenKind op = expr.op;
    const Value a = eval(*expr.left);
    if ((op == TokenKind::And || op == TokenKind::Or) && a.kind == Value::Kind::Boolean) {
        // Boolean operators stop as soon as the left side decides.
        if ((op == TokenKind::And) == (a.integer == 0)) {
            return a;
        }
        return Value::ofBoolean(toBoolean(eval(*expr.right)));
    }
    if (op == TokenKind::In) {
        return Value::ofBoolean(inSet(a, *expr.right));
    }
    if (op == TokenKind::Is) {
        const Value cls = eval(*expr.right);
        if (cls.kind != Value::Kind::Class) {
            fail(QStringLiteral("'is' needs a class name"));
        }
        if (a.kind != Value::Kind::Object) {
            fail(QStringLiteral("'is' needs an object"));
        }
        return Value::ofBoolean(a.object && classInherits(a.object->className(), cls.text));
    }
    const Value b = eval(*expr.right);
    line_ = std::max(line_, 0);
    switch (op) {
    case TokenKind::Plus:
        if (a.isText() && b.isText()) {
            if (a.asText().size() + b.asText().size() > kMaxStringLength) {
                fail(QStringLiteral("Out of memory: the string is too long"));
            }
            return Value::ofString(a.asText() + b.asText());
        }
        if (a.kind == Value::Kind::Integer && b.kind == Value::Kind::Integer) {
            return Value::ofInteger(wrapAdd(a.integer, b.integer));
        }
        return Value::ofFloat(toFloat(a) + toFloat(b));
    case TokenKind::Minus:
        if (a.kind == Value::Kind::Integer && b.kind == Value::Kind::Integer) {
            return Value::ofInteger(wrapSub(a.integer, b.integer));
        }
        return Value::ofFloat(toFloat(a) - toFloat(b));
    case TokenKind::Star:
        if (a.kind == Value::Kind::Integer && b.kind == Value::Kind::Integer) {
            return Value::ofInteger(wrapMul(a.integer, b.integer));
        }
        return Value::ofFloat(toFloat(a) * toFloat(b));
    case TokenKind::Slash: {
        const double x = toFloat(a), y = toFloat(b);
        if (y == 0.0) {
            fail(QStringLiteral("Division by zero"), QStringLiteral("EDivByZero"));
        }
        return Value::ofFloat(x / y);
    }
    case TokenKind::Div:
    case TokenKind::Mod: {
        const std::int64_t x = toInteger(a), y = toInteger(b);
        if (y == 0) {
            fail(QStringLiteral("Division by zero"), QStringLiteral("EDivByZero"));
        }
        if (y == -1) {
            return Value::ofInteger(op == TokenKind::Div ? wrapSub(0, x) : 0);
        }
        return Value::ofInteger(op == TokenKind::Div ? x / y : x % y);
    }
    case TokenKind::And:
    case TokenKind::Or:
    case TokenKind::Xor:
        if (a.kind == Value::Kind::Boolean && b.kind == Value::Kind::Boolean) {
            return Value::ofBoolean((a.integer != 0) != (b.integer != 0));
        }
        if (op == TokenKind::And) {
            return Value::ofInteger(toInteger(a) & toInteger(b));
        }
        if (op == TokenKind::Or) {
            return Value::ofInteger(toInteger(a) | toInteger(b));
        }
        return Value::ofInteger(toInteger(a) ^ toInteger(b));
    case TokenKind::Shl:
        return Value::ofInteger(
            static_cast<std::int64_t>(static_cast<std::uint64_t>(toInteger(a)) << (toInteger(b) & 63)));
    case TokenKind::Shr: {
        const std::int64_t x = toInteger(a);
        // Values that fit 32 bits shift as the 32-bit integers they are declared as.
        if (x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::uint32_t>::max()) {
            return Value::ofInteger(static_cast<std::uint32_t>(x) >> (toInteger(b) & 31));
        }
        return Value::ofInteger(
            static_cast<std::int64_t>(static_cast<std::uint64_t>(x) >> (toInteger(b) & 63)));
    }
    case TokenKind::Equal:
    case TokenKind::NotEqual:
    case TokenKind::Less:
    case TokenKind::LessEqual:
    case TokenKind::Greater:
    case TokenKind::GreaterEqual:
        return Value::ofBoolean(compare(a, b, op) != 0);
    default:
        fail(QStringLiteral("Unsupported operator"));
    }
}

Value Interpreter::evalSet(const Expr& expr) {
    Value r;
    r.kind = Value::Kind::Array;
    r.array = std::make_shared<ArrayData>();
    r.array->type = builtinType(QStringLiteral("Variant")) ? nullptr : nullptr;
    for (const ExprPtr& item : expr.args) {
        if (item->kind == Expr::Kind::Binary && item->op == TokenKind::DotDot) {
            const Value low = eval(*item->left), high = eval(*item->right);
            if (low.kind != high.kind ||
                (low.kind != Value::Kind::Integer && low.kind != Value::Kind::Char)) {
                fail(QStringLiteral("A range needs two ordinal values of one type"));
            }
            if (high.integer - low.integer > 4096) {
                fail(QStringLiteral("The range is too large for a set"));
            }
            for (std::int64_t i = low.integer; i <= high.integer; ++i) {
                Value v = low;
                v.integer = i;
                r.array->items.push_back(v);
            }
        } else {
            r.array->items.push_back(eval(*item));
        }
    }
    return r;
}

bool Interpreter::inSet(const Value& item, const Expr& set) {
    if (set.kind == Expr::Kind::SetBuilder) {
        for (const ExprPtr& member : set.args) {
            if (member->kind == Expr::Kind::Binary && member->op == TokenKind::DotDot) {
                if (compare(item, eval(*member->left), TokenKind::GreaterEqual) &&
                    compare(item, eval(*member->right), TokenKind::LessEqual)) {
                    return true;
                }
            } else if (compare(item, eval(*member), TokenKind::Equal)) {
                return true;
            }
        }
        return false;
    }
    const Value v = eval(set);
    if (v.kind != Value::Kind::Array) {
        fail(QStringLiteral("'in' needs a set"));
    }
    for (const Value& member : v.array->items) {
        if (compare(item, member, TokenKind::Equal)) {
            return true;
        }
    }
    return false;
}

Value Interpreter::indexValue(const Value& base, const Value& index) {
    if (base.kind == Value::Kind::Array) {
        const std::int64_t i = (index.kind == Value::Kind::Char || index.kind == Value::Kind::Boolean)
                                   ? index.integer
                                   : toInteger(index);
        const std::int64_t at = i - base.array->low;
        if (at < 0 || at >= static_cast<std::int64_t>(base.array->items.size())) {
            fail(QStringLiteral("Index %1 is out of range").arg(i), QStringLiteral("ERangeError"));
        }
        return base.array->items[static_cast<size_t>(at)];
    }
    if (base.isText()) {
        const QString text = base.asText();
        const std::int64_t i = toInteger(index);
        if (i < 1 || i > text.size()) {
            fail(QStringLiteral("Index %1 is out of range").arg(i), QStringLiteral("ERangeError"));
        }
        return Value::ofChar(text.at(static_cast<qsizetype>(i - 1)).unicode());
    }
    if (base.kind == Value::Kind::Object) {
        if (!base.object) {
            fail(QStringLiteral("Access violation: the object is nil"));
        }
        if (std::optional<Value> v = base.object->indexed(*this, {}, index)) {
            return *v;
        }
        fail(QStringLiteral("Class %1 has no default indexed property").arg(base.object->className()));
    }
    fail(QStringLiteral("Type mismatch: %1 cannot be indexed").arg(base.kindName()));
}

Value Interpreter::evalIndex(const Expr& expr) {
    std::vector<Value> indices;
    for (const ExprPtr& a : expr.args) {
        indices.push_back(eval(*a));
    }
    Value base;
    size_t first = 0;
    if (expr.left->kind == Expr::Kind::Field) {
        const Value owner = eval(*expr.left->left);
        if (owner.kind == Value::Kind::Object && owner.object) {
            if (std::optional<Value> v = owner.object->indexed(*this, expr.left->text, indices.front())) {
                base = *v;
                first = 1;
            }
        }
        if (first == 0) {
            base = evalField(*expr.left);
        }
    } else {
        base = eval(*expr.left);
    }
    line_ = expr.line > 0 ? line_ : line_;
    for (size_t i = first; i < indices.size(); ++i) {
        base = indexValue(base, indices[i]);
    }
    return base;
}

Value Interpreter::evalField(const Expr& expr) {
    const Value base = eval(*expr.left);
    if (base.kind == Value::Kind::Record) {
        const int at = base.record->type->fieldIndex(expr.text);
        if (at < 0) {
            fail(QStringLiteral("Unknown field '%1'").arg(expr.text));
        }
        return base.record->fields[static_cast<size_t>(at)];
    }
    if (base.kind == Value::Kind::Class) {
        std::vector<Value> none;
        if (key(expr.text) == QLatin1String("create")) {
            return construct(base.text, none);
        }
        fail(QStringLiteral("Unknown class member '%1'").arg(expr.text));
    }
    if (base.kind == Value::Kind::Object) {
        if (!base.object) {
            fail(QStringLiteral("Access violation: '%1' of a nil object").arg(expr.text));
        }
        if (std::optional<Value> v = base.object->property(*this, expr.text)) {
            return *v;
        }
        const std::vector<ExprPtr> none;
        return callMethod(base, expr.text, none, expr.line);
    }
    fail(QStringLiteral("Type mismatch: %1 has no field '%2'").arg(base.kindName(), expr.text));
}

Value Interpreter::construct(const QString& className, std::vector<Value>& args) {
    auto it = classes_.find(key(className));
    if (it == classes_.end() || !it->second.second) {
        fail(QStringLiteral("Class %1 cannot be created by a script").arg(className));
    }
    return Value::ofObject(it->second.second(*this, args));
}

Value Interpreter::callMethod(const Value& object, const QString& name, const std::vector<ExprPtr>& args,
                              int line) {
    std::vector<Value> values;
    for (const ExprPtr& a : args) {
        values.push_back(eval(*a));
    }
    line_ = line > 0 ? line_ : line_;
    const QString k = key(name);
    if (k == QLatin1String("free")) {
        if (object.object) {
            object.object->free();
        }
        return {};
    }
    if (!object.object) {
        fail(QStringLiteral("Access violation: '%1' of a nil object").arg(name));
    }
    if (k == QLatin1String("classname") && values.empty()) {
        return Value::ofString(object.object->className());
    }
    if (std::optional<Value> v = object.object->call(*this, name, values)) {
        return *v;
    }
    fail(QStringLiteral("Class %1 has no member '%2'").arg(object.object->className(), name));
}

Value Interpreter::evalCall(const Expr& expr) {
    const Expr& callee = *expr.left;
    if (callee.kind == Expr::Kind::Identifier) {
        const QString k = key(callee.text);
        Found found = lookup(k);
        if (found.with) {
            Value& subject = found.with->ref ? *found.with->ref : found.with->subject;
            if (subject.kind == Value::Kind::Object) {
                return callMethod(subject, callee.text, expr.args, expr.line);
            }
            fail(QStringLiteral("'%1' is not a routine").arg(callee.text));
        }
        if (found.routine) {
            return callUser(*found.routine, found.routineScope, expr.args);
        }
        if (found.slot) {
            const Value v = found.slot->get();
            if (v.kind == Value::Kind::Routine && v.routine) {
                return callUser(*v.routine, globals_.get(), expr.args);
            }
            fail(QStringLiteral("'%1' is not a routine").arg(callee.text));
        }
        TypePtr type = found.type;
        if (!type) {
            auto native = natives_.find(k);
            if (native != natives_.end()) {
                return callNative(native->second, expr.args);
            }
            type = builtinType(callee.text);
        }
        if (type) {
            // A type cast: T(x).
            if (expr.args.size() != 1) {
                fail(QStringLiteral("A type cast takes one value"));
            }
            Value v = eval(*expr.args.front());
            if (type->kind == Type::Kind::Class) {
                if (v.kind != Value::Kind::Object) {
                    fail(QStringLiteral("Invalid class typecast"));
                }
                if (v.object && !classInherits(v.object->className(), type->className)) {
                    fail(QStringLiteral("Invalid class typecast: a %1 is no %2")
                             .arg(v.object->className(), type->className));
                }
                return v;
            }
            if (type->isOrdinal() && (v.kind == Value::Kind::Char || v.kind == Value::Kind::Boolean)) {
                v = Value::ofInteger(v.integer);
            }
            if (type->kind == Type::Kind::Char && v.kind == Value::Kind::Integer) {
                return Value::ofChar(static_cast<char16_t>(v.integer));
            }
            if (type->kind == Type::Kind::Boolean && v.kind == Value::Kind::Integer) {
                return Value::ofBoolean(v.integer != 0);
            }
            return convert(v, type);
        }
        unknown(callee);
    }
    if (callee.kind == Expr::Kind::Field) {
        const Value base = eval(*callee.left);
        if (base.kind == Value::Kind::Class) {
            if (key(callee.text) != QLatin1String("create")) {
                fail(QStringLiteral("Unknown class member '%1'").arg(callee.text));
            }
            std::vector<Value> values;
            for (const ExprPtr& a : expr.args) {
                values.push_back(eval(*a));
            }
            return construct(base.text, values);
        }
        if (base.kind == Value::Kind::Object) {
            return callMethod(base, callee.text, expr.args, expr.line);
        }
        fail(QStringLiteral("'%1' is not a method").arg(callee.text));
    }
    fail(QStringLiteral("Not a routine"));
}

Value Interpreter::callUser(const Routine& routine, Scope* parent, const std::vector<ExprPtr>& args,
                            const std::vector<Value>* values) {
    const size_t given = values ? values->size() : args.size();
    size_t required = 0;
    for (const Parameter& p : routine.parameters) {
        if (!p.defaultValue) {
            ++required;
        }
    }
    if (given < required || given > routine.parameters.size()) {
        fail(QStringLiteral("Invalid number of parameters for '%1'").arg(routine.name));
    }
    if (callDepth_ >= maxCallDepth_) {
        throw ScriptAbort(
            QStringLiteral("Too many nested calls (more than %1); the script was stopped").arg(maxCallDepth_),
            line_);
    }
    tick();
    auto scope = std::make_unique<Scope>();
    scope->parent = parent;
    scope->routine = &routine;
    for (size_t i = 0; i < routine.parameters.size(); ++i) {
        const Parameter& p = routine.parameters[i];
        Slot slot;
        slot.type = resolveType(p.type, *parent);
        if (i >= given) {
            slot.value = convert(eval(*p.defaultValue), slot.type);
        } else if (p.mode == Parameter::Mode::Var || p.mode == Parameter::Mode::Out) {
            if (values) {
                slot.value = (*values)[i];
            } else {
                const Ref ref = requireReference(*args[i]);
                if (slot.type && ref.type && slot.type != ref.type && slot.type->kind != ref.type->kind &&
                    slot.type->kind != Type::Kind::Variant) {
                    fail(QStringLiteral("Types of actual and formal var parameters must be identical"));
                }
                slot.ref = ref.value;
                if (!slot.type) {
                    slot.type = ref.type;
                }
            }
        } else {
            slot.value = convert(values ? (*values)[i] : eval(*args[i]), slot.type);
            slot.constant = p.mode == Parameter::Mode::Const;
        }
        scope->variables[key(p.name)] = std::move(slot);
    }
    if (routine.isFunction) {
        Slot result;
        result.type = resolveType(routine.resultType, *parent);
        result.value = defaultValue(result.type);
        scope->variables[QStringLiteral("result")] = std::move(result);
    }
    Scope* saved = scope_;
    const int line = line_;
    ++callDepth_;
    Finally restore([&] {
        scope_ = saved;
        line_ = line;
        --callDepth_;
    });
    declare(*scope, routine.block);
    scope_ = scope.get();
    if (routine.block.body) {
        exec(*routine.block.body);
    } else {
        fail(QStringLiteral("'%1' is declared forward but never defined").arg(routine.name));
    }
    if (routine.isFunction) {
        return scope->variables[QStringLiteral("result")].value;
    }
    return {};
}

Value Interpreter::callNative(const NativeRoutine& native, const std::vector<ExprPtr>& args) {
    const int given = static_cast<int>(args.size());
    if (given < native.minArgs || given > native.maxArgs) {
        fail(QStringLiteral("Invalid number of parameters for '%1'").arg(native.name));
    }
    std::vector<Value> values;
    std::vector<Ref> refs(args.size());
    for (int i = 0; i < given; ++i) {
        if (i < 32 && (native.varMask & (1u << i))) {
            refs[i] = requireReference(*args[i]);
            values.push_back(*refs[i].value);
        } else {
            values.push_back(eval(*args[i]));
        }
        if (static_cast<size_t>(i) < native.parameterTypes.size() && native.parameterTypes[i]) {
            values.back() = convert(values.back(), native.parameterTypes[i]);
        }
    }
    if (native.declaration) {
        // Parameters left out take their declared defaults.
        for (size_t i = values.size(); i < native.declaration->parameters.size(); ++i) {
            values.push_back(
                convert(eval(*native.declaration->parameters[i].defaultValue), native.parameterTypes[i]));
        }
    }
    Value result = native.run(*this, values);
    for (int i = 0; i < given; ++i) {
        if (refs[i].value) {
            store(refs[i], values[static_cast<size_t>(i)]);
        }
    }
    if (native.resultType) {
        return convert(result, native.resultType);
    }
    return result;
}

// ---- storage ----

std::optional<Interpreter::Ref> Interpreter::reference(const Expr& expr) {
    switch (expr.kind) {
    case Expr::Kind::Identifier: {
        const QString k = key(expr.text);
        Found found = lookup(k);
        if (found.with) {
            Value& subject = found.with->ref ? *found.with->ref : found.with->subject;
            if (subject.kind == Value::Kind::Record) {
                const int at = subject.record->type->fieldIndex(k);
                return Ref{&subject.record->fields[static_cast<size_t>(at)],
                           subject.record->type->fields[static_cast<size_t>(at)].second};
            }
            return std::nullopt;
        }
        if (found.slot) {
            if (found.slot->constant) {
                return std::nullopt;
            }
            return Ref{&found.slot->get(), found.slot->type};
        }
        if (found.routine && found.routine->isFunction) {
            // Assigning to the function's own name sets its result.
            for (Scope* s = scope_; s; s = s->parent) {
                if (s->routine == found.routine) {
                    Slot& result = s->variables[QStringLiteral("result")];
                    return Ref{&result.get(), result.type};
                }
            }
        }
        return std::nullopt;
    }
    case Expr::Kind::Field: {
        std::optional<Ref> base = reference(*expr.left);
        if (!base || base->value->kind != Value::Kind::Record) {
            return std::nullopt;
        }
        RecordData& record = *base->value->record;
        const int at = record.type->fieldIndex(expr.text);
        if (at < 0) {
            fail(QStringLiteral("Unknown field '%1'").arg(expr.text));
        }
        return Ref{&record.fields[static_cast<size_t>(at)],
                   record.type->fields[static_cast<size_t>(at)].second};
    }
    case Expr::Kind::Index: {
        std::optional<Ref> base = reference(*expr.left);
        if (!base) {
            return std::nullopt;
        }
        Ref current = *base;
        for (const ExprPtr& a : expr.args) {
            if (current.value->kind != Value::Kind::Array) {
                return std::nullopt;
            }
            const Value index = eval(*a);
            ArrayData& array = *current.value->array;
            const std::int64_t i = (index.kind == Value::Kind::Char || index.kind == Value::Kind::Boolean)
                                       ? index.integer
                                       : toInteger(index);
            const std::int64_t at = i - array.low;
            if (at < 0 || at >= static_cast<std::int64_t>(array.items.size())) {
                fail(QStringLiteral("Index %1 is out of range").arg(i), QStringLiteral("ERangeError"));
            }
            current = Ref{&array.items[static_cast<size_t>(at)], array.type ? array.type->element : nullptr};
        }
        return current;
    }
    default:
        return std::nullopt;
    }
}

Interpreter::Ref Interpreter::requireReference(const Expr& expr) {
    std::optional<Ref> ref = reference(expr);
    if (!ref) {
        fail(QStringLiteral("Variable required"));
    }
    return *ref;
}

void Interpreter::store(const Ref& ref, const Value& value) {
    Value converted = convert(value, ref.type);
    *ref.value = std::move(converted);
}

void Interpreter::assign(const Expr& target, const Value& value) {
    if (target.kind == Expr::Kind::Index) {
        // A character of a string variable.
        if (std::optional<Ref> base = reference(*target.left);
            base && base->value->kind == Value::Kind::String && target.args.size() == 1) {
            const std::int64_t i = toInteger(eval(*target.args.front()));
            QString& text = base->value->text;
            if (i < 1 || i > text.size()) {
                fail(QStringLiteral("Index %1 is out of range").arg(i), QStringLiteral("ERangeError"));
            }
            const Value c = convert(value, builtinType(QStringLiteral("Char")));
            text[static_cast<qsizetype>(i - 1)] = QChar(static_cast<char16_t>(c.integer));
            return;
        }
    }
    if (std::optional<Ref> ref = reference(target)) {
        store(*ref, value);
        return;
    }
    switch (target.kind) {
    case Expr::Kind::Identifier: {
        Found found = lookup(key(target.text));
        if (found.with && found.with->subject.kind == Value::Kind::Object) {
            if (!found.with->subject.object->setProperty(*this, target.text, value)) {
                fail(QStringLiteral("Cannot assign to '%1'").arg(target.text));
            }
            return;
        }
        if (found.slot && found.slot->constant) {
            fail(QStringLiteral("Cannot assign to the constant '%1'").arg(target.text));
        }
        fail(QStringLiteral("Cannot assign to '%1'").arg(target.text));
    }
    case Expr::Kind::Field: {
        const Value base = eval(*target.left);
        if (base.kind == Value::Kind::Object) {
            if (!base.object) {
                fail(QStringLiteral("Access violation: '%1' of a nil object").arg(target.text));
            }
            if (!base.object->setProperty(*this, target.text, value)) {
                fail(QStringLiteral("Class %1 has no writable property '%2'")
                         .arg(base.object->className(), target.text));
            }
            return;
        }
        fail(QStringLiteral("Cannot assign to '%1'").arg(target.text));
    }
    case Expr::Kind::Index: {
        const Value index = eval(*target.args.front());
        if (target.left->kind == Expr::Kind::Field) {
            const Value owner = eval(*target.left->left);
            if (owner.kind == Value::Kind::Object && owner.object &&
                owner.object->setIndexed(*this, target.left->text, index, value)) {
                return;
            }
        }
        const Value base = eval(*target.left);
        if (base.kind == Value::Kind::Object && base.object &&
            base.object->setIndexed(*this, {}, index, value)) {
            return;
        }
        fail(QStringLiteral("Cannot assign to this element"));
    }
    default:
        fail(QStringLiteral("Cannot assign to this expression"));
    }
}

} // namespace lumeno::script
