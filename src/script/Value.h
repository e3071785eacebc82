#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace lumeno::script {

struct Routine;
struct Type;
struct Value;
class ScriptObject;
using TypePtr = std::shared_ptr<const Type>;
using ObjectPtr = std::shared_ptr<ScriptObject>;

// A script type: what a variable of it starts as and what a value stored into it becomes.
struct Type {
    enum class Kind {
        Integer,
        Cardinal,
        Int64,
        Byte,
        Word,
        ShortInt,
        SmallInt,
        Boolean,
        Char,
        String,
        Float,
        Enumeration,
        Record,
        StaticArray,
        DynamicArray,
        Set,
        Class,
        Variant,
    };
    Kind kind = Kind::Variant;
    QString name;
    QStringList enumNames;                           // Enumeration
    std::vector<std::pair<QString, TypePtr>> fields; // Record
    TypePtr element;                                 // arrays, sets
    std::int64_t low = 0;                            // StaticArray bounds
    std::int64_t high = -1;
    QString className; // Class

    bool isOrdinal() const;
    bool isInteger() const;
    int fieldIndex(const QString& name) const; // -1 when absent
};

struct RecordData {
    TypePtr type;
    std::vector<Value> fields;
};

struct ArrayData {
    TypePtr type; // StaticArray or DynamicArray
    std::int64_t low = 0;
    std::deque<Value> items; // a deque keeps references to elements valid while it grows
};

// One script value. Records and static arrays are copied when stored; dynamic arrays and
// objects are shared references, as the language has them.
struct Value {
    enum class Kind { Empty, Integer, Float, Boolean, Char, String, Record, Array, Object, Routine, Class };
    Kind kind = Kind::Empty;
    std::int64_t integer = 0; // Integer, Boolean (0/1), Char (code)
    double real = 0.0;
    QString text; // String; Class: class name
    std::shared_ptr<RecordData> record;
    std::shared_ptr<ArrayData> array;
    ObjectPtr object; // null: nil
    const Routine* routine = nullptr;

    static Value ofInteger(std::int64_t v);
    static Value ofFloat(double v);
    static Value ofBoolean(bool v);
    static Value ofChar(char16_t v);
    static Value ofString(const QString& v);
    static Value ofObject(ObjectPtr v);
    static Value nil() { return ofObject(nullptr); }

    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Float; }
    bool isText() const { return kind == Kind::String || kind == Kind::Char; }
    QString asText() const; // String or Char
    // A fresh copy where the language copies (records, static arrays), the same otherwise.
    Value copied() const;
    // How the value reads in a message.
    QString kindName() const;
};

// The default value of a variable of `type`.
Value defaultValue(const TypePtr& type);

} // namespace lumeno::script
