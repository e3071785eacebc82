#pragma once

#include <QString>
#include <vector>

namespace lumeno::bench {

// Writes a 6000 × 4000 JPEG (quality 90) that is something like a photograph for the entropy
// coder: gradients, edges and fine noise. The same file every time.
void makePhoto(const QString& path);

// What a program that only wants the pixels does: read the file with libjpeg-turbo, decode to
// BGRA rows. Returns the pixels so the work cannot be optimised away.
std::vector<unsigned char> decodeWithLibjpegTurbo(const QString& path);

// The time decodeWithLibjpegTurbo takes on `path`, in ms.
double bareDecodeMs(const QString& path);

// A format registry in `folder` (the program reads it from its current folder) that knows JPEG
// only, so the benchmarks open their photos through the raster path whatever the shipped one says.
void writeJpegOnlyRegistry(const QString& folder);

} // namespace lumeno::bench
