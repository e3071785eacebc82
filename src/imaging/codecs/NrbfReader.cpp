/*
 * Parses a .NET binary serialization stream into a graph of objects that are looked up by id;
 * classes are kept as names and values, and none is instantiated. Constructing an NrbfGraph runs
 * an NrbfParser, which reads the header and then record after record until MessageEnd. recordValue
 * dispatches on the type byte and recurses through classRecord and elements for objects stored
 * inside others. Values name objects by id, so references may point forward or form cycles, and
 * they are checked once the stream has been read. Limits on records, values and nesting bound the
 * work a damaged stream can cause.
 */
#include "NrbfReader.h"

#include "imaging/DecodeError.h"

#include <QCoreApplication>
#include <cstring>
#include <limits>

namespace lumeno::imaging::codecs {

namespace {

constexpr const char* kFormat = ".NET binary stream";
// Far above what a picture document holds, far below what exhausts memory.
constexpr std::int64_t kMaxRecords = 1'000'000;
// Counts class members and array elements over the whole stream. Arrays of fixed-size primitives
// are not counted; the bytes left in the input limit those.
constexpr std::int64_t kMaxValues = 4'000'000;
// Objects stored inside one another are read by recursion, so this bounds the use of the call
// stack.
constexpr int kMaxDepth = 64;
constexpr int kMaxRank = 32;

// The numbers are the type bytes of the stream and must not change. The enum is unscoped so that a
// byte just read compares with it directly.
enum Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member or array element is stored. TypePrimitive means the bare value stands in the
// stream; with the other types a record with its own type byte follows.
enum BinaryType : std::uint8_t {
    TypePrimitive = 0,
    TypeString = 1,
    TypeObject = 2,
    TypeSystemClass = 3,
    TypeClass = 4,
    TypeObjectArray = 5,
    TypeStringArray = 6,
    TypePrimitiveArray = 7,
};

// Being noreturn, it lets functions such as additionalInfo and recordValue end in an error branch
// without returning a value.
[[noreturn]] void damaged(const QString& why) {
    throw DecodeError(QStringLiteral("%1: %2").arg(QLatin1String(kFormat), why));
}

// Bytes of a fixed-size primitive; 0 for the variable-size ones (Char, Decimal, String, Null).
int fixedSize(NrbfPrimitive type) {
    switch (type) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte:
        return 1;
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16:
        return 2;
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Single:
        return 4;
    case NrbfPrimitive::Double:
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64:
    case NrbfPrimitive::TimeSpan:
    case NrbfPrimitive::DateTime:
        return 8;
    default:
        return 0;
    }
}

// Checks a type byte before it becomes an enum value. Codes are stored in a class shape only after
// passing through here, so classRecord can cast them back without another test.
NrbfPrimitive primitiveType(std::uint8_t code) {
    if (code < 1 || code > 18 || code == 4) {
        damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "unknown primitive type %1.")
                    .arg(code));
    }
    return static_cast<NrbfPrimitive>(code);
}

} // namespace

// Searches the names in order and gives the first match. The result is null for arrays, strings
// and unknown names, and the graph's accessors take that null, so lookups can be chained. The
// pointer refers into this object's own values.
const NrbfValue* NrbfObject::member(QStringView name) const {
    if (kind != Kind::Class || !shape) {
        return nullptr;
    }
    const auto& names = shape->memberNames;
    // Names and values run in parallel; the second bound covers an object whose values are not
    // filled.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (names[i] == name) {
            return &values[i];
        }
    }
    return nullptr;
}

// Reads the records of one stream into a graph.
class NrbfParser {
public:
    // Holds references only: the cursor and the graph must outlive the parser, which lives just
    // for the run() call in NrbfGraph's constructor.
    NrbfParser(ByteCursor& in, NrbfGraph& graph) : in_(in), graph_(graph) {}

    // The values of top-level records are ignored, because recordValue has already entered their
    // objects in the graph.
    void run() {
        if (in_.u8() != SerializedStreamHeader) {
            damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "the stream has no header."));
        }
        graph_.rootId_ = static_cast<std::int32_t>(in_.le32());
        in_.skip(12); // header id, major and minor version
        while (true) {
            countRecord();
            const std::uint8_t type = in_.u8();
            if (type == MessageEnd) {
                break;
            }
            recordValue(type, 0);
        }
        // Checked only now because a reference may come before the object it names.
        for (const std::int32_t id : references_) {
            if (!graph_.objects_.count(id)) {
                damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader",
                                                    "a reference to the missing object %1.")
                            .arg(id));
            }
        }
    }

private:
    void countRecord() {
        if (++records_ > kMaxRecords) {
            damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "too many records."));
        }
    }

    // Called before memory is reserved for the values. The limit is compared with what is still
    // free, so a huge count cannot overflow the sum.
    void countValues(std::int64_t count) {
        if (count < 0 || count > kMaxValues - values_) {
            damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "too many values."));
        }
        values_ += count;
    }

    std::int32_t i32() { return static_cast<std::int32_t>(in_.le32()); }

    std::int32_t count32() {
        const std::int32_t n = i32();
        if (n < 0) {
            damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "a negative count."));
        }
        return n;
    }

    // The length is a count of UTF-8 bytes, stored in groups of seven bits, lowest first, with the
    // top bit set while more follow. The bytes AC 02 give 44 + (2 << 7) = 300.
    QString lengthPrefixedString() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts of 0, 7, 14, 21 and 28 allow five bytes, enough for 32 bits. A sixth would
            // shift past the width of the number.
            if (shift > 28) {
                damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader",
                                                    "a string length is malformed."));
            }
            const std::uint8_t b = in_.u8();
            length |= std::uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                break;
            }
        }
        const unsigned char* p = in_.take(length);
        return QString::fromUtf8(reinterpret_cast<const char*>(p), static_cast<qsizetype>(length));
    }

    // Enters an empty object under its id and notes the id in the order list. The caller fills the
    // object through the returned reference. An id used a second time is an error, since
    // references could not tell the two objects apart.
    NrbfObject& addObject(std::int32_t id, NrbfObject::Kind kind) {
        auto [it, fresh] = graph_.objects_.try_emplace(id);
        if (!fresh) {
            damaged(
                QCoreApplication::translate("lumeno::imaging::NrbfReader", "the object id %1 is used twice.")
                    .arg(id));
        }
        graph_.order_.push_back(id);
        it->second.kind = kind;
        return it->second;
    }

    // Stores the id rather than a pointer, so the object need not have been read yet.
    NrbfValue objectValue(std::int32_t id) {
        NrbfValue v;
        v.kind = NrbfValue::Kind::Object;
        v.number = id;
        return v;
    }

    // Text that stands directly in a value has no object id. It goes into the graph's text list
    // and the value keeps its index, which NrbfGraph::text() resolves.
    NrbfValue textValue(QString text) {
        NrbfValue v;
        v.kind = NrbfValue::Kind::Text;
        v.number = static_cast<std::int64_t>(graph_.texts_.size());
        graph_.texts_.push_back(std::move(text));
        return v;
    }

    // Reads one bare value. Narrow integers are widened to 64 bits, and kind records which family
    // the value belongs to; text goes through textValue().
    NrbfValue primitive(NrbfPrimitive type) {
        NrbfValue v;
        switch (type) {
        case NrbfPrimitive::Boolean:
            v.kind = NrbfValue::Kind::Boolean;
            v.number = in_.u8() != 0;
            break;
        case NrbfPrimitive::Byte:
            v.kind = NrbfValue::Kind::Unsigned;
            v.number = in_.u8();
            break;
        case NrbfPrimitive::SByte:
            v.kind = NrbfValue::Kind::Integer;
            v.number = in_.u8();
            v.number -= v.number >= 128 ? 256 : 0; // two's complement of the byte
            break;
        case NrbfPrimitive::Int16:
            v.kind = NrbfValue::Kind::Integer;
            // The cast to 16 bits restores the sign before widening: FE FF reads as 0xFFFE and
            // becomes -2.
            v.number = static_cast<std::int16_t>(in_.le16());
            break;
        case NrbfPrimitive::UInt16:
            v.kind = NrbfValue::Kind::Unsigned;
            v.number = in_.le16();
            break;
        case NrbfPrimitive::Int32:
            v.kind = NrbfValue::Kind::Integer;
            v.number = static_cast<std::int32_t>(in_.le32());
            break;
        case NrbfPrimitive::UInt32:
            v.kind = NrbfValue::Kind::Unsigned;
            v.number = in_.le32();
            break;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime:
        case NrbfPrimitive::UInt64: {
            // The low half comes first in the stream, and separate statements keep that order.
            // Time spans and dates stay raw 64-bit numbers; nothing is decoded here.
            const std::uint64_t lo = in_.le32();
            const std::uint64_t hi = in_.le32();
            v.kind = type == NrbfPrimitive::UInt64 ? NrbfValue::Kind::Unsigned : NrbfValue::Kind::Integer;
            v.number = static_cast<std::int64_t>(lo | (hi << 32));
            break;
        }
        case NrbfPrimitive::Single: {
            const std::uint32_t bits = in_.le32();
            float f;
            // Copies the bit pattern; a cast would convert the number instead of reinterpreting
            // it.
            std::memcpy(&f, &bits, sizeof f);
            v.kind = NrbfValue::Kind::Real;
            v.real = f;
            break;
        }
        case NrbfPrimitive::Double: {
            const std::uint64_t lo = in_.le32();
            const std::uint64_t bits = lo | (std::uint64_t(in_.le32()) << 32);
            double d;
            std::memcpy(&d, &bits, sizeof d);
            v.kind = NrbfValue::Kind::Real;
            v.real = d;
            break;
        }
        case NrbfPrimitive::Char: {
            // One UTF-8 encoded character.
            const std::uint8_t lead = in_.u8();
            // The lead byte tells how many bytes follow. 0xE2 means two more, which must be
            // skipped so that the next value starts in the right place.
            const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
            in_.skip(extra);
            v.kind = NrbfValue::Kind::Unsigned;
            v.number = lead;
            break;
        }
        case NrbfPrimitive::Decimal:
        // Both are stored as length-prefixed text, so a decimal is kept as its digits and not
        // converted.
        case NrbfPrimitive::String:
            v = textValue(lengthPrefixedString());
            break;
        // Takes no bytes from the stream; the value keeps its default state.
        case NrbfPrimitive::Null:
            break;
        }
        return v;
    }

    // The additional type information of one member or element type.
    std::uint8_t additionalInfo(std::uint8_t binaryType) {
        switch (binaryType) {
        case TypePrimitive:
        case TypePrimitiveArray:
            return static_cast<std::uint8_t>(primitiveType(in_.u8()));
        case TypeSystemClass:
            // The class name is of no use here but has to be read to reach what follows it. A
            // result of 0 means there is no primitive type.
            lengthPrefixedString();
            return 0;
        case TypeClass:
            lengthPrefixedString();
            i32(); // library id
            return 0;
        case TypeString:
        case TypeObject:
        case TypeObjectArray:
        case TypeStringArray:
            return 0;
        default:
            damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "unknown member type %1.")
                        .arg(binaryType));
        }
    }

    // Reads the part common to all records that declare a class: object id, class name and member
    // names. The id is handed back separately because the shape is shared by later objects of the
    // same class.
    std::shared_ptr<NrbfClassShape> classInfo(std::int32_t& id) {
        auto shape = std::make_shared<NrbfClassShape>();
        id = i32();
        shape->name = lengthPrefixedString();
        const std::int32_t members = count32();
        // Each member name takes at least its length byte, so a count above the remaining bytes
        // cannot be right. Testing it first keeps a false count from reserving memory.
        if (members > in_.remaining()) {
            in_.truncated();
        }
        shape->memberNames.reserve(static_cast<std::size_t>(members));
        for (std::int32_t i = 0; i < members; ++i) {
            shape->memberNames.push_back(lengthPrefixedString());
        }
        // Without type information every member is a record.
        shape->binaryTypes.assign(static_cast<std::size_t>(members), TypeObject);
        shape->primitiveTypes.assign(static_cast<std::size_t>(members), 0);
        return shape;
    }

    // Two loops, because the stream lists the type bytes of all members first and their additional
    // information afterwards.
    void memberTypes(NrbfClassShape& shape) {
        for (auto& t : shape.binaryTypes) {
            t = in_.u8();
        }
        for (std::size_t i = 0; i < shape.binaryTypes.size(); ++i) {
            shape.primitiveTypes[i] = additionalInfo(shape.binaryTypes[i]);
        }
    }

    // An unknown library id gives a null string and is not treated as damage.
    QString libraryName(std::int32_t libraryId) const {
        const auto it = libraries_.find(libraryId);
        return it == libraries_.end() ? QString() : it->second;
    }

    // Reads one class instance. A ClassWithId record has no description of its own and names an
    // earlier object whose shape it shares; the other four kinds declare a new shape. The member
    // values follow directly.
    NrbfValue classRecord(std::uint8_t type, int depth) {
        std::int32_t id = 0;
        std::shared_ptr<const NrbfClassShape> shape;
        if (type == ClassWithId) {
            id = i32();
            // This is the id of an object that declared the class, not an id of the class itself.
            const std::int32_t metadataId = i32();
            const auto it = shapes_.find(metadataId);
            if (it == shapes_.end()) {
                damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader",
                                                    "an object of an undeclared class."));
            }
            shape = it->second;
        } else {
            auto fresh = classInfo(id);
            if (type == SystemClassWithMembersAndTypes || type == ClassWithMembersAndTypes) {
                memberTypes(*fresh);
            }
            // The library id stands after the type information, so it must be read after
            // memberTypes().
            if (type == ClassWithMembers || type == ClassWithMembersAndTypes) {
                fresh->library = libraryName(i32());
            }
            // Stored before the members are read, so that an object nested in them can already
            // refer to this class, as the nodes of a linked list do.
            shapes_[id] = fresh;
            shape = fresh;
        }
        countValues(static_cast<std::int64_t>(shape->memberNames.size()));
        // Entered before its members, which may hold further objects inline: the table's order is
        // the order the objects begin in the stream. (Map nodes stay put as the table grows.)
        NrbfObject& object = addObject(id, NrbfObject::Kind::Class);
        std::vector<NrbfValue> values;
        values.reserve(shape->memberNames.size());
        for (std::size_t i = 0; i < shape->memberNames.size(); ++i) {
            // A primitive member is a bare value without a type byte. The others are full records
            // and may nest, hence the deeper level.
            if (shape->binaryTypes[i] == TypePrimitive) {
                values.push_back(primitive(static_cast<NrbfPrimitive>(shape->primitiveTypes[i])));
            } else {
                values.push_back(memberRecord(depth + 1));
            }
        }
        object.shape = std::move(shape);
        object.values = std::move(values);
        return objectValue(id);
    }

    // A value given as a record: skips library records that may precede it.
    NrbfValue memberRecord(int depth) {
        // Exactly one value must come out of this loop. Runs of nulls are therefore refused here,
        // though elements() accepts them, and so are records that belong to the stream as a whole.
        while (true) {
            countRecord();
            const std::uint8_t type = in_.u8();
            if (type == ObjectNullMultiple256 || type == ObjectNullMultiple || type == MessageEnd ||
                type == SerializedStreamHeader) {
                damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "a misplaced record."));
            }
            if (type == BinaryLibrary) {
                library();
                continue;
            }
            return recordValue(type, depth);
        }
    }

    void library() {
        const std::int32_t id = i32();
        libraries_[id] = lengthPrefixedString();
    }

    // Elements of an object or string array; null runs count as that many elements.
    std::vector<NrbfValue> elements(std::int64_t count, std::uint8_t binaryType,
                                    NrbfPrimitive elementPrimitive, int depth) {
        // Must come before the reserve below, which would otherwise trust a count taken straight
        // from the stream.
        countValues(count);
        std::vector<NrbfValue> out;
        out.reserve(static_cast<std::size_t>(count));
        while (static_cast<std::int64_t>(out.size()) < count) {
            if (binaryType == TypePrimitive) {
                out.push_back(primitive(elementPrimitive));
                continue;
            }
            // Counted in each round, because a library record or a null run of length 0 adds no
            // element; the limit ends a stream made up of those.
            countRecord();
            const std::uint8_t type = in_.u8();
            if (type == BinaryLibrary) {
                library();
                continue;
            }
            if (type == ObjectNullMultiple256 || type == ObjectNullMultiple) {
                const std::int64_t nulls = type == ObjectNullMultiple256 ? in_.u8() : count32();
                // With 10 elements and 4 already read, a run of 6 fits and a run of 7 is an error.
                if (nulls > count - static_cast<std::int64_t>(out.size())) {
                    damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader",
                                                        "a null run passes the end of its array."));
                }
                // The new elements are default values, the same that an ObjectNull record gives.
                out.resize(out.size() + static_cast<std::size_t>(nulls));
                continue;
            }
            if (type == MessageEnd || type == SerializedStreamHeader) {
                damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "a misplaced record."));
            }
            out.push_back(recordValue(type, depth + 1));
        }
        return out;
    }

    // Stores the array in one of two forms. Fixed-size types stay one block of raw little-endian
    // bytes in primitiveBytes, which keeps large pixel buffers compact; types of variable size are
    // read one by one into values.
    NrbfValue primitiveArray(std::int32_t id, std::int64_t count, NrbfPrimitive type, int depth) {
        const int size = fixedSize(type);
        if (size == 0) {
            auto values = elements(count, TypePrimitive, type, depth);
            NrbfObject& object = addObject(id, NrbfObject::Kind::Array);
            object.primitive = type;
            object.values = std::move(values);
            return objectValue(id);
        }
        // Dividing avoids a product of unchecked numbers. With 10 bytes left and 4 per element the
        // limit is 2, so a count of 3 is reported as truncated.
        if (count > in_.remaining() / size) {
            in_.truncated();
        }
        QByteArray bytes = in_.bytes(count * size);
        NrbfObject& object = addObject(id, NrbfObject::Kind::Array);
        object.primitive = type;
        object.primitiveBytes = std::move(bytes);
        return objectValue(id);
    }

    // Reads the general array record, which can have several dimensions. These are multiplied into
    // a single element count; the separate lengths and the rank are not kept, so the elements form
    // one flat list.
    NrbfValue binaryArray(int depth) {
        const std::int32_t id = i32();
        const std::uint8_t arrayType = in_.u8();
        if (arrayType > 5) {
            damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "unknown array type %1.")
                        .arg(arrayType));
        }
        const std::int32_t rank = i32();
        if (rank < 1 || rank > kMaxRank) {
            damaged(
                QCoreApplication::translate("lumeno::imaging::NrbfReader", "an array of rank %1.").arg(rank));
        }
        std::int64_t count = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            const std::int64_t length = count32();
            // Keeps the product within 32 bits by dividing first. For 50000 × 50000 the second
            // round compares 50000 with 2147483647 / 50000 = 42949 and stops. A length of 0 is let
            // past the division and makes the count 0.
            if (length != 0 && count > std::numeric_limits<std::int32_t>::max() / length) {
                damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "an array is too large."));
            }
            count *= length;
        }
        // Array types 3 to 5 carry a 32-bit lower bound for each dimension. They are not used, but
        // skipping them is needed to reach the element type.
        if (arrayType >= 3) {
            in_.skip(4 * std::int64_t(rank)); // lower bounds
        }
        const std::uint8_t elementType = in_.u8();
        const std::uint8_t info = additionalInfo(elementType);
        if (elementType == TypePrimitive) {
            return primitiveArray(id, count, static_cast<NrbfPrimitive>(info), depth);
        }
        auto values = elements(count, elementType, NrbfPrimitive::Null, depth);
        NrbfObject& object = addObject(id, NrbfObject::Kind::Array);
        object.values = std::move(values);
        return objectValue(id);
    }

    // The value of one record whose type byte has been read.
    NrbfValue recordValue(std::uint8_t type, int depth) {
        // Nested objects pass through this function again at a higher depth, so this one test
        // covers members and array elements alike.
        if (depth > kMaxDepth) {
            damaged(
                QCoreApplication::translate("lumeno::imaging::NrbfReader", "objects are nested too deeply."));
        }
        switch (type) {
        case ClassWithId:
        case SystemClassWithMembers:
        case ClassWithMembers:
        case SystemClassWithMembersAndTypes:
        case ClassWithMembersAndTypes:
            return classRecord(type, depth);
        case BinaryObjectString: {
            const std::int32_t id = i32();
            QString text = lengthPrefixedString();
            NrbfObject& object = addObject(id, NrbfObject::Kind::String);
            object.text = std::move(text);
            return objectValue(id);
        }
        case BinaryArray:
            return binaryArray(depth);
        case MemberPrimitiveTyped:
            return primitive(primitiveType(in_.u8()));
        case MemberReference: {
            const std::int32_t id = i32();
            // Only noted; run() checks that the object exists once the whole stream is read.
            references_.push_back(id);
            return objectValue(id);
        }
        case ObjectNull:
            return {};
        case BinaryLibrary:
            library();
            // A library declaration is no value. At the top level, where run() ignores the result,
            // the empty one does no harm.
            return {};
        case ArraySinglePrimitive: {
            const std::int32_t id = i32();
            const std::int64_t count = count32();
            return primitiveArray(id, count, primitiveType(in_.u8()), depth);
        }
        case ArraySingleObject:
        case ArraySingleString: {
            const std::int32_t id = i32();
            const std::int64_t count = count32();
            // For both kinds the elements are records, so the element type passed on serves only
            // to say that they are not primitive.
            auto values = elements(count, type == ArraySingleObject ? TypeObject : TypeString,
                                   NrbfPrimitive::Null, depth);
            NrbfObject& object = addObject(id, NrbfObject::Kind::Array);
            object.values = std::move(values);
            return objectValue(id);
        }
        default:
            damaged(QCoreApplication::translate("lumeno::imaging::NrbfReader", "unknown record type %1.")
                        .arg(type));
        }
    }

    ByteCursor& in_;
    NrbfGraph& graph_;
    // Shapes by the id of the object that declared them. They are shared because many objects can
    // have the same class, and const because none may change it for the others.
    std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassShape>> shapes_;
    std::unordered_map<std::int32_t, QString> libraries_;
    // Ids met in MemberReference records, repeats included.
    std::vector<std::int32_t> references_;
    std::int64_t records_ = 0;
    std::int64_t values_ = 0;
};

// The whole stream is parsed here. Damage throws, so a graph that has been constructed is a
// completely read one.
NrbfGraph::NrbfGraph(ByteCursor& in) {
    NrbfParser(in, *this).run();
}

const NrbfObject* NrbfGraph::object(std::int64_t id) const {
    // Object ids are 32 bits wide, while a value stores 64. Without this test 4294967297 would be
    // cut down to 1 and find the wrong object.
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max()) {
        return nullptr;
    }
    const auto it = objects_.find(static_cast<std::int32_t>(id));
    return it == objects_.end() ? nullptr : &it->second;
}

// Takes null, so the result of member() can be passed in unchecked. Null comes back for a value of
// another kind as well.
const NrbfObject* NrbfGraph::object(const NrbfValue* value) const {
    if (!value || value->kind != NrbfValue::Kind::Object) {
        return nullptr;
    }
    return object(value->number);
}

// Accepts signed and unsigned numbers but not booleans, which have an accessor of their own. Null
// or another kind gives no value rather than an error.
std::optional<std::int64_t> NrbfGraph::integer(const NrbfValue* value) {
    if (!value || (value->kind != NrbfValue::Kind::Integer && value->kind != NrbfValue::Kind::Unsigned)) {
        return std::nullopt;
    }
    return value->number;
}

std::optional<bool> NrbfGraph::boolean(const NrbfValue* value) {
    if (!value || value->kind != NrbfValue::Kind::Boolean) {
        return std::nullopt;
    }
    return value->number != 0;
}

// Text can arrive in two ways: as an inline primitive, whose number is an index into the text
// list, or as a string object, whose number is an id. Callers need not know which one the stream
// used.
std::optional<QString> NrbfGraph::text(const NrbfValue* value) const {
    if (!value) {
        return std::nullopt;
    }
    if (value->kind == NrbfValue::Kind::Text && value->number >= 0 &&
        value->number < static_cast<std::int64_t>(texts_.size())) {
        return texts_[static_cast<std::size_t>(value->number)];
    }
    const NrbfObject* o = object(value);
    if (o && o->kind == NrbfObject::Kind::String) {
        return o->text;
    }
    return std::nullopt;
}

} // namespace lumeno::imaging::codecs
