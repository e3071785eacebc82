/*
 * Builds and copies the values that scripts work with, and answers questions about their types.
 * defaultValue() walks a type from the outside in, giving record fields and static array elements
 * defaults of their own. copied() walks a finished value in the same way, so that a record or
 * static array gets storage of its own, while references inside it, such as dynamic arrays and
 * objects, stay shared.
 */
#include "Value.h"

namespace lumeno::script {

bool Type::isInteger() const {
    switch (kind) {
    case Kind::Integer:
    case Kind::Cardinal:
    case Kind::Int64:
    case Kind::Byte:
    case Kind::Word:
    case Kind::ShortInt:
    case Kind::SmallInt:
        return true;
    default:
        return false;
    }
}

// These are the kinds whose values sit in Value::integer, whether as a number, a 0 or 1, a
// character code or a position in the enumeration.
bool Type::isOrdinal() const {
    return isInteger() || kind == Kind::Boolean || kind == Kind::Char || kind == Kind::Enumeration;
}

// The position also fits RecordData::fields, since defaultValue() fills that in the order of the
// type's fields. If two names differ only in case, the first one is found.
int Type::fieldIndex(const QString& fieldName) const {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].first.compare(fieldName, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Value Value::ofInteger(std::int64_t v) {
    Value r;
    r.kind = Kind::Integer;
    r.integer = v;
    return r;
}

Value Value::ofFloat(double v) {
    Value r;
    r.kind = Kind::Float;
    r.real = v;
    return r;
}

Value Value::ofBoolean(bool v) {
    Value r;
    r.kind = Kind::Boolean;
    r.integer = v ? 1 : 0;
    return r;
}

Value Value::ofChar(char16_t v) {
    Value r;
    r.kind = Kind::Char;
    r.integer = v;
    return r;
}

Value Value::ofString(const QString& v) {
    Value r;
    r.kind = Kind::String;
    r.text = v;
    return r;
}

Value Value::ofObject(ObjectPtr v) {
    Value r;
    r.kind = Kind::Object;
    r.object = std::move(v);
    return r;
}

// Only a Char has to be built from its code. A Class gives its class name, and a number gives an
// empty string.
QString Value::asText() const {
    if (kind == Kind::Char) {
        return QString(QChar(static_cast<char16_t>(integer)));
    }
    return text;
}

Value Value::copied() const {
    if (kind == Kind::Record && record) {
        Value r = *this;
        // After the plain copy r still points to the source's record, so the pointer must be
        // replaced before fields are added, or both would change.
        r.record = std::make_shared<RecordData>();
        r.record->type = record->type;
        for (const Value& f : record->fields) {
            r.record->fields.push_back(f.copied());
        }
        return r;
    }
    // An array without a type counts as a shared reference, like a dynamic one.
    if (kind == Kind::Array && array && array->type && array->type->kind == Type::Kind::StaticArray) {
        Value r = *this;
        r.array = std::make_shared<ArrayData>();
        r.array->type = array->type;
        r.array->low = array->low;
        for (const Value& item : array->items) {
            r.array->items.push_back(item.copied());
        }
        return r;
    }
    return *this;
}

QString Value::kindName() const {
    switch (kind) {
    case Kind::Empty:
        return QStringLiteral("nothing");
    case Kind::Integer:
        return QStringLiteral("Integer");
    case Kind::Float:
        return QStringLiteral("Extended");
    case Kind::Boolean:
        return QStringLiteral("Boolean");
    case Kind::Char:
        return QStringLiteral("Char");
    case Kind::String:
        return QStringLiteral("String");
    case Kind::Record:
        return QStringLiteral("record");
    case Kind::Array:
        return QStringLiteral("array");
    case Kind::Object:
        return QStringLiteral("object");
    case Kind::Routine:
        return QStringLiteral("procedure");
    case Kind::Class:
        return QStringLiteral("class");
    }
    return {};
}

// A record type must not hold itself as a field or as a static array's element, or the recursion
// would not end. A class or dynamic array in between stops it, as these start as nil and empty.
Value defaultValue(const TypePtr& type) {
    if (!type) {
        return {};
    }
    switch (type->kind) {
    case Type::Kind::Integer:
    case Type::Kind::Cardinal:
    case Type::Kind::Int64:
    case Type::Kind::Byte:
    case Type::Kind::Word:
    case Type::Kind::ShortInt:
    case Type::Kind::SmallInt:
    case Type::Kind::Enumeration:
        // A Value keeps no width, so Byte and Int64 both start as a plain Integer. For an
        // enumeration, 0 is the first name.
        return Value::ofInteger(0);
    case Type::Kind::Boolean:
        return Value::ofBoolean(false);
    case Type::Kind::Char:
        return Value::ofChar(0);
    case Type::Kind::String:
        return Value::ofString({});
    case Type::Kind::Float:
        return Value::ofFloat(0.0);
    case Type::Kind::Record: {
        Value r;
        r.kind = Value::Kind::Record;
        r.record = std::make_shared<RecordData>();
        r.record->type = type;
        for (const auto& field : type->fields) {
            r.record->fields.push_back(defaultValue(field.second));
        }
        return r;
    }
    case Type::Kind::StaticArray:
    case Type::Kind::DynamicArray:
    case Type::Kind::Set: {
        Value r;
        r.kind = Value::Kind::Array;
        r.array = std::make_shared<ArrayData>();
        r.array->type = type;
        if (type->kind == Type::Kind::StaticArray) {
            r.array->low = type->low;
            // Both bounds count: low 1 and high 3 give three items, the first standing for index
            // 1. The preset bounds 0 and -1 give none.
            for (std::int64_t i = type->low; i <= type->high; ++i) {
                r.array->items.push_back(defaultValue(type->element));
            }
        }
        return r;
    }
    case Type::Kind::Class:
        return Value::nil();
    case Type::Kind::Variant:
        return {};
    }
    return {};
}

} // namespace lumeno::script
