/*
 * Turns values into the form a declared type demands, or raises a script error at the current
 * line. The four `to` functions are strict readers that accept only matching kinds. convert is
 * used for storing and passing values: it wraps integers to the width of the type and rebuilds
 * arrays element by element. typeCast is the looser route for an explicit T(x): it first
 * reinterprets chars, Booleans and integers, then leaves the rest to convert.
 */
#include "Interpreter.h"
#include "ScriptError.h"

#include <QCoreApplication>

// The interpreter's conversions of values to the types they are stored in or cast to.

namespace lumeno::script {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::script::InterpreterConversions)
};

} // namespace

// Floats, chars and Booleans are refused rather than rounded or reinterpreted.
std::int64_t Interpreter::toInteger(const Value& value) const {
    if (value.kind == Value::Kind::Integer) {
        return value.integer;
    }
    fail(Texts::tr("Type mismatch: %1 where an integer is needed").arg(value.kindName()));
}

double Interpreter::toFloat(const Value& value) const {
    if (value.kind == Value::Kind::Integer) {
        // Integers beyond 2^53 in size may lose their lowest digits here.
        return static_cast<double>(value.integer);
    }
    if (value.kind == Value::Kind::Float) {
        return value.real;
    }
    fail(Texts::tr("Type mismatch: %1 where a number is needed").arg(value.kindName()));
}

// A Boolean keeps its state in `integer`, yet a value of kind Integer is refused; a script has to
// write Boolean(x) for that.
bool Interpreter::toBoolean(const Value& value) const {
    if (value.kind == Value::Kind::Boolean) {
        return value.integer != 0;
    }
    fail(Texts::tr("Type mismatch: %1 where a Boolean is needed").arg(value.kindName()));
}

QString Interpreter::toText(const Value& value) const {
    if (value.isText()) {
        return value.asText();
    }
    fail(Texts::tr("Type mismatch: %1 where a string is needed").arg(value.kindName()));
}

Value Interpreter::convert(const Value& value, const TypePtr& type) const {
    // With no type to fit, the value keeps its own kind.
    if (!type || type->kind == Type::Kind::Variant) {
        return value.copied();
    }
    auto integer = [&]() -> std::int64_t {
        if (value.kind == Value::Kind::Integer) {
            return value.integer;
        }
        fail(Texts::tr("Type mismatch: %1 cannot be stored in a variable of type %2")
                 .arg(value.kindName(), type->name.isEmpty() ? QStringLiteral("integer") : type->name));
    };
    switch (type->kind) {
    case Type::Kind::Integer:
        // Out-of-range numbers wrap instead of failing: 2147483648 becomes -2147483648, and in the
        // cases below -1 becomes 4294967295 as a Cardinal and 300 becomes 44 as a Byte.
        return Value::ofInteger(static_cast<std::int32_t>(static_cast<std::uint32_t>(integer())));
    case Type::Kind::Cardinal:
        return Value::ofInteger(static_cast<std::uint32_t>(integer()));
    case Type::Kind::Int64:
    case Type::Kind::Enumeration:
        // An enumeration is stored as its plain number, without a check against its range.
        return Value::ofInteger(integer());
    case Type::Kind::Byte:
        return Value::ofInteger(static_cast<std::uint8_t>(integer()));
    case Type::Kind::Word:
        return Value::ofInteger(static_cast<std::uint16_t>(integer()));
    case Type::Kind::ShortInt:
        // Going through the unsigned type keeps the low eight bits, which are then read as signed:
        // 200 becomes -56.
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
        // A string fits a Char only when it is exactly one UTF-16 unit long; an empty one fails.
        if (value.kind == Value::Kind::String && value.text.size() == 1) {
            return Value::ofChar(value.text.at(0).unicode());
        }
        fail(Texts::tr("Type mismatch: %1 cannot be stored in a Char").arg(value.kindName()));
    case Type::Kind::String:
        return Value::ofString(toText(value));
    case Type::Kind::Record:
        // Records match by type object, so two record types with the same fields do not fit each
        // other.
        if (value.kind != Value::Kind::Record || value.record->type != type) {
            fail(Texts::tr("Type mismatch: %1 cannot be stored in a record").arg(value.kindName()));
        }
        return value.copied();
    case Type::Kind::StaticArray:
    case Type::Kind::DynamicArray:
    case Type::Kind::Set: {
        if (value.kind != Value::Kind::Array) {
            fail(Texts::tr("Type mismatch: %1 cannot be stored in an array").arg(value.kindName()));
        }
        if (value.array->type == type) {
            return value.copied();
        }
        // The bounds are inclusive: 1..3 needs 3 items. Dynamic arrays and sets take any number.
        if (type->kind == Type::Kind::StaticArray &&
            static_cast<std::int64_t>(value.array->items.size()) != type->high - type->low + 1) {
            fail(Texts::tr("Type mismatch: arrays of different lengths"));
        }
        Value r;
        r.kind = Value::Kind::Array;
        r.array = std::make_shared<ArrayData>();
        r.array->type = type;
        r.array->low = type->kind == Type::Kind::StaticArray ? type->low : 0;
        // Each item is converted in turn, nested arrays included. One that does not fit fails the
        // whole conversion, and the source stays unchanged because the items go into a new array.
        for (const Value& item : value.array->items) {
            r.array->items.push_back(convert(item, type->element));
        }
        return r;
    }
    case Type::Kind::Class:
        if (value.kind != Value::Kind::Object) {
            fail(Texts::tr("Type mismatch: %1 where an object is needed").arg(value.kindName()));
        }
        // A nil object fits any class type. Otherwise the object's class must be the wanted one or
        // descend from it.
        if (value.object && !classInherits(value.object->className(), type->className)) {
            fail(Texts::tr("Type mismatch: a %1 where a %2 is needed")
                     .arg(value.object->className(), type->className));
        }
        return value;
    case Type::Kind::Variant:
        break;
    }
    return value.copied();
}

// T(x): class casts check the class; ordinal casts reinterpret chars, Booleans and integers.
Value Interpreter::typeCast(Value v, const TypePtr& type) const {
    if (type->kind == Type::Kind::Class) {
        if (v.kind != Value::Kind::Object) {
            fail(Texts::tr("Invalid class typecast"));
        }
        if (v.object && !classInherits(v.object->className(), type->className)) {
            fail(Texts::tr("Invalid class typecast: a %1 is no %2")
                     .arg(v.object->className(), type->className));
        }
        return v;
    }
    // Chars and Booleans hold their number in `integer`, so Byte('A') goes on as 65, where convert
    // alone would refuse the char.
    if (type->isOrdinal() && (v.kind == Value::Kind::Char || v.kind == Value::Kind::Boolean)) {
        v = Value::ofInteger(v.integer);
    }
    if (type->kind == Type::Kind::Char && v.kind == Value::Kind::Integer) {
        // Keeps the low 16 bits: 65601 gives 'A', the same as 65.
        return Value::ofChar(static_cast<char16_t>(v.integer));
    }
    if (type->kind == Type::Kind::Boolean && v.kind == Value::Kind::Integer) {
        return Value::ofBoolean(v.integer != 0);
    }
    // Casts do not round: Integer(2.7) fails here as a type mismatch.
    return convert(v, type);
}

} // namespace lumeno::script
