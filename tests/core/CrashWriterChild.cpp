// Rewrites a large settings file and a set of outputs, generation after generation, until it is
// killed. Every file names its generation and carries a checksum, so the killing test can tell a
// complete file of any generation from a torn or missing one.
#include "CrashFiles.h"
#include "core/AtomicFile.h"
#include "core/IniFile.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

using namespace lumeno::core;

namespace {

// One byte per finished file, so the test can time its kill to the writes under way.
void written() {
    std::fputc('.', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER FIRST-GENERATION\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (long generation = std::atol(argv[2]);; ++generation) {
        IniFile settings(crash::settingsPath(folder));
        crash::fillSettings(settings, generation);
        settings.save();
        written();
        for (int output = 0; output < crash::kOutputs; ++output) {
            const QByteArray bytes = crash::outputContent(generation, output);
            // Written in small pieces, as an encoder streams, so a kill often lands mid-file.
            writeFileAtomically(crash::outputPath(folder, output), [&bytes](const QString& temp) {
                QFile out(temp);
                if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
                    return false;
                }
                for (qsizetype at = 0; at < bytes.size(); at += 4096) {
                    if (out.write(bytes.mid(at, 4096)) < 0) {
                        return false;
                    }
                }
                return true;
            });
            written();
        }
    }
}
