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

} // namespace lumeno::bench
