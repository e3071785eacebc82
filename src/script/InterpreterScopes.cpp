/*
 * Fills scopes from declarations, turns type syntax into shared Type objects and finds names
 * again. declare works through a block in order, so a constant or type must stand before the
 * declarations that use it. resolveType keeps its results in typeCache_ but enters enumeration
 * members into whichever scope it is given. lookup reads what these two stored, starting at scope_
 * and following the parent links, so scope_ must point to the right scope before anything is
 * evaluated.
 */
#include "Interpreter.h"
#include "NameKey.h"
#include "ScriptError.h"

#include <QCoreApplication>
#include <QScopeGuard>

// The interpreter's scopes: declarations entering a scope, declared types and name lookup.

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::InterpreterScopes)
};

} // namespace

void Interpreter::declare(Scope& scope, const Block& block) {
    Scope* saved = scope_;
    scope_ = &scope;
    // Initial values and array bounds are evaluated against scope_, so it points to the new scope
    // meanwhile. The guard puts the old one back even when an initial value throws.
    const auto restore = qScopeGuard([&] { scope_ = saved; });
    for (const Declaration& d : block.declarations) {
        line_ = d.line;
        switch (d.kind) {
        case Declaration::Kind::Constant: {
            Slot slot;
            // A constant without a declared type keeps a null type, and convert is given that null
            // along with the value.
            slot.type = d.type ? resolveType(d.type, scope) : nullptr;
            slot.value = convert(eval(*d.value), slot.type);
            slot.constant = true;
            scope.variables[nameKey(d.names.front())] = std::move(slot);
            break;
        }
        case Declaration::Kind::Type:
            scope.types[nameKey(d.names.front())] = resolveType(d.type, scope);
            break;
        case Declaration::Kind::Variable: {
            const TypePtr type = resolveType(d.type, scope);
            for (const QString& name : d.names) {
                Slot slot;
                slot.type = type;
                // The initial value is evaluated anew for each name: in a, b: Integer = Next the
                // function Next runs twice. The names share only the resolved type.
                slot.value = d.value ? convert(eval(*d.value), type) : defaultValue(type);
                scope.variables[nameKey(name)] = std::move(slot);
            }
            break;
        }
        case Declaration::Kind::Routine: {
            const QString k = nameKey(d.routine->name);
            // A forward declaration fills a missing entry but never replaces one, while the full
            // routine replaces its forward. The scope holds a bare pointer, so the parsed block
            // must outlive it.
            if (!d.routine->forward || !scope.routines.count(k)) {
                scope.routines[k] = d.routine.get();
            }
            break;
        }
        }
    }
}

// Gives one Type object for each syntax node, however often the declaration is run. Array bounds
// are therefore evaluated only the first time. The cache is keyed by the node's address, so the
// nodes must stay alive as long as its entries.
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
                fail(Texts::tr("Unknown type '%1'").arg(declared->name));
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
                // Character and Boolean bounds count by their ordinal number, so 'a'..'c' gives
                // low 97 and high 99.
                t->low = toInteger(low.kind == Value::Kind::Char || low.kind == Value::Kind::Boolean
                                       ? Value::ofInteger(low.integer)
                                       : low);
                t->high = toInteger(high.kind == Value::Kind::Char || high.kind == Value::Kind::Boolean
                                        ? Value::ofInteger(high.integer)
                                        : high);
                // A high bound one below the low one is allowed and means an empty array: 1..0
                // passes, 1..-1 fails. The second test limits the item count, high - low + 1, to
                // kMaxArrayLength.
                if (t->high < t->low - 1 || t->high - t->low >= kMaxArrayLength) {
                    fail(Texts::tr("Array bounds %1..%2 are out of range").arg(t->low).arg(t->high));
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
    // This stays outside the cache branch because every scope needs the members, even if the type
    // was resolved earlier. For (Red, Green) it stores the constants Red = 0 and Green = 1.
    if (type->kind == Type::Kind::Enumeration) {
        for (int i = 0; i < type->enumNames.size(); ++i) {
            Slot slot;
            slot.type = type;
            slot.value = Value::ofInteger(i);
            slot.constant = true;
            scope.variables[nameKey(type->enumNames[i])] = std::move(slot);
        }
    }
    return type;
}

// Finds the nearest meaning of a name. At most one of with, slot, routine and type is set in the
// result, and none if the name is not found. The pointers lead into the scope's own containers, so
// they should be used before those change.
Interpreter::Found Interpreter::lookup(const QString& k) {
    Found found;
    // With entries hide variables, and the last one entered wins, hence the reverse walk. Nil
    // objects are passed over.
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
            // The scope that holds the routine is returned too, because callers pass it to
            // callUser along with the routine.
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
    // Throws with the line of the expression itself, which may differ from line_ when a statement
    // spans several lines.
    throw RuntimeError(Texts::tr("Unknown identifier '%1'").arg(expr.text), QStringLiteral("Exception"),
                       expr.line);
}

} // namespace lumeno::script
