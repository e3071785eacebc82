/*
 * Drives one scanner through the SANE C interface: it lists and opens devices, reads what they
 * offer, sets options and collects a frame into a QImage. Options are found by name through
 * optionIndex, and their words are converted by wordValue and toWord according to the descriptor's
 * type; the getters and setters build on these, and readChoices, options and applyRequest build on
 * the getters and setters. The methods share one handle, where null means that no device is open:
 * reading then gives empty results, while applyRequest and scan throw. create() runs SANE's init,
 * which the destructor pairs with exit.
 */
#include "ScannerSession.h"

#include "SaneLibrary.h"
#include "core/UserError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sane/saneopts.h>

namespace lumeno::view {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::view::ScannerSession)
};

// The resolutions a scanner with a free range is offered at.
constexpr double kUsualResolutions[] = {75, 100, 150, 200, 300, 600, 1200, 2400, 4800, 9600};

// unknownCount is the caller's running count over one device's list, so it must start at 0 for
// each list: three unnamed modes become "Unknown", "Unknown1" and "Unknown2". The names are
// compared exactly, including case.
QString modeText(const QString& mode, int& unknownCount) {
    if (mode == QLatin1String(SANE_VALUE_SCAN_MODE_LINEART)) {
        return Texts::tr("Black & White");
    }
    if (mode == QLatin1String(SANE_VALUE_SCAN_MODE_GRAY)) {
        return Texts::tr("Gray scale");
    }
    if (mode == QLatin1String(SANE_VALUE_SCAN_MODE_COLOR)) {
        return Texts::tr("Color (RGB)");
    }
    // Modes without a name of their own are told apart by number, the first plain "Unknown".
    const int n = unknownCount++;
    return n == 0 ? Texts::tr("Unknown") : Texts::tr("Unknown%1").arg(n);
}

// SANE passes integers and fixed-point numbers in the same word type, and only the descriptor
// tells them apart. Fixed-point has 16 fractional bits, so the word 13926400 means 212.5.
double wordValue(const SANE_Option_Descriptor* d, SANE_Word word) {
    return d->type == SANE_TYPE_FIXED ? SANE_UNFIX(word) : static_cast<double>(word);
}

// The inverse of wordValue. Integer options are rounded, not cut off: 209.6 becomes 210.
SANE_Word toWord(const SANE_Option_Descriptor* d, double value) {
    return d->type == SANE_TYPE_FIXED ? SANE_FIX(value) : static_cast<SANE_Word>(std::nearbyint(value));
}

// The largest value the option allows; NaN when it has no numeric constraint.
double maximumOf(const SANE_Option_Descriptor* d) {
    if (d == nullptr) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (d->constraint_type == SANE_CONSTRAINT_RANGE) {
        return wordValue(d, d->constraint.range->max);
    }
    // A SANE word list keeps its length in element 0 and its values in elements 1 to n. An empty
    // list falls through to NaN, as there is no element 1 to start from.
    if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list[0] > 0) {
        double best = wordValue(d, d->constraint.word_list[1]);
        for (SANE_Word i = 2; i <= d->constraint.word_list[0]; ++i) {
            best = std::max(best, wordValue(d, d->constraint.word_list[i]));
        }
        return best;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

QImage toPicture(const SANE_Parameters& p, const QByteArray& data) {
    const int width = p.pixels_per_line;
    const int bpl = p.bytes_per_line;
    // The height comes from the bytes received, not from p.lines, which SANE sets to -1 when the
    // height is not known beforehand. The division drops an incomplete last line: 7100 bytes at
    // 2000 per line give 3 lines.
    const int lines = bpl > 0 ? static_cast<int>(data.size() / bpl) : 0;
    if (width <= 0 || lines <= 0) {
        throw core::UserError(Texts::tr("The scanner delivered no picture."));
    }
    const bool colour = p.format == SANE_FRAME_RGB;
    // Devices that deliver red, green and blue as separate frames end here too, since scan() reads
    // a single frame.
    if (!colour && p.format != SANE_FRAME_GRAY) {
        throw core::UserError(Texts::tr("The scanner's picture format is not supported."));
    }
    if (p.depth != 1 && p.depth != 8 && p.depth != 16) {
        throw core::UserError(
            Texts::tr("The scanner's colour depth of %1 bits is not supported.").arg(p.depth));
    }
    const int channels = colour ? 3 : 1;
    // One sample scaled to 8 bits; 16-bit samples come in the machine's byte order. In 1-bit
    // grey a set bit is black; in 1-bit colour it is full intensity.
    auto sample = [&](const uchar* row, int index) -> int {
        if (p.depth == 8) {
            return row[index];
        }
        if (p.depth == 16) {
            quint16 v;
            // Copied bytewise because a row need not start at an address aligned for 16-bit
            // access.
            std::memcpy(&v, row + static_cast<std::ptrdiff_t>(index) * 2, 2);
            // The high byte is kept, so 0xABCD becomes 0xAB.
            return v >> 8;
        }
        // The leftmost pixel is the highest bit: index 10 is found in byte 1, shifted down by 5.
        const bool set = (row[index / 8] >> (7 - index % 8)) & 1;
        return colour ? (set ? 255 : 0) : (set ? 0 : 255);
    };
    QImage picture(width, lines, colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    for (int y = 0; y < lines; ++y) {
        // Rows are stepped by bytes_per_line rather than by the width, as a device may pad its
        // lines.
        const auto* row = reinterpret_cast<const uchar*>(data.constData()) + static_cast<qsizetype>(y) * bpl;
        uchar* out = picture.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (colour) {
                reinterpret_cast<QRgb*>(out)[x] = qRgb(
                    sample(row, x * channels), sample(row, x * channels + 1), sample(row, x * channels + 2));
            } else {
                out[x] = static_cast<uchar>(sample(row, x));
            }
        }
    }
    return picture;
}

} // namespace

QString resolutionText(double dotsPerInch) {
    return QString::number(dotsPerInch, 'g', 10);
}

// Returns nullptr both when the library cannot be loaded and when init fails, so the caller cannot
// tell the two apart. No session exists after a failed init, and exit is then not called.
std::unique_ptr<ScannerSession> ScannerSession::create() {
    SaneLibrary* sane = SaneLibrary::get();
    if (sane == nullptr) {
        return nullptr;
    }
    SANE_Int version = 0;
    // A null callback tells SANE that this program cannot answer requests for a user name and
    // password.
    if (sane->init(&version, nullptr) != SANE_STATUS_GOOD) {
        return nullptr;
    }
    return std::unique_ptr<ScannerSession>(new ScannerSession(sane));
}

ScannerSession::ScannerSession(SaneLibrary* sane) : sane_(sane) {}

// The device has to be closed first: after exit SANE allows no call other than a new init, and
// handles are no longer valid.
ScannerSession::~ScannerSession() {
    closeDevice();
    sane_->exit();
}

// A failed query gives an empty list, the same as finding no scanner. SANE_FALSE asks for devices
// on the network as well as local ones.
QStringList ScannerSession::deviceNames() const {
    const SANE_Device** devices = nullptr;
    QStringList names;
    if (sane_->getDevices(&devices, SANE_FALSE) != SANE_STATUS_GOOD || devices == nullptr) {
        return names;
    }
    for (const SANE_Device** d = devices; *d != nullptr; ++d) {
        // The array and its strings belong to SANE and last only until the next query or exit, so
        // the names are copied.
        names << QString::fromLocal8Bit((*d)->name);
    }
    return names;
}

// The earlier device is closed before the new one is tried, and handle_ is set only on success;
// after a failure no device is open, not even the earlier one. Opening the same device again is
// possible for the same reason.
void ScannerSession::open(const QString& name) {
    closeDevice();
    SANE_Handle handle = nullptr;
    const SANE_Status status = sane_->open(name.toLocal8Bit().constData(), &handle);
    if (status != SANE_STATUS_GOOD) {
        throw core::UserError(Texts::tr("The scanner %1 cannot be opened: %2")
                                  .arg(name, QString::fromLocal8Bit(sane_->statusText(status))));
    }
    handle_ = handle;
    deviceName_ = name;
}

// May be called with nothing open; resetting the handle keeps a second call from closing it twice.
void ScannerSession::closeDevice() {
    if (handle_ != nullptr) {
        sane_->close(handle_);
        handle_ = nullptr;
        deviceName_.clear();
    }
}

// Returns -1 when no device is open or the name is not found. The walk is repeated on each call,
// so it follows the device's option list as it is at that moment.
int ScannerSession::optionIndex(const QString& name) const {
    if (handle_ == nullptr) {
        return -1;
    }
    const QByteArray wanted = name.toLatin1();
    // Option 0 holds the number of options and has no place in a search by name. The end shows as
    // a null descriptor, which SANE returns for an index past the last option.
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* d = sane_->optionDescriptor(handle_, i);
        if (d == nullptr) {
            return -1;
        }
        if (d->name != nullptr && wanted == d->name) {
            return i;
        }
    }
}

// NaN stands for each kind of failure: option absent, not numeric, inactive, or refused by the
// device. Callers must test with isnan, as NaN compares unequal even to itself.
double ScannerSession::numberOption(const QString& name) const {
    const int index = optionIndex(name);
    const SANE_Option_Descriptor* d = index < 0 ? nullptr : sane_->optionDescriptor(handle_, index);
    if (d == nullptr || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED) ||
        !SANE_OPTION_IS_ACTIVE(d->cap)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The device writes d->size bytes, not one word, so the buffer must cover the whole option. An
    // array of 1024 bytes needs 256 words, although only the first is returned; the max keeps at
    // least one word for words[0].
    std::vector<SANE_Word> words(static_cast<std::size_t>(std::max<SANE_Int>(d->size, sizeof(SANE_Word))) /
                                 sizeof(SANE_Word));
    if (sane_->controlOption(handle_, index, SANE_ACTION_GET_VALUE, words.data(), nullptr) !=
        SANE_STATUS_GOOD) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return wordValue(d, words[0]);
}

// A failure gives a null string. applyOptions uses this to tell an option that holds text from a
// numeric one.
QString ScannerSession::textOption(const QString& name) const {
    const int index = optionIndex(name);
    const SANE_Option_Descriptor* d = index < 0 ? nullptr : sane_->optionDescriptor(handle_, index);
    if (d == nullptr || d->type != SANE_TYPE_STRING || !SANE_OPTION_IS_ACTIVE(d->cap)) {
        return {};
    }
    // The extra byte keeps the text terminated even if the device fills all d->size bytes.
    QByteArray text(d->size + 1, '\0');
    if (sane_->controlOption(handle_, index, SANE_ACTION_GET_VALUE, text.data(), nullptr) !=
        SANE_STATUS_GOOD) {
        return {};
    }
    return QString::fromLocal8Bit(text.constData());
}

// Returns false when the option is missing, of another type, or refused. The last argument of the
// control call is null, so a value that the device rounds to its nearest step counts as set, and
// the caller is not told. Switches take any non-zero value as on.
bool ScannerSession::setOption(const QString& name, double value) {
    const int index = optionIndex(name);
    const SANE_Option_Descriptor* d = index < 0 ? nullptr : sane_->optionDescriptor(handle_, index);
    if (d == nullptr ||
        (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED && d->type != SANE_TYPE_BOOL)) {
        return false;
    }
    SANE_Word word = d->type == SANE_TYPE_BOOL ? (value != 0 ? SANE_TRUE : SANE_FALSE) : toWord(d, value);
    return sane_->controlOption(handle_, index, SANE_ACTION_SET_VALUE, &word, nullptr) == SANE_STATUS_GOOD;
}

bool ScannerSession::setOption(const QString& name, const QString& value) {
    const int index = optionIndex(name);
    const SANE_Option_Descriptor* d = index < 0 ? nullptr : sane_->optionDescriptor(handle_, index);
    if (d == nullptr || d->type != SANE_TYPE_STRING) {
        return false;
    }
    QByteArray text = value.toLocal8Bit();
    // The size includes the terminating zero, so the text must be shorter: a size of 8 takes
    // "Lineart" with its 7 characters but no text of 8.
    if (text.size() >= d->size) {
        return false;
    }
    // Padded to the full size because the device may use the whole buffer, for instance to write
    // back the value it really took.
    text.resize(d->size, '\0');
    return sane_->controlOption(handle_, index, SANE_ACTION_SET_VALUE, text.data(), nullptr) ==
           SANE_STATUS_GOOD;
}

ScanChoices ScannerSession::readChoices() const {
    ScanChoices choices;
    if (handle_ == nullptr) {
        return choices;
    }
    auto descriptor = [this](const char* name) {
        const int index = optionIndex(QLatin1String(name));
        return index < 0 ? nullptr : sane_->optionDescriptor(handle_, index);
    };

    // Paper: the sizes within the scan area's reach; the current one from the area now set.
    const SANE_Option_Descriptor* brX = descriptor(SANE_NAME_SCAN_BR_X);
    const SANE_Option_Descriptor* brY = descriptor(SANE_NAME_SCAN_BR_Y);
    // Paper sizes can be compared only with an area in millimetres. For a device measuring in
    // pixels the maxima become 0, which leaves "Full Scanner size" as the sole entry.
    const bool millimetres =
        brX != nullptr && brY != nullptr && brX->unit == SANE_UNIT_MM && brY->unit == SANE_UNIT_MM;
    const double maxX = millimetres ? maximumOf(brX) : 0;
    const double maxY = millimetres ? maximumOf(brY) : 0;
    choices.papers = paperEntries(std::isnan(maxX) ? 0 : maxX, std::isnan(maxY) ? 0 : maxY);
    double tlX = numberOption(QLatin1String(SANE_NAME_SCAN_TL_X));
    double tlY = numberOption(QLatin1String(SANE_NAME_SCAN_TL_Y));
    // The area is the bottom-right corner less the top-left one: corners at 5, 5 and 215, 302 make
    // 210 x 297, which is A4. An unreadable top-left counts as 0; an unreadable bottom-right gives
    // NaN, for which paperIndexOf returns 0.
    choices.paperIndex = paperIndexOf(
        choices.papers, numberOption(QLatin1String(SANE_NAME_SCAN_BR_X)) - (std::isnan(tlX) ? 0 : tlX),
        numberOption(QLatin1String(SANE_NAME_SCAN_BR_Y)) - (std::isnan(tlY) ? 0 : tlY));

    // Image types: the modes the device lists.
    const SANE_Option_Descriptor* mode = descriptor(SANE_NAME_SCAN_MODE);
    if (mode != nullptr && mode->type == SANE_TYPE_STRING &&
        mode->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
        const QString current = textOption(QLatin1String(SANE_NAME_SCAN_MODE));
        int unknownCount = 0;
        for (const SANE_String_Const* m = mode->constraint.string_list; *m != nullptr; ++m) {
            const QString value = QString::fromLocal8Bit(*m);
            if (value == current) {
                // The size before the push is the index that this mode is about to get.
                choices.imageTypeIndex = static_cast<int>(choices.imageTypes.size());
            }
            choices.imageTypes.push_back({value, modeText(value, unknownCount)});
        }
        // The device's current mode is not in its own list, or could not be read: the first one is
        // preselected.
        if (!choices.imageTypes.empty() && choices.imageTypeIndex < 0) {
            choices.imageTypeIndex = 0;
        }
    }

    // Resolutions: the device's list, or the usual steps within its range.
    const SANE_Option_Descriptor* resolution = descriptor(SANE_NAME_SCAN_RESOLUTION);
    if (resolution != nullptr && (resolution->type == SANE_TYPE_INT || resolution->type == SANE_TYPE_FIXED)) {
        if (resolution->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
            for (SANE_Word i = 1; i <= resolution->constraint.word_list[0]; ++i) {
                choices.resolutions.push_back(wordValue(resolution, resolution->constraint.word_list[i]));
            }
        } else if (resolution->constraint_type == SANE_CONSTRAINT_RANGE) {
            const double low = wordValue(resolution, resolution->constraint.range->min);
            const double high = wordValue(resolution, resolution->constraint.range->max);
            // A range of 100 to 1200 offers 100, 150, 200, 300, 600 and 1200.
            for (double r : kUsualResolutions) {
                if (r >= low && r <= high) {
                    choices.resolutions.push_back(r);
                }
            }
            // A range lying between two usual steps, such as 80 to 90, matches none of them, so
            // its two ends are offered instead.
            if (choices.resolutions.empty()) {
                choices.resolutions = {low, high};
            }
        }
        const double current = numberOption(QLatin1String(SANE_NAME_SCAN_RESOLUTION));
        // The match is exact. A device with a range that now stands at 240 finds no entry, nor
        // does NaN, and the first resolution is preselected; the next request then sets that one.
        const auto found = std::find(choices.resolutions.begin(), choices.resolutions.end(), current);
        if (!choices.resolutions.empty()) {
            choices.resolutionIndex = found == choices.resolutions.end()
                                          ? 0
                                          : static_cast<int>(found - choices.resolutions.begin());
        }
    }
    return choices;
}

// For callers with no settings to edit in between; ScanPage::acquire makes the two calls itself so
// that its dialog can come between them.
QImage ScannerSession::acquire(const ScanRequest& request) {
    applyRequest(request);
    return scan();
}

std::vector<core::ScannerOption> ScannerSession::options() const {
    std::vector<core::ScannerOption> result;
    for (SANE_Int i = 1; handle_ != nullptr; ++i) {
        const SANE_Option_Descriptor* d = sane_->optionDescriptor(handle_, i);
        if (d == nullptr) {
            break;
        }
        // An option without a name could not be found again by applyOptions, and buttons and
        // groups carry no value to edit.
        if (d->name == nullptr || !SANE_OPTION_IS_SETTABLE(d->cap) || !SANE_OPTION_IS_ACTIVE(d->cap) ||
            d->type == SANE_TYPE_BUTTON || d->type == SANE_TYPE_GROUP ||
            (d->type != SANE_TYPE_STRING && d->size != static_cast<SANE_Int>(sizeof(SANE_Word)))) {
            continue; // single values only; arrays such as gamma tables stay as the device has them
        }
        core::ScannerOption option;
        option.name = QString::fromLatin1(d->name);
        option.title = d->title != nullptr ? QString::fromLocal8Bit(d->title) : option.name;
        if (d->type == SANE_TYPE_STRING) {
            option.value = textOption(option.name);
            if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
                option.kind = core::ScannerOption::Kind::Choice;
                for (const SANE_String_Const* c = d->constraint.string_list; *c != nullptr; ++c) {
                    option.choices << QString::fromLocal8Bit(*c);
                }
            }
        } else if (d->type == SANE_TYPE_BOOL) {
            SANE_Word word = SANE_FALSE;
            if (sane_->controlOption(handle_, i, SANE_ACTION_GET_VALUE, &word, nullptr) != SANE_STATUS_GOOD) {
                continue;
            }
            option.kind = core::ScannerOption::Kind::Switch;
            option.value = word == SANE_TRUE;
        } else {
            const double value = numberOption(option.name);
            if (std::isnan(value)) {
                // An option whose value cannot be read is left out rather than shown with an
                // invented one.
                continue;
            }
            option.value = value;
            option.decimals = d->type == SANE_TYPE_FIXED ? 2 : 0;
            if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
                option.kind = core::ScannerOption::Kind::Choice;
                for (SANE_Word w = 1; w <= d->constraint.word_list[0]; ++w) {
                    option.choices << resolutionText(wordValue(d, d->constraint.word_list[w]));
                }
                // The value is stored as text made by the same function as the choices, so that it
                // equals one of them; applyOptions turns it back into a number.
                option.value = resolutionText(value);
            } else {
                option.kind = core::ScannerOption::Kind::Number;
                option.minimum = d->constraint_type == SANE_CONSTRAINT_RANGE
                                     ? wordValue(d, d->constraint.range->min)
                                     : -1e9;
                option.maximum = d->constraint_type == SANE_CONSTRAINT_RANGE
                                     ? wordValue(d, d->constraint.range->max)
                                     : 1e9;
            }
        }
        result.push_back(option);
    }
    return result;
}

// Sends only what differs from a reading taken before the first change, so options the user did
// not touch are not written. Names that the device does not report are skipped, and a value it
// rejects is passed over without an error.
void ScannerSession::applyOptions(const std::vector<core::ScannerOption>& options) {
    const std::vector<core::ScannerOption> before = this->options();
    for (const core::ScannerOption& option : options) {
        const auto old = std::find_if(before.begin(), before.end(),
                                      [&](const core::ScannerOption& o) { return o.name == option.name; });
        if (old == before.end() || old->value == option.value) {
            continue;
        }
        // A choice is text both for string options and for numeric lists. textOption returns null
        // for an option that is not of string type, which marks "300" as a number to be set as
        // 300.0.
        if (option.value.typeId() == QMetaType::QString && option.kind == core::ScannerOption::Kind::Choice &&
            textOption(option.name).isNull()) {
            setOption(option.name, option.value.toString().toDouble()); // a number chosen from a list
        } else if (option.value.typeId() == QMetaType::QString) {
            setOption(option.name, option.value.toString());
        } else {
            setOption(option.name, option.value.toDouble());
        }
    }
}

// Mode and resolution go first because SANE lets a change to one option alter others; the
// descriptors used for the area are looked up afterwards and show the limits then in force.
void ScannerSession::applyRequest(const ScanRequest& request) {
    if (handle_ == nullptr) {
        throw core::UserError(Texts::tr("No scanner is selected."));
    }
    // What the device rejects keeps its own value; the scan goes on.
    if (!request.mode.isEmpty()) {
        setOption(QLatin1String(SANE_NAME_SCAN_MODE), request.mode);
    }
    if (request.resolution > 0) {
        setOption(QLatin1String(SANE_NAME_SCAN_RESOLUTION), request.resolution);
    }
    double width = 0;
    double height = 0;
    if (const ScanPaperSize* paper = scanPaperSize(request.paperCode)) {
        width = paper->widthCm * 10;
        height = paper->heightCm * 10;
    } else {
        const int x = optionIndex(QLatin1String(SANE_NAME_SCAN_BR_X));
        const int y = optionIndex(QLatin1String(SANE_NAME_SCAN_BR_Y));
        // The maximum is in the option's own unit, so the full area also works for a device
        // measuring in pixels. The fixed sizes above are millimetres, and readChoices offers them
        // only where the device uses that unit.
        width = x < 0 ? 0 : maximumOf(sane_->optionDescriptor(handle_, x));
        height = y < 0 ? 0 : maximumOf(sane_->optionDescriptor(handle_, y));
    }
    // Width and height are written as the bottom-right corner, which holds only while the top-left
    // one is at 0, 0.
    setOption(QLatin1String(SANE_NAME_SCAN_TL_X), 0.0);
    setOption(QLatin1String(SANE_NAME_SCAN_TL_Y), 0.0);
    // NaN or 0 means that no extent is known, and the corner keeps the device's value.
    if (!std::isnan(width) && width > 0) {
        setOption(QLatin1String(SANE_NAME_SCAN_BR_X), width);
    }
    if (!std::isnan(height) && height > 0) {
        setOption(QLatin1String(SANE_NAME_SCAN_BR_Y), height);
    }
}

// Follows SANE's order for a frame: start, parameters, reads until end of file, then cancel, which
// returns the device to a state where options can be set and a new scan started.
QImage ScannerSession::scan() {
    if (handle_ == nullptr) {
        throw core::UserError(Texts::tr("No scanner is selected."));
    }
    // Each failure from start onwards goes through here, so the scan is cancelled before the
    // exception leaves and the handle stays usable for another try.
    auto fail = [this](SANE_Status status) {
        sane_->cancel(handle_);
        throw core::UserError(
            Texts::tr("The scanner failed: %1").arg(QString::fromLocal8Bit(sane_->statusText(status))));
    };
    SANE_Status status = sane_->start(handle_);
    if (status != SANE_STATUS_GOOD) {
        fail(status);
    }
    SANE_Parameters parameters{};
    // Asked for after start, because before it SANE gives only an estimate.
    status = sane_->getParameters(handle_, &parameters);
    if (status != SANE_STATUS_GOOD) {
        fail(status);
    }
    QByteArray data;
    // The line count may be -1 for an unknown height. Reserving only saves regrowth; the data
    // grows as needed without it.
    if (parameters.lines > 0 && parameters.bytes_per_line > 0) {
        data.reserve(static_cast<qsizetype>(parameters.lines) * parameters.bytes_per_line);
    }
    QByteArray buffer(qsizetype{64} * 1024, '\0');
    for (;;) {
        SANE_Int length = 0;
        status = sane_->read(handle_, reinterpret_cast<SANE_Byte*>(buffer.data()),
                             static_cast<SANE_Int>(buffer.size()), &length);
        if (status == SANE_STATUS_EOF) {
            break;
        }
        if (status != SANE_STATUS_GOOD) {
            fail(status);
        }
        // A read may deliver fewer bytes than the buffer holds, even none, so only the reported
        // length is appended. The blocks need not end at a line; toPicture divides the whole into
        // rows.
        data.append(buffer.constData(), length);
    }
    // One page only: the frame is complete, further pages are not asked for.
    sane_->cancel(handle_);
    return toPicture(parameters, data);
}

} // namespace lumeno::view
