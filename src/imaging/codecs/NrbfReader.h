#pragma once

#include "ByteCursor.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace lumeno::imaging::codecs {

// The .NET binary serialisation format (MS-NRBF) read into a table of objects by id. Built for
// documents that store an object graph, such as Paint.NET's: every length is checked against the
// bytes left, and record count, element count and nesting depth are bounded, so a hostile stream
// ends in a DecodeError.

// Primitive type codes of the format.
enum class NrbfPrimitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// A member value or array element.
struct NrbfValue {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Real, Text, Object };
    Kind kind = Kind::Null;
    // Boolean (0/1), Integer, Unsigned (its bits), the object id (Object) or the index of the
    // text in the graph's text table (Text).
    std::int64_t number = 0;
    double real = 0;
};

// The name and member names of a serialised class, shared by all its objects.
struct NrbfClassShape {
    QString name;
    QString library;
    std::vector<QString> memberNames;
    // Member types: the binary type code and, for primitives, the primitive type.
    std::vector<std::uint8_t> binaryTypes;
    std::vector<std::uint8_t> primitiveTypes;
};

struct NrbfObject {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    std::shared_ptr<const NrbfClassShape> shape; // classes
    std::vector<NrbfValue> values;               // class members, object or string array elements
    // Arrays of fixed-size primitives keep their little-endian bytes instead of values.
    std::optional<NrbfPrimitive> primitive;
    QByteArray primitiveBytes;
    QString text; // strings

    QString className() const { return shape ? shape->name : QString(); }
    // The member of this exact name, or null.
    const NrbfValue* member(QStringView name) const;
};

class NrbfGraph {
public:
    // Reads one stream from `in`, from its header record to its end record; `in` is left just
    // after the end record.
    explicit NrbfGraph(ByteCursor& in);

    const NrbfObject* root() const { return object(rootId_); }
    const NrbfObject* object(std::int64_t id) const;
    // The object a value refers to, or null when it is not a reference to one.
    const NrbfObject* object(const NrbfValue* value) const;
    // Ids of all objects in the order the stream holds them.
    const std::vector<std::int32_t>& order() const { return order_; }

    // Readings of a value; nullopt when it is absent or of another kind.
    static std::optional<std::int64_t> integer(const NrbfValue* value);
    static std::optional<bool> boolean(const NrbfValue* value);
    std::optional<QString> text(const NrbfValue* value) const;

private:
    friend class NrbfParser;
    std::unordered_map<std::int32_t, NrbfObject> objects_;
    std::vector<std::int32_t> order_;
    std::vector<QString> texts_;
    std::int32_t rootId_ = 0;
};

} // namespace lumeno::imaging::codecs
