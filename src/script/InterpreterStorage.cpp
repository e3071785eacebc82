/*
 * Resolves expressions such as a.b[3] to the place in memory they name, paired with the type a
 * value must have there, and writes through that place. Resolution starts at the leftmost name and
 * works outward through fields and indexes. Where there is no such place, as with a property of an
 * object, reference() returns nothing and assign() asks the object itself to take the value.
 * Script errors go to fail(), which the code relies on not to return.
 */
#include "Interpreter.h"
#include "NameKey.h"
#include "ScriptError.h"

#include <QCoreApplication>

// The interpreter's storage: where an assignment or a var parameter writes.

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::InterpreterStorage)
};

} // namespace

// Returns nothing, without failing, when the expression names no writable storage, so that
// assign() can try its other routes; an unknown record field or a bad index does fail here. The
// pointer leads into a live slot or container, so use it before that container can be resized.
std::optional<Interpreter::Ref> Interpreter::reference(const Expr& expr) {
    switch (expr.kind) {
    case Expr::Kind::Identifier: {
        const QString k = nameKey(expr.text);
        Found found = lookup(k);
        if (found.with) {
            // A with statement that holds a reference must be written through it, or the original
            // record would not change.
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
                // The nearest scope running the function wins, so a nested routine can set the
                // result of the function around it. If no scope is running it, the name gives no
                // reference.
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
            fail(Texts::tr("Unknown field '%1'").arg(expr.text));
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
        // Resolves a[1, 2] like a[1][2]: after one index, current is the element found, which must
        // itself be an array if another index follows.
        for (const ExprPtr& a : expr.args) {
            if (current.value->kind != Value::Kind::Array) {
                return std::nullopt;
            }
            const Value index = eval(*a);
            ArrayData& array = *current.value->array;
            const std::int64_t i = (index.kind == Value::Kind::Char || index.kind == Value::Kind::Boolean)
                                       ? index.integer
                                       : toInteger(index);
            // Items are stored from 0 whatever the declared lower bound. With low 5 and three
            // items, index 7 gives 2, the last item, and index 8 gives 3, which fails.
            const std::int64_t at = i - array.low;
            if (at < 0 || at >= static_cast<std::int64_t>(array.items.size())) {
                fail(Texts::tr("Index %1 is out of range").arg(i), QStringLiteral("ERangeError"));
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
        fail(Texts::tr("Variable required"));
    }
    return *ref;
}

void Interpreter::store(const Ref& ref, const Value& value) {
    // Converts before touching the target, so a failed conversion leaves the old value in place,
    // and a value that lies inside the target is read before it is overwritten.
    Value converted = convert(value, ref.type);
    *ref.value = std::move(converted);
}

void Interpreter::assign(const Expr& target, const Value& value) {
    // This must come before the general route: reference() indexes arrays but not strings, so a
    // string's character has no reference of its own.
    if (target.kind == Expr::Kind::Index) {
        // A character of a string variable.
        if (std::optional<Ref> base = reference(*target.left);
            base && base->value->kind == Value::Kind::String && target.args.size() == 1) {
            const std::int64_t i = toInteger(eval(*target.args.front()));
            QString& text = base->value->text;
            // String positions count from 1: in 'abc', index 2 writes text[1], and index 0 or 4
            // fails.
            if (i < 1 || i > text.size()) {
                fail(Texts::tr("Index %1 is out of range").arg(i), QStringLiteral("ERangeError"));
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
        Found found = lookup(nameKey(target.text));
        if (found.with && found.with->subject.kind == Value::Kind::Object) {
            if (!found.with->subject.object->setProperty(*this, target.text, value)) {
                fail(Texts::tr("Cannot assign to '%1'").arg(target.text));
            }
            return;
        }
        if (found.slot && found.slot->constant) {
            fail(Texts::tr("Cannot assign to the constant '%1'").arg(target.text));
        }
        fail(Texts::tr("Cannot assign to '%1'").arg(target.text));
    }
    case Expr::Kind::Field: {
        const Value base = eval(*target.left);
        if (base.kind == Value::Kind::Object) {
            if (!base.object) {
                fail(Texts::tr("Access violation: '%1' of a nil object").arg(target.text));
            }
            if (!base.object->setProperty(*this, target.text, value)) {
                fail(Texts::tr("Class %1 has no writable property '%2'")
                         .arg(base.object->className(), target.text));
            }
            return;
        }
        fail(Texts::tr("Cannot assign to '%1'").arg(target.text));
    }
    case Expr::Kind::Index: {
        const Value index = eval(*target.args.front());
        // For obj.Items[i] the owner is offered the write first, under the field's name. If it
        // declines, the field's own value is evaluated and, when that is an object, offered the
        // same index and value.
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
        fail(Texts::tr("Cannot assign to this element"));
    }
    default:
        fail(Texts::tr("Cannot assign to this expression"));
    }
}

} // namespace lumeno::script
