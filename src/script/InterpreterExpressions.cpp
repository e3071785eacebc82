/*
 * Computes the value of a parsed expression by walking its tree: eval picks a handler by the
 * node's kind, and handlers call eval again for their operands. Names go through lookup first, so
 * with subjects and script declarations hide entries of constants_ and natives_. Operators with
 * both sides evaluated meet in applyOperator, which leaves comparisons to compare; set membership
 * relies on compare too. Operands that do not fit end in fail or unknown instead of a Value.
 * Reading a name or a field can run a routine, so the order in which operands are evaluated is
 * visible to scripts.
 */
#include "Interpreter.h"
#include "NameKey.h"
#include "ScriptError.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

// The interpreter's expressions: names, operators, sets, indexing and fields.

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::InterpreterExpressions)
};

// Signed overflow is undefined in C++, so the sum is taken on unsigned values, which wrap modulo
// 2^64: the largest 64-bit integer plus 1 becomes the smallest. The two helpers below work the
// same way.
std::int64_t wrapAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t wrapSub(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
std::int64_t wrapMul(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

} // namespace

Value Interpreter::eval(const Expr& expr) {
    switch (expr.kind) {
    case Expr::Kind::Integer:
        return Value::ofInteger(expr.integer);
    case Expr::Kind::Float:
        return Value::ofFloat(expr.real);
    case Expr::Kind::String:
        // A literal of exactly one character becomes a Char, which lets 'a'..'z' serve as a range
        // in evalSet, where bounds must be Integer or Char. Empty and longer literals stay
        // strings.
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
        // Taking the address of a routine's name yields the routine itself, where evalIdentifier
        // would call a function. Any other operand is simply evaluated.
        if (expr.left->kind == Expr::Kind::Identifier) {
            Found found = lookup(nameKey(expr.left->text));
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

// Resolves a bare name in a fixed order: whatever lookup finds, then constants_, natives_, and
// last the class and built-in type names. With call set to false, a script function comes back as
// a Routine value instead of being run; natives are called either way.
Value Interpreter::evalIdentifier(const Expr& expr, bool call) {
    const QString k = nameKey(expr.text);
    Found found = lookup(k);
    if (found.with) {
        Value& subject = found.with->ref ? *found.with->ref : found.with->subject;
        if (subject.kind == Value::Kind::Record) {
            // lookup reports a record subject only when fieldIndex(k) is not negative, so the
            // index needs no further check here.
            return subject.record->fields[static_cast<size_t>(subject.record->type->fieldIndex(k))];
        }
        if (std::optional<Value> v = subject.object->property(*this, expr.text)) {
            return *v;
        }
        // A member that is no readable property is tried as a method without arguments, so a bare
        // name inside a with block can call it.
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
        // Only functions run here. A procedure has no value to give, so its name yields a Routine
        // value, and execCall does the calling when the name stands alone as a statement.
        if (found.routine->isFunction && call) {
            const std::vector<ExprPtr> none;
            return callUser(*found.routine, found.routineScope, none);
        }
        Value v;
        v.kind = Value::Kind::Routine;
        v.routine = found.routine;
        return v;
    }
    // A type name evaluates to a Class value carrying the type's name; evalBinary needs that kind
    // on the right of 'is', and evalField needs it to construct an object.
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
        // A name in classes_ keeps the spelling used in the script, while a built-in type gives
        // its own declared name.
        v.text = classes_.count(k) ? expr.text : builtinTypes_.at(k)->name;
        return v;
    }
    unknown(expr);
}

Value Interpreter::evalUnary(const Expr& expr) {
    Value v = eval(*expr.left);
    switch (expr.op) {
    case TokenKind::Not:
        // On a Boolean 'not' is logical, on everything else it flips the bits of the integer: not
        // 5 gives -6.
        if (v.kind == Value::Kind::Boolean) {
            return Value::ofBoolean(v.integer == 0);
        }
        return Value::ofInteger(~toInteger(v));
    case TokenKind::Minus:
        if (v.kind == Value::Kind::Float) {
            return Value::ofFloat(-v.real);
        }
        // Subtracting from 0 with wrapping keeps the smallest 64-bit integer defined: it negates
        // to itself.
        return Value::ofInteger(wrapSub(0, toInteger(v)));
    default:
        // The result of toFloat is not used: the operand is returned as it was, so an integer
        // under a plus sign stays an integer.
        toFloat(v);
        return v;
    }
}

// Reduces both sides to an order of -1, 0 or 1 and then tests it against op; the result is 1 when
// the comparison holds and 0 when not. Kinds must match, except that integers mix with floats and
// characters with strings.
int Interpreter::compare(const Value& a, const Value& b, TokenKind op) {
    int order = 0;
    bool orderable = true;
    if (a.isNumber() && b.isNumber()) {
        // Two integers are compared as integers because large ones lose digits as doubles: 2^53
        // and 2^53 + 1 would come out equal.
        if (a.kind == Value::Kind::Integer && b.kind == Value::Kind::Integer) {
            order = a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
        } else {
            const double x = toFloat(a), y = toFloat(b);
            // NaN is neither less nor greater than anything, so the order below would be 0 and
            // count as equal. Returning early makes <> the only comparison that holds.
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
        // Objects and routines are compared by identity. The order 1 means only "different", so
        // orderable keeps it from reaching the < and > tests.
        orderable = false;
        order = a.object == b.object ? 0 : 1;
    } else if (a.kind == Value::Kind::Routine && b.kind == Value::Kind::Routine) {
        orderable = false;
        order = a.routine == b.routine ? 0 : 1;
    } else {
        fail(Texts::tr("Type mismatch: cannot compare %1 with %2").arg(a.kindName(), b.kindName()));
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
        fail(Texts::tr("Type mismatch: objects have no order"));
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
    Value a = eval(*expr.left);
    // False settles 'and', True settles 'or', and the right side is then not evaluated, so a guard
    // such as (i > 0) and (a[i] = 1) never indexes with 0. With a left side that is not Boolean
    // the operators are bitwise and both sides are needed, so control goes on to applyOperator.
    if ((op == TokenKind::And || op == TokenKind::Or) && a.kind == Value::Kind::Boolean) {
        // Boolean operators stop as soon as the left side decides.
        if ((op == TokenKind::And) == (a.integer == 0)) {
            return a;
        }
        return Value::ofBoolean(toBoolean(eval(*expr.right)));
    }
    // The right side is passed on unevaluated, so inSet can test a set literal member by member
    // without building it.
    if (op == TokenKind::In) {
        return Value::ofBoolean(inSet(a, *expr.right));
    }
    if (op == TokenKind::Is) {
        const Value cls = eval(*expr.right);
        if (cls.kind != Value::Kind::Class) {
            fail(Texts::tr("'is' needs a class name"));
        }
        if (a.kind != Value::Kind::Object) {
            fail(Texts::tr("'is' needs an object"));
        }
        // A nil object belongs to no class, so the answer is False and className() is not called
        // on a null pointer.
        return Value::ofBoolean(a.object && classInherits(a.object->className(), cls.text));
    }
    return applyOperator(op, a, eval(*expr.right));
}

// The operators that take both sides evaluated.
Value Interpreter::applyOperator(TokenKind op, const Value& a, const Value& b) {
    switch (op) {
    case TokenKind::Plus:
        if (a.isText() && b.isText()) {
            // The length is checked before joining, so the oversized string is never allocated. A
            // result of exactly kMaxStringLength still passes.
            if (a.asText().size() + b.asText().size() > kMaxStringLength) {
                fail(Texts::tr("Out of memory: the string is too long"));
            }
            return Value::ofString(a.asText() + b.asText());
        }
        if (a.kind == Value::Kind::Integer && b.kind == Value::Kind::Integer) {
            return Value::ofInteger(wrapAdd(a.integer, b.integer));
        }
        // One operand that is not an integer is enough to make the sum a float: 1 + 2.5 gives 3.5.
        // Minus and Star follow the same rule.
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
        // The slash always yields a float, so 6 / 3 is the float 2. The zero test also catches
        // negative zero.
        const double x = toFloat(a), y = toFloat(b);
        if (y == 0.0) {
            fail(Texts::tr("Division by zero"), QStringLiteral("EDivByZero"));
        }
        return Value::ofFloat(x / y);
    }
    case TokenKind::Div:
    case TokenKind::Mod: {
        const std::int64_t x = toInteger(a), y = toInteger(b);
        if (y == 0) {
            fail(Texts::tr("Division by zero"), QStringLiteral("EDivByZero"));
        }
        // Dividing the smallest 64-bit integer by -1 overflows, which is undefined in C++.
        // Negating with wrapping gives the quotient without dividing, and the remainder by -1 is
        // always 0.
        if (y == -1) {
            return Value::ofInteger(op == TokenKind::Div ? wrapSub(0, x) : 0);
        }
        // C++ division cuts toward zero and the remainder takes the sign of the left side: -7 div
        // 2 is -3 and -7 mod 2 is -1.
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
        // The mask keeps the count within 0 to 63, since shifting a 64-bit value by 64 or more is
        // undefined. A count of 64 therefore shifts by 0.
        return Value::ofInteger(
            static_cast<std::int64_t>(static_cast<std::uint64_t>(toInteger(a)) << (toInteger(b) & 63)));
    case TokenKind::Shr: {
        const std::int64_t x = toInteger(a);
        // Values that fit 32 bits shift as the 32-bit integers they are declared as.
        if (x >= std::numeric_limits<std::int32_t>::min() && x <= std::numeric_limits<std::uint32_t>::max()) {
            // The shift is on unsigned bits, so zeros come in from the left: -1 shr 1 gives
            // 2147483647. The count is masked to 0..31 here, so 33 shifts by 1. Values outside the
            // 32-bit range use all 64 bits below.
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
        // A range such as 1..3 ends up here when it is evaluated on its own; evalSet, inSet and
        // execCase take ranges apart before they reach an operator.
        fail(Texts::tr("Unsupported operator"));
    }
}

// Builds a set literal as an array of its members in written order. Ranges are spelled out item by
// item and duplicates are kept, which does not change the outcome of a membership test.
Value Interpreter::evalSet(const Expr& expr) {
    Value r;
    r.kind = Value::Kind::Array;
    r.array = std::make_shared<ArrayData>();
    r.array->type = nullptr; // a set literal takes its type where it is stored
    for (const ExprPtr& item : expr.args) {
        if (item->kind == Expr::Kind::Binary && item->op == TokenKind::DotDot) {
            const Value low = eval(*item->left), high = eval(*item->right);
            if (low.kind != high.kind ||
                (low.kind != Value::Kind::Integer && low.kind != Value::Kind::Char)) {
                fail(Texts::tr("A range needs two ordinal values of one type"));
            }
            // Bounds the memory a range can take: 0..4096 still passes and gives 4097 items,
            // 0..4097 fails. A reversed range such as 5..1 passes and adds nothing.
            if (high.integer - low.integer > 4096) {
                fail(Texts::tr("The range is too large for a set"));
            }
            for (std::int64_t i = low.integer; i <= high.integer; ++i) {
                // Copying the lower bound carries its kind along, so 'a'..'c' adds three
                // characters and not the integers 97 to 99.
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

// Tests a set literal straight from its syntax: members are evaluated from left to right and those
// after the first match are not evaluated at all. Any other expression must give an array, which
// is searched from the front.
bool Interpreter::inSet(const Value& item, const Expr& set) {
    if (set.kind == Expr::Kind::SetBuilder) {
        for (const ExprPtr& member : set.args) {
            if (member->kind == Expr::Kind::Binary && member->op == TokenKind::DotDot) {
                // Comparing with the bounds needs no expansion, so the size limit of evalSet does
                // not apply: 50000 in [1..100000] is True. The upper bound is evaluated only if
                // the item reaches the lower one.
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
        fail(Texts::tr("'in' needs a set"));
    }
    for (const Value& member : v.array->items) {
        if (compare(item, member, TokenKind::Equal)) {
            return true;
        }
    }
    return false;
}

// Applies a single index to an array, a text or an object. evalIndex calls it once per index,
// feeding each result into the next call.
Value Interpreter::indexValue(const Value& base, const Value& index) {
    if (base.kind == Value::Kind::Array) {
        const std::int64_t i = (index.kind == Value::Kind::Char || index.kind == Value::Kind::Boolean)
                                   ? index.integer
                                   : toInteger(index);
        // Items are stored from 0 while scripts count from the array's low bound: with low 5,
        // index 7 reads item 2. The message quotes the script's index, not the stored position.
        const std::int64_t at = i - base.array->low;
        if (at < 0 || at >= static_cast<std::int64_t>(base.array->items.size())) {
            fail(Texts::tr("Index %1 is out of range").arg(i), QStringLiteral("ERangeError"));
        }
        return base.array->items[static_cast<size_t>(at)];
    }
    if (base.isText()) {
        const QString text = base.asText();
        const std::int64_t i = toInteger(index);
        // Characters count from 1, so in 'abc' index 1 is 'a', index 3 is 'c', and 0 or 4 fails.
        if (i < 1 || i > text.size()) {
            fail(Texts::tr("Index %1 is out of range").arg(i), QStringLiteral("ERangeError"));
        }
        return Value::ofChar(text.at(static_cast<qsizetype>(i - 1)).unicode());
    }
    if (base.kind == Value::Kind::Object) {
        if (!base.object) {
            fail(Texts::tr("Access violation: the object is nil"));
        }
        if (std::optional<Value> v = base.object->indexed(*this, {}, index)) {
            return *v;
        }
        fail(Texts::tr("Class %1 has no default indexed property").arg(base.object->className()));
    }
    fail(Texts::tr("Type mismatch: %1 cannot be indexed").arg(base.kindName()));
}

// All indices are evaluated first, from left to right, and the base only after them.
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
            // For a form like obj.Items[2] the object is first asked for an indexed property of
            // that name, which uses up the first index. If it has none, or the owner is no object,
            // the field is read normally and every index applies to its value.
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
    // Each remaining index goes one level deeper, so a[1, 2] reads the same item as a[1][2].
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
            fail(Texts::tr("Unknown field '%1'").arg(expr.text));
        }
        return base.record->fields[static_cast<size_t>(at)];
    }
    if (base.kind == Value::Kind::Class) {
        std::vector<Value> none;
        // Reading 'create' on a class constructs an object without arguments; no other member can
        // be read from a class here.
        if (nameKey(expr.text) == QLatin1String("create")) {
            return construct(base.text, none);
        }
        fail(Texts::tr("Unknown class member '%1'").arg(expr.text));
    }
    if (base.kind == Value::Kind::Object) {
        if (!base.object) {
            fail(Texts::tr("Access violation: '%1' of a nil object").arg(expr.text));
        }
        // Properties come before methods. If the object has no such property, the name is called
        // as a method without arguments, so a script can leave out the empty parentheses.
        if (std::optional<Value> v = base.object->property(*this, expr.text)) {
            return *v;
        }
        const std::vector<ExprPtr> none;
        return callMethod(base, expr.text, none);
    }
    fail(Texts::tr("Type mismatch: %1 has no field '%2'").arg(base.kindName(), expr.text));
}

} // namespace lumeno::script
