// The fuzz targets' seeds and the slow or failing inputs the fuzzers found, run through the same
// readers under the test build's sanitizers: each file gives a picture or a DecodeError.
#include "fuzz/FuzzedBitmap.h"
#include "imaging/AnimatedCursor.h"
#include "imaging/DecodeError.h"
#include "imaging/EmfRenderer.h"
#include "imaging/FileBytes.h"
#include "imaging/WmfRenderer.h"
#include "imaging/codecs/ApngCodec.h"
#include "imaging/codecs/DdsCodec.h"
#include "imaging/codecs/HeifCodec.h"
#include "imaging/codecs/IconContainer.h"
#include "imaging/codecs/JngCodec.h"
#include "imaging/codecs/JxlCodec.h"
#include "imaging/codecs/MngCodec.h"
#include "imaging/codecs/NetpbmCodec.h"
#include "imaging/codecs/OraCodec.h"
#include "imaging/codecs/OxoCodec.h"
#include "imaging/codecs/PcxCodec.h"
#include "imaging/codecs/PdnCodec.h"
#include "imaging/codecs/PsdCodec.h"
#include "imaging/codecs/TgaCodec.h"

#include <QDir>
#include <QDirIterator>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;

namespace {

// Draws each entry and also extracts it as an icon file, dropping both results, because only a
// crash, a sanitizer report or a stray exception matters here. The "ico" and "pe" rows share it. A
// container with no entries passes without work, and a DecodeError from one entry ends the loop
// and is left to the caller.
void readIcons(const QByteArray& data) {
    const IconContainer icons(data);
    for (int i = 0; i < icons.count(); ++i) {
        icons.draw(i);
        icons.iconFile(i);
    }
}

TEST(FuzzSeeds, EveryReaderSurvivesItsSeedsAndFindings) {
    // Each key is both the reader's label and the name of its directory under the seeds, so a new
    // row needs a directory with at least one file in it.
    const std::map<QString, std::function<void(const QByteArray&)>> readers = {
        {QStringLiteral("ani"), [](const QByteArray& d) { AnimatedCursor::fromBytes(d); }},
        {QStringLiteral("apng"), [](const QByteArray& d) { decodeApng(d); }},
        {QStringLiteral("dds"), [](const QByteArray& d) { decodeDds(d); }},
        {QStringLiteral("dib"), [](const QByteArray& d) { decodeFuzzedBitmap(d); }},
        {QStringLiteral("emf"), [](const QByteArray& d) { renderEmf(d); }},
        {QStringLiteral("heif"), [](const QByteArray& d) { decodeHeif(d); }},
        {QStringLiteral("jxl"),
         [](const QByteArray& d) {
             const ProfiledPicture read = decodeJxl(d);
             // What was decoded goes through the encoder too, with its colour profile. Input that
             // decodeJxl refuses never gets this far.
             encodeJxlBytes(read.picture, JxlOptions{}, JxlMetadata{{}, {}, read.iccProfile});
         }},
        {QStringLiteral("ico"),
         [](const QByteArray& d) {
             // The order matters: if readIcons throws, decodeIconImage is not run on that file.
             readIcons(d);
             decodeIconImage(d);
         }},
        {QStringLiteral("pe"), readIcons},
        {QStringLiteral("jng"), [](const QByteArray& d) { decodeJng(d); }},
        {QStringLiteral("mng"), [](const QByteArray& d) { decodeMng(d); }},
        {QStringLiteral("netpbm"), [](const QByteArray& d) { decodeNetpbm(d); }},
        {QStringLiteral("ora"), [](const QByteArray& d) { decodeOra(d); }},
        {QStringLiteral("oxo"), [](const QByteArray& d) { decodeOxo(d); }},
        {QStringLiteral("pcx"), [](const QByteArray& d) { decodePcx(d); }},
        {QStringLiteral("pdn"), [](const QByteArray& d) { decodePdn(d); }},
        {QStringLiteral("psd"), [](const QByteArray& d) { decodePsd(d); }},
        {QStringLiteral("tga"), [](const QByteArray& d) { decodeTga(d); }},
        {QStringLiteral("wmf"), [](const QByteArray& d) { renderWmf(d); }},
    };
    const QString seeds = QStringLiteral(LUMENO_FUZZ_SEEDS);
    int files = 0;
    for (const auto& [name, read] : readers) {
        // Looks only at files directly in the directory, not in subdirectories. A missing
        // directory yields nothing, which the count below turns into a failure.
        QDirIterator it(seeds + QLatin1Char('/') + name, QDir::Files);
        int here = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            // Read outside the try, so that an error in reading the file itself is not taken for a
            // refusal by the decoder.
            const QByteArray data = readFileBytes(path);
            try {
                // Only DecodeError is caught. Another exception type leaves the test body, fails
                // the test and skips the remaining files.
                read(data);
            } catch (const DecodeError&) {
                // refusing a damaged file is right
            }
            // Counts refused files as well: three seeds with one refused give 3.
            ++here;
        }
        // Checked per reader, so an empty directory cannot hide behind the others' files; the loop
        // still goes on to the next reader.
        EXPECT_GT(here, 0) << name.toStdString() << " has no seeds";
        files += here;
    }
    SUCCEED() << files << " files";
}

} // namespace
